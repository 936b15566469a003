#include "ui/window/Unit1.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "files/file_commands.h"
#include "settings/settings_table.h"
#include "ui/shell/appearance.h"
#include "ui/window/busy_cursor.h"
#include "ui/shell/event_guard.h"
#include "ui/window/hints.h"
#include "ui/window/layout.h"
#include "ui/window/memo_lines.h"
#include "ui/shell/native.h"
#include "ui/shell/whole_glyphs.h"
#include "ui/window/setting_description.h"
#include "ui/window/setting_rows.h"
#include "ui/window/shortcuts.h"
#include "ui/pane/text_pane.h"
#include "ui/window/window_place.h"

TForm1* Form1 = nullptr;

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Puts one of the window's own components where its layout row says.
void Place(QWidget* widget, const ComponentLayout& row) {
    widget->setGeometry(row.left, row.top, row.width == kAutoWidth ? 0 : row.width, row.height);
    if (!row.accessibleName.empty()) widget->setAccessibleName(Text(row.accessibleName));
}

void SetHint(QWidget* widget, std::string_view hint) {
    widget->setToolTip(Text(hint));
    widget->setAccessibleDescription(Text(hint));
}

}  // namespace

const Platform& TForm1::DefaultPlatform() {
    static const SystemPlatform platform;
    return platform;
}

TForm1::TForm1(const Platform& platform, std::optional<std::string> fileToOpen, QWidget* parent)
    : QWidget(parent), platform_(platform), fileToOpen_(std::move(fileToOpen)) {
    Form1 = this;
    // 1. The window and its 46 components with their layout, properties and event bindings.
    CreateWindowFrame();
    CreateOwnComponents();
    ConfigurePanes();
    ConfigureStatusBar();
    CreatePages();
    CreateSettingControls();
    SetTabOrder();
    AddShortcuts(*this, *btnLoad, *btnSave, *PageControl1);
    btnLoad->setFocus(Qt::OtherFocusReason);  // the first control in the tab order
    PrepareBusyCursorAfterFirstPaint();
    // 2.
    IniFileName.clear();
    ExeDir.clear();
    // 3. The creation event.
    RunUserEvent([this] { FormCreate(this); });
}

TForm1::~TForm1() {
    // Memo1 shows document_, which goes before the window's children do: the pane goes first.
    delete Memo1;
    Memo1 = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

template <class T, class... Args>
T* TForm1::Make(std::string_view name, QWidget* parent, Args&... args) {
    T* widget = new T(args..., parent);
    widget->setObjectName(Text(name));
    components_[std::string(name)] = widget;
    return widget;
}

void TForm1::CreateWindowFrame() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(WindowFont());
    setFixedSize(798, 515);  // the client area; the border is fixed
    // The client area's place as laid out; the frame goes around it. Where that would leave part of the
    // window off the screen, it moves the least that brings it back.
    setGeometry(339, 341, 798, 515);
    new KeepReachable(this);
    hints_ = new Hints(this);
}

// The window's own components in layout order, their names as provisional captions, the buttons bound.
void TForm1::CreateOwnComponents() {
    Label1 = Make<Label>("Label1", this);
    btnLoad = Make<Button>("btnLoad", this);
    Memo1 = Make<TextPane>("Memo1", this, document_);
    Memo2 = Make<QPlainTextEdit>("Memo2", this);
    btnSave = Make<Button>("btnSave", this);
    StatusBar1 = Make<QStatusBar>("StatusBar1", this);
    PageControl1 = Make<QTabWidget>("PageControl1", this);
    for (const ComponentLayout& row : kWindowComponents)
        if (QWidget* widget = Component(row.name)) Place(widget, row);
    // The dialog is no widget and has no place in the window; it builds Qt's dialog on its first run.
    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    Label1->SetCaption(QStringLiteral("Label1"));
    Label1->setVisible(false);  // never shown, whatever its caption
    btnLoad->setText(QStringLiteral("btnLoad"));
    btnSave->setText(QStringLiteral("btnSave"));
    btnLoad->OnClick = [this] { btnLoadClick(btnLoad); };
    btnSave->OnClick = [this] { btnSaveClick(btnSave); };
}

// Memo1 shows the document, a pane that is read-only but selectable and never wraps (TextPane), with both
// scroll bars. Memo2 holds the messages: read-only, word-wrapped, vertical scroll bar only. Each holds one
// line, its name, until FormCreate.
void TForm1::ConfigurePanes() {
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo2->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setReadOnly(true);
    Memo2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setUndoRedoEnabled(false);
    Memo2->setTabChangesFocus(true);
    Memo2->setFocusPolicy(Qt::StrongFocus);
    memo2Lines_ = std::make_unique<MemoLines>(*Memo2);
    Memo1->Lines().SetLines({"Memo1"});
    memo2Lines_->SetLines({"Memo2"});
}

// One panel that reaches to the right end, in the system's status-bar font (its face looked at before the panel
// first shows text: SettleStatusFont).
void TForm1::ConfigureStatusBar() {
    StatusBar1->setSizeGripEnabled(false);
    const QFont systemFont = QApplication::font("QStatusBar");
    QFont statusFont(systemFont.family());
    if (systemFont.pixelSize() > 0)
        statusFont.setPixelSize(systemFont.pixelSize());
    else
        statusFont.setPointSizeF(systemFont.pointSizeF());
    StatusBar1->setFont(statusFont);
    statusPanel_ = new QLabel(StatusBar1);
    statusPanel_->setObjectName(QStringLiteral("StatusBar1.Panel0"));
    statusPanel_->setTextFormat(Qt::PlainText);
    statusPanel_->setMinimumWidth(50);
    StatusBar1->addWidget(statusPanel_, 1);
}

// The five pages, their names as provisional tab texts, "Texture" shown first; a tab lights up under the pointer.
void TForm1::CreatePages() {
    PageControl1->setUsesScrollButtons(false);
    if (QTabBar* tabs = PageControl1->findChild<QTabBar*>()) tabs->setAttribute(Qt::WA_Hover, true);
    for (const ComponentLayout& row : kPages) PageControl1->addTab(Make<QWidget>(row.name, nullptr), Text(row.name));
    Tab_Texture = Component("Tab_Texture");
    Tab_Geometric = Component("Tab_Geometric");
    Tab_Misc = Component("Tab_Misc");
    Tab_Light = Component("Tab_Light");
    Tab_Effects = Component("Tab_Effects");
    PageControl1->setCurrentIndex(0);
}

// The rows of the settings whose controls stand on page, in the page's tab order.
std::vector<const SettingRow*> TForm1::RowsOnPage(const QWidget* page) const {
    std::vector<const SettingRow*> rows;
    for (const SettingRow& row : kSettingRows)
        if (this->*row.page == page) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](const SettingRow* a, const SettingRow* b) { return a->tabOrder < b->tabOrder; });
    return rows;
}

// The setting controls page by page as the form lays them out: a page's labels first, then its controls in tab
// order. Each is bound to the reading and writing of its setting as it is made.
void TForm1::CreateSettingControls() {
    settingsForm_ = std::make_unique<SettingsForm>(SettingsForm{Memo1->Lines(), *memo2Lines_, *btnSave, {}});
    for (QWidget* page : {Tab_Texture, Tab_Geometric, Tab_Misc, Tab_Light, Tab_Effects}) {
        const std::vector<const SettingRow*> rows = RowsOnPage(page);
        for (const SettingRow* row : rows)
            if (row->label) CreateLevelLabel(*row);
        for (const SettingRow* row : rows) {
            SettingControls& controls = settingsForm_->rows[static_cast<std::size_t>(row - kSettingRows.data())];
            controls.valid = &(this->*row->valid);
            if (row->checkBox)
                CreateCheckBox(*row, controls);
            else
                CreateTrackBar(*row, controls);
        }
    }
}

void TForm1::CreateLevelLabel(const SettingRow& row) {
    Label* label = this->*row.label = Make<Label>("Lab_" + std::string(row.name), this->*row.page);
    label->setGeometry(row.labelAt.x(), row.labelAt.y(), 0, 13);
    label->SetCaption(Text(row.labelDesignCaption));
    hints_->Enable(label);
}

void TForm1::CreateCheckBox(const SettingRow& row, SettingControls& controls) {
    CheckBox* box = this->*row.checkBox = Make<CheckBox>("ckbx_" + std::string(row.name), this->*row.page);
    box->setGeometry(row.control);
    box->setText(box->objectName());
    hints_->Enable(box);
    new SettingDescription(box, kSettings[static_cast<std::size_t>(&row - kSettingRows.data())]);
    const auto handler = row.handler;
    box->OnClick = [this, handler, box] { (this->*handler)(box); };
    controls.checkBox = box;
}

void TForm1::CreateTrackBar(const SettingRow& row, SettingControls& controls) {
    TrackBar* bar = this->*row.trackBar = Make<TrackBar>("tb_" + std::string(row.name), this->*row.page);
    bar->setGeometry(row.control);
    const SettingInfo& setting = kSettings[static_cast<std::size_t>(&row - kSettingRows.data())];
    bar->setRange(setting.trackMin, setting.trackMax);
    bar->SetSetting(&setting);
    new SettingDescription(bar, setting);
    bar->setValue(0);
    hints_->Enable(bar);
    const auto handler = row.handler;
    bar->OnChange = [this, handler, bar] { (this->*handler)(bar); };
    controls.trackBar = bar;
    controls.label = this->*row.label;
}

// Tab order: the window's controls in their order, then each page's in theirs; Qt skips the hidden pages.
void TForm1::SetTabOrder() {
    std::vector<const ComponentLayout*> own;
    for (const ComponentLayout& row : kWindowComponents)
        if (row.tabOrder != kNoTabStop) own.push_back(&row);
    std::sort(own.begin(), own.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
    std::vector<QWidget*> chain;
    for (const ComponentLayout* row : own) chain.push_back(Component(row->name));
    for (QWidget* page : {Tab_Texture, Tab_Geometric, Tab_Misc, Tab_Light, Tab_Effects})
        for (const SettingRow* row : RowsOnPage(page)) chain.push_back(ControlOf(*row));
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

QWidget* TForm1::ControlOf(const SettingRow& row) const {
    if (row.checkBox) return this->*row.checkBox;
    return this->*row.trackBar;
}

QWidget* TForm1::Component(std::string_view name) const {
    const auto found = components_.find(std::string(name));
    return found == components_.end() ? nullptr : found->second;
}

// A page's tab text, a label's caption or a button's text; it also names the component to screen readers.
void TForm1::SetCaption(QWidget* widget, std::string_view caption) {
    const QString text = Text(caption);
    if (auto* label = qobject_cast<Label*>(widget))
        label->SetCaption(text);
    else if (auto* box = qobject_cast<CheckBox*>(widget))
        box->SetCaption(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else
        PageControl1->setTabText(PageControl1->indexOf(widget), text);
    widget->setAccessibleName(text);
}

// A switch's check box, or a level's label, which also names the track bar to screen readers.
void TForm1::SetSettingCaption(const SettingRow& row) {
    if (row.checkBox) return SetCaption(this->*row.checkBox, row.caption);
    SetCaption(this->*row.label, row.caption);
    (this->*row.trackBar)->setAccessibleName(Text(row.caption));
}

void TForm1::FormCreate(QObject*) {
    btnSave->setEnabled(false);
    for (QWidget* page : {Tab_Texture, Tab_Geometric, Tab_Misc, Tab_Light, Tab_Effects})
        SetCaption(page, LayoutOf(page->objectName().toStdString()).caption);
    SetCaption(btnLoad, LayoutOf("btnLoad").caption);
    SetCaption(btnSave, LayoutOf("btnSave").caption);
    // The check boxes, then the labels, each in the order of their hints.
    for (const SettingRow* row : kRowsInHintOrder) SetSettingCaption(*row);
    Memo1->Lines().Clear();
    memo2Lines_->Clear();
    Form1->setWindowTitle(QString::fromLatin1(kApplicationTitle));
    for (const SettingRow* row : kRowsInHintOrder)
        SetHint(row->checkBox ? static_cast<QWidget*>(this->*row->checkBox) : this->*row->label, row->hint);
    for (const SettingRow* row : kRowsInHintOrder)
        if (row->trackBar) SetHint(this->*row->trackBar, row->hint);
    // The file part: the program's folder and where its own files go, then the file named on the command
    // line or the remembered folder's UTEngine.ini.
    LoadAtStart(*this, platform_, fileToOpen_);
}

void TForm1::btnLoadClick(QObject*) { LoadCommand(*this, platform_); }

void TForm1::btnSaveClick(QObject*) {
    ShowBusyUntilIdle();
    SaveCommand(*this, platform_);
}
void TForm1::ckbx_SmoothFrameRateClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("SmoothFrameRate")); }
void TForm1::tb_DetailModeChange(QObject*) { WriteSetting(*settingsForm_, KnownSetting("DetailMode")); }
void TForm1::ckbx_StaticDecalsClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("StaticDecals")); }
void TForm1::ckbx_DynamicDecalsClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("DynamicDecals")); }
void TForm1::ckbx_OnlyStreamInTexturesClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("OnlyStreamInTextures")); }
void TForm1::ckbx_EnableHighPolyCharsClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("EnableHighPolyChars")); }
void TForm1::ckbx_TrilinearClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("Trilinear")); }
void TForm1::ckbx_OneFrameThreadLagClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("OneFrameThreadLag")); }
void TForm1::ckbx_FullscreenClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("Fullscreen")); }
void TForm1::ckbx_SpeedTreeLeavesClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("SpeedTreeLeaves")); }
void TForm1::ckbx_SpeedTreeFrondsClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("SpeedTreeFronds")); }
void TForm1::ckbx_DynamicLightsClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("DynamicLights")); }
void TForm1::ckbx_CompositeDynamicLightsClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("CompositeDynamicLights")); }
void TForm1::ckbx_DirectionalLightmapsClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("DirectionalLightmaps")); }
void TForm1::ckbx_DynamicShadowsClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("DynamicShadows")); }
void TForm1::ckbx_MotionBlurClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("MotionBlur")); }
void TForm1::ckbx_DepthOfFieldClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("DepthOfField")); }
void TForm1::ckbx_BloomClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("Bloom")); }
void TForm1::ckbx_QualityBloomClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("QualityBloom")); }
void TForm1::ckbx_DistortionClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("Distortion")); }
void TForm1::ckbx_DropParticleDistortionClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("DropParticleDistortion")); }
void TForm1::ckbx_LensFlaresClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("LensFlares")); }
void TForm1::ckbx_FogVolumesClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("FogVolumes")); }
void TForm1::ckbx_UseVsyncClick(QObject*) { WriteSetting(*settingsForm_, KnownSetting("UseVsync")); }
void TForm1::tb_SkeletalMeshLODBiasChange(QObject*) { WriteSetting(*settingsForm_, KnownSetting("SkeletalMeshLODBias")); }
void TForm1::tb_MaxAnisotropyChange(QObject*) { WriteSetting(*settingsForm_, KnownSetting("MaxAnisotropy")); }
void TForm1::tb_ShadowFilterQualityBiasChange(QObject*) { WriteSetting(*settingsForm_, KnownSetting("ShadowFilterQualityBias")); }
void TForm1::tb_ParticleLODBiasChange(QObject*) { WriteSetting(*settingsForm_, KnownSetting("ParticleLODBias")); }

void TForm1::ParseSettings() { ReadSettings(*settingsForm_); }

TStrings& TForm1::DocumentLines() { return document_; }

const TStrings& TForm1::Document() const { return document_; }

TStrings& TForm1::MessageLines() { return *memo2Lines_; }

void TForm1::SetProgramFolder(const std::string& folder) {
    ExeDir = folder;
    Label1->SetCaption(PathText("Running from: " + ExeDir));
}

// A system face that draws a character cut, off its place or not at all at the display's scale gives way to the
// window's faces. Looking draws every character the window may show, which took a tenth of the start to the first
// paint; an empty panel draws none, so the face is looked at once, before the panel's first text.
void TForm1::SettleStatusFont() {
    if (statusFontSettled_) return;
    statusFontSettled_ = true;
    QFont statusFont = StatusBar1->font();
    if (DrawsWhole(statusFont, devicePixelRatioF())) return;
    statusFont.setFamilies(WindowFontFamilies());
    StatusBar1->setFont(statusFont);
}

void TForm1::ShowDocument(const std::string& path, TStrings&& lines, const std::string& statusText) {
    IniFileName = path;
    SettleStatusFont();
    statusPanel_->setText(PathText(statusText));
    Memo1->Lines().Assign(std::move(lines));
    ParseSettings();
}

void TForm1::SetChoiceFolder(const std::string& folder) { OpenDialog1->SetInitialDir(folder); }

std::optional<std::string> TForm1::ChooseFile() {
    std::optional<std::string> chosen = OpenDialog1->Execute();
    // Reading a large file and its settings takes a while; the dialog itself is no work.
    if (chosen) ShowBusyUntilIdle();
    return chosen;
}
