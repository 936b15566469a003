// The document the text pane observes: each change of its lines is told once, after it is made, with the
// lines it touched; and a pane shows a document that holds lines before the pane is made.
#include <gtest/gtest.h>

#include <QScrollBar>

#include <functional>
#include <string>
#include <vector>

#include "support/lines_of.h"
#include "ui/pane/text_document.h"
#include "ui/pane/text_pane.h"

namespace {

// One LinesChanged signal as the slot saw it. The lines copied at that moment show that the change
// was already made when it was told.
struct Told {
    TextDocument::Change change;
    LineRange lines;
    std::vector<std::string> after;  // the document's lines when it told
    friend bool operator==(const Told&, const Told&) = default;
};

// Lets gtest print a Told on failure as its change number, its range as first and count, and how
// many lines the document held.
void PrintTo(const Told& told, std::ostream* out) {
    *out << int(told.change) << " [" << told.lines.first << ", +" << told.lines.count << ") of "
         << told.after.size() << " lines";
}

// A change made through the TStrings interface, and every signal it must send, in order.
struct ChangeCase {
    const char* label;
    std::function<void(TStrings&)> change;
    std::vector<Told> told;
};

using Change = TextDocument::Change;
// Every case starts from these three lines.
const std::vector<std::string> kStart = {"[A]", "Bloom=True", "x=1"};

// A missing value is appended and told as Added at 3. Clear is Replaced with a count of 0. SetText
// splits on "\r\n", "\r" and "\n", and its final newline adds no empty line, so three lines are
// told. Every case expects exactly one signal.
TEST(TextDocument, TellsEachChangeWithTheLinesItTouched) {
    const ChangeCase cases[] = {
        {"put", [](TStrings& l) { l.Put(1, "Bloom=FALSE"); },
         {{Change::Changed, {1, 1}, {"[A]", "Bloom=FALSE", "x=1"}}}},
        {"set an existing value", [](TStrings& l) { l.SetValues("x", "2"); },
         {{Change::Changed, {2, 1}, {"[A]", "Bloom=True", "x=2"}}}},
        {"set a missing value", [](TStrings& l) { l.SetValues("y", "3"); },
         {{Change::Added, {3, 1}, {"[A]", "Bloom=True", "x=1", "y=3"}}}},
        {"add", [](TStrings& l) { l.Add("z"); }, {{Change::Added, {3, 1}, {"[A]", "Bloom=True", "x=1", "z"}}}},
        {"delete the first", [](TStrings& l) { l.Delete(0); }, {{Change::Deleted, {0, 1}, {"Bloom=True", "x=1"}}}},
        {"delete the last", [](TStrings& l) { l.Delete(2); }, {{Change::Deleted, {2, 1}, {"[A]", "Bloom=True"}}}},
        {"clear", [](TStrings& l) { l.Clear(); }, {{Change::Replaced, {0, 0}, {}}}},
        {"set lines", [](TStrings& l) { l.SetLines({"a", "b"}); }, {{Change::Replaced, {0, 2}, {"a", "b"}}}},
        {"set text", [](TStrings& l) { l.SetText("a\r\nb\rc\n"); }, {{Change::Replaced, {0, 3}, {"a", "b", "c"}}}},
        {"assign by copy", [](TStrings& l) { const TStringList other = ListOf({"q"}); l.Assign(other); },
         {{Change::Replaced, {0, 1}, {"q"}}}},
        {"assign by move", [](TStrings& l) { l.Assign(ListOf({"q", "r"})); }, {{Change::Replaced, {0, 2}, {"q", "r"}}}},
    };
    for (const ChangeCase& c : cases) {
        TextDocument document;
        // The starting lines are set before connecting, so their signal is not recorded.
        document.SetLines(kStart);
        std::vector<Told> told;
        QObject::connect(&document, &TextDocument::LinesChanged, [&](Change change, LineRange lines) {
            // Copies the lines inside the slot, so the copy shows the document as it was when it
            // told.
            told.push_back({change, lines, LinesOf(document)});
        });
        c.change(document);
        EXPECT_EQ(told, c.told) << c.label;
    }
}

// The document is filled before the pane exists, so the pane must read the lines it finds. A line
// of 200 'W's in a pane 200 wide needs a horizontal scroll range before anything is painted.
TEST(TextDocument, APaneMadeForADocumentThatHoldsLinesShowsThem) {
    TextDocument document;
    document.SetLines({"Bloom=True", std::string(200, 'W')});
    TextPane pane(document);
    pane.resize(200, 100);
    EXPECT_EQ(pane.LineText(1), QString(200, u'W'));
    EXPECT_GT(pane.TextWidth(), 200) << "the widest line is measured before the first paint";
    EXPECT_GT(pane.horizontalScrollBar()->maximum(), 0);
}

// Both panes exist before any line does. Each reads the same document object, not a copy, and ends
// with the same text after a set, a put and a delete.
TEST(TextDocument, TwoPanesShowOneDocumentAndEachChangeOfIt) {
    TextDocument document;
    TextPane first(document);
    TextPane second(document);
    document.SetLines({"a=1", "b=2"});
    document.Put(0, "a=3");
    document.Delete(1);
    for (const TextPane* pane : {&first, &second}) {
        EXPECT_EQ(&pane->Lines(), &document);
        EXPECT_EQ(pane->toPlainText(), "a=3");
    }
}

}  // namespace
