#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lines/line_store.h"
#include "lines/name_memo.h"

// An ordered list of 8-bit lines with name=value lookup; the lines are the only copy of the text.
// Subclasses that show the lines (a text pane) observe every change through the protected hooks.
class TStrings {
public:
    virtual ~TStrings() = default;

    int Count() const { return store_.Count(); }
    // The line's bytes; the view is valid until the lines next change.
    std::string_view Strings(int index) const;

    int Add(std::string line);
    void Put(int index, std::string line);
    void Delete(int index);
    void Clear();
    // Copies the other list's lines at little cost: the bytes they were read from are shared, and so are the
    // places of the lines until either list changes a line; only the lines rewritten since the reading are
    // copied. Later changes to either list leave the other as it is.
    void Assign(const TStrings& other);
    // Takes the other list's lines over instead of copying them; the other list is left empty.
    void Assign(TStrings&& other);
    void SetLines(const std::vector<std::string>& lines);
    // The bytes the lines were read from, which every copy made by Assign shares; they go with the last list
    // that holds them. Null when there are none.
    const std::shared_ptr<const Bytes>& SharedBytes() const { return store_.SharedBuffer(); }

    // The indexes of the count longest lines in bytes, in no particular order; of lines as long, the first.
    std::vector<int> LongestLines(std::size_t count) const;

    // The first line of that name, or -1. Names found once are remembered, exactly, through every change.
    int IndexOfName(std::string_view name) const;
    // Finds the first lines of these names in one pass over the lines, for the lookups that follow.
    void IndexNames(const std::vector<std::string_view>& names) const { names_.Learn(store_, names); }
    std::string Values(std::string_view name) const;
    void SetValues(std::string_view name, std::string_view value);

    // The lines as text, every line followed by CR LF.
    std::string Text() const;
    // Makes the lines those of the text, which the list keeps as it is: CR LF, a lone CR and a lone LF each
    // end one line, and a final break adds no empty line.
    void SetText(std::string_view text) { SetText(Bytes(text)); }
    // As above, keeping the bytes themselves as the lines' store. With NulByte::IsNotText, a text holding a NUL
    // is refused: false, and the lines stay as they were. The bytes are taken only when the lines are made. The
    // room for the places of the lines is given the advice.
    bool SetText(Bytes&& text, NulByte nul = NulByte::IsData, RoomAdvice advice = nullptr);

protected:
    // Called after the change is made to the lines.
    virtual void LinesReplaced() {}
    virtual void LineAdded(int /*index*/) {}
    virtual void LineChanged(int /*index*/) {}
    virtual void LineDeleted(int /*index*/) {}

private:
    void CheckIndex(int index) const;
    LineStore store_;
    mutable NameMemo names_;
};

// The plain line list, shown nowhere.
class TStringList final : public TStrings {};
