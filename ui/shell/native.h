#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QWidget;

// What the window does the operating system's way. Written once per system: ui/shell/posix/native.cpp and
// ui/shell/windows/native.cpp, chosen by CMake (cmake/platform_folders.cmake).

// A path as the file commands hold it (the file system's bytes on POSIX systems, UTF-8 on Windows) as text
// for the screen and for Qt's file calls, and back.
QString PathText(const std::string& path);
std::string PathOfText(const QString& text);

// The folder the file dialog starts in until one is remembered; empty for the user's home folder.
std::string DesignInitialDir();

// Whether the file dialog is the system's own, through Qt's native dialog (Windows' Explorer dialog, with its
// places), or Qt's.
bool UsesSystemFileDialog();

// The pattern of the file dialog's filter "All", which shows every file.
QString AllFilesPattern();

// The program's arguments as text, its name first, Qt's own options among them, as the command line's parser
// reads them. Needs no application object.
QStringList ArgumentTexts(int argc, char** argv);

// The path of the argument that reads as text, held as the file commands hold paths.
std::string ArgumentPath(int argc, char** argv, const QString& text);

// The name of the system's own style: Windows' ("windowsvista", linked into the program) on Windows, Qt's
// Fusion elsewhere.
QString SystemStyleName();

// The families of the window's font, the first of them the face drawn: "MS Sans Serif" where the face it
// resolves to draws evenly at the display's scale, else the nearest face that does (EvenFontFamilies).
QStringList WindowFontFamilies();

// Gives the program's windows the program's icon, for their title bar, task bar entry and window switcher. On
// POSIX systems the desktop takes it from the window: the icon's PNGs built into the program (prismvale.qrc), at
// every size the desktop draws; the start gives it once the first window has painted (RunAfterFirstPaint). On
// Windows the exe's own icon resource (IDI_ICON1, packaging/windows), which Qt gives its windows' class when the
// program sets no icon, and which Windows loads at the sizes it draws, when it draws them: nothing is decoded
// before the window's first paint.
void UseProgramIcon();

// Gives the shown main window a single border that cannot be dragged, with minimise and maximise buttons.
// Qt gives a window of fixed size on Windows a sizing border and no maximise button; on POSIX systems the
// window manager decides. The client area keeps the size and place Qt gave it at the monitor's display scale.
void UseFixedSingleBorder(QWidget& window);

// Moves the shown window the least that brings its frame, as the system draws it at the monitor's scale, inside
// that monitor's work area (without the task bar); a frame larger than the area keeps its top-left corner there.
// False, and nothing done, where the system leaves the frame to others: on POSIX systems the window manager draws
// it, and Qt alone knows its margins.
bool FitFrameIntoWorkArea(QWidget& window);

// Makes the shown main window take its size at the new display scale when it moves to a monitor of another
// scale. On POSIX systems the window manager and Qt see to it.
void FollowMonitorScale(QWidget& window);

// Why no window can open here, in one line for standard error, or empty when one may; platformOption is the
// value of Qt's -platform option, or empty. On POSIX systems a platform that draws through a display server (Qt's
// default among them) needs one named in DISPLAY or WAYLAND_DISPLAY, and the option comes before QT_QPA_PLATFORM,
// as Qt takes them. A Windows program may always open windows: always empty.
QString WhyNoWindowCanOpen(const QString& platformOption);
