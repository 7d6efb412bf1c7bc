// The few operating-system services the record files need beyond standard C++: making
// written bytes durable, and telling whether the process that left a temporary file
// is still running. POSIX; nothing else of the record unit depends on the system.
#pragma once

#include <cstdio>
#include <filesystem>

namespace k3::records {

// Creates `path` as a new file readable and writable by its owner only (0600) and
// opens it for writing; nullptr when it exists already (also as a link) or cannot be
// created. The record files hold the player's name and e-mail address.
std::FILE* CreateNewPrivateFile(const std::filesystem::path& path);

// Flushes the stream and asks the system to put its bytes on the disk. False when
// either step failed.
bool FlushToDisk(std::FILE* file);

// Puts the folder's entries (a rename just done in it) on the disk. False on failure.
bool FlushFolderToDisk(const std::filesystem::path& folder);

// The id of this process.
long CurrentProcessId();

// False only when the system says that no process with this id exists; a process of
// another user, or an unanswered question, counts as running.
bool ProcessMayBeRunning(long processId);

}  // namespace k3::records
