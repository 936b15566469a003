/*
 * Tests ReadSettings and the control handlers through a FakeSettingsWindow. The window holds the
 * settings text, the message pane, the Save button and one row of controls per kSettings entry,
 * all bound together in `w.form`. A reading walks the rows in table order and sets each control
 * from the first line under its key. Each missing or defective value gets its DefectMessage, and
 * its controls are disabled. Controls whose state changes run their handlers, which write back
 * through the text list. Whether a handler writes depends on the valid flags the previous reading
 * left, so these tests depend on the order of readings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_settings_window.h"
#include "support/lines_of.h"
#include "settings/settings_logic.h"

namespace {

using Lines = std::vector<std::string>;

class Reading : public testing::Test {
protected:
    // Replaces the whole text, then reads it into the shared window, keeping the state earlier
    // readings left.
    void Read(const Lines& lines) {
        w.text.SetLines(lines);
        ReadSettings(w.form);
    }
    // True if any message-pane line equals the message exactly.
    bool HasMessage(const std::string& message) const {
        for (const auto& line : LinesOf(w.messages))
            if (line == message) return true;
        return false;
    }
    FakeSettingsWindow w;
};

struct SwitchCase {
    // An empty value means no line is written at all, which is different from `=` with nothing
    // after it.
    std::string value;  // empty: the key is missing
    bool valid, checked;
};

TEST_F(Reading, SwitchValuesForEveryCheckBox) {
    const SwitchCase cases[] = {
        {"=True", true, true},   {"=TRUE", true, true},    {"=true", true, true},   {"=tRuE", true, true},
        {"=False", true, false}, {"=FALSE", true, false},  {"=false", true, false}, {"= true", false, false},
        {"=true ", false, false}, {"=1", false, false},    {"=yes", false, false},  {"=", false, false},
        {"", false, false},
    };
    for (const SettingInfo& s : kSettings) {
        if (s.kind != SettingKind::Switch) continue;
        for (const auto& c : cases) {
            // Each case gets a fresh window so no flag from an earlier case leaks in.
            FakeSettingsWindow fresh;
            fresh.text.SetLines(c.value.empty() ? Lines{} : Lines{std::string(s.key) + c.value});
            ReadSettings(fresh.form);
            const std::string label = std::string(s.key) + c.value;
            EXPECT_EQ(fresh.Valid(s.name), c.valid) << label;
            EXPECT_EQ(fresh.CheckBox(s.name).Checked(), c.checked) << label;
            EXPECT_EQ(fresh.CheckBox(s.name).Enabled(), c.valid) << label;
            const Lines messages = LinesOf(fresh.messages);
            // The setting's DefectMessage must appear exactly when its value was refused.
            const bool listed = std::find(messages.begin(), messages.end(), DefectMessage(s)) != messages.end();
            EXPECT_EQ(listed, !c.valid) << label;
        }
    }
}

struct LevelCase {
    std::string name, stored;
    bool valid;
    int position;
};

TEST_F(Reading, LevelValuesForEveryTrackBar) {
    const LevelCase cases[] = {
        {"DetailMode", "0", true, 0},          {"DetailMode", "2", true, 2},
        {"DetailMode", "3", false, 0},         {"DetailMode", "-1", false, 0},
        {"DetailMode", "$2", true, 2},         {"DetailMode", " 1", true, 1},
        {"DetailMode", "1 ", false, 0},        {"DetailMode", "", false, 0},
        {"SkeletalMeshLODBias", "1", true, 1}, {"SkeletalMeshLODBias", "2", false, 0},
        {"MaxAnisotropy", "0", true, 0},       {"MaxAnisotropy", "1", true, 1},
        {"MaxAnisotropy", "2", true, 2},       {"MaxAnisotropy", "4", true, 3},
        {"MaxAnisotropy", "8", true, 4},       {"MaxAnisotropy", "16", true, 5},
        {"MaxAnisotropy", "3", true, 2},       {"MaxAnisotropy", "5", true, 3},
        {"MaxAnisotropy", "7", true, 3},       {"MaxAnisotropy", "9", true, 4},
        {"MaxAnisotropy", "15", true, 4},      {"MaxAnisotropy", "17", false, 0},
        {"MaxAnisotropy", "-1", false, 0},     {"ShadowFilterQualityBias", "-1", true, -1},
        {"ShadowFilterQualityBias", "1", true, 1}, {"ShadowFilterQualityBias", "-2", false, 0},
        {"ParticleLODBias", "2147483647", true, INT_MAX}, {"ParticleLODBias", "-1", false, 0},
        {"ParticleLODBias", "2147483648", false, 0},      {"ParticleLODBias", "0x10", true, 16},
    };
    for (const auto& c : cases) {
        FakeSettingsWindow fresh;
        // A single line under the setting's name, which equals its key for every level.
        fresh.text.SetLines({c.name + "=" + c.stored});
        ReadSettings(fresh.form);
        const std::string label = c.name + "=" + c.stored;
        EXPECT_EQ(fresh.Valid(c.name), c.valid) << label;
        EXPECT_EQ(fresh.TrackBar(c.name).Position(), c.position) << label;
        EXPECT_EQ(fresh.TrackBar(c.name).Enabled(), c.valid) << label;
        EXPECT_EQ(fresh.Label(c.name).Enabled(), c.valid) << label;
        const auto& m = LinesOf(fresh.messages);
        // Exactly one message for a refused level, and none for an accepted one.
        EXPECT_EQ(std::count(m.begin(), m.end(), c.name + " not found/defective!"), c.valid ? 0 : 1) << label;
        EXPECT_EQ(LinesOf(fresh.text), Lines{label}) << "a first reading never rewrites a level line";
    }
}

TEST_F(Reading, SmoothFrameRateIsReadOnlyUnderItsKey) {
    Read({"SmoothFrameRate=True"});
    // The line is under the name, not the key bSmoothFrameRate, so it counts as missing and is
    // left unchanged.
    EXPECT_FALSE(w.Valid("SmoothFrameRate"));
    EXPECT_TRUE(HasMessage("bSmoothFrameRate not found/defective!"));
    EXPECT_EQ(LinesOf(w.text), Lines{"SmoothFrameRate=True"});
}

TEST_F(Reading, EmptyTextListsAllTwentyEightInOrderAndEnablesSave) {
    Read({});
    Lines expected;
    // One message per setting, in table order.
    for (const SettingInfo& s : kSettings) expected.push_back(DefectMessage(s));
    EXPECT_EQ(LinesOf(w.messages), expected);
    for (const SettingInfo& s : kSettings) {
        EXPECT_FALSE(w.Valid(s.name));
        if (s.kind == SettingKind::Switch) {
            EXPECT_FALSE(w.CheckBox(s.name).Enabled()) << s.name;
        } else {
            EXPECT_FALSE(w.TrackBar(s.name).Enabled()) << s.name;
            EXPECT_FALSE(w.Label(s.name).Enabled()) << s.name;
        }
    }
    // Save is enabled even when every setting was refused.
    EXPECT_TRUE(w.saveButton.Enabled());
    EXPECT_TRUE(LinesOf(w.text).empty()) << "reading adds no lines for missing keys";
}

TEST_F(Reading, MessagesOfEveryReadingStandOneBelowTheOther) {
    Read({"Bloom=True"});
    const std::size_t first = LinesOf(w.messages).size();
    Read({"Bloom=True"});
    // The pane is appended to, not cleared, so two identical readings give twice the messages.
    EXPECT_EQ(LinesOf(w.messages).size(), 2 * first);
    const Lines messages = LinesOf(w.messages);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "UseVsync not found/defective!"), 2);
}

TEST_F(Reading, FirstReadingRewritesSwitchesStoredAsTrueOnly) {
    // Only switches that move to ticked are rewritten, as upper-case TRUE under the table's key.
    // `false` leaves the box as it was, and the level line `DetailMode=01` stays as stored. The
    // commented line is not a match because its name starts with `;`.
    Read({"[Visual]", "bloom=True", "UseVsync=false", "bSmoothFrameRate=tRUE", "DetailMode=01", "; Bloom=True"});
    EXPECT_EQ(LinesOf(w.text), (Lines{"[Visual]", "Bloom=TRUE", "UseVsync=false", "bSmoothFrameRate=TRUE",
                                     "DetailMode=01", "; Bloom=True"}));
    EXPECT_TRUE(w.CheckBox("Bloom").Checked());
    EXPECT_TRUE(w.Valid("Bloom"));
    EXPECT_EQ(w.TrackBar("DetailMode").Position(), 1);
}

TEST_F(Reading, OnlyTheFirstOccurrenceOfAKeyIsReadAndWritten) {
    // Sections are not told apart: only the first Bloom line, under [A], is read and rewritten.
    Read({"[A]", "Bloom=True", "[B]", "Bloom=True"});
    EXPECT_EQ(LinesOf(w.text), (Lines{"[A]", "Bloom=TRUE", "[B]", "Bloom=True"}));
}

TEST_F(Reading, LaterReadingStartsFromThePreviousState) {
    // The first reading sets the flags the later readings use.
    Read({"Bloom=True", "DetailMode=1", "Fullscreen=True"});
    struct Step {
        Lines text;
        Lines after;
    } steps[] = {
        // Same values: no control changes, so no line changes form.
        {{"bloom=True", "detailmode=1", "Fullscreen=True"}, {"bloom=True", "detailmode=1", "Fullscreen=True"}},
        // Changed values: the handlers run with the flags the previous reading left.
        {{"bloom=false", "detailmode=$2", "Fullscreen=yes"}, {"Bloom=FALSE", "DetailMode=2", "Fullscreen=yes"}},
        // DetailMode was good, Fullscreen defective: its box is unticked already, nothing written.
        {{"Bloom=false", "DetailMode=0", "Fullscreen=TRUE"}, {"Bloom=false", "DetailMode=0", "Fullscreen=TRUE"}},
    };
    for (const auto& step : steps) {
        Read(step.text);
        EXPECT_EQ(LinesOf(w.text), step.after);
    }
}

TEST_F(Reading, DefectiveSwitchThatWasTickedIsUntickedWithoutWriting) {
    // Bloom was valid and ticked; the defect unticks the box, but the handler writes nothing.
    Read({"Bloom=True"});
    Read({"Bloom=maybe"});
    EXPECT_FALSE(w.CheckBox("Bloom").Checked());
    EXPECT_EQ(LinesOf(w.text), Lines{"Bloom=maybe"});
}

TEST_F(Reading, DefectiveLevelKeepsItsPosition) {
    // A refused level keeps the position of the last good reading and is disabled.
    Read({"DetailMode=2"});
    Read({"DetailMode=3"});
    EXPECT_EQ(w.TrackBar("DetailMode").Position(), 2);
    EXPECT_FALSE(w.TrackBar("DetailMode").Enabled());
    EXPECT_TRUE(HasMessage("DetailMode not found/defective!"));
}

// Stored levels between the table's own show at a lower position; a handler that later runs writes the table level.
TEST_F(Reading, InBetweenAnisotropyLevelsInBothOrders) {
    // The first reading leaves MaxAnisotropy valid, so the move from 0 to position 3 writes the
    // table level.
    Read({"MaxAnisotropy=0"});
    Read({"MaxAnisotropy=5"});
    EXPECT_EQ(LinesOf(w.text), Lines{"MaxAnisotropy=4"}) << "the move to position 3 writes its table level";

    FakeSettingsWindow twice;
    // A fresh window read twice: the first reading never rewrites a level, and the second finds
    // position 3 already set, so no handler runs and 5 stays.
    for (int i = 0; i < 2; ++i) {
        twice.text.SetLines({"MaxAnisotropy=5"});
        ReadSettings(twice.form);
    }
    EXPECT_EQ(LinesOf(twice.text), Lines{"MaxAnisotropy=5"});
    EXPECT_EQ(twice.TrackBar("MaxAnisotropy").Position(), 3);
}

TEST_F(Reading, AThrowingHandlerEndsTheReadingQuietly) {
    // This reading leaves Bloom unticked and QualityBloom and UseVsync ticked and valid.
    Read({"Bloom=False", "QualityBloom=True", "UseVsync=True"});
    w.CheckBox("Bloom").OnClick = [] { throw std::runtime_error("handler failed"); };
    w.saveButton.SetEnabled(false);
    // Bloom moves to ticked and its handler throws. The bad QualityBloom and UseVsync values after
    // it are never reached, but the earlier DetailMode row is.
    Read({"Bloom=True", "QualityBloom=maybe", "UseVsync=false", "DetailMode=9"});
    EXPECT_TRUE(w.CheckBox("Bloom").Checked()) << "the box keeps the state that ran the handler";
    EXPECT_TRUE(w.CheckBox("QualityBloom").Checked()) << "rows after the failure keep the previous reading";
    EXPECT_TRUE(w.Valid("QualityBloom"));
    EXPECT_TRUE(w.CheckBox("UseVsync").Checked());
    EXPECT_FALSE(HasMessage("QualityBloom not found/defective!"));
    // Save was disabled before the reading and is enabled again even though the reading ended
    // early.
    EXPECT_TRUE(w.saveButton.Enabled());
}

TEST_F(Reading, AFailingMessagePaneEndsTheReadingQuietly) {
    struct FailingMessages : TStrings {
        void LineAdded(int) override { throw std::runtime_error("pane failed"); }
    } failing;
    // Uses the window's own text, button and rows, but a message pane whose every added line
    // throws.
    SettingsForm form{w.text, failing, w.saveButton, w.form.rows};
    w.text.SetLines({"Bloom=True"});
    ReadSettings(form);  // DetailMode, the first row, is missing
    // The throw comes at DetailMode's message, so Bloom is never set.
    EXPECT_FALSE(w.CheckBox("Bloom").Checked()) << "reading stopped at the first message";
    EXPECT_TRUE(w.saveButton.Enabled());
}

class Writing : public Reading {};

TEST_F(Writing, NothingIsWrittenBeforeAReading) {
    // No reading has run, so no handler writes, whatever the controls do.
    w.text.SetLines({"Bloom=True", "DetailMode=0"});
    w.CheckBox("Bloom").SetChecked(true);
    w.CheckBox("Bloom").SetChecked(false);
    w.TrackBar("DetailMode").UserScrollTo(2);
    EXPECT_EQ(LinesOf(w.text), (Lines{"Bloom=True", "DetailMode=0"}));
}

TEST_F(Writing, SwitchesWriteUpperCaseWordsUnderTheirKey) {
    // Lower-case keys are rewritten with the table's spelling.
    Read({"bloom=True", "bsmoothframerate=false"});
    w.CheckBox("Bloom").SetChecked(false);
    EXPECT_EQ(w.text.Strings(0), "Bloom=FALSE");
    w.CheckBox("Bloom").SetChecked(true);
    EXPECT_EQ(w.text.Strings(0), "Bloom=TRUE");
    w.CheckBox("SmoothFrameRate").SetChecked(true);
    EXPECT_EQ(w.text.Strings(1), "bSmoothFrameRate=TRUE");
}

TEST_F(Writing, LevelsWriteTheirPosition) {
    Read({"ShadowFilterQualityBias=0", "ParticleLODBias=0", "DetailMode=0"});
    // The position is clamped to the track bar's lower end, -1, before it is written.
    w.TrackBar("ShadowFilterQualityBias").UserScrollTo(-5);
    EXPECT_EQ(w.text.Strings(0), "ShadowFilterQualityBias=-1");
    // The top of ParticleLODBias is INT_MAX, and it is written in full as decimal.
    w.TrackBar("ParticleLODBias").UserScrollTo(INT_MAX);
    EXPECT_EQ(w.text.Strings(1), "ParticleLODBias=2147483647");
    w.TrackBar("ParticleLODBias").UserScrollTo(1234567890);
    EXPECT_EQ(w.text.Strings(1), "ParticleLODBias=1234567890");
}

TEST_F(Writing, AnisotropyPositionsWriteTableLevels) {
    Read({"MaxAnisotropy=16"});
    const std::string expected[] = {"0", "1", "2", "4", "8", "16"};
    for (int position = 0; position < 6; ++position) {
        // Each position writes its table level, not the position itself.
        w.TrackBar("MaxAnisotropy").UserScrollTo(position);
        EXPECT_EQ(w.text.Strings(0), "MaxAnisotropy=" + expected[position]);
    }
}

TEST_F(Writing, AScrollThatStaysRewritesInTheHandlersForm) {
    Read({"detailmode=$2"});
    // Even though the position does not change, the handler still runs and replaces `$2` with
    // plain decimal.
    w.TrackBar("DetailMode").UserScrollTo(5);  // clamped to 2, where it stood
    EXPECT_EQ(LinesOf(w.text), Lines{"DetailMode=2"});
}

TEST_F(Writing, AFlagLeftTrueForAMissingKeyAddsTheLine) {
    Read({"Bloom=True"});
    // The text is replaced without a reading, so Bloom's flag stays true, and SetValues appends
    // the missing line.
    w.text.SetLines({"[Visual]"});
    w.CheckBox("Bloom").SetChecked(false);
    EXPECT_EQ(LinesOf(w.text), (Lines{"[Visual]", "Bloom=FALSE"}));
}

}  // namespace
