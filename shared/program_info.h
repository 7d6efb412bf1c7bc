// What every program of the suite answers on its command line before it starts
// anything: --help (or -h) and --version as the first word print to standard output,
// and the program then ends with status 0 without opening a window or starting SDL or Qt.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace k3 {

// The suite's version (the CMake project's, which debian/changelog carries as well).
const char* SuiteVersion();

// When words[0] (the first argument) is --help, -h or --version: writes the help text or
// "<program> (K3 suite) <version>" to out and returns true. Otherwise writes nothing and
// returns false; the program goes on with its own reading of the words.
bool AnswerInfoRequest(const std::string& program, const std::string& help,
                       const std::vector<std::string>& words, std::ostream& out);

}  // namespace k3
