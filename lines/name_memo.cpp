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

NameMemo::Starts::Starts(const std::vector<Entry>& entries, const std::vector<std::size_t>& names)
    : bucketOf_(std::size_t{1} << 16, 0) {
    for (std::size_t byte = 0; byte < folded_.size(); ++byte) folded_[byte] = FoldCase(static_cast<unsigned char>(byte));
    for (const std::size_t entry : names) {
        const std::string& name = entries[entry].name;
        if (name.empty()) {
            startsWithEquals_.push_back(entry);
            continue;
        }
        // A name of one byte starts its lines with that byte and "=".
        std::uint8_t& bucket = bucketOf_[PairOf(name[0], name.size() > 1 ? name[1] : '=')];
        if (bucket == 0) {
            buckets_.emplace_back();
            bucket = static_cast<std::uint8_t>(buckets_.size());
        }
        buckets_[bucket - 1].push_back(entry);
    }
}

void NameMemo::Learn(const LineStore& lines, const std::vector<std::string_view>& names) {
    // Room for them all, so that no entry goes while the pass runs.
    if (entries_.size() + names.size() > kMostNames) entries_.clear();
    std::vector<std::size_t> unknown;
    for (const std::string_view name : names) {
        int known = 0;
        if (Find(name, known) || name.find('=') != std::string_view::npos) continue;
        Remember(name, -1);
        unknown.push_back(entries_.size() - 1);
    }
    if (unknown.empty()) return;
    const Starts starts(entries_, unknown);
    std::size_t longest = 0;
    for (const std::size_t entry : unknown) longest = std::max(longest, entries_[entry].name.size());
    std::size_t left = unknown.size();
    // Most lines are told from the names by their first bytes alone, read without finding where the line ends:
    // its first two, then the "=" after a name.
    lines.VisitLines(0, [&](int i, const LineStore::PassedLine& passed) {
        const std::string_view head = passed.Head(longest + 1);
        const std::vector<std::size_t>* candidates = starts.Candidates(head);
        if (!candidates) return true;
        for (const std::size_t candidate : *candidates) {
            Entry& entry = entries_[candidate];
            const std::size_t size = entry.name.size();
            if (entry.index >= 0 || head.size() <= size || head[size] != '=') continue;
            if (HasName(passed.Text(), entry.name)) {
                entry.index = i;
                --left;
            }
        }
        return left > 0;
    });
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
