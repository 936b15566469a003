// The window's shortcuts, pressed as key events on whatever widget has the focus.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "files/line_files.h"
#include "lines/line_list.h"
#include "window_fixture.h"

namespace {


class ShortcutsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Activate();
    }
    // Gives widget the focus, showing its page first when it stands on one.
    void FocusOn(QWidget* widget) {
        if (widget->parentWidget() != form_ && widget != form_->PageControl1->tabBar()) ShowPageOf(widget);
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == widget; })) << Name(widget);
    }
    // Presses key with modifiers on the widget that has the focus, as the keyboard would.
    void Press(int key, Qt::KeyboardModifiers modifiers) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    // A game folder holding an engine ini with every setting readable.
    QString GameIni() {
        // As the dialog gives it: with the system's own separators.
        const QString ini = QDir::toNativeSeparators(folder_.filePath(QStringLiteral("game/UTEngine.ini")));
        EXPECT_TRUE(QDir().mkpath(folder_.filePath(QStringLiteral("game"))));
        TStringList file;
        file.SetLines(GoodSettings());
        SaveToFile(file, NativePath(ini));
        return ini;
    }
    int Backups() const { return QDir(folder_.filePath(QStringLiteral("Backup"))).entryList(QDir::Files).size(); }
    static std::string Name(QWidget* widget) { return widget->objectName().toStdString(); }
    // Where the focus may be when a shortcut is pressed: a button, both panes, the page tabs, a check box and
    // a track bar.
    std::vector<QWidget*> FocusPlaces() const {
        return {form_->btnLoad, form_->Memo1,           form_->Memo2, form_->PageControl1->tabBar(),
                form_->ckbx_Bloom, form_->tb_MaxAnisotropy};
    }
};

TEST_F(ShortcutsTest, CtrlOPressesLoadFromAnywhereInTheWindow) {
    const QString ini = GameIni();
    for (QWidget* place : FocusPlaces()) {
        SCOPED_TRACE(Name(place));
        form_->IniFileName.clear();
        QFile::remove(folder_.filePath(QStringLiteral("Options.ini")));
        FocusOn(place);
        OpenDialog::setNextFileName(ini);
        Press(Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(form_->IniFileName, NativePath(ini));
        EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("Options.ini"))));
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ShortcutsTest, CtrlOShowsALoadFailureInTheErrorBoxAsTheButtonDoes) {
    FocusOn(form_->Memo1);
    OpenDialog::setNextFileName(folder_.filePath(QStringLiteral("missing.ini")));
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(boxes_.Texts(),
              std::vector<QString>({"Cannot open file " + folder_.filePath(QStringLiteral("missing.ini")) + "."}));
}

TEST_F(ShortcutsTest, CtrlSDoesNothingWhileSaveIsDisabled) {
    ASSERT_FALSE(form_->btnSave->isEnabled());
    FocusOn(form_->btnLoad);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(QDir(folder_.filePath(QStringLiteral("Backup"))).exists());
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ShortcutsTest, CtrlSPressesSaveFromAnywhereInTheWindow) {
    const QString ini = GameIni();
    OpenDialog::setNextFileName(ini);
    QTest::mouseClick(form_->btnLoad, Qt::LeftButton);
    ASSERT_TRUE(form_->btnSave->isEnabled());
    int saves = 0;
    for (QWidget* place : FocusPlaces()) {
        SCOPED_TRACE(Name(place));
        // Each Save has a text of its own and a second of its own, so its file and its backup can be told apart.
        ++saves;
        form_->DocumentLines().SetValues("Wide", std::to_string(saves));
        platform_.now.second = saves;
        FocusOn(place);
        Press(Qt::Key_S, Qt::ControlModifier);
        TStringList saved;
        LoadFromFile(saved, NativePath(ini));
        EXPECT_EQ(saved.Values("Wide"), std::to_string(saves));
        EXPECT_EQ(Backups(), saves);
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ShortcutsTest, CtrlQClosesTheWindow) {
    for (QWidget* place : FocusPlaces()) {
        SCOPED_TRACE(Name(place));
        if (!form_->isVisible()) {
            form_->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
            Activate();
        }
        FocusOn(place);
        Press(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(form_->isVisible());
    }
}

// The page keys from every place in the window, going round at both ends. Ctrl+Shift+Tab arrives as the
// system reports it: the back-tab key with Shift held.
TEST_F(ShortcutsTest, PageKeysChangeThePageFromAnywhereInTheWindow) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int step;
        const char* name;
    } keys[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1, "Ctrl+Tab"},
        {Qt::Key_PageDown, Qt::ControlModifier, 1, "Ctrl+PgDown"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1, "Ctrl+Shift+Tab"},
        {Qt::Key_PageUp, Qt::ControlModifier, -1, "Ctrl+PgUp"},
    };
    QTabWidget* pages = form_->PageControl1;
    for (const auto& k : keys) {
        for (QWidget* place : FocusPlaces()) {
            SCOPED_TRACE(std::string(k.name) + " from " + Name(place));
            FocusOn(place);
            // Round the five pages and one further: every page is passed and both ends are crossed.
            const int start = pages->currentIndex();
            for (int i = 1; i <= 6; ++i) {
                Press(k.key, k.modifiers);
                ASSERT_EQ(pages->currentIndex(), ((start + i * k.step) % 5 + 5) % 5) << "press " << i;
            }
        }
    }
}

TEST_F(ShortcutsTest, CaptionsCarryNoAccelerator) {
    for (QAbstractButton* button : form_->findChildren<QAbstractButton*>())
        EXPECT_FALSE(button->text().contains(QLatin1Char('&'))) << button->text().toStdString();
    for (int i = 0; i < form_->PageControl1->count(); ++i)
        EXPECT_FALSE(form_->PageControl1->tabText(i).contains(QLatin1Char('&')));
}

}  // namespace
