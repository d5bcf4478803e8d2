#pragma once

#include "Descriptor.h"

#include <filesystem>

#include <sys/stat.h>

// The bytes of a damaged file, kept beside it before a save writes over them:
// named NAME.damaged, else the first free NAME.damaged.1 … NAME.damaged.1000,
// else a fresh NAME.damaged.XXXXXX that nobody could have made in advance. A
// copy only ever takes a free name, so no earlier copy, and no file that
// another user planted under one of those names, ever changes.
class TDamagedCopy {
public:
    // Keeps the file that was checked as checked, open as source. Where the file
    // has no other name, a second one (a hard link) keeps its bytes at no cost
    // in room or time, for a save that gives the file a new inode; otherwise,
    // and where the folder takes no hard link, the bytes are copied. A link
    // that a killed save left is found and kept. Throws TSaveError, leaving
    // the file as it is, when no copy can be made.
    TDamagedCopy(const std::filesystem::path& file, const TDescriptor& source, const struct stat& checked);

    // Whether the file has names besides the copy: a save must then write it
    // in place, where the others see the change.
    [[nodiscard]] bool FileShared() const;
    // Gives the copy bytes of its own, for a save that writes the file in
    // place; throws TSaveError, with no copy left behind, when it can't.
    void Separate();
    // Removes a copy that is the file's second name, for a save that failed
    // before it changed the file: the file keeps those bytes itself.
    void Withdraw();

    [[nodiscard]] const std::filesystem::path& Path() const;

private:
    // The first free name of the series that a hard link to source takes;
    // empty, with errno set, when none did.
    [[nodiscard]] std::filesystem::path LinkToFreeName(const std::filesystem::path& source) const;
    // A damaged name that already is the file.
    [[nodiscard]] std::filesystem::path FindLink() const;
    // Copies the bytes to a new file, and names it so.
    void KeepBytes();
    [[nodiscard]] bool IsTheFile(const std::filesystem::path& name) const;

    std::filesystem::path FFile;
    const TDescriptor& FSource;
    struct stat FChecked;
    std::filesystem::path FPath;
    bool FLinked = false;  // FPath is a second name of the file
    nlink_t FOtherNames;   // the file's names besides FFile and a linked FPath
};
