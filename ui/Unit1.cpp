/*
 * Builds the settings window in Qt and connects it to the file commands and the settings table.
 * The constructor makes every component from the layout table through Make, builds settingsForm_,
 * which pairs each row of kSettings with its controls and its valid flag, binds each control's
 * event to the handler named in kSettingMembers, and then runs FormCreate. FormCreate puts in the
 * final captions and hints, clears both memos and calls LoadAtStart. After that, ShowDocument puts
 * a file's lines into Memo1 and reads the settings from them, and each control's handler writes
 * its own setting back through WriteSetting. Memo2 is reached through MessageLines.
 */
#include "ui/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/file_commands.h"
#include "settings/settings_table.h"
#include "ui/appearance.h"
#include "ui/event_guard.h"
#include "ui/hints.h"
#include "ui/layout.h"
#include "ui/memo_lines.h"

// Set by the constructor before anything else runs, because FormCreate sets the window title
// through it. It is cleared only by the destructor of the form it points to.
TForm1* Form1 = nullptr;

namespace {

// Each setting's valid flag and change handler, in the order the flags are declared.
struct SettingMembers {
    // Must equal a setting name in kSettings, because MembersOf matches on it.
    std::string_view name;
    // This is a pointer to a member, so each form resolves it against its own flag in
    // BuildComponents.
    bool TForm1::*valid;
    // Called with the control that raised the event as its argument (see BindEvents).
    void (TForm1::*handler)(QObject*);
};

// The size is kSettingCount, so an extra entry fails to compile. A missing entry is left
// value-initialized with an empty name, and MembersOf then throws for that setting.
const std::array<SettingMembers, kSettingCount> kSettingMembers = {{
    {"SmoothFrameRate", &TForm1::valid_SmoothFrameRate, &TForm1::ckbx_SmoothFrameRateClick},
    {"DetailMode", &TForm1::valid_DetailMode, &TForm1::tb_DetailModeChange},
    {"StaticDecals", &TForm1::valid_StaticDecals, &TForm1::ckbx_StaticDecalsClick},
    {"DynamicDecals", &TForm1::valid_DynamicDecals, &TForm1::ckbx_DynamicDecalsClick},
    {"OnlyStreamInTextures", &TForm1::valid_OnlyStreamInTextures, &TForm1::ckbx_OnlyStreamInTexturesClick},
    {"EnableHighPolyChars", &TForm1::valid_EnableHighPolyChars, &TForm1::ckbx_EnableHighPolyCharsClick},
    {"Trilinear", &TForm1::valid_Trilinear, &TForm1::ckbx_TrilinearClick},
    {"OneFrameThreadLag", &TForm1::valid_OneFrameThreadLag, &TForm1::ckbx_OneFrameThreadLagClick},
    {"Fullscreen", &TForm1::valid_Fullscreen, &TForm1::ckbx_FullscreenClick},
    {"SpeedTreeLeaves", &TForm1::valid_SpeedTreeLeaves, &TForm1::ckbx_SpeedTreeLeavesClick},
    {"SpeedTreeFronds", &TForm1::valid_SpeedTreeFronds, &TForm1::ckbx_SpeedTreeFrondsClick},
    {"DynamicLights", &TForm1::valid_DynamicLights, &TForm1::ckbx_DynamicLightsClick},
    {"DynamicShadows", &TForm1::valid_DynamicShadows, &TForm1::ckbx_DynamicShadowsClick},
    {"CompositeDynamicLights", &TForm1::valid_CompositeDynamicLights, &TForm1::ckbx_CompositeDynamicLightsClick},
    {"DirectionalLightmaps", &TForm1::valid_DirectionalLightmaps, &TForm1::ckbx_DirectionalLightmapsClick},
    {"MotionBlur", &TForm1::valid_MotionBlur, &TForm1::ckbx_MotionBlurClick},
    {"DepthOfField", &TForm1::valid_DepthOfField, &TForm1::ckbx_DepthOfFieldClick},
    {"Bloom", &TForm1::valid_Bloom, &TForm1::ckbx_BloomClick},
    {"QualityBloom", &TForm1::valid_QualityBloom, &TForm1::ckbx_QualityBloomClick},
    {"Distortion", &TForm1::valid_Distortion, &TForm1::ckbx_DistortionClick},
    {"DropParticleDistortion", &TForm1::valid_DropParticleDistortion, &TForm1::ckbx_DropParticleDistortionClick},
    {"LensFlares", &TForm1::valid_LensFlares, &TForm1::ckbx_LensFlaresClick},
    {"FogVolumes", &TForm1::valid_FogVolumes, &TForm1::ckbx_FogVolumesClick},
    {"UseVsync", &TForm1::valid_UseVsync, &TForm1::ckbx_UseVsyncClick},
    {"SkeletalMeshLODBias", &TForm1::valid_SkeletalMeshLODBias, &TForm1::tb_SkeletalMeshLODBiasChange},
    {"MaxAnisotropy", &TForm1::valid_MaxAnisotropy, &TForm1::tb_MaxAnisotropyChange},
    {"ShadowFilterQualityBias", &TForm1::valid_ShadowFilterQualityBias, &TForm1::tb_ShadowFilterQualityBiasChange},
    {"ParticleLODBias", &TForm1::valid_ParticleLODBias, &TForm1::tb_ParticleLODBiasChange},
}};

// The members of the setting of that name.
const SettingMembers& MembersOf(std::string_view name) {
    // A linear search over at most kSettingCount entries, run once per setting in BuildComponents
    // and again in BindEvents.
    for (const SettingMembers& members : kSettingMembers)
        if (members.name == name) return members;
    // A setting in kSettings with no entry here ends up here, and the throw escapes from the
    // constructor.
    throw std::out_of_range("no setting " + std::string(name));
}

// Decodes the bytes the way Qt decodes a file name, so folder and file paths shown in the window
// match what the file system uses.
QString FromFileSystem(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// Takes the size explicitly, so the string_view does not need a terminating null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// A function-local static: it is built on first use, shared by every form that takes the default,
// and lives until the program exits.
const Platform& TForm1::DefaultPlatform() {
    static const SystemPlatform platform;
    return platform;
}

TForm1::TForm1(const Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform) {
    Form1 = this;
    // 1. The window and its 46 components with their layout, properties and event bindings.
    BuildComponents();
    // Must run after BuildComponents, because it reads the control pointers in
    // settingsForm_->rows.
    BindEvents();
    // 2.
    IniFileName.clear();
    ExeDir.clear();
    // 3. The creation event.
    RunUserEvent([this] { FormCreate(this); });
}

// Checks identity, so destroying a form that is no longer Form1 leaves the newer form's pointer in
// place.
TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

// The layout row supplies parent, kind, geometry and accessible name. A parent must have been made
// earlier: otherwise Component gives null, and new T(nullptr) makes a top-level widget.
template <class T>
T* TForm1::Make(std::string_view name) {
    const ComponentLayout& row = LayoutOf(name);
    QWidget* parent = row.parent.empty() ? this : Component(row.parent);
    T* widget = nullptr;
    // A tab sheet is made without a parent and handed to PageControl1, which places it. This means
    // PageControl1 must be made before any tab sheet.
    if (row.kind == ComponentKind::TabSheet) {
        widget = new T;
        PageControl1->addTab(widget, Text(DesignCaption(row)));
    } else {
        widget = new T(parent);
    }
    widget->setObjectName(Text(name));
    // Tab sheets get no geometry because the tab widget sizes them. A kAutoWidth row starts with
    // width 0.
    if (row.kind != ComponentKind::TabSheet)
        widget->setGeometry(row.left, row.top, row.width == kAutoWidth ? 0 : row.width, row.height);
    if (!row.accessibleName.empty()) widget->setAccessibleName(Text(row.accessibleName));
    // Registered under the layout name, so Component, SetCaption and SetHint can find the widget
    // by that name later.
    components_[row.name] = widget;
    return widget;
}

void TForm1::BuildComponents() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(WindowFont());
    setFixedSize(798, 515);  // the client area; the border is fixed
    move(339, 341);
    // Parented to the form, which owns it. The layout loop below enables it for each widget whose
    // row has a hint.
    hints_ = new Hints(this);

    // The window's own components, in layout order.
    Label1 = Make<Label>("Label1");
    Label1->setVisible(false);  // never shown, whatever its caption
    btnLoad = Make<Button>("btnLoad");
    Memo1 = Make<QPlainTextEdit>("Memo1");
    Memo2 = Make<QPlainTextEdit>("Memo2");
    btnSave = Make<Button>("btnSave");
    StatusBar1 = Make<QStatusBar>("StatusBar1");
    PageControl1 = Make<QTabWidget>("PageControl1");
    // The dialog is no widget and has no place in the window; it builds Qt's dialog on its first run.
    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));

    // Memo1: the document, read-only but selectable, both scroll bars, lines never wrapped.
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Memo2: the messages, read-only, word-wrapped, vertical scroll bar only.
    Memo2->setReadOnly(true);
    Memo2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo2->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With Tab changing focus, the Tab key moves on to the next control instead of being sent to
    // the read-only memo.
    for (QPlainTextEdit* memo : {Memo1, Memo2}) {
        memo->setUndoRedoEnabled(false);
        memo->setTabChangesFocus(true);
        memo->setFocusPolicy(Qt::StrongFocus);
    }
    // Memo1 is the document and Memo2 is the messages. DocumentLines, Document and MessageLines
    // hand out these wrappers.
    memo1Lines_ = std::make_unique<MemoLines>(*Memo1);
    memo2Lines_ = std::make_unique<MemoLines>(*Memo2);
    memo1Lines_->SetLines({"Memo1"});  // the layout's provisional text; FormCreate clears it
    memo2Lines_->SetLines({"Memo2"});

    // StatusBar1: one panel that reaches to the right end, in the system's status-bar font.
    StatusBar1->setSizeGripEnabled(false);
    // Only the family and the size are copied from the system font. pixelSize() is -1 when the
    // font was given in points, so the point size is used in that case.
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
    // A stretch of 1 makes the single panel take the whole width of the bar.
    StatusBar1->addWidget(statusPanel_, 1);

    // PageControl1 and its five pages, "Texture" shown first; a tab lights up under the pointer.
    PageControl1->setUsesScrollButtons(false);
    // The tab bar is a private child of QTabWidget, so it is looked up. WA_Hover lets the style
    // draw the tab under the pointer.
    if (QTabBar* tabs = PageControl1->findChild<QTabBar*>()) tabs->setAttribute(Qt::WA_Hover, true);
    Tab_Texture = Make<QWidget>("Tab_Texture");
    Tab_Geometric = Make<QWidget>("Tab_Geometric");
    Tab_Misc = Make<QWidget>("Tab_Misc");
    Tab_Light = Make<QWidget>("Tab_Light");
    Tab_Effects = Make<QWidget>("Tab_Effects");
    // Index 0 is Tab_Texture, because it was the first sheet added.
    PageControl1->setCurrentIndex(0);

    // The setting controls, page by page in layout order.
    ckbx_StaticDecals = Make<CheckBox>("ckbx_StaticDecals");
    ckbx_DynamicDecals = Make<CheckBox>("ckbx_DynamicDecals");
    ckbx_OnlyStreamInTextures = Make<CheckBox>("ckbx_OnlyStreamInTextures");

    Lab_DetailMode = Make<Label>("Lab_DetailMode");
    Lab_SkeletalMeshLODBias = Make<Label>("Lab_SkeletalMeshLODBias");
    tb_DetailMode = Make<TrackBar>("tb_DetailMode");
    ckbx_EnableHighPolyChars = Make<CheckBox>("ckbx_EnableHighPolyChars");
    tb_SkeletalMeshLODBias = Make<TrackBar>("tb_SkeletalMeshLODBias");

    Lab_MaxAnisotropy = Make<Label>("Lab_MaxAnisotropy");
    ckbx_SmoothFrameRate = Make<CheckBox>("ckbx_SmoothFrameRate");
    ckbx_SpeedTreeLeaves = Make<CheckBox>("ckbx_SpeedTreeLeaves");
    ckbx_SpeedTreeFronds = Make<CheckBox>("ckbx_SpeedTreeFronds");
    ckbx_Trilinear = Make<CheckBox>("ckbx_Trilinear");
    ckbx_OneFrameThreadLag = Make<CheckBox>("ckbx_OneFrameThreadLag");
    ckbx_Fullscreen = Make<CheckBox>("ckbx_Fullscreen");
    tb_MaxAnisotropy = Make<TrackBar>("tb_MaxAnisotropy");
    ckbx_UseVsync = Make<CheckBox>("ckbx_UseVsync");

    Lab_ShadowFilterQualityBias = Make<Label>("Lab_ShadowFilterQualityBias");
    ckbx_DynamicLights = Make<CheckBox>("ckbx_DynamicLights");
    ckbx_DynamicShadows = Make<CheckBox>("ckbx_DynamicShadows");
    tb_ShadowFilterQualityBias = Make<TrackBar>("tb_ShadowFilterQualityBias");
    ckbx_CompositeDynamicLights = Make<CheckBox>("ckbx_CompositeDynamicLights");
    ckbx_DirectionalLightmaps = Make<CheckBox>("ckbx_DirectionalLightmaps");

    Lab_ParticleLODBias = Make<Label>("Lab_ParticleLODBias");
    ckbx_Bloom = Make<CheckBox>("ckbx_Bloom");
    ckbx_MotionBlur = Make<CheckBox>("ckbx_MotionBlur");
    ckbx_DepthOfField = Make<CheckBox>("ckbx_DepthOfField");
    ckbx_QualityBloom = Make<CheckBox>("ckbx_QualityBloom");
    ckbx_Distortion = Make<CheckBox>("ckbx_Distortion");
    ckbx_DropParticleDistortion = Make<CheckBox>("ckbx_DropParticleDistortion");
    ckbx_LensFlares = Make<CheckBox>("ckbx_LensFlares");
    ckbx_FogVolumes = Make<CheckBox>("ckbx_FogVolumes");
    tb_ParticleLODBias = Make<TrackBar>("tb_ParticleLODBias");

    // Provisional captions (FormCreate replaces them), hints switched on where the layout has one, and
    // the track bars' ranges at position 0.
    for (const ComponentLayout& row : kLayout) {
        QWidget* widget = Component(row.name);
        if (row.kind == ComponentKind::Label) static_cast<Label*>(widget)->SetCaption(Text(DesignCaption(row)));
        if (row.kind == ComponentKind::Button || row.kind == ComponentKind::CheckBox)
            static_cast<QAbstractButton*>(widget)->setText(Text(DesignCaption(row)));
        if (!row.hint.empty()) hints_->Enable(widget);
    }
    // Only Level settings have a track bar, named by the prefix "tb_" and the setting's name, for
    // example "tb_DetailMode".
    for (const SettingInfo& setting : kSettings) {
        if (setting.kind != SettingKind::Level) continue;
        auto* trackBar = static_cast<TrackBar*>(Component("tb_" + std::string(setting.name)));
        trackBar->setRange(setting.trackMin, setting.trackMax);
        trackBar->setValue(0);
    }

    // What reading and writing the settings work on.
    settingsForm_.reset(new SettingsForm{*memo1Lines_, *memo2Lines_, *btnSave, {}});
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        const SettingMembers& members = MembersOf(kSettings[i].name);
        SettingControls& row = settingsForm_->rows[i];
        // Points into this form's own flag, so the settings code reads and sets the member
        // directly.
        row.valid = &(this->*members.valid);
        const std::string name(members.name);
        // A Switch has only a check box. Every other setting has a track bar and a label, with the
        // prefixes "tb_" and "Lab_".
        if (kSettings[i].kind == SettingKind::Switch) {
            row.checkBox = static_cast<CheckBox*>(Component("ckbx_" + name));
        } else {
            row.trackBar = static_cast<TrackBar*>(Component("tb_" + name));
            row.label = static_cast<Label*>(Component("Lab_" + name));
        }
    }

    // Runs after every component exists, because the chain looks each one up by name.
    SetTabOrder();
    // Focus is given explicitly, so the window opens on btnLoad and not on whichever widget Qt
    // picks.
    btnLoad->setFocus(Qt::OtherFocusReason);  // the first control in the tab order
}

// Events: each button's OnClick, check box's OnClick and track bar's OnChange runs the handler of its name.
void TForm1::BindEvents() {
    btnLoad->OnClick = [this] { btnLoadClick(btnLoad); };
    btnSave->OnClick = [this] { btnSaveClick(btnSave); };
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        const auto handler = MembersOf(kSettings[i].name).handler;
        const SettingControls& row = settingsForm_->rows[i];
        // BuildComponents fills in checkBox only for Switch settings, so a null checkBox means the
        // row has a track bar.
        if (row.checkBox) {
            auto* box = static_cast<CheckBox*>(row.checkBox);
            // The lambda captures the form's this pointer. The controls are children of the form,
            // so they cannot outlive it.
            box->OnClick = [this, handler, box] { (this->*handler)(box); };
        } else {
            auto* bar = static_cast<TrackBar*>(row.trackBar);
            bar->OnChange = [this, handler, bar] { (this->*handler)(bar); };
        }
    }
}

// Tab order: the window's controls in their order, then each page's in theirs; Qt skips the hidden pages.
void TForm1::SetTabOrder() {
    // The empty name stands for the window's own controls, whose layout parent is empty. Every tab
    // sheet is added after it, in layout order.
    std::vector<std::string_view> parents = {""};
    for (const ComponentLayout& row : kLayout)
        if (row.kind == ComponentKind::TabSheet) parents.push_back(row.name);
    std::vector<QWidget*> chain;
    for (std::string_view parent : parents) {
        std::vector<const ComponentLayout*> stops;
        for (const ComponentLayout& row : kLayout)
            if (row.parent == parent && row.tabOrder != kNoTabStop) stops.push_back(&row);
        // std::sort is not stable, so two rows with the same tabOrder under one parent come out in
        // an unspecified order.
        std::sort(stops.begin(), stops.end(),
                  [](const ComponentLayout* a, const ComponentLayout* b) { return a->tabOrder < b->tabOrder; });
        for (const ComponentLayout* row : stops) chain.push_back(Component(row->name));
    }
    // Links neighbours in pairs: for a chain A, B, C it calls setTabOrder(A, B) and then
    // setTabOrder(B, C).
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

QWidget* TForm1::Component(std::string_view name) const {
    const auto found = components_.find(name);
    // An unknown name gives null rather than throwing. Callers such as SetCaption rely on this
    // when they probe for a track bar.
    return found == components_.end() ? nullptr : found->second;
}

// Uses the row's final caption. BuildComponents showed DesignCaption, the provisional one.
void TForm1::SetCaption(std::string_view name) {
    const ComponentLayout& row = LayoutOf(name);
    QWidget* widget = Component(name);
    const QString caption = Text(row.caption);
    switch (row.kind) {
        case ComponentKind::TabSheet:
            PageControl1->setTabText(PageControl1->indexOf(widget), caption);
            break;
        case ComponentKind::Label:
            static_cast<Label*>(widget)->SetCaption(caption);
            // A track bar is named by its label.
            if (QWidget* trackBar = Component("tb_" + std::string(name.substr(4)))) trackBar->setAccessibleName(caption);
            break;
        // Buttons and check boxes reach this case, so the cast needs every other kind passed in to
        // be a QAbstractButton.
        default:
            static_cast<QAbstractButton*>(widget)->setText(caption);
            break;
    }
    widget->setAccessibleName(caption);
}

// The same hint text becomes both the tooltip and the accessible description.
void TForm1::SetHint(std::string_view name) {
    const ComponentLayout& row = LayoutOf(name);
    QWidget* widget = Component(name);
    widget->setToolTip(Text(row.hint));
    widget->setAccessibleDescription(Text(row.hint));
}

// Save starts disabled and is not enabled anywhere in this method.
void TForm1::FormCreate(QObject*) {
    btnSave->setEnabled(false);
    for (const char* name : {"Tab_Texture", "Tab_Geometric", "Tab_Misc", "Tab_Light", "Tab_Effects"}) SetCaption(name);
    SetCaption("btnLoad");
    SetCaption("btnSave");
    // These lists decide which components get a final caption and a hint here. A control missing
    // from them keeps its provisional caption and gets no tooltip.
    static constexpr std::array<std::string_view, 23> kCheckBoxes = {
        "ckbx_SmoothFrameRate",   "ckbx_StaticDecals",         "ckbx_DynamicDecals",
        "ckbx_OnlyStreamInTextures", "ckbx_EnableHighPolyChars", "ckbx_Trilinear",
        "ckbx_OneFrameThreadLag", "ckbx_Fullscreen",           "ckbx_SpeedTreeLeaves",
        "ckbx_SpeedTreeFronds",   "ckbx_DynamicLights",        "ckbx_CompositeDynamicLights",
        "ckbx_DirectionalLightmaps", "ckbx_DynamicShadows",    "ckbx_MotionBlur",
        "ckbx_DepthOfField",      "ckbx_Bloom",                "ckbx_QualityBloom",
        "ckbx_Distortion",        "ckbx_DropParticleDistortion", "ckbx_LensFlares",
        "ckbx_FogVolumes",        "ckbx_UseVsync"};
    static constexpr std::array<std::string_view, 5> kLabels = {"Lab_DetailMode", "Lab_SkeletalMeshLODBias",
                                                                "Lab_ParticleLODBias", "Lab_ShadowFilterQualityBias",
                                                                "Lab_MaxAnisotropy"};
    static constexpr std::array<std::string_view, 5> kTrackBars = {"tb_DetailMode", "tb_SkeletalMeshLODBias",
                                                                   "tb_ParticleLODBias", "tb_ShadowFilterQualityBias",
                                                                   "tb_MaxAnisotropy"};
    for (std::string_view name : kCheckBoxes) SetCaption(name);
    for (std::string_view name : kLabels) SetCaption(name);
    // This clears the provisional "Memo1" and "Memo2" text set in BuildComponents.
    memo1Lines_->Clear();
    memo2Lines_->Clear();
    // The window title changes from the layout's "Form1" to the application title.
    Form1->setWindowTitle(QString::fromLatin1(kApplicationTitle));
    for (std::string_view name : kCheckBoxes) SetHint(name);
    for (std::string_view name : kLabels) SetHint(name);
    for (std::string_view name : kTrackBars) SetHint(name);
    // The file part: the program's folder, the remembered folder and its UTEngine.ini.
    LoadAtStart(*this, platform_);
}

// Each command gets the form and the same platform passed to the constructor.
void TForm1::btnLoadClick(QObject*) { LoadCommand(*this, platform_); }
void TForm1::btnSaveClick(QObject*) { SaveCommand(*this, platform_); }
// Each handler finds its setting's index by name and passes that row to WriteSetting. The sender
// argument is ignored.
void TForm1::ckbx_SmoothFrameRateClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("SmoothFrameRate")); }
void TForm1::tb_DetailModeChange(QObject*) { WriteSetting(*settingsForm_, SettingIndex("DetailMode")); }
void TForm1::ckbx_StaticDecalsClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("StaticDecals")); }
void TForm1::ckbx_DynamicDecalsClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("DynamicDecals")); }
void TForm1::ckbx_OnlyStreamInTexturesClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("OnlyStreamInTextures")); }
void TForm1::ckbx_EnableHighPolyCharsClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("EnableHighPolyChars")); }
void TForm1::ckbx_TrilinearClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("Trilinear")); }
void TForm1::ckbx_OneFrameThreadLagClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("OneFrameThreadLag")); }
void TForm1::ckbx_FullscreenClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("Fullscreen")); }
void TForm1::ckbx_SpeedTreeLeavesClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("SpeedTreeLeaves")); }
void TForm1::ckbx_SpeedTreeFrondsClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("SpeedTreeFronds")); }
void TForm1::ckbx_DynamicLightsClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("DynamicLights")); }
void TForm1::ckbx_CompositeDynamicLightsClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("CompositeDynamicLights")); }
void TForm1::ckbx_DirectionalLightmapsClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("DirectionalLightmaps")); }
void TForm1::ckbx_DynamicShadowsClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("DynamicShadows")); }
void TForm1::ckbx_MotionBlurClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("MotionBlur")); }
void TForm1::ckbx_DepthOfFieldClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("DepthOfField")); }
void TForm1::ckbx_BloomClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("Bloom")); }
void TForm1::ckbx_QualityBloomClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("QualityBloom")); }
void TForm1::ckbx_DistortionClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("Distortion")); }
void TForm1::ckbx_DropParticleDistortionClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("DropParticleDistortion")); }
void TForm1::ckbx_LensFlaresClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("LensFlares")); }
void TForm1::ckbx_FogVolumesClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("FogVolumes")); }
void TForm1::ckbx_UseVsyncClick(QObject*) { WriteSetting(*settingsForm_, SettingIndex("UseVsync")); }
void TForm1::tb_SkeletalMeshLODBiasChange(QObject*) { WriteSetting(*settingsForm_, SettingIndex("SkeletalMeshLODBias")); }
void TForm1::tb_MaxAnisotropyChange(QObject*) { WriteSetting(*settingsForm_, SettingIndex("MaxAnisotropy")); }
void TForm1::tb_ShadowFilterQualityBiasChange(QObject*) { WriteSetting(*settingsForm_, SettingIndex("ShadowFilterQualityBias")); }
void TForm1::tb_ParticleLODBiasChange(QObject*) { WriteSetting(*settingsForm_, SettingIndex("ParticleLODBias")); }

// Reads the settings from Memo1's lines into the controls and the valid flags.
void TForm1::ParseSettings() { ReadSettings(*settingsForm_); }

TStrings& TForm1::DocumentLines() { return *memo1Lines_; }

const TStrings& TForm1::Document() const { return *memo1Lines_; }

TStrings& TForm1::MessageLines() { return *memo2Lines_; }

// Label1 is hidden, so this caption holds the folder without showing it.
void TForm1::SetProgramFolder(const std::string& folder) {
    ExeDir = folder;
    Label1->SetCaption(FromFileSystem("Running from: " + ExeDir));
}

// The order matters: the lines must be in Memo1 before ParseSettings runs, because it reads them
// from there.
void TForm1::ShowDocument(const std::string& path, TStrings&& lines, const std::string& statusText) {
    IniFileName = path;
    statusPanel_->setText(FromFileSystem(statusText));
    memo1Lines_->Assign(std::move(lines));
    ParseSettings();
}

// The folder is only passed to OpenDialog1 here and takes effect when ChooseFile runs it.
void TForm1::SetChoiceFolder(const std::string& folder) { OpenDialog1->SetInitialDir(folder); }

// Returns whatever OpenDialog1's Execute returns, unchanged.
std::optional<std::string> TForm1::ChooseFile() { return OpenDialog1->Execute(); }
