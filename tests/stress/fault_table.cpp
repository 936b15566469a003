/*
 * Gathers the FaultRows that cases record and prints them as a padded text table once every test
 * has finished. Rows live in a function-local static that RecordFaultRow appends to. A gtest
 * global environment prints them in its TearDown. Each column is as wide as its widest cell,
 * header included. The run fails when rows exist and none of them was tried.
 */
#include "fault_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// As a function-local static, the vector is built on first use, whatever order the static objects
// of other files are made in.
std::vector<FaultRow>& Rows() {
    static std::vector<FaultRow> rows;
    return rows;
}

void PrintTable(std::ostream& out, const std::vector<FaultRow>& rows) {
    // Pointers to members give the columns in print order, so the header and every row are read
    // through the same list.
    const std::vector<std::string FaultRow::*> columns = {
        &FaultRow::name, &FaultRow::means,    &FaultRow::run,    &FaultRow::error,     &FaultRow::window,
        &FaultRow::file, &FaultRow::size,     &FaultRow::identity, &FaultRow::backup, &FaultRow::leftovers,
        &FaultRow::verdict};
    const FaultRow header{"case",  "made by", "run",   "error shown", "window",          "UTEngine.ini after",
                          "size",  "is it",   "backup", "temporary files", "verdict"};
    std::vector<std::size_t> widths;
    for (auto column : columns) {
        // For example, a header "size" of 4 characters and a widest cell "65536 B" of 7 give a
        // width of 7.
        std::size_t width = (header.*column).size();
        for (const FaultRow& row : rows) width = std::max(width, (row.*column).size());
        widths.push_back(width);
    }
    const auto line = [&](const FaultRow& row) {
        out << "|";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string& cell = row.*columns[i];
            // The width is never less than the cell's size, so the padding count cannot wrap.
            out << " " << cell << std::string(widths[i] - cell.size(), ' ') << " |";
        }
        out << "\n";
    };
    line(header);
    out << "|";
    // Each dash run is the width plus 2, covering the space on either side of a cell.
    for (std::size_t width : widths) out << std::string(width + 2, '-') << "|";
    out << "\n";
    for (const FaultRow& row : rows) line(row);
}

// Prints the table once all tests of the run are done, whichever of them ran.
class FaultTableReport : public ::testing::Environment {
public:
    void TearDown() override {
        const std::vector<FaultRow>& rows = Rows();
        // With no rows, nothing is printed and no failure is added.
        if (rows.empty()) return;
        std::cout << "\nSave under faults\n";
        PrintTable(std::cout, rows);
        std::cout << std::flush;
        const bool allSkipped =
            std::all_of(rows.begin(), rows.end(), [](const FaultRow& row) { return row.run != "tried"; });
        if (allSkipped) ADD_FAILURE() << "every fault case was skipped, so nothing was shown to hold";
    }
};

// gtest takes the environment at static initialization and runs its TearDown after all tests.
[[maybe_unused]] ::testing::Environment* const kReport = ::testing::AddGlobalTestEnvironment(new FaultTableReport);

}  // namespace

void RecordFaultRow(FaultRow row) { Rows().push_back(std::move(row)); }
