// A fresh folder below the system's temporary folder, removed with everything in it
// when the test ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace k3::test_support {

// The folder name joins two draws from std::random_device, so folders of tests running side by
// side differ; create_directories throws std::filesystem_error when the folder cannot be made,
// which stops the test at once.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("k3-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    // The error_code form of remove_all is used because a failed removal must not throw out of a
    // destructor; a left-over folder is simply kept.
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // Replaces any earlier content; if the file cannot be opened nothing is written and no
        // error is reported.
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<uint8_t> Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        // A file that cannot be opened reads as an empty vector.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    std::string ReadText(const std::string& name) const {
        const std::vector<uint8_t> bytes = Read(name);
        return std::string(bytes.begin(), bytes.end());
    }

    // Names of the entries in the folder (to find left-over temporary files).
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        // The order of the names is unspecified, and "." and ".." are never listed.
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        return names;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace k3::test_support
