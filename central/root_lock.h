// The lock that lets only one merge work on an FTP root at a time. It is an advisory
// lock (flock) on the root folder itself, so nothing is added to what FTP serves, and
// the system drops it when its holder ends, however it ends: a killed run never leaves
// a root locked. `merge` and the moderation commands hold it for their run, `watch` for
// its life. With several roots every root is locked, always in the same order, so two
// services given the same roots in another order cannot lock each other out for ever.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace k3::central {

class RootLock {
  public:
    RootLock() = default;
    ~RootLock();
    RootLock(RootLock&& other) noexcept;
    RootLock& operator=(RootLock&& other) noexcept;
    RootLock(const RootLock&) = delete;
    RootLock& operator=(const RootLock&) = delete;

    enum class Outcome { Locked, Busy, Failed };

    // Locks every root, waiting up to `waitSeconds` for a holder to end. Busy when a
    // root is still held by then (`message` names it); Failed when a root cannot be
    // opened. On Busy and Failed no root stays locked.
    Outcome Acquire(const std::vector<std::filesystem::path>& roots, double waitSeconds,
                    std::string& message);

    bool Held() const { return !fds_.empty(); }
    void Release();

  private:
    std::vector<int> fds_;
};

}  // namespace k3::central
