#include "files/line_files.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "files/crlf_text.h"
#include "files/file_system.h"
#include "files/read_file.h"
#include "files/safe_write.h"
#include "files/file_errors.h"
#include "lines/bytes.h"
#include "lines/line_breaks.h"
#include "lines/room.h"

namespace {

// How many bytes a writer is handed at once: large enough that each write call moves much, small enough to
// add little to the program's memory.
constexpr std::size_t kPiece = 1 << 20;

// A list's lines, each followed by CR LF. Lines that stand in the bytes the list was read from, each followed
// there by CR LF and each right after the one before, go out as those bytes, without a copy; the others are
// gathered into pieces, and a line longer than a piece goes out as it is.
class LinesSource final : public ByteSource {
public:
    explicit LinesSource(const TStrings& lines) : lines_(lines), read_(lines.SharedBytes()) { piece_.reserve(kPiece); }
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
    // Where the line and its CR LF stand in the bytes read, or npos where they do not.
    std::size_t PlaceAsRead(std::string_view line) const;
    // A CR LF follows, in the bytes read, a line of them that ends at lineEnd.
    bool EndsWithCrLfAsRead(std::size_t lineEnd) const;
    // The lines from next_ on that stand as read, one after the other, up to a piece's worth (or one longer
    // line), passed over; empty when the line at next_ does not stand so.
    std::string_view RunAsRead();

    const TStrings& lines_;
    std::shared_ptr<const Bytes> read_;
    int next_ = 0;
    bool longLineGiven_ = false;  // the line at next_ went out on its own; its break comes next
    std::string piece_;
};

std::size_t LinesSource::PlaceAsRead(std::string_view line) const {
    if (!read_ || line.data() == nullptr) return std::string_view::npos;
    // Addresses as numbers: a line kept elsewhere is no part of these bytes, and ordering unrelated pointers is
    // not defined.
    const auto begin = reinterpret_cast<std::uintptr_t>(read_->Data());
    const auto at = reinterpret_cast<std::uintptr_t>(line.data());
    if (at < begin || at - begin > read_->Size()) return std::string_view::npos;
    const std::size_t place = at - begin;
    return EndsWithCrLfAsRead(place + line.size()) ? place : std::string_view::npos;
}

bool LinesSource::EndsWithCrLfAsRead(std::size_t lineEnd) const {
    const char* const bytes = read_->Data();
    return lineEnd + 2 <= read_->Size() && bytes[lineEnd] == '\r' && bytes[lineEnd + 1] == '\n';
}

std::string_view LinesSource::RunAsRead() {
    std::string_view line = lines_.Strings(next_);
    const std::size_t first = PlaceAsRead(line);
    if (first == std::string_view::npos) return {};
    std::size_t end = first + line.size() + 2;
    // A line that starts where the last one's CR LF ended lies in these bytes: only its own end is looked at.
    for (++next_; next_ < lines_.Count(); ++next_) {
        line = lines_.Strings(next_);
        if (line.data() != read_->Data() + end || end - first + line.size() + 2 > kPiece ||
            !EndsWithCrLfAsRead(end + line.size()))
            break;
        end += line.size() + 2;
    }
    return read_->View().substr(first, end - first);
}

std::string_view LinesSource::Next() {
    piece_.clear();
    if (next_ < lines_.Count() && !longLineGiven_) {
        const std::string_view run = RunAsRead();
        if (!run.empty()) return run;
    }
    while (next_ < lines_.Count()) {
        const std::string_view line = lines_.Strings(next_);
        if (line.size() >= kPiece && !longLineGiven_) {
            if (!piece_.empty()) return piece_;
            longLineGiven_ = true;
            return line;
        }
        if (!piece_.empty() && piece_.size() + line.size() + 2 > kPiece) return piece_;
        // The next lines as read go out on their own.
        if (!piece_.empty() && PlaceAsRead(line) != std::string_view::npos) return piece_;
        if (!longLineGiven_) piece_.append(line);
        longLineGiven_ = false;
        piece_.append("\r\n");
        ++next_;
    }
    return piece_;
}

// The lines of a file on disk, each followed by CR LF, read and turned piece by piece: the bytes that loading
// the file and writing its lines would give. Fails as loading it would, when the reading fails or meets a NUL.
// Whole lines that already end with CR LF, as most files' do, go out as they were read, without a copy.
class FileLinesSource final : public ByteSource {
public:
    explicit FileLinesSource(const std::string& path)
        : path_(path), file_(path), room_(Bytes::WithRoom(kLargeRoom)) {
        if (file_.Status() == ReadStatus::NotRegular) throw EFOpenError(path, "not a regular file");
        if (file_.Status() != ReadStatus::Done) throw EFOpenError(path);
        // A piece is read into the first large page: one fault, where the small pages of a fresh room would
        // each take one.
        AdviseLargePages(room_.Room(), room_.RoomLeft());
        piece_.reserve(2 * kPiece + 2);
    }
    void Rewind() override {
        if (!file_.Rewind()) throw EFOpenError(path_);
        writer_ = CrLfWriter();
        writerBetweenLines_ = true;
        ended_ = false;
        carried_ = 0;
    }
    std::string_view Next() override;

private:
    // The bytes read after those carried over, up to a piece in all; none at the end of the file.
    std::string_view ReadMore();
    // How many of the first bytes may go out as read: whole lines each ended by CR LF, leaving at most half a
    // room to carry over (so that each read fills at least half of it); none when they may not.
    std::size_t WholeLinesAsRead(std::string_view bytes) const;

    std::string path_;
    FileReader file_;
    Bytes room_;                // never filled before a read fills it
    std::size_t carried_ = 0;   // the bytes after the last line given out, carried to the next piece
    std::size_t carriedFrom_ = 0;
    std::string piece_;
    CrLfWriter writer_;
    // The writer was last given a whole line, so it stands as it did when new: only then may bytes go out as
    // read, past it.
    bool writerBetweenLines_ = true;
    bool ended_ = false;
};

std::string_view FileLinesSource::ReadMore() {
    char* const room = room_.Room();
    std::memmove(room, room + carriedFrom_, carried_);
    std::size_t got = 0;
    if (!file_.Read(room + carried_, kPiece - carried_, got)) throw EFOpenError(path_);
    const std::string_view read(room + carried_, got);
    if (read.find('\0') != std::string_view::npos) throw EFOpenError(path_, kNotATextFile);
    return got == 0 ? std::string_view() : read;
}

std::size_t FileLinesSource::WholeLinesAsRead(std::string_view bytes) const {
    const std::size_t lastBreak = bytes.rfind('\n');
    if (lastBreak == std::string_view::npos || bytes.size() - (lastBreak + 1) > kPiece / 2) return 0;
    return EveryLineEndsWithCrLf(bytes.substr(0, lastBreak + 1)) ? lastBreak + 1 : 0;
}

std::string_view FileLinesSource::Next() {
    piece_.clear();
    while (piece_.empty() && !ended_) {
        const std::string_view read = ReadMore();
        const std::string_view bytes(room_.Room(), carried_ + read.size());
        carried_ = 0;
        if (read.empty()) {
            writer_.Append(bytes, piece_);
            writer_.Finish(piece_);
            ended_ = true;
            break;
        }
        const std::size_t asRead = writerBetweenLines_ ? WholeLinesAsRead(bytes) : 0;
        if (asRead > 0) {
            carried_ = bytes.size() - asRead;
            carriedFrom_ = asRead;
            return bytes.substr(0, asRead);
        }
        writer_.Append(bytes, piece_);
        writerBetweenLines_ = bytes.back() == '\n';
    }
    return piece_;
}

// The source of a file's lines, or the reader's refusal when its room does not fit in memory.
std::unique_ptr<FileLinesSource> SourceWithinMemory(const std::string& path) {
    try {
        return std::make_unique<FileLinesSource>(path);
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

bool CopyLinesToNewFile(const std::string& from, const std::string& path, FileIo& io) {
    OpenLinesFile file(from);
    return CopyLinesToNewFile(file, path, io);
}

OpenLinesFile::OpenLinesFile(const std::string& path) : path_(path), lines_(SourceWithinMemory(path)) {}

OpenLinesFile::~OpenLinesFile() = default;

bool CopyLinesToNewFile(OpenLinesFile& from, const std::string& path, FileIo& io) {
    return WriteNewFile(path, from.Lines(), from.Path(), io);
}
