#include "LockFile.h"

#include "FileLock.h"
#include "SystemCall.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds StaleAge(30);
// A claim is stale in its turn only when its maker died in the milliseconds
// it needs; claims on claims stop here.
constexpr int MaxClaimDepth = 3;
constexpr std::size_t InfoLimit = 512;

// The lines QLockFile writes, so that older copies of the game read it too:
// process, program and host.
std::string LockText()
{
    return std::to_string(::getpid()) + '\n' + QCoreApplication::applicationName().toStdString() + '\n'
           + QSysInfo::machineHostName().toStdString() + '\n';
}

// A full disk may leave the text short; the lock holds without it.
void WriteLockText(int fd)
{
    const std::string text = LockText();
    static_cast<void>(RetryInterrupted([&] { return ::write(fd, text.data(), text.size()); }));
}

std::chrono::nanoseconds Since(const timespec& then, const timespec& now)
{
    return std::chrono::seconds(now.tv_sec - then.tv_sec) + std::chrono::nanoseconds(now.tv_nsec - then.tv_nsec);
}

bool SameVersion(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec
           && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Every copy that finds the same stale file names the same claim.
fs::path ClaimName(const fs::path& name, const struct stat& stale)
{
    fs::path claim = FolderOf(name) / ('.' + name.filename().string());
    claim += '.' + std::to_string(stale.st_ino) + '-' + std::to_string(stale.st_mtim.tv_sec) + '-'
             + std::to_string(stale.st_mtim.tv_nsec) + ".claim";
    return claim;
}

// A lock file that names this host and a process that no longer runs.
bool OwnerGone(const fs::path& name)
{
    const TDescriptor file = OpenRegular(name, O_RDONLY);
    std::string text(InfoLimit, '\0');
    const ssize_t got =
        file.Valid() ? RetryInterrupted([&] { return ::read(file.Fd(), text.data(), text.size()); }) : -1;
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    const std::size_t pidEnd = text.find('\n');
    const std::size_t programEnd = text.find('\n', pidEnd == std::string::npos ? pidEnd : pidEnd + 1);
    const std::size_t hostEnd = text.find('\n', programEnd == std::string::npos ? programEnd : programEnd + 1);
    if (hostEnd == std::string::npos)
        return false;
    const std::string host = text.substr(programEnd + 1, hostEnd - programEnd - 1);
    const long pid = std::atol(text.substr(0, pidEnd).c_str());
    return pid > 0 && host == QSysInfo::machineHostName().toStdString() && ::kill(static_cast<pid_t>(pid), 0) < 0
           && errno == ESRCH;
}

}  // namespace

TLockFile::TLockFile(fs::path name) : FName(std::move(name))
{
}

TLockFile::~TLockFile()
{
    struct stat named = {};
    if (FHeld && ::lstat(FName.c_str(), &named) == 0 && named.st_dev == FHeld->st_dev && named.st_ino == FHeld->st_ino)
        ::unlink(FName.c_str());
}

TLockFile::TTry TLockFile::Try()
{
    if (FHeld || Create())
        return TTry::Taken;
    if (errno != EEXIST)
        return TTry::Failed;
    if (!FOwn) {
        FOwn.emplace(FName);
        if (FOwn->Valid())
            WriteLockText(FOwn->File().Fd());
    }
    struct stat found = {};
    if (::lstat(FName.c_str(), &found) < 0 || !FOwn->Valid() || !Stale(found))
        return TTry::Again;
    struct stat own = {};
    if (::fstat(FOwn->File().Fd(), &own) < 0 || !TakeOver(FName, found, *FOwn, 1))
        return TTry::Again;
    FHeld = own;
    FOwn.reset();
    return TTry::Taken;
}

bool TLockFile::Create()
{
    const TDescriptor made(
        RetryInterrupted([&] { return ::open(FName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); }));
    struct stat info = {};
    if (!made.Valid() || ::fstat(made.Fd(), &info) < 0)
        return false;
    WriteLockText(made.Fd());
    FHeld = info;
    FOwn.reset();
    return true;
}

bool TLockFile::Stale(const struct stat& found)
{
    return S_ISREG(found.st_mode) && (Old(found) || OwnerGone(FName));
}

bool TLockFile::Old(const struct stat& found)
{
    // Touching this copy's own file asks the file system (an NFS server) for
    // the time; the other host's clock and this one's play no part.
    struct stat now = {};
    if (::futimens(FOwn->File().Fd(), nullptr) < 0 || ::fstat(FOwn->File().Fd(), &now) < 0)
        return false;
    const std::chrono::nanoseconds age = Since(found.st_mtim, now.st_mtim);
    return age > StaleAge || age < -StaleAge;
}

// Only the copy that made the claim on this very file may replace it, and
// only while the name still holds it: a copy that judged it stale a moment
// too late finds the claim taken, or the name holding its successor.
bool TLockFile::TakeOver(const fs::path& name, const struct stat& stale, TTemporaryFile& replacement, int depth)
{
    const fs::path claim = ClaimName(name, stale);
    const TDescriptor made(RetryInterrupted(
        [&] { return ::open(claim.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600); }));
    if (!made.Valid() && !(errno == EEXIST && TakeOverClaim(claim, depth)))
        return false;
    const auto release = qScopeGuard([&] { ::unlink(claim.c_str()); });
    struct stat now = {};
    return ::lstat(name.c_str(), &now) == 0 && SameVersion(now, stale) && replacement.RenameOver(name);
}

// A claim older than a lock file may be is one whose maker died making it.
bool TLockFile::TakeOverClaim(const fs::path& claim, int depth)
{
    struct stat found = {};
    if (depth >= MaxClaimDepth || ::lstat(claim.c_str(), &found) < 0 || !S_ISREG(found.st_mode) || !Old(found))
        return false;
    TTemporaryFile fresh(claim);
    return fresh.Valid() && TakeOver(claim, found, fresh, depth + 1);
}
