// Command line of rozov-headless:
//   rozov-headless [--program-dir DIR] [--ticks N] [--script FILE] [--seed S]
//                  [--dump TICK:FILE.png|FILE.json]... [--state FILE.json] [--every-tick]
//                  [-- WORD...]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace k3::program::headless {

// A dump after a number of frame ticks: the presented screen as PNG, or, for a path
// ending in ".json", the state that --state writes at the end.
struct DumpRequest {
    uint64_t Tick = 0;  // after this many frame ticks
    std::string Path;
};

struct HeadlessOptions {
    std::string ProgramDir;  // empty: the dist folder above the tool's own folder
    uint64_t Ticks = 300;    // frame ticks to run at most
    std::string ScriptPath;
    std::optional<uint32_t> Seed;
    std::vector<DumpRequest> Dumps;
    std::string StatePath;
    // Every frame tick runs, also the still ones the game would sleep through (what the
    // picture, the log and the state must equal either way).
    bool EveryTick = false;
    bool WordsGiven = false;  // "--" was given: Words replace the default words
    std::vector<std::string> Words;
};

struct ParseResult {
    bool Ok = false;
    bool Help = false;
    std::string Error;
    HeadlessOptions Options;
};

ParseResult ParseHeadlessOptions(const std::vector<std::string>& args);
std::string HeadlessUsage();

}  // namespace k3::program::headless
