#include "files/line_files.h"

#include <cstring>
#include <new>

#include "files/file_system.h"
#include "files/read_file.h"
#include "files/safe_write.h"
#include "files/file_errors.h"
#include "lines/line_breaks.h"

namespace {

// How many bytes a writer is handed at once: large enough that each write call moves much, small enough to
// add little to the program's memory.
constexpr std::size_t kPiece = 1 << 20;

// A list's lines, each followed by CR LF, gathered into pieces; a line longer than a piece goes out as it is.
class LinesSource final : public ByteSource {
public:
    explicit LinesSource(const TStrings& lines) : lines_(lines) { piece_.reserve(kPiece); }
    void Rewind() override {
        next_ = 0;
        longLineGiven_ = false;
    }
    std::string_view Next() override;
    std::uint64_t Size() override {
        std::uint64_t size = 0;
        for (int i = 0; i < lines_.Count(); ++i) size += lines_.Strings(i).size() + 2;
        return size;
    }

private:
    const TStrings& lines_;
    int next_ = 0;
    bool longLineGiven_ = false;  // the line at next_ went out on its own; its break comes next
    std::string piece_;
};

std::string_view LinesSource::Next() {
    piece_.clear();
    while (next_ < lines_.Count()) {
        const std::string_view line = lines_.Strings(next_);
        if (line.size() >= kPiece && !longLineGiven_) {
            if (!piece_.empty()) return piece_;
            longLineGiven_ = true;
            return line;
        }
        if (!piece_.empty() && piece_.size() + line.size() + 2 > kPiece) return piece_;
        if (!longLineGiven_) piece_.append(line);
        longLineGiven_ = false;
        piece_.append("\r\n");
        ++next_;
    }
    return piece_;
}

// The lines of a file on disk, each followed by CR LF, read and turned piece by piece: the bytes that loading
// the file and writing its lines would give. Fails as loading it would, when the reading fails or meets a NUL.
class FileLinesSource final : public ByteSource {
public:
    explicit FileLinesSource(const std::string& path) : path_(path), file_(path), room_(kPiece, '\0') {
        if (file_.Status() == ReadStatus::NotRegular) throw EFOpenError(path, "not a regular file");
        if (file_.Status() != ReadStatus::Done) throw EFOpenError(path);
        piece_.reserve(2 * kPiece + 2);
    }
    void Rewind() override {
        if (!file_.Rewind()) throw EFOpenError(path_);
        writer_ = CrLfWriter();
        ended_ = false;
    }
    std::string_view Next() override;

private:
    std::string path_;
    FileReader file_;
    std::string room_;
    std::string piece_;
    CrLfWriter writer_;
    bool ended_ = false;
};

std::string_view FileLinesSource::Next() {
    piece_.clear();
    while (piece_.empty() && !ended_) {
        std::size_t got = 0;
        if (!file_.Read(room_.data(), room_.size(), got)) throw EFOpenError(path_);
        const std::string_view read(room_.data(), got);
        if (read.find('\0') != std::string_view::npos) throw EFOpenError(path_, kNotATextFile);
        writer_.Append(read, piece_);
        if (got == 0) {
            writer_.Finish(piece_);
            ended_ = true;
        }
    }
    return piece_;
}

// The source of a file's lines, or the reader's refusal when its room does not fit in memory.
FileLinesSource SourceWithinMemory(const std::string& path) {
    try {
        return FileLinesSource(path);
    } catch (const std::bad_alloc&) {
        throw EFOpenError(path, kNotEnoughMemory);
    }
}

// The source of the lines, or the program's refusal when its room does not fit in memory.
LinesSource LinesWithinMemory(const TStrings& lines, const std::string& path) {
    try {
        return LinesSource(lines);
    } catch (const std::bad_alloc&) {
        throw EFCreateError(path, kNotEnoughMemory);
    }
}

}  // namespace

void LoadFromFile(TStrings& lines, const std::string& path) {
    // The NUL bytes that make the file no text are looked for in the same pass that finds where its lines start.
    Bytes bytes = ReadFileBytes(path, NulByte::IsData);
    // The list keeps the bytes and finds the place of every line in them, which takes memory of its own; the
    // list is replaced only once every place is found.
    bool text = false;
    try {
        text = lines.SetText(std::move(bytes), NulByte::IsNotText, AdviseLargePages);
    } catch (const std::bad_alloc&) {
        // The bytes stay the caller's when the lines cannot be made; a file that is no text is told so first.
        if (std::memchr(bytes.Data(), '\0', bytes.Size()) != nullptr) throw EFOpenError(path, kNotATextFile);
        throw EFOpenError(path, kNotEnoughMemory);
    }
    if (!text) throw EFOpenError(path, kNotATextFile);
}

void SaveToFile(const TStrings& lines, const std::string& path, FileIo& io) {
    LinesSource source = LinesWithinMemory(lines, path);
    WriteFileSafely(path, source, io);
}

bool SaveToNewFile(const TStrings& lines, const std::string& path, const std::string& accessOf, FileIo& io) {
    LinesSource source = LinesWithinMemory(lines, path);
    return WriteNewFile(path, source, accessOf, io);
}

void CheckLinesFile(const std::string& path) {
    FileLinesSource source = SourceWithinMemory(path);
    while (!source.Next().empty()) {
    }
}

bool CopyLinesToNewFile(const std::string& from, const std::string& path, FileIo& io) {
    FileLinesSource source = SourceWithinMemory(from);
    return WriteNewFile(path, source, from, io);
}
