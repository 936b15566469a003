// The program's file and settings work timed beside the plain byte work it is held against.
// Reads the generated files from the folder in PRISMVALE_BENCH_DIR (see scripts/bench):
// 10KB.ini, 10MB.ini, 100MB.ini by size, 1klines.ini and 1Mlines.ini by line count.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "plain_io.h"
#include "files/backup_name.h"
#include "files/file_commands.h"
#include "files/line_files.h"
#include "support/headless_file_window.h"

namespace fs = std::filesystem;

namespace {

std::string gDir;

std::string Input(const std::string& name) { return gDir + "/" + name + ".ini"; }

// A private copy of the input and an empty program folder for one benchmark, so runs never share files.
struct Workspace {
    std::string folder, file, backups;
    Workspace(const std::string& name, const std::string& task) {
        folder = gDir + "/work-" + task + "-" + name + "/";
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder + "UTEngine.ini";
        fs::copy_file(Input(name), file);
        backups = folder + "Backup/";
    }
    ~Workspace() { fs::remove_all(folder); }
    // Backups pile up one per Save; dropping them keeps the disk and the page cache the same for every run.
    void DropBackups() const {
        if (fs::exists(backups))
            for (const auto& entry : fs::directory_iterator(backups)) fs::remove(entry.path());
    }
};

void ReadPlain(benchmark::State& state, const std::string& name) {
    const std::string path = Input(name);
    for (auto _ : state) benchmark::DoNotOptimize(ReadBytes(path).Size());
}

void Load(benchmark::State& state, const std::string& name) {
    const std::string path = Input(name);
    for (auto _ : state) {
        TStringList lines;
        LoadFromFile(lines, path);
        benchmark::DoNotOptimize(lines.Count());
    }
}

// Gives the processor's caches other data to hold, outside the timing, as they hold other data when a user's one
// Load begins. In a tight loop of reads the file's page-cache pages and the room read into stay cached from the
// round before, as long as nothing else touches memory: that favours whichever side looks at the bytes least.
void EvictCaches(benchmark::State& state) {
    state.PauseTiming();
    static std::vector<unsigned char> other(std::size_t{256} << 20);
    for (std::size_t at = 0; at < other.size(); at += 64) other[at] = static_cast<unsigned char>(other[at] + 1);
    benchmark::ClobberMemory();
    state.ResumeTiming();
}

void ReadPlainFromColdCaches(benchmark::State& state, const std::string& name) {
    const std::string path = Input(name);
    for (auto _ : state) {
        EvictCaches(state);
        benchmark::DoNotOptimize(ReadBytes(path).Size());
    }
}

void LoadFromColdCaches(benchmark::State& state, const std::string& name) {
    const std::string path = Input(name);
    for (auto _ : state) {
        EvictCaches(state);
        TStringList lines;
        LoadFromFile(lines, path);
        benchmark::DoNotOptimize(lines.Count());
    }
}

// Read the file, write the backup, write the new text: each write flushed to disk as Save does.
void SavePlain(benchmark::State& state, const std::string& name) {
    Workspace work(name, "plain");
    fs::create_directories(work.backups);
    TStringList edited;
    LoadFromFile(edited, work.file);
    edited.SetValues("Bloom", "FALSE");
    const std::string newText = edited.Text();
    const std::string backup = work.backups + "UTEngine.ini.-backup-.ini";
    // Held from one round to the next: Save streams the file on disk through a small buffer, so the plain work
    // pays for no fresh memory either.
    std::string room(fs::file_size(work.file), '\0');
    for (auto _ : state) {
        WriteBytesSynced(backup, ReadBytesInto(work.file, room));
        WriteBytesSynced(work.file, newText);
        state.PauseTiming();
        work.DropBackups();
        state.ResumeTiming();
    }
}

// The real Save command over a document whose Bloom was just unticked.
void Save(benchmark::State& state, const std::string& name) {
    Workspace work(name, "save");
    const SystemPlatform platform;
    HeadlessFileWindow window;
    window.SetProgramFolder(work.folder);
    TStringList lines;
    LoadFromFile(lines, work.file);
    window.ShowDocument(work.file, std::move(lines), work.file);
    window.settings.CheckBox("Bloom").SetChecked(false);
    for (auto _ : state) {
        SaveCommand(window, platform);
        state.PauseTiming();
        work.DropBackups();
        state.ResumeTiming();
    }
}

// Every timed reading is a first reading: the controls start as after window creation, and the lines are a
// fresh copy of the file's, with nothing looked up or rewritten yet.
void ParseSettings(benchmark::State& state, const std::string& name) {
    FakeSettingsWindow window;
    TStringList file;
    LoadFromFile(file, Input(name));
    for (auto _ : state) {
        state.PauseTiming();
        window.Reset();
        window.text.Assign(file);
        state.ResumeTiming();
        ReadSettings(window.form);
    }
}

// The scan for the Bloom line in lines that have not looked it up before: each repetition loads the file
// afresh and times its one lookup.
void LineLookup(benchmark::State& state, const std::string& name) {
    TStringList document;
    LoadFromFile(document, Input(name));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(document.IndexOfName("Bloom"));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Nine repetitions of at least 0.2 s each give a steady median within the script's ten minutes; iterations, when
// given, fix the rounds of a repetition instead.
void Register(const char* task, void (*fn)(benchmark::State&, const std::string&), const std::string& name,
              int repetitions, int iterations = 0) {
    auto* benchmark = benchmark::RegisterBenchmark((std::string(task) + "/" + name).c_str(), fn, name)
                          ->Repetitions(repetitions)
                          ->DisplayAggregatesOnly(true)  // the file gets every repetition, for the spread
                          ->UseRealTime()
                          ->Unit(benchmark::kMicrosecond);
    if (iterations > 0)
        benchmark->Iterations(iterations);
    else
        benchmark->MinTime(0.2);
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = std::getenv("PRISMVALE_BENCH_DIR");
    if (!dir) {
        std::cerr << "prismvale_bench: set PRISMVALE_BENCH_DIR to the folder of the generated files\n";
        return 2;
    }
    gDir = dir;
    for (const std::string size : {"10KB", "10MB", "100MB"}) {
        Register("ReadPlain", ReadPlain, size, 9);
        Register("Load", Load, size, 9);
        // Twenty timed rounds a repetition, each after a sweep of the caches that costs more than the round.
        Register("ReadPlainCold", ReadPlainFromColdCaches, size, 9, 20);
        Register("LoadCold", LoadFromColdCaches, size, 9, 20);
        Register("SavePlain", SavePlain, size, 9);
        Register("Save", Save, size, 9);
        Register("ParseSettings", ParseSettings, size, 9);
    }
    for (const std::string lines : {"1klines", "1Mlines"})
        benchmark::RegisterBenchmark(("LineLookup/" + lines).c_str(), LineLookup, lines)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(21)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
