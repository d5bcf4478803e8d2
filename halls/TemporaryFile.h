#pragma once

#include "Descriptor.h"

#include <filesystem>

// A new file beside a target, named ".NAME.XXXXXX.tmp" so that it can't pass
// for a player's file, readable and writable by its owner alone. Removed when
// the object goes, unless it was renamed.
class TTemporaryFile {
public:
    // Check Valid(); errno tells why it could not be made.
    explicit TTemporaryFile(const std::filesystem::path& target);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    [[nodiscard]] bool Valid() const;
    [[nodiscard]] const TDescriptor& File() const;
    [[nodiscard]] const std::filesystem::path& Path() const;

    // Closes the descriptor; false, with errno set, for a late write error.
    [[nodiscard]] bool Close();
    // The file takes the name, in its folder, replacing what had it; false,
    // with errno set, when the rename failed and the file is still to be removed.
    [[nodiscard]] bool RenameOver(const std::filesystem::path& name);

    // Removes the leftovers of earlier saves of target that a kill stopped
    // before their rename: the files of that pattern that belong to the
    // effective user. Only safe while no save of target by that user runs.
    // Another user's are left for good, in a shared folder too.
    static void RemoveStale(const std::filesystem::path& target);

private:
    std::filesystem::path FPath;
    TDescriptor FFile;
};
