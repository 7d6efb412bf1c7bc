#include "game/shell/exception_log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "shared/regular_file.h"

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

// A log larger than this is read only this far for its running numbers.
constexpr size_t kMaxLogBytesRead = size_t{16} << 20;

// The highest running number in the log's text, read line by line.
uint64_t LastRunningNumber(const std::string& text) {
    uint64_t last = 0;
    const size_t markLength = std::string(kEntryMark).size();
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, markLength, kEntryMark) == 0) {
            last = std::max(last, ReadRunningNumber(text.substr(start, end - start), markLength));
        }
        start = end + 1;
    }
    return last;
}

}  // namespace

uint64_t AppendExceptionLog(const std::string& programDir, const std::string& localTime,
                            const std::string& message) {
    const std::string path = ExceptionLogPath(programDir);
    // Only a regular file is read and written: a FIFO or a device in the log's place
    // must not hold up the last-resort handler.
    const shared::TFileBytes old = shared::ReadRegularFile(path, kMaxLogBytesRead);
    if (!old && old.Problem != shared::FileProblem::Missing) return 0;
    const bool exists = static_cast<bool>(old);
    const uint64_t last =
        exists ? LastRunningNumber(std::string(old.Bytes.begin(), old.Bytes.end())) : 0;
    const uint64_t number = last < kMaxRunningNumber ? last + 1 : kMaxRunningNumber;

    std::string entry;
    if (!exists) entry += std::string(kHeader) + "\n";
    // The message goes on one line, so a later run can find the entries again.
    std::string oneLine = message;
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    std::replace(oneLine.begin(), oneLine.end(), '\r', ' ');
    entry += kEntryMark + std::to_string(number) + "  " + localTime + "  " + oneLine + "\n";
    const shared::FileProblem written =
        shared::AppendToRegularFile(path, entry.data(), entry.size());
    return written == shared::FileProblem::None ? number : 0;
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
        return shell::FillIn(words.DisplayDriverPattern, {kGraphicsDriverAddress});
    }
    return shell::FillIn(words.GeneralErrorPattern, {kSupportAddress, logPath});
}

}  // namespace k3::shell
