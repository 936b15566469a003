/*
 * Tests how a word names a setting and how a stored text turns into a control state. SettingOfWord
 * gives a setting's index in kSettings for its key or its name in any letter case, and -1 for
 * anything else. StateOfValue gives an optional ControlState: `checked` for a switch, `position`
 * for a level, and nothing when the text is refused. WholeNumber reads a plain decimal int. The
 * level tests round-trip each track bar end through StoredValue and IntToStr.
 */
#include <gtest/gtest.h>

#include <climits>

#include "script/setting_words.h"
#include "lines/text_helpers.h"

namespace {

TEST(SettingWords, EverySettingIsNamedByItsKeyOrItsNameInAnyLetterCase) {
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingInfo& setting = kSettings[static_cast<std::size_t>(i)];
        std::string shouted(setting.key);
        // Each byte goes through unsigned char before toupper, because passing a negative char to
        // toupper is undefined.
        for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(SettingOfWord(setting.key), i) << setting.key;
        EXPECT_EQ(SettingOfWord(setting.name), i) << setting.name;
        EXPECT_EQ(SettingOfWord(shouted), i) << shouted;
    }
    // Only the whole word counts. A prefix, a padded word, a line with `=value` and a key with a
    // stray `b` are all refused.
    for (const char* other : {"", "Bloo", "Bloom ", " Bloom", "FramePainter", "bDetailMode", "Bloom=TRUE"})
        EXPECT_EQ(SettingOfWord(other), -1) << other;
}

TEST(SettingWords, ASwitchTakesTrueOrFalseInAnyLetterCaseAndNothingElse) {
    const SettingInfo& bloom = kSettings[KnownSetting("Bloom")];
    for (const char* on : {"TRUE", "true", "True", "tRuE"}) {
        ASSERT_TRUE(StateOfValue(bloom, on)) << on;
        EXPECT_TRUE(StateOfValue(bloom, on)->checked) << on;
    }
    for (const char* off : {"FALSE", "false", "False"}) {
        ASSERT_TRUE(StateOfValue(bloom, off)) << off;
        EXPECT_FALSE(StateOfValue(bloom, off)->checked) << off;
    }
    // Spaces around the word, digits and other yes/no words are all refused, so a switch takes
    // exactly two words.
    for (const char* other : {"", "1", "0", "yes", "on", " TRUE", "TRUE ", "TRUEE"})
        EXPECT_FALSE(StateOfValue(bloom, other)) << "'" << other << "'";
}

// Every level at both ends of its track bar and one step past each: the ends are taken as the positions that
// show them, what lies past them is refused.
TEST(SettingWords, ALevelTakesWhatItsTrackBarCanStandForAndNothingPastItsEnds) {
    for (const SettingInfo& setting : kSettings) {
        if (setting.kind != SettingKind::Level) continue;
        SCOPED_TRACE(std::string(setting.key));
        for (int position : {setting.trackMin, setting.trackMax}) {
            // StoredValue gives the level a position stands for; reading that level back as text
            // must land on the same position.
            const int level = StoredValue(setting, position);
            const std::optional<ControlState> state = StateOfValue(setting, IntToStr(level));
            ASSERT_TRUE(state) << level;
            EXPECT_EQ(state->position, position);
        }
        // long long keeps one past the ends from overflowing, since ParticleLODBias ends at
        // INT_MAX.
        const long long below = StoredValue(setting, setting.trackMin) - 1LL;
        const long long above = StoredValue(setting, setting.trackMax) + 1LL;
        EXPECT_FALSE(StateOfValue(setting, std::to_string(below))) << below;
        EXPECT_FALSE(StateOfValue(setting, std::to_string(above))) << above;
    }
}

TEST(SettingWords, MaxAnisotropyTakesItsSixLevelsOnly) {
    const SettingInfo& anisotropy = kSettings[KnownSetting("MaxAnisotropy")];
    const int levels[] = {0, 1, 2, 4, 8, 16};
    for (int position = 0; position < 6; ++position) {
        // Position p must come from the p-th table level, for example level 4 at position 3.
        const std::optional<ControlState> state = StateOfValue(anisotropy, IntToStr(levels[position]));
        ASSERT_TRUE(state) << levels[position];
        EXPECT_EQ(state->position, position);
    }
    // Reading accepts these, but no position of the track bar writes them.
    for (int between : {3, 5, 6, 7, 9, 15}) EXPECT_FALSE(StateOfValue(anisotropy, IntToStr(between))) << between;
}

TEST(SettingWords, ALevelIsAPlainWholeNumber) {
    const SettingInfo& detail = kSettings[KnownSetting("DetailMode")];
    // A sign other than a single leading minus, any space, a hex or `$` prefix, a fraction, an
    // exponent or a word is refused.
    for (const char* other : {"", "+1", " 1", "1 ", "01x", "0x1", "$1", "1.0", "1e0", "one", "-", "--1"})
        EXPECT_FALSE(StateOfValue(detail, other)) << "'" << other << "'";
    EXPECT_EQ(WholeNumber("-1"), -1);
    // The int limits bound WholeNumber: INT_MAX is read, and one more or a far longer number gives
    // nothing.
    EXPECT_EQ(WholeNumber("2147483647"), INT_MAX);
    EXPECT_FALSE(WholeNumber("2147483648"));
    EXPECT_FALSE(WholeNumber("99999999999999999999"));
}

}  // namespace
