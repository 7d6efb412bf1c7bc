// The upload log: one JSON line per processed upload (when, which file, the player's
// name, the categories sent, accepted or the reason for refusal), per file the service
// cannot use ("unusable" and why), and per moderation act. Each line is handed to the
// system before Append returns, so a verdict written before its upload is moved
// survives a killed run. The log is capped so
// the service can run for months: when the next line would take the file beyond its
// limit, the file becomes "<log>.1" (replacing the older one) and a new file begins, so
// at most twice the limit is ever kept on disk.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace k3::central {

struct UploadLogLine {
    std::string Time;  // "YYYY-MM-DD HH:MM:SS"
    std::string Root;  // the FTP root the upload came from
    std::string File;  // the upload's name in incoming/
    bool HasName = false;
    std::string Name;  // Windows-1252
    std::vector<std::string> Categories;
    bool Accepted = false;
    bool Unusable = false;  // a file the service cannot use; Reason says why
    std::string Reason;
    // The category whose result the upload's replay reproduced (its name), or "".
    std::string Verified;
};

struct ModerationLogLine {
    std::string Time;
    std::string Act;      // ban, unban, remove, rebuild, import-archive
    std::string Subject;  // UTF-8
    std::string Reason;   // UTF-8
};

// The line as one JSON object, without the newline. Texts are written as UTF-8 with
// every control character escaped.
std::string FormatLogLine(const UploadLogLine& line);
std::string FormatLogLine(const ModerationLogLine& line);

class UploadLog {
  public:
    UploadLog(std::filesystem::path file, uint64_t maxBytes);
    ~UploadLog();
    UploadLog(const UploadLog&) = delete;
    UploadLog& operator=(const UploadLog&) = delete;

    // Appends the line and a newline and flushes them to the system, rotating whenever
    // the limit would be passed. Returns false when the log could not be written (the
    // service goes on; the log is a record, not the data).
    bool Append(const std::string& line);
    bool Append(const std::vector<std::string>& lines);

  private:
    std::filesystem::path file_;
    uint64_t maxBytes_;
    std::FILE* out_ = nullptr;
    uint64_t size_ = 0;
};

}  // namespace k3::central
