#include "lines/line_list.h"

#include <functional>
#include <queue>
#include <utility>

#include "lines/exceptions.h"

std::string_view TStrings::Strings(int index) const {
    CheckIndex(index);
    return store_.At(index);
}

// One pass over the lines' sizes, with the line read in place (no call per line): a file of millions of short
// lines is searched as it is shown. Most lines are no longer than the shortest kept and pass on one comparison of
// where the next line starts, without a look at their bytes.
std::vector<int> TStrings::LongestLines(std::size_t count) const {
    // The least kept on top: the shortest, and of lines as long the last, which goes first.
    using Entry = std::pair<std::size_t, int>;  // size, the line's index negated
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> longest;
    if (count == 0) return {};
    store_.VisitLines(0, [&](int line, const LineStore::PassedLine& passed) {
        // Told by where the next line starts, without reading the line's bytes.
        if (longest.size() == count && passed.SizeAtMost() <= longest.top().first) return true;
        const std::size_t size = passed.Text().size();
        if (longest.size() == count && size <= longest.top().first) return true;
        longest.emplace(size, -line);
        if (longest.size() > count) longest.pop();
        return true;
    });
    std::vector<int> lines;
    for (; !longest.empty(); longest.pop()) lines.push_back(-longest.top().second);
    return lines;
}

void TStrings::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EStringListError(index);
}

int TStrings::Add(std::string line) {
    store_.Append(std::move(line));
    names_.LineAdded(Count() - 1, store_.At(Count() - 1));
    LineAdded(Count() - 1);
    return Count() - 1;
}

void TStrings::Put(int index, std::string line) {
    CheckIndex(index);
    store_.Replace(index, std::move(line));
    names_.LineReplaced(index, store_.At(index));
    LineChanged(index);
}

void TStrings::Delete(int index) {
    CheckIndex(index);
    store_.Erase(index);
    names_.LineDeleted(index);
    LineDeleted(index);
}

void TStrings::Clear() {
    store_.Clear();
    names_.Forget();
    LinesReplaced();
}

void TStrings::Assign(const TStrings& other) {
    store_ = other.store_;
    names_.Forget();
    LinesReplaced();
}

void TStrings::Assign(TStrings&& other) {
    if (&other == this) return;
    store_ = std::move(other.store_);
    names_.Forget();
    LinesReplaced();
    other.Clear();
}

void TStrings::SetLines(const std::vector<std::string>& lines) {
    store_.AdoptLines(lines);
    names_.Forget();
    LinesReplaced();
}

bool TStrings::SetText(Bytes&& text, NulByte nul, RoomAdvice advice) {
    if (!store_.Adopt(std::move(text), nul, advice)) return false;
    names_.Forget();
    LinesReplaced();
    return true;
}

std::string TStrings::Text() const {
    std::size_t size = 0;
    store_.VisitLines(0, [&](int, const LineStore::PassedLine& line) {
        size += line.Text().size() + 2;
        return true;
    });
    std::string text;
    text.reserve(size);
    store_.VisitLines(0, [&](int, const LineStore::PassedLine& line) {
        text.append(line.Text()).append("\r\n");
        return true;
    });
    return text;
}

int TStrings::IndexOfName(std::string_view name) const {
    int index = -1;
    if (names_.Find(name, index)) return index;
    store_.VisitLines(0, [&](int i, const LineStore::PassedLine& line) {
        if (HasName(line.Text(), name)) index = i;
        return index < 0;
    });
    names_.Remember(name, index);
    return index;
}

std::string TStrings::Values(std::string_view name) const {
    const int index = IndexOfName(name);
    if (index < 0) return {};
    return std::string(store_.At(index).substr(name.size() + 1));
}

void TStrings::SetValues(std::string_view name, std::string_view value) {
    int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    std::string line;
    line.reserve(name.size() + 1 + value.size());
    line.append(name).append("=").append(value);
    if (index >= 0)
        Put(index, std::move(line));
    else
        Add(std::move(line));
}
