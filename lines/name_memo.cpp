#include "lines/name_memo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lines/text_helpers.h"

// The comparison ignores case byte for byte and so never matches texts of two lengths: only a line with "="
// just after name's length can match, and most lines are passed over on that one byte, without a search of
// the line for its "=".
bool HasName(std::string_view line, std::string_view name) {
    const std::size_t size = name.size();
    if (line.size() <= size || line[size] != '=') return false;
    const std::string_view candidate = line.substr(0, size);
    return candidate.find('=') == std::string_view::npos && AnsiCompareText(candidate, name) == 0;
}

bool NameMemo::Find(std::string_view name, int& index) const {
    for (const Entry& entry : entries_)
        if (entry.name.size() == name.size() && AnsiCompareText(entry.name, name) == 0) {
            index = entry.index;
            return true;
        }
    return false;
}

void NameMemo::Remember(std::string_view name, int index) {
    int known = 0;
    if (Find(name, known)) return;
    if (entries_.size() >= kMostNames) entries_.clear();
    entries_.push_back({std::string(name), index});
}

void NameMemo::Learn(const LineStore& lines, const std::vector<std::string_view>& names) {
    // Room for them all, so that no entry goes while the pass runs.
    if (entries_.size() + names.size() > kMostNames) entries_.clear();
    // The new names, by the length of their name, which is where a line's first "=" must stand.
    std::vector<std::vector<std::size_t>> byLength;
    std::size_t unknown = 0;
    std::size_t shortest = SIZE_MAX;
    for (const std::string_view name : names) {
        int known = 0;
        if (Find(name, known) || name.find('=') != std::string_view::npos) continue;
        Remember(name, -1);
        if (byLength.size() <= name.size()) byLength.resize(name.size() + 1);
        byLength[name.size()].push_back(entries_.size() - 1);
        shortest = std::min(shortest, name.size());
        ++unknown;
    }
    for (int i = 0; i < lines.Count() && unknown > 0; ++i) {
        const std::string_view line = lines.At(i);
        // A line no longer than the shortest name holds none of them: empty lines pass on this test.
        if (line.size() <= shortest) continue;
        const void* equals = std::memchr(line.data(), '=', std::min(line.size(), byLength.size()));
        if (!equals) continue;
        const std::size_t size = static_cast<const char*>(equals) - line.data();
        for (const std::size_t entry : byLength[size]) {
            Entry& e = entries_[entry];
            if (e.index < 0 && AnsiCompareText(line.substr(0, size), e.name) == 0) {
                e.index = i;
                --unknown;
            }
        }
    }
}

void NameMemo::LineReplaced(int index, std::string_view line) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        const bool named = HasName(line, entry->name);
        // The first line of that name lost it: where the next one is, is not known.
        if (entry->index == index && !named) {
            entry = entries_.erase(entry);
            continue;
        }
        if (named && (entry->index < 0 || entry->index > index)) entry->index = index;
        ++entry;
    }
}

void NameMemo::LineAdded(int index, std::string_view line) {
    for (Entry& entry : entries_)
        if (entry.index < 0 && HasName(line, entry.name)) entry.index = index;
}

void NameMemo::LineDeleted(int index) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->index == index) {
            entry = entries_.erase(entry);
            continue;
        }
        if (entry->index > index) --entry->index;
        ++entry;
    }
}
