#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lines/line_store.h"

// Whether the line's name (the text before its first "=") is name, letter case aside.
bool HasName(std::string_view line, std::string_view name);

// Where the names asked for first occur in the lines, kept exact through every change of the lines, so that
// asking again, or asking while handlers rewrite lines, scans nothing. Learn finds many names in one pass,
// so the 28 settings are read with one pass over the lines instead of one per name. An entry holds the
// index of the first line of that name, or -1 when no line has it.
class NameMemo {
public:
    // The first line of name, if it is known: true with index set, else false.
    bool Find(std::string_view name, int& index) const;
    void Remember(std::string_view name, int index);
    // Finds the first line of each name not known yet, in one pass over the lines.
    void Learn(const LineStore& lines, const std::vector<std::string_view>& names);

    // The lines changed; called after the change.
    void Forget() { entries_.clear(); }
    void LineReplaced(int index, std::string_view line);
    void LineAdded(int index, std::string_view line);
    void LineDeleted(int index);

private:
    struct Entry {
        std::string name;
        int index;
    };
    // The names a line may have, told by its first two bytes: most lines are none of the names' on that alone.
    class Starts {
    public:
        // For the entries at these indexes, whose names hold no "=", and which must not move while it is used.
        Starts(const std::vector<Entry>& entries, const std::vector<std::size_t>& names);
        // The indexes of the entries whose name a line may have, told by its first two bytes (head, which may
        // run past a shorter line), or null when it has none of them. Inline, as it is asked for every line.
        const std::vector<std::size_t>* Candidates(std::string_view head) const {
            if (head.empty()) return nullptr;
            if (head[0] == '=') return &startsWithEquals_;
            if (head.size() < 2) return nullptr;
            const std::uint8_t bucket = bucketOf_[PairOf(head[0], head[1])];
            return bucket == 0 ? nullptr : &buckets_[bucket - 1];
        }

    private:
        // A line's first two bytes, letter case aside.
        std::size_t PairOf(char first, char second) const {
            return std::size_t{folded_[static_cast<unsigned char>(first)]} << 8 | folded_[static_cast<unsigned char>(second)];
        }

        std::array<unsigned char, 256> folded_;  // each byte as AnsiCompareText takes it
        // By a line's first two bytes, letter case aside: 1 + the index of the bucket of the names that start
        // so, or 0. There are never more than kMostNames.
        std::vector<std::uint8_t> bucketOf_;
        std::vector<std::vector<std::size_t>> buckets_;
        std::vector<std::size_t> startsWithEquals_;  // the empty name's
    };
    // Enough for the settings and the names a program asks for; past it, the memo starts again.
    static constexpr std::size_t kMostNames = 64;
    std::vector<Entry> entries_;
};
