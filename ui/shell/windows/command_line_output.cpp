#include "ui/shell/native.h"

#include <windows.h>

#include <string>

// A program of the Windows GUI subsystem has no console of its own, and its caller's output reaches it only
// as handles: a file or a pipe when the caller redirected it, otherwise none (or one of a console it is not
// attached to). Qt's platform may not be up yet, so the last resort is a plain message box of the system's.

namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// A console takes the text as it is; a file or a pipe gets the ANSI code page and CR LF line ends, as a
// Windows console program's redirected output.
bool WriteTo(HANDLE handle, const QString& text) {
    DWORD written = 0;
    if (IsConsole(handle)) {
        const std::wstring wide = text.toStdWString();
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) != 0;
    }
    const QByteArray bytes = QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toLocal8Bit();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr) != 0 &&
           written == DWORD(bytes.size());
}

// The output handle the caller gave, when there is one.
bool WriteToGivenHandle(DWORD which, const QString& text) {
    const HANDLE given = GetStdHandle(which);
    if (given == nullptr || given == INVALID_HANDLE_VALUE || GetFileType(given) == FILE_TYPE_UNKNOWN) return false;
    return WriteTo(given, text);
}

// The console of the program that started this one (cmd, PowerShell), when there is one.
bool WriteToParentConsole(const QString& text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return false;
    const bool written = WriteTo(console, text);
    CloseHandle(console);
    return written;
}

}  // namespace

void ShowCommandLineAnswer(const QString& text, bool isMistake) {
    if (WriteToGivenHandle(isMistake ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE, text)) return;
    if (WriteToParentConsole(text)) return;
    const std::wstring wide = text.trimmed().toStdWString();
    MessageBoxW(nullptr, wide.c_str(), L"Prismvale", MB_OK | (isMistake ? MB_ICONWARNING : MB_ICONINFORMATION));
}
