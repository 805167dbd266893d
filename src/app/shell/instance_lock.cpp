/*
 * Takes a non-blocking exclusive flock on a lock file in the given folder, and keeps the
 * descriptor open for the object's lifetime.
 */
#include "app/shell/instance_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brelvan::app {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    const auto path = folder / ".brelvan.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only EWOULDBLOCK means another holder; any other failure leaves the flag false, and the
        // program runs without a lock.
        anotherInstance_ = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

} // namespace brelvan::app
