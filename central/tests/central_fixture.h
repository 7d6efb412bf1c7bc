// Test helpers: sound upload records, FTP root folders with pub/ and incoming/, and
// file access, all removed when the test ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "records/highscores.h"
#include "records/upload_record.h"

namespace k3::central::testing {

// 2023-03-15 12:00 as a day count.
constexpr double kNow = 45000.5;

// Recomputes the extra values as the launcher sets them.
inline void Seal(k3::records::TUploadRecord& r) {
    r.Entries[0].Extra = 7;
    r.Entries[1].Extra = k3::records::kUploadMarkerValue;
    r.Entries[2].Extra = k3::records::UploadCheckValue(r);
}

// An upload as the launcher builds it: name, the program runs, the marker and the check
// value; `results` are (category, score) pairs, each with a plausible date, time, level.
inline k3::records::TUploadRecord MakeUpload(const std::string& name,
                                             std::vector<std::pair<int, int32_t>> results,
                                             double date = kNow - 2.0) {
    using namespace k3::records;
    TUploadRecord r;
    r.ReleaseNumber = 23;
    r.PlayerName.Assign(name);
    r.PlayerEMail.Assign("player@example.org");
    for (int c = 0; c < kCategories; ++c) {
        // Categories not sent still carry the local rank 1, here an empty entry.
        r.Entries[c] = TUploadEntry{0, date - 30, 0, -1, 0, 0, 0};
    }
    for (auto [c, score] : results) {
        const int variant = CategoryVariant(c);
        TUploadEntry& e = r.Entries[c];
        e.Score = score;
        e.Date = date;
        e.PlayingSeconds = CategoryMode(c) == 1 ? 2'100 : 3'600;
        e.LevelReached = variant == 0 || variant == 2 ? 4 : -1;
        e.SaveCount = CategoryMode(c) == 1 ? 0 : 2;
    }
    Seal(r);
    return r;
}

class TempRoot {
  public:
    TempRoot() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("k3central-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_ / "pub");
        std::filesystem::create_directories(path_ / "incoming");
    }
    ~TempRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

    // Puts an upload into incoming/ and dates it back so it counts as settled.
    void Upload(const std::string& name, const std::vector<uint8_t>& bytes,
                double ageSeconds = 60.0) const {
        const auto file = path_ / "incoming" / name;
        WriteBytes(file, bytes);
        std::filesystem::last_write_time(
            file, std::filesystem::file_time_type::clock::now() -
                      std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
                          std::chrono::duration<double>(ageSeconds)));
    }

    static void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    // Names of the regular files below `relative`, at any depth.
    std::vector<std::string> FilesBelow(const std::string& relative) const {
        std::vector<std::string> names;
        std::error_code ec;
        if (!std::filesystem::exists(path_ / relative, ec)) return names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(path_ / relative))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace k3::central::testing
