/*
 * Tests the parser that turns input-script text into timed input events, and the key name table it
 * relies on. ParseInputScript reads lines of "tick event arguments" into a list of events. On the
 * first bad line it reports that line's number and keeps no events. AddKeyCharacters is a separate
 * pass over a parsed script that adds typed characters after key presses. LoadInputScript reads
 * the same text from a file and reports file errors by the file's name.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/tests/test_files.h"
#include "shared/testing/odd_files.h"

namespace k3::platform {
namespace {

TEST(KeysTest, NamesAndCodesRoundTrip) {
    struct Case {
        const char* name;
        int code;
    };
    for (const Case& c :
         {Case{"ESCAPE", 27}, Case{"RETURN", 13}, Case{"SPACE", 32}, Case{"BACKSPACE", 8},
          Case{"F1", 112}, Case{"F12", 123}, Case{"A", 65}, Case{"Z", 90}, Case{"0", 48},
          Case{"9", 57}, Case{"LEFT", 37}, Case{"DOWN", 40}, Case{"SHIFT", 16}}) {
        // Each name must give a key whose code is the listed number and whose printed name is the
        // same text, so upper-case names go to a key and back unchanged.
        const Key k = KeyFromName(c.name);
        EXPECT_EQ(KeyCode(k), c.code) << c.name;
        EXPECT_EQ(KeyName(k), c.name);
    }
    // Lookup also accepts lower case, but the printed names checked above are upper case.
    EXPECT_EQ(KeyFromName("escape"), Key::kEscape);
    EXPECT_EQ(KeyFromName("f5"), FunctionKey(5));
    // Per these cases only F1 to F12 are function keys, and an empty, unknown or numbered form
    // gives kNone. "KEY27" is refused although KeyName prints unnamed codes in that form.
    for (const char* bad : {"", "F0", "F13", "F123", "FOO", "!", "KEY27"}) {
        EXPECT_EQ(KeyFromName(bad), Key::kNone) << bad;
    }
    // A code without a name prints as "KEY" and its number, so 200 gives "KEY200", a form the
    // lookup above does not read back.
    EXPECT_EQ(KeyName(static_cast<Key>(200)), "KEY200");
}

struct GoodLine {
    const char* line;
    InputEventType type;
    std::uint64_t tick;
};

TEST(InputScriptTest, ParsesEveryEventKind) {
    // The text covers a comment, a blank line, a CRLF ending, surrounding spaces and a non-ASCII
    // letter. Its 13 event lines give 14 events because "key" expands to two.
    const ScriptParseResult r = ParseInputScript(
        "# a comment\n"
        "\n"
        "0 move 400 300\n"
        "0 down left\n"
        "1 up right\n"
        "2 key ESCAPE\n"
        "2 keyup F5\n"
        "2 keydown SHIFT\n"
        "3 char a\n"
        "3 char ä\n"
        "3 char 0x20\n"
        "3 char #\n"
        "4 deactivate\r\n"
        "5 activate\n"
        "   6 quit  \n");
    ASSERT_TRUE(r.ok) << r.error;
    const auto& e = r.script.events;
    ASSERT_EQ(e.size(), 14u);
    EXPECT_EQ(e[0].event.type, InputEventType::kMouseMove);
    EXPECT_EQ(e[0].event.x, 400);
    EXPECT_EQ(e[0].event.y, 300);
    EXPECT_EQ(e[1].event.type, InputEventType::kMouseDown);
    EXPECT_EQ(e[1].event.button, MouseButton::kLeft);
    EXPECT_EQ(e[2].event.type, InputEventType::kMouseUp);
    EXPECT_EQ(e[2].event.button, MouseButton::kRight);
    EXPECT_EQ(e[2].tick, 1u);
    // "key" is a press and a release.
    EXPECT_EQ(e[3].event.type, InputEventType::kKeyDown);
    EXPECT_EQ(e[3].event.key, Key::kEscape);
    EXPECT_EQ(e[4].event.type, InputEventType::kKeyUp);
    // e[4] is the release half of "2 key ESCAPE", so the "keyup F5" line lands at e[5] with the
    // same tick.
    EXPECT_EQ(e[5].event.type, InputEventType::kKeyUp);
    EXPECT_EQ(e[5].event.key, FunctionKey(5));
    // "keydown" is the press alone.
    EXPECT_EQ(e[6].event.type, InputEventType::kKeyDown);
    EXPECT_EQ(e[6].event.key, Key::kShift);
    EXPECT_EQ(e[7].tick, 3u);
    EXPECT_EQ(e[7].event.character, 'a');
    // The UTF-8 'ä' of the source is stored as the single code 0xE4. A character outside
    // Windows-1252 is rejected below.
    EXPECT_EQ(e[8].event.character, 0xE4);
    // "0x20" is read as a hexadecimal code, here a space. A "#" after the tick is a character, not
    // the start of a comment.
    EXPECT_EQ(e[9].event.character, ' ');
    EXPECT_EQ(e[10].event.character, '#');
    EXPECT_EQ(e[11].event.type, InputEventType::kDeactivated);
    EXPECT_EQ(e[12].event.type, InputEventType::kActivated);
    EXPECT_EQ(e[13].event.type, InputEventType::kQuit);
    EXPECT_EQ(e[13].tick, 6u);
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        int line;
        const char* mentions;
    };
    const Case cases[] = {
        {"0 move 1 2\nx move 1 2\n", 2, "tick"},
        {"-1 move 1 2\n", 1, "tick"},
        {"0\n", 1, "missing event"},
        {"0 jump\n", 1, "jump"},
        {"0 move 1\n", 1, "move"},
        {"0 move 1 two\n", 1, "coordinates"},
        {"0 move 1 99999999999\n", 1, "coordinates"},
        {"0 down middle\n", 1, "middle"},
        {"0 key NOSUCHKEY\n", 1, "NOSUCHKEY"},
        {"0 key\n", 1, "key"},
        {"0 char ab\n", 1, "one character"},
        {"0 char\n", 1, "missing character"},
        {"0 char 0x100\n", 1, "0x100"},
        {"0 char 0x00\n", 1, "0x00"},
        {"0 char \xC4\x80\n", 1, "Windows-1252"},
        {"# comment\n\n5 quit\n3 quit\n", 4, "before tick 5"},
        {"0 quit now\n", 1, "quit"},
        {"99999999999999999999999 quit\n", 1, "tick"},
    };
    for (const Case& c : cases) {
        const ScriptParseResult r = ParseInputScript(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error_line, c.line) << c.text;
        // The number must appear in the message text as "line N", not only in error_line. A failed
        // parse keeps none of the events before the bad line.
        EXPECT_NE(r.error.find("line " + std::to_string(c.line)), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_TRUE(r.script.events.empty());
    }
}

// The real window delivers the character of RETURN, SPACE and the other typing keys
// right after their key-down; a script gets the same when asked for it.
TEST(InputScriptTest, KeysThatTypeACharacterCarryIt) {
    ScriptParseResult r = ParseInputScript("1 key RETURN\n2 key SPACE\n3 key F5\n4 keyup RETURN\n");
    ASSERT_TRUE(r.ok) << r.error;
    // Inserts a character event with the same tick right after each key-down whose key types one.
    // F5 types nothing and key-ups are untouched, so the 8 parsed events become 9.
    AddKeyCharacters(r.script);
    const auto& e = r.script.events;
    ASSERT_EQ(e.size(), 9u);
    const std::vector<InputEventType> types = {
        InputEventType::kKeyDown, InputEventType::kCharacter, InputEventType::kKeyUp,
        InputEventType::kKeyDown, InputEventType::kCharacter, InputEventType::kKeyUp,
        InputEventType::kKeyDown, InputEventType::kKeyUp,     InputEventType::kKeyUp};
    for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].event.type, types[i]) << i;
    EXPECT_EQ(e[1].event.character, 0x0D);
    EXPECT_EQ(e[1].tick, 1u);
    EXPECT_EQ(e[4].event.character, 0x20);
    EXPECT_EQ(e[4].tick, 2u);
    // CharacterOfKey also gives control characters for ESCAPE and BACKSPACE, and returns 0 for
    // keys that type nothing, such as F2.
    EXPECT_EQ(CharacterOfKey(Key::kEscape), 0x1B);
    EXPECT_EQ(CharacterOfKey(Key::kBackspace), 0x08);
    EXPECT_EQ(CharacterOfKey(FunctionKey(2)), 0);
}

// A line of other blank characters (found by the fuzz target: it read the first word of
// a line without words) is a blank line.
TEST(InputScriptTest, LinesOfOtherBlanksAreBlankLines) {
    // Each string makes a line holding only whitespace other than a plain newline between two quit
    // lines. Each must be skipped, leaving exactly the two quits.
    for (const char* blank : {"\v", "\f", "\r\r", " \v\t"}) {
        const ScriptParseResult r = ParseInputScript(std::string("1 quit\n") + blank + "\n2 quit\n");
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.script.events.size(), 2u);
    }
}

TEST(InputScriptTest, LoadsFromFileAndReportsMissingFile) {
    testing::ScratchDir dir;
    const std::string path = dir / "script.txt";
    const std::string text = "10 key RETURN\n";
    testing::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    const ScriptParseResult r = LoadInputScript(path);
    ASSERT_TRUE(r.ok) << r.error;
    // "key RETURN" gives a press and a release. No character is added because AddKeyCharacters is
    // not called here.
    EXPECT_EQ(r.script.events.size(), 2u);
    const ScriptParseResult missing = LoadInputScript(dir / "none.txt");
    EXPECT_FALSE(missing.ok);
    // The error for a missing file names that file.
    EXPECT_NE(missing.error.find("none.txt"), std::string::npos);
    // A FIFO in its place is refused at once instead of waiting for a writer.
    k3::test_support::PlaceOddFile(dir.path() / "fifo.txt", k3::test_support::OddFile::Fifo);
    EXPECT_FALSE(LoadInputScript(dir / "fifo.txt").ok);
}

}  // namespace
}  // namespace k3::platform
