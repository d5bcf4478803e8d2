#include "FileLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Lock(int fd, TFileLock::TMode mode)
{
    const int operation = mode == TFileLock::TMode::Shared ? LOCK_SH : LOCK_EX;
    int result;
    do
        result = ::flock(fd, operation);
    while (result < 0 && errno == EINTR);
    return result == 0;
}

// The file's own lock, on the inode that the name holds once the lock is in
// hand: a lock on a file that a save has since renamed over protects nothing.
int LockFile(const std::filesystem::path& file, TFileLock::TMode mode)
{
    for (;;) {
        struct stat named{};
        // A pipe or a device is never opened here: opening may wait or act.
        if (::stat(file.c_str(), &named) < 0 || !S_ISREG(named.st_mode))
            return -1;
        // Some file systems grant exclusive locks only on a file open for writing.
        int fd = mode == TFileLock::TMode::Exclusive ? ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY) : -1;
        if (fd < 0)
            fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return -1;
        struct stat locked{}, now{};
        if (!Lock(fd, mode) || ::fstat(fd, &locked) < 0) {
            ::close(fd);
            return -1;
        }
        if (::stat(file.c_str(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino)
            return fd;
        ::close(fd);
    }
}

}  // namespace

TFileLock::TFileLock(const std::filesystem::path& file, TMode mode)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    FFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FFolder >= 0 && !Lock(FFolder, mode)) {
        ::close(FFolder);
        FFolder = -1;
    }
    FFile = LockFile(file, mode);
}

TFileLock::~TFileLock()
{
    if (FFile >= 0)
        ::close(FFile);
    if (FFolder >= 0)
        ::close(FFolder);
}

bool TFileLock::FolderLocked() const
{
    return FFolder >= 0;
}

bool TFileLock::FileLocked() const
{
    return FFile >= 0;
}
