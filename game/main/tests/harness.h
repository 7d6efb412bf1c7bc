// GameProgram on the null back end over a synthetic program folder in a fresh temporary
// directory, with the registry store inside it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/main/game_program.h"
#include "game/main/tests/synthetic_data.h"
#include "platform/null_platform.h"

namespace k3::program::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

struct HarnessOptions {
    SyntheticDataOptions Data;
    platform::NullPlatformOptions Null;
    std::vector<std::string> Words;  // empty: "DAVLO" and the launcher folder
    bool WordsGiven = false;
    uint32_t Seed = 7;
    // The pictures are written once per test program and linked into each folder;
    // a test that removes or damages data files asks for copies of its own.
    bool PrivateData = false;
    bool Introduction = false;  // the k3e build
    // The loop sleeps through still frame ticks, as in the real program.
    bool SleepWhenStill = true;
    // The installed layout: the program in bin/, its data in share/k3/DATA/ beside it, so
    // the record files live in the user's folder ($XDG_DATA_HOME/k3/); SaveDir() then
    // names the unused portable folder.
    bool Installed = false;
    // A replay to watch instead of playing (rozov --replay).
    std::optional<records::Replay> Watch;
};

class Harness {
  public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    // Writes extra files before start-up (settings, records) through this folder.
    const std::string& ProgramDir() const { return programDir_; }
    // The test's temporary folder (the program folder unless Installed).
    const std::string& Root() const { return dir_.path(); }
    std::string SaveDir() const { return dir_.path() + "/DATA/SAVE/"; }
    std::string LauncherDir() const { return dir_.path() + "/launcher dir/"; }

    bool Start();
    void Ticks(uint64_t n);
    // Runs frames until pred() holds or `limit` ticks passed; returns the ticks run.
    template <typename Pred>
    uint64_t TicksUntil(Pred pred, uint64_t limit = 2000) {
        uint64_t n = 0;
        while (!pred() && n < limit && program().Ending() == EndReason::Running) {
            Ticks(1);
            ++n;
        }
        return n;
    }
    void Inject(const platform::InputEvent& event) { null_->InjectInput(event); }
    void KeyDown(platform::Key key);
    void MouseDown(int x, int y, platform::MouseButton button = platform::MouseButton::kLeft);
    void MouseUp(int x, int y, platform::MouseButton button = platform::MouseButton::kLeft);

    GameProgram& program() { return *program_; }
    platform::NullPlatform& null() { return *null_; }
    std::vector<std::string> LogLines(const std::string& prefix) const {
        return null_->LogLines(prefix);
    }
    std::vector<int> Cues() const { return cues_; }
    std::vector<shell::NoticeKind> Notices() const { return notices_; }
    std::string RegistryPath() const { return dir_.path() + "/registry"; }

  private:
    TempDir dir_;
    HarnessOptions options_;
    std::string programDir_;
    std::unique_ptr<platform::NullPlatform> null_;
    std::unique_ptr<GameProgram> program_;
    std::vector<int> cues_;
    std::vector<shell::NoticeKind> notices_;
    std::string oldRegistry_;
    bool hadRegistry_ = false;
};

// Puts a plain file where DATA/SAVE belongs, so no record file can be written there,
// whoever runs the test (even root).
void BlockSaveFolder(const Harness& h);

}  // namespace k3::program::testing
