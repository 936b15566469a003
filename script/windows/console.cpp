#include "script/console.h"
#include "script/console_answer.h"

#include <windows.h>
#include <shellapi.h>

#include "files/windows/wide_text.h"

// A program of the Windows GUI subsystem has no console of its own, and its caller's output reaches it only
// as handles: a file or a pipe when the caller redirected it, otherwise none (or one of a console it is not
// attached to). No window system is started for an answer (Qt's platform may not be up), so the last resort is
// the system's own message box.

namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The text in the ANSI code page with CR LF line ends, as a Windows console program's redirected output.
std::string AnsiWithCrLf(const std::wstring& wide) {
    std::wstring crlf;
    for (const wchar_t c : wide) {
        if (c == L'\n') crlf += L'\r';
        crlf += c;
    }
    if (crlf.empty()) return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, crlf.data(), int(crlf.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, crlf.data(), int(crlf.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// A console takes the text as it is; a file or a pipe gets it as AnsiWithCrLf makes it.
bool WriteTo(HANDLE handle, const std::wstring& text) {
    DWORD written = 0;
    if (IsConsole(handle)) return WriteConsoleW(handle, text.data(), DWORD(text.size()), &written, nullptr) != 0;
    const std::string bytes = AnsiWithCrLf(text);
    return WriteFile(handle, bytes.data(), DWORD(bytes.size()), &written, nullptr) != 0 &&
           written == DWORD(bytes.size());
}

// The output handle the caller gave, when there is one.
bool WriteToGivenHandle(DWORD which, const std::wstring& text) {
    const HANDLE given = GetStdHandle(which);
    if (given == nullptr || given == INVALID_HANDLE_VALUE || GetFileType(given) == FILE_TYPE_UNKNOWN) return false;
    return WriteTo(given, text);
}

// The console of the program that started this one (cmd, PowerShell), when there is one; attached once, for
// both the output and the messages.
bool WriteToParentConsole(const std::wstring& text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return false;
    const bool written = WriteTo(console, text);
    CloseHandle(console);
    return written;
}

// Where the user sees it: the given handle, else the parent's console; false when neither took it.
bool Write(DWORD which, const std::wstring& text) {
    if (text.empty()) return true;
    return WriteToGivenHandle(which, text) || WriteToParentConsole(text);
}

// The text without its last line ends, which a message box would show as empty lines.
std::wstring WithoutLastLineEnds(std::wstring text) {
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
    return text;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
    LocalFree(wide);
    return arguments;
}

void ShowConsoleAnswer(const std::string& out, const std::string& err) {
    const std::wstring wideOut = WideOf(out);
    const std::wstring wideErr = WideOf(err);
    const bool outShown = Write(STD_OUTPUT_HANDLE, wideOut);
    const bool errShown = Write(STD_ERROR_HANDLE, wideErr);
    if (outShown && errShown) return;
    const std::wstring unseen = WithoutLastLineEnds((outShown ? L"" : wideOut) + (errShown ? L"" : wideErr));
    MessageBoxW(nullptr, unseen.c_str(), L"Prismvale", MB_OK | (errShown ? MB_ICONINFORMATION : MB_ICONWARNING));
}
