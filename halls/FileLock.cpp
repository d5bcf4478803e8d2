#include "FileLock.h"

#include "SystemCall.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLockFile>
#include <QScopeGuard>
#include <QString>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using TState = TFileLock::TState;

constexpr std::chrono::milliseconds PollInterval(25);

enum class TTry { Taken, Again, Unsupported, Failed };

TTry TryLock(int fd, TFileLock::TMode mode)
{
    const int operation = (mode == TFileLock::TMode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    if (RetryInterrupted([&] { return ::flock(fd, operation); }) == 0)
        return TTry::Taken;
    if (errno == EWOULDBLOCK)
        return TTry::Again;
    return errno == ENOLCK || errno == EOPNOTSUPP ? TTry::Unsupported : TTry::Failed;
}

// One pause between two tries. In the thread of a running application the
// pause is a turn of the message loop that leaves user input alone: a click
// must not start a second change inside this one. False when the program was
// asked to end meanwhile, which ends every event loop of the thread.
bool Pause()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->thread() != QThread::currentThread()) {
        std::this_thread::sleep_for(PollInterval);
        return true;
    }
    QEventLoop loop;
    bool woke = false;
    QTimer::singleShot(PollInterval, &loop, [&] {
        woke = true;
        loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return woke;
}

// Tries until take is done or the deadline passes.
TState WaitFor(Clock::time_point deadline, const std::function<TTry()>& take)
{
    if (take() != TTry::Again)
        return TState::Held;
    const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto restore = qScopeGuard([cursor] {
        if (cursor)
            QGuiApplication::restoreOverrideCursor();
    });
    while (Clock::now() < deadline) {
        if (!Pause())
            return TState::Ended;
        if (take() != TTry::Again)
            return TState::Held;
    }
    return TState::Busy;
}

// QLockFile finds a lock file whose owner is gone, but removes it only under
// a flock of its own, which the file systems that need the lock file refuse.
// So a lock left by a copy of this machine that no longer runs is removed here.
// Two copies that find the same stale lock in the same instant could both go
// on; the window is a few system calls wide, against a lock left for good.
bool RemoveIfStale(const QLockFile& lock, const std::filesystem::path& name)
{
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0 || host != QSysInfo::machineHostName())
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
        return false;
    return ::unlink(name.c_str()) == 0;
}

}  // namespace

int OpenRegular(const std::filesystem::path& file, int access)
{
    const int fd = ::open(file.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat info = {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) < 0 || !S_ISREG(info.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

TFileLock::TFileLock(const std::filesystem::path& file, TMode mode, std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    const auto settle = [this](TState state) {
        FState = state;
        if (state != TState::Held)
            Release();
    };

    FFolder = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool folderUnsupported = false;
    if (FFolder >= 0) {
        settle(WaitFor(deadline, [&] {
            const TTry got = TryLock(FFolder, mode);
            if (got == TTry::Unsupported || got == TTry::Failed) {
                folderUnsupported = got == TTry::Unsupported;
                ::close(FFolder);
                FFolder = -1;
            }
            return got;
        }));
        if (FState != TState::Held)
            return;
    }

    // The file's own lock, on the inode that the name holds once the lock is
    // in hand: a lock on a file that a save has since renamed over protects
    // nothing.
    settle(WaitFor(deadline, [&] {
        if (FFile < 0) {
            struct stat named = {};
            if (::stat(file.c_str(), &named) < 0 || !S_ISREG(named.st_mode))
                return TTry::Failed;
            // Some file systems grant exclusive locks only on a file open for writing.
            FFile = mode == TMode::Exclusive ? OpenRegular(file, O_RDWR) : -1;
            if (FFile < 0)
                FFile = OpenRegular(file, O_RDONLY);
            if (FFile < 0)
                return TTry::Failed;
        }
        const TTry got = TryLock(FFile, mode);
        if (got == TTry::Again)
            return got;
        struct stat locked = {}, now = {};
        if (got != TTry::Taken || ::fstat(FFile, &locked) < 0) {
            ::close(FFile);
            FFile = -1;
            return got;
        }
        if (::stat(file.c_str(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino)
            return TTry::Taken;
        ::close(FFile);
        FFile = -1;
        return TTry::Again;
    }));
    if (FState != TState::Held)
        return;
    if (folderUnsupported && FFile < 0) {
        // Neither flock held: the file system has none. Shared or not, the
        // lock file admits one copy at a time. A copy that may not write the
        // folder goes on without it, as it could not save there either.
        std::filesystem::path lockName = file;
        lockName += ".lock";
        FLockFile = std::make_unique<QLockFile>(QString::fromStdString(lockName.string()));
        settle(WaitFor(deadline, [&] {
            if (FLockFile->tryLock(0))
                return TTry::Taken;
            if (FLockFile->error() != QLockFile::LockFailedError) {
                FLockFile.reset();
                return TTry::Failed;
            }
            if (RemoveIfStale(*FLockFile, lockName) && FLockFile->tryLock(0))
                return TTry::Taken;
            return TTry::Again;
        }));
    }
}

TFileLock::~TFileLock()
{
    Release();
}

void TFileLock::Release()
{
    if (FFile >= 0)
        ::close(FFile);
    if (FFolder >= 0)
        ::close(FFolder);
    FFile = FFolder = -1;
    FLockFile.reset();
}
