// Loaded with LD_PRELOAD: a disk with faults on demand, for the files under
// one armed folder at a time, and a record of the calls that make a save
// durable.
//   - Full disk: a byte budget that new room comes out of, the way a disk that
//     fills up behaves. Writing over bytes the file already has needs none; a
//     write that straddles the budget is short, the next fails with ENOSPC,
//     and so does a reservation (posix_fallocate) larger than the budget,
//     after it has made the file as long as the budget allowed, the way
//     glibc's fallback does on a file system without fallocate. A file
//     removed gives its room back.
//   - Read errors: read() fails with EIO.
//   - Folder locks refused: flock() on a folder fails with ENOLCK, as on a
//     file system that can't lock folders.
//   - File locks refused: flock() on a regular file fails with ENOLCK, as on
//     a file system without locks (NFS without a lock manager).
//   - Sync failures: fsync() and fdatasync() of a file in the folder fail
//     with EIO and do nothing else, as when the disk drops the written pages.
//   - Short write then EIO: the write that would take the bytes written to
//     files in the folder past a total writes only up to it, and the next
//     write fails with EIO; then the control disarms itself, so that what
//     follows the failure (putting old bytes back) can be seen to work.
//   - Attribute removal refused: fremovexattr() fails with EPERM, as for an
//     attribute the user may not remove.
//   - Swap before open: the next open() (or its fortified __open_2) of one
//     file first renames another file over it, as someone who swaps the name
//     between a check and an open would.
//   - Trace: fsync, ftruncate, posix_fallocate, rename, link and the first of
//     a run of writes, one line each, with paths relative to the folder ("."
//     for it), and the count of bytes read.
//   - Steps: each call of those above, and each open, close, read, pread,
//     link, unlink, mkostemp, fchmod, fchown and flock, on a file in the folder
//     or the folder itself, is a step, counted from 1 when armed. One chosen
//     step kills the process before it runs, as a SIGKILL or a power cut at
//     that point would; or one fails with a chosen errno and does nothing.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

struct TArmedFolder {
    std::string Path;  // with a trailing slash; empty when disarmed

    void Arm(const char* folder) { Path = folder && *folder ? std::string(folder) + '/' : std::string(); }
    // The path relative to the folder, or empty when it lies outside.
    [[nodiscard]] std::string Relative(const std::string& path) const
    {
        if (Path.empty())
            return {};
        if (path + '/' == Path)
            return ".";
        return path.compare(0, Path.size(), Path) == 0 ? path.substr(Path.size()) : std::string();
    }
};

TArmedFolder FullFolder, ReadErrorFolder, TraceFolder, SyncFailFolder, ShortWriteFolder, StepFolder;
long Budget = -1;
bool RefuseFolderLocks = false;
bool RefuseFileLocks = false;
bool RefuseAttributeRemoval = false;
// Bytes the short-write control lets through before it strikes; negative once
// it has struck (or was never armed).
long ShortWriteLeft = -1;
bool EioNext = false;
std::string Trace, LastTraced;
long BytesRead = 0;
std::string SwapTarget, SwapReplacement;
// The room each file of the full folder took from the budget, by inode: a
// file that goes gives it back.
std::map<ino_t, long> Charged;
long Steps = 0, KillStep = 0, FailStep = 0;
int FailError = 0;

std::string PathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    return length < 0 ? std::string() : std::string(target, static_cast<std::size_t>(length));
}

std::string Absolute(const char* path)
{
    if (path[0] == '/')
        return path;
    char here[PATH_MAX];
    return ::getcwd(here, sizeof here) ? std::string(here) + '/' + path : std::string(path);
}

void Record(const std::string& line)
{
    if (line == LastTraced && line.compare(0, 6, "write ") == 0)
        return;
    LastTraced = line;
    Trace += line + '\n';
}

void TraceFd(const char* call, int fd)
{
    const std::string relative = TraceFolder.Relative(PathOf(fd));
    if (!relative.empty())
        Record(std::string(call) + ' ' + relative);
}

// Counts a step on the path when it lies in the folder; true, with errno
// set, when this is the step that fails. The step that kills never returns.
bool StepFails(const std::string& path)
{
    if (StepFolder.Relative(path).empty())
        return false;
    ++Steps;
    if (Steps == KillStep)
        ::kill(::getpid(), SIGKILL);
    if (Steps != FailStep)
        return false;
    errno = FailError;
    return true;
}

bool StepFails(int fd)
{
    return !StepFolder.Path.empty() && StepFails(PathOf(fd));
}

bool StepFails(const char* path)
{
    return !StepFolder.Path.empty() && StepFails(Absolute(path));
}

// The new room a write or a reservation at [offset, offset + size) needs.
long Growth(int fd, off_t offset, std::size_t size)
{
    struct stat info = {};
    if (::fstat(fd, &info) < 0 || offset < 0)
        return static_cast<long>(size);
    return std::max<long>(0, static_cast<long>(offset + static_cast<off_t>(size) - info.st_size));
}

void Charge(int fd, long bytes)
{
    struct stat info = {};
    Budget -= bytes;
    if (::fstat(fd, &info) == 0)
        Charged[info.st_ino] += bytes;
}

void Refund(ino_t file)
{
    const auto charged = Charged.find(file);
    if (charged == Charged.end())
        return;
    if (Budget >= 0)
        Budget += charged->second;
    Charged.erase(charged);
}

template <class TFunction>
TFunction Real(const char* name)
{
    return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, name));
}

int Reserve(const char* name, int fd, off_t offset, off_t length)
{
    using TReserve = int (*)(int, off_t, off_t);
    TraceFd("posix_fallocate", fd);
    if (StepFails(fd))
        return errno;
    if (Budget >= 0 && !FullFolder.Relative(PathOf(fd)).empty()) {
        const long needed = Growth(fd, offset, static_cast<std::size_t>(length));
        if (needed > Budget) {
            struct stat info = {};
            using TTruncate = int (*)(int, off_t);
            if (Budget > 0 && ::fstat(fd, &info) == 0)
                Real<TTruncate>("ftruncate")(fd, info.st_size + Budget);
            Budget = 0;
            return ENOSPC;
        }
        Charge(fd, needed);
    }
    return Real<TReserve>(name)(fd, offset, length);
}

bool NeedsMode(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

void SwapBeforeOpen(const char* path)
{
    using TRename = int (*)(const char*, const char*);
    if (!SwapTarget.empty() && Absolute(path) == SwapTarget) {
        Real<TRename>("rename")(SwapReplacement.c_str(), SwapTarget.c_str());
        SwapTarget.clear();
    }
}

int OpenSwapped(const char* name, const char* path, int flags, mode_t mode)
{
    using TOpen = int (*)(const char*, int, ...);
    SwapBeforeOpen(path);
    if (StepFails(path))
        return -1;
    return Real<TOpen>(name)(path, flags, mode);
}

// The real ones stay in the call, so that their check (no O_CREAT without a mode) still aborts.
int FortifiedOpenSwapped(const char* name, const char* path, int flags)
{
    using TFortifiedOpen = int (*)(const char*, int);
    SwapBeforeOpen(path);
    if (StepFails(path))
        return -1;
    return Real<TFortifiedOpen>(name)(path, flags);
}

bool InFolder(const TArmedFolder& folder, int fd)
{
    const std::string relative = folder.Relative(PathOf(fd));
    return !relative.empty() && relative != ".";
}

bool SyncFailed(int fd)
{
    if (!InFolder(SyncFailFolder, fd))
        return false;
    errno = EIO;
    return true;
}

}  // namespace

extern "C" {

// A negative budget disarms it.
__attribute__((visibility("default"))) void HallsTestFullDiskAfter(const char* folder, long bytes)
{
    FullFolder.Arm(folder);
    Budget = bytes;
    Charged.clear();
}

// An empty folder or null disarms these.
__attribute__((visibility("default"))) void HallsTestReadErrorsIn(const char* folder)
{
    ReadErrorFolder.Arm(folder);
}

__attribute__((visibility("default"))) void HallsTestRefuseFolderLocks(int refuse)
{
    RefuseFolderLocks = refuse != 0;
}

__attribute__((visibility("default"))) void HallsTestRefuseFileLocks(int refuse)
{
    RefuseFileLocks = refuse != 0;
}

__attribute__((visibility("default"))) void HallsTestRefuseAttributeRemoval(int refuse)
{
    RefuseAttributeRemoval = refuse != 0;
}

__attribute__((visibility("default"))) void HallsTestFailSyncIn(const char* folder)
{
    SyncFailFolder.Arm(folder);
}

// A negative count disarms it.
__attribute__((visibility("default"))) void HallsTestShortWriteThenEioIn(const char* folder, long bytes)
{
    ShortWriteFolder.Arm(bytes < 0 ? nullptr : folder);
    ShortWriteLeft = ShortWriteFolder.Path.empty() ? -1 : bytes;
    EioNext = false;
}

// Empty paths or null disarm it.
__attribute__((visibility("default"))) void HallsTestSwapBeforeOpen(const char* file, const char* replacement)
{
    const bool armed = file && *file && replacement && *replacement;
    SwapTarget = armed ? Absolute(file) : std::string();
    SwapReplacement = armed ? Absolute(replacement) : std::string();
}

// Starts a fresh trace of the folder.
__attribute__((visibility("default"))) void HallsTestTraceIn(const char* folder)
{
    TraceFolder.Arm(folder);
    Trace.clear();
    LastTraced.clear();
    BytesRead = 0;
}

// Step killAt kills the process, step failAt fails with error; 0 for neither.
// An empty folder or null disarms it.
__attribute__((visibility("default"))) void HallsTestStepsIn(const char* folder, long killAt, long failAt, int error)
{
    StepFolder.Arm(folder);
    Steps = 0;
    KillStep = killAt;
    FailStep = failAt;
    FailError = error;
}

__attribute__((visibility("default"))) long HallsTestStepCount()
{
    return Steps;
}

__attribute__((visibility("default"))) long HallsTestTraceBytesRead()
{
    return BytesRead;
}

__attribute__((visibility("default"))) const char* HallsTestTraceText()
{
    return Trace.c_str();
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* data, size_t size)
{
    using TWrite = ssize_t (*)(int, const void*, size_t);
    static const auto real = Real<TWrite>("write");
    TraceFd("write", fd);
    if (StepFails(fd))
        return -1;
    if ((ShortWriteLeft >= 0 || EioNext) && InFolder(ShortWriteFolder, fd)) {
        // With nothing left to let through, the short write would be empty:
        // the crossing write is the one that fails.
        if (EioNext || (static_cast<long>(size) > ShortWriteLeft && ShortWriteLeft == 0)) {
            EioNext = false;
            ShortWriteLeft = -1;
            ShortWriteFolder.Arm(nullptr);
            errno = EIO;
            return -1;
        }
        if (static_cast<long>(size) > ShortWriteLeft) {
            EioNext = true;
            const auto allowed = static_cast<size_t>(ShortWriteLeft);
            ShortWriteLeft = -1;
            return real(fd, data, allowed);
        }
        ShortWriteLeft -= static_cast<long>(size);
    }
    if (Budget < 0 || FullFolder.Relative(PathOf(fd)).empty())
        return real(fd, data, size);
    const long needed = Growth(fd, ::lseek(fd, 0, SEEK_CUR), size);
    if (needed > 0 && Budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t allowed = size - static_cast<size_t>(needed - std::min(needed, Budget));
    const ssize_t written = real(fd, data, allowed);
    // The new room is the tail of the write.
    if (written > 0)
        Charge(fd, std::max<long>(0, written - static_cast<long>(size) + needed));
    return written;
}

__attribute__((visibility("default"))) ssize_t read(int fd, void* data, size_t size)
{
    using TRead = ssize_t (*)(int, void*, size_t);
    static const auto real = Real<TRead>("read");
    const std::string path = PathOf(fd);
    if (StepFails(fd))
        return -1;
    if (!ReadErrorFolder.Relative(path).empty()) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = real(fd, data, size);
    if (got > 0 && !TraceFolder.Relative(path).empty())
        BytesRead += got;
    return got;
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = NeedsMode(flags) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return OpenSwapped("open", path, flags, mode);
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = NeedsMode(flags) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return OpenSwapped("open64", path, flags, mode);
}

// _FORTIFY_SOURCE turns an open() without a mode and with flags that are not a
// constant into these, as in Debian's package build.
__attribute__((visibility("default"))) int __open_2(const char* path, int flags)
{
    return FortifiedOpenSwapped("__open_2", path, flags);
}

__attribute__((visibility("default"))) int __open64_2(const char* path, int flags)
{
    return FortifiedOpenSwapped("__open64_2", path, flags);
}

__attribute__((visibility("default"))) int posix_fallocate(int fd, off_t offset, off_t length)
{
    return Reserve("posix_fallocate", fd, offset, length);
}

__attribute__((visibility("default"))) int posix_fallocate64(int fd, off_t offset, off_t length)
{
    return Reserve("posix_fallocate64", fd, offset, length);
}

__attribute__((visibility("default"))) int flock(int fd, int operation)
{
    using TFlock = int (*)(int, int);
    static const auto real = Real<TFlock>("flock");
    if (StepFails(fd))
        return -1;
    struct stat info = {};
    if ((RefuseFolderLocks || RefuseFileLocks) && ::fstat(fd, &info) == 0
        && ((RefuseFolderLocks && S_ISDIR(info.st_mode)) || (RefuseFileLocks && S_ISREG(info.st_mode)))) {
        errno = ENOLCK;
        return -1;
    }
    return real(fd, operation);
}

__attribute__((visibility("default"))) int fsync(int fd)
{
    using TSync = int (*)(int);
    static const auto real = Real<TSync>("fsync");
    TraceFd("fsync", fd);
    if (StepFails(fd) || SyncFailed(fd))
        return -1;
    return real(fd);
}

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    using TSync = int (*)(int);
    static const auto real = Real<TSync>("fdatasync");
    TraceFd("fdatasync", fd);
    if (StepFails(fd) || SyncFailed(fd))
        return -1;
    return real(fd);
}

__attribute__((visibility("default"))) int ftruncate(int fd, off_t length)
{
    using TTruncate = int (*)(int, off_t);
    static const auto real = Real<TTruncate>("ftruncate");
    TraceFd("ftruncate", fd);
    if (StepFails(fd))
        return -1;
    return real(fd, length);
}

__attribute__((visibility("default"))) int fremovexattr(int fd, const char* name)
{
    using TRemove = int (*)(int, const char*);
    static const auto real = Real<TRemove>("fremovexattr");
    if (StepFails(fd))
        return -1;
    if (RefuseAttributeRemoval) {
        errno = EPERM;
        return -1;
    }
    return real(fd, name);
}

__attribute__((visibility("default"))) int unlink(const char* path)
{
    using TUnlink = int (*)(const char*);
    static const auto real = Real<TUnlink>("unlink");
    if (StepFails(path))
        return -1;
    struct stat info = {};
    const bool last = ::lstat(path, &info) == 0 && info.st_nlink == 1;
    const int result = real(path);
    if (result == 0 && last)
        Refund(info.st_ino);
    return result;
}

__attribute__((visibility("default"))) int rename(const char* from, const char* to)
{
    using TRename = int (*)(const char*, const char*);
    static const auto real = Real<TRename>("rename");
    const std::string relativeFrom = TraceFolder.Relative(Absolute(from));
    const std::string relativeTo = TraceFolder.Relative(Absolute(to));
    if (StepFails(from) || StepFails(to))
        return -1;
    struct stat replaced = {};
    const bool last = ::lstat(to, &replaced) == 0 && replaced.st_nlink == 1;
    const int result = real(from, to);
    if (result == 0 && last)
        Refund(replaced.st_ino);
    if (result == 0 && !relativeFrom.empty())
        Record("rename " + relativeFrom + ' ' + relativeTo);
    return result;
}

__attribute__((visibility("default"))) int link(const char* from, const char* to)
{
    using TLink = int (*)(const char*, const char*);
    static const auto real = Real<TLink>("link");
    if (StepFails(from) || StepFails(to))
        return -1;
    const int result = real(from, to);
    const std::string relativeFrom = TraceFolder.Relative(Absolute(from));
    if (result == 0 && !relativeFrom.empty())
        Record("link " + relativeFrom + ' ' + TraceFolder.Relative(Absolute(to)));
    return result;
}

__attribute__((visibility("default"))) ssize_t pread(int fd, void* data, size_t size, off_t offset)
{
    using TRead = ssize_t (*)(int, void*, size_t, off_t);
    static const auto real = Real<TRead>("pread");
    if (StepFails(fd))
        return -1;
    return real(fd, data, size, offset);
}

__attribute__((visibility("default"))) ssize_t pread64(int fd, void* data, size_t size, off_t offset)
{
    using TRead = ssize_t (*)(int, void*, size_t, off_t);
    static const auto real = Real<TRead>("pread64");
    if (StepFails(fd))
        return -1;
    return real(fd, data, size, offset);
}

__attribute__((visibility("default"))) int close(int fd)
{
    using TClose = int (*)(int);
    static const auto real = Real<TClose>("close");
    if (!StepFolder.Path.empty() && StepFails(fd)) {
        // As on NFS: the descriptor goes, and the late error is told.
        const int error = errno;
        real(fd);
        errno = error;
        return -1;
    }
    return real(fd);
}

__attribute__((visibility("default"))) int fchmod(int fd, mode_t mode)
{
    using TChmod = int (*)(int, mode_t);
    static const auto real = Real<TChmod>("fchmod");
    if (StepFails(fd))
        return -1;
    return real(fd, mode);
}

__attribute__((visibility("default"))) int fchown(int fd, uid_t owner, gid_t group)
{
    using TChown = int (*)(int, uid_t, gid_t);
    static const auto real = Real<TChown>("fchown");
    if (StepFails(fd))
        return -1;
    return real(fd, owner, group);
}

__attribute__((visibility("default"))) int mkostemp(char* pattern, int flags)
{
    using TMake = int (*)(char*, int);
    static const auto real = Real<TMake>("mkostemp");
    if (StepFails(pattern))
        return -1;
    return real(pattern, flags);
}

__attribute__((visibility("default"))) int mkostemps(char* pattern, int suffixLength, int flags)
{
    using TMake = int (*)(char*, int, int);
    static const auto real = Real<TMake>("mkostemps");
    if (StepFails(pattern))
        return -1;
    return real(pattern, suffixLength, flags);
}
}
