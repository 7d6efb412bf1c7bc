/*
 * Runs the game program for a bounded number of virtual frame ticks on the null platform and logs
 * what happens. RunHeadless loads the optional input script into the null platform and wraps that
 * platform in ReportingPlatform so message boxes are logged. It then builds the GameProgram and
 * hooks cue and notice observers that log each event with the current frame count. Once Start
 * succeeds, it advances the loop to each requested dump tick in ascending order and writes a PNG
 * frame or a JSON state there. It then runs on to the tick limit unless the game has ended. The
 * end line and the optional state file are written whether or not Start succeeded.
 */
#include "tools/rozov-headless/headless_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/main/game_program.h"
#include "platform/null_platform.h"
#include "platform/process.h"
#include "records/glyphs.h"
#include "tools/rozov-headless/state_json.h"

namespace k3::program::headless {
namespace {

// The null platform with every system message box also written to the run's output.
class ReportingPlatform final : public platform::Platform {
  public:
    // Holds references only, so inner and out must outlive this object; RunHeadless keeps both
    // alive for the whole run.
    ReportingPlatform(platform::NullPlatform& inner, std::ostream& out)
        : inner_(inner), out_(out) {}

    // Every platform service except message boxes goes straight to the wrapped null platform.
    platform::Display& display() override { return inner_.display(); }
    platform::EventLoop& loop() override { return inner_.loop(); }
    platform::Mixer& mixer() override { return inner_.mixer(); }
    platform::MidiPlayer& sequencer() override { return inner_.sequencer(); }
    platform::MessageBoxAnswer ShowMessageBox(const std::string& title, const std::string& text,
                                              platform::MessageBoxButtons buttons) override {
        // The box is logged before it is forwarded, on one line and tagged with the frame it
        // appeared in; the answer still comes from the null platform.
        out_ << "tick " << inner_.loop().FrameCount() << " box " << title << ": " << OneLine(text)
             << "\n";
        return inner_.ShowMessageBox(title, text, buttons);
    }
    bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                      std::string* error) override {
        return inner_.StartProgram(program, args, error);
    }
    bool OpenUrl(const std::string& url, std::string* error) override {
        return inner_.OpenUrl(url, error);
    }
    platform::LocalDateTime LocalNow() override { return inner_.LocalNow(); }

    static std::string OneLine(std::string text) {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }

  private:
    platform::NullPlatform& inner_;
    std::ostream& out_;
};

// Joins the non-empty lines with " / ". For example, "GAME OVER", "" and "YOU HAVE NO" become
// "GAME OVER / YOU HAVE NO".
std::string JoinLines(const shell::BoxLines& lines) {
    std::string text;
    for (const shell::BoxLine& line : lines) {
        if (line.Text.empty()) continue;
        if (!text.empty()) text += " / ";
        text += line.Text;
    }
    return text;
}

// Picks the dump kind by a case-sensitive ".json" suffix, so "x.JSON" or "x.png" is dumped as a
// frame.
bool IsStateDump(const std::string& path) {
    const std::string suffix = ".json";
    return path.size() >= suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Truncates any existing file and writes the whole program state with two-space indentation. The
// stream is checked once, after writing, so a failure to open and a failure to write both give
// false and a message.
bool WriteState(const GameProgram& program, const std::string& path, std::ostream& err) {
    std::ofstream state(path, std::ios::binary | std::ios::trunc);
    state << ProgramJson(program).dump(2) << "\n";
    if (!state) {
        err << "rozov-headless: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

// Takes the parent of the tool's own folder, for example build/dist for build/dist/tools. The
// tool's own folder is used instead when that parent has no DATA folder but own/../share/k3/DATA
// exists. A filesystem error counts as "not a directory".
std::string DefaultProgramDir() {
    const std::string own = platform::ProgramDir();  // .../dist/tools, or an installed bin/
    std::string dir = own;
    const size_t slash = dir.find_last_of('/');
    // The check slash > 0 keeps a folder right under the root, such as "/tools", from turning into
    // an empty string.
    if (slash != std::string::npos && slash > 0) dir = dir.substr(0, slash);
    // An installed tool sits beside the installed game, whose data is in ../share/k3/.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir + "/DATA", ec) &&
        std::filesystem::is_directory(own + "/../share/k3/DATA", ec)) {
        return own;
    }
    return dir;
}

int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    platform::NullPlatformOptions nullOptions;
    // A script that cannot be loaded stops the run with status 2 before the game is built, so
    // nothing is written to out.
    if (!options.ScriptPath.empty()) {
        const platform::ScriptParseResult parsed = platform::LoadInputScript(options.ScriptPath);
        if (!parsed.ok) {
            err << "rozov-headless: script " << options.ScriptPath << ": "
                << (parsed.error.empty() ? "cannot be read" : parsed.error) << "\n";
            return 2;
        }
        nullOptions.script = parsed.script;
        // As in the real window, a key that types a character (RETURN, SPACE, ...) also
        // delivers that character.
        platform::AddKeyCharacters(nullOptions.script);
    }
    std::unique_ptr<platform::NullPlatform> null = platform::CreateNullPlatform(nullOptions);
    ReportingPlatform reporting(*null, out);

    const std::string programDir =
        options.ProgramDir.empty() ? DefaultProgramDir() : options.ProgramDir;
    std::vector<std::string> words = options.Words;
    // Without "--", the game gets the launch marker and the program folder after
    // ExchangeSpacesAndBars. With "--" and no words the marker is absent, which the tests show
    // leads to the "refused" end.
    if (!options.WordsGiven) {
        words = {shell::kLaunchMarker,
                 records::ExchangeSpacesAndBars(programDir, records::BarExchange::SpacesToBars)};
    }
    GameProgramOptions programOptions;
    programOptions.ProgramDir = programDir;
    programOptions.Seed = options.Seed;
    // --every-tick turns sleeping off, so frames the game would skip while still are run as well.
    programOptions.SleepWhenStill = !options.EveryTick;
    GameProgram program(reporting, words, programOptions);
    // The observers capture the null loop by reference, so each log line carries the frame at
    // which the cue or notice happened.
    platform::EventLoop& loop = null->loop();
    program.SetCueObserver(
        [&out, &loop](int cue) { out << "tick " << loop.FrameCount() << " cue " << cue << "\n"; });
    program.SetNoticeObserver([&out, &loop](shell::NoticeKind kind, const shell::BoxLines& lines) {
        out << "tick " << loop.FrameCount() << " box notice " << shell::NoticeNumber(kind) << ": " << JoinLines(lines)
            << "\n";
    });

    int status = 0;
    if (program.Start()) {
        // Dumps are taken in tick order; stable_sort keeps requests for the same tick in the order
        // they were given.
        std::vector<DumpRequest> dumps = options.Dumps;
        std::stable_sort(
            dumps.begin(), dumps.end(),
            [](const DumpRequest& a, const DumpRequest& b) { return a.Tick < b.Tick; });
        for (const DumpRequest& dump : dumps) {
            // Dumps past the tick limit are skipped. A dump at a tick already reached, or after
            // the game has ended, is taken at the current frame without running further.
            if (dump.Tick > options.Ticks) continue;
            if (loop.FrameCount() < dump.Tick && program.Ending() == EndReason::Running) {
                // Runs only the frames still missing: from frame 3, a dump at tick 26 runs 23
                // frames.
                loop.RunFrames(dump.Tick - loop.FrameCount());
            }
            if (IsStateDump(dump.Path)) {
                if (!WriteState(program, dump.Path, err)) status = 2;
                continue;
            }
            std::string error;
            // A failed dump sets status 2, but the later dumps and the remaining ticks still run.
            if (!null->DumpFrame(dump.Path, &error)) {
                err << "rozov-headless: no frame written to " << dump.Path << ": " << error << "\n";
                status = 2;
            }
        }
        // Ticks is a total, not a number of extra frames. The final run is skipped when the game
        // ended during the dumps.
        if (program.Ending() == EndReason::Running && loop.FrameCount() < options.Ticks) {
            loop.RunFrames(options.Ticks - loop.FrameCount());
        }
    }
    const EndReason ending = program.Ending();
    // An ending of Running means the tick limit stopped the run, and it is logged as "ticks".
    out << "tick " << loop.FrameCount() << " end "
        << (ending == EndReason::Running ? "ticks" : EndReasonName(ending)) << "\n";

    // Written even if Start failed; a failed write turns a status of 0 into 2.
    if (!options.StatePath.empty() && !WriteState(program, options.StatePath, err)) status = 2;
    return status;
}

}  // namespace k3::program::headless
