// Memo1's pane: what it paints and repaints, selection by mouse and keyboard, copying, its look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pane_font.h"
#include "shown_pane.h"
#include "support/lines_of.h"
#include "support/paint_counter.h"
#include "ui/pane/primary_selection.h"
#include "ui/pane/text_pane.h"
#include "ui/pane/windows1252.h"

namespace {

using Lines = std::vector<std::string>;

Lines Numbered(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back("Key" + std::to_string(i) + "=" + std::to_string(i * 7));
    return lines;
}

// A pane as Memo1 is: the window's font and size, shown.
class TextPaneTest : public testing::Test {
protected:
    void SetUp() override {
        pane_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pane_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        ASSERT_TRUE(ShowAsMemo1(pane_));
    }
    void Show(const Lines& lines) {
        pane_.Lines().SetLines(lines);
        QApplication::processEvents();
    }
    // A point in the left part of a character on screen, in the viewport: nearer its start than its end.
    QPoint At(TextPosition position) const {
        const QRectF rect = pane_.CharacterRect(position);
        return QPoint(static_cast<int>(std::floor(rect.left())) + 1, static_cast<int>(rect.center().y()));
    }
    void ExpectRowsAreTheLines() const {
        for (int i = 0; i < pane_.Lines().Count(); ++i)
            EXPECT_EQ(pane_.LineText(i), DecodeWindows1252(pane_.Lines().Strings(i))) << "row " << i;
    }
    QImage Shot() {
        QApplication::processEvents();
        return pane_.viewport()->grab().toImage();
    }

    TextDocument document_;
    TextPane pane_{document_};
};

TEST_F(TextPaneTest, PaintsWhatTheLinesHoldAfterEveryKindOfChange) {
    // Without focus, so that no caret differs.
    pane_.setFocusPolicy(Qt::NoFocus);
    pane_.clearFocus();
    Show({"[A]", "x=\xE9", "y=2"});
    TStrings& lines = pane_.Lines();
    lines.Put(1, "x=3");
    lines.Add("z=\x80");
    lines.Delete(0);
    lines.SetValues("Bloom", "TRUE");
    lines.Delete(lines.Count() - 1);
    ExpectRowsAreTheLines();
    const QImage changed = Shot();
    // A pane given the final lines at once paints the very same pixels.
    TextDocument freshLines;
    TextPane fresh(freshLines);
    fresh.setFont(PaneFont());
    fresh.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fresh.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fresh.setFocusPolicy(Qt::NoFocus);
    fresh.resize(pane_.size());
    fresh.Lines().SetLines(LinesOf(lines));
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QApplication::processEvents();
    EXPECT_EQ(changed, fresh.viewport()->grab().toImage());
    lines.Clear();
    EXPECT_EQ(pane_.toPlainText(), "");
}

struct RepaintCase {
    const char* label;
    int lines;
    int changed;
    int firstShown;    // the line scrolled to the top
    bool paintsARow;   // else nothing at all
};

TEST_F(TextPaneTest, ALineChangeRepaintsItsRowAloneAndNothingOutOfView) {
    const RepaintCase cases[] = {
        {"first row", 1000, 0, 0, true},
        {"a row in the middle of the view", 1000, 10, 0, true},
        {"just below the view", 1000, 40, 0, false},
        {"far below the view", 1000, 990, 0, false},
        {"above the view", 1000, 5, 500, false},
        {"a row of a scrolled view", 1000, 510, 500, true},
        {"a million lines, out of view", 1000000, 999990, 0, false},
        {"a million lines, in view", 1000000, 999990, 999980, true},
    };
    for (const auto& c : cases) {
        Show(Numbered(c.lines));
        pane_.verticalScrollBar()->setValue(c.firstShown);
        QApplication::processEvents();
        PaintCounter counter(pane_.viewport());
        pane_.Lines().Put(c.changed, "Bloom=FALSE");
        QApplication::processEvents();
        if (!c.paintsARow) {
            EXPECT_TRUE(counter.areas.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(counter.areas.size(), 1u) << c.label;
        EXPECT_EQ(counter.areas[0], pane_.RowRect(c.changed)) << c.label;
        EXPECT_EQ(pane_.LineText(c.changed), "Bloom=FALSE") << c.label;
    }
}

// A document of about 10 MB, as read from a file, is shown at once, and a rewrite of its last line, out of view,
// changes that line alone and paints nothing.
TEST_F(TextPaneTest, TenMegabytesShowAtOnceAndARewriteOutOfViewPaintsNothing) {
    std::string bytes;
    for (int i = 0; bytes.size() < 10u * 1024 * 1024; ++i)
        bytes += "SomeEngineSetting" + std::to_string(i) + "=Value \xE9 " + std::to_string(i * 7) + "\r\n";
    bytes += "Bloom=True\r\n";
    const std::size_t count = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    pane_.Lines().SetText(bytes);
    QApplication::processEvents();
    ASSERT_EQ(pane_.Lines().Count(), static_cast<int>(count));
    EXPECT_EQ(pane_.LineText(1), QString::fromUtf16(u"SomeEngineSetting1=Value \u00E9 7"));
    PaintCounter counter(pane_.viewport());
    pane_.Lines().SetValues("Bloom", "TRUE");
    QApplication::processEvents();
    EXPECT_TRUE(counter.areas.empty());
    EXPECT_EQ(pane_.Lines().Count(), static_cast<int>(count));
    EXPECT_EQ(pane_.LineText(pane_.Lines().Count() - 1), "Bloom=TRUE");
    bytes.replace(bytes.size() - 6, 4, "TRUE");
    EXPECT_EQ(pane_.Lines().Text(), bytes);
}

TEST_F(TextPaneTest, NeverWrapsAndScrollsToTheEndOfTheWidestLine) {
    Lines lines = Numbered(100);
    lines[70] = "Shelf=" + std::string(300, 'W');  // among the longest: measured at once
    Show(lines);
    EXPECT_EQ(pane_.RowRect(1).top() - pane_.RowRect(0).top(), pane_.RowRect(0).height()) << "one row per line";
    const int rowsShown = pane_.VisibleRows();
    EXPECT_EQ(pane_.verticalScrollBar()->maximum(), 100 - rowsShown);
    EXPECT_GT(pane_.horizontalScrollBar()->maximum(), 300 * 8);
    // The end of the wide line can be brought into view and its last character is then on screen.
    pane_.EnsureVisible({70, 306});
    QApplication::processEvents();
    EXPECT_TRUE(pane_.viewport()->rect().contains(At({70, 305})));
}

TEST_F(TextPaneTest, AWiderLineThanThoseMeasuredWidensTheExtentOnceShown) {
    Lines lines(40, std::string(100, 'i'));  // long in bytes, narrow on screen
    lines.push_back(std::string(40, 'W'));   // short in bytes, wider than the pane
    for (int i = 0; i < 10; ++i) lines.push_back(std::string(90, 'i'));
    Show(lines);
    const int before = pane_.horizontalScrollBar()->maximum();
    pane_.verticalScrollBar()->setValue(pane_.verticalScrollBar()->maximum());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(pane_.horizontalScrollBar()->maximum(), before);
    EXPECT_EQ(before, 0) << "the lines measured at first all fit";
    EXPECT_GE(pane_.TextWidth(), QFontMetricsF(PaneFont()).horizontalAdvance(QString(40, u'W')) - 1);
}

TEST_F(TextPaneTest, ALineOfMegabytesIsPlacedCharacterByCharacter) {
    std::string huge;
    for (int i = 0; huge.size() < 3'000'000; ++i) huge += "Asset" + std::to_string(i) + ",";
    Show({"first", huge, "last"});
    for (const int column : {0, 1, 4095, 4096, 4097, 10000, 1'500'000, static_cast<int>(huge.size()) - 1}) {
        pane_.EnsureVisible({1, column});
        QApplication::processEvents();
        const QPoint at = At({1, column});
        ASSERT_TRUE(pane_.viewport()->rect().contains(at)) << column;
        EXPECT_EQ(pane_.PositionAt(at), (TextPosition{1, column})) << column;
    }
    QTest::mouseClick(pane_.viewport(), Qt::LeftButton, {}, At({1, 0}));
    QTest::keyClick(&pane_, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(pane_.SelectedText().size(), static_cast<qsizetype>(huge.size()));
}

// A line as the pane must paint it: each chunk of RowShaper::kChunk characters shaped on its own and drawn
// where the one before it ends, as the layout measured it, the first at the text's left edge `left`.
QImage DrawnChunkByChunk(const TextPane& pane, const std::string& line, double left, const QImage& like) {
    const QPalette::ColorGroup group = pane.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    QImage image(like.size(), like.format());
    image.fill(pane.palette().color(group, QPalette::Base));
    QPainter painter(&image);
    painter.setPen(pane.palette().color(group, QPalette::Text));
    double x = left;
    for (std::size_t start = 0; start < line.size(); start += RowShaper::kChunk) {
        QTextLayout layout(DecodeWindows1252(std::string_view(line).substr(start, RowShaper::kChunk)), pane.font());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine().setLineWidth(0);
        layout.endLayout();
        layout.draw(&painter, QPointF(x, pane.RowRect(0).top()));
        x += layout.lineAt(0).cursorToX(static_cast<int>(layout.text().size()));
    }
    return image;
}

// Tabs widen to tab stops, which no sum of the characters' own advances knows: each chunk of a long line
// with tabs must start where the one before it ends on screen, whichever part of the line is in view.
TEST_F(TextPaneTest, ALongLineWithTabsIsPaintedChunkAfterChunk) {
    std::string line = "Shelf=";
    for (int i = 0; line.size() < 3 * RowShaper::kChunk + 500; ++i) line += "\tPack" + std::to_string(i) + ".pak";
    Show({line});
    pane_.clearFocus();
    const int size = static_cast<int>(line.size());
    for (const int column : {40, 4000, 4096, 4300, 8150, 8300, 12288, size - 300, size}) {
        pane_.EnsureVisible({0, column});
        const QImage shot = Shot();
        const double left = TextPane::kMargin - pane_.horizontalScrollBar()->value();
        const QImage expected = DrawnChunkByChunk(pane_, line, left, shot);
        const QRect row(0, pane_.RowRect(0).top(), shot.width(), pane_.RowRect(0).height());
        int differing = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = 0; x < row.width(); ++x) differing += shot.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "column " << column << " scrolled to " << pane_.horizontalScrollBar()->value();
    }
}

// The width of a line as drawn chunk by chunk above: where its last chunk's text ends.
double LaidOutWidth(const TextPane& pane, const std::string& line) {
    double x = 0;
    for (std::size_t start = 0;; start += RowShaper::kChunk) {
        QTextLayout layout(DecodeWindows1252(std::string_view(line).substr(start, RowShaper::kChunk)), pane.font());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine().setLineWidth(0);
        layout.endLayout();
        if (start + RowShaper::kChunk >= line.size()) return x + layout.lineAt(0).naturalTextWidth();
        x += layout.lineAt(0).cursorToX(static_cast<int>(layout.text().size()));
    }
}

// The extent of a long line with tabs, kerned pairs and Windows-1252 letters is measured, not laid out, and
// must still end exactly where the painted line ends: scrolled to the end, the last character is in view.
TEST_F(TextPaneTest, TheScrollRangeEndsWhereTheLongestLineIsPaintedToEnd) {
    std::string line = "Paths=";
    for (int i = 0; line.size() < 3 * RowShaper::kChunk + 700; ++i)
        line += "\tPack\xE9" + std::to_string(i) + ".pak AV \x80\xD7 To";
    Show({line});
    pane_.clearFocus();
    const double painted = LaidOutWidth(pane_, line);
    EXPECT_EQ(pane_.TextWidth(), painted);
    QScrollBar* bar = pane_.horizontalScrollBar();
    EXPECT_EQ(bar->maximum(), static_cast<int>(std::ceil(painted)) + 2 * TextPane::kMargin - pane_.viewport()->width());
    bar->setValue(bar->maximum());
    const QImage shot = Shot();
    const double left = TextPane::kMargin - bar->value();
    EXPECT_EQ(shot, DrawnChunkByChunk(pane_, line, left, shot)) << "the end of the line as laid out";
    // The last character, "o", is drawn just inside the right margin.
    const QRgb base = pane_.palette().color(QPalette::Inactive, QPalette::Base).rgb();
    int inkRight = -1;
    for (int y = pane_.RowRect(0).top(); y <= pane_.RowRect(0).bottom(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != base) inkRight = std::max(inkRight, x);
    EXPECT_GT(inkRight, shot.width() - TextPane::kMargin - QFontMetricsF(pane_.font()).horizontalAdvance(u'o'));
    EXPECT_LT(inkRight, shot.width() - TextPane::kMargin + 1);
}

TEST_F(TextPaneTest, TypingChangesNothing) {
    Show({"[Visual]", "Bloom=True"});
    const std::string before = pane_.Lines().Text();
    pane_.setFocus();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(&pane_, "xyz");
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab})
        QTest::keyClick(&pane_, key);
    QTest::keyClick(&pane_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&pane_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(pane_.Lines().Text(), before);
}

TEST_F(TextPaneTest, SelectsByMouse) {
    Show({"[Picture.QualityLevels]", "QualityBloom=True", "Bloom=True ;note", "UseVsync=False"});
    QWidget* view = pane_.viewport();
    // Drag from inside one line to inside another.
    QTest::mousePress(view, Qt::LeftButton, {}, At({1, 7}));
    QTest::mouseMove(view, At({2, 3}));
    QTest::mouseRelease(view, Qt::LeftButton, {}, At({2, 3}));
    EXPECT_EQ(pane_.SelectedText(), "Bloom=True\nBlo");
    // Shift-click moves the end of the selection, the start stays.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, At({3, 3}));
    EXPECT_EQ(pane_.SelectedText(), "Bloom=True\nBloom=True ;note\nUse");
    // A click alone selects nothing.
    QTest::mouseClick(view, Qt::LeftButton, {}, At({0, 2}));
    EXPECT_FALSE(pane_.HasSelection());
    EXPECT_EQ(pane_.Caret(), (TextPosition{0, 2}));
    // A double-click selects a word, a third click the line.
    QTest::mouseDClick(view, Qt::LeftButton, {}, At({2, 2}));
    EXPECT_EQ(pane_.SelectedText(), "Bloom");
    QTest::mouseClick(view, Qt::LeftButton, {}, At({2, 2}));
    EXPECT_EQ(pane_.SelectedText(), "Bloom=True ;note");
    // Dragging below the view scrolls along.
    Show(Numbered(200));
    QTest::mousePress(view, Qt::LeftButton, {}, At({0, 0}));
    for (int i = 0; i < 10; ++i) QTest::mouseMove(view, QPoint(20, view->height() + 5));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(20, view->height() + 5));
    EXPECT_GT(pane_.verticalScrollBar()->value(), 0);
    EXPECT_GT(pane_.Caret().line, pane_.VisibleRows());
}

TEST_F(TextPaneTest, SelectsByKeyboardAndCopies) {
    Show({"[Visual]", "Bloom=True", "UseVsync=False"});
    pane_.setFocus();
    QTest::keyClick(&pane_, Qt::Key_Down);
    QTest::keyClick(&pane_, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&pane_, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(pane_.SelectedText(), "Bloom");
    QTest::keyClick(&pane_, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(pane_.SelectedText(), "Bloom=True\nUseVs");
    QTest::keyClick(&pane_, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&pane_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Bloom=True\nUseVsync=False");
    QTest::keyClick(&pane_, Qt::Key_Home);
    EXPECT_FALSE(pane_.HasSelection());
    EXPECT_EQ(pane_.Caret(), (TextPosition{2, 0}));
    QTest::keyClick(&pane_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&pane_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "[Visual]\nBloom=True\nUseVsync=False");
}

TEST_F(TextPaneTest, TheContextMenuCopiesAndSelectsAll) {
    Show({"a=1", "b=\xE9"});
    QApplication::clipboard()->clear();
    auto choose = [&](const QString& entry) {
        QTimer::singleShot(0, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text().remove(u'&') == entry && action->isEnabled()) action->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), pane_.viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(pane_.viewport(), &event);
    };
    choose(QStringLiteral("Copy"));  // nothing selected: Copy is disabled
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    choose(QStringLiteral("Select All"));
    EXPECT_EQ(pane_.SelectedText(), QString::fromUtf16(u"a=1\nb=\u00E9"));
    choose(QStringLiteral("Copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"a=1\nb=\u00E9"));
}

// The primary selection holds the positions, not the text: it is made when pasted, from the lines then.
TEST_F(TextPaneTest, ThePrimarySelectionIsMadeWhenPasted) {
    Show({"Bloom=True", "UseVsync=False"});
    auto* selection = new PrimarySelection(pane_, {0, 6}, {1, 3});
    EXPECT_TRUE(selection->hasText());
    EXPECT_EQ(selection->text(), "True\nUse");
    EXPECT_EQ(selection->data(QStringLiteral("text/plain")), QByteArray("True\nUse"));
    pane_.Lines().Put(0, "Bloom=FALSE");
    EXPECT_EQ(selection->text(), "FALSE\nUse");
    delete selection;
}

// Where the system has a primary selection (X11: the desktop tests run this on a virtual display), the pane
// gives it up once the lines under it change, so a middle click never pastes other text than was selected;
// changes elsewhere leave it.
TEST_F(TextPaneTest, ThePrimarySelectionIsGivenUpWhenTheLinesUnderItChange) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection()) GTEST_SKIP() << "this platform has no primary selection";
    struct Change {
        const char* what;
        void (*make)(TStrings& lines);
        bool givenUp;
    };
    const Change changes[] = {
        {"a selected line rewritten", [](TStrings& lines) { lines.Put(2, "Bloom=FALSE"); }, true},
        {"a line before deleted", [](TStrings& lines) { lines.Delete(0); }, true},
        {"other lines loaded", [](TStrings& lines) { lines.SetLines({"[Other]", "a=1", "b=2", "c=3"}); }, true},
        {"a line after rewritten", [](TStrings& lines) { lines.Put(3, "UseVsync=FALSE"); }, false},
        {"a line added at the end", [](TStrings& lines) { lines.Add("Extra=1"); }, false},
    };
    for (const Change& change : changes) {
        Show({"[PictureOptions]", "DetailMode=1", "Bloom=True", "UseVsync=True"});
        QTest::mouseClick(pane_.viewport(), Qt::LeftButton, {}, At({1, 0}));
        QTest::keyClick(&pane_, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&pane_, Qt::Key_End, Qt::ShiftModifier);
        ASSERT_EQ(clipboard->text(QClipboard::Selection), "DetailMode=1\nBloom=True") << change.what;
        change.make(pane_.Lines());
        QApplication::processEvents();
        EXPECT_EQ(clipboard->ownsSelection(), !change.givenUp) << change.what;
        EXPECT_EQ(clipboard->text(QClipboard::Selection), change.givenUp ? QString() : "DetailMode=1\nBloom=True")
            << change.what;
    }
}

TEST_F(TextPaneTest, TheWheelScrollsAsManyLinesAsTheSystemSays) {
    Show(Numbered(200));
    QWheelEvent wheel(QPointF(20, 20), pane_.viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane_.viewport(), &wheel);
    EXPECT_EQ(pane_.FirstVisibleLine(), QApplication::wheelScrollLines());
}

int PixelsOf(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).rgb() == color.rgb();
    return count;
}

TEST_F(TextPaneTest, ADisabledPaneShowsItsTextInTheDisabledColour) {
    Show(Numbered(20));
    const QColor enabled = pane_.palette().color(QPalette::Active, QPalette::Text);
    const QColor disabled = pane_.palette().color(QPalette::Disabled, QPalette::Text);
    ASSERT_NE(enabled.rgb(), disabled.rgb());
    EXPECT_GT(PixelsOf(Shot(), enabled), 0);
    pane_.setEnabled(false);
    const QImage grey = Shot();
    EXPECT_EQ(PixelsOf(grey, enabled), 0);
    EXPECT_GT(PixelsOf(grey, disabled), 0);
}

// The frame shows focus exactly as the frame of Qt's own text pane does, and the caret shows only with focus.
TEST_F(TextPaneTest, FocusShowsInTheFrameAsInQtsOwnPaneAndBringsTheCaret) {
    TextDocument lines;
    QWidget window;
    auto* pane = new TextPane(lines, &window);
    auto* plain = new QPlainTextEdit(&window);
    auto* other = new QPlainTextEdit(&window);
    for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(pane), static_cast<QAbstractScrollArea*>(plain)})
        area->setGeometry(area == pane ? 0 : 200, 0, 180, 100);
    other->setGeometry(0, 120, 50, 50);
    pane->Lines().SetLines({"Bloom=True"});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto frame = [](QWidget* widget) {
        QApplication::processEvents();
        const QImage image = widget->grab().toImage();
        return image.copy(0, 0, image.width(), 2);  // the top edge of the frame
    };
    other->setFocus();
    const QImage paneBlurred = frame(pane), plainBlurred = frame(plain);
    const QImage caretless = pane->viewport()->grab().toImage();
    pane->setFocus();
    const QImage paneFocused = frame(pane);
    EXPECT_NE(pane->viewport()->grab().toImage(), caretless) << "the caret shows";
    plain->setFocus();
    const QImage plainFocused = frame(plain);
    EXPECT_EQ(paneBlurred == paneFocused, plainBlurred == plainFocused);
    EXPECT_EQ(paneFocused, plainFocused);
    EXPECT_EQ(paneBlurred, plainBlurred);
}

}  // namespace
