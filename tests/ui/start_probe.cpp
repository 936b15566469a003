// Runs the real start sequence (RunApplication) with a window factory chosen by the first argument, and
// reports on standard output what a user would see: each error box (then closes it with OK) or the window.
//   throw-other      the factory throws an int
//   throw-std        the factory throws a standard exception
//   throw-exception  the factory throws an Exception of the program
//   run              the factory creates the main window (in a fresh program folder); it is closed once shown
//   style            as run, and reports the style the window is drawn in
//   dialog           as run, and once the window is shown its file dialog is opened; reports the dialog's
//                    texts, which are Qt's, and the window's captions, which are the program's
//   icon             as run, and reports whether the application had its window icon when the first window
//                    painted; closes the window once the icon is there and reports its sizes
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/file_errors.h"
#include "ui/window/Unit1.h"
#include "ui/start/application.h"
#include "ui/shell/native.h"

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

QString Texts(const QList<QAbstractButton*>& buttons) {
    QStringList texts;
    for (const QAbstractButton* button : buttons) texts.append(button->text().remove(QLatin1Char('&')));
    return texts.join(QLatin1Char('|'));
}

// The open dialog's button texts and its folder label, then the window's own captions.
void ReportTheDialogAndTheCaptions() {
    QFileDialog& dialog = Form1->OpenDialog1->Dialog();
    dialog.show();
    const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    Report(QStringLiteral("DIALOG|%1|%2").arg(buttons ? Texts(buttons->buttons()) : "?", lookIn ? lookIn->text() : "?"));
    QStringList captions = {Form1->windowTitle(), Form1->btnLoad->text(), Form1->btnSave->text()};
    for (int i = 0; i < Form1->PageControl1->count(); ++i) captions.append(Form1->PageControl1->tabText(i));
    captions.append(Form1->ckbx_Bloom->text());
    Report(QStringLiteral("CAPTIONS|") + captions.join(QLatin1Char('|')));
    dialog.reject();
}

// The name of the style under the program's own (PrismvaleStyle).
QString BaseStyleName() {
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    return style && style->baseStyle() ? style->baseStyle()->name() : QStringLiteral("?");
}

bool windowPainted = false;

// Reports, at the first paint of any window, whether the application has its window icon by then.
class IconAtFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            windowPainted = true;
            Report(QStringLiteral("FIRST_PAINT|%1").arg(QGuiApplication::windowIcon().isNull() ? "no icon" : "icon"));
        }
        return false;
    }
};

QString IconSizes() {
    QStringList sizes;
    for (const QSize& size : QGuiApplication::windowIcon().availableSizes()) sizes.append(QString::number(size.width()));
    return sizes.join(QLatin1Char(' '));
}

// Reports and closes every error box, and closes the main window once it is shown (and, withIcon, has painted
// and has its icon).
void WatchTheScreen(bool withDialog, bool withStyle, bool withIcon) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [withDialog, withStyle, withIcon] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            Report(QStringLiteral("BOX|%1|%2|%3|%4|%5")
                       .arg(box->windowTitle(), box->text())
                       .arg(int(box->icon()))
                       .arg(int(box->standardButtons()))
                       .arg(int(box->windowModality())));
            box->button(QMessageBox::Ok)->click();
        } else if (Form1 && Form1->isVisible() &&
                   (!withIcon || (windowPainted && !QGuiApplication::windowIcon().isNull()))) {
            Report(QStringLiteral("WINDOW|%1").arg(Form1->windowTitle()));
            if (withIcon) Report(QStringLiteral("ICON|") + IconSizes());
            if (withDialog) ReportTheDialogAndTheCaptions();
            if (withStyle) Report(QStringLiteral("STYLE|") + BaseStyleName().toLower());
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
    // The mode is the probe's, not a file for the program: the start sequence sees the program's name and the
    // arguments after the mode (Qt's options, such as -style).
    std::vector<char*> arguments = {argv[0]};
    for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    const int code = RunApplication(int(arguments.size()) - 1, arguments.data(), [&](const std::optional<std::string>&) {
        WatchTheScreen(mode == "dialog", mode == "style", mode == "icon");
        if (mode == "icon") qApp->installEventFilter(new IconAtFirstPaint(qApp));
        if (mode == "throw-other") throw 42;
        if (mode == "throw-std") throw std::runtime_error("standard");
        if (mode == "throw-exception") throw EFOpenError("/x/a");
        platform.path = PathOfText(QDir::toNativeSeparators(folder.filePath(QStringLiteral("prismvale"))));
        CreateForm1(platform);
    });
    Report(QStringLiteral("EXIT|%1|%2").arg(code).arg(Form1 == nullptr ? "no window" : "window left"));
    return code;
}
