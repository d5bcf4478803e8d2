#include "DamagedCopy.h"

#include "HallsText.h"
#include "SafeSave.h"
#include "TemporaryFile.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Suffix = ".damaged";
constexpr int NumberedNames = 1000;
constexpr std::size_t CopyChunk = std::size_t{64} << 10;

fs::path NameFor(const fs::path& file, int number)
{
    fs::path name = file;
    name += Suffix;
    if (number > 0)
        name += "." + std::to_string(number);
    return name;
}

[[noreturn]] void Refuse(int error)
{
    //: %1 is why the copy could not be made.
    throw TSaveError(
        HallsText(QT_TRANSLATE_NOOP(
                      "THalls", "it is damaged, and no copy of it could be kept beside it, so it is left as it is: %1"),
                  std::system_category().message(error)));
}

// All of from's bytes into to, on the disk before the copy takes a name.
bool CopyAll(const TDescriptor& from, const TDescriptor& to)
{
    std::string buffer(CopyChunk, '\0');
    for (off_t at = 0;;) {
        const ssize_t got = from.ReadAt(buffer.data(), buffer.size(), at);
        if (got < 0 || !to.WriteAll({buffer.data(), static_cast<std::size_t>(got)}))
            return false;
        if (static_cast<std::size_t>(got) < buffer.size())
            return to.Sync();
        at += got;
    }
}

}  // namespace

TDamagedCopy::TDamagedCopy(const fs::path& file, const TDescriptor& source, const struct stat& checked)
    : FFile(file),
      FSource(source),
      FChecked(checked),
      FOtherNames(checked.st_nlink - 1)
{
    if (checked.st_nlink > 1) {
        FPath = FindLink();
        FLinked = !FPath.empty();
        FOtherNames -= FLinked ? 1 : 0;
    } else {
        FPath = LinkToFreeName(FFile);
        FLinked = !FPath.empty();
        if (FLinked && !IsTheFile(FPath)) {
            // The link took whatever had the file's name by then.
            ::unlink(FPath.c_str());
            throw TSaveError(
                HallsText(QT_TRANSLATE_NOOP("THalls", "it was replaced by another file while it was saved")));
        }
    }
    if (!FLinked)
        KeepBytes();
}

bool TDamagedCopy::FileShared() const
{
    return FOtherNames > 0;
}

void TDamagedCopy::Separate()
{
    if (!FLinked)
        return;
    TTemporaryFile temp(FFile);
    if (!temp.Valid() || !CopyAll(FSource, temp.File()) || !temp.RenameOver(FPath)) {
        const int error = errno;
        Withdraw();
        Refuse(error);
    }
    FLinked = false;
}

void TDamagedCopy::Withdraw()
{
    if (FLinked && IsTheFile(FPath))
        ::unlink(FPath.c_str());
    FLinked = false;
}

const fs::path& TDamagedCopy::Path() const
{
    return FPath;
}

fs::path TDamagedCopy::LinkToFreeName(const fs::path& source) const
{
    // A hard link fails on a name that anything holds: a planted file, a
    // link, a folder, a name taken since it was looked at.
    for (int n = 0; n <= NumberedNames; ++n) {
        fs::path name = NameFor(FFile, n);
        if (::link(source.c_str(), name.c_str()) == 0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

fs::path TDamagedCopy::FindLink() const
{
    // The names are taken in order, so the search ends at the first free one.
    for (int n = 0; n <= NumberedNames; ++n) {
        fs::path name = NameFor(FFile, n);
        struct stat info = {};
        if (::lstat(name.c_str(), &info) < 0)
            return {};
        if (info.st_dev == FChecked.st_dev && info.st_ino == FChecked.st_ino)
            return name;
    }
    return {};
}

void TDamagedCopy::KeepBytes()
{
    TTemporaryFile temp(FFile);
    if (!temp.Valid() || !CopyAll(FSource, temp.File()))
        Refuse(errno);
    FPath = LinkToFreeName(temp.Path());
    if (!FPath.empty())
        return;
    // Every name of the series is taken, or the folder takes no hard link:
    // a name made now, that no one could have planted, takes the copy.
    std::string fresh = NameFor(FFile, 0).string() + ".XXXXXX";
    const TDescriptor made(::mkostemp(fresh.data(), O_CLOEXEC));
    if (!made.Valid())
        Refuse(errno);
    if (!temp.RenameOver(fresh)) {
        const int error = errno;
        ::unlink(fresh.c_str());
        Refuse(error);
    }
    FPath = fresh;
}

bool TDamagedCopy::IsTheFile(const fs::path& name) const
{
    struct stat info = {};
    return ::lstat(name.c_str(), &info) == 0 && info.st_dev == FChecked.st_dev && info.st_ino == FChecked.st_ino;
}
