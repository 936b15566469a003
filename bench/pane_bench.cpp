// One setting change in the program's own window, as the user makes it: the handler's rewrite of the Bloom
// line (the lookup of the line and its replacement in the pane) and the repaint that follows in the event
// loop. Timed with the Bloom line out of view (the pane at the top of the file) and in view (scrolled to
// it), at 1,000 and 1,000,000 lines; and the pane's share alone: the replacement of a known line and the
// repaint, without the lookup. Needs a display; scripts/bench runs it offscreen. Reads 1klines.ini and
// 1Mlines.ini from the folder in PRISMVALE_BENCH_DIR.

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <cstdlib>
#include <iostream>
#include <string>

#include "files/line_files.h"
#include "sample_median.h"
#include "ui/window/Unit1.h"
#include "ui/shell/appearance.h"

namespace {

std::string gDir;

enum class Part { WholeChange, PaneShare };

void SettingChange(benchmark::State& state, const std::string& name, Part part, bool inView) {
    TStringList file;
    LoadFromFile(file, gDir + "/" + name + ".ini");
    // The program's own window and pane, shown, with the file as a load leaves it.
    TForm1 window;
    window.show();
    TStrings& lines = window.DocumentLines();
    lines.Assign(std::move(file));
    const int index = lines.IndexOfName("Bloom");
    auto* pane = qobject_cast<QAbstractScrollArea*>(window.Component("Memo1"));
    pane->verticalScrollBar()->setValue(inView ? index - 5 : 0);
    QApplication::processEvents();
    bool on = false;
    SampleMedian median;
    for (auto _ : state) {
        const char* value = on ? "TRUE" : "FALSE";
        on = !on;
        median.Start();
        if (part == Part::WholeChange)
            lines.SetValues("Bloom", value);
        else
            lines.Put(index, std::string("Bloom=") + value);
        // The repaint the change asks for happens here, as it does in the program's event loop.
        QApplication::processEvents();
        median.Stop(state);
    }
    median.Report(state);
}

void Register(const std::string& label, const std::string& name, Part part, bool inView) {
    benchmark::RegisterBenchmark(label.c_str(), SettingChange, name, part, inView)
        ->UseManualTime()
        ->Iterations(name == "1klines" ? 1000 : 100)
        ->Repetitions(5)
        ->Unit(benchmark::kMicrosecond);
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
        for (const bool inView : {false, true}) {
            const std::string where = inView ? "/inview" : "/outofview";
            Register("SettingChange/" + name + where, name, Part::WholeChange, inView);
            Register("PaneShare/" + name + where, name, Part::PaneShare, inView);
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
