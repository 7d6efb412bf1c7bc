// Runs a helper program (the speech synthesiser) with an argument vector, never through
// a shell, and collects what it writes to its standard output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace k3::assets {

struct ProgramResult {
    bool ran = false;   // the program was started and ended by itself
    int exitCode = -1;  // its exit status when `ran`
    std::vector<uint8_t> output;
    std::string error;  // why it could not be run or was stopped
};

// Starts argv[0] (a path, or a name looked up on PATH) with the given arguments, reads
// its standard output until it ends, and stops it when it takes longer than
// `timeoutSeconds`. Its standard error goes to ours.
ProgramResult RunProgramCapturingOutput(const std::vector<std::string>& argv,
                                        double timeoutSeconds);

}  // namespace k3::assets
