#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

// Why a file could not be saved, in words a player can act on.
class TSaveError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// Throws TSaveError when the file, or what its links lead to, must not be
// replaced: a folder, a pipe, a device, or a file whose owner has no write
// permission (root could write it, but the player's mark is kept).
void CheckReplaceable(const std::filesystem::path& file);

// Makes text the whole content of the file, the old content staying as it was
// when that fails, and both surviving a crash or a power cut until the new one
// is on the disk. A symbolic link stays a link: what it leads to is written.
//
// The new content goes to a temporary file beside the old one, which is
// renamed over it, whenever the result is the same file to everyone: the
// folder takes new files, the file has a single link, and the temporary file
// can take its owner, group, mode and extended attributes. Otherwise the file
// is rewritten in place, its room reserved first so that a full disk fails
// before a byte changes. Throws TSaveError; no temporary file is left behind.
void SaveWhole(const std::filesystem::path& file, std::string_view text);
