/*
 * Decides where a program reads its data and keeps its records by looking at real folders.
 * LocateFolders looks for a share folder beside the program's folder and for the program's own
 * data folder. It then probes whether the save folder can be written, and only after that falls
 * back to the user's folder from UserRecordDir. The probe is reached through
 * TEnvironment::CanWriteIn, which FromProcess sets to CanCreateFileIn, so the decision can be
 * driven without the real process environment.
 */
#include "location/data_location.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "shared/private_folder.h"

namespace k3::location {

namespace fs = std::filesystem;

namespace {

// Collapses trailing slashes to exactly one: "a///" gives "a/", "/" stays "/", and "" becomes "/".
std::string WithSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string EnvText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The folder whose writability decides the mode: the save folder, or the nearest
// existing folder above it (a missing save folder is created on the first write).
fs::path NearestExisting(fs::path folder, const fs::path& stop) {
    // Climbs until a folder exists, `stop` is reached or no relative part is left; a missing
    // DATA/SAVE gives DATA.
    while (!IsFolder(folder) && folder != stop && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    return folder;
}

// Whether `data` holds nothing but the save folder `saveName`: what an earlier version
// left beside an installed program started without a user folder. It is no data folder.
bool HoldsOnlyRecords(const fs::path& data, const std::string& saveName) {
    // The shooter's layout has no save folder name, so its data folder never counts as leftover
    // records.
    if (saveName.empty()) return false;
    std::error_code ec;
    for (fs::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() != saveName) return false;
    }
    // An empty data folder also counts as holding only records, while a folder that cannot be
    // listed does not.
    return !ec;
}

}  // namespace

TProgramLayout SuiteLayout() {
    return {"DATA", "DATA/SAVE", "k3"};
}

TProgramLayout ShooterLayout() {
    return {"data", "", "k3/bonusgame"};
}

TEnvironment TEnvironment::FromProcess() {
    TEnvironment env;
    env.XdgDataHome = EnvText("XDG_DATA_HOME");
    env.Home = EnvText("HOME");
    env.CanWriteIn = CanCreateFileIn;
    return env;
}

bool CanCreateFileIn(const fs::path& folder) {
    // The clock stamp plus a process-wide counter give each probe a distinct name, even for probes
    // in the same clock tick on several threads.
    static std::atomic<unsigned> serial{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const fs::path probe = folder / (".k3-write-probe-" + std::to_string(stamp) + "-" +
                                     std::to_string(serial.fetch_add(1)));
    bool created = false;
    {
        // The inner scope closes the stream before removal; a failed removal is ignored and does
        // not change the answer.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        created = static_cast<bool>(out);
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return created;
}

std::string UserRecordDir(const TEnvironment& env) {
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (!env.XdgDataHome.empty() && fs::path(env.XdgDataHome).is_absolute()) {
        return WithSlash(env.XdgDataHome) + "k3/";
    }
    if (!env.Home.empty() && fs::path(env.Home).is_absolute()) {
        return WithSlash(env.Home) + ".local/share/k3/";
    }
    return {};
}

TFolders LocateFolders(const std::string& programDir, const TProgramLayout& layout,
                       const TEnvironment& env) {
    // An empty program folder means the current folder, "./".
    const std::string program = WithSlash(programDir.empty() ? std::string(".") : programDir);
    TFolders folders;
    folders.ReadOnlyDir = program;
    folders.RecordDir =
        layout.SaveFolder.empty() ? program : WithSlash(program + layout.SaveFolder);
    folders.BesideProgramDir = program;

    bool portable = true;
    bool installed = false;
    // For "/usr/bin" with the suite layout this is /usr/bin/../share/k3, which is normalised below
    // to /usr/share/k3/.
    const fs::path share = fs::path(program) / ".." / "share" / layout.ShareFolder;
    const fs::path data = fs::path(program) / layout.DataFolder;
    // The save folder's name inside the data folder, "SAVE" for the suite. It is empty when the
    // save folder path is not longer than the data folder path.
    const std::string saveName =
        layout.SaveFolder.size() > layout.DataFolder.size()
            ? fs::path(layout.SaveFolder).lexically_relative(layout.DataFolder).string()
            : std::string();
    const bool shared = IsFolder(share / layout.DataFolder);
    // The share folder wins only when the program's own data folder is missing or holds nothing
    // but the save folder.
    if (shared && (!IsFolder(data) || HoldsOnlyRecords(data, saveName))) {
        folders.ReadOnlyDir = WithSlash(share.lexically_normal().string());
        portable = false;
        installed = true;
    } else if (IsFolder(data)) {
        std::string save = folders.RecordDir;
        if (save.size() > 1) save.pop_back();  // the folder itself, not an empty last name
        // Without a probe function the folder counts as unwritable. When there is neither a data
        // folder nor a share folder, `portable` stays true.
        portable = env.CanWriteIn && env.CanWriteIn(NearestExisting(save, fs::path(program)));
    }
    if (portable) return folders;

    const std::string user = UserRecordDir(env);
    if (user.empty() || !shared::CreatePrivateFolders(user)) {
        // A portable program keeps its folders and Portable mode; only an installed one drops to
        // NotStored, and it keeps the share folder as ReadOnlyDir.
        if (!installed) return folders;
        folders.Mode = RecordMode::NotStored;
        folders.RecordDir.clear();
        folders.BesideProgramDir.clear();
        folders.NotStoredReason =
            user.empty() ? "no folder for the record files: neither XDG_DATA_HOME nor HOME names "
                           "an absolute folder; nothing of this run is stored"
                         : "the folder for the record files " + user +
                               " cannot be created; nothing of this run is stored";
        return folders;
    }
    // ReadOnlyDir stays as chosen above, so an unwritable portable copy still reads its data from
    // P.
    folders.Mode = RecordMode::User;
    folders.RecordDir = user;
    folders.BesideProgramDir = user;
    return folders;
}

TFolders LocateFolders(const std::string& programDir, const TProgramLayout& layout) {
    return LocateFolders(programDir, layout, TEnvironment::FromProcess());
}

}  // namespace k3::location
