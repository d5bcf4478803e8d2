/*
 * Creates a uniquely named file beside a target and removes it again unless it gets renamed. FPath
 * doubles as the record of what is still to be removed: the constructor sets it on success,
 * RenameOver empties it, and the destructor unlinks whatever it still names. RemoveStale finds
 * files that outlived their process by the same name pattern the constructor builds.
 */
#include "TemporaryFile.h"

#include "SystemCall.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Suffix = ".tmp";

constexpr std::size_t RandomLength = 6;

std::string Prefix(const fs::path& target)
{
    return '.' + target.filename().string() + '.';
}

// mkostemps fills the six X with ASCII letters and digits.
bool IsLeftoverName(std::string_view name, std::string_view prefix)
{
    // The exact length comes first, so the substr below stays in range and prefix and suffix can't
    // overlap. For target "a.txt" the prefix ".a.txt." has 7 characters, so only names of 7 + 6 +
    // 4 = 17 qualify.
    if (name.size() != prefix.size() + RandomLength + Suffix.size() || !name.starts_with(prefix)
        || !name.ends_with(Suffix))
        return false;
    const std::string_view random = name.substr(prefix.size(), RandomLength);
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

TTemporaryFile::TTemporaryFile(const fs::path& target)
{
    std::string name = (FolderOf(target) / (Prefix(target) + std::string(RandomLength, 'X'))).string();
    name += Suffix;
    // The X's are replaced inside name itself, so FPath may copy it only after the call succeeds.
    const int fd = ::mkostemps(name.data(), static_cast<int>(Suffix.size()), O_CLOEXEC);
    if (fd >= 0) {
        FPath = name;
        FFile = TDescriptor(fd);
    }
}

TTemporaryFile::~TTemporaryFile()
{
    // The unlink may overwrite errno, which a caller may still need to report an earlier failure.
    const int error = errno;
    if (!FPath.empty())
        ::unlink(FPath.c_str());
    errno = error;
}

bool TTemporaryFile::Valid() const
{
    return FFile.Valid();
}

const TDescriptor& TTemporaryFile::File() const
{
    return FFile;
}

const fs::path& TTemporaryFile::Path() const
{
    return FPath;
}

bool TTemporaryFile::Close()
{
    return FFile.Close();
}

bool TTemporaryFile::RenameOver(const fs::path& name)
{
    if (::rename(FPath.c_str(), name.c_str()) < 0)
        return false;
    FPath.clear();
    return true;
}

void TTemporaryFile::RemoveStale(const fs::path& target)
{
    // A folder that can't be listed keeps its leftovers; the save goes on.
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(FolderOf(target).c_str()), ::closedir);
    if (!folder)
        return;
    const std::string prefix = Prefix(target);
    const uid_t me = ::geteuid();
    while (const dirent* entry = ::readdir(folder.get())) {
        if (!IsLeftoverName(entry->d_name, prefix))
            continue;
        // Without following links, a symbolic link that matches the pattern fails the regular-file
        // test and stays.
        struct stat info = {};
        // Another user's stays for good: it is not the player's to remove,
        // whatever the folder's mode would allow.
        if (::fstatat(::dirfd(folder.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == me)
            ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
    }
}
