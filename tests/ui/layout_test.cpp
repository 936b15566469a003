// The window as it is laid out: all 46 components in one table, the window itself, fonts that fit.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QImage>
#include <QLabel>
#include <QtMath>
#include <QPainter>
#include <QStyleOptionTab>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "support/lines_of.h"
#include "ui/shell/appearance.h"
#include "ui/shell/native.h"
#include "ui/shell/whole_glyphs.h"
#include "window_fixture.h"

namespace {

constexpr int kAuto = -1;
constexpr int kNone = -1;

struct Expected {
    const char* name;
    const char* kind;    // the class (a widget's, or the dialog object's)
    const char* parent;  // "" the window, "PageControl1" a page, else the page
    int left, top, width, height;  // kAuto width: a label as wide as its caption; pages and dialog: none
    int tabOrder;
    const char* caption;
};

// The layout tables, written out again here so the test does not read the program's own table.
const std::vector<Expected> kExpected = {
    {"Label1", "Label", "", 8, 0, kAuto, 13, kNone, nullptr},
    {"btnLoad", "Button", "", 8, 456, 75, 25, 0, "Load"},
    {"Memo1", "TextPane", "", 456, 16, 337, 377, 1, ""},
    {"Memo2", "QPlainTextEdit", "", 456, 400, 337, 89, 2, ""},
    {"btnSave", "Button", "", 120, 456, 75, 25, 3, "Save"},
    {"StatusBar1", "QStatusBar", "", 0, 496, 798, 19, kNone, ""},
    {"PageControl1", "QTabWidget", "", 8, 16, 441, 425, 5, ""},
    {"OpenDialog1", "OpenDialog", "", kNone, kNone, kNone, kNone, kNone, ""},
    {"Tab_Texture", "QWidget", "PageControl1", kNone, kNone, kNone, kNone, kNone, "Texture"},
    {"Tab_Geometric", "QWidget", "PageControl1", kNone, kNone, kNone, kNone, kNone, "Geometric"},
    {"Tab_Misc", "QWidget", "PageControl1", kNone, kNone, kNone, kNone, kNone, "Misc."},
    {"Tab_Light", "QWidget", "PageControl1", kNone, kNone, kNone, kNone, kNone, "Light"},
    {"Tab_Effects", "QWidget", "PageControl1", kNone, kNone, kNone, kNone, kNone, "Effects"},
    {"ckbx_StaticDecals", "CheckBox", "Tab_Texture", 8, 8, 121, 17, 0, "Static Decals"},
    {"ckbx_DynamicDecals", "CheckBox", "Tab_Texture", 8, 32, 129, 17, 1, "Dynamic Decals"},
    {"ckbx_OnlyStreamInTextures", "CheckBox", "Tab_Texture", 8, 56, 161, 17, 2, "OnlyStreamInTextures"},
    {"Lab_DetailMode", "Label", "Tab_Geometric", 272, 72, kAuto, 13, kNone, "DetailMode (0 to 2)"},
    {"Lab_SkeletalMeshLODBias", "Label", "Tab_Geometric", 248, 8, kAuto, 13, kNone,
     "SkeletalMeshLODBias (Best to whorst)"},
    {"tb_DetailMode", "TrackBar", "Tab_Geometric", 200, 88, 225, 45, 0, ""},
    {"ckbx_EnableHighPolyChars", "CheckBox", "Tab_Geometric", 8, 8, 161, 17, 1, "Enable Detailed Characters"},
    {"tb_SkeletalMeshLODBias", "TrackBar", "Tab_Geometric", 200, 24, 225, 45, 2, ""},
    {"Lab_MaxAnisotropy", "Label", "Tab_Misc", 248, 8, kAuto, 13, kNone, "Anisotrop Filtering (0 to 16)"},
    {"ckbx_SmoothFrameRate", "CheckBox", "Tab_Misc", 8, 8, 137, 17, 0, "Smooth Framerate"},
    {"ckbx_SpeedTreeLeaves", "CheckBox", "Tab_Misc", 8, 80, 145, 17, 1, "SpeedTreeLeaves"},
    {"ckbx_SpeedTreeFronds", "CheckBox", "Tab_Misc", 8, 104, 145, 17, 2, "SpeedTreeFronds"},
    {"ckbx_Trilinear", "CheckBox", "Tab_Misc", 8, 32, 113, 17, 3, "Trilinear Filtering"},
    {"ckbx_OneFrameThreadLag", "CheckBox", "Tab_Misc", 8, 56, 169, 17, 4, "OneFrameThreadLag"},
    {"ckbx_Fullscreen", "CheckBox", "Tab_Misc", 8, 144, 113, 17, 5, "Fullscreen"},
    {"tb_MaxAnisotropy", "TrackBar", "Tab_Misc", 200, 24, 225, 45, 6, ""},
    {"ckbx_UseVsync", "CheckBox", "Tab_Misc", 8, 168, 97, 17, 7, "VSynch"},
    {"Lab_ShadowFilterQualityBias", "Label", "Tab_Light", 240, 8, kAuto, 13, kNone,
     "ShadowFilterQualityBias (-1 to 1)"},
    {"ckbx_DynamicLights", "CheckBox", "Tab_Light", 8, 8, 137, 17, 0, "Dynamic Lights"},
    {"ckbx_DynamicShadows", "CheckBox", "Tab_Light", 8, 32, 153, 17, 1, "Dynamic Shadows"},
    {"tb_ShadowFilterQualityBias", "TrackBar", "Tab_Light", 200, 24, 225, 45, 2, ""},
    {"ckbx_CompositeDynamicLights", "CheckBox", "Tab_Light", 8, 64, 169, 17, 3, "CompositeDynamicLights"},
    {"ckbx_DirectionalLightmaps", "CheckBox", "Tab_Light", 8, 88, 169, 17, 4, "DirectionalLightmaps"},
    {"Lab_ParticleLODBias", "Label", "Tab_Effects", 240, 8, kAuto, 13, kNone, "ParticleLODBias (best to whorst)"},
    {"ckbx_Bloom", "CheckBox", "Tab_Effects", 8, 56, 97, 17, 0, "Bloom"},
    {"ckbx_MotionBlur", "CheckBox", "Tab_Effects", 8, 8, 113, 17, 1, "Motion Blur"},
    {"ckbx_DepthOfField", "CheckBox", "Tab_Effects", 8, 32, 137, 17, 2, "Depth of Field"},
    {"ckbx_QualityBloom", "CheckBox", "Tab_Effects", 8, 80, 137, 17, 3, "Quality-Bloom"},
    {"ckbx_Distortion", "CheckBox", "Tab_Effects", 8, 104, 97, 17, 4, "Disortion"},
    {"ckbx_DropParticleDistortion", "CheckBox", "Tab_Effects", 8, 128, 161, 17, 5, "DropParticleDistortion"},
    {"ckbx_LensFlares", "CheckBox", "Tab_Effects", 8, 152, 97, 17, 6, "Lens Flares"},
    {"ckbx_FogVolumes", "CheckBox", "Tab_Effects", 8, 176, 121, 17, 7, "Volumetric Fog"},
    {"tb_ParticleLODBias", "TrackBar", "Tab_Effects", 200, 24, 225, 45, 8, ""},
};

QString Q(const char* text) { return QString::fromUtf8(text); }

std::string Text(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// The caption a component shows: a button's or check box's text, a label's text, a page's tab text.
QString CaptionOf(TForm1* form, QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    const int page = form->PageControl1->indexOf(widget);
    if (page >= 0) return form->PageControl1->tabText(page);
    return {};
}

class LayoutTest : public WindowTest {
protected:
    // Text in the status bar as a load puts it there: the bar's face is looked at before its first text.
    void ShowInStatusBar(const std::string& text) { form_->ShowDocument("", ListOf({}), text); }
};

TEST_F(LayoutTest, AllFortySixComponentsAsTheTablesGiveThem) {
    ASSERT_EQ(kExpected.size(), 46u);
    std::map<std::string, std::vector<std::pair<int, std::string>>> tabStops;  // parent -> (order, name)
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        QObject* object = form_->findChild<QObject*>(Q(e.name));
        ASSERT_NE(object, nullptr);
        // Kind.
        EXPECT_STREQ(object->metaObject()->className(), e.kind);
        // The dialog is an object of the window, not a widget in it: nothing of it is laid out or shown.
        if (std::string(e.name) == "OpenDialog1") {
            EXPECT_EQ(object->parent(), form_);
            EXPECT_FALSE(object->isWidgetType());
            EXPECT_EQ(form_->Component(e.name), nullptr);
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget, form_->Component(e.name));
        // Parent page.
        if (std::string(e.parent).empty()) {
            EXPECT_EQ(widget->parent(), form_);
        } else if (std::string(e.parent) == "PageControl1") {
            EXPECT_GE(form_->PageControl1->indexOf(widget), 0);
        } else {
            ASSERT_NE(widget->parentWidget(), nullptr);
            EXPECT_EQ(widget->parentWidget()->objectName(), Q(e.parent));
        }
        // Geometry.
        // A face wider than the design's widens a check box to its caption and moves a label left to stay on
        // its page (the window's own fonts on Linux are as narrow as the design's: nothing moves there).
        if (e.left != kNone) {
            const bool label = e.width == kAuto, box = std::string(e.kind) == "CheckBox";
            const int width = label ? widget->sizeHint().width() : box ? std::max(e.width, widget->sizeHint().width())
                                                                         : e.width;
            const int left = label ? std::max(0, std::min(e.left, widget->parentWidget()->width() - width)) : e.left;
            EXPECT_EQ(widget->geometry(), QRect(left, e.top, width, e.height));
        }
        // Caption (the hints are the hints test's).
        if (e.caption) {
            EXPECT_EQ(CaptionOf(form_, widget), Q(e.caption));
        }
        // Enabled: all but Save, which the first reading enables.
        EXPECT_EQ(widget->isEnabled(), std::string(e.name) != "btnSave");
        // Visible: all but the hidden Label1. Of the pages only the first is shown.
        const std::string name = e.name;
        const bool shown = name != "Label1" && (std::string(e.parent) != "PageControl1" || name == "Tab_Texture");
        EXPECT_EQ(!widget->isHidden(), shown);
        if (std::string(e.parent).empty() || std::string(e.parent) == "Tab_Texture") {
            EXPECT_EQ(widget->isVisible(), shown);
        }
        if (e.tabOrder != kNone) {
            tabStops[e.parent].push_back({e.tabOrder, e.name});
            EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus);
        }
    }
    // Tab order: within each parent, the tab stops come along the focus chain in their table order.
    std::vector<std::string> chain;
    QWidget* widget = form_;
    do {
        widget = widget->nextInFocusChain();
        std::string name = widget->objectName().toStdString();
        if (widget->parentWidget() == form_->PageControl1 && qobject_cast<QTabBar*>(widget)) name = "PageControl1";
        if (form_->Component(name) && std::find(chain.begin(), chain.end(), name) == chain.end()) chain.push_back(name);
    } while (widget != form_);
    for (auto& [parent, stops] : tabStops) {
        SCOPED_TRACE("tab order in " + parent);
        std::sort(stops.begin(), stops.end());
        std::vector<std::string> expected, found;
        for (const auto& stop : stops) expected.push_back(stop.second);
        for (const std::string& name : chain)
            for (const auto& stop : stops)
                if (stop.second == name) found.push_back(name);
        EXPECT_EQ(found, expected);
    }
}

// Nothing is cut off, at any display scale and in any style: the window keeps its design size, and each of the
// 45 placed components (all but the dialog) lies inside its parent and inside the window.
TEST_F(LayoutTest, EveryComponentLiesInsideItsParentAndTheWindow) {
    EXPECT_EQ(form_->size(), QSize(798, 515));
    int components = 0;
    for (const Expected& e : kExpected) {
        QWidget* widget = form_->Component(e.name);
        if (!widget) continue;  // the dialog
        SCOPED_TRACE(e.name);
        ++components;
        // A page is laid out once it is shown.
        if (std::string(e.parent) == "PageControl1") form_->PageControl1->setCurrentWidget(widget);
        if (form_->PageControl1->indexOf(widget->parentWidget()) >= 0) ShowPageOf(widget);
        QApplication::processEvents();
        const QWidget* parent = widget->parentWidget();
        ASSERT_NE(parent, nullptr);
        EXPECT_TRUE(parent->rect().contains(widget->geometry()))
            << Text(widget->geometry()) << " in " << Text(parent->rect());
        const QRect inWindow(widget->mapTo(form_, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(form_->rect().contains(inWindow)) << Text(inWindow);
    }
    EXPECT_EQ(components, 45);
}

// Each page holds its components in layout order, the order in which screen readers list them.
TEST_F(LayoutTest, EachPageHoldsItsComponentsInLayoutOrder) {
    for (QWidget* page : {form_->Tab_Texture, form_->Tab_Geometric, form_->Tab_Misc, form_->Tab_Light,
                          form_->Tab_Effects}) {
        SCOPED_TRACE(page->objectName().toStdString());
        std::vector<std::string> expected, found;
        for (const Expected& e : kExpected)
            if (page->objectName() == Q(e.parent)) expected.push_back(e.name);
        for (QObject* child : page->children())
            if (child->isWidgetType()) found.push_back(child->objectName().toStdString());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(LayoutTest, TheWindow) {
    EXPECT_EQ(form_->objectName(), "Form1");
    EXPECT_EQ(form_->windowTitle(), "Prismvale");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Prismvale");
    EXPECT_EQ(form_->size(), QSize(798, 515));
    EXPECT_EQ(form_->minimumSize(), QSize(798, 515));
    EXPECT_EQ(form_->maximumSize(), QSize(798, 515));
    // The client area stands at the laid-out place; the frame (2 pixels on Qt's offscreen screen) goes around it.
    EXPECT_EQ(form_->geometry().topLeft(), QPoint(339, 341));
    EXPECT_EQ(form_->frameGeometry().topLeft(), QPoint(337, 339));
    EXPECT_EQ(form_->PageControl1->currentWidget(), form_->Tab_Texture);
    EXPECT_EQ(form_->PageControl1->count(), 5);
    EXPECT_TRUE(form_->PageControl1->findChild<QTabBar*>()->testAttribute(Qt::WA_Hover));
    EXPECT_FALSE(form_->btnLoad->isDefault());
    EXPECT_FALSE(form_->btnSave->isDefault());
    EXPECT_FALSE(form_->btnLoad->autoDefault());
    // Memo1: a read-only, selectable, never wrapping pane (TextPane, whose tests show those) with both scroll
    // bars; Memo2 read-only, wrapping, vertical bar.
    EXPECT_EQ(form_->Memo1->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(form_->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form_->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(form_->Memo2->isReadOnly());
    EXPECT_EQ(form_->Memo2->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(form_->Memo2->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form_->Memo2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The status bar's one panel stretches over the whole bar.
    EXPECT_GT(form_->StatusPanel()->width(), 700);
    EXPECT_TRUE(form_->StatusPanel()->text().isEmpty());
}

// Hot tracking: a tab under the pointer is drawn otherwise than one that is not.
TEST_F(LayoutTest, ATabLightsUpUnderThePointer) {
    auto* tabs = form_->PageControl1->findChild<QTabBar*>();
    auto draw = [&](bool hot) {
        QStyleOptionTab option;
        option.initFrom(tabs);
        option.rect = QRect(0, 0, tabs->tabRect(1).width(), tabs->tabRect(1).height());
        option.text = tabs->tabText(1);
        option.state = QStyle::State_Enabled | (hot ? QStyle::State_MouseOver : QStyle::State_None);
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        tabs->style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, tabs);
        return image;
    };
    EXPECT_NE(draw(true), draw(false));
}

TEST_F(LayoutTest, NoFileAtStart) {
    EXPECT_EQ(form_->DocumentLines().Count(), 0);
    EXPECT_TRUE(form_->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form_->MessageLines().Count(), 0);
    EXPECT_TRUE(form_->Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(form_->IniFileName.empty());
    EXPECT_FALSE(form_->valid_SmoothFrameRate);
    EXPECT_FALSE(form_->valid_DetailMode);
    EXPECT_FALSE(form_->valid_Bloom);
    EXPECT_FALSE(form_->valid_ParticleLODBias);
    for (TrackBar* bar : {form_->tb_DetailMode, form_->tb_SkeletalMeshLODBias, form_->tb_MaxAnisotropy,
                          form_->tb_ShadowFilterQualityBias, form_->tb_ParticleLODBias})
        EXPECT_EQ(bar->Position(), 0) << bar->objectName().toStdString();
    EXPECT_EQ(form_->tb_DetailMode->Max(), 2);
    EXPECT_EQ(form_->tb_SkeletalMeshLODBias->Max(), 1);
    EXPECT_EQ(form_->tb_MaxAnisotropy->Max(), 5);
    EXPECT_EQ(form_->tb_ShadowFilterQualityBias->Min(), -1);
    EXPECT_EQ(form_->tb_ShadowFilterQualityBias->Max(), 1);
    EXPECT_EQ(form_->tb_ParticleLODBias->Max(), 2147483647);
    for (TrackBar* bar : form_->findChildren<TrackBar*>()) {
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->tickPosition(), QSlider::TicksBelow);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), 2);
    }
    for (CheckBox* box : form_->findChildren<CheckBox*>()) {
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(box->isTristate());
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
    // The file part ran: the program's folder, in the hidden label's caption.
    const std::string folder = NativePath(folder_.path()) + kSeparator;
    EXPECT_EQ(form_->ExeDir, folder);
    EXPECT_EQ(form_->Label1->text(), PathText("Running from: " + folder));
    EXPECT_FALSE(form_->Label1->isVisible());
}

TEST_F(LayoutTest, Label1IsNeverVisible) {
    form_->SetProgramFolder("/somewhere/");
    form_->Label1->SetCaption(QStringLiteral("anything"));
    QApplication::processEvents();
    EXPECT_FALSE(form_->Label1->isVisible());
}

TEST_F(LayoutTest, WindowFontIsMsSansSerifOrItsNearFace) {
    const QFont font = form_->font();
    EXPECT_EQ(font.families(), WindowFontFamilies());
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.weight(), QFont::Normal);
    // The face drawn: the design face or one of its near faces, never another one, and one that draws evenly at
    // the display's scale (a bitmap face only at 100 %); under Wine at 100 to 150 % the last fallback.
    const QString drawn = QFontInfo(font).family();
    const QString systemFace = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_TRUE(QStringList({"MS Sans Serif", "Liberation Sans", "Tahoma", systemFace, "DejaVu Sans Condensed"})
                    .contains(drawn))
        << drawn.toStdString();
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(drawn) || form_->devicePixelRatio() == 1.0) << drawn.toStdString();
    EXPECT_EQ(form_->ckbx_Bloom->font(), font);
    EXPECT_EQ(form_->Lab_DetailMode->font(), font);
}

// A caption starting with "L" as the window draws it: a button's, the status bar's, a pane's. Each picture holds
// only the caption's own box, so no border or focus frame is taken for the letter's stem.
TEST_F(LayoutTest, CaptionsAreDrawnWithTheirLettersWhole) {
    form_->show();
    ShowInStatusBar("Load");
    form_->Memo2->setPlainText("Load");
    const auto captionBox = [](QWidget* widget, Qt::Alignment alignment) {
        const QFontMetrics metrics(widget->font());
        const QSize text(metrics.horizontalAdvance("Load") + 4, metrics.height() + 2);
        return QStyle::alignedRect(Qt::LeftToRight, alignment, text, widget->rect());
    };
    QWidget* memo = form_->Memo2->viewport();
    QWidget* status = form_->StatusPanel();
    const struct {
        const char* where;
        QWidget* widget;
        QRect box;
    } cases[] = {
        {"button", form_->btnLoad, captionBox(form_->btnLoad, Qt::AlignCenter)},
        {"status bar", status, captionBox(status, Qt::AlignLeft | Qt::AlignVCenter)},
        {"pane", memo, captionBox(memo, Qt::AlignLeft | Qt::AlignTop)},
    };
    for (const auto& c : cases) {
        const QImage drawn = c.widget->grab().toImage();
        const qreal scale = drawn.devicePixelRatio();
        const QRect device(QPoint(qFloor(c.box.left() * scale), qFloor(c.box.top() * scale)),
                           QPoint(qCeil(c.box.right() * scale), qCeil(c.box.bottom() * scale)));
        // Inside the picture: what copy() adds beyond it is black.
        const LeftInk ink = LeftInkOf(drawn.copy(device & drawn.rect()));
        EXPECT_TRUE(StemWhole(ink)) << c.where << ": ink " << ink.height << " rows, stem " << ink.stemRows << " at "
                                    << scale;
    }
}

// A character is whole against its outline: ink where the outline has ink, no stroke lost at either side, drawn
// where the layout places it. Spans in device pixels from the pen position.
TEST(DrawnWhole, AgainstTheOutline) {
    const InkSpan stem{true, 0.82, 5.45};
    const struct {
        const char* what;
        InkSpan outline;
        InkSpan drawn;
        bool whole;
    } cases[] = {
        {"drawn as its outline", stem, {true, 1, 5}, true},
        {"hinting moves both edges within a pixel", stem, {true, 0, 6}, true},
        {"a blank: no ink either way", {}, {}, true},
        {"a blank drawn with none", {}, {true, 0, 1}, true},
        {"a minus not drawn", {true, 0.6, 4.22}, {}, false},
        {"the left stroke lost", stem, {true, 2.1, 5}, false},
        {"the left stroke just within", stem, {true, 2.0, 5}, true},
        {"drawn a pixel and a half left of its place", {true, 1.02, 8.88}, {true, -0.5, 7}, false},
        {"drawn a pixel and a half right of its place", stem, {true, 2, 7}, false},
        {"narrowed at the right by Windows' hinting", {true, 0.36, 10.64}, {true, 1, 8}, true},
        {"the right half lost", {true, 0.36, 10.64}, {true, 1, 7}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawnWhole(c.outline, c.drawn), c.whole) << c.what;
}

// A picture of one character's ink, a row a string: ' ' none, '@' a whole pixel, and between them
// ".:-=+*#%" for a tenth, a fifth, three tenths, under a half, over a half, two thirds, three quarters and nine
// tenths of a pixel (as the outline of an 8-point character at 100 % shades its edges).
InkGrid InkPicture(std::initializer_list<const char*> rows) {
    static const std::map<char, float> shade = {{' ', 0.0F},  {'.', 0.1F},  {':', 0.2F},  {'-', 0.3F},  {'=', 0.45F},
                                                {'+', 0.55F}, {'*', 0.65F}, {'#', 0.75F}, {'%', 0.9F},  {'@', 1.0F}};
    InkGrid grid{int(std::strlen(*rows.begin())), int(rows.size()), {}};
    for (const char* row : rows)
        for (const char* pixel = row; *pixel; ++pixel) grid.coverage.push_back(shade.at(*pixel));
    return grid;
}

// A character has every stroke of its outline: the outlines are Tahoma's at 8 points (100 % and 125 %); the
// pictures drawn are those Wine draws from Tahoma's small bitmaps, and as hinting draws them whole.
TEST(EveryStrokeDrawn, AgainstTheOutline) {
    const InkGrid bracket = InkPicture({"      ", "  --  ", " .@=  ", " .%   ", " .%   ", " .%   ", " .%   ", " .%   ",
                                        " .%   ", " .%   ", " .@-  ", "  ==  ", "      "});
    const InkGrid f = InkPicture({"      ", "  .-: ", "  %+- ", " :#   ", " *@#- ", " :#   ", " :#   ", " :#   ",
                                  " :#   ", " :#   ", "      "});
    const InkGrid k = InkPicture({"           ", "  @-  .%+  ", "  @-  %*   ", "  @- ##    ", "  @-##     ",
                                  "  @%@.     ", "  @=@#     ", "  @-:@+    ", "  @- =@-   ", "  @-  *@.  ",
                                  "  @-   #%  ", "           "});
    const struct {
        const char* what;
        InkGrid outline;
        InkGrid drawn;
        bool whole;
    } cases[] = {
        {"a bracket drawn without its top bar", bracket,
         InkPicture({"      ", "      ", " @    ", " @    ", " @    ", " @    ", " @    ", " @    ", " @    ", " @    ",
                     " @    ", " @@@  ", "      "}),
         false},
        {"a bracket with both bars", bracket,
         InkPicture({"      ", "      ", " @@@  ", " @    ", " @    ", " @    ", " @    ", " @    ", " @    ", " @    ",
                     " @    ", " @@@  ", "      "}),
         true},
        {"its top bar moved a row up by hinting", bracket,
         InkPicture({"      ", " @@@  ", " @    ", " @    ", " @    ", " @    ", " @    ", " @    ", " @    ", " @    ",
                     " @    ", " @@@  ", "      "}),
         true},
        {"its stem thickened to two pixels", bracket,
         InkPicture({"      ", "      ", " @@@  ", " @@   ", " @@   ", " @@   ", " @@   ", " @@   ", " @@   ", " @@   ",
                     " @@   ", " @@@  ", "      "}),
         true},
        {"a closing bracket without its top bar",
         InkPicture({"     ", " .-: ", " :+# ", "  .# ", "  .# ", "  .# ", "  .# ", "  .# ", "  .# ", "  .# ",
                     " .=# ", " :+- ", "     "}),
         InkPicture({"     ", "     ", "   @ ", "   @ ", "   @ ", "   @ ", "   @ ", "   @ ", "   @ ", "   @ ",
                     "   @ ", " @@@ ", "     "}),
         false},
        {"an f without its hook", f,
         InkPicture({"      ", "      ", " @    ", " @    ", " @@@  ", " @    ", " @    ", " @    ", " @    ", " @    ",
                     "      "}),
         false},
        {"an f with its hook", f,
         InkPicture({"      ", "  @@  ", " @    ", " @    ", " @@@  ", " @    ", " @    ", " @    ", " @    ", " @    ",
                     "      "}),
         true},
        {"a K narrowed at its right by over two pixels and a row shorter", k,
         InkPicture({"           ", "           ", " @    @    ", " @   @     ", " @  @      ", " @ @       ",
                     " @@        ", " @ @       ", " @  @      ", " @   @     ", " @    @    ", "           "}),
         true},
        {"nothing drawn", f, InkPicture({"      ", "      ", "      "}), false},
        {"a blank: no ink either way", InkPicture({"    ", "    "}), InkPicture({"    ", "    "}), true},
    };
    for (const auto& c : cases) EXPECT_EQ(EveryStrokeDrawn(c.outline, c.drawn), c.whole) << c.what;
}

// The characters the window's faces must draw: every printable character of Windows-1252, no blank.
TEST(WindowCharacters, ThePrintableCharactersOfWindows1252) {
    const QString characters = WindowCharacters();
    for (const QString& needed : {QStringLiteral("0123456789-+.()=:\\/[]_;"), QStringLiteral("!?'\"%&*,<>@^`{|}~"),
                                  QStringLiteral("AZaz"), QStringLiteral("\u20AC\u201E\u2026\u00E4\u00FF\u00A9")})
        for (const QChar character : needed) EXPECT_TRUE(characters.contains(character)) << int(character.unicode());
    for (const QChar absent : {QChar(' '), QChar(0xA0), QChar(0xAD), QChar(0x81), QChar(0x7F)})
        EXPECT_FALSE(characters.contains(absent)) << int(absent.unicode());
    // 94 of ASCII, 27 of 0x80 to 0x9F, 94 of 0xA1 to 0xFF without the soft hyphen.
    EXPECT_EQ(characters.size(), 94 + 27 + 94);
}

// The faces the window draws its text in (its own, the panes' and the status bar's) draw every character the
// window may show whole at the display's scale, a minus and a hyphen among them.
TEST_F(LayoutTest, TheWindowsFacesDrawEveryCharacterWhole) {
    ShowInStatusBar("shown");
    const qreal scale = form_->devicePixelRatioF();
    for (QWidget* widget : {static_cast<QWidget*>(form_), static_cast<QWidget*>(form_->Memo1),
                            static_cast<QWidget*>(form_->StatusPanel())}) {
        const QFont font = widget->font();
        const QString broken = CharactersNotWhole(font, scale, WindowCharacters());
        EXPECT_TRUE(broken.isEmpty()) << widget->objectName().toStdString() << " in "
                                      << QFontInfo(font).family().toStdString() << " at " << scale
                                      << " drops or cuts: " << broken.toStdString();
    }
}

// The window's face: the first candidate that draws evenly at the display scale, the later ones its fallbacks,
// named without being looked at (looking draws letters).
TEST(EvenFontFamilies, TheFirstFaceThatDrawsEvenlyAtTheScale) {
    const FaceCandidate bitmap{"MS Sans Serif", false, true};
    const FaceCandidate scalable{"MS Sans Serif", true, false};
    const FaceCandidate missingSize{"MS Sans Serif", false, false};
    const FaceCandidate tahoma{"Tahoma", true, false};
    const FaceCandidate ui{"Segoe UI", true, false};
    const FaceCandidate bitmapTahoma{"Tahoma", false, true};
    const FaceCandidate cutTahoma{"Tahoma", true, false, false};
    const FaceCandidate liberation{"Liberation Sans", true, false};
    const struct {
        std::vector<FaceCandidate> candidates;
        qreal scale;
        QStringList expected;
        int looked;  // how many candidates were looked at
    } cases[] = {
        {{bitmap, tahoma, ui}, 1.0, {"MS Sans Serif", "Tahoma", "Segoe UI"}, 1},  // 100 %: the bitmap as made
        {{bitmap, tahoma, ui}, 1.25, {"Tahoma", "Segoe UI"}, 2},                  // scaled, a bitmap face breaks
        {{bitmap, tahoma, ui}, 2.0, {"Tahoma", "Segoe UI"}, 2},
        {{scalable, tahoma, ui}, 1.5, {"MS Sans Serif", "Tahoma", "Segoe UI"}, 1},
        {{missingSize, tahoma, ui}, 1.0, {"Tahoma", "Segoe UI"}, 2},              // no 8-point size to draw
        {{bitmap, bitmapTahoma, ui}, 1.75, {"Segoe UI"}, 3},
        {{bitmap, tahoma, {"Tahoma", true, false}}, 1.5, {"Tahoma"}, 2},        // Wine: the UI face is Tahoma
        {{bitmap, bitmapTahoma}, 1.5, {"MS Sans Serif", "Tahoma"}, 2},            // none even: all of them
        {{bitmap, cutTahoma, ui}, 1.5, {"Segoe UI"}, 3},                          // letters drawn cut at the scale
        {{bitmap, cutTahoma, cutTahoma, liberation}, 1.5, {"Liberation Sans"}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected.join(',').toStdString() << " at " << c.scale);
        QStringList names;
        for (const FaceCandidate& face : c.candidates) names.append(face.family);
        int looked = 0;
        const auto resolve = [&](const QString& family) {
            ++looked;
            return *std::find_if(c.candidates.begin(), c.candidates.end(),
                                 [&](const FaceCandidate& face) { return face.family == family; });
        };
        EXPECT_EQ(EvenFontFamilies(names, c.scale, resolve), c.expected);
        EXPECT_EQ(looked, c.looked);
    }
}

// Message boxes, the status bar and the file dialog take the system's UI fonts (the application's and the
// status bar's), which must be drawn in their own faces, not in a fallback. Fonts are the windows platform's.
TEST_F(LayoutTest, TheSystemsUiFontsAreDrawnInTheirOwnFaces) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) GTEST_SKIP() << "the system's fonts are Windows'";
    ShowInStatusBar("shown");
    QMessageBox box;
    for (const QFont& font : {QApplication::font(), form_->StatusPanel()->font(), box.font()}) {
        SCOPED_TRACE(font.family().toStdString());
        EXPECT_EQ(QFontInfo(font).family(), font.family());
    }
    EXPECT_EQ(box.font().family(), QApplication::font().family());
    // The status bar's own face, unless its letters come out cut at the display's scale: then the window's.
    const QFont status = form_->StatusPanel()->font();
    EXPECT_TRUE(status.family() == QApplication::font("QStatusBar").family() ||
                status.families() == WindowFontFamilies())
        << status.families().join(", ").toStdString();
}

// No caption is clipped: every one fits its component in the window's font and style.
TEST_F(LayoutTest, EveryCaptionFits) {
    for (CheckBox* box : form_->findChildren<CheckBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_LE(box->sizeHint().width(), box->width());
        EXPECT_LE(QFontMetrics(box->font()).height(), box->height());
    }
    for (Button* button : {form_->btnLoad, form_->btnSave}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_LE(button->sizeHint().width(), button->width() + 10);  // Fusion's hint adds generous margins
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8, button->width());
        EXPECT_LE(QFontMetrics(button->font()).height(), button->height());
    }
    for (Label* label : form_->findChildren<Label*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->width(), label->sizeHint().width());
        EXPECT_LE(QFontMetrics(label->font()).height(), label->height());
        if (label != form_->Label1) {
            EXPECT_LE(label->geometry().right(), label->parentWidget()->width() - 1);
        }
    }
    const QTabBar* tabs = form_->PageControl1->findChild<QTabBar*>();
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        EXPECT_GE(tabs->tabRect(i).width(), QFontMetrics(tabs->font()).horizontalAdvance(tabs->tabText(i)));
        EXPECT_LE(tabs->tabRect(i).right(), form_->PageControl1->width());
    }
    for (TrackBar* bar : form_->findChildren<TrackBar*>()) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_LE(bar->geometry().right(), bar->parentWidget()->width() - 1);
    }
    EXPECT_LE(QFontMetrics(form_->StatusPanel()->font()).height(), form_->StatusBar1->height());
}

}  // namespace
