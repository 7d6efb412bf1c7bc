#include "game/shell/highscore_name.h"

#include <gtest/gtest.h>

#include "game/shell/text.h"

namespace k3::shell {
namespace {

TEST(HighscoreName, WhichCharactersTheEntryTakes) {
    struct Case {
        int typed;
        int key;  // 0: refused
    } cases[] = {
        {'a', 'A'},
        {'z', 'Z'},
        {'A', 'A'},
        {'M', 'M'},
        {'0', '0'},
        {'9', '9'},
        {' ', ' '},
        {'!', '!'},
        {'?', '?'},
        {',', ','},
        {'-', '-'},
        {'.', '.'},
        {'/', '/'},
        {':', ':'},
        {';', ';'},
        {8, 8},
        {13, 13},
        {27, 27},
        {196, 196},
        {214, 214},
        {220, 220},
        {223, 223},
        {228, 228},
        {246, 246},
        {252, 252},  // Ä Ö Ü ß ä ö ü; the small umlauts stay
                     // small
        {'+', 0},
        {'<', 0},
        {'(', 0},
        {'\'', 0},
        {'_', 0},
        {'@', 0},
        {'[', 0},
        {'{', 0},
        {9, 0},
        {0, 0},
        {127, 0},
        {201, 0},  // É
        {233, 0},
        {255, 0},
        {'"', 0},
        {'#', 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameKeyOf(static_cast<uint8_t>(c.typed)), c.key) << "typed " << c.typed;
    }
}

// Types `text` key by key, applying each as the frame tick does.
void Type(TNameEntry& entry, const std::string& text) {
    for (char c : text) {
        entry.SetKey(static_cast<uint8_t>(c));
        entry.ApplyKey();
    }
}

TEST(HighscoreName, BackspaceAndTheCountLimit) {
    TNameEntry entry;
    entry.Start("");
    entry.SetKey(kNameBackspace);
    entry.ApplyKey();
    EXPECT_EQ(entry.Name(), "");
    Type(entry, "ABC");
    entry.SetKey(kNameBackspace);
    entry.ApplyKey();
    EXPECT_EQ(entry.Name(), "AB");
    EXPECT_EQ(entry.Key(), kNoNameKey) << "an applied key is used up";

    // 30 narrow characters: the count stops them at 25, with room left in the field.
    entry.Start("");
    Type(entry, std::string(30, 'I'));
    EXPECT_EQ(entry.Name(), std::string(25, 'I'));
    EXPECT_LT(TextWidth(FontId::Large, entry.Name(), 0), 200);
    // A last name longer than 25 characters is cut.
    entry.Start(std::string(40, '1'));
    EXPECT_EQ(entry.Name().size(), 25u);
}

TEST(HighscoreName, WideLettersStopWhenTheFieldIsFull) {
    TNameEntry entry;
    entry.Start("");
    Type(entry, std::string(25, 'W'));
    const int width = TextWidth(FontId::Large, entry.Name(), 0);
    EXPECT_LT(entry.Name().size(), 25u) << "stopped by the width, not the count";
    // The name plus 2 leaves the cursor's 12 pixels of the 255-pixel field; one more W
    // would not.
    EXPECT_LE(width + 2, kNameFieldWidth - kNameCursorRoom);
    EXPECT_GT(width + TextWidth(FontId::Large, "W", 0) + 2, kNameFieldWidth - kNameCursorRoom);
    // With its cursor the name still fits the field.
    EXPECT_LE(TextWidth(FontId::Large, entry.Name() + "_", 0), kNameFieldWidth);
    // A narrower character may still fit where W did not, whatever the blink phase:
    // the room is measured on the name, not on the name as drawn with its cursor.
    const std::string before = entry.Name();
    ASSERT_TRUE(entry.BlinkStep()) << "the cursor shows";
    Type(entry, ".");
    EXPECT_EQ(entry.Name(), before + ".");
}

TEST(HighscoreName, EnterAndEscapeFinishAndAreNotReplaced) {
    TNameEntry entry;
    entry.Start("AB");
    for (uint8_t finishing : {kNameEnter, kNameEscape}) {
        entry.SetKey(finishing);
        EXPECT_TRUE(entry.Finishing());
        entry.SetKey('X');  // typed before the tick that finishes the name
        entry.ApplyKey();
        EXPECT_TRUE(entry.Finishing());
        EXPECT_EQ(entry.Name(), "AB");
        std::string last;
        EXPECT_EQ(entry.Confirm(last), "AB");
        EXPECT_FALSE(entry.Finishing());
    }
}

TEST(HighscoreName, ConfirmingGivesNobodyForAnEmptyNameAndKeepsTheLastName) {
    std::string last = "EARLIER";
    TNameEntry entry;
    entry.Start("");
    EXPECT_EQ(entry.Confirm(last), "NOBODY");
    EXPECT_EQ(last, "EARLIER");
    entry.Start(last);
    Type(entry, "S");
    EXPECT_EQ(entry.Confirm(last), "EARLIERS");
    EXPECT_EQ(last, "EARLIERS");
}

TEST(HighscoreName, TheCursorBlinksOverFortyOneTicks) {
    TNameEntry entry;
    entry.Start("AB");
    std::string shown;
    for (int tick = 1; tick <= 41 + 19; ++tick) {
        shown += entry.BlinkStep() ? '_' : '.';
    }
    // Ticks 1..19 with the cursor, 20..40 without, then 0..19 with it again.
    EXPECT_EQ(shown, std::string(19, '_') + std::string(21, '.') + std::string(20, '_'));
}

}  // namespace
}  // namespace k3::shell
