// k3central_bench: what one merge run costs against the file system alone, and how long
// the list takes to be computed anew from a large store. A program, not a test.
//
//   k3central_bench [UPLOADS] [ROUNDS]        (defaults 10000 and 5)
//       Each round fills incoming/ of a fresh FTP root with UPLOADS sound upload records
//       (one player in ten uploads twice; one upload in fifty is forged) and times, in
//       turn:
//         merge      one RunMerge taking all of them: scan, read, check, store, publish
//                    the list and its page, log a line and move each upload;
//         reference  the file system's share alone: read each upload and rename it
//                    into a folder, nothing else.
//       The two alternate (merge, reference, merge, ...) so that the machine's noise hits
//       both; the medians of uploads per second and their ratio are printed.
//   k3central_bench verify [UPLOADS] [ROUNDS]  (defaults 10000 and 5)
//       The same uploads, each with the replay of its first result beside it, merged with
//       a player that reads every replay strictly and takes its claim (the cost of the
//       service's share of verification; playing through the rules is the runner's),
//       alternating with the merge of the uploads alone; medians and their ratio.
//   k3central_bench backlog UPLOADS ROOT
//       Fills ROOT/incoming/ with UPLOADS upload records for a memory measurement, e.g.
//       /usr/bin/time -v k3central merge --root ROOT --settle-seconds 0
//   k3central_bench rebuild RESULTS [ROUNDS]  (defaults 1000000 and 3)
//       Fills a store with RESULTS accepted results (uploads of one result each, names
//       repeating), then times `rebuild` (every player's best anew) and the publication
//       of the list computed from it; medians.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "central/merge_run.h"
#include "central/moderation.h"
#include "central/result_store.h"
#include "records/atomic_file.h"
#include "records/replay_file.h"
#include "records/upload_record.h"
#include "tools/k3central/tests/claimed_replay_player.h"

namespace fs = std::filesystem;
using namespace k3::records;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kNow = 45000.5;

std::vector<uint8_t> MakeUpload(size_t i, std::mt19937& random) {
    TUploadRecord r;
    r.ReleaseNumber = 23;
    r.PlayerName.Assign("PLAYER " + std::to_string(i % 10 == 0 ? i / 10 : i));
    r.PlayerEMail.Assign("player@example.org");
    for (int c = 0; c < kCategories; ++c) {
        TUploadEntry& e = r.Entries[c];
        e.Date = kNow - 1.0 - (random() % 1000) / 10.0;
        const int variant = c / 3 % 4;
        e.LevelReached = variant == 0 || variant == 2 ? 1 + static_cast<int32_t>(random() % 50) : -1;
        e.PlayingSeconds = c >= 12 ? static_cast<int32_t>(1000 + random() % 1700) : 36000;
        if (random() % 3 == 0) e.Score = 1 + static_cast<int32_t>(random() % 5'000'000);
    }
    r.Entries[0].Extra = 3;
    r.Entries[1].Extra = kUploadMarkerValue;
    r.Entries[2].Extra = UploadCheckValue(r);
    if (i % 50 == 49) r.Entries[2].Extra ^= 1;
    return EncodeUploadRecord(r);
}

std::vector<std::vector<uint8_t>> MakeUploads(size_t count) {
    std::mt19937 random(7);
    std::vector<std::vector<uint8_t>> uploads;
    uploads.reserve(count);
    for (size_t i = 0; i < count; ++i) uploads.push_back(MakeUpload(i, random));
    return uploads;
}

void WriteUpload(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void FillRoot(const fs::path& root, const std::vector<std::vector<uint8_t>>& uploads) {
    fs::remove_all(root);
    fs::create_directories(root / "pub");
    fs::create_directories(root / "incoming");
    for (size_t i = 0; i < uploads.size(); ++i)
        WriteUpload(root / "incoming" / (std::to_string(i) + ".k3u"), uploads[i]);
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

fs::path BenchFolder() {
    return fs::temp_directory_path() / ("k3central-bench-" + std::to_string(getpid()));
}

int MergeAgainstReference(size_t count, int rounds) {
    const auto uploads = MakeUploads(count);
    const fs::path base = BenchFolder();
    std::vector<double> merge, reference;
    for (int round = 0; round < rounds; ++round) {
        FillRoot(base / "root", uploads);
        k3::central::MergeOptions options;
        options.Roots = {base / "root"};
        options.SettleSeconds = 0;
        options.MaxUploads = count;
        auto start = Clock::now();
        const auto result = k3::central::RunMerge(options, kNow);
        merge.push_back(count / Seconds(start));
        if (result.Accepted + result.Refused != count) {
            std::fprintf(stderr, "only %zu of %zu uploads processed: %s\n",
                         result.Accepted + result.Refused, count, result.Message.c_str());
            return 2;
        }
        FillRoot(base / "root", uploads);
        fs::create_directories(base / "root" / "done");
        start = Clock::now();
        size_t bytes = 0;
        for (const auto& entry : fs::directory_iterator(base / "root" / "incoming")) {
            bytes += ReadFileBytes(entry.path(), kUploadRecordSize + 1)->size();
            fs::rename(entry.path(), base / "root" / "done" / entry.path().filename());
        }
        reference.push_back(count / Seconds(start));
        if (bytes != count * kUploadRecordSize) return 2;
    }
    fs::remove_all(base);
    const double m = Median(merge), r = Median(reference);
    std::printf("uploads per run:            %zu (%d rounds, medians)\n", count, rounds);
    std::printf("merge run:                  %.0f uploads/s\n", m);
    std::printf("reference (read + rename):  %.0f uploads/s\n", r);
    std::printf("merge / reference:          %.2f\n", m / r);
    return 0;
}

// A replay (a typical game's 2,000 inputs) claiming the first result `upload` sends.
std::vector<uint8_t> ReplayOf(const std::vector<uint8_t>& upload) {
    const auto record = DecodeUploadRecord(upload.data(), upload.size());
    k3::records::Replay replay;
    for (int c = 0; record && c < kCategories; ++c) {
        const TUploadEntry& e = record->Entries[c];
        if (e.Score == 0) continue;
        replay.PlayMode = static_cast<uint8_t>(CategoryMode(c) + 1);
        replay.Variant = static_cast<uint8_t>(CategoryVariant(c) + 1);
        replay.Difficulty = static_cast<uint8_t>(CategoryDifficulty(c) + 1);
        replay.Claimed = {e.Score, e.PlayingSeconds, e.LevelReached, k3::records::ReplayEnding::CreditsGone};
        break;
    }
    for (uint32_t i = 0; i < 2'000; ++i)
        replay.Inputs.push_back({i * 50, k3::records::ReplayInputKind::LayStone,
                                 static_cast<uint8_t>(i % 12), static_cast<uint8_t>(i % 8)});
    return k3::records::EncodeReplay(replay);
}

int MergeWithReplays(size_t count, int rounds) {
    const auto uploads = MakeUploads(count);
    std::vector<std::vector<uint8_t>> replays;
    for (const auto& u : uploads) replays.push_back(ReplayOf(u));
    const fs::path base = BenchFolder();
    k3::tools::ClaimedReplayPlayer player;
    std::vector<double> plain, verified;
    for (int round = 0; round < rounds; ++round) {
        for (const bool withReplays : {false, true}) {
            FillRoot(base / "root", uploads);
            if (withReplays)
                for (size_t i = 0; i < count; ++i)
                    WriteUpload(base / "root/incoming" / (std::to_string(i) + ".k3r"), replays[i]);
            k3::central::MergeOptions options;
            options.Roots = {base / "root"};
            options.SettleSeconds = 0;
            options.MaxUploads = count;
            options.Player = withReplays ? &player : nullptr;
            const auto start = Clock::now();
            const auto result = k3::central::RunMerge(options, kNow);
            (withReplays ? verified : plain).push_back(count / Seconds(start));
            if (result.Accepted + result.Refused != count) {
                std::fprintf(stderr, "only %zu of %zu uploads processed: %s\n",
                             result.Accepted + result.Refused, count, result.Message.c_str());
                return 2;
            }
        }
    }
    fs::remove_all(base);
    const double p = Median(plain), v = Median(verified);
    std::printf("uploads per run:            %zu (%d rounds, medians; replays of %zu bytes)\n", count,
                rounds, replays.empty() ? size_t{0} : replays[0].size());
    std::printf("merge without replays:      %.0f uploads/s\n", p);
    std::printf("merge verifying replays:    %.0f uploads/s\n", v);
    std::printf("verifying / without:        %.2f\n", v / p);
    return 0;
}

int FillBacklog(size_t count, const fs::path& root) {
    fs::create_directories(root / "pub");
    fs::create_directories(root / "incoming");
    std::mt19937 random(7);
    for (size_t i = 0; i < count; ++i)
        WriteUpload(root / "incoming" / (std::to_string(i) + ".k3u"), MakeUpload(i, random));
    std::printf("%zu uploads in %s\n", count, (root / "incoming").c_str());
    return 0;
}

int RebuildFromStore(size_t results, int rounds) {
    const fs::path base = BenchFolder();
    fs::remove_all(base);
    fs::create_directories(base / "root/pub");
    fs::create_directories(base / "root/incoming");
    k3::central::MergeOptions options;
    options.Roots = {base / "root"};
    {
        std::string error;
        auto store = k3::central::OpenSqliteStore(k3::central::StoreFileFor(options).string(), error);
        if (!store) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        std::mt19937 random(5);
        std::vector<k3::central::StoredUpload> batch;
        for (size_t i = 0; i < results; ++i) {
            k3::central::StoredUpload u;
            u.Received = "2023-03-15 12:00:00";
            u.Root = options.Roots[0].string();
            u.File = std::to_string(i) + ".k3u";
            u.Digest = i;
            u.Accepted = true;
            u.Decoded = true;
            u.Name = "PLAYER " + std::to_string(random() % 200'000);
            TUploadEntry e;
            e.Score = 1 + static_cast<int32_t>(random() % 5'000'000);
            e.Date = kNow - (random() % 100'000) / 100.0;
            e.PlayingSeconds = 3600;
            e.LevelReached = -1;
            u.Results.push_back({static_cast<int>(random() % kCategories), "", e});
            batch.push_back(std::move(u));
            if (batch.size() == 20'000) {
                error = store->Add(batch);
                if (!error.empty()) {
                    std::fprintf(stderr, "%s\n", error.c_str());
                    return 2;
                }
                batch.clear();
            }
        }
        store->Add(batch);
    }
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        const auto outcome = k3::central::Rebuild(options, "benchmark", kNow);
        times.push_back(Seconds(start));
        if (!outcome.Ok) {
            std::fprintf(stderr, "%s\n", outcome.Message.c_str());
            return 2;
        }
    }
    const auto size = fs::file_size(k3::central::StoreFileFor(options));
    fs::remove_all(base);
    std::printf("stored results:             %zu (store %.0f MB)\n", results, size / 1e6);
    std::printf("rebuild and publish:        %.2f s (median of %d)\n", Median(times), rounds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "backlog" && argc == 4) return FillBacklog(std::strtoul(argv[2], nullptr, 10), argv[3]);
    if (first == "verify") {
        const size_t uploads = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 10'000;
        const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
        return uploads > 0 && rounds > 0 ? MergeWithReplays(uploads, rounds) : 1;
    }
    if (first == "rebuild") {
        const size_t results = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1'000'000;
        const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
        return results > 0 && rounds > 0 ? RebuildFromStore(results, rounds) : 1;
    }
    const size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10'000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (count == 0 || rounds <= 0) {
        std::fprintf(stderr,
                     "usage: k3central_bench [UPLOADS] [ROUNDS]\n"
                     "       k3central_bench verify [UPLOADS] [ROUNDS]\n"
                     "       k3central_bench backlog UPLOADS ROOT\n"
                     "       k3central_bench rebuild [RESULTS] [ROUNDS]\n");
        return 1;
    }
    return MergeAgainstReference(count, rounds);
}
