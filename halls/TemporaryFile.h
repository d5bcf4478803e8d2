#pragma once

#include "Descriptor.h"

#include <filesystem>

// A new file beside a target, named ".NAME.XXXXXX.tmp" so that it can't pass
// for a player's file, readable and writable by its owner alone. Removed when
// the object goes, unless it was renamed over the target.
class TTemporaryFile {
public:
    // Check Valid(); errno tells why it could not be made.
    explicit TTemporaryFile(const std::filesystem::path& target);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    [[nodiscard]] bool Valid() const;
    [[nodiscard]] int Fd() const;
    [[nodiscard]] const std::filesystem::path& Path() const;

    // Closes the descriptor; false, with errno set, for a late write error.
    [[nodiscard]] bool Close();
    // The file takes the target's name; false, with errno set, when the rename
    // failed and the file is still to be removed.
    [[nodiscard]] bool RenameOverTarget();

    // Removes the leftovers of earlier saves of target that a kill stopped
    // before their rename: the files of that pattern that belong to the
    // effective user. Only safe while no save of target by that user runs.
    static void RemoveStale(const std::filesystem::path& target);

private:
    std::filesystem::path FTarget;
    std::filesystem::path FPath;
    TDescriptor FFile;
};
