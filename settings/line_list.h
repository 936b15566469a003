#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits bytes into lines: CR LF, a lone CR and a lone LF each end one line; a final break adds no empty line.
std::vector<std::string> SplitLines(std::string_view bytes);

// Joins lines into text, every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// An ordered list of 8-bit lines with name=value lookup; the lines are the only copy of the text.
// Subclasses that show the lines (a text pane) observe every change through the protected hooks.
class TStrings {
public:
    virtual ~TStrings() = default;

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& Strings(int index) const;
    const std::vector<std::string>& Lines() const { return lines_; }

    int Add(std::string line);
    void Put(int index, std::string line);
    void Delete(int index);
    void Clear();
    void Assign(const TStrings& other);
    // Takes the other list's lines over instead of copying them; the other list is left empty.
    void Assign(TStrings&& other);
    void SetLines(std::vector<std::string> lines);

    int IndexOfName(std::string_view name) const;
    std::string Values(std::string_view name) const;
    void SetValues(std::string_view name, std::string_view value);

    // The lines as text, every line followed by CR LF.
    std::string Text() const { return JoinLines(lines_); }
    // Makes the lines those of the text, split as SplitLines does.
    void SetText(std::string_view text) { SetLines(SplitLines(text)); }

protected:
    // Called after the change is made to the lines.
    virtual void LinesReplaced() {}
    virtual void LineAdded(int /*index*/) {}
    virtual void LineChanged(int /*index*/) {}
    virtual void LineDeleted(int /*index*/) {}

private:
    void CheckIndex(int index) const;
    std::vector<std::string> lines_;
};

// The plain line list, shown nowhere.
class TStringList final : public TStrings {};
