#pragma once

#include <filesystem>

namespace brelvan::app {

// Keeps a second copy of the program from running on the same data folder. The lock is held
// on an open file, so the system drops it when the process ends in any way (crash, kill,
// reboot) and a stale lock never keeps the program from starting.
class InstanceLock {
public:
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when another running instance holds the lock. A folder where no lock can be made
    // (read-only, say) does not stop the program.
    bool anotherInstanceRunning() const { return anotherInstance_; }

private:
    int fd_ = -1;
    bool anotherInstance_ = false;
};

} // namespace brelvan::app
