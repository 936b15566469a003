#include "ui/start/application.h"

#include <QApplication>
#include <QThreadPool>

#include <optional>

#include "lines/exceptions.h"
#include "ui/window/Unit1.h"
#include "ui/shell/appearance.h"
#include "ui/start/command_line.h"
#include "ui/shell/error_box.h"
#include "ui/shell/native.h"

namespace {

// The help, the version and a mistake, which need no display: the command line is read and answered before
// any application object exists. Nothing when a window starts: then the command line as read.
std::optional<int> AnswerWithoutDisplay(int argc, char** argv, CommandLine& command) {
    NameApplication();
    command = ReadCommandLine(argc, argv);
    if (command.startsWindow) return std::nullopt;
    PrintAnswer(command);
    return command.exitCode;
}

// Qt's painting splits each large fill among the threads of the global pool, which it starts at the first
// paint: as many as the processor has cores, each with a heap of its own. Starting eight took longer than the
// rest of the first paint; one helper thread fills the program's small window as fast. Nothing else of the
// program uses the pool.
void PaintWithOneHelperThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

}  // namespace

void CreateForm1(const Platform& platform, const std::optional<std::string>& fileToOpen) {
    CreateForm(Form1, platform, fileToOpen);
}

int RunApplication(int argc, char** argv, const FormFactory& createForm) {
    CommandLine command;
    if (const std::optional<int> answered = AnswerWithoutDisplay(argc, argv, command)) return *answered;
    if (const QString noWindow = WhyNoWindowCanOpen(command.platform); !noWindow.isEmpty()) {
        ShowCommandLineAnswer(noWindow + QLatin1Char('\n'), true);
        return 1;
    }
    // Read before Qt takes its own options, -style among them, out of argv.
    const QString style = AskedStyle(ArgumentTexts(argc, argv), qEnvironmentVariable("QT_STYLE_OVERRIDE"));
    std::optional<QApplication> application;
    try {
        application.emplace(argc, argv);              // 1. Initialize; Qt takes its own options out of argv
        PaintWithOneHelperThread();
        InitializeApplication(*application, style);  // 2. Title
        createForm(command.file);                    // 3. CreateForm
        if (Form1) {                           // 4. Run
            Form1->show();
            UseFixedSingleBorder(*Form1);
            FollowMonitorScale(*Form1);
            QApplication::exec();
        }
    } catch (const Exception& e) {
        if (application) ErrorBox::Show(e.Message());
    } catch (...) {
        if (application) ErrorBox::Show("");
    }
    delete Form1;  // the application object releases its window
    return 0;
}

int RunApplication(int argc, char** argv) {
    return RunApplication(argc, argv, [](const std::optional<std::string>& fileToOpen) {
        CreateForm1(TForm1::DefaultPlatform(), fileToOpen);
    });
}
