#pragma once

#include <memory>
#include <string>

#include "files/byte_source.h"
#include "files/file_io.h"
#include "lines/line_list.h"

// A line list's file: read by the one reader, written by the safe writer.

// Makes the lines those of the file at path. Raises EFOpenError with path when the file cannot be read, is
// not a regular file, is not a text file (it holds a NUL byte) or its lines take more memory than there is;
// the list keeps its lines then.
void LoadFromFile(TStrings& lines, const std::string& path);

// Writes the lines, every one followed by CR LF, over the file at path, through io, in pieces: their text is
// never made whole. Raises as WriteFileSafely, and EFCreateError with path and "not enough memory" when even
// the room for one piece cannot be had.
void SaveToFile(const TStrings& lines, const std::string& path, FileIo& io = SystemFileIo());

// Writes the lines as SaveToFile does into a new file at path, never over one: false, with nothing written,
// when a file of that name is there. The new file takes the access of the file at accessOf, as WriteNewFile
// says. Raises as WriteNewFile and as SaveToFile.
bool SaveToNewFile(const TStrings& lines, const std::string& path, const std::string& accessOf,
                   FileIo& io = SystemFileIo());

// Writes what loading the file at from and saving its lines to a new file at path would write, reading and
// writing piece by piece, so that neither its lines nor its text are ever in memory whole. The copy takes the
// access of from, as WriteNewFile says. Raises as LoadFromFile for from, and as SaveToNewFile for path; a
// reading that fails part way leaves no file at path.
bool CopyLinesToNewFile(const std::string& from, const std::string& path, FileIo& io = SystemFileIo());

// A file on disk open to be copied as lines, read only as it is copied: opening it first tells whether it can
// be opened before anything is made for its copy.
class OpenLinesFile {
public:
    // Opens the file at path; raises as LoadFromFile does when it cannot be opened or is not a regular file.
    explicit OpenLinesFile(const std::string& path);
    ~OpenLinesFile();
    OpenLinesFile(const OpenLinesFile&) = delete;
    OpenLinesFile& operator=(const OpenLinesFile&) = delete;

    const std::string& Path() const { return path_; }
    // Its lines, each followed by CR LF, read from its first byte on each rewind; raises as LoadFromFile does
    // when the reading fails or meets a NUL.
    ByteSource& Lines() { return *lines_; }

private:
    std::string path_;
    std::unique_ptr<ByteSource> lines_;
};

// CopyLinesToNewFile for a file already open.
bool CopyLinesToNewFile(OpenLinesFile& from, const std::string& path, FileIo& io = SystemFileIo());
