// Where a program of the suite finds its read-only data and where it keeps its record
// files (settings, highscores, saved games, logs, the exchange's transfer files).
//
// Two layouts are recognised from the program's own folder P:
//   portable   P holds the data folder (DATA/ for the game and the launcher, data/ for
//              the shooter). Read-only data is read from P.
//   installed  P holds no data folder, but P/../share/k3 does (bin/ or games/ beside
//              share/ after an install). Read-only data is read from that share folder.
// Record files stay exactly where they always were (DATA/SAVE/ below P, and P itself
// for the files kept beside the program) as long as that save folder can be written
// (portable mode). When it cannot, and always for an installed layout, every record
// file lives in the user's folder $XDG_DATA_HOME/k3/ (default ~/.local/share/k3/),
// which is created with mode 0700 (user mode). An installed program never keeps
// records beside itself: without a usable user folder (neither variable gives an
// absolute folder, or it cannot be created) it stores nothing in this run (not-stored
// mode) and says why. A folder that holds neither layout is treated as portable, so a
// damaged copy reports its missing data as before.
//
// Standard C++ only; the game, the launcher and the shooter all decide through this.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace k3::location {

enum class RecordMode { Portable, User, NotStored };

// The shape of one program's portable folder.
struct TProgramLayout {
    std::string DataFolder;   // the read-only data folder below P that marks the layout
    std::string SaveFolder;   // where record files live below P in portable mode ("" = P)
    std::string ShareFolder;  // the read-only folder below <prefix>/share when installed
};

// The game program and the launcher: DATA/ and DATA/SAVE/, installed as share/k3/.
TProgramLayout SuiteLayout();
// The shooter: data/ with its records beside the program, installed as share/k3/bonusgame/.
TProgramLayout ShooterLayout();

// The environment the decision depends on; tests pass their own.
struct TEnvironment {
    std::string XdgDataHome;  // $XDG_DATA_HOME; ignored unless absolute
    std::string Home;         // $HOME; ignored unless absolute
    // Whether a file can be created in the folder (true for root everywhere).
    std::function<bool(const std::filesystem::path&)> CanWriteIn;

    static TEnvironment FromProcess();
};

// Every folder below ends in exactly one '/'. In not-stored mode RecordDir and
// BesideProgramDir are empty: nothing is read from or written to a record folder.
struct TFolders {
    RecordMode Mode = RecordMode::Portable;
    std::string ReadOnlyDir;       // holds DATA/ (or data/, font.des): P or the share folder
    std::string RecordDir;         // K3.cfg, K3.hsc, K3.sav, K3Tool.cfg, the exchange's files
    std::string BesideProgramDir;  // k3.log, PROXY.INI, high.dat, log.txt
    // Not-stored mode: where the records could not be kept and why, for the player.
    std::string NotStoredReason;
};

// The user's record folder: $XDG_DATA_HOME/k3/, else $HOME/.local/share/k3/; empty when
// neither variable gives an absolute folder.
std::string UserRecordDir(const TEnvironment& env);

// Decides the folders of the program whose own folder is `programDir`. In user mode the
// user's record folder is created. Without a usable user folder a portable program
// keeps its portable folders (writes there fail as in any unwritable folder, and its
// records can still be read); an installed one stores nothing.
TFolders LocateFolders(const std::string& programDir, const TProgramLayout& layout,
                       const TEnvironment& env);
TFolders LocateFolders(const std::string& programDir, const TProgramLayout& layout);

// True when a new file can be created in `folder` (checked by creating and removing one).
bool CanCreateFileIn(const std::filesystem::path& folder);

}  // namespace k3::location
