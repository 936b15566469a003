#pragma once

// Unit1: the main window TForm1 and its one global reference Form1.

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/file_window.h"
#include "files/platform.h"
#include "settings/settings_logic.h"
#include "ui/pane/text_document.h"
#include "ui/window/button.h"
#include "ui/window/check_box.h"
#include "ui/window/file_dialog.h"
#include "ui/window/label.h"
#include "ui/window/track_bar.h"

class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class Hints;
class MemoLines;
class TextPane;
struct SettingRow;

// The program's one window. Construction builds the 46 components of the layout (the window's own from
// layout.h, the 28 setting controls and 5 labels from setting_rows.h), sets IniFileName and ExeDir empty and
// runs FormCreate (its first part, then the file part LoadAtStart) under the event guard, so a failure there
// is shown and the window still opens. Every handler hands its event to the settings logic or the file
// commands in one line.
class TForm1 : public QWidget, public FileWindow {
    Q_OBJECT
public:
    // Tests pass a Platform of their own; the program uses the real one. fileToOpen, the file named on the
    // command line, is opened at start as Load opens it, instead of the remembered folder's UTEngine.ini.
    explicit TForm1(const Platform& platform = DefaultPlatform(), std::optional<std::string> fileToOpen = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Published components, in the form's declaration order; objectName = the member's name.
    Button* btnLoad = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    TextPane* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    Button* btnSave = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    CheckBox* ckbx_SmoothFrameRate = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Tab_Texture = nullptr;
    QWidget* Tab_Geometric = nullptr;
    QWidget* Tab_Misc = nullptr;
    TrackBar* tb_DetailMode = nullptr;
    Label* Lab_DetailMode = nullptr;
    CheckBox* ckbx_StaticDecals = nullptr;
    CheckBox* ckbx_DynamicDecals = nullptr;
    CheckBox* ckbx_DynamicLights = nullptr;
    CheckBox* ckbx_DynamicShadows = nullptr;
    CheckBox* ckbx_MotionBlur = nullptr;
    QWidget* Tab_Light = nullptr;
    CheckBox* ckbx_DepthOfField = nullptr;
    CheckBox* ckbx_Bloom = nullptr;
    CheckBox* ckbx_QualityBloom = nullptr;
    CheckBox* ckbx_Distortion = nullptr;
    CheckBox* ckbx_DropParticleDistortion = nullptr;
    CheckBox* ckbx_SpeedTreeLeaves = nullptr;
    CheckBox* ckbx_SpeedTreeFronds = nullptr;
    QWidget* Tab_Effects = nullptr;
    CheckBox* ckbx_OnlyStreamInTextures = nullptr;
    CheckBox* ckbx_LensFlares = nullptr;
    CheckBox* ckbx_FogVolumes = nullptr;
    CheckBox* ckbx_Trilinear = nullptr;
    CheckBox* ckbx_OneFrameThreadLag = nullptr;
    CheckBox* ckbx_Fullscreen = nullptr;
    CheckBox* ckbx_EnableHighPolyChars = nullptr;
    TrackBar* tb_SkeletalMeshLODBias = nullptr;
    Label* Lab_SkeletalMeshLODBias = nullptr;
    TrackBar* tb_ParticleLODBias = nullptr;
    Label* Lab_ParticleLODBias = nullptr;
    TrackBar* tb_ShadowFilterQualityBias = nullptr;
    Label* Lab_ShadowFilterQualityBias = nullptr;
    TrackBar* tb_MaxAnisotropy = nullptr;
    Label* Lab_MaxAnisotropy = nullptr;
    CheckBox* ckbx_CompositeDynamicLights = nullptr;
    CheckBox* ckbx_DirectionalLightmaps = nullptr;
    CheckBox* ckbx_UseVsync = nullptr;
    Label* Label1 = nullptr;

    // Published event handlers; Sender is the component that raised the event (unused).
    void btnLoadClick(QObject* Sender);
    void ckbx_SmoothFrameRateClick(QObject* Sender);
    void btnSaveClick(QObject* Sender);
    void tb_DetailModeChange(QObject* Sender);
    void ckbx_StaticDecalsClick(QObject* Sender);
    void ckbx_DynamicDecalsClick(QObject* Sender);
    void ckbx_OnlyStreamInTexturesClick(QObject* Sender);
    void ckbx_EnableHighPolyCharsClick(QObject* Sender);
    void ckbx_TrilinearClick(QObject* Sender);
    void ckbx_OneFrameThreadLagClick(QObject* Sender);
    void ckbx_FullscreenClick(QObject* Sender);
    void ckbx_SpeedTreeLeavesClick(QObject* Sender);
    void ckbx_SpeedTreeFrondsClick(QObject* Sender);
    void ckbx_DynamicLightsClick(QObject* Sender);
    void ckbx_CompositeDynamicLightsClick(QObject* Sender);
    void ckbx_DirectionalLightmapsClick(QObject* Sender);
    void ckbx_DynamicShadowsClick(QObject* Sender);
    void ckbx_MotionBlurClick(QObject* Sender);
    void ckbx_DepthOfFieldClick(QObject* Sender);
    void ckbx_BloomClick(QObject* Sender);
    void ckbx_QualityBloomClick(QObject* Sender);
    void ckbx_DistortionClick(QObject* Sender);
    void ckbx_DropParticleDistortionClick(QObject* Sender);
    void ckbx_LensFlaresClick(QObject* Sender);
    void ckbx_FogVolumesClick(QObject* Sender);
    void ckbx_UseVsyncClick(QObject* Sender);
    void tb_SkeletalMeshLODBiasChange(QObject* Sender);
    void tb_MaxAnisotropyChange(QObject* Sender);
    void tb_ShadowFilterQualityBiasChange(QObject* Sender);
    void FormCreate(QObject* Sender);
    void tb_ParticleLODBiasChange(QObject* Sender);

    // Reads the 28 settings from Memo1 into the controls and flags; raises nothing.
    void ParseSettings();

    // One valid flag per setting, false until ParseSettings reads it well.
    bool valid_SmoothFrameRate = false;
    bool valid_DetailMode = false;
    bool valid_StaticDecals = false;
    bool valid_DynamicDecals = false;
    bool valid_OnlyStreamInTextures = false;
    bool valid_EnableHighPolyChars = false;
    bool valid_Trilinear = false;
    bool valid_OneFrameThreadLag = false;
    bool valid_Fullscreen = false;
    bool valid_SpeedTreeLeaves = false;
    bool valid_SpeedTreeFronds = false;
    bool valid_DynamicLights = false;
    bool valid_DynamicShadows = false;
    bool valid_CompositeDynamicLights = false;
    bool valid_DirectionalLightmaps = false;
    bool valid_MotionBlur = false;
    bool valid_DepthOfField = false;
    bool valid_Bloom = false;
    bool valid_QualityBloom = false;
    bool valid_Distortion = false;
    bool valid_DropParticleDistortion = false;
    bool valid_LensFlares = false;
    bool valid_FogVolumes = false;
    bool valid_UseVsync = false;
    bool valid_SkeletalMeshLODBias = false;
    bool valid_MaxAnisotropy = false;
    bool valid_ShadowFilterQualityBias = false;
    bool valid_ParticleLODBias = false;

    // The full path of the engine ini being edited, file-system bytes.
    std::string IniFileName;
    // The program's own folder, ending with a separator.
    std::string ExeDir;

    // FileWindow: what the file commands use.
    // Sets ExeDir, and the hidden Label1's caption to "Running from: " and the folder.
    void SetProgramFolder(const std::string& folder) override;
    const std::string& ProgramFolder() const override { return ExeDir; }
    void SetFilePlaces(const ProgramFilePlaces& places) override { filePlaces_ = places; }
    ProgramFilePlaces FilePlaces() const override { return filePlaces_ ? *filePlaces_ : BesideProgram(ExeDir); }
    // Sets IniFileName and the status panel (its face settled first), makes the lines the document's (Memo1 shows
    // them) and runs ParseSettings.
    void ShowDocument(const std::string& path, TStrings&& lines, const std::string& statusText) override;
    const std::string& DocumentPath() const override { return IniFileName; }
    const TStrings& Document() const override;
    // OpenDialog1's initial folder.
    void SetChoiceFolder(const std::string& folder) override;
    // Runs OpenDialog1.
    std::optional<std::string> ChooseFile() override;

    // The document: the lines being edited, which Memo1 shows.
    TStrings& DocumentLines();
    // The lines of Memo2, the message pane.
    TStrings& MessageLines();
    // The status bar's one panel.
    QLabel* StatusPanel() const { return statusPanel_; }
    // A component by its name, or null; OpenDialog1, which is no widget, is not among them.
    QWidget* Component(std::string_view name) const;

    static const Platform& DefaultPlatform();

private:
    template <class T, class... Args>
    T* Make(std::string_view name, QWidget* parent, Args&... args);
    void CreateWindowFrame();
    void CreateOwnComponents();
    void ConfigurePanes();
    void ConfigureStatusBar();
    void SettleStatusFont();
    void CreatePages();
    void CreateSettingControls();
    void CreateLevelLabel(const SettingRow& row);
    void CreateCheckBox(const SettingRow& row, SettingControls& controls);
    void CreateTrackBar(const SettingRow& row, SettingControls& controls);
    std::vector<const SettingRow*> RowsOnPage(const QWidget* page) const;
    QWidget* ControlOf(const SettingRow& row) const;
    void SetTabOrder();
    void SetCaption(QWidget* widget, std::string_view caption);
    void SetSettingCaption(const SettingRow& row);

    const Platform& platform_;
    const std::optional<std::string> fileToOpen_;
    std::optional<ProgramFilePlaces> filePlaces_;  // decided by the file part of FormCreate
    // The document, the window's own: Memo1 shows it, the file commands read and replace it through
    // FileWindow, the settings logic rewrites its lines.
    TextDocument document_;
    std::unordered_map<std::string, QWidget*> components_;
    QLabel* statusPanel_ = nullptr;
    bool statusFontSettled_ = false;  // its face looked at (SettleStatusFont)
    Hints* hints_ = nullptr;
    std::unique_ptr<MemoLines> memo2Lines_;
    std::unique_ptr<SettingsForm> settingsForm_;
};

// The main window while the program runs: set before the window's construction runs, null again when the
// construction fails and after the window is gone.
extern TForm1* Form1;
