/*
 * Tests Registry, a text store of keys and values that the cases write as lines such as
 * "[HKEY_LOCAL_MACHINE\\Software\\...]" for a key, "s name=value" for a string and "i name=number"
 * for an integer. Each RegistryTest points a Registry at a file named "registry" in its own
 * TempFolder, so the store starts missing. Read and ReadInt pass the defaults "dflt" and -7, which
 * lets a case tell a default apart from an empty string or zero. The last groups check how
 * DefaultRegistryPath picks the store from the environment, and two helpers: AddTrailingBackslash
 * and TextToNumber.
 */
#include "records/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shared/testing/process_limits.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {

using k3::test_support::TempFolder;
namespace {

// Every fixture read and write uses this root, which the store text spells as HKEY_LOCAL_MACHINE.
constexpr RootKey kRoot = RootKey::LocalMachine;

class RegistryTest : public ::testing::Test {
  protected:
    TempFolder dir;
    Registry registry{dir.path() / "registry"};

    void WriteStore(const std::string& text) {
        // Puts raw text in the store so a case can give lines that Registry itself would never
        // write.
        dir.Write("registry", std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::string Read(std::string_view name, std::string_view def = "dflt") {
        return registry.ReadString(kRoot, kRegistryBasePath, kRegistrySubKey, name, def);
    }
    int32_t ReadInt(std::string_view name, int32_t def = -7) {
        return registry.ReadInteger(kRoot, kRegistryBasePath, kRegistrySubKey, name, def);
    }
};

// A missing store, and a store that only holds another key, both give the caller's defaults.
TEST_F(RegistryTest, MissingStoreOrKeyGivesTheDefaults) {
    EXPECT_EQ(Read("Release"), "dflt");
    EXPECT_EQ(ReadInt("Release"), -7);
    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, "Other game", "Release", "5"));
    EXPECT_EQ(Read("Release"), "dflt");
    EXPECT_EQ(ReadInt("Release"), -7);
}

// Once the key exists, a missing value reads as "" and 0, not as the defaults.
TEST_F(RegistryTest, ValueMissingFromAnExistingKeyReadsEmptyAndZero) {
    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "NProgram", "/x"));
    EXPECT_EQ(Read("windowmode"), "");
    EXPECT_EQ(ReadInt("windowmode"), 0);
}

// A value written as a string is read as an integer by parsing its whole text, so "12x" reads as
// 0, not 12.
TEST_F(RegistryTest, IntegerReadFallsBackToTheStringValue) {
    struct Case {
        const char* stored;
        int32_t expected;
    };
    const Case cases[] = {{"23", 23}, {"-4", -4}, {"", 0}, {"abc", 0}, {"12x", 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(
            registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", c.stored));
        EXPECT_EQ(ReadInt("Release"), c.expected) << c.stored;
    }
}

// The fallback only goes one way: an integer value read as a string gives the default.
TEST_F(RegistryTest, StringReadOfAnIntegerValueGivesTheDefault) {
    ASSERT_TRUE(registry.WriteInteger(kRoot, kRegistryBasePath, kRegistrySubKey, "Count", 41));
    EXPECT_EQ(ReadInt("Count"), 41);
    EXPECT_EQ(Read("Count"), "dflt");
}

TEST_F(RegistryTest, ParentOfAWrittenKeyExistsAndNamesIgnoreLetterCase) {
    // Written with different letter case from the fixture's constants, yet Read finds it, so path,
    // key and value names are matched without regard to case.
    ASSERT_TRUE(registry.WriteString(kRoot, "\\Software\\DAVLO", "Korvane 3", "Release", "23"));
    EXPECT_EQ(Read("release"), "23");
    EXPECT_EQ(registry.ReadString(kRoot, "\\SOFTWARE\\davlo\\", "korvane 3", "RELEASE", "d"), "23");
    // The parent key exists (without values); another root does not.
    EXPECT_EQ(registry.ReadString(kRoot, "\\Software\\", "DAVLO", "Release", "d"), "");
    EXPECT_EQ(registry.ReadString(RootKey::CurrentUser, kRegistryBasePath, kRegistrySubKey,
                                  "Release", "d"),
              "d");
}

TEST_F(RegistryTest, ValuesWithSpecialCharactersRoundTripAndOthersAreKept) {
    // Holds '=', brackets, '%', a newline, a carriage return, a control byte, backslashes and a
    // high byte, so all of them must survive the line format.
    const std::string odd = "a=b [c] 100% \n line\r\x01 \\path\\ \xE9";
    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "NProgram", odd));
    // A value name with '=' and brackets must not be taken for a key line or cut at its first '='.
    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "k=[1]", "v"));
    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "23"));
    // A second write to the same name replaces the first value, so Read gives "24".
    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "24"));
    EXPECT_EQ(Read("NProgram"), odd);
    EXPECT_EQ(Read("k=[1]"), "v");
    EXPECT_EQ(Read("Release"), "24");
}

TEST_F(RegistryTest, DamagedLinesReadAsMissingAndGoodOnesSurviveAWrite) {
    // The value line under the damaged key line belongs to no key and is not found, while
    // "Release" above it still reads.
    WriteStore(
        "[HKEY_LOCAL_MACHINE\\Software\\DAVLO\\Korvane 3]\n"
        "s Release=23\n"
        "garbage line\n"
        "s broken=%zz\n"
        "i Count=notanumber\n"
        "[HKEY_LOCAL_MACHINE\\Software\\DAVLO\\Korvane 3\n"  // damaged key line
        "s windowmode=1\n");                                 // belongs to no key
    EXPECT_EQ(Read("Release"), "23");
    // "%zz" is not a readable escape, so the value counts as missing and reads as "" under an
    // existing key.
    EXPECT_EQ(Read("broken"), "");
    // An integer line whose text is not a number reads as 0.
    EXPECT_EQ(ReadInt("Count"), 0);
    EXPECT_EQ(Read("windowmode"), "");
    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "NProgram", "/g"));
    EXPECT_EQ(Read("Release"), "23");
    EXPECT_EQ(Read("NProgram"), "/g");
}

// What we did not write is not ours to drop: a write changes the line of its value and
// keeps every other line, understood or not, byte for byte.
TEST_F(RegistryTest, WriteKeepsLinesItDoesNotUnderstand) {
    // Mixes a comment, a foreign key, an unknown line kind, CRLF endings, a key line with no
    // closing bracket and raw bytes with no final newline.
    const std::string before =
        "# kept comment\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Other]\n"
        "s Foreign=1\n"
        "x unknown kind of line\n"
        "[HKEY_LOCAL_MACHINE\\Software\\DAVLO\\Korvane 3]\r\n"
        "s Release=22\r\n"
        "garbage line\n"
        "[broken key\n"
        "s underBroken=1\n"
        "\x01\xff binary";
    WriteStore(before);
    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "23"));
    std::string expected = before;
    // "s Release=22\r\n" is 14 bytes; the rewritten line ends in "\n" alone, so only this line
    // changes.
    expected.replace(expected.find("s Release=22\r\n"), 14, "s Release=23\n");
    EXPECT_EQ(dir.ReadText("registry"), expected);

    ASSERT_TRUE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "NProgram", "/g"));
    // "garbage line\n" is 13 bytes, so the new value goes at the end of the key's section, after
    // the unread line and before the next '[' line, even a damaged one.
    expected.insert(expected.find("garbage line\n") + 13, "s NProgram=/g\n");
    EXPECT_EQ(dir.ReadText("registry"), expected);
    EXPECT_EQ(Read("Release"), "23");
    EXPECT_EQ(Read("NProgram"), "/g");
}

// A store we cannot read whole is left as it is; reads give the defaults.
TEST_F(RegistryTest, OversizedOrUnreadableStoreIsNeverReplaced) {
    // The header plus more than 1 << 20 = 1,048,576 filler bytes makes a store too big to read
    // whole.
    const std::string big = "[HKEY_LOCAL_MACHINE\\Software\\DAVLO\\Korvane 3]\n" +
                            std::string((1 << 20) + 10, '#') + "\n";
    WriteStore(big);
    EXPECT_EQ(Read("Release"), "dflt");
    // Refusing the write leaves the big store byte for byte and leaves no second entry in the
    // folder.
    EXPECT_FALSE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "23"));
    EXPECT_EQ(dir.ReadText("registry"), big);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"registry"});

    std::filesystem::remove(dir.path() / "registry");
    // A link to a file that does not exist: the write must fail without following it.
    std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "registry");
    EXPECT_FALSE(registry.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "23"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "registry"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

TEST_F(RegistryTest, RandomBytesReadAsAnEmptyStore) {
    std::string noise;
    // A fixed seed makes the noise the same on every run; each char takes the low byte of a 32-bit
    // draw.
    std::mt19937 random(7);
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>(random());
    WriteStore(noise);
    EXPECT_EQ(Read("Release"), "dflt");
    EXPECT_EQ(ReadInt("Release"), -7);
}

TEST_F(RegistryTest, WriteFailsCleanlyWhereTheStoreCannotBeCreated) {
    dir.Write("plainfile", {1, 2, 3});
    // The store's folder would sit below a regular file, so it cannot be created; the read then
    // gives the default.
    Registry blocked(dir.path() / "plainfile" / "k3" / "registry");
    EXPECT_FALSE(blocked.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "23"));
    EXPECT_EQ(blocked.ReadString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "0"), "0");
    // An empty path stands for no store, and a write to it fails.
    Registry nowhere{std::filesystem::path()};
    EXPECT_FALSE(nowhere.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "23"));
}

TEST_F(RegistryTest, WriteCreatesTheFolderOfTheStore) {
    Registry nested(dir.path() / "a" / "b" / "registry");
    ASSERT_TRUE(nested.WriteString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "23"));
    EXPECT_EQ(nested.ReadString(kRoot, kRegistryBasePath, kRegistrySubKey, "Release", "0"), "23");
}

using test_support::ScopedEnv;

// K3_REGISTRY wins over XDG_CONFIG_HOME, which wins over HOME; the last two get "k3/registry" and
// ".config/k3/registry" added.
TEST(RegistryPath, EnvironmentChoosesTheStoreFile) {
    ScopedEnv home("HOME", "/home/u");
    {
        ScopedEnv explicitPath("K3_REGISTRY", "/tmp/reg.txt");
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(DefaultRegistryPath(), "/tmp/reg.txt");
    }
    {
        // An empty K3_REGISTRY is passed over as if unset.
        ScopedEnv explicitPath("K3_REGISTRY", "");
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(DefaultRegistryPath(), "/cfg/k3/registry");
    }
    {
        ScopedEnv explicitPath("K3_REGISTRY", nullptr);
        ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(DefaultRegistryPath(), "/home/u/.config/k3/registry");
    }
}

// A relative folder would put the store wherever the program was started.
TEST(RegistryPath, RelativeFoldersAreIgnored) {
    ScopedEnv explicitPath("K3_REGISTRY", nullptr);
    struct Case {
        const char* config;
        const char* home;
        const char* expected;
    };
    // A relative or empty XDG_CONFIG_HOME falls back to HOME; a relative or missing HOME then
    // gives an empty path; an absolute XDG_CONFIG_HOME still wins over a relative HOME.
    const Case cases[] = {
        {"cfg", "/home/u", "/home/u/.config/k3/registry"},
        {"./cfg", "/home/u", "/home/u/.config/k3/registry"},
        {"", "/home/u", "/home/u/.config/k3/registry"},
        {"cfg", "home/u", ""},
        {nullptr, ".", ""},
        {nullptr, nullptr, ""},
        {"/cfg", "home/u", "/cfg/k3/registry"},
    };
    for (const Case& c : cases) {
        // nullptr stands for a variable left unset, shown as "(unset)" in the trace.
        SCOPED_TRACE(std::string(c.config ? c.config : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultRegistryPath(), std::filesystem::path(c.expected));
    }
}

TEST(RegistryHelpers, TrailingBackslash) {
    // An empty path gets no backslash, and one already ending in a backslash gets no second one.
    EXPECT_EQ(AddTrailingBackslash(""), "");
    EXPECT_EQ(AddTrailingBackslash("\\Software\\DAVLO"), "\\Software\\DAVLO\\");
    EXPECT_EQ(AddTrailingBackslash("\\Software\\DAVLO\\"), "\\Software\\DAVLO\\");
}

TEST(RegistryHelpers, TextToNumber) {
    struct Case {
        const char* text;
        int32_t number;
    };
    // Leading spaces and a sign are taken, while inner or trailing spaces, a lone sign and any
    // value outside int32_t give 0: 2147483647 reads, 2147483648 gives 0.
    const Case cases[] = {
        {"23", 23},
        {"-17", -17},
        {"+5", 5},
        {"  42", 42},
        {"", 0},
        {"abc", 0},
        {"4 2", 0},
        {"42 ", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0},
        {"99999999999999999999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToNumber(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
}  // namespace k3::records
