#include "SafeSave.h"

#include "DamagedCopy.h"
#include "Descriptor.h"
#include "HallsText.h"
#include "SystemCall.h"
#include "TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The kernel's own limit on the links followed in one path.
constexpr int MaxLinkHops = 40;

// What a rewrite in place keeps of the old file to put it back after a
// failure: all that the new text covers and, past it, as much as a load reads.
constexpr off_t KeptTail = off_t{1} << 20;

enum class TOutcome { Saved, InPlace };

[[noreturn]] void Throw(int error)
{
    throw TSaveError(std::system_category().message(error));
}

bool IsRoomError(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// A bind-mounted file (EBUSY), one from another file system (EXDEV), and some
// file systems' own rules (EPERM) refuse a rename over the name, not a write.
bool IsRenameRefused(int error)
{
    return error == EBUSY || error == EXDEV || error == EPERM;
}

// The rule of the kernel's fs.protected_symlinks, which a system may leave
// off: in a folder that others can write, a link is followed only when it is
// the player's or the folder owner's, so that nobody can steer a save into
// another of the player's files.
void CheckMayFollow(const fs::path& link, const struct stat& info)
{
    struct stat folder = {};
    if (::stat(FolderOf(link).c_str(), &folder) < 0)
        Throw(errno);
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) == 0 || info.st_uid == ::geteuid() || info.st_uid == folder.st_uid)
        return;
    throw TSaveError(HallsText(QT_TRANSLATE_NOOP(
        "THalls", "it is a link that another user made in a folder others can write, so it is not followed")));
}

fs::path FollowLinks(fs::path file)
{
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info = {};
        if (::lstat(file.c_str(), &info) < 0 || !S_ISLNK(info.st_mode))
            return file;
        CheckMayFollow(file, info);
        std::error_code error;
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            Throw(error.value());
        file = target.is_absolute() ? target : FolderOf(file) / target;
    }
    Throw(ELOOP);
}

void CheckKind(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        throw TSaveError(HallsText(QT_TRANSLATE_NOOP("THalls", "it is a folder")));
    if (!S_ISREG(info.st_mode))
        throw TSaveError(HallsText(QT_TRANSLATE_NOOP("THalls", "it is not a regular file")));
    if ((info.st_mode & S_IWUSR) == 0)
        throw TSaveError(HallsText(QT_TRANSLATE_NOOP("THalls", "the file is read-only")));
}

// Opens the file that was checked without waiting on a pipe or a device that
// took its name since, and without following a link that did; throws when
// the name now holds another file. Invalid, with errno set, when it can't be
// opened.
TDescriptor OpenChecked(const fs::path& file, int access, const struct stat& checked)
{
    TDescriptor fd(::open(file.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) {
        if (errno == ELOOP)
            throw TSaveError(HallsText(QT_TRANSLATE_NOOP("THalls", "it was replaced by a link while it was saved")));
        return fd;
    }
    struct stat info = {};
    if (::fstat(fd.Fd(), &info) < 0)
        Throw(errno);
    if (info.st_dev != checked.st_dev || info.st_ino != checked.st_ino)
        throw TSaveError(HallsText(QT_TRANSLATE_NOOP("THalls", "it was replaced by another file while it was saved")));
    const int flags = ::fcntl(fd.Fd(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Fd(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        Throw(errno);
    return fd;
}

// The new name is only durable once the folder is; a folder that can't be
// opened or synced changes nothing about the save, which has been made.
void SyncFolder(const fs::path& folder)
{
    const TDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        static_cast<void>(fd.Sync());
}

// The file's list of extended attribute names, each ended by a NUL; empty
// where the file system has none, nothing when it can't be read.
std::optional<std::string> AttributeList(int fd)
{
    for (;;) {
        ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(std::string()) : std::nullopt;
        std::string names(static_cast<std::size_t>(size), '\0');
        size = ::flistxattr(fd, names.data(), names.size());
        if (size >= 0) {
            names.resize(static_cast<std::size_t>(size));
            return names;
        }
        // ERANGE: one was added between the calls.
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// The names of the file's extended attributes; nothing when they can't be read.
std::optional<std::vector<std::string>> AttributeNames(int fd)
{
    const std::optional<std::string> list = AttributeList(fd);
    if (!list)
        return std::nullopt;
    const std::string& names = *list;
    std::vector<std::string> split;
    for (std::size_t at = 0, end; at < names.size(); at = end + 1) {
        end = std::min(names.find('\0', at), names.size());
        if (end > at)
            split.push_back(names.substr(at, end - at));
    }
    return split;
}

std::optional<std::string> AttributeValue(int fd, const std::string& name)
{
    for (;;) {
        ssize_t length = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (length < 0)
            return std::nullopt;
        std::string value(static_cast<std::size_t>(length), '\0');
        length = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (length >= 0) {
            value.resize(static_cast<std::size_t>(length));
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// Gives the temporary file exactly the old one's extended attributes: ACLs,
// security labels and the user's own are copied, and the ones it took from
// the folder's default ACL go. One that it already holds with the same value
// (a label the folder gives every new file) needs no right.
bool MatchAttributes(int old, int temp)
{
    const std::optional<std::vector<std::string>> oldNames = AttributeNames(old);
    const std::optional<std::vector<std::string>> tempNames = AttributeNames(temp);
    if (!oldNames || !tempNames)
        return false;
    for (const std::string& name : *tempNames)
        if (std::find(oldNames->begin(), oldNames->end(), name) == oldNames->end()
            && ::fremovexattr(temp, name.c_str()) < 0)
            return false;
    for (const std::string& name : *oldNames) {
        const std::optional<std::string> value = AttributeValue(old, name);
        if (!value)
            return false;
        if (AttributeValue(temp, name) == value)
            continue;
        if (::fsetxattr(temp, name.c_str(), value->data(), value->size(), 0) < 0)
            return false;
    }
    return true;
}

// Makes the temporary file the same file as the old one to everyone who
// looks at it; false when the rights for that are missing. The mode comes
// last: an access ACL written or removed changes the group bits.
bool TakeIdentity(int temp, int old, const struct stat& info)
{
    struct stat mine = {};
    if (::fstat(temp, &mine) < 0)
        return false;
    if ((mine.st_uid != info.st_uid || mine.st_gid != info.st_gid) && ::fchown(temp, info.st_uid, info.st_gid) < 0)
        return false;
    if (!MatchAttributes(old, temp) || ::fchmod(temp, info.st_mode & 07777) < 0)
        return false;
    // Without the right, the kernel drops a set-group-ID bit silently.
    return ::fstat(temp, &mine) == 0 && mine.st_uid == info.st_uid && mine.st_gid == info.st_gid
           && (mine.st_mode & 07777) == (info.st_mode & 07777);
}

// The mode that open(…, 0666) gives a new file; mkostemps makes it private.
mode_t NewFileMode()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the temporary file the same file as the old one to everyone, or,
// without one, a new file as the player's umask makes it; false, with errno
// set, when it can't.
bool TakeIdentityOf(const TTemporaryFile& temp, const fs::path& file, const struct stat* old)
{
    if (!old)
        return ::fchmod(temp.File().Fd(), NewFileMode()) == 0;
    // Opened for its attributes only.
    const TDescriptor oldFile = OpenChecked(file, O_RDONLY, *old);
    return oldFile.Valid() && TakeIdentity(temp.File().Fd(), oldFile.Fd(), *old);
}

// Saves through a temporary file renamed over the file. Without an old file
// every failure throws; with one, InPlace, nothing changed, where rewriting it
// in place may still succeed: the temporary file can't be made the same file
// as the old one, the room runs out, or the rename is refused.
TOutcome ReplaceAtomically(const fs::path& file, const struct stat* old, std::string_view text)
{
    TTemporaryFile temp(file);
    if (!temp.Valid() || !TakeIdentityOf(temp, file, old)) {
        if (old)
            return TOutcome::InPlace;
        Throw(errno);
    }
    if (!temp.File().WriteAll(text) || !temp.File().Sync() || !temp.Close()) {
        if (old && IsRoomError(errno))
            return TOutcome::InPlace;
        Throw(errno);
    }
    if (!temp.RenameOver(file)) {
        if (old && (IsRoomError(errno) || IsRenameRefused(errno)))
            return TOutcome::InPlace;
        Throw(errno);
    }
    SyncFolder(FolderOf(file));
    return TOutcome::Saved;
}

// The first size bytes of the file.
std::string ReadKept(const TDescriptor& fd, off_t size)
{
    std::string kept(static_cast<std::size_t>(size), '\0');
    const ssize_t got = fd.ReadAt(kept.data(), kept.size(), 0);
    if (got < 0)
        Throw(errno);
    kept.resize(static_cast<std::size_t>(got));
    return kept;
}

// After a failed rewrite: the kept bytes go back and the file its old length,
// so that no reserved room is left as NUL bytes at its end. A tail past the
// kept bytes that the failed rewrite had cut off is lost. Errors here change
// nothing about the failure the caller reports.
void PutBack(const TDescriptor& fd, const std::string& kept, off_t oldSize, bool tailCut)
{
    const auto keptSize = static_cast<off_t>(kept.size());
    if (::lseek(fd.Fd(), 0, SEEK_SET) == 0)
        static_cast<void>(fd.WriteAll(kept));
    if (::ftruncate(fd.Fd(), tailCut && keptSize < oldSize ? keptSize : oldSize) == 0)
        static_cast<void>(fd.Sync());
}

// The room for length bytes, so that a full disk fails before a byte changes;
// a failed reservation may have made the file longer, which is put back.
void Reserve(const TDescriptor& fd, off_t length, off_t oldSize)
{
    if (length == 0)
        return;
    const int failed = RetryInterrupted([&] {
        errno = ::posix_fallocate(fd.Fd(), 0, length);
        return errno == 0 ? 0 : -1;
    });
    if (failed == 0)
        return;
    const int error = errno;
    PutBack(fd, {}, oldSize, false);
    Throw(error);
}

void RewriteInPlace(const fs::path& file, std::string_view text, const struct stat& checked)
{
    // Read-write: glibc's posix_fallocate falls back to reading and writing a
    // byte per block where the file system has no fallocate (ext3).
    TDescriptor fd = OpenChecked(file, O_RDWR, checked);
    struct stat info = {};
    if (!fd.Valid() || ::fstat(fd.Fd(), &info) < 0)
        Throw(errno);
    const off_t oldSize = info.st_size;
    const auto length = static_cast<off_t>(text.size());
    const std::string kept = ReadKept(fd, std::min(oldSize, length + KeptTail));
    Reserve(fd, length, oldSize);
    bool tailCut = false;
    if (::lseek(fd.Fd(), 0, SEEK_SET) < 0 || !fd.WriteAll(text) || !(tailCut = ::ftruncate(fd.Fd(), length) == 0)
        || !fd.Sync()) {
        const int error = errno;
        PutBack(fd, kept, oldSize, tailCut && length < oldSize);
        Throw(error);
    }
    if (!fd.Close())
        Throw(errno);
}

// Writes over the file, whole where it has no other name.
void SaveOver(const fs::path& file, const struct stat& info, std::string_view text)
{
    if (info.st_nlink == 1 && ReplaceAtomically(file, &info, text) == TOutcome::Saved)
        return;
    RewriteInPlace(file, text, info);
}

// The damaged bytes take a name of their own first, so that the file keeps
// its name and its bytes until the new ones take it.
void SaveKeepingCopy(const fs::path& file, const struct stat& info, std::string_view text)
{
    const TDescriptor damaged = OpenChecked(file, O_RDONLY, info);
    if (!damaged.Valid())
        Throw(errno);
    TDamagedCopy copy(file, damaged, info);
    SyncFolder(FolderOf(file));
    try {
        if (!copy.FileShared() && ReplaceAtomically(file, &info, text) == TOutcome::Saved)
            return;
    } catch (const TSaveError&) {
        copy.Withdraw();
        throw;
    }
    copy.Separate();
    SyncFolder(FolderOf(file));
    RewriteInPlace(file, text, info);
}

// The error for a link whose target is missing: the save would create it,
// wherever the link's maker chose.
[[noreturn]] void RefuseDangling(const fs::path& target)
{
    //: %1 is the path the link points to.
    throw TSaveError(
        HallsText(QT_TRANSLATE_NOOP("THalls", "it is a link to \"%1\", which does not exist, so it is not followed"),
                  target.string()));
}

}  // namespace

void SaveWhole(const fs::path& named, std::string_view text, TKeep keep)
{
    const fs::path file = FollowLinks(named);
    TTemporaryFile::RemoveStale(file);
    struct stat info = {};
    if (::lstat(file.c_str(), &info) < 0) {
        if (errno != ENOENT)
            Throw(errno);
        if (file != named)
            RefuseDangling(file);
        ReplaceAtomically(file, nullptr, text);
        return;
    }
    CheckKind(info);
    if (keep == TKeep::DamagedCopy)
        SaveKeepingCopy(file, info, text);
    else
        SaveOver(file, info, text);
}
