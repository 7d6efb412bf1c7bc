/*
 * Builds a fresh temporary folder for each test, fills it with synthetic program data (written
 * anew, or linked to a folder shared by the whole test program), points K3_REGISTRY into that
 * folder and puts a GameProgram on the null platform. The program's cues and notices are collected
 * as they happen. After construction a test calls Start(), then drives the loop through Ticks()
 * and injected input. The destructor removes the program before it restores the environment.
 */
#include "game/main/tests/harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "records/glyphs.h"

namespace k3::program::testing {

namespace fs = std::filesystem;

// create_directory returns false for a name that already exists, so a clash only tries another
// random name. After 100 failures a fixed name is made with create_directories, which also accepts
// a folder that is already there.
TempDir::TempDir() {
    std::random_device device;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("k3main-test-" + std::to_string(device()));
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            path_ = candidate.string();
            return;
        }
    }
    path_ = (base / "k3main-test-fallback").string();
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

namespace {

// One written folder per kind of synthetic data, kept for the whole test program.
const std::string& SharedDataDir(const SyntheticDataOptions& data) {
    // Static, so every folder lives until the test program exits. The key is the four options
    // written one after another in decimal: Waves 1, AllDesigns 0, MenuSheet 1, DarkTopBar 0 give
    // "1010".
    static std::vector<std::pair<std::string, std::unique_ptr<TempDir>>> cache;
    const std::string key = std::to_string(data.Waves) + std::to_string(data.AllDesigns) +
                            std::to_string(data.MenuSheet) + std::to_string(data.DarkTopBar);
    for (const auto& entry : cache)
        if (entry.first == key) return entry.second->path();
    auto dir = std::make_unique<TempDir>();
    WriteSyntheticProgramDir(dir->path(), data);
    cache.emplace_back(key, std::move(dir));
    // The returned reference stays valid after later emplace_back calls, because the string lives
    // in the heap TempDir and not in the vector.
    return cache.back().second->path();
}

// DATA/ of the test's folder: every entry but SAVE/ links to the shared folder.
void LinkSharedData(const std::string& shared, const std::string& target) {
    // SAVE/ is a real folder of this test, so the records it writes stay out of the shared folder.
    // Every other entry is a link, so writing below it changes the shared copy.
    fs::create_directories(target + "/DATA/SAVE");
    for (const fs::directory_entry& entry : fs::directory_iterator(shared + "/DATA")) {
        if (entry.path().filename() == "SAVE") continue;
        fs::create_symlink(entry.path(), fs::path(target) / "DATA" / entry.path().filename());
    }
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    // Installed: the program in bin/ and its data in share/k3; otherwise both are the test's root.
    programDir_ = options_.Installed ? dir_.path() + "/bin" : dir_.path();
    const std::string dataRoot = options_.Installed ? dir_.path() + "/share/k3" : dir_.path();
    fs::create_directories(programDir_);
    if (options_.PrivateData) {
        WriteSyntheticProgramDir(dataRoot, options_.Data);
    } else {
        LinkSharedData(SharedDataDir(options_.Data), dataRoot);
    }
    // An installed suite ships no record folder: its records live in the user's folder.
    if (options_.Installed) {
        std::error_code ignored;
        // The error_code form lets a missing or non-empty folder go without throwing.
        fs::remove(dataRoot + "/DATA/SAVE", ignored);
    }
    // The earlier value is kept so that the destructor can put back or unset the variable.
    if (const char* old = std::getenv("K3_REGISTRY")) {
        hadRegistry_ = true;
        oldRegistry_ = old;
    }
    setenv("K3_REGISTRY", RegistryPath().c_str(), 1);
    null_ = platform::CreateNullPlatform(options_.Null);
    std::vector<std::string> words = options_.Words;
    if (!options_.WordsGiven) {
        // The launcher folder's name contains a space, which is exchanged for a bar before it is
        // passed as a word.
        words = {"DAVLO",
                 records::ExchangeSpacesAndBars(LauncherDir(), records::BarExchange::SpacesToBars)};
    }
    GameProgramOptions programOptions;
    programOptions.ProgramDir = programDir_;
    programOptions.Seed = options_.Seed;
    programOptions.Introduction = options_.Introduction;
    programOptions.SleepWhenStill = options_.SleepWhenStill;
    programOptions.Watch = options_.Watch;
    // The program holds a reference to the null platform; null_ is declared before program_, so
    // the program is also destroyed first.
    program_ = std::make_unique<GameProgram>(*null_, words, programOptions);
    program_->SetCueObserver([this](int cue) { cues_.push_back(cue); });
    program_->SetNoticeObserver(
        [this](shell::NoticeKind kind, const shell::BoxLines&) { notices_.push_back(kind); });
}

Harness::~Harness() {
    // Destroyed while K3_REGISTRY still names the test's store, so whatever the program writes as
    // it ends goes there.
    program_.reset();
    if (hadRegistry_) {
        setenv("K3_REGISTRY", oldRegistry_.c_str(), 1);
    } else {
        unsetenv("K3_REGISTRY");
    }
}

bool Harness::Start() {
    return program_->Start();
}

void Harness::Ticks(uint64_t n) {
    // Once the program has ended no frames run, which also ends any TicksUntil loop.
    if (program_->Ending() != EndReason::Running) return;
    // The test may have changed the program since the last run, which the loop cannot
    // know of: the first tick runs.
    null_->loop().EndStillness();
    null_->loop().RunFrames(n);
}

void Harness::KeyDown(platform::Key key) {
    // The event is queued on the null platform and handled in a later tick.
    platform::InputEvent e;
    e.type = platform::InputEventType::kKeyDown;
    e.key = key;
    Inject(e);
}

void Harness::MouseDown(int x, int y, platform::MouseButton button) {
    platform::InputEvent e;
    e.type = platform::InputEventType::kMouseDown;
    e.button = button;
    e.x = x;
    e.y = y;
    Inject(e);
}

void Harness::MouseUp(int x, int y, platform::MouseButton button) {
    platform::InputEvent e;
    e.type = platform::InputEventType::kMouseUp;
    e.button = button;
    e.x = x;
    e.y = y;
    Inject(e);
}

void BlockSaveFolder(const Harness& h) {
    const fs::path save = fs::path(h.ProgramDir()) / "DATA" / "SAVE";
    // A plain file named SAVE makes both creating the folder and writing inside it fail, even with
    // root's rights.
    fs::remove_all(save);
    std::ofstream(save, std::ios::binary) << "not a folder";
}

}  // namespace k3::program::testing
