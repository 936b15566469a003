/*
 * Runs file_holder.exe as a child so that another process holds a file open while a HeldFile
 * lives. The child gets one pipe as its input and one as its output, and its first output line
 * becomes the state. The destructor closes the input, which ends the child's wait, then waits for
 * the child to exit.
 */
#include "held_file.h"

#include "files/platform.h"
#include "files/windows/wide_text.h"
#include "lines/text_helpers.h"

namespace {

// A pipe whose one end the child inherits.
struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

Pipe InheritedPipe(bool childReads) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Pipe pipe;
    CreatePipe(&pipe.read, &pipe.write, &inherit, 0);
    // Only the child's end stays inheritable. If the child also inherited the parent's end, its
    // input would never end and the destructor would wait for ever.
    SetHandleInformation(childReads ? pipe.write : pipe.read, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

// file_holder.exe, built beside the test program.
std::wstring HolderPath() {
    return WideOf(PathFolder(SystemPlatform().ExecutablePath(), kPathSeparator) + "file_holder.exe");
}

// The first line the child writes, without its line end.
std::string FirstLine(HANDLE output) {
    // This reads one byte at a time and stops at a line end or when the pipe closes.
    std::string line;
    char c = 0;
    DWORD got = 0;
    while (ReadFile(output, &c, 1, &got, nullptr) && got == 1 && c != '\n' && c != '\r') line += c;
    return line;
}

}  // namespace

HeldFile::HeldFile(const std::string& mode, const std::string& path) {
    const Pipe input = InheritedPipe(true);
    const Pipe output = InheritedPipe(false);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.read;
    startup.hStdOutput = output.write;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = L"\"" + HolderPath() + L"\" " + WideOf(mode) + L" \"" + WideOf(path) + L"\"";
    const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process_);
    // Dropping these copies at once lets the read on output see the pipe close when the child
    // exits.
    CloseHandle(input.read);
    CloseHandle(output.write);
    input_ = input.write;
    state_ = started ? FirstLine(output.read) : "not started";
    CloseHandle(output.read);
}

HeldFile::~HeldFile() {
    CloseHandle(input_);
    if (!process_.hProcess) return;
    WaitForSingleObject(process_.hProcess, INFINITE);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
}
