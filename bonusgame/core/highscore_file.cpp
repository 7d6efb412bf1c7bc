#include "bonusgame/core/highscore_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "records/atomic_file.h"
#include "shared/regular_file.h"

namespace bonus {
namespace {

constexpr std::uint8_t kSubstitutionMask = 0xA5;
// "-" and ten digits cover every 32-bit value; a longer number is damage anyway.
constexpr std::size_t kMaxNumberChars = 11;

bool IsBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the table file's lines from a bounded buffer, one entry at a time.
class LineReader {
  public:
    explicit LineReader(const std::string& bytes) : bytes_(bytes) {}

    // Reads line `index` (0-based) into `entry`; on damage returns false with the
    // reason in `problem`.
    bool ReadEntry(int index, HighscoreEntry& entry, std::string& problem) {
        const std::string line = "line " + std::to_string(index + 1) + ": ";
        if (pos_ + kNameTokenBytes > bytes_.size()) {
            problem = line + (pos_ == bytes_.size() ? "missing" : "cut short");
            return false;
        }
        HighscoreEntry read;
        for (int b = 0; b < kNameTokenBytes; ++b) {
            const char c = bytes_[pos_ + b];
            if (IsBlankByte(c)) {
                problem = line + "the name is not 10 characters without blanks";
                return false;
            }
            read.name[b] = static_cast<char>(SubstituteNameByte(static_cast<std::uint8_t>(c)));
        }
        pos_ += kNameTokenBytes;
        if (pos_ >= bytes_.size() || bytes_[pos_] != ' ') {
            problem = line + "no blank after the name";
            return false;
        }
        ++pos_;
        const std::size_t start = pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '-') ++pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] >= '0' && bytes_[pos_] <= '9') ++pos_;
        const std::string number = bytes_.substr(start, pos_ - start);
        if (number.empty() || number == "-" || number.size() > kMaxNumberChars) {
            problem = line + "the score is not a number";
            return false;
        }
        const long long score = kScoreObfuscation - std::stoll(number);
        if (score < INT32_MIN || score > INT32_MAX) {
            problem = line + "the score is out of range";
            return false;
        }
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
            ++pos_;
        } else if (pos_ < bytes_.size() || index + 1 < kTablePlaces) {
            problem = line + "unexpected characters after the score";
            return false;
        }
        read.score = std::min(static_cast<std::int32_t>(score), kMaxTableScore);
        entry = read;
        return true;
    }

    bool OnlyBlanksLeft() const {
        return std::all_of(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), bytes_.end(),
                           IsBlankByte);
    }

  private:
    const std::string& bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::uint8_t SubstituteNameByte(std::uint8_t byte) {
    return static_cast<std::uint8_t>(byte ^ kSubstitutionMask);
}

void WriteHighscores(std::ostream& out, const HighscoreTable& table) {
    for (int i = 0; i < kTablePlaces; ++i) {
        const HighscoreEntry& entry = table.entries[i];
        std::string token(kNameTokenBytes, '\0');
        for (int b = 0; b < kNameTokenBytes; ++b) {
            token[b] =
                static_cast<char>(SubstituteNameByte(static_cast<std::uint8_t>(entry.name[b])));
        }
        out << token << ' ' << (kScoreObfuscation - std::min(entry.score, kMaxTableScore)) << '\n';
    }
}

HighscoreReadResult ReadHighscores(std::istream& in, HighscoreTable& table) {
    // One byte more than the limit tells a file that is too long.
    std::string bytes(kMaxHighscoreFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));

    HighscoreReadResult result;
    result.status = HighscoreReadResult::Status::kComplete;
    for (int i = 0; i < kTablePlaces; ++i) table.entries[i] = HighscoreEntry{};
    if (bytes.empty()) {
        result.status = HighscoreReadResult::Status::kDamaged;
        result.problem = "the file is empty";
        return result;
    }
    LineReader reader(bytes);
    for (int i = 0; i < kTablePlaces; ++i) {
        if (!reader.ReadEntry(i, table.entries[i], result.problem)) {
            result.status = HighscoreReadResult::Status::kDamaged;
            return result;
        }
        result.entries = i + 1;
    }
    if (bytes.size() > kMaxHighscoreFileBytes) {
        result.status = HighscoreReadResult::Status::kDamaged;
        result.problem =
            "the file is longer than " + std::to_string(kMaxHighscoreFileBytes) + " bytes";
    } else if (!reader.OnlyBlanksLeft()) {
        result.status = HighscoreReadResult::Status::kDamaged;
        result.problem = "more text after the ten entries";
    }
    return result;
}

HighscoreReadResult LoadHighscoreFile(const std::string& path, HighscoreTable& table) {
    // One byte more than the limit tells a file that is too long. Only a regular file
    // is read: a FIFO or a device in its place is a damaged table, not a hang.
    const k3::shared::TFileBytes read =
        k3::shared::ReadRegularFile(path, kMaxHighscoreFileBytes + 1);
    if (read) {
        std::istringstream in(std::string(read.Bytes.begin(), read.Bytes.end()));
        return ReadHighscores(in, table);
    }
    HighscoreReadResult result;
    if (read.Problem != k3::shared::FileProblem::Missing) {
        // There but unreadable: it must not be written over as if it were missing.
        for (int i = 0; i < kTablePlaces; ++i) table.entries[i] = HighscoreEntry{};
        result.status = HighscoreReadResult::Status::kDamaged;
        result.problem = "cannot be read: " + k3::shared::DescribeFileProblem(read.Problem);
    }
    return result;
}

bool SaveHighscoreFile(const std::string& path, const HighscoreTable& table, std::string* error) {
    std::ostringstream text;
    WriteHighscores(text, table);
    const std::string bytes = text.str();
    // Written as the suite's record files are: a new file of a fresh name created
    // exclusively (never through a link someone placed), flushed to the disk and then
    // renamed over the table; temporary files of killed writers are removed.
    if (!k3::records::WriteFileAtomically(path, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                          bytes.size())) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string DamagedCopyPath(const std::string& path) {
    return path + ".damaged";
}

bool KeepDamagedCopy(const std::string& path, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    const std::string copy = DamagedCopyPath(path);
    fs::remove(copy, ec);
    fs::create_hard_link(path, copy, ec);
    if (!ec) return true;
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
    if (!ec) return true;
    if (error) *error = "cannot keep " + path + " as " + copy + ": " + ec.message();
    return false;
}

}  // namespace bonus
