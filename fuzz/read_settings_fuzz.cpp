// Reading the 28 settings from arbitrary text, several times into the same window, as loading one
// file after another does. Each reading is checked against a model of the window written here, and
// against the plain promises: a setting is valid exactly when its message is missing, and reading
// rewrites only the first line of a key, into Key=TRUE on a first reading and into Key=TRUE,
// Key=FALSE or Key=<integer> later.
//
// Input: up to four texts separated by NUL bytes, read one after another.
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check.h"
#include "reference_int.h"
#include "reference_text.h"
#include "support/fake_settings_window.h"
#include "support/lines_of.h"

namespace {

struct Row {
    std::string_view key;
    bool isSwitch;
    int acceptedMin = 0;
    int acceptedMax = 0;
    int trackMin = 0;
    int trackMax = 0;
};

Row Switch(std::string_view key) { return {key, true}; }
Row Level(std::string_view key, int acceptedMin, int acceptedMax, int trackMin, int trackMax) {
    return {key, false, acceptedMin, acceptedMax, trackMin, trackMax};
}

// Reading order, keys in the letters the program writes.
const std::array<Row, kSettingCount> kRows = {
    Level("DetailMode", 0, 2, 0, 2),
    Switch("bSmoothFrameRate"),
    Switch("StaticDecals"),
    Switch("DynamicDecals"),
    Switch("OnlyStreamInTextures"),
    Switch("EnableHighPolyChars"),
    Switch("Trilinear"),
    Switch("OneFrameThreadLag"),
    Switch("Fullscreen"),
    Switch("SpeedTreeLeaves"),
    Switch("SpeedTreeFronds"),
    Switch("DynamicLights"),
    Switch("DynamicShadows"),
    Switch("CompositeDynamicLights"),
    Switch("DirectionalLightmaps"),
    Switch("MotionBlur"),
    Switch("DepthOfField"),
    Switch("Bloom"),
    Switch("QualityBloom"),
    Switch("Distortion"),
    Switch("DropParticleDistortion"),
    Switch("LensFlares"),
    Switch("FogVolumes"),
    Switch("UseVsync"),
    Level("SkeletalMeshLODBias", 0, 1, 0, 1),
    Level("MaxAnisotropy", 0, 16, 0, 5),
    Level("ShadowFilterQualityBias", -1, 1, -1, 1),
    Level("ParticleLODBias", 0, INT_MAX, 0, INT_MAX),
};

// Anisotropy levels by track bar position.
constexpr int kAnisotropy[] = {0, 1, 2, 4, 8, 16};

bool IsAnisotropy(const Row& row) { return row.key == "MaxAnisotropy"; }

std::string Message(const Row& row) { return std::string(row.key) + " not found/defective!"; }

// The model's view of one setting's control and flag.
struct State {
    bool valid = false;
    bool checked = false;
    int position = 0;
    bool enabled = true;
};

std::string ValueOf(const std::vector<std::string>& lines, int index) {
    if (index < 0) return {};
    const std::string& line = lines[static_cast<std::size_t>(index)];
    return line.substr(line.find('=') + 1);
}

void ModelWrite(std::vector<std::string>& lines, std::string_view key, const std::string& value) {
    const std::string line = std::string(key) + "=" + value;
    const int index = reference::FirstLineNamed(lines, key);
    if (index < 0)
        lines.push_back(line);
    else
        lines[static_cast<std::size_t>(index)] = line;
}

// What one reading should do to the rows and the lines, and the messages it should add.
std::vector<std::string> ModelRead(std::array<State, kSettingCount>& states, std::vector<std::string>& lines) {
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const Row& row = kRows[i];
        State& state = states[i];
        const std::string value = ValueOf(lines, reference::FirstLineNamed(lines, row.key));
        if (row.isSwitch) {
            const bool on = reference::SameText(value, "true");
            if (on || reference::SameText(value, "false")) {
                state.valid = true;  // before the box changes: the change writes
                if (state.checked != on) {
                    state.checked = on;
                    ModelWrite(lines, row.key, on ? "TRUE" : "FALSE");
                }
                state.enabled = true;
            } else {
                state.valid = false;
                state.checked = false;  // the flag is already false: nothing written
                state.enabled = false;
                messages.push_back(Message(row));
            }
            continue;
        }
        const std::int64_t number = reference::ParseInt(value).value_or(-255);
        if (number < row.acceptedMin || number > row.acceptedMax) {
            state.valid = false;
            state.enabled = false;
            messages.push_back(Message(row));
            continue;
        }
        state.enabled = true;
        int position = static_cast<int>(number);
        if (IsAnisotropy(row)) {
            position = 0;
            for (int p = 0; p < 6; ++p)
                if (kAnisotropy[p] <= number) position = p;
        }
        if (position != state.position) {
            state.position = position;
            // The flag is still the previous reading's.
            if (state.valid)
                ModelWrite(lines, row.key, std::to_string(IsAnisotropy(row) ? kAnisotropy[position] : position));
        }
        state.valid = true;
    }
    return messages;
}

bool IsCanonicalInteger(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return text == "0" || text[0] != '0';
}

// The promise on its own: reading changes no line but the first line of one of the keys, and that
// only into one of the forms the change handlers write.
void CheckOnlyKeyLinesChanged(const std::vector<std::string>& before, const std::vector<std::string>& after,
                              bool firstReading) {
    FUZZ_CHECK(after.size() == before.size());
    // Each key's first line, looked up once: the lines a reading may change.
    std::array<int, kSettingCount> firstLines{};
    for (std::size_t i = 0; i < kSettingCount; ++i) firstLines[i] = reference::FirstLineNamed(before, kRows[i].key);
    for (std::size_t j = 0; j < before.size(); ++j) {
        if (after[j] == before[j]) continue;
        bool allowed = false;
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            const Row& row = kRows[i];
            if (firstLines[i] != static_cast<int>(j)) continue;
            const std::string prefix = std::string(row.key) + "=";
            if (after[j].compare(0, prefix.size(), prefix) != 0) continue;
            const std::string_view value = std::string_view(after[j]).substr(prefix.size());
            if (firstReading)
                allowed = row.isSwitch && value == "TRUE";
            else if (row.isSwitch)
                allowed = value == "TRUE" || value == "FALSE";
            else
                allowed = IsCanonicalInteger(value);
        }
        FUZZ_CHECK(allowed);
    }
}

std::array<std::pair<int, int>, kSettingCount> TrackRanges() {
    std::array<std::pair<int, int>, kSettingCount> ranges{};
    for (std::size_t i = 0; i < kSettingCount; ++i) ranges[i] = {kRows[i].trackMin, kRows[i].trackMax};
    return ranges;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> texts;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (texts.size() < 4) {
        const std::size_t nul = rest.find('\0');
        texts.push_back(rest.substr(0, nul));
        if (nul == std::string_view::npos) break;
        rest.remove_prefix(nul + 1);
    }

    // The properties below lean on this table matching the program's.
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        FUZZ_CHECK(kSettings[i].key == kRows[i].key);
        FUZZ_CHECK((kSettings[i].kind == SettingKind::Switch) == kRows[i].isSwitch);
    }

    FakeSettingsWindow window(TrackRanges());
    std::array<State, kSettingCount> model{};
    for (std::size_t reading = 0; reading < texts.size(); ++reading) {
        const std::vector<std::string> before = reference::SplitLines(texts[reading]);
        window.text.SetLines(before);
        const int messagesBefore = window.messages.Count();

        ReadSettings(window.form);

        const std::vector<std::string> after = LinesOf(window.text);
        const std::vector<std::string> messages = LinesOf(window.messages);
        const std::vector<std::string> added(messages.begin() + messagesBefore, messages.end());
        CheckOnlyKeyLinesChanged(before, after, reading == 0);
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            const bool reported = std::find(added.begin(), added.end(), Message(kRows[i])) != added.end();
            FUZZ_CHECK(window.valid[i] == !reported);
        }
        FUZZ_CHECK(window.saveButton.Enabled());

        std::vector<std::string> expectedLines = before;
        const std::vector<std::string> expectedMessages = ModelRead(model, expectedLines);
        FUZZ_CHECK(after == expectedLines);
        FUZZ_CHECK(added == expectedMessages);
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            const State& state = model[i];
            FUZZ_CHECK(window.valid[i] == state.valid);
            if (kRows[i].isSwitch) {
                FUZZ_CHECK(window.CheckBox(i).Checked() == state.checked);
                FUZZ_CHECK(window.CheckBox(i).Enabled() == state.enabled);
            } else {
                FUZZ_CHECK(window.TrackBar(i).Position() == state.position);
                FUZZ_CHECK(window.TrackBar(i).Enabled() == state.enabled);
                FUZZ_CHECK(window.Label(i).Enabled() == state.enabled);
            }
        }
    }
    return 0;
}
