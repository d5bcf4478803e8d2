#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

// Why a file could not be saved, in words a player can act on.
class TSaveError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// What a save keeps of the content it replaces.
enum class TKeep {
    Nothing,
    // The content did not read whole: its bytes stay beside it, as the
    // file's damaged copy (TDamagedCopy), or the save is refused.
    DamagedCopy,
};

// Makes text the whole content of the file, the old content staying as it was
// when that fails, and both surviving a crash or a power cut until the new one
// is on the disk. A symbolic link stays a link: what it leads to is written,
// but only where the kernel's rule for shared folders would follow it (the
// folder is writable by its owner alone, or the link is the player's or the
// folder owner's), and only when that exists: a link never makes a file. The
// file is refused when it must not be replaced: a folder, a pipe, a device,
// a file whose owner has no write permission (root could write it, but the
// player's mark is kept). Runs under the caller's exclusive lock on the file,
// so it first removes the temporary files that the player's killed saves left.
//
// The new content goes to a temporary file ".NAME.XXXXXX.tmp" beside the old
// one, which is renamed over it, whenever the result is the same file to
// everyone: the folder takes new files, the file has a single link (its
// damaged copy aside), and the
// temporary file can take its owner, group, mode and exactly its extended
// attributes. Otherwise, and when that path runs out of room or the rename is
// refused (a bind mount), the file is rewritten in place, its room reserved
// first so that a full disk fails before a byte changes; a failure after that
// puts the old bytes back. The file written is the one that was checked,
// opened without following a link or waiting on a pipe. Throws TSaveError; no
// temporary file is left behind.
//
// The damaged copy, where kept, is made of what the links lead to, beside it,
// and has its name on the disk before anything changes the file.
void SaveWhole(const std::filesystem::path& file, std::string_view text, TKeep keep = TKeep::Nothing);
