/*
 * Tests the handling of incoming folders. ScanIncoming picks the oldest settled upload files
 * across several roots to form a batch and sets apart files that can never be uploads. ReadUpload
 * reads one file without following links or blocking. MoveWithoutReplacing moves a file into a
 * folder without overwriting a file that is already there. TempRoot provides temporary roots with
 * an incoming folder and back-dated files.
 */
#include "central/incoming.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <map>

#include "central/tests/central_fixture.h"
#include "records/upload_record.h"

namespace k3::central {
namespace {

namespace fs = std::filesystem;
using testing::TempRoot;

// Exactly the upload record size, every byte 1; these tests look at size and file type only, never
// at content.
const std::vector<uint8_t> kRecordSized(k3::records::kUploadRecordSize, 1);

// The names keep batch order, so each comparison also checks the order.
std::vector<std::string> Names(const std::vector<WaitingUpload>& batch) {
    std::vector<std::string> names;
    for (const auto& u : batch) names.push_back(u.Name);
    return names;
}

TEST(ScanIncoming, TheOldestUploadsFormTheBatchWhateverTheirOrderInTheFolder) {
    TempRoot a;
    TempRoot b;
    // Ages in minutes; names chosen so that neither name nor creation order is age order.
    a.Upload("m.k3u", kRecordSized, 60 * 5);
    a.Upload("a.k3u", kRecordSized, 60 * 1);
    b.Upload("z.k3u", kRecordSized, 60 * 9);
    b.Upload("q.k3u", kRecordSized, 60 * 7);
    a.Upload("k.k3u", kRecordSized, 60 * 3);
    // One second old, too young for the default ScanLimits, so it is counted as waiting but not
    // batched.
    a.Upload("young.k3u", kRecordSized, 1);  // still settling
    ScanLimits limits;
    limits.MaxUploads = 3;
    // The three oldest are z (9 min) and q (7 min) from root b, then m (5 min) from root a; the
    // limit of 3 leaves k and a waiting.
    const IncomingScan scan = ScanIncoming({a.path(), b.path()}, limits);
    EXPECT_EQ(Names(scan.Batch), (std::vector<std::string>{"z.k3u", "q.k3u", "m.k3u"}));
    // Root is the index into the roots passed in; z came from b, the second root.
    EXPECT_EQ(scan.Batch[0].Root, 1u);
    EXPECT_EQ(scan.Waiting, 3u);  // two beyond the batch, one settling
    EXPECT_TRUE(scan.Unusable.empty());
}

TEST(ScanIncoming, FilesThatCanNeverBeUploadsAreSetApartAndTakeNoPlace) {
    TempRoot root;
    const fs::path in = root / "incoming";
    TempRoot::WriteBytes(root / "outside.k3u", kRecordSized);
    fs::create_symlink(root / "outside.k3u", in / "link.k3u");
    ASSERT_EQ(::mkfifo((in / "pipe.k3u").c_str(), 0644), 0);
    fs::create_directory(in / "folder.k3u");
    // The hard link gives outside.k3u a second name, and that second name is what marks it
    // unusable.
    fs::create_hard_link(root / "outside.k3u", in / "hard.k3u");
    // One byte over the record size is enough to be set apart; the reason quotes 1025 bytes, so a
    // record here is 1024 bytes.
    root.Upload("large.k3u", std::vector<uint8_t>(k3::records::kUploadRecordSize + 1, 1));
    root.Upload("good.k3u", kRecordSized);
    ScanLimits limits;
    limits.MaxUploads = 1;
    // The batch allows one upload and good.k3u still fills it with none waiting, so none of the
    // five unusable files took a place.
    const IncomingScan scan = ScanIncoming({root.path()}, limits);
    EXPECT_EQ(Names(scan.Batch), (std::vector<std::string>{"good.k3u"}));
    EXPECT_EQ(scan.Waiting, 0u);
    std::map<std::string, std::string> reasons;
    for (const auto& u : scan.Unusable) reasons[u.Name] = u.Reason;
    const std::map<std::string, std::string> expected = {
        {"link.k3u", "a symbolic link"},
        {"pipe.k3u", "a named pipe"},
        {"folder.k3u", "a folder"},
        {"hard.k3u", "a hard link (the file has other names)"},
        {"large.k3u", "larger than an upload record (1025 bytes)"}};
    EXPECT_EQ(reasons, expected);
}

TEST(ReadUpload, ReadsAtMostOneByteBeyondARecordAndNeverFollowsOrBlocks) {
    TempRoot root;
    const fs::path in = root / "incoming";
    TempRoot::WriteBytes(in / "sound.k3u", kRecordSized);
    // A 1 MiB file: its reason still reports the full 1048576 bytes, though at most one byte
    // beyond a record is read.
    TempRoot::WriteBytes(in / "grown.k3u", std::vector<uint8_t>(1 << 20, 2));
    TempRoot::WriteBytes(root / "target.k3u", kRecordSized);
    fs::create_symlink(root / "target.k3u", in / "link.k3u");
    ASSERT_EQ(::mkfifo((in / "pipe.k3u").c_str(), 0644), 0);

    const UploadBytes sound = ReadUpload(in, "sound.k3u");
    EXPECT_EQ(sound.Result, UploadBytes::Kind::Read);
    EXPECT_EQ(sound.Bytes, kRecordSized);
    const UploadBytes grown = ReadUpload(in, "grown.k3u");
    EXPECT_EQ(grown.Result, UploadBytes::Kind::Unusable);
    EXPECT_EQ(grown.Reason, "larger than an upload record (1048576 bytes)");
    EXPECT_EQ(ReadUpload(in, "link.k3u").Reason, "a symbolic link");
    EXPECT_EQ(ReadUpload(in, "pipe.k3u").Reason, "a named pipe");  // returns: no writer needed
    // A name that does not exist reports Vanished rather than Unusable.
    EXPECT_EQ(ReadUpload(in, "gone.k3u").Result, UploadBytes::Kind::Vanished);
}

TEST(MoveWithoutReplacing, ATakenNameGetsANumber) {
    TempRoot root;
    fs::create_directories(root / "to");
    // Each round writes a one-byte file holding the round number, so the contents show which move
    // kept the plain name.
    for (int i = 0; i < 3; ++i) {
        TempRoot::WriteBytes(root / "incoming/1.k3u", {static_cast<uint8_t>(i)});
        ASSERT_TRUE(MoveWithoutReplacing(root / "incoming", "1.k3u", root / "to"));
    }
    // The first move keeps 1.k3u and later ones get -1 and -2; names are listed in sorted order.
    EXPECT_EQ(root.FilesBelow("to"), (std::vector<std::string>{"1-1.k3u", "1-2.k3u", "1.k3u"}));
    // The file from round 0 was never replaced.
    EXPECT_EQ(TempRoot::ReadBytes(root / "to/1.k3u"), std::vector<uint8_t>{0});
    // incoming/1.k3u is gone after the third move, so this move fails and returns false.
    EXPECT_FALSE(MoveWithoutReplacing(root / "incoming", "1.k3u", root / "to"));
}

}  // namespace
}  // namespace k3::central
