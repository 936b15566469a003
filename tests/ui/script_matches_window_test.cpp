// The script commands against the window itself: --get answers what the window's controls show for the same
// file, and --set of a setting leaves the file byte for byte as the window's control and Save leave it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "files/file_commands.h"
#include "files/line_files.h"
#include "script/settings_commands.h"
#include "lines/text_helpers.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "ui/start/application.h"
#include "ui/window/check_box.h"
#include "ui/window/setting_rows.h"
#include "ui/window/track_bar.h"
#include "window_fixture.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A window made as the program makes it, in a program folder of its own, with no Options.ini there.
struct FreshWindow {
    explicit FreshWindow(const std::string& programFolder) {
        platform.executablePath = programFolder + "prismvale";
        CreateForm1(platform);
        form = Form1;
    }
    ~FreshWindow() { delete Form1; }
    FreshWindow(const FreshWindow&) = delete;
    FreshWindow& operator=(const FreshWindow&) = delete;

    // Loads file into the window as Load does once the file is chosen.
    void Load(const std::string& file) {
        TStringList lines;
        LoadFromFile(lines, file);
        form->ShowDocument(file, std::move(lines), file);
    }

    TestPlatform platform;
    TForm1* form = nullptr;
};

// What the window's control of the setting shows: the value it stands for, or the message of a greyed-out one.
std::string WindowLine(TForm1& form, std::size_t index) {
    const SettingRow& row = kSettingRows[index];
    const SettingInfo& setting = kSettings[index];
    const std::string key(setting.key);
    if (row.checkBox) {
        const CheckBox* box = form.*row.checkBox;
        if (!box->isEnabled()) return DefectMessage(setting);
        return key + "=" + (box->isChecked() ? "TRUE" : "FALSE");
    }
    const TrackBar* bar = form.*row.trackBar;
    if (!bar->isEnabled()) return DefectMessage(setting);
    return key + "=" + IntToStr(StoredValue(setting, bar->Position()));
}

// What the window shows of file once a user has loaded it there.
std::string WindowAnswer(FreshWindow& window, const std::string& file) {
    window.Load(file);
    std::string answer;
    for (std::size_t i = 0; i < kSettingCount; ++i) answer += WindowLine(*window.form, i) + "\n";
    return answer;
}

// The texts of the fuzz targets' seed corpora that read as files: each text of an input, split at its NUL bytes.
std::vector<std::string> CorpusTexts() {
    std::vector<std::string> texts;
    for (const char* target : {"read_settings", "name_value", "lines"}) {
        const std::string folder = std::string(PRISMVALE_FUZZ_CORPUS) + "/" + target;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string bytes = ReadBytes(entry.path().string());
            std::size_t start = 0;
            for (std::size_t nul = bytes.find('\0'); ; nul = bytes.find('\0', start)) {
                texts.push_back(bytes.substr(start, nul == std::string::npos ? std::string::npos : nul - start));
                if (nul == std::string::npos) break;
                start = nul + 1;
            }
        }
    }
    return texts;
}

// A small generator of its own, seeded for the same files in every run. Not std::mt19937: on Windows Qt's own
// random generator is built on it, and the static Qt there was compiled apart from the tests.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}
    // The next number below bound (bound > 0), splitmix64's.
    std::size_t Below(std::size_t bound) {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>((z ^ (z >> 31)) % bound);
    }

private:
    std::uint64_t state_;
};

// An engine ini of random lines: each setting missing, stored well in some letter case, stored badly, or twice,
// in random order among other lines and sections, with random line ends.
std::string RandomIni(Draws& random) {
    const std::vector<std::string> switchValues = {"True", "TRUE", "false", "FaLsE", "", "1", "yes", " TRUE", "true "};
    const std::vector<std::string> levelValues = {"0",  "1",  "2",   "-1", "3",   "4",  "5",          "8",
                                                  "16", "17", "007", "$A", "0x2", "-0", "2147483647", "x", ""};
    const std::vector<std::string> ends = {"\r\n", "\n", "\r"};
    std::vector<std::string> lines = {"[Window.Layout]", "Painter=Plain.Brush", "[Other]"};
    for (const SettingInfo& setting : kSettings) {
        const std::vector<std::string>& values = setting.kind == SettingKind::Switch ? switchValues : levelValues;
        const int copies = static_cast<int>(random.Below(4)) - 1;  // -1 and 0: missing
        std::string key(setting.key);
        if (random.Below(5) == 0) key = Lower(key);
        for (int copy = 0; copy < copies; ++copy) lines.push_back(key + "=" + values[random.Below(values.size())]);
    }
    for (std::size_t i = lines.size(); i > 1; --i) std::swap(lines[i - 1], lines[random.Below(i)]);
    std::string text;
    for (const std::string& line : lines) text += line + ends[random.Below(ends.size())];
    return text;
}

class ScriptMatchesWindow : public testing::Test {
protected:
    std::string Folder(const std::string& name) {
        const std::string folder = root_.Path() + name + kSeparator;
        std::filesystem::create_directories(folder);
        return folder;
    }

    // --get of the text against the window's reading of it.
    void ExpectGetAsWindowShows(const std::string& text, const std::string& what) {
        SCOPED_TRACE(what);
        const std::string file = root_.Path() + "UTEngine.ini";
        WriteBytes(file, text);
        const ScriptAnswer answer = GetSettings({}, file);
        EXPECT_EQ(answer.exitCode, kDone);
        // One window loads every text in turn, as a user loads one file after another: a control left as an
        // earlier file set it would show here too. A window for each of the corpus's thousand texts took minutes
        // in the sanitized build.
        if (!window_) window_.emplace(Folder("window"));
        EXPECT_EQ(answer.out, WindowAnswer(*window_, file));
        EXPECT_EQ(ReadBytes(file), text) << "--get changed the file";
    }

    TempFolder root_;
    std::optional<FreshWindow> window_;
};

TEST_F(ScriptMatchesWindow, GetAnswersWhatTheWindowShowsForTheFuzzCorpus) {
    const std::vector<std::string> texts = CorpusTexts();
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) ExpectGetAsWindowShows(texts[i], "corpus text " + std::to_string(i));
}

TEST_F(ScriptMatchesWindow, GetAnswersWhatTheWindowShowsForRandomFiles) {
    Draws random(30);
    for (int i = 0; i < 60; ++i) ExpectGetAsWindowShows(RandomIni(random), "random file " + std::to_string(i));
}

// Each end of every setting's range, as --set words it and as the window's control takes it.
struct RangeEnd {
    std::size_t index;
    std::string value;  // as --set takes it
    bool checked;       // a switch's state
    int position;       // a level's position
};

std::vector<RangeEnd> RangeEnds() {
    std::vector<RangeEnd> ends;
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const SettingInfo& setting = kSettings[i];
        if (setting.kind == SettingKind::Switch) {
            ends.push_back({i, "TRUE", true, 0});
            ends.push_back({i, "false", false, 0});
            continue;
        }
        for (int position : {setting.trackMin, setting.trackMax})
            ends.push_back({i, IntToStr(StoredValue(setting, position)), false, position});
    }
    return ends;
}

// Two files in which every setting reads well: the one at the low ends (stored in the window's own letters),
// the other in the middle or at the high ends, stored in other letters (which reading rewrites).
std::vector<std::string> StartingFiles() {
    std::string low = "[Window.Layout]\r\n", high = "[Window.Layout]\n";
    for (const SettingInfo& setting : kSettings) {
        const std::string key(setting.key);
        const bool isSwitch = setting.kind == SettingKind::Switch;
        low += key + "=" + (isSwitch ? "FALSE" : IntToStr(StoredValue(setting, setting.trackMin))) + "\r\n";
        high += Lower(key) + "=" + (isSwitch ? "True" : setting.anisotropyScale ? "4" : "1") + "\n";
    }
    return {low + "Last=line", high + "; no line end at the last line"};
}

TEST_F(ScriptMatchesWindow, SetOfEachEndOfEveryRangeWritesTheFileAsTheWindowsControlAndSaveDo) {
    const std::vector<std::string> starts = StartingFiles();
    int compared = 0;
    for (std::size_t s = 0; s < starts.size(); ++s) {
        for (const RangeEnd& end : RangeEnds()) {
            const SettingInfo& setting = kSettings[end.index];
            SCOPED_TRACE("file " + std::to_string(s) + ", " + std::string(setting.key) + "=" + end.value);
            const std::string tag = std::to_string(compared++);
            const std::string scriptFile = Folder("script-game" + tag) + "UTEngine.ini";
            const std::string windowFile = Folder("window-game" + tag) + "UTEngine.ini";
            WriteBytes(scriptFile, starts[s]);
            WriteBytes(windowFile, starts[s]);

            TestPlatform scriptPlatform;
            scriptPlatform.executablePath = Folder("script-program" + tag) + "prismvale";
            const ScriptAnswer answer =
                SetSettings({std::string(setting.key) + "=" + end.value}, scriptFile, scriptPlatform);
            ASSERT_EQ(answer.exitCode, kDone) << answer.err;

            FreshWindow window(Folder("window-program" + tag));
            window.Load(windowFile);
            const SettingRow& row = kSettingRows[end.index];
            if (row.checkBox)
                (window.form->*row.checkBox)->SetChecked(end.checked);
            else
                (window.form->*row.trackBar)->SetPosition(end.position);
            SaveCommand(*window.form, window.platform);

            EXPECT_EQ(ReadBytes(scriptFile), ReadBytes(windowFile));
            const std::string backup = "Backup" + kSeparator + "UTEngine.ini.-14.03.2011 0,5-.ini";
            EXPECT_EQ(ReadBytes(root_.Path() + "script-program" + tag + kSeparator + backup),
                      ReadBytes(root_.Path() + "window-program" + tag + kSeparator + backup));
        }
    }
}

}  // namespace
