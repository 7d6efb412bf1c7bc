// The program's own folder and starting other programs.
#pragma once

#include <string>
#include <vector>

namespace k3::platform {

// Folder of the running executable (from /proc/self/exe), without a trailing
// slash; the current folder when that cannot be read. A packed program that runs
// from a memory file gets the folder of its packed file (K3_PACKED_PROGRAM).
std::string ProgramDir();

// Starts `program` (an absolute or relative path, not searched in PATH unless it
// has no slash) with the given arguments, each passed as one argv entry exactly
// as given: no shell is involved, so blanks, quotes, "|" and "$" are plain text.
// The new process runs on independently (it is never waited for; no zombie is
// left behind). Returns false with a reason in *error when it could not be
// started (missing file, not executable).
bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                  std::string* error = nullptr);

// Opens a web address or file with the desktop's handler (xdg-open), through
// StartProgram. Only http:, https:, mailto: and file: addresses are passed on;
// anything else gives false.
bool OpenUrl(const std::string& url, std::string* error = nullptr);

}  // namespace k3::platform
