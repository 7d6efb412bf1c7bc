// Where and how the record files meet the file system: written for their owner's eyes
// only, never read from a FIFO, a device or a folder in their place, and never read or
// written anywhere when a program has no record folder in this run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "records/atomic_file.h"
#include "records/day_clock.h"
#include "records/highscores.h"
#include "records/saved_games.h"
#include "records/settings.h"
#include "records/tool_config.h"
#include "records/upload_record.h"
#include "shared/testing/odd_files.h"
#include "shared/testing/temp_folder.h"

namespace k3::records {
namespace {

namespace fs = std::filesystem;
using k3::test_support::TempFolder;

struct Writer {
    const char* file;
    std::function<bool(const fs::path& folder)> write;
};

std::vector<Writer> EveryWriter() {
    return {
        {"K3.cfg",
         [](const fs::path& folder) {
             TSettings settings;
             return WriteSettings(folder, settings, 1, 1, 1);
         }},
        {"K3.hsc",
         [](const fs::path& folder) {
             THighscores scores;
             EmptyAllHighscores(scores, 45000.0);
             RecordStatus status = RecordStatus::Ok;
             SaveHighscores(folder, scores, status);
             return status == RecordStatus::Ok;
         }},
        {"K3.sav",
         [](const fs::path& folder) {
             TSavedGames games;
             RecordStatus status = RecordStatus::Ok;
             SaveSavedGames(folder, games, status);
             return status == RecordStatus::Ok;
         }},
        {"K3Tool.cfg",
         [](const fs::path& folder) { return SaveToolConfig(folder, TToolConfig{}); }},
        {"up.tmp",
         [](const fs::path& folder) {
             return WriteUploadRecord(RecordFilePath(folder, "up.tmp"), TUploadRecord{});
         }},
    };
}

// K3Tool.cfg and a waiting upload hold the player's name and e-mail address.
TEST(RecordFilesPlace, EveryRecordFileIsWrittenForItsOwnerOnly) {
    TempFolder dir;
    const mode_t oldMask = ::umask(022);
    for (const Writer& writer : EveryWriter()) {
        SCOPED_TRACE(writer.file);
        // An earlier, readable copy (as older versions wrote it) is replaced by a private one.
        dir.Write(writer.file, {1});
        ::chmod((dir.path() / writer.file).c_str(), 0644);
        ASSERT_TRUE(writer.write(dir.path()));
        struct stat info {};
        ASSERT_EQ(::stat((dir.path() / writer.file).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    ::umask(oldMask);
}

// A program without a record folder in this run passes an empty one: nothing may land
// in the current folder.
TEST(RecordFilesPlace, WithoutARecordFolderNothingIsReadOrWritten) {
    TempFolder dir;
    const fs::path previous = fs::current_path();
    fs::current_path(dir.path());
    for (const Writer& writer : EveryWriter()) {
        SCOPED_TRACE(writer.file);
        EXPECT_FALSE(writer.write(fs::path()));
    }
    // Record files in the current folder are not taken for the player's.
    TSettings settings;
    settings.BoardDesign = 7;
    ASSERT_TRUE(WriteSettings(dir.path(), settings, 2, 2, 1));
    TSettings read;
    EXPECT_FALSE(ReadSettings(fs::path(), read));
    EXPECT_EQ(read.BoardDesign, 1);
    fs::current_path(previous);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"K3.cfg"});
}

TEST(RecordFilesPlace, AnythingButARegularFileReadsAsAMissingRecord) {
    TempFolder dir;
    for (auto kind : test_support::AllOddFiles()) {
        SCOPED_TRACE(test_support::OddFileName(kind));
        for (const char* name : {"K3.cfg", "K3.hsc", "K3.sav", "K3Tool.cfg"}) {
            test_support::PlaceOddFile(dir.path() / name, kind);
        }
        TSettings settings;
        EXPECT_FALSE(ReadSettings(dir.path(), settings));
        THighscores scores;
        RecordStatus status = RecordStatus::Ok;
        LoadHighscores(dir.path(), scores, status, SystemDayClock());
        EXPECT_EQ(status, RecordStatus::ReadFailed);
        TSavedGames games;
        LoadSavedGames(dir.path(), games, status, SystemDayClock());
        EXPECT_EQ(status, RecordStatus::ReadFailed);
        TToolConfig config;
        EXPECT_FALSE(LoadToolConfig(dir.path(), config));
    }
}

}  // namespace
}  // namespace k3::records
