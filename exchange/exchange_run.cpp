/*
 * Runs one highscore exchange as a fixed sequence of FTP steps, telling an observer when each step
 * starts and when each command ends, and collecting the result in a report. The sequence connects,
 * changes into the list folder, downloads the central list and the news text, and moves to the
 * upload folder. It then checks the list, merges it into the local highscores, saves them, and
 * sends the kept replays followed by the upload record. The first failure records its step,
 * failure and last command and stops the chain. close then removes the temporary files and
 * disconnects in every case.
 */
#include "exchange/exchange_run.h"

#include "exchange/rtf_text.h"
#include "records/atomic_file.h"
#include "records/day_clock.h"
#include "records/exchange_records.h"
#include "records/replay_store.h"
#include "shared/private_folder.h"

#include <cstdio>
#include <system_error>

namespace k3::exchange {

namespace {

std::optional<std::vector<uint8_t>> ReadHighscoreFile(const std::filesystem::path& saveDir) {
    return records::ReadFileBytes(records::RecordFilePath(saveDir, records::kHighscoreFileName),
                                  records::kHighscoreFileSize + 1);
}

void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    // The error_code overload keeps a missing file or a failed removal from throwing.
    std::filesystem::remove(file, ignored);
}

class Sequence {
  public:
    Sequence(const ExchangeRequest& request, FtpTransport& transport, ExchangeObserver& observer)
        : request_(request), transport_(transport), observer_(observer) {}

    ExchangeReport run() {
        shared::CreatePrivateFolders(request_.saveDir);
        // && stops at the first false, so no later step runs after a failure, while close below
        // always runs. Refusals going up with ".." and into the upload folder are both reported as
        // UploadRefused.
        if (command(ExchangeStep::Connected, ExchangeFailure::ServerTrouble,
                    [&] { return transport_.Connect(request_.server); }) &&
            command(ExchangeStep::InPub, ExchangeFailure::ListNotFound,
                    [&] { return transport_.ChangeDir(kServerListFolder); }) &&
            receiveList() && receiveNews() &&
            command(ExchangeStep::InParent, ExchangeFailure::UploadRefused,
                    [&] { return transport_.ChangeDir(".."); }) &&
            command(ExchangeStep::InIncoming, ExchangeFailure::UploadRefused,
                    [&] { return transport_.ChangeDir(kServerUploadFolder); })) {
            processListAndSend();
        }
        close();
        return report_;
    }

  private:
    std::filesystem::path savePath(const char* name) const {
        return records::RecordFilePath(request_.saveDir, name);
    }

    // Runs the command of `step`; false (with the failure recorded) when it failed.
    template <typename Command>
    bool command(ExchangeStep step, ExchangeFailure refusedMeans, Command&& run) {
        observer_.StepStarted(step);
        const FtpOutcome outcome = run();
        observer_.CommandEnded(step, outcome);
        if (outcome.ok()) return true;
        // The meaning of a refusal depends on the step; a refused change into the list folder, for
        // example, becomes ListNotFound.
        fail(step, FailureOf(outcome.fault, refusedMeans), outcome);
        return false;
    }

    void fail(ExchangeStep step, ExchangeFailure failure, const FtpOutcome& outcome = {}) {
        report_.failure = failure;
        report_.failedStep = step;
        report_.lastCommand = outcome;
    }

    TransferProgress progressAgainst(int32_t expected) {
        // The lambda captures this, so it may only be used while the Sequence is alive. That holds
        // for the single command each one is passed to.
        return [this, expected](int64_t bytes) { observer_.TransferProgress(bytes, expected); };
    }

    bool receiveList() {
        observer_.StepStarted(ExchangeStep::ListReceived);
        FtpOutcome outcome =
            transport_.Download(kCentralListRemoteName, savePath(kCentralListTempName),
                                kMaxListDownloadBytes, progressAgainst(kExpectedListBytes));
        observer_.CommandEnded(ExchangeStep::ListReceived, outcome);
        if (outcome.ok()) return true;
        // A "list" of more than a megabyte is no list.
        fail(ExchangeStep::ListReceived,
             outcome.fault == FtpFault::TooLarge
                 ? ExchangeFailure::ListInvalid
                 : FailureOf(outcome.fault, ExchangeFailure::ListNotFound),
             outcome);
        return false;
    }

    bool receiveNews() {
        observer_.StepStarted(ExchangeStep::NewsReceived);
        const FtpOutcome outcome =
            transport_.Download(kNewsRemoteName, savePath(kNewsFileName),
                                static_cast<int64_t>(kMaxNewsBytes),
                                progressAgainst(kExpectedNewsBytes));
        observer_.CommandEnded(ExchangeStep::NewsReceived, outcome);
        if (outcome.fault == FtpFault::TooLarge) {
            // Refused like a damaged news text: nothing of it is shown, not even an
            // older one, which would belong to another release.
            RemoveQuietly(savePath(kNewsFileName));
            // The exchange goes on. Only the report notes that the news was refused.
            report_.newsRefused = true;
            return true;
        }
        if (outcome.ok()) {
            report_.newsStored = true;
            return true;
        }
        fail(ExchangeStep::NewsReceived, FailureOf(outcome.fault, ExchangeFailure::NewsNotFound),
             outcome);
        return false;
    }

    void processListAndSend() {
        observer_.StepStarted(ExchangeStep::Uploaded);
        // 1. The list: whole, the local highscores unchanged, the right magic.
        records::TCentralList list;
        records::CentralListCheck check =
            records::ReadCentralList(savePath(kCentralListTempName), request_.local.tables, list);
        // The tables in memory are those of the file when it was loaded; had the file
        // changed since (the game wrote new results), storing them would lose those.
        if ((check == records::CentralListCheck::Valid ||
             check == records::CentralListCheck::WrongMagic) &&
            ReadHighscoreFile(request_.saveDir) != request_.local.fileAtLoad) {
            // WrongMagic goes through this check too, so a changed local file is reported as
            // LocalTablesChanged before the list would be called invalid.
            check = records::CentralListCheck::LocalTablesChanged;
        }
        if (check == records::CentralListCheck::LocalTablesChanged) {
            fail(ExchangeStep::Uploaded, ExchangeFailure::LocalTablesChanged);
            return;
        }
        if (check != records::CentralListCheck::Valid) {
            fail(ExchangeStep::Uploaded, ExchangeFailure::ListInvalid);
            return;
        }
        report_.listAccepted = true;
        report_.listStamp = list.ListStamp;
        report_.serverRelease = list.ServerRelease;

        // 2. to 4. The upload, the own results in the list, the list as worldwide block.
        records::THighscores tables = request_.local.tables;
        records::UploadInput input;
        input.ReleaseNumber = request_.releaseNumber;
        input.PlayerName = request_.playerName;
        input.PlayerEMail = request_.playerEMail;
        input.ProgramRuns = request_.programRuns;
        input.Sent = request_.sent;
        input.Now = request_.now;
        const records::TUploadRecord upload = records::BuildUpload(tables, input);
        records::MergeOwnResults(list, upload, input.Now);
        records::StoreCentralTables(list, tables);
        records::RecordStatus saved = records::RecordStatus::Ok;
        records::SaveHighscores(request_.saveDir, tables, saved);
        if (saved != records::RecordStatus::Ok) {
            // The old file stays as it was and nothing is sent, so a later exchange can
            // do it all again.
            fail(ExchangeStep::Uploaded, ExchangeFailure::HighscoresNotWritten);
            return;
        }
        // From here on "K3.hsc" holds the worldwide list, so any later failure leaves
        // MergedNotSent. storedTables and storedFile then tell the caller what was written.
        report_.highscores = LocalHighscores::MergedNotSent;
        report_.storedTables = tables;
        report_.storedFile = ReadHighscoreFile(request_.saveDir);

        // 5. to 7. The upload record, sent under its number.
        if (!records::WriteUploadRecord(savePath(kUploadTempName), upload)) {
            fail(ExchangeStep::Uploaded, ExchangeFailure::LocalFileError);
            return;
        }
        // The remainder keeps the number within 0..kLargestUploadNumber.
        const uint32_t number = request_.uploadNumber % (kLargestUploadNumber + 1);
        // A failed replay stops the run before the record is sent. sendReplays has already
        // recorded the failure.
        if (!sendReplays(upload, number)) return;
        const std::string remoteName = std::to_string(number) + kUploadExtension;
        const FtpOutcome outcome = transport_.Upload(savePath(kUploadTempName), remoteName,
                                                     progressAgainst(kExpectedUploadBytes));
        observer_.CommandEnded(ExchangeStep::Uploaded, outcome);
        if (!outcome.ok()) {
            fail(ExchangeStep::Uploaded, FailureOf(outcome.fault, ExchangeFailure::UploadRefused),
                 outcome);
            return;
        }
        report_.uploadName = remoteName;
        // Only a record the server accepted makes the exchange complete.
        report_.highscores = LocalHighscores::MergedAndSent;
    }

    // The replay kept for each result sent, before the record. A result without a kept
    // replay (or whose replay is damaged or claims another result) goes without one.
    bool sendReplays(const records::TUploadRecord& upload, uint32_t number) {
        int index = 0;
        for (int c = 0; c < records::kCategories; ++c) {
            const records::TUploadEntry& result = upload.Entries[c];
            // Categories not marked as sent, and results without a positive score, are skipped
            // without using an index. So indexes count only the replays actually sent.
            if (!request_.sent[c] || result.Score <= 0) continue;
            records::THighscoreEntry entry;
            entry.Score = result.Score;
            entry.Date = result.Date;
            entry.PlayingSeconds = result.PlayingSeconds;
            entry.LevelReached = result.LevelReached;
            entry.SaveCount = result.SaveCount;
            const std::filesystem::path file =
                records::KeptReplayPath(request_.saveDir, c, entry);
            const records::ReplayReadResult kept = records::ReadReplayFile(file);
            if (!kept.Game || kept.Game->Claimed.Score != result.Score ||
                kept.Game->Claimed.PlayingSeconds != result.PlayingSeconds) {
                continue;
            }
            std::error_code sizeError;
            const auto size = std::filesystem::file_size(file, sizeError);
            const std::string name = ReplayRemoteName(number, index++, c);
            const FtpOutcome outcome = transport_.Upload(
                file, name, progressAgainst(static_cast<int32_t>(sizeError ? 0 : size)));
            observer_.CommandEnded(ExchangeStep::Uploaded, outcome);
            if (!outcome.ok()) {
                fail(ExchangeStep::Uploaded,
                     FailureOf(outcome.fault, ExchangeFailure::UploadRefused), outcome);
                return false;
            }
            report_.replayNames.push_back(name);
        }
        return true;
    }

    void close() {
        // Only the two temporary files are removed; a stored news text stays in the save folder.
        RemoveQuietly(savePath(kCentralListTempName));
        RemoveQuietly(savePath(kUploadTempName));
        observer_.StepStarted(ExchangeStep::Finishing);
        transport_.Disconnect();
        observer_.StepStarted(ExchangeStep::Done);
    }

    const ExchangeRequest& request_;
    FtpTransport& transport_;
    ExchangeObserver& observer_;
    ExchangeReport report_;
};

}  // namespace

std::string ReplayRemoteName(uint32_t number, int index, int category) {
    // The first replay sent gets the plain number. Later ones add their category: number 42, index
    // 1, category 3 gives "42-c03" followed by the replay extension.
    if (index == 0) return std::to_string(number) + kReplayUploadExtension;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-c%02d", category);
    return std::to_string(number) + suffix + kReplayUploadExtension;
}

const char* StepDescription(ExchangeStep step) {
    switch (step) {
        case ExchangeStep::Idle:
            return "idle";
        case ExchangeStep::Connected:
            return "connect and log in";
        case ExchangeStep::InPub:
            return "change into pub";
        case ExchangeStep::ListReceived:
            return "receive the central list master2.k3h";
        case ExchangeStep::NewsReceived:
            return "receive the news k3mn.rtf";
        case ExchangeStep::InParent:
            return "change to the parent folder";
        case ExchangeStep::InIncoming:
            return "change into incoming";
        case ExchangeStep::Uploaded:
            return "check the list, store it in K3.hsc and send the results";
        case ExchangeStep::Finishing:
            return "close the connection";
        case ExchangeStep::Done:
            return "done";
    }
    return "?";
}

LocalHighscoreState LoadLocalHighscores(const std::filesystem::path& saveDir, double now) {
    LocalHighscoreState local;
    // The raw bytes are read before parsing. processListAndSend later compares them with the file
    // on disk to detect results written during the exchange.
    local.fileAtLoad = ReadHighscoreFile(saveDir);
    records::LoadHighscores(saveDir, local.tables, local.status, records::FixedDayClock(now));
    return local;
}

ExchangeReport RunExchange(const ExchangeRequest& request, FtpTransport& transport,
                           ExchangeObserver& observer) {
    // The temporary Sequence keeps references to the request, transport and observer, which
    // outlive it because run returns before this statement ends.
    return Sequence(request, transport, observer).run();
}

}  // namespace k3::exchange
