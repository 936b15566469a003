// Runs the real start sequence (RunApplication) with a window factory chosen by the first argument, and
// reports on standard output what a user would see: each error box (then closes it with OK) or the window.
//   throw-other      the factory throws an int
//   throw-std        the factory throws a standard exception
//   throw-exception  the factory throws an Exception of the program
//   run              the factory creates the main window (in a fresh program folder); it is closed once shown
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "settings/exceptions.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/native.h"

namespace {

class ProbePlatform : public SystemPlatform {
public:
    std::string ExecutablePath() const override { return path; }
    std::string path;
};

void Report(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Reports and closes every error box, and closes the main window once it is shown.
void WatchTheScreen() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            Report(QStringLiteral("BOX|%1|%2|%3|%4|%5")
                       .arg(box->windowTitle(), box->text())
                       .arg(int(box->icon()))
                       .arg(int(box->standardButtons()))
                       .arg(int(box->windowModality())));
            box->button(QMessageBox::Ok)->click();
        } else if (Form1 && Form1->isVisible()) {
            Report(QStringLiteral("WINDOW|%1").arg(Form1->windowTitle()));
            Form1->close();
        }
    });
    timer->start(20);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    QTemporaryDir folder;
    ProbePlatform platform;
    const int code = RunApplication(argc, argv, [&] {
        WatchTheScreen();
        if (mode == "throw-other") throw 42;
        if (mode == "throw-std") throw std::runtime_error("standard");
        if (mode == "throw-exception") throw EFOpenError("/x/a");
        platform.path = PathOfText(QDir::toNativeSeparators(folder.filePath(QStringLiteral("prismvale"))));
        CreateForm1(platform);
    });
    Report(QStringLiteral("EXIT|%1|%2").arg(code).arg(Form1 == nullptr ? "no window" : "window left"));
    return code;
}
