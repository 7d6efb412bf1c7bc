// k3central_bench: how many uploads per second one merge run takes in.
//
//   k3central_bench [UPLOADS] [ROUNDS]     (defaults 100000 and 3)
//
// Each round fills incoming/ of a fresh FTP root below the temporary folder with
// UPLOADS sound upload records (one player in ten uploads twice; one upload in fifty is
// forged) and times, in turn:
//   merge      one RunMerge with MaxUploads = UPLOADS: read, check, merge, publish,
//              move every upload to archive/ or rejected/, log a line each;
//   reference  the file system's share alone: read each upload and rename it into a
//              folder, nothing else.
// The two alternate (merge, reference, merge, ...) so that the machine's noise hits both;
// the medians and their ratio are printed. The in-memory part (check and merge of the
// same records without any file) is timed once per round as well.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "central/central_merge.h"
#include "central/list_check.h"
#include "central/merge_run.h"
#include "central/upload_check.h"
#include "records/atomic_file.h"
#include "records/upload_record.h"

namespace fs = std::filesystem;
using namespace k3::records;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kNow = 45000.5;

std::vector<std::vector<uint8_t>> MakeUploads(size_t count) {
    std::mt19937 random(7);
    std::vector<std::vector<uint8_t>> uploads;
    uploads.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        TUploadRecord r;
        r.ReleaseNumber = 23;
        r.PlayerName.Assign("PLAYER " + std::to_string(i % 10 == 0 ? i / 10 : i));
        r.PlayerEMail.Assign("player@example.org");
        for (int c = 0; c < kCategories; ++c) {
            TUploadEntry& e = r.Entries[c];
            e.Date = kNow - 1.0 - (random() % 1000) / 10.0;
            const int variant = c / 3 % 4;
            e.LevelReached = variant == 0 || variant == 2 ? 1 + static_cast<int32_t>(random() % 50) : -1;
            e.PlayingSeconds = c >= 12 ? static_cast<int32_t>(random() % 2700) : 3600;
            if (random() % 3 == 0) e.Score = 1 + static_cast<int32_t>(random() % 5'000'000);
        }
        r.Entries[0].Extra = 3;
        r.Entries[1].Extra = kUploadMarkerValue;
        r.Entries[2].Extra = UploadCheckValue(r);
        if (i % 50 == 49) r.Entries[2].Extra ^= 1;
        uploads.push_back(EncodeUploadRecord(r));
    }
    return uploads;
}

fs::path FillRoot(const fs::path& root, const std::vector<std::vector<uint8_t>>& uploads) {
    fs::remove_all(root);
    fs::create_directories(root / "pub");
    fs::create_directories(root / "incoming");
    for (size_t i = 0; i < uploads.size(); ++i) {
        std::ofstream out(root / "incoming" / (std::to_string(i) + ".k3u"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(uploads[i].data()),
                  static_cast<std::streamsize>(uploads[i].size()));
    }
    return root;
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100'000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (count == 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: k3central_bench [UPLOADS] [ROUNDS]\n");
        return 1;
    }
    const auto uploads = MakeUploads(count);
    const fs::path base = fs::temp_directory_path() / ("k3central-bench-" + std::to_string(getpid()));
    std::vector<double> merge, reference, memory;
    for (int round = 0; round < rounds; ++round) {
        // merge
        FillRoot(base / "root", uploads);
        k3::central::MergeOptions options;
        options.Roots = {base / "root"};
        options.SettleSeconds = 0;
        options.MaxUploads = count;
        auto start = Clock::now();
        const auto result = k3::central::RunMerge(options, kNow);
        merge.push_back(Seconds(start));
        if (result.Accepted + result.Refused != count) {
            std::fprintf(stderr, "only %zu of %zu uploads processed: %s\n",
                         result.Accepted + result.Refused, count, result.Message.c_str());
            return 2;
        }
        // reference: read and rename only
        FillRoot(base / "root", uploads);
        fs::create_directories(base / "root" / "done");
        start = Clock::now();
        size_t bytes = 0;
        for (const auto& entry : fs::directory_iterator(base / "root" / "incoming")) {
            bytes += ReadFileBytes(entry.path(), kUploadRecordSize + 1)->size();
            fs::rename(entry.path(), base / "root" / "done" / entry.path().filename());
        }
        reference.push_back(Seconds(start));
        if (bytes != count * kUploadRecordSize) return 2;
        // in memory: check and merge the same records
        start = Clock::now();
        std::vector<TUploadRecord> accepted;
        accepted.reserve(uploads.size());
        for (const auto& u : uploads) {
            auto verdict = k3::central::CheckUpload(u.data(), u.size(), kNow);
            if (verdict.Accepted) accepted.push_back(verdict.Record);
        }
        TCentralList list = k3::central::EmptyCentralList(kNow);
        k3::central::MergeUploads(list, std::move(accepted), kNow);
        memory.push_back(Seconds(start));
    }
    fs::remove_all(base);
    const double m = Median(merge), r = Median(reference), mem = Median(memory);
    std::printf("uploads per run:            %zu (%d rounds, medians)\n", count, rounds);
    std::printf("merge run:                  %.3f s = %.0f uploads/s\n", m, count / m);
    std::printf("reference (read + rename):  %.3f s = %.0f uploads/s\n", r, count / r);
    std::printf("merge / reference:          %.2f\n", m / r);
    std::printf("check + merge in memory:    %.3f s = %.0f uploads/s\n", mem, count / mem);
    return 0;
}
