#include "game/shell/exception_log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace k3::shell {
namespace {

constexpr const char* kHeader = "KORVANE 3 - log of unexpected errors";
constexpr const char* kEntryMark = "Error #";

// The running number at the start of `digits`: its decimal digits, stopping at its
// largest value when there are more than it holds; 0 without a digit.
uint64_t ReadRunningNumber(const std::string& text, size_t from) {
    uint64_t number = 0;
    for (size_t i = from; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (number > (kMaxRunningNumber - digit) / 10) return kMaxRunningNumber;
        number = number * 10 + digit;
    }
    return number;
}

// The highest running number already in the log, read line by line.
uint64_t LastRunningNumber(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    uint64_t last = 0;
    std::string line;
    const size_t markLength = std::string(kEntryMark).size();
    while (std::getline(in, line)) {
        if (line.rfind(kEntryMark, 0) != 0) continue;
        last = std::max(last, ReadRunningNumber(line, markLength));
    }
    return last;
}

}  // namespace

uint64_t AppendExceptionLog(const std::string& programDir, const std::string& localTime,
                            const std::string& message) {
    const std::string path = ExceptionLogPath(programDir);
    std::ifstream probe(path, std::ios::binary);
    const bool exists = probe.good();
    probe.close();
    const uint64_t last = exists ? LastRunningNumber(path) : 0;
    const uint64_t number = last < kMaxRunningNumber ? last + 1 : kMaxRunningNumber;

    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return 0;
    if (!exists) out << kHeader << "\n";
    // The message goes on one line, so a later run can find the entries again.
    std::string oneLine = message;
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    std::replace(oneLine.begin(), oneLine.end(), '\r', ' ');
    out << kEntryMark << number << "  " << localTime << "  " << oneLine << "\n";
    out.flush();
    return out ? number : 0;
}

std::string ExceptionLogPath(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path + "/" + kExceptionLogName;
}

std::string ExceptionMessageFor(const GameTexts& words, const std::string& errorMessage,
                                const std::string& logPath) {
    std::string upper = errorMessage;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("DIRECT") != std::string::npos) {
        return rules::FillIn(words.DisplayDriverPattern, {kGraphicsDriverAddress});
    }
    return rules::FillIn(words.GeneralErrorPattern, {kSupportAddress, logPath});
}

}  // namespace k3::shell
