/*
 * Locks a file, shared or exclusive, with flock on its folder and then on the file itself, and
 * falls back on a lock file beside it where flock isn't supported. The constructor runs each
 * attempt through WaitFor, which retries a busy lock until one common deadline and leaves the
 * outcome in FState. Held there means that no attempt ended busy or was called off; a lock that
 * failed or is unsupported doesn't stop the rest.
 */
#include "FileLock.h"

#include "SystemCall.h"

#include <QScopeGuard>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

constexpr std::chrono::milliseconds PollInterval(25);

// An inode number is unique only within its device, so both are compared.
bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// O_NONBLOCK keeps the open from hanging on a FIFO that has no writer. The flag is dropped again
// once the file proves to be regular; anything else gives an invalid descriptor with errno EINVAL.
TDescriptor OpenRegular(const std::filesystem::path& file, int access)
{
    TDescriptor fd(::open(file.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.Valid())
        return fd;
    struct stat info = {};
    const int flags = ::fcntl(fd.Fd(), F_GETFL);
    if (::fstat(fd.Fd(), &info) < 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd.Fd(), F_SETFL, flags & ~O_NONBLOCK) < 0) {
        fd = TDescriptor();
        errno = EINVAL;
    }
    return fd;
}

TFileLock::TFileLock(const std::filesystem::path& file, TMode mode, std::chrono::milliseconds patience, TLockWait& wait)
    : FFile(file),
      FMode(mode),
      FWait(wait),
      FDeadline(wait.Now() + patience),
      FFolder(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // A folder that can't be opened is passed over, and the file's own lock is still tried.
    if (FFolder.Valid() && !WaitFor(&TFileLock::TryFolder))
        return;
    if (!WaitFor(&TFileLock::TryFile))
        return;
    // Neither flock held: the file system has none. A copy that may not
    // write the folder goes on without the lock file, as it could not save
    // there either.
    if (FFolderUnsupported && !FFileLock.Valid()) {
        std::filesystem::path lockName = FFile;
        FLockFile.emplace(lockName += ".lock");
        WaitFor(&TFileLock::TryLockFile);
    }
}

TFileLock::TTry TFileLock::TryFlock(const TDescriptor& fd) const
{
    // LOCK_NB makes flock return at once, so that the waiting stays with WaitFor and its deadline.
    const int operation = (FMode == TMode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    if (RetryInterrupted([&] { return ::flock(fd.Fd(), operation); }) == 0)
        return TTry::Taken;
    if (errno == EWOULDBLOCK)
        return TTry::Again;
    return errno == ENOLCK || errno == EOPNOTSUPP ? TTry::Unsupported : TTry::Failed;
}

// The first attempt comes before FWait.Begin, so a lock that is free at once never starts a wait.
// Running out of time leaves Busy; a Pause that returns false leaves Ended.
bool TFileLock::WaitFor(TTry (TFileLock::*attempt)())
{
    FState = TState::Held;
    if ((this->*attempt)() == TTry::Again) {
        FWait.Begin();
        const auto end = qScopeGuard([this] { FWait.End(); });
        FState = TState::Busy;
        while (FWait.Now() < FDeadline) {
            if (!FWait.Pause(PollInterval)) {
                FState = TState::Ended;
                break;
            }
            if ((this->*attempt)() != TTry::Again) {
                FState = TState::Held;
                break;
            }
        }
    }
    // Giving up releases the locks that earlier attempts took as well, so a folder lock doesn't
    // outlive a file that stayed busy.
    if (FState != TState::Held) {
        FFolder = TDescriptor();
        FFileLock = TDescriptor();
        FLockFile.reset();
    }
    return FState == TState::Held;
}

TFileLock::TTry TFileLock::TryFolder()
{
    const TTry got = TryFlock(FFolder);
    // Only Unsupported opens the way to the lock file; another failure just goes on without the
    // folder's lock.
    if (got == TTry::Unsupported || got == TTry::Failed) {
        FFolderUnsupported = got == TTry::Unsupported;
        FFolder = TDescriptor();
    }
    return got;
}

// The file's own lock, on the inode that the name holds once the lock is in
// hand: a lock on a file that a save has since renamed over protects nothing.
TFileLock::TTry TFileLock::TryFile()
{
    if (!FFileLock.Valid() && !OpenFile())
        return TTry::Failed;
    const TTry got = TryFlock(FFileLock);
    if (got == TTry::Again)
        return got;
    struct stat locked = {}, named = {};
    if (got == TTry::Taken && ::fstat(FFileLock.Fd(), &locked) == 0 && ::stat(FFile.c_str(), &named) == 0
        && SameFile(locked, named))
        return TTry::Taken;
    // Closing drops the lock on the old inode, and Again makes the next attempt open whatever the
    // name holds by then. If the name is gone, that attempt ends as Failed.
    FFileLock = TDescriptor();
    return got == TTry::Taken ? TTry::Again : got;
}

bool TFileLock::OpenFile()
{
    struct stat named = {};
    if (::stat(FFile.c_str(), &named) < 0 || !S_ISREG(named.st_mode))
        return false;
    // Some file systems grant exclusive locks only on a file open for writing.
    if (FMode == TMode::Exclusive)
        FFileLock = OpenRegular(FFile, O_RDWR);
    // Reached for a shared lock, and for an exclusive one when the file can't be opened for
    // writing.
    if (!FFileLock.Valid())
        FFileLock = OpenRegular(FFile, O_RDONLY);
    return FFileLock.Valid();
}

TFileLock::TTry TFileLock::TryLockFile()
{
    switch (FLockFile->Try()) {
    case TLockFile::TTry::Taken:
        return TTry::Taken;
    case TLockFile::TTry::Again:
        return TTry::Again;
    case TLockFile::TTry::Failed:
        break;
    }
    FLockFile.reset();
    return TTry::Failed;
}
