// The window as start-up loading leaves it: no Options.ini, a remembered folder without UTEngine.ini,
// and both found, in a program folder of the test's own.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

#include <fstream>

#include "files/platform.h"
#include "ui/application.h"
#include "window_fixture.h"

namespace {

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lays out a program folder and a game folder, then creates the window as the program does.
class StartStates : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        programDir_ = Bytes(root_.path()) + "/program/";
        gameDir_ = Bytes(root_.path()) + "/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD/";  // a folder called иван
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(programDir_.c_str())));
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(gameDir_.c_str())));
        platform_.executablePath = programDir_ + "prismvale";
    }
    void TearDown() override { delete Form1; }

    TForm1& Start() {
        CreateForm1(platform_);
        EXPECT_NE(Form1, nullptr);
        return *Form1;
    }

    QTemporaryDir root_;
    std::string programDir_, gameDir_;
    TestPlatform platform_;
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
    EXPECT_TRUE(form.OpenDialog1->InitialDir().empty());
    EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(StartStates, RememberedFolderWithoutTheFileOnlyMovesTheDialog) {
    WriteFile(programDir_ + "Options.ini", gameDir_ + "\r\n");
    TForm1& form = Start();
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(form.btnSave->isEnabled());
    EXPECT_TRUE(form.IniFileName.empty());
    EXPECT_EQ(form.OpenDialog1->InitialDir(), gameDir_);
}

TEST_F(StartStates, BothFoundLoadsAndReadsTheFile) {
    WriteFile(programDir_ + "Options.ini", gameDir_ + "\r\nignored second line\r\n");
    WriteFile(gameDir_ + "UTEngine.ini", "[SystemSettings]\nBloom=True\nUseVsync=false\n");
    TForm1& form = Start();
    EXPECT_EQ(form.IniFileName, gameDir_ + "/UTEngine.ini") << "the remembered folder and \"/UTEngine.ini\"";
    EXPECT_EQ(form.StatusPanel()->text(), QFile::decodeName((gameDir_ + "UTEngine.ini").c_str()));
    EXPECT_EQ(form.Memo1->toPlainText(), "[SystemSettings]\nBloom=TRUE\nUseVsync=false");
    EXPECT_TRUE(form.ckbx_Bloom->isChecked());
    EXPECT_TRUE(form.valid_Bloom);
    EXPECT_TRUE(form.btnSave->isEnabled());
    EXPECT_EQ(form.OpenDialog1->InitialDir(), gameDir_);
    EXPECT_TRUE(form.Memo2->toPlainText().startsWith("DetailMode not found/defective!"));
}

TEST_F(StartStates, FolderWithoutFinalSeparatorStillLoads) {
    const std::string folder = gameDir_.substr(0, gameDir_.size() - 1);
    WriteFile(programDir_ + "Options.ini", folder + "\r\n");
    WriteFile(gameDir_ + "UTEngine.ini", "Bloom=False\r\n");
    TForm1& form = Start();
    EXPECT_EQ(form.IniFileName, gameDir_ + "UTEngine.ini");
    EXPECT_EQ(form.StatusPanel()->text(), QFile::decodeName((folder + "UTEngine.ini").c_str()))
        << "folder and name run together, as the status panel joins them";
    EXPECT_TRUE(form.btnSave->isEnabled());
}

// The file named on the command line: the window opens with it, or with the box Load gives and nothing loaded.
TEST_F(StartStates, AFileFromTheCommandLineOpensInsteadOfTheRememberedOne) {
    WriteFile(programDir_ + "Options.ini", gameDir_ + "\r\n");
    WriteFile(gameDir_ + "UTEngine.ini", "Bloom=False\r\n");
    const std::string mine = Bytes(root_.path()) + "/Mine.ini";
    WriteFile(mine, "Bloom=True\r\n");
    CreateForm1(platform_, mine);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(Form1->IniFileName, mine);
    EXPECT_EQ(Form1->StatusPanel()->text(), QFile::decodeName(mine.c_str()));
    EXPECT_EQ(Form1->Memo1->toPlainText(), "Bloom=TRUE");
    EXPECT_TRUE(Form1->btnSave->isEnabled());
    EXPECT_TRUE(boxes_.Texts().empty());
}

TEST_F(StartStates, AFileFromTheCommandLineThatCannotBeOpenedShowsLoadsBox) {
    WriteFile(programDir_ + "Options.ini", gameDir_ + "\r\n");
    WriteFile(gameDir_ + "UTEngine.ini", "Bloom=False\r\n");
    const std::string missing = Bytes(root_.path()) + "/missing.ini";
    CreateForm1(platform_, missing);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(boxes_.Texts(), std::vector<QString>({QFile::decodeName(("Cannot open file " + missing + ".").c_str())}));
    EXPECT_TRUE(Form1->IniFileName.empty());
    EXPECT_TRUE(Form1->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(Form1->btnSave->isEnabled());
    EXPECT_EQ(Form1->windowTitle(), "Prismvale");
}

TEST_F(StartStates, AnUnreadableFileIsShownAndTheWindowStillOpens) {
    WriteFile(programDir_ + "Options.ini", gameDir_ + "\r\n");
    WriteFile(gameDir_ + "UTEngine.ini", std::string("B\0l\0o\0o\0m\0", 10));
    TForm1& form = Start();
    ASSERT_EQ(boxes_.Texts().size(), 1u);
    EXPECT_EQ(boxes_.Texts()[0].toStdString(), "Cannot open file " + gameDir_ + "/UTEngine.ini: not a text file.");
    EXPECT_TRUE(form.IniFileName.empty());
    EXPECT_FALSE(form.btnSave->isEnabled());
    EXPECT_EQ(form.windowTitle(), "Prismvale") << "the first part of window creation is done";
    EXPECT_EQ(form.OpenDialog1->InitialDir(), gameDir_);
}

}  // namespace
