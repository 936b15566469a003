// The start sequence: Form1 during and after construction, failures in FormCreate and at the entry guard.
#include <QMessageBox>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "files/file_errors.h"
#include "ui/shell/appearance.h"
#include "ui/shell/native.h"
#include "ui/start/application.h"
#include "window_fixture.h"

namespace {

struct ProbeRun {
    int exitCode = -1;
    QStringList lines;
};

ProbeRun RunProbe(const QString& mode,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  const QStringList& arguments = {}) {
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // The probe prints text lines, which end with CR LF on Windows.
    probe.start(QStringLiteral(UI_START_PROBE), QStringList{mode} + arguments, QIODevice::ReadOnly | QIODevice::Text);
    EXPECT_TRUE(probe.waitForFinished(30000)) << mode.toStdString();
    ProbeRun run;
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    run.exitCode = probe.exitCode();
    run.lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

const QString kErrorBox = QStringLiteral("|%1|%2|%3").arg(int(QMessageBox::Critical)).arg(int(QMessageBox::Ok)).arg(
    int(Qt::ApplicationModal));

// Whatever reaches the guard is shown once, its message only when it is one of the program's; the exit code is 0.
TEST(StartSequence, AFailureAtStartShowsTheBoxAndExitsWithZero) {
    const struct {
        QString mode;
        QString boxText;
    } cases[] = {
        {QStringLiteral("throw-other"), QString()},
        {QStringLiteral("throw-std"), QString()},
        {QStringLiteral("throw-exception"), QStringLiteral("Cannot open file /x/a.")},
    };
    for (const auto& c : cases) {
        const ProbeRun run = RunProbe(c.mode);
        EXPECT_EQ(run.lines, QStringList({"BOX|Prismvale|" + c.boxText + kErrorBox, "EXIT|0|no window"}))
            << c.mode.toStdString();
        EXPECT_EQ(run.exitCode, 0) << c.mode.toStdString();
    }
}

TEST(StartSequence, RunsTheWindowUntilItIsClosed) {
    const ProbeRun run = RunProbe(QStringLiteral("run"));
    EXPECT_EQ(run.lines, QStringList({"WINDOW|Prismvale", "EXIT|0|no window"}));
    EXPECT_EQ(run.exitCode, 0);
}

// The window icon's pictures are read and handed to the window system only once the window is on the screen, and
// then at every size the desktop draws. Windows' icon is the exe's own, which the program never reads.
TEST(StartSequence, GivesTheWindowIconAfterTheFirstPaint) {
#ifdef _WIN32
    GTEST_SKIP() << "the icon is the exe's resource";
#endif
    const ProbeRun run = RunProbe(QStringLiteral("icon"));
    EXPECT_EQ(run.lines, QStringList({"FIRST_PAINT|no icon", "WINDOW|Prismvale", "ICON|16 24 32 48 64 128 256",
                                      "EXIT|0|no window"}));
    EXPECT_EQ(run.exitCode, 0);
}

// The window is drawn in the system's own style (Windows' on Windows, Fusion elsewhere) unless -style NAME or
// QT_STYLE_OVERRIDE asks for another of Qt's styles; the option wins, and a style Qt does not have is ignored.
TEST(StartSequence, TheWindowTakesTheSystemsStyleOrTheOneAskedFor) {
    const QString system = SystemStyleName().toLower();
    const struct {
        QStringList arguments;
        QString overrideVariable;
        QString expected;
    } cases[] = {
        {{}, {}, system},
        {{}, QStringLiteral("Windows"), QStringLiteral("windows")},
        {{QStringLiteral("-style"), QStringLiteral("Windows")}, {}, QStringLiteral("windows")},
        {{QStringLiteral("-style=fusion")}, QStringLiteral("Windows"), QStringLiteral("fusion")},
        {{QStringLiteral("-style"), QStringLiteral("no-such-style")}, {}, system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments.join(' ') + " QT_STYLE_OVERRIDE=" + c.overrideVariable).toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
        if (!c.overrideVariable.isEmpty()) environment.insert(QStringLiteral("QT_STYLE_OVERRIDE"), c.overrideVariable);
        const ProbeRun run = RunProbe(QStringLiteral("style"), environment, c.arguments);
        EXPECT_EQ(run.lines, QStringList({"WINDOW|Prismvale", "STYLE|" + c.expected, "EXIT|0|no window"}));
    }
}

#ifndef _WIN32
// With no display named, a platform that needs none (the offscreen one, from QT_QPA_PLATFORM or Qt's -platform
// option, which comes first) still shows the window; X11's, Qt's default, says so in one line and ends with 1
// before Qt would abort.
TEST(StartSequence, WithNoDisplayOnlyAPlatformThatNeedsNoneOpensTheWindow) {
    const QString noDisplay = QStringLiteral("cannot open a window: no display (DISPLAY / WAYLAND_DISPLAY unset)\n");
    const struct {
        QString variable;
        QStringList arguments;
        bool opens;
    } cases[] = {
        {QStringLiteral("offscreen"), {}, true},
        {{}, {QStringLiteral("-platform"), QStringLiteral("offscreen")}, true},
        {QStringLiteral("xcb"), {QStringLiteral("--platform"), QStringLiteral("offscreen")}, true},
        {QStringLiteral("xcb"), {}, false},
        {{}, {}, false},
        {QStringLiteral("offscreen"), {QStringLiteral("-platform"), QStringLiteral("xcb")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments.join(' ') + " QT_QPA_PLATFORM=" + c.variable).toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        if (!c.variable.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), c.variable);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(UI_START_PROBE), QStringList{QStringLiteral("run")} + c.arguments);
        ASSERT_TRUE(probe.waitForFinished(30000));
        ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
        const QString shown = QString::fromUtf8(probe.readAllStandardOutput());
        const QString said = QString::fromUtf8(probe.readAllStandardError());
        if (c.opens) {
            EXPECT_EQ(shown, QStringLiteral("WINDOW|Prismvale\nEXIT|0|no window\n"));
            EXPECT_EQ(probe.exitCode(), 0);
        } else {
            EXPECT_EQ(shown, QStringLiteral("EXIT|1|no window\n"));
            EXPECT_EQ(said, noDisplay);
            EXPECT_EQ(probe.exitCode(), 1);
        }
    }
}
#endif

// How the style is asked for: Qt's option in each of its spellings, the last one counting, before the variable.
TEST(AskedStyle, TheLastStyleOptionElseTheVariable) {
    const struct {
        QStringList arguments;
        QString variable;
        QString expected;
    } cases[] = {
        {{"prismvale"}, {}, {}},
        {{"prismvale"}, "Windows", "Windows"},
        {{"prismvale", "-style", "fusion"}, "Windows", "fusion"},
        {{"prismvale", "-style=fusion"}, {}, "fusion"},
        {{"prismvale", "--style", "fusion"}, {}, "fusion"},
        {{"prismvale", "--style=fusion"}, {}, "fusion"},
        {{"prismvale", "-style", "fusion", "-style", "windows"}, {}, "windows"},
        {{"prismvale", "-style"}, "Windows", "Windows"},     // no name after it
        {{"-style", "fusion"}, {}, {}},                      // the program's own name is no option
        {{"prismvale", "file.ini", "-stylesheet", "x"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(AskedStyle(c.arguments, c.variable), c.expected);
    }
}

// The environment of a user whose language is the one of locale, built with localedef into a folder of the
// test's own (the machine needs no such locale installed); nothing when localedef cannot build it.
std::optional<QProcessEnvironment> UserOfLocale(const QTemporaryDir& folder, const QString& locale) {
    const QString built = folder.filePath(locale);
    const int status = QProcess::execute(QStringLiteral("localedef"),
                                         {QStringLiteral("-i"), locale.section(QLatin1Char('.'), 0, 0),
                                          QStringLiteral("-f"), QStringLiteral("UTF-8"), built});
    if (status != 0 || !QFileInfo(built).isDir()) return std::nullopt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LOCPATH"), folder.path());
    environment.insert(QStringLiteral("LC_ALL"), locale);
    return environment;
}

// Qt's own texts follow the user's language (the file dialog's buttons and labels, from Qt's translations);
// the program's captions are its own and stay as they are.
TEST(StartSequence, QtsOwnTextsSpeakTheUsersLanguageAndTheProgramsCaptionsStay) {
    QTemporaryDir locales;
    const std::optional<QProcessEnvironment> german = UserOfLocale(locales, QStringLiteral("de_DE.UTF-8"));
    if (!german) GTEST_SKIP() << "localedef could not build de_DE.UTF-8 (Debian package locales)";
    const QString captions = QStringLiteral("CAPTIONS|Prismvale|Load|Save|Texture|Geometric|Misc.|Light|Effects|Bloom");
    const ProbeRun inGerman = RunProbe(QStringLiteral("dialog"), *german);
    EXPECT_EQ(inGerman.lines, QStringList({"WINDOW|Prismvale", QStringLiteral("DIALOG|\u00d6ffnen|Abbrechen|Suchen in:"),
                                           captions, "EXIT|0|no window"}));
    QProcessEnvironment english = *german;
    english.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const ProbeRun inEnglish = RunProbe(QStringLiteral("dialog"), english);
    EXPECT_EQ(inEnglish.lines,
              QStringList({"WINDOW|Prismvale", "DIALOG|Open|Cancel|Look in:", captions, "EXIT|0|no window"}));
}

// A window class whose construction looks at its reference and then fails.
struct FailingForm {
    explicit FailingForm(FailingForm** reference, FailingForm** seen) {
        *seen = *reference;
        EXPECT_EQ(static_cast<void*>(*reference), static_cast<void*>(this));
        throw Exception("construction failed");
    }
};

TEST(CreateForm, TheReferenceNamesTheWindowDuringConstructionAndIsNullAfterAFailure) {
    FailingForm* reference = nullptr;
    FailingForm* seen = nullptr;
    EXPECT_THROW(CreateForm(reference, &reference, &seen), Exception);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(reference, nullptr);
}

// A platform that records what Form1 is while FormCreate's file part asks for the program's path.
class WatchingPlatform : public TestPlatform {
public:
    std::string ExecutablePath() const override {
        formDuringCreate = Form1;
        if (fail) throw EFOpenError("/nowhere/Options.ini");
        return TestPlatform::ExecutablePath();
    }
    mutable TForm1* formDuringCreate = nullptr;
    bool fail = false;
};

TEST(CreateForm, Form1IsTheWindowWhileFormCreateRuns) {
    QTemporaryDir folder;
    WatchingPlatform platform;
    platform.executablePath = QFile::encodeName(folder.filePath("prismvale")).toStdString();
    ErrorBox::Recorder boxes;
    CreateForm1(platform);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(platform.formDuringCreate, Form1);
    EXPECT_TRUE(boxes.Boxes().empty());
    delete Form1;
    EXPECT_EQ(Form1, nullptr);
}

// A failure in FormCreate's file part is shown once; the window still opens with the first part done.
TEST(CreateForm, AFailureInTheFilePartIsShownAndTheWindowStillOpens) {
    WatchingPlatform platform;
    platform.fail = true;
    ErrorBox::Recorder boxes;
    CreateForm1(platform);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(platform.formDuringCreate, Form1) << "the file part asks for the program's path first";
    EXPECT_EQ(boxes.Texts(), std::vector<QString>({"Cannot open file /nowhere/Options.ini."}));
    EXPECT_EQ(Form1->windowTitle(), "Prismvale");
    EXPECT_EQ(Form1->ckbx_Bloom->text(), "Bloom");
    EXPECT_EQ(Form1->tb_ParticleLODBias->toolTip(), Form1->Lab_ParticleLODBias->toolTip());
    EXPECT_FALSE(Form1->tb_ParticleLODBias->toolTip().isEmpty());
    EXPECT_FALSE(Form1->btnSave->isEnabled());
    EXPECT_EQ(Form1->DocumentLines().Count(), 0);
    Form1->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form1));
    delete Form1;
}

}  // namespace
