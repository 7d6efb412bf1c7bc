#include "bonusgame/core/highscore_table.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace bonus {
namespace {

constexpr std::uint8_t kSubstitutionMask = 0xA5;

std::int32_t LimitScore(std::int32_t score) {
    return std::min(score, kMaxTableScore);
}

// Parses a whole token as a decimal integer that fits 32 bits.
bool ParseInt32(const std::string& token, std::int32_t& value) {
    if (token.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(token.c_str(), &end, 10);
    if (errno != 0 || end != token.c_str() + token.size()) return false;
    if (parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<std::int32_t>(parsed);
    return true;
}

}  // namespace

std::string HighscoreEntry::NameText() const {
    const auto end = std::find(name.begin(), name.end(), '\0');
    return std::string(name.begin(), end);
}

std::uint8_t SubstituteNameByte(std::uint8_t byte) {
    return static_cast<std::uint8_t>(byte ^ kSubstitutionMask);
}

void EnterResult(HighscoreTable& table, std::int32_t score,
                 const std::array<char, kNameFieldBytes>& name) {
    HighscoreEntry& working = table.entries[kTablePlaces];
    working.score = LimitScore(score);
    working.name = name;
    working.name[kNameFieldBytes - 1] = '\0';
    auto& e = table.entries;
    for (std::size_t pass = 0; pass + 1 < e.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < e.size() - pass; ++i) {
            if (e[i].score < e[i + 1].score) std::swap(e[i], e[i + 1]);
        }
    }
}

void WriteHighscores(std::ostream& out, const HighscoreTable& table) {
    for (int i = 0; i < kTablePlaces; ++i) {
        const HighscoreEntry& entry = table.entries[i];
        std::string token(kNameTokenBytes, '\0');
        for (int b = 0; b < kNameTokenBytes; ++b) {
            token[b] =
                static_cast<char>(SubstituteNameByte(static_cast<std::uint8_t>(entry.name[b])));
        }
        out << token << ' ' << (kScoreObfuscation - LimitScore(entry.score)) << '\n';
    }
}

bool ReadHighscores(std::istream& in, HighscoreTable& table) {
    HighscoreTable read = table;
    for (int i = 0; i < kTablePlaces; ++i) {
        std::string token;
        std::string number;
        if (!(in >> token >> number)) return false;
        std::int32_t stored = 0;
        if (!ParseInt32(number, stored)) return false;
        const long long score = static_cast<long long>(kScoreObfuscation) - stored;
        if (score < INT32_MIN || score > INT32_MAX) return false;
        HighscoreEntry entry;
        entry.score = LimitScore(static_cast<std::int32_t>(score));
        const std::size_t bytes = std::min<std::size_t>(token.size(), kNameTokenBytes);
        for (std::size_t b = 0; b < bytes; ++b) {
            entry.name[b] =
                static_cast<char>(SubstituteNameByte(static_cast<std::uint8_t>(token[b])));
        }
        read.entries[i] = entry;
    }
    table = read;
    return true;
}

bool LoadHighscoreFile(const std::string& path, HighscoreTable& table) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    return ReadHighscores(in, table);
}

bool SaveHighscoreFile(const std::string& path, const HighscoreTable& table) {
    std::ostringstream text;
    WriteHighscores(text, table);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text.str();
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace bonus
