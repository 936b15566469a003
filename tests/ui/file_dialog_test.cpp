// OpenDialog1 and the two buttons with the real file commands behind them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "files/line_files.h"
#include "ui/shell/native.h"
#include "window_fixture.h"

namespace {

using OpenDialogTest = WindowTest;


// How long a dialog may stay open before a test counts as stuck. Not a measure of speed: on a loaded
// machine (two cores, a sanitized build, tests side by side) the dialog reads its folder in the background
// for several seconds.
constexpr int kStuckDialogMs = 60000;

// A test that fails to close the dialog must not hang: whatever modal dialog is open then is rejected.
void CloseAnyDialogAfter(int ms = kStuckDialogMs) {
    QTimer::singleShot(ms, qApp, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "the dialog was still open";
            dialog->reject();
        }
    });
}

// The window's dialogs: Qt's file dialogs among its children.
QList<QFileDialog*> FileDialogsOf(TForm1* form) { return form->findChildren<QFileDialog*>(); }

// The file dialog open now, or null.
QFileDialog* ShownFileDialog() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Types name into the shown dialog as a user types it, then Enter.
void TypeName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

TEST_F(OpenDialogTest, IsOneObjectOfTheWindowThatBuildsNoDialogAtStart) {
    OpenDialog* dialog = form_->OpenDialog1;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "OpenDialog1");
    EXPECT_EQ(dialog->parent(), form_);
    EXPECT_EQ(form_->findChild<OpenDialog*>(), dialog);
    EXPECT_EQ(dialog->InitialDir(), DesignInitialDir());
    EXPECT_TRUE(FileDialogsOf(form_).isEmpty());
    // The seam answers without building it either.
    OpenDialog::setNextFileName(QStringLiteral("/games/Config/UTEngine.ini"));
    form_->ChooseFile();
    EXPECT_TRUE(FileDialogsOf(form_).isEmpty());
    // Built on demand once, as a dialog of the window, and kept.
    QFileDialog* built = &dialog->Dialog();
    EXPECT_EQ(built->parentWidget(), form_);
    EXPECT_TRUE(built->isWindow());
    EXPECT_EQ(FileDialogsOf(form_), QList<QFileDialog*>({built}));
    EXPECT_EQ(&dialog->Dialog(), built);
}

// Windows' own dialog where the system has one, through Qt's native dialog; Qt's on Linux.
TEST_F(OpenDialogTest, IsThePlatformsDialogWithTheThreeFilters) {
    QFileDialog& dialog = form_->OpenDialog1->Dialog();
#ifdef _WIN32
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontUseNativeDialog));
#else
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
#endif
    EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
    EXPECT_EQ(dialog.nameFilters(), QStringList({"UTEngine.ini (UTEngine.ini)", "*.ini (*.ini)", "All (" + AllFilesPattern() + ")"}));
    EXPECT_TRUE(dialog.selectedNameFilter().startsWith("UTEngine.ini")) << dialog.selectedNameFilter().toStdString();
    EXPECT_EQ(QDir(dialog.directory()), QDir::home());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OpenDialogTest, TheSeamAnswersWithoutShowingAnything) {
    OpenDialog::setNextFileName(QString());
    EXPECT_EQ(form_->ChooseFile(), std::nullopt);
    OpenDialog::setNextFileName(QStringLiteral("/games/Config/UTEngine.ini"));
    EXPECT_EQ(form_->ChooseFile(), std::optional<std::string>("/games/Config/UTEngine.ini"));
}

// The real dialog: it starts in the initial folder and gives a typed name of a missing file as typed.
TEST_F(OpenDialogTest, TheRealDialogStartsInTheInitialFolderAndTakesATypedMissingName) {
    form_->SetChoiceFolder(NativePath(folder_.path()) + kSeparator);
    QString shownIn;
    QFileDialog* shown = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = ShownFileDialog();
        if (!dialog) return;
        poll.stop();
        shown = dialog;
        shownIn = dialog->directory().absolutePath();
        TypeName(dialog, QStringLiteral("missing.ini"));
    });
    poll.start(20);
    CloseAnyDialogAfter();
    const std::optional<std::string> chosen = form_->ChooseFile();
    EXPECT_EQ(shown, &form_->OpenDialog1->Dialog());
    EXPECT_EQ(shownIn, QDir(folder_.path()).absolutePath());
    EXPECT_EQ(chosen, std::optional<std::string>(NativePath(folder_.filePath("missing.ini"))));
}

// The dialog is kept: the next run is the same dialog, with the filter and name confirmed last.
TEST_F(OpenDialogTest, TheNextRunStartsWithTheFilterAndNameConfirmedLast) {
    form_->SetChoiceFolder(NativePath(folder_.path()) + kSeparator);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = ShownFileDialog();
        if (!dialog) return;
        poll.stop();
        dialog->selectNameFilter(OpenDialog::Filters().at(1));
        TypeName(dialog, QStringLiteral("Other.ini"));
    });
    poll.start(20);
    CloseAnyDialogAfter();
    ASSERT_EQ(form_->ChooseFile(), std::optional<std::string>(NativePath(folder_.filePath("Other.ini"))));

    QFileDialog* first = &form_->OpenDialog1->Dialog();
    QFileDialog* shown = nullptr;
    QString filter, name;
    QTimer poll2;
    QObject::connect(&poll2, &QTimer::timeout, [&] {
        QFileDialog* dialog = ShownFileDialog();
        if (!dialog) return;
        poll2.stop();
        shown = dialog;
        filter = dialog->selectedNameFilter();
        name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
    });
    poll2.start(20);
    CloseAnyDialogAfter();
    EXPECT_EQ(form_->ChooseFile(), std::nullopt);
    EXPECT_EQ(shown, first);
    EXPECT_EQ(FileDialogsOf(form_).size(), 1);
    EXPECT_TRUE(filter.startsWith("*.ini")) << filter.toStdString();
    EXPECT_EQ(name, "Other.ini");
}

// The completion list of the typed name is a window of its own; it goes when the dialog goes, however the
// dialog is left: by a button, or with the list still open.
TEST_F(OpenDialogTest, TheCompletionListClosesWithTheDialog) {
    for (const char* name : {"UTEngine.ini", "UTEngine-old.ini"}) {
        QFile file(folder_.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    form_->SetChoiceFolder(NativePath(folder_.path()) + kSeparator);
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        QWidget* list = nullptr;
        bool listShown = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QFileDialog* dialog = ShownFileDialog();
            if (!dialog) return;
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The list offers what the dialog has read of the folder (with the first filter: UTEngine.ini), which
            // it reads in the background.
            const auto* files = dialog->findChild<QFileSystemModel*>();
            if (!files || files->rowCount(files->index(folder_.path())) < 1) return;
            // A user types where the caret is: typed into a name field without focus, Qt's dialog keeps the
            // entries the earlier letters selected in its list (the folder itself among them), and Open then
            // goes into that folder instead of opening the file.
            if (!list) {
                if (!edit->hasFocus()) return;
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("UTE"));
                list = edit->completer() ? edit->completer()->popup() : nullptr;
                return;
            }
            if (!list->isVisible()) return;
            poll.stop();
            listShown = true;
            if (accept) {
                edit->setText(QStringLiteral("UTEngine.ini"));
                static_cast<QDialog*>(dialog)->accept();  // as the Open button does
            } else {
                dialog->reject();
            }
        });
        poll.start(20);
        CloseAnyDialogAfter();
        form_->ChooseFile();
        ASSERT_TRUE(listShown) << "the completion list never came up";
        QApplication::processEvents();
        EXPECT_FALSE(list->isVisible());
    }
}

TEST_F(OpenDialogTest, CancellingTheRealDialogGivesNothing) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = ShownFileDialog();
        if (!dialog) return;
        poll.stop();
        dialog->reject();
    });
    poll.start(20);
    CloseAnyDialogAfter();
    EXPECT_EQ(form_->ChooseFile(), std::nullopt);
}

// Load and Save through the buttons, with the file commands behind them.
TEST_F(OpenDialogTest, LoadAndSaveThroughTheButtons) {
    // As the dialog gives it: with the system's own separators.
    const QString ini = QDir::toNativeSeparators(folder_.filePath(QStringLiteral("game/UTEngine.ini")));
    ASSERT_TRUE(QDir().mkpath(folder_.filePath(QStringLiteral("game"))));
    TStringList file;
    file.SetLines(GoodSettings());
    SaveToFile(file, NativePath(ini));

    OpenDialog::setNextFileName(ini);
    QTest::mouseClick(form_->btnLoad, Qt::LeftButton);
    ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().front().toStdString();
    EXPECT_EQ(form_->IniFileName, NativePath(ini));
    EXPECT_EQ(form_->StatusPanel()->text(), ini);
    EXPECT_EQ(PaneLineOf("Bloom"), "Bloom=TRUE");
    EXPECT_TRUE(form_->btnSave->isEnabled());
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("Options.ini"))));

    ShowPageOf(form_->ckbx_Bloom);
    QTest::mouseClick(form_->ckbx_Bloom, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    QTest::mouseClick(form_->btnSave, Qt::LeftButton);
    ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().front().toStdString();
    TStringList saved;
    LoadFromFile(saved, NativePath(ini));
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
