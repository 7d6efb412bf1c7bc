// A sound file that could not be used. The sound carries on without it (that channel
// or that track stays silent); the shell hands the error to its error handler, which
// logs it and tells the player.
#pragma once

#include <string>

namespace k3::sound {

struct TSoundError {
    std::string Channel;  // "ch1" .. "ch18", "cht1" .. "cht4", "m1" or "mp"
    std::string Path;     // the file that was asked for
    std::string Reason;   // the platform's reason

    // One line for the log and the player: "Sound ch3: cannot use <path> (<reason>)".
    std::string Message() const;
};

}  // namespace k3::sound
