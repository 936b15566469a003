// Another program that holds a file open, as a game or an editor would while Prismvale runs:
//   file_holder MODE PATH
// opens PATH as MODE says, writes "held" to standard output, and keeps it open until its standard
// input ends. MODE is
//   write      open for writing; others may read and write it too (a program writing its own file)
//   read       open for reading; others may read it, not write it
//   read-all   open for reading; others may do anything (a log viewer)
// It ends with 1, writing "cannot open", when the file cannot be opened so.
#include <windows.h>

#include <cstdio>

#include <shellapi.h>
#include <string>


namespace {

struct Mode {
    DWORD access;
    DWORD share;
};

bool ModeOf(const std::string& name, Mode& mode) {
    if (name == "write") mode = {GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE};
    else if (name == "read") mode = {GENERIC_READ, FILE_SHARE_READ};
    else if (name == "read-all") mode = {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE};
    else return false;
    return true;
}

// Waits until whoever started this program closes its standard input.
void WaitForTheEndOfInput() {
    char buffer[64];
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &got, nullptr) && got > 0) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    Mode mode{};
    if (argc != 3 || !ModeOf(argv[1], mode)) return 2;
    // argv holds the path in the ANSI code page; the wide command line holds it whole.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    const HANDLE file = CreateFileW(wide[2], mode.access, mode.share, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fputs("cannot open\n", stdout);
        return 1;
    }
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    WaitForTheEndOfInput();
    CloseHandle(file);
    return 0;
}
