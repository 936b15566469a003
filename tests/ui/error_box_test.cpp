// The error box: its text rule, its look, and the real modal box giving the focus back.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

#include "files/file_errors.h"
#include "ui/start/application.h"
#include "ui/shell/event_guard.h"
#include "window_fixture.h"

namespace {

// The rule compares the last byte as unsigned. A byte above '.' (0x2E), such as '/', ':', '?',
// '\\', a digit or 0xE9, gains a full stop. A '.' itself, or a byte below it such as ')', ',',
// '-', '!', '"' or a space, leaves the text as it is, and an empty text stays empty.
TEST(BoxText, FullStopAfterALastByteAboveTheFullStop) {
    const struct {
        std::string message, shown;
    } cases[] = {
        {"Cannot open file /x/a.ini", "Cannot open file /x/a.ini."},
        {"Cannot open file C:\\Games\\UTEngine", "Cannot open file C:\\Games\\UTEngine."},
        {"List index out of bounds (0)", "List index out of bounds (0)"},
        {"", ""},
        {"Stream write error", "Stream write error."},
        {"ends in a digit 7", "ends in a digit 7."},
        {"dir\\", "dir\\."},
        {"drive:", "drive:."},
        {"why?", "why?."},
        {"slash/", "slash/."},
        {"caf\xE9", "caf\xE9."},
        {"utf-8 \xC3\xA9", "utf-8 \xC3\xA9."},
        {"done.", "done."},
        {"bang!", "bang!"},
        {"quoted\"", "quoted\""},
        {"space ", "space "},
        {"dash-", "dash-"},
        {"comma,", "comma,"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBox::BoxText(c.message), c.shown) << c.message;
}

// While a Recorder exists, Show builds and records the box's text, title, icon and buttons without
// entering the modal loop, so the test goes on at once.
TEST(ErrorBoxRecorder, RecordsTheRealBoxWithoutItsModalLoop) {
    ErrorBox::Recorder recorder;
    ErrorBox::Show("Cannot create file /x/Options.ini");
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].text, "Cannot create file /x/Options.ini.");
    EXPECT_EQ(recorder.Boxes()[0].title, "Prismvale");
    EXPECT_EQ(recorder.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(recorder.Boxes()[0].buttons, QMessageBox::Ok);
}

// RunUserEvent returns true when the callable ends normally and false when it throws anything, and
// every failure leaves a recorded box. The list-index text ends in ')' and so gets no full stop,
// while the double and the empty Exception both give an empty text.
TEST(EventGuard, ShowsEachKindOfFailureAndLetsNothingThrough) {
    ErrorBox::Recorder recorder;
    EXPECT_TRUE(RunUserEvent([] {}));
    EXPECT_FALSE(RunUserEvent([] { throw EStringListError(0); }));
    EXPECT_FALSE(RunUserEvent([] { throw std::runtime_error("out of range"); }));
    EXPECT_FALSE(RunUserEvent([] { throw 3.5; }));
    int before = 0;
    // The second callable, given with a failing event, runs once.
    EXPECT_FALSE(RunUserEvent([] { throw Exception(""); }, [&] { ++before; }));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(recorder.Texts(), std::vector<QString>({"List index out of bounds (0)", "out of range.", "", ""}));
}

// The real box, with no recorder: modal, titled, error icon, one OK; after OK the focus is where it was.
TEST(RealErrorBox, ModalBoxOnAUserClickGivesTheFocusBackAfterOk) {
    QTemporaryDir folder;
    TestPlatform platform;
    platform.executablePath = QFile::encodeName(folder.filePath(QStringLiteral("prismvale"))).toStdString();
    CreateForm1(platform);
    // The pointer takes the form that CreateForm1 placed in Form1, and reset at the end destroys
    // it, after which Form1 must be null.
    std::unique_ptr<TForm1> form(Form1);
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    // The window must be active before focus is set, or the key click at 617 would not reach the
    // check box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->PageControl1->setCurrentWidget(form->Tab_Effects);
    form->ckbx_Bloom->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == form->ckbx_Bloom; }));

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool windowTookInput = true;
    QTimer poll;
    // The key click at 617 does not return until the box closes, so this timer does the work from
    // inside the box's modal loop. It records the box, tries the Load button, and then presses OK.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The first ticks can come before the box exists or is shown, so the poll simply waits for
        // the next one, 20 ms later.
        if (!box || !box->isVisible()) return;
        // Stopping first makes the body run only once, even if clicking OK lets further timeouts
        // fire.
        poll.stop();
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        modality = box->windowModality();
        // While the box is open the window takes no input: a click on Load reaches nothing.
        int loads = 0;
        form->btnLoad->OnClick = [&] { ++loads; };
        // (through the window system, where modality applies)
        const QPoint load = form->btnLoad->mapTo(form.get(), form->btnLoad->rect().center());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, load);
        windowTookInput = loads > 0;
        // OK closes the box, which ends the modal loop and lets the key click at 617 return.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start(20);
    form->ckbx_Bloom->OnClick = [] { throw EFOpenError("/games/UTEngine.ini"); };
    QTest::keyClick(form->ckbx_Bloom, Qt::Key_Space);  // returns once the box is closed
    EXPECT_EQ(text, "Cannot open file /games/UTEngine.ini.");
    EXPECT_EQ(title, "Prismvale");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_FALSE(windowTookInput);
    EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == form->ckbx_Bloom; }))
        << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
        << ", active window " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none")
        << ", window's focus " << (form->focusWidget() ? form->focusWidget()->objectName().toStdString() : "none");
    // Space ticked the box, which starts unticked with no reading, before the handler threw, and
    // the failure does not undo it.
    EXPECT_TRUE(form->ckbx_Bloom->isChecked());
    form.reset();
    EXPECT_EQ(Form1, nullptr);
}

}  // namespace
