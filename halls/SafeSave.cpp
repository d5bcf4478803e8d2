#include "SafeSave.h"

#include <QRandomGenerator>

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The kernel's own limit on the links followed in one path.
constexpr int MaxLinkHops = 40;

[[noreturn]] void Throw(int error)
{
    throw TSaveError(std::system_category().message(error));
}

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

fs::path FollowLinks(fs::path file)
{
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info{};
        if (::lstat(file.c_str(), &info) < 0 || !S_ISLNK(info.st_mode))
            return file;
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
        throw TSaveError("it is a folder");
    if (!S_ISREG(info.st_mode))
        throw TSaveError("it is not a regular file");
    if ((info.st_mode & S_IWUSR) == 0)
        throw TSaveError("the file is read-only");
}

// A short write hides its cause; writing the rest again brings it out.
bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes the descriptor, and removes the file it was made for unless the
// file was kept.
class TScratch {
public:
    TScratch(int fd, fs::path file = {}) : FFd(fd), FFile(std::move(file)) {}
    ~TScratch()
    {
        const int error = errno;
        if (FFd >= 0)
            ::close(FFd);
        if (!FFile.empty())
            ::unlink(FFile.c_str());
        errno = error;
    }
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;

    // Closes the descriptor and reports a late write error (NFS gives them here).
    bool Close()
    {
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0;
    }
    void Keep() { FFile.clear(); }

private:
    int FFd;
    fs::path FFile;
};

bool Sync(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result < 0 && errno == EINTR);
    return result == 0;
}

// The new name is only durable once the folder is; a folder that can't be
// opened or synced changes nothing about the save, which has been made.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    Sync(fd);
    ::close(fd);
}

// Gives the temporary file every extended attribute of the old one: ACLs,
// security labels, the user's own. One that the temporary file already holds
// with the same value (a label the folder gives every new file) needs no right.
bool CopyAttributes(const fs::path& old, int temp)
{
    ssize_t size = ::listxattr(old.c_str(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    std::string names(static_cast<std::size_t>(size), '\0');
    size = ::listxattr(old.c_str(), names.data(), names.size());
    if (size < 0)
        return false;
    names.resize(static_cast<std::size_t>(size));
    for (std::size_t at = 0, end; at < names.size(); at = end + 1) {
        end = names.find('\0', at);
        if (end == std::string::npos)
            end = names.size();
        const std::string name = names.substr(at, end - at);
        if (name.empty())
            continue;
        const ssize_t length = ::getxattr(old.c_str(), name.c_str(), nullptr, 0);
        if (length < 0)
            return false;
        std::string value(static_cast<std::size_t>(length), '\0');
        if (::getxattr(old.c_str(), name.c_str(), value.data(), value.size()) != length)
            return false;
        std::string held(value.size() + 1, '\0');
        const ssize_t heldLength = ::fgetxattr(temp, name.c_str(), held.data(), held.size());
        if (heldLength == length && held.compare(0, value.size(), value) == 0)
            continue;
        if (::fsetxattr(temp, name.c_str(), value.data(), value.size(), 0) < 0)
            return false;
    }
    return true;
}

// Makes the temporary file the same file as the old one to everyone who
// looks at it; false when the rights for that are missing.
bool TakeIdentity(int temp, const fs::path& old, const struct stat& info)
{
    struct stat mine{};
    if (::fstat(temp, &mine) < 0)
        return false;
    if ((mine.st_uid != info.st_uid || mine.st_gid != info.st_gid) && ::fchown(temp, info.st_uid, info.st_gid) < 0)
        return false;
    if (::fchmod(temp, info.st_mode & 07777) < 0 || !CopyAttributes(old, temp))
        return false;
    // Without the right, the kernel drops a set-group-ID bit silently.
    return ::fstat(temp, &mine) == 0 && mine.st_uid == info.st_uid && mine.st_gid == info.st_gid
           && (mine.st_mode & 07777) == (info.st_mode & 07777);
}

std::string RandomSuffix()
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix = ".";
    for (int i = 0; i < 6; ++i)
        suffix += Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof Letters - 1))];
    return suffix;
}

// False, with nothing changed, when the temporary file can't be made or can't
// be made the same file as the old one; the caller then rewrites in place.
bool ReplaceAtomically(const fs::path& file, const struct stat* old, std::string_view text)
{
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = file;
        temp += RandomSuffix();
        // Private until it has the old file's mode; a new file gets the umask's.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, old ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        if (old)
            return false;
        Throw(errno);
    }
    TScratch scratch(fd, temp);
    if (old && !TakeIdentity(fd, file, *old))
        return false;
    if (!WriteAll(fd, text) || !Sync(fd) || !scratch.Close())
        Throw(errno);
    if (::rename(temp.c_str(), file.c_str()) < 0)
        Throw(errno);
    scratch.Keep();
    SyncFolder(FolderOf(file));
    return true;
}

void RewriteInPlace(const fs::path& file, std::string_view text)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        Throw(errno);
    TScratch scratch(fd);
    const auto length = static_cast<off_t>(text.size());
    if (length > 0) {
        int error;
        do
            error = ::posix_fallocate(fd, 0, length);
        while (error == EINTR);
        if (error != 0)
            Throw(error);
    }
    if (::lseek(fd, 0, SEEK_SET) < 0 || !WriteAll(fd, text) || ::ftruncate(fd, length) < 0 || !Sync(fd)
        || !scratch.Close())
        Throw(errno);
}

}  // namespace

void CheckReplaceable(const fs::path& file)
{
    struct stat info{};
    if (::stat(FollowLinks(file).c_str(), &info) == 0)
        CheckKind(info);
}

void SaveWhole(const fs::path& named, std::string_view text)
{
    const fs::path file = FollowLinks(named);
    struct stat info{};
    const bool exists = ::stat(file.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        Throw(errno);
    if (exists)
        CheckKind(info);
    if ((!exists || info.st_nlink == 1) && ReplaceAtomically(file, exists ? &info : nullptr, text))
        return;
    RewriteInPlace(file, text);
}
