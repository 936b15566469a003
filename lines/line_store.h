#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lines/bytes.h"
#include "lines/line_places.h"
#include "lines/nul_byte.h"

// The lines of one text, stored once: the bytes as read stay whole in one buffer, with the place where every
// line starts in it, and a line written since is held apart in a slot of its own. So loading copies no line,
// rewriting a line touches that line alone, and a line costs its bytes and 4 bytes more. A line in the buffer
// ends where the next one starts, less the break between them; a slot keeps where the line it took the place
// of started, which is where the line before it ends; a line whose next one was deleted is marked to end at its
// first break, so a line in the buffer never holds a break of its own. Indexes are checked by the caller. A copy of the store shares the buffer, which never changes
// once the store has it, and the places until either changes its lines; the last to let go of them frees them.
class LineStore {
public:
    int Count() const { return places_ ? static_cast<int>(places_->Size()) : 0; }
    // The buffer the lines are read from, shared with every copy of the store; null while there is none.
    const std::shared_ptr<const Bytes>& SharedBuffer() const { return buffer_; }

    // The line's bytes, valid until the lines next change.
    std::string_view At(int index) const {
        const auto line = static_cast<std::size_t>(index);
        const std::uint64_t place = places_->Get(line);
        const std::uint64_t number = place & LinePlaces::kNumber;
        if (place & LinePlaces::kApart) return apart_[number].line;
        if (place & LinePlaces::kEndsAtBreak) return UpToBreak(number);
        return InBuffer(number, StartAfter(line));
    }

    // A line met in a pass over the lines (VisitLines), valid while the pass is at it.
    class PassedLine {
    public:
        PassedLine(const LineStore& store, std::string_view buffer, std::uint64_t place, std::uint64_t next)
            : store_(store), buffer_(buffer), place_(place), next_(next) {}
        // The line's bytes.
        std::string_view Text() const {
            const std::uint64_t number = place_ & LinePlaces::kNumber;
            if (place_ & LinePlaces::kApart) return store_.apart_[number].line;
            if (place_ & LinePlaces::kEndsAtBreak) return store_.UpToBreak(number);
            return store_.InBuffer(number, next_);
        }
        // The most bytes the line can have, told without reading them.
        std::size_t SizeAtMost() const {
            if (place_ & LinePlaces::kApart) return Text().size();
            return static_cast<std::size_t>(next_ - (place_ & LinePlaces::kNumber));
        }
        // The line's first count bytes, where it has them, read without finding where it ends: a line shorter than
        // that may give its break and the bytes after it too.
        std::string_view Head(std::size_t count) const {
            if (place_ & LinePlaces::kApart) return Text().substr(0, count);
            return buffer_.substr(static_cast<std::size_t>(place_ & LinePlaces::kNumber), count);
        }

    private:
        const LineStore& store_;
        std::string_view buffer_;  // the store's
        std::uint64_t place_;
        std::uint64_t next_;  // where the line after it starts, or would
    };

    // Calls visit(index, line) with each line from first on, in order, while it returns true, line being a
    // PassedLine: a pass over many lines that reads each place once, and each line's bytes only as asked.
    template <typename Visit>
    void VisitLines(int first, Visit visit) const {
        const std::size_t count = places_ ? places_->Size() : 0;
        if (first < 0 || static_cast<std::size_t>(first) >= count) return;
        const std::string_view buffer = Buffer();
        std::uint64_t place = places_->Get(static_cast<std::size_t>(first));
        for (auto line = static_cast<std::size_t>(first); line < count; ++line) {
            const bool last = line + 1 == count;
            const std::uint64_t next = last ? 0 : places_->Get(line + 1);
            if (!visit(static_cast<int>(line), PassedLine(*this, buffer, place, last ? buffer.size() : Follows(next))))
                return;
            place = next;
        }
    }

    // Makes the lines those of bytes, which the store keeps as its buffer. With NulByte::IsNotText, bytes holding
    // a NUL are refused: false, and the lines stay as they were. The room for the places is given the advice.
    bool Adopt(Bytes&& bytes, NulByte nul = NulByte::IsData, RoomAdvice advice = nullptr);
    // Makes these the lines, kept in a new buffer each followed by CR LF; a line that holds a CR or a LF of its
    // own is held apart, as a rewritten line is, so that it keeps every byte through any change around it.
    void AdoptLines(const std::vector<std::string>& lines);
    // Each change is made whole or not at all: when memory runs out, the lines stay as they were.
    void Replace(int index, std::string line);
    void Append(std::string line);
    void Erase(int index);
    void Clear();

private:
    struct ApartLine {
        std::string line;
        std::uint64_t follows;  // where the line before it in the buffer ends, with its break
    };

    // Where the line after this one starts, or would: its break ends there.
    std::uint64_t StartAfter(std::size_t line) const {
        if (line + 1 == places_->Size()) return Buffer().size();
        return Follows(places_->Get(line + 1));
    }
    // Where the line before the one at place ends, with its break: that line's place in the buffer, or, for a
    // slot, the place of the line it took the place of.
    std::uint64_t Follows(std::uint64_t place) const {
        return place & LinePlaces::kApart ? apart_[place & LinePlaces::kNumber].follows : place & LinePlaces::kNumber;
    }
    // The line from begin up to its break, which ends at next: a LF, a CR, or both. The line holds neither.
    std::string_view InBuffer(std::uint64_t begin, std::uint64_t next) const {
        const char* bytes = Buffer().data();
        if (next > begin && bytes[next - 1] == '\n') --next;
        if (next > begin && bytes[next - 1] == '\r') --next;
        return {bytes + begin, static_cast<std::size_t>(next - begin)};
    }
    // The line from begin up to the first CR or LF, which a line in the buffer always meets before the next.
    std::string_view UpToBreak(std::uint64_t begin) const {
        const std::string_view rest = Buffer().substr(begin);
        return rest.substr(0, rest.find_first_of("\r\n"));
    }
    std::string_view Buffer() const { return buffer_ ? buffer_->View() : std::string_view(); }
    // Makes these the buffer and the places of the lines, with no line apart.
    void Keep(Bytes&& buffer, LinePlaces places);
    // The places, to be changed: copied first while a copy of the store shares them.
    LinePlaces& OwnPlaces();
    // Gives the line a slot of its own holding its bytes, following as given; the slot's place.
    std::uint64_t NewSlot(std::string line, std::uint64_t follows);

    std::shared_ptr<const Bytes> buffer_;
    // Null while there are no lines.
    std::shared_ptr<LinePlaces> places_;
    // A deque, so that adding a slot moves no other line's bytes.
    std::deque<ApartLine> apart_;
};
