// OpenDialog1 and the two buttons with the real file commands behind them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "settings/line_list.h"
#include "window_fixture.h"

namespace {

using OpenDialogTest = WindowTest;

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A test that fails to close the dialog must not hang: whatever modal dialog is open then is rejected.
void CloseAnyDialogAfter(int ms) {
    QTimer::singleShot(ms, qApp, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "the dialog was still open";
            dialog->reject();
        }
    });
}

TEST_F(OpenDialogTest, IsQtsOwnDialogWithTheThreeFilters) {
    OpenDialog* dialog = form_->OpenDialog1;
    EXPECT_EQ(dialog->objectName(), "OpenDialog1");
    EXPECT_EQ(dialog->parent(), form_);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog->testOption(QFileDialog::HideNameFilterDetails));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
    EXPECT_EQ(dialog->nameFilters(),
              QStringList({"UTEngine.ini (UTEngine.ini)", "*.ini (*.ini)", "All (*)"}));
    EXPECT_TRUE(dialog->selectedNameFilter().startsWith("UTEngine.ini")) << dialog->selectedNameFilter().toStdString();
    EXPECT_EQ(QDir(dialog->directory()), QDir::home());
    EXPECT_TRUE(dialog->InitialDir().empty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OpenDialogTest, TheSeamAnswersWithoutShowingAnything) {
    OpenDialog::setNextFileName(QString());
    EXPECT_EQ(form_->ExecuteOpenDialog(), std::nullopt);
    OpenDialog::setNextFileName(QStringLiteral("/games/Config/UTEngine.ini"));
    EXPECT_EQ(form_->ExecuteOpenDialog(), std::optional<std::string>("/games/Config/UTEngine.ini"));
}

// The real dialog: it starts in the initial folder and gives a typed name of a missing file as typed.
TEST_F(OpenDialogTest, TheRealDialogStartsInTheInitialFolderAndTakesATypedMissingName) {
    form_->SetDialogInitialDir(Bytes(folder_.path()) + "/");
    QString shownIn;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<OpenDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        shownIn = dialog->directory().absolutePath();
        // Typed as a user types it, then Enter.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, QStringLiteral("missing.ini"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start(20);
    CloseAnyDialogAfter(5000);
    const std::optional<std::string> chosen = form_->ExecuteOpenDialog();
    EXPECT_EQ(shownIn, QDir(folder_.path()).absolutePath());
    EXPECT_EQ(chosen, std::optional<std::string>(Bytes(folder_.filePath("missing.ini"))));
}

TEST_F(OpenDialogTest, CancellingTheRealDialogGivesNothing) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<OpenDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        dialog->reject();
    });
    poll.start(20);
    CloseAnyDialogAfter(5000);
    EXPECT_EQ(form_->ExecuteOpenDialog(), std::nullopt);
}

// Load and Save through the buttons, with the file commands behind them.
TEST_F(OpenDialogTest, LoadAndSaveThroughTheButtons) {
    const QString ini = folder_.filePath(QStringLiteral("game/UTEngine.ini"));
    ASSERT_TRUE(QDir().mkpath(folder_.filePath(QStringLiteral("game"))));
    TStringList file;
    file.SetLines(GoodSettings());
    file.SaveToFile(Bytes(ini));

    OpenDialog::setNextFileName(ini);
    QTest::mouseClick(form_->btnLoad, Qt::LeftButton);
    ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().front().toStdString();
    EXPECT_EQ(form_->IniFileName, Bytes(ini));
    EXPECT_EQ(form_->StatusPanel()->text(), ini);
    EXPECT_EQ(PaneLineOf("Bloom"), "Bloom=TRUE");
    EXPECT_TRUE(form_->btnSave->isEnabled());
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("Options.ini"))));

    ShowPageOf(form_->ckbx_Bloom);
    QTest::mouseClick(form_->ckbx_Bloom, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    QTest::mouseClick(form_->btnSave, Qt::LeftButton);
    ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().front().toStdString();
    TStringList saved;
    saved.LoadFromFile(Bytes(ini));
    EXPECT_EQ(saved.Values("Bloom"), "FALSE");
    EXPECT_EQ(QDir(folder_.filePath(QStringLiteral("Backup"))).entryList(QDir::Files).size(), 1);
}

TEST_F(OpenDialogTest, AFailingLoadShowsTheBoxAndChangesNothing) {
    OpenDialog::setNextFileName(folder_.filePath(QStringLiteral("missing.ini")));
    QTest::mouseClick(form_->btnLoad, Qt::LeftButton);
    EXPECT_EQ(boxes_.Texts(),
              std::vector<QString>({"Cannot open file " + folder_.filePath(QStringLiteral("missing.ini")) + "."}));
    EXPECT_TRUE(form_->IniFileName.empty());
    EXPECT_EQ(form_->DocumentLines().Count(), 0);
    EXPECT_FALSE(form_->btnSave->isEnabled());
}

}  // namespace
