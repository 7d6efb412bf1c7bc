/*
 * Answers --help, -h or --version given as the first argument by writing to the stream passed in.
 * Any other first word, or no words at all, leaves the stream untouched and returns false.
 */
#include "shared/program_info.h"

#ifndef K3_SUITE_VERSION
#error "K3_SUITE_VERSION is set by the build (shared/CMakeLists.txt)"
#endif

namespace k3 {

const char* SuiteVersion() {
    return K3_SUITE_VERSION;
}

bool AnswerInfoRequest(const std::string& program, const std::string& help,
                       const std::vector<std::string>& words, std::ostream& out) {
    if (words.empty()) return false;
    const std::string& word = words.front();
    if (word == "--help" || word == "-h") {
        out << help;
        // A final newline is added only when the help text is not empty and lacks one.
        if (!help.empty() && help.back() != '\n') out << '\n';
    } else if (word == "--version") {
        out << program << " (K3 suite) " << SuiteVersion() << '\n';
    } else {
        return false;
    }
    out.flush();
    return true;
}

}  // namespace k3
