#pragma once

#include <string>

// The operating system as the file commands see it. Tests derive from SystemPlatform and replace
// what they need (the program's path, the clock, the regional formats). SystemPlatform is written once
// per system: files/posix/system_platform.cpp, program_folders.cpp and format_date.cpp for POSIX systems,
// with the program's path from each system's own folder (files/linux/executable_path.cpp), and
// files/windows/system_platform.cpp, program_folders.cpp and format_date.cpp for Windows.

// What separates the folders of a path; the one place the program takes it from.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Who may use a folder the program makes.
enum class FolderAccess {
    Usual,      // as the user's file creation mask allows
    OwnerOnly,  // the user alone
};

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

struct RegionalSettings {
    // In the platform's own date format, which FormatDate takes: the C library's on POSIX systems (%d, %m,
    // %Y, %Ey, %Od, %b, ...), Windows' date picture on Windows (dd.MM.yyyy, M/d/yyyy, ...).
    std::string shortDateFormat = "%m/%d/%y";
    std::string decimalSeparator = ".";
};

// The user's own folders for one program, each ending with a separator; they need not exist yet.
struct UserFolders {
    std::string settings;  // for its settings, such as ~/.config/prismvale/
    std::string data;      // for the data it makes, such as ~/.local/share/prismvale/
};

class Platform {
public:
    virtual ~Platform() = default;
    // The running program's own file, as the operating system reports it.
    virtual std::string ExecutablePath() const = 0;
    // True only for an existing file; a folder does not count.
    virtual bool FileExists(const std::string& path) const = 0;
    // True only for an existing folder.
    virtual bool DirectoryExists(const std::string& path) const = 0;
    // Creates one folder whose parent exists, with that access; false when it could not.
    virtual bool CreateDirectory(const std::string& path, FolderAccess access) const = 0;
    // The local date and time of day with milliseconds.
    virtual LocalDateTime Now() const = 0;
    // The user's short date format and decimal separator.
    virtual RegionalSettings Regional() const = 0;
    // Whether a new file can be created in folder (ending with a separator): tried with a file of a name
    // of its own, removed at once.
    virtual bool CanCreateFileIn(const std::string& folder) const = 0;
    // Whether the program's folder (ending with a separator) is one the user put it in, a portable copy, rather than
    // a system's install: on POSIX systems a folder the user owns that is no system prefix's folder for programs
    // (/usr/bin, /usr/local/bin, the one the build installs into, ...), as root too; on Windows every folder, for
    // the setup installs for the user alone into a folder of the user's.
    virtual bool IsPlacedByUser(const std::string& programFolder) const = 0;
    // The user's own folders for this program (on Linux the XDG base folders, with their defaults).
    virtual UserFolders ProgramUserFolders() const = 0;
    // The date of when written by format, as the user's locale writes it: every conversion the C library's
    // date format knows, its E and O forms (eras, the locale's own digits) and month and day names included.
    virtual std::string FormatDate(const LocalDateTime& when, const std::string& format) const = 0;
};

// The real operating system.
class SystemPlatform : public Platform {
public:
    std::string ExecutablePath() const override;
    bool FileExists(const std::string& path) const override;
    bool DirectoryExists(const std::string& path) const override;
    bool CreateDirectory(const std::string& path, FolderAccess access) const override;
    LocalDateTime Now() const override;
    RegionalSettings Regional() const override;
    bool CanCreateFileIn(const std::string& folder) const override;
    bool IsPlacedByUser(const std::string& programFolder) const override;
    UserFolders ProgramUserFolders() const override;
    std::string FormatDate(const LocalDateTime& when, const std::string& format) const override;
};
