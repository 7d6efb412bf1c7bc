// k3central: the central list service behind the FTP server. See README.md.
#include <iostream>
#include <memory>

#include "central/moderation.h"
#include "central/publish.h"
#include "central/root_lock.h"
#include "records/day_clock.h"
#include "tools/k3central/command_line.h"
#include "tools/k3central/rules_replay_player.h"
#include "tools/k3central/watch_loop.h"

using namespace k3::tools;

namespace {

// Exit statuses: 1 for a wrong command line or a moderation act refused while its publication
// ended Done, 2 for a root or list that cannot be used, 3 for a write that failed, 4 for a root
// another k3central held past the lock wait.
constexpr int kExitWrongCommand = 1;
constexpr int kExitUnusable = 2;
constexpr int kExitWriteFailed = 3;
constexpr int kExitLocked = 4;

// An outcome that is not Ok is told apart by its publication status: WriteFailed gives 3, any
// other status than Done gives 2, and Done gives 1, because then the act itself was refused (the
// test's unban of a name that is not banned ends with 1).
int Report(const k3::central::ModerationOutcome& outcome) {
    if (outcome.Ok) {
        std::cout << "k3central: " << outcome.Message << '\n';
        return 0;
    }
    std::cerr << "k3central: " << outcome.Message << '\n';
    if (outcome.Publication.Status == k3::central::MergeStatus::WriteFailed) return kExitWriteFailed;
    if (outcome.Publication.Status != k3::central::MergeStatus::Done) return kExitUnusable;
    return kExitWrongCommand;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto command = ParseCentralCommand(argc, argv, error);
    if (!command) {
        // The reason comes first and the usage text follows it on stderr, so the exit status 1
        // comes with both.
        std::cerr << "k3central: " << error << "\n\n" << kCentralUsage;
        return kExitWrongCommand;
    }
    if (command->Verb == "help") {
        std::cout << kCentralUsage;
        return 0;
    }
    // With --now the date is fixed for tests; otherwise the system clock gives it.
    std::unique_ptr<k3::records::DayClock> clock;
    if (command->Now)
        clock = std::make_unique<k3::records::FixedDayClock>(*command->Now);
    else
        clock = std::make_unique<k3::records::SystemDayClock>();

    // Replays are played again with the game's rules: a result whose replay reproduces it
    // is verified.
    RulesReplayPlayer replayPlayer;
    // The player lives on main's stack and is reached only through the merge options, which are
    // used only before main returns; `m` is taken after this assignment so every call below sees
    // the player.
    command->Merge.Player = &replayPlayer;
    const auto& m = command->Merge;
    // Read once, so a moderation act and its publication carry the same time.
    const double now = clock->Now();
    // show only reads the tables, so it runs before the lock and is not held up by a running
    // watch.
    if (command->Verb == "show") {
        const auto text = k3::central::ShowTables(m, command->Category, error);
        if (!text) {
            std::cerr << "k3central: " << error << '\n';
            return kExitUnusable;
        }
        std::cout << *text;
        return 0;
    }

    // One k3central at a time works on a root: merge for its run, watch for its life. A
    // moderation act is stored even while a watch holds the lock (the store keeps it safe);
    // the watch then publishes it.
    k3::central::RootLock lock;
    // show and help have already returned, so every other verb besides merge and watch is a
    // moderation act.
    const bool moderation = command->Verb != "merge" && command->Verb != "watch";
    bool publish = true;
    // Acquire waits up to LockWaitSeconds. On Busy a moderation act still goes ahead with publish
    // false, so it is only stored; merge and watch end with 4 instead.
    switch (lock.Acquire(m.Roots, command->LockWaitSeconds, error)) {
        case k3::central::RootLock::Outcome::Locked: break;
        case k3::central::RootLock::Outcome::Busy:
            if (moderation) {
                publish = false;
                break;
            }
            std::cerr << "k3central: " << error << " (waited " << command->LockWaitSeconds
                      << " s; see --lock-wait)\n";
            return kExitLocked;
        case k3::central::RootLock::Outcome::Failed:
            std::cerr << "k3central: " << error << '\n';
            return kExitUnusable;
    }

    if (command->Verb == "watch") return RunWatch(*command, *clock, std::cout, std::cerr);
    const std::string& reason = command->Reason;
    // The parser refuses ban and unban without a NAME and remove without --upload, so these values
    // are present here.
    if (command->Verb == "ban") return Report(k3::central::Ban(m, *command->Name, reason, now, publish));
    if (command->Verb == "unban") return Report(k3::central::Unban(m, *command->Name, reason, now, publish));
    if (command->Verb == "remove")
        return Report(k3::central::RemoveUpload(m, *command->UploadId, reason, now, publish));
    if (command->Verb == "rebuild") return Report(k3::central::Rebuild(m, reason, now, publish));
    if (command->Verb == "import-archive") return Report(k3::central::ImportArchive(m, now, publish));

    // Only merge gets this far. The news is published before the merge; if that fails the status
    // becomes 3 but the merge still runs, and a non-zero merge status takes precedence. A
    // 70,000-byte news text gives 3 with a merge that ended 0.
    int status = 0;
    if (!command->NewsFile.empty()) {
        const std::string newsError = k3::central::PublishNews(command->NewsFile, m.Roots);
        if (!newsError.empty()) {
            std::cerr << "k3central: news not published: " << newsError << '\n';
            status = kExitWriteFailed;
        }
    }
    const int mergeStatus = MergeOnce(*command, *clock, std::cout, std::cerr);
    return mergeStatus != 0 ? mergeStatus : status;
}
