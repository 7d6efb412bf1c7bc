// The highscore file "high.dat": its format, reading what is sound in a damaged
// file, bounded reading, writes that keep the old file, and the damaged copy.
#include "bonusgame/tests/temp_paths.h"
#include "bonusgame/core/highscore_file.h"
#include "shared/testing/odd_files.h"
#include "shared/testing/process_limits.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>

namespace bonus {
namespace {

namespace fs = std::filesystem;

// Copies at most the first 8 characters of text into a zero-filled name field, so longer text is
// cut and shorter text leaves trailing zeros.
std::array<char, kNameFieldBytes> Name(const std::string& text) {
    std::array<char, kNameFieldBytes> name{};
    for (std::size_t i = 0; i < text.size() && i < 8; ++i) name[i] = text[i];
    return name;
}

// Scores 1000, 999, ..., 991 named N0..N9, and its file text.
HighscoreTable GoodTable() {
    HighscoreTable table;
    for (int i = 0; i < kTablePlaces; ++i) {
        table.entries[i].score = 1000 - i;
        // Place i gets the name "N" followed by its index, so places 0 to 9 are named N0 to N9.
        table.entries[i].name = Name("N" + std::to_string(i));
    }
    return table;
}

// Gives the exact bytes WriteHighscores produces for a table, so tests can build damaged files by
// cutting or swapping its lines.
std::string TextOf(const HighscoreTable& table) {
    std::ostringstream out;
    WriteHighscores(out, table);
    return out.str();
}

// Byte offset of line `index` (0-based) of a text written by WriteHighscores.
std::size_t LineStart(const std::string& text, int index) {
    std::size_t pos = 0;
    // Each step jumps past the next line feed; the callers here only pass indices of lines that
    // exist in a written table.
    for (int i = 0; i < index; ++i) pos = text.find('\n', pos) + 1;
    return pos;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode with truncation, so the file holds exactly these bytes with no line-end
    // translation and nothing left from before.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads every byte of the file; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An endless-looking stream of `size` bytes (`prefix`, then `fill` bytes) that
// counts how many bytes were taken from it.
class CountingSource : public std::streambuf {
  public:
    // The chunk is a fixed 64 KiB buffer that each underflow refills, so the stream can look 50
    // MiB long without holding that much.
    CountingSource(std::string prefix, char fill, std::size_t size)
        : prefix_(std::move(prefix)), fill_(fill), size_(size), chunk_(65536, fill) {}
    std::size_t served() const { return served_; }

  protected:
    int_type underflow() override {
        // Once size_ bytes have been handed out the stream ends, so a reader that never stops by
        // itself still finishes.
        if (served_ >= size_) return traits_type::eof();
        std::size_t n = std::min(chunk_.size(), size_ - served_);
        // The whole remaining prefix is served in one refill before any fill bytes, e.g. a
        // 200-byte prefix comes as one 200-byte refill and every later refill holds 65536 fill
        // bytes.
        if (served_ < prefix_.size()) {
            n = prefix_.size() - served_;
            std::copy(prefix_.begin() + static_cast<std::ptrdiff_t>(served_), prefix_.end(),
                      chunk_.begin());
        } else {
            std::fill(chunk_.begin(), chunk_.end(), fill_);
        }
        setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
        // served_ counts bytes put into the get area, not bytes the reader has used, so it can run
        // ahead of the reader by up to one chunk.
        served_ += n;
        // underflow must return the next byte without consuming it; the reader advances through
        // the get area set just above.
        return traits_type::to_int_type(chunk_[0]);
    }

  private:
    std::string prefix_;
    char fill_;
    std::size_t size_;
    std::vector<char> chunk_;
    std::size_t served_ = 0;
};

TEST(HighscoreFileTest, SubstitutionIsItsOwnInverseAndKeepsNamesOneToken) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        // Applying the substitution twice must give back every one of the 256 byte values, so
        // reading undoes writing.
        EXPECT_EQ(SubstituteNameByte(SubstituteNameByte(byte)), byte);
    }
    // Typed names hold key codes (at most 123) and zeros: none may become white space.
    for (int b = 0; b < 128; ++b) {
        // If a typed byte became white space after substitution, the name token would split when
        // it is read back.
        EXPECT_FALSE(std::isspace(SubstituteNameByte(static_cast<std::uint8_t>(b)))) << b;
    }
}

TEST(HighscoreFileTest, FileHasTenLinesOfTokenAndTransformedScore) {
    HighscoreTable table;
    // Place 1 keeps its negative score, which shows the limit applies only from above; places 2 to
    // 9 stay at 0.
    table.entries[0].score = 12000;  // limited to 9999 on writing
    table.entries[0].name = Name("ABCDEFGH");
    table.entries[1].score = -30;
    std::ostringstream out;
    WriteHighscores(out, table);
    const std::string text = out.str();

    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // Each line is a 10-byte name token, one blank at index 10, then the stored number from
        // index 11.
        ASSERT_GT(line.size(), 11u);
        EXPECT_EQ(line[10], ' ');
        const int stored = std::stoi(line.substr(11));
        const int expected = count == 0 ? 9999 : (count == 1 ? -30 : 0);
        // The stored number is the constant minus the score, so 9999 is written as the constant
        // minus 9999.
        EXPECT_EQ(stored, kScoreObfuscation - expected) << count;
        ++count;
    }
    EXPECT_EQ(count, 10);
    // The name bytes are written substituted, so the first byte is 'A' XOR 0xA5 and not 'A'
    // itself.
    EXPECT_EQ(text.substr(0, 10)[0], static_cast<char>('A' ^ 0xA5));
    // The token holds ten bytes, so name bytes after the eighth are zeros, and they are written
    // substituted as well.
    EXPECT_EQ(text[8], static_cast<char>(0 ^ 0xA5));
}

TEST(HighscoreFileTest, RoundTripKeepsEightCharacterNamesAndScores) {
    HighscoreTable table;
    table.entries[0].score = 9999;
    table.entries[0].name = Name("ABCDEFGH");
    table.entries[1].score = 500;
    // A blank inside a name must come back whole, even though blanks divide the parts of a line.
    table.entries[1].name = Name("A B 9");
    table.entries[2].score = -20;
    table.entries[2].name = Name(std::string("\x10\x09Z", 3));  // Shift and Tab typed
    const std::string path = testing::TempPath("bonus_roundtrip_high.dat");
    ASSERT_TRUE(SaveHighscoreFile(path, table));

    HighscoreTable read;
    ASSERT_TRUE(LoadHighscoreFile(path, read).complete());
    for (int i = 0; i < kTablePlaces; ++i) {
        EXPECT_EQ(read.entries[i].score, table.entries[i].score) << i;
        EXPECT_EQ(read.entries[i].NameText(), table.entries[i].NameText()) << i;
    }
    // Tests share the temporary folder, so the file is removed to keep later runs from reading it.
    std::remove(path.c_str());
}

TEST(HighscoreFileTest, ScoresAboveTheLimitReadBackAsTheLimit) {
    std::ostringstream text;
    for (int i = 0; i < kTablePlaces; ++i) {
        // Every token is ten 0xA5 bytes, which this test expects to read back as an empty name.
        text << std::string(kNameTokenBytes, static_cast<char>(0xA5)) << ' '
             << (kScoreObfuscation - 50000) << '\n';
    }
    HighscoreTable table;
    std::istringstream in(text.str());
    ASSERT_TRUE(ReadHighscores(in, table).complete());
    // The stored number stands for a score of 50000, which reading limits to 9999.
    EXPECT_EQ(table.entries[0].score, 9999);
    EXPECT_EQ(table.entries[0].NameText(), "");
}

using k3::test_support::FileSizeLimit;

TEST(HighscoreFileTest, FailedSaveKeepsThePreviousFile) {
    const std::string dir = testing::TempPath("bonus_failed_save");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/high.dat";
    HighscoreTable before;
    before.entries[0].score = 77;
    ASSERT_TRUE(SaveHighscoreFile(path, before));
    HighscoreTable after;
    after.entries[0].score = 5;
    {
        // The limit only holds inside this block, so it cannot affect the later reads and the
        // cleanup.
        FileSizeLimit limit(16);  // the table is about 200 bytes
        EXPECT_FALSE(SaveHighscoreFile(path, after));
    }
    HighscoreTable read;
    ASSERT_TRUE(LoadHighscoreFile(path, read).complete());
    EXPECT_EQ(read.entries[0].score, 77);
    // The directory must hold only high.dat, so a failed save must remove its temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
        << "no temporary file is left";
    std::filesystem::remove_all(dir);

    // A missing directory makes saving fail instead of creating the folders.
    EXPECT_FALSE(SaveHighscoreFile(testing::TempPath("bonus_no_such_dir/high.dat"), after));
}

// The temporary file is a new file of a fresh name: a link someone placed under the old
// fixed name "high.dat.tmp" is neither written through nor renamed over the table, and
// temporary files of writers that were killed are removed.
TEST(HighscoreFileTest, TheTemporaryFileFollowsNoLinkAndStaleOnesAreRemoved) {
    namespace fs = std::filesystem;
    const fs::path dir = testing::TempPath("bonus_tmp_link");
    fs::remove_all(dir);
    fs::create_directories(dir / "game");
    { std::ofstream(dir / "precious") << "the user's own file"; }
    fs::create_symlink("../precious", dir / "game" / "high.dat.tmp");
    // The child exits at once and is reaped, so its pid belongs to a writer that no longer runs,
    // as a killed writer's would.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    // Named like a temporary file of that dead writer, with its pid, which saving is expected to
    // remove.
    const std::string stale = ".high.dat.tmp-" + std::to_string(child) + "-0123456789ab";
    { std::ofstream(dir / "game" / stale) << "half a table"; }

    HighscoreTable table;
    table.entries[0].score = 42;
    ASSERT_TRUE(SaveHighscoreFile((dir / "game" / "high.dat").string(), table));
    std::ifstream precious(dir / "precious");
    // The file behind the link keeps its text, so the save did not write through the link.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "the user's own file");
    // high.dat must be a regular file, so the link was not renamed over the table.
    EXPECT_FALSE(fs::is_symlink(dir / "game" / "high.dat"));
    EXPECT_TRUE(fs::is_regular_file(dir / "game" / "high.dat"));
    EXPECT_FALSE(fs::exists(dir / "game" / stale));
    HighscoreTable read;
    ASSERT_TRUE(LoadHighscoreFile((dir / "game" / "high.dat").string(), read).complete());
    EXPECT_EQ(read.entries[0].score, 42);
    fs::remove_all(dir);
}

// A FIFO (open() would wait for a writer for ever), /dev/zero or a folder in the
// table's place is a damaged table, read at once; it is kept beside before the first
// write replaces it.
TEST(HighscoreFileTest, AnythingButARegularFileIsADamagedTable) {
    namespace fs = std::filesystem;
    const fs::path dir = testing::TempPath("bonus_odd_high");
    for (auto kind : k3::test_support::AllOddFiles()) {
        SCOPED_TRACE(k3::test_support::OddFileName(kind));
        fs::remove_all(dir);
        k3::test_support::PlaceOddFile(dir / "high.dat", kind);
        HighscoreTable table;
        // Set before reading to show that a damaged read clears it back to 0.
        table.entries[0].score = 5;
        const HighscoreReadResult read = LoadHighscoreFile((dir / "high.dat").string(), table);
        EXPECT_TRUE(read.damaged());
        EXPECT_EQ(table.entries[0].score, 0);
    }
    fs::remove_all(dir);
}

TEST(HighscoreFileTest, DamagedFileKeepsTheEntriesBeforeTheDamage) {
    const std::string good = TextOf(GoodTable());
    // Returns the good text with line index replaced by the given line, the rest unchanged.
    auto with_line = [&](int index, const std::string& line) {
        const std::size_t start = LineStart(good, index);
        return good.substr(0, start) + line + good.substr(good.find('\n', start) + 1);
    };
    // The name token of the fourth entry, used to build bad lines that differ from a sound one
    // only where intended.
    const std::string token4 = good.substr(LineStart(good, 3), kNameTokenBytes);
    struct Case {
        const char* what;
        std::string text;
        bool damaged;
        int entries;
    };
    // The entries column is how many leading places are read before the first fault, e.g. a bad
    // line at index 5 keeps places 0 to 4, so 5 entries.
    const Case cases[] = {
        {"a sound file", good, false, 10},
        {"a blank line at the end", good + "\n", false, 10},
        {"Windows line ends",
         [&] {
             std::string crlf;
             for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }(),
         false, 10},
        {"the last line feed missing", good.substr(0, good.size() - 1), false, 10},
        {"nine good lines", good.substr(0, LineStart(good, 9)), true, 9},
        {"the tenth line cut short", good.substr(0, LineStart(good, 9) + 4), true, 9},
        {"a name with a blank",
         with_line(3, token4.substr(0, 2) + " " + token4.substr(3) + " 72939\n"), true, 3},
        {"a short name", with_line(3, token4.substr(0, 7) + " 72939\n"), true, 3},
        {"a score above 32 bits", with_line(5, token4 + " -2147483600\n"), true, 5},
        {"a score beyond 32 bits", with_line(1, token4 + " -99999999999999999999\n"), true, 1},
        {"a score that is no number", with_line(0, token4 + " x\n"), true, 0},
        {"text after the score", with_line(7, token4 + " 72939 7\n"), true, 7},
        {"text after the ten entries", good + "more", true, 10},
        {"an empty file", "", true, 0},
        {"a binary file", std::string("\x00\x01\xff\x7f\x00 PNG\r\n\x1a\n\x00\x00", 16), true, 0},
    };
    const HighscoreTable expected = GoodTable();
    for (const Case& c : cases) {
        HighscoreTable table;
        // Any place past the sound entries must end up as a default entry, not keep this old
        // value.
        table.entries[9].score = 4242;  // whatever was in the table before reading
        std::istringstream in(c.text);
        const HighscoreReadResult read = ReadHighscores(in, table);
        EXPECT_EQ(read.damaged(), c.damaged) << c.what << ": " << read.problem;
        EXPECT_EQ(read.complete(), !c.damaged) << c.what;
        EXPECT_EQ(read.entries, c.entries) << c.what;
        EXPECT_EQ(read.problem.empty(), !c.damaged) << c.what;
        for (int i = 0; i < kTablePlaces; ++i) {
            // Places at or after the count of sound entries are expected to be default entries
            // with score 0 and no name.
            const HighscoreEntry& want = i < c.entries ? expected.entries[i] : HighscoreEntry{};
            EXPECT_EQ(table.entries[i].score, want.score) << c.what << ", place " << i;
            EXPECT_EQ(table.entries[i].NameText(), want.NameText()) << c.what << ", place " << i;
        }
    }
}

TEST(HighscoreFileTest, MissingFileLeavesTheTableAsItWas) {
    HighscoreTable table;
    table.entries[0].score = 42;
    const HighscoreReadResult read =
        LoadHighscoreFile(testing::TempPath("no_such_high.dat"), table);
    EXPECT_EQ(read.status, HighscoreReadResult::Status::kMissing);
    // A missing file leaves the table as it was, unlike a damaged file, which clears the places it
    // cannot read.
    EXPECT_EQ(table.entries[0].score, 42);
}

TEST(HighscoreFileTest, ReadingStopsAtTheSizeLimit) {
    // One token of 50 MB, and ten good lines followed by 50 MB of blanks.
    struct Case {
        std::string prefix;
        char fill;
        int entries;
    };
    // The first case is a single token that never ends, so nothing is read; the second has ten
    // good lines and then trailing blanks, which still count as damage.
    const Case cases[] = {{"", 'A', 0}, {TextOf(GoodTable()), ' ', 10}};
    for (const Case& c : cases) {
        // 50u << 20 is 52428800 bytes, far past the reading limit.
        CountingSource source(c.prefix, c.fill, 50u << 20);
        std::istream in(&source);
        HighscoreTable table;
        const HighscoreReadResult read = ReadHighscores(in, table);
        EXPECT_TRUE(read.damaged()) << c.fill;
        EXPECT_EQ(read.entries, c.entries);
        // The extra 65536 is one chunk, since the source may have refilled once more before the
        // reader stopped.
        EXPECT_LE(source.served(), kMaxHighscoreFileBytes + 65536) << "bytes taken from the file";
    }
}

TEST(HighscoreFileTest, RandomAndTruncatedBytesKeepOnlySoundEntries) {
    const std::string valid = TextOf(GoodTable());
    std::vector<std::string> inputs;
    // Every proper prefix of a sound text, from empty up to one byte short of the whole.
    for (std::size_t length = 0; length < valid.size(); ++length) {
        inputs.push_back(valid.substr(0, length));
    }
    // A fixed seed gives the same 300 inputs on every run, so a failure can be repeated.
    std::mt19937 random(20240);
    const std::string alphabet = "0123456789- \n\t\xa5\xe5\x80x";
    for (int i = 0; i < 300; ++i) {
        std::string bytes(random() % 400, '\0');
        for (char& c : bytes) {
            // Even rounds use any byte; odd rounds draw from characters close to the file's
            // format, so more of them get past the first checks.
            c = i % 2 == 0 ? static_cast<char>(random() & 0xFF)
                           : alphabet[random() % alphabet.size()];
        }
        inputs.push_back(bytes);
    }
    for (const std::string& input : inputs) {
        HighscoreTable table;
        table.entries[3].score = 42;
        std::istringstream in(input);
        const HighscoreReadResult read = ReadHighscores(in, table);
        EXPECT_NE(read.status, HighscoreReadResult::Status::kMissing);
        // A read counts as complete only with all ten places and no problem text.
        EXPECT_EQ(read.complete(), read.entries == kTablePlaces && read.problem.empty());
        for (int i = 0; i < kTablePlaces; ++i) {
            EXPECT_LE(table.entries[i].score, kMaxTableScore);
            if (i >= read.entries) {
                EXPECT_EQ(table.entries[i].score, 0);
            }
        }
        // What was kept is written back unchanged.
        if (read.entries > 0) {
            // Writing the kept table and reading it again must give the same scores and raw name
            // bytes.
            std::istringstream again(TextOf(table));
            HighscoreTable reread;
            ReadHighscores(again, reread);
            for (int i = 0; i < kTablePlaces; ++i) {
                EXPECT_EQ(reread.entries[i].score, table.entries[i].score);
                EXPECT_EQ(reread.entries[i].name, table.entries[i].name);
            }
        }
    }
}

TEST(HighscoreFileTest, DamagedFileIsKeptAsOneCopy) {
    const std::string dir = testing::TempPath("bonus_damaged_copy");
    fs::remove_all(dir);
    fs::create_directory(dir);
    const std::string path = dir + "/high.dat";
    // With no file there is nothing to copy, which counts as success and creates no copy.
    EXPECT_TRUE(KeepDamagedCopy(path)) << "no file, nothing to keep";
    EXPECT_FALSE(fs::exists(DamagedCopyPath(path)));

    WriteFile(path, "first damage");
    ASSERT_TRUE(KeepDamagedCopy(path));
    EXPECT_EQ(ReadFile(DamagedCopyPath(path)), "first damage");
    // Keeping a copy leaves the damaged file itself where it is.
    EXPECT_EQ(ReadFile(path), "first damage");

    // The file is replaced by a write; a later damage replaces the one copy.
    ASSERT_TRUE(SaveHighscoreFile(path, GoodTable()));
    // Saving the table does not touch the kept copy.
    EXPECT_EQ(ReadFile(DamagedCopyPath(path)), "first damage");
    WriteFile(path, "second damage");
    ASSERT_TRUE(KeepDamagedCopy(path));
    EXPECT_EQ(ReadFile(DamagedCopyPath(path)), "second damage");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
    // Only high.dat and its one copy remain, so no temporary or extra copy files pile up.
    EXPECT_EQ(files, 2u);

    // A folder full of files in the copy's place cannot be replaced: that is told.
    fs::remove(DamagedCopyPath(path));
    fs::create_directory(DamagedCopyPath(path));
    WriteFile(DamagedCopyPath(path) + "/x", "x");
    std::string error;
    // A folder that still holds a file cannot be replaced by the copy, so keeping fails and
    // reports it through error.
    EXPECT_FALSE(KeepDamagedCopy(path, &error));
    // The error text has to name the copy's path so the problem can be found.
    EXPECT_NE(error.find("high.dat.damaged"), std::string::npos) << error;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace bonus
