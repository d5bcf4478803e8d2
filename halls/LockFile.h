#pragma once

#include "TemporaryFile.h"

#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>

// The lock file beside a file (Halls.dat.lock) for file systems without
// flock: the copy that made it holds the lock, and removes it when done.
//
// A save holds the lock for milliseconds, so a lock file whose modification
// time is more than half a minute away from the file system's own clock was
// left behind, whatever it holds: empty, a live process, another host. So is
// one that names this host and a process that is gone. The file system's
// clock is read from a file of this copy's own beside it, since another
// host's clock may differ. A stale lock file is taken over by exactly one of
// the copies that find it, each under a claim only one of them can make.
class TLockFile {
public:
    enum class TTry { Taken, Again, Failed };

    explicit TLockFile(std::filesystem::path name);
    ~TLockFile();
    TLockFile(const TLockFile&) = delete;
    TLockFile& operator=(const TLockFile&) = delete;

    // One try without waiting: Again while another copy holds it, Failed
    // where no lock file can be made here (a folder the user may not write).
    [[nodiscard]] TTry Try();

private:
    [[nodiscard]] bool Create();
    [[nodiscard]] bool Stale(const struct stat& found);
    [[nodiscard]] bool Old(const struct stat& found);
    [[nodiscard]] bool TakeOver(const std::filesystem::path& name, const struct stat& stale,
                                TTemporaryFile& replacement, int depth);
    [[nodiscard]] bool TakeOverClaim(const std::filesystem::path& claim, int depth);

    std::filesystem::path FName;
    // The lock file this copy made, known by its inode: a copy that was taken
    // over after half a minute must not remove its successor's.
    std::optional<struct stat> FHeld;
    // This copy's own file beside the lock: its modification time, set on
    // each try, is the file system's clock, and it becomes the lock file when
    // a stale one is taken over.
    std::optional<TTemporaryFile> FOwn;
};
