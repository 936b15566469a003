#include "settings/line_list.h"

#include "settings/exceptions.h"
#include "settings/text_helpers.h"

namespace {

// Whether the line's name (the text before its first "=") is name. The comparison ignores case byte for
// byte and so never matches texts of two lengths: only a line with "=" just after name's length can match,
// and most lines are passed over on that one byte, without a search of the line for its "=".
bool HasName(std::string_view line, std::string_view name) {
    const std::size_t size = name.size();
    if (line.size() <= size || line[size] != '=') return false;
    const std::string_view candidate = line.substr(0, size);
    return candidate.find('=') == std::string_view::npos && AnsiCompareText(candidate, name) == 0;
}

}  // namespace

std::string_view TStrings::Strings(int index) const {
    CheckIndex(index);
    return store_.At(index);
}

void TStrings::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EStringListError(index);
}

int TStrings::Add(std::string line) {
    store_.Append(std::move(line));
    LineAdded(Count() - 1);
    return Count() - 1;
}

void TStrings::Put(int index, std::string line) {
    CheckIndex(index);
    store_.Replace(index, std::move(line));
    LineChanged(index);
}

void TStrings::Delete(int index) {
    CheckIndex(index);
    store_.Erase(index);
    LineDeleted(index);
}

void TStrings::Clear() {
    store_.Clear();
    LinesReplaced();
}

void TStrings::Assign(const TStrings& other) {
    store_ = other.store_;
    LinesReplaced();
}

void TStrings::Assign(TStrings&& other) {
    if (&other == this) return;
    store_ = std::move(other.store_);
    LinesReplaced();
    other.Clear();
}

void TStrings::SetLines(const std::vector<std::string>& lines) {
    store_.AdoptLines(lines);
    LinesReplaced();
}

void TStrings::SetText(std::string text) {
    store_.Adopt(std::move(text));
    LinesReplaced();
}

std::string TStrings::Text() const {
    std::size_t size = 0;
    for (int i = 0; i < Count(); ++i) size += store_.At(i).size() + 2;
    std::string text;
    text.reserve(size);
    for (int i = 0; i < Count(); ++i) text.append(store_.At(i)).append("\r\n");
    return text;
}

int TStrings::IndexOfName(std::string_view name) const {
    const int count = Count();
    for (int i = 0; i < count; ++i)
        if (HasName(store_.At(i), name)) return i;
    return -1;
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
