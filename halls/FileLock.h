#pragma once

#include <filesystem>

// An advisory flock that keeps other copies of the game away from a file
// while one of them reads or rewrites it; released when the object goes.
//
// The lock is taken on the folder that holds the file: the folder stays the
// same inode while a save renames a new file over the old one, covers a file
// that does not exist yet, and adds no file of its own. The file is locked as
// well, for a copy that cannot open the folder (a user who may not list it):
// that lock is taken again whenever a save renamed a new file into its place
// while this one waited. Both are taken in that order, so copies never wait
// on each other in a circle. What can't be locked (a file system without
// flock) is not.
class TFileLock {
public:
    enum class TMode { Shared, Exclusive };

    TFileLock(const std::filesystem::path& file, TMode mode);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Which of the two locks hold.
    [[nodiscard]] bool FolderLocked() const;
    [[nodiscard]] bool FileLocked() const;

private:
    int FFolder = -1;
    int FFile = -1;
};
