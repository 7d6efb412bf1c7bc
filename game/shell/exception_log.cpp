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

// The highest running number already in the log, read line by line.
int LastRunningNumber(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    int last = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(kEntryMark, 0) != 0) continue;
        const int number = std::atoi(line.c_str() + std::string(kEntryMark).size());
        last = std::max(last, number);
    }
    return last;
}

}  // namespace

int AppendExceptionLog(const std::string& programDir, const std::string& localTime,
                       const std::string& message) {
    const std::string path = programDir + "/" + kExceptionLogName;
    std::ifstream probe(path, std::ios::binary);
    const bool exists = probe.good();
    probe.close();
    const int number = (exists ? LastRunningNumber(path) : 0) + 1;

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

std::string ExceptionMessageFor(const std::string& errorMessage) {
    std::string upper = errorMessage;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::ostringstream text;
    if (upper.find("DIRECT") != std::string::npos) {
        text << "U heeft DirectX 6.1 of hoger nodig!\n"
             << "Een nieuwe versie van de grafische ondersteuning vindt u op "
             << kGraphicsDriverAddress << ".";
    } else {
        text << "An error occured.\n"
             << "Please report it to " << kSupportAddress << ".\n"
             << "Read the file K3.LOG (in the KORVANE directory) for the exact error message.";
    }
    return text.str();
}

}  // namespace k3::shell
