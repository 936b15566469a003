// The window as start-up loading leaves it: no Options.ini, a remembered folder without UTEngine.ini,
// and both found, in a program folder of the test's own.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

#include "files/options_text.h"
#include "files/platform.h"
#include "support/temp_folder.h"
#include "ui/start/application.h"
#include "ui/shell/native.h"
#include "window_fixture.h"

namespace {

// The platform's path separator as a one-character string, so the tests join paths exactly as the
// program does.
const std::string kSeparator(1, kPathSeparator);

// A path as the file commands hold it, with the system's own separators.
std::string Native(const QString& path) { return PathOfText(QDir::toNativeSeparators(path)); }

// Options.ini that remembers text, in the form the program writes it.
void WriteOptions(const std::string& path, const std::string& text) { WriteBytes(path, OptionsBytesOf(text)); }

// Lays out a program folder and a game folder, then creates the window as the program does.
class StartStates : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        // Both folders end in a separator. The executable path is the program folder plus a name,
        // so the window should derive ExeDir as programDir_ and look for Options.ini there.
        programDir_ = Native(root_.path()) + kSeparator + "program" + kSeparator;
        gameDir_ = Native(root_.path()) + kSeparator + "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD" + kSeparator;  // иван
        ASSERT_TRUE(QDir().mkpath(PathText(programDir_)));
        ASSERT_TRUE(QDir().mkpath(PathText(gameDir_)));
        platform_.executablePath = programDir_ + "prismvale";
    }
    // Every test creates Form1 through CreateForm1, and deleting it resets Form1 to null. That way
    // the next test starts with no window.
    void TearDown() override { delete Form1; }

    // Creates the window with no file from the command line. Start-up loading is then steered only
    // by Options.ini in programDir_.
    TForm1& Start() {
        CreateForm1(platform_);
        EXPECT_NE(Form1, nullptr);
        return *Form1;
    }

    QTemporaryDir root_;
    std::string programDir_, gameDir_;
    TestPlatform platform_;
    // Collects the texts of the error boxes raised during the test. The tests compare these
    // through Texts().
    ErrorBox::Recorder boxes_;
};

TEST_F(StartStates, NoOptionsFileLoadsNothing) {
    TForm1& form = Start();
    EXPECT_EQ(form.ExeDir, programDir_);
    EXPECT_EQ(form.Label1->text().toStdString(), "Running from: " + programDir_);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(form.btnSave->isEnabled());
    EXPECT_TRUE(form.StatusPanel()->text().isEmpty());
    EXPECT_TRUE(form.IniFileName.empty());
    EXPECT_EQ(form.OpenDialog1->InitialDir(), DesignInitialDir());
    EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(StartStates, RememberedFolderWithoutTheFileOnlyMovesTheDialog) {
    // Options.ini's first line names the game folder. That folder exists but holds no
    // UTEngine.ini, so only the dialog's starting folder changes.
    WriteOptions(programDir_ + "Options.ini", gameDir_ + "\r\n");
    TForm1& form = Start();
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(form.btnSave->isEnabled());
    EXPECT_TRUE(form.IniFileName.empty());
    EXPECT_EQ(form.OpenDialog1->InitialDir(), gameDir_);
}

TEST_F(StartStates, BothFoundLoadsAndReadsTheFile) {
    // Only the first line is read as the folder, so the second line must have no effect.
    WriteOptions(programDir_ + "Options.ini", gameDir_ + "\r\nignored second line\r\n");
    WriteBytes(gameDir_ + "UTEngine.ini", "[PictureOptions]\nBloom=True\nUseVsync=false\n");
    TForm1& form = Start();
    // gameDir_ already ends in a separator and another is added before the name. For the folder
    // "/t/g/", IniFileName becomes "/t/g//UTEngine.ini", while the status panel at the next line
    // shows "/t/g/UTEngine.ini".
    EXPECT_EQ(form.IniFileName, gameDir_ + kSeparator + "UTEngine.ini") << "the remembered folder, a separator and the name";
    EXPECT_EQ(form.StatusPanel()->text(), PathText(gameDir_ + "UTEngine.ini"));
    // Loading rewrites the recognised Bloom value as TRUE and leaves UseVsync=false as written.
    EXPECT_EQ(form.Memo1->toPlainText(), "[PictureOptions]\nBloom=TRUE\nUseVsync=false");
    EXPECT_TRUE(form.ckbx_Bloom->isChecked());
    EXPECT_TRUE(form.valid_Bloom);
    EXPECT_TRUE(form.btnSave->isEnabled());
    EXPECT_EQ(form.OpenDialog1->InitialDir(), gameDir_);
    // The file lacks most settings, so Memo2 lists the defective ones, starting with DetailMode.
    EXPECT_TRUE(form.Memo2->toPlainText().startsWith("DetailMode not found/defective!"));
}

TEST_F(StartStates, FolderWithoutFinalSeparatorStillLoads) {
    // The remembered folder without its trailing separator, for example "/t/g".
    const std::string folder = gameDir_.substr(0, gameDir_.size() - 1);
    WriteOptions(programDir_ + "Options.ini", folder + "\r\n");
    WriteBytes(gameDir_ + "UTEngine.ini", "Bloom=False\r\n");
    TForm1& form = Start();
    // IniFileName gains the missing separator and becomes "/t/g/UTEngine.ini". The status panel
    // instead shows "/t/gUTEngine.ini".
    EXPECT_EQ(form.IniFileName, gameDir_ + "UTEngine.ini");
    EXPECT_EQ(form.StatusPanel()->text(), PathText(folder + "UTEngine.ini"))
        << "folder and name run together, as the status panel joins them";
    EXPECT_TRUE(form.btnSave->isEnabled());
}

// The file named on the command line: the window opens with it, or with the box Load gives and nothing loaded.
TEST_F(StartStates, AFileFromTheCommandLineOpensInsteadOfTheRememberedOne) {
    WriteOptions(programDir_ + "Options.ini", gameDir_ + "\r\n");
    // The remembered folder's file says Bloom=False and the command-line file says True. The memo
    // therefore shows which of the two was loaded.
    WriteBytes(gameDir_ + "UTEngine.ini", "Bloom=False\r\n");
    const std::string mine = Native(root_.path()) + kSeparator + "Mine.ini";
    WriteBytes(mine, "Bloom=True\r\n");
    // The second argument is the file named on the command line. It takes the place of the
    // remembered folder's UTEngine.ini.
    CreateForm1(platform_, mine);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(Form1->IniFileName, mine);
    EXPECT_EQ(Form1->StatusPanel()->text(), PathText(mine));
    EXPECT_EQ(Form1->Memo1->toPlainText(), "Bloom=TRUE");
    EXPECT_TRUE(Form1->btnSave->isEnabled());
    EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(StartStates, AFileFromTheCommandLineThatCannotBeOpenedShowsLoadsBox) {
    WriteOptions(programDir_ + "Options.ini", gameDir_ + "\r\n");
    WriteBytes(gameDir_ + "UTEngine.ini", "Bloom=False\r\n");
    const std::string missing = Native(root_.path()) + kSeparator + "missing.ini";
    CreateForm1(platform_, missing);
    ASSERT_NE(Form1, nullptr);
    // The box carries the same text Load gives for a missing file, and nothing is loaded.
    EXPECT_EQ(boxes_.Texts(), std::vector<QString>({PathText("Cannot open file " + missing + ".")}));
    EXPECT_TRUE(Form1->IniFileName.empty());
    EXPECT_TRUE(Form1->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(Form1->btnSave->isEnabled());
    EXPECT_EQ(Form1->windowTitle(), "Prismvale");
}

TEST_F(StartStates, AnUnreadableFileIsShownAndTheWindowStillOpens) {
    WriteOptions(programDir_ + "Options.ini", gameDir_ + "\r\n");
    // The length is given explicitly because the literal holds zero bytes, and building from a
    // plain C string would stop at the first one.
    WriteBytes(gameDir_ + "UTEngine.ini", std::string("B\0l\0o\0o\0m\0", 10));
    TForm1& form = Start();
    ASSERT_EQ(boxes_.Texts().size(), 1u);
    // The message names the path with the doubled separator that IniFileName would have had.
    EXPECT_EQ(boxes_.Texts()[0].toStdString(), "Cannot open file " + gameDir_ + kSeparator + "UTEngine.ini: not a text file.");
    EXPECT_TRUE(form.IniFileName.empty());
    EXPECT_FALSE(form.btnSave->isEnabled());
    EXPECT_EQ(form.windowTitle(), "Prismvale") << "the first part of window creation is done";
    EXPECT_EQ(form.OpenDialog1->InitialDir(), gameDir_);
}

}  // namespace
