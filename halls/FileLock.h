#pragma once

#include "Descriptor.h"
#include "LockFile.h"
#include "LockWait.h"

#include <chrono>
#include <filesystem>
#include <optional>

// Opens a regular file with the given access (O_RDONLY, O_RDWR) without
// waiting: a pipe or a device swapped in under the name may wait or act when
// opened, so the descriptor is opened non-blocking, checked, then made
// ordinary. Not Valid() with errno set, EINVAL for what is not a regular file.
[[nodiscard]] TDescriptor OpenRegular(const std::filesystem::path& file, int access);

// An advisory lock that keeps other copies of the game away from a file
// while one of them reads or rewrites it; released when the object goes.
//
// The lock is taken on the folder that holds the file: the folder stays the
// same inode while a save renames a new file over the old one, covers a file
// that does not exist yet, and adds no file of its own. The file is locked as
// well, for a copy that cannot open the folder (a user who may not list it):
// that lock is taken again whenever a save renamed a new file into its place
// while this one waited. Both are taken in that order, so copies never wait
// on each other in a circle. Where the file system has no flock at all, a
// lock file beside the file (TLockFile) stands in for both.
//
// Anyone who may read the file can hold a lock on it for ever, so the lock is
// waited for at most the given patience, as the program's wait tells the time
// and passes it.
class TFileLock {
public:
    enum class TMode { Shared, Exclusive };
    enum class TState {
        Held,   // every lock the file system offers is held
        Busy,   // another program kept one past the patience; none is held
        Ended,  // the program was asked to end during the wait; none is held
    };

    TFileLock(const std::filesystem::path& file, TMode mode, std::chrono::milliseconds patience, TLockWait& wait);
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    [[nodiscard]] TState State() const { return FState; }

private:
    enum class TTry { Taken, Again, Unsupported, Failed };

    // Tries until the try is done or the patience is over; false, with
    // nothing held, unless every lock so far is held.
    bool WaitFor(TTry (TFileLock::*attempt)());
    [[nodiscard]] TTry TryFlock(const TDescriptor& fd) const;
    TTry TryFolder();
    TTry TryFile();
    [[nodiscard]] bool OpenFile();
    TTry TryLockFile();

    const std::filesystem::path FFile;
    const TMode FMode;
    TLockWait& FWait;
    const TLockWait::TClock::time_point FDeadline;
    TDescriptor FFolder;
    TDescriptor FFileLock;
    bool FFolderUnsupported = false;
    std::optional<TLockFile> FLockFile;
    TState FState = TState::Held;
};
