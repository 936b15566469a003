// The pane update of one control change: rewriting the Bloom line in the window's text pane, whose
// line list touches only that line's block. Needs a display; scripts/bench runs it offscreen.
// Reads 1klines.ini and 1Mlines.ini from the folder in PRISMVALE_BENCH_DIR.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>

#include "files/line_files.h"
#include "sample_median.h"
#include "ui/Unit1.h"
#include "ui/appearance.h"

namespace {

std::string gDir;

void PaneUpdate(benchmark::State& state, const std::string& name) {
    TStringList file;
    LoadFromFile(file, gDir + "/" + name + ".ini");
    // The program's own window, so the pane has the program's settings (no wrapping, no undo).
    TForm1 window;
    window.show();
    TStrings& lines = window.DocumentLines();
    lines.Assign(file);
    QApplication::processEvents();
    // The lookup is timed on its own elsewhere; here only the line's replacement in the pane counts.
    const int index = lines.IndexOfName("Bloom");
    bool on = false;
    SampleMedian median;
    for (auto _ : state) {
        std::string line = on ? "Bloom=TRUE" : "Bloom=FALSE";
        on = !on;
        median.Start();
        lines.Put(index, std::move(line));
        median.Stop(state);
        // Painting happens later in the event loop, as in the program; it is not part of the update.
        QApplication::processEvents();
    }
    median.Report(state);
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = std::getenv("PRISMVALE_BENCH_DIR");
    if (!dir) {
        std::cerr << "prismvale_pane_bench: set PRISMVALE_BENCH_DIR to the folder of the generated files\n";
        return 2;
    }
    gDir = dir;
    QApplication app(argc, argv);
    InitializeApplication(app);
    for (const std::string name : {"1klines", "1Mlines"})
        benchmark::RegisterBenchmark(("PaneUpdate/" + name).c_str(), PaneUpdate, name)
            ->UseManualTime()
            ->Iterations(2000)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
