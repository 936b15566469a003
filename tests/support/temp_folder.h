#pragma once

#include <string>
#include <vector>

// A fresh folder under the system's temporary folder (or under parent, when given), removed with everything in
// it at the end of its scope.
class TempFolder {
public:
    explicit TempFolder(const std::string& parent = "");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, ending with the platform's separator.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Creates or replaces a file with exactly these bytes; throws std::runtime_error when it cannot.
void WriteBytes(const std::string& path, const std::string& bytes);

// A file's exact bytes; throws std::runtime_error when it cannot be read.
std::string ReadBytes(const std::string& path);

// The names in a folder, sorted, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& folder);
