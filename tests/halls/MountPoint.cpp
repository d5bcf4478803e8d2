/*
 * Mounts a file system for as long as an object lives and reports failure as text instead of
 * throwing. Each kind of mount first checks for root, then passes its outcome through Mounted(),
 * which sets the flag the destructor acts on. tmpfs and bind mounts use the system call directly,
 * while ext3 goes through RunProgram().
 */
#include "MountPoint.h"

#include "ChildProcess.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// Reads errno, so it has to be called before another library call can overwrite the failure's
// code.
QString Errno(const char* what)
{
    return QString("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

QString RunProgram(const QString& program, const QStringList& arguments)
{
    // Root's tools may lie outside a user's PATH.
    QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(program, {"/usr/sbin", "/sbin"});
    if (found.isEmpty())
        return program + " is not installed";
    TChildProcess process;
    process.SetOutputs(TChildProcess::otDiscard, TChildProcess::otCollect);
    if (!process.Run(found, arguments, 60000))
        return program + " did not finish: " + process.ErrorText();
    if (process.ExitCode() != 0)
        return program + ": " + QString::fromLocal8Bit(process.ErrorOutput()).trimmed();
    return {};
}

TMountPoint::TMountPoint(QString point) : FPoint(std::move(point))
{
}

TMountPoint::~TMountPoint()
{
    // A plain unmount fails while something still uses the mount; MNT_DETACH then takes it out of
    // the tree at once and finishes when the last user is gone.
    if (FMounted && ::umount2(FPoint.toLocal8Bit().constData(), 0) < 0)
        ::umount2(FPoint.toLocal8Bit().constData(), MNT_DETACH);
}

const QString& TMountPoint::Point() const
{
    return FPoint;
}

QString TMountPoint::Mounted(bool mounted, const QString& why)
{
    FMounted = mounted;
    return mounted ? QString() : "cannot mount here (" + why + ")";
}

QString TMountPoint::MountTmpfs(qint64 bytes)
{
    if (::geteuid() != 0)
        return "mounting needs root";
    // For example, 65536 bytes give the mount option "size=65536".
    const QByteArray options = "size=" + QByteArray::number(bytes);
    const bool mounted = ::mount("tmpfs", FPoint.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
    return Mounted(mounted, mounted ? QString() : Errno("mount tmpfs"));
}

QString TMountPoint::MountExt3(const QString& image, qint64 bytes)
{
    if (::geteuid() != 0)
        return "mounting needs root";
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
        return Mounted(false, file.errorString());
    file.close();
    // The -F option makes mkfs accept a regular file instead of a block device. Mounting is tried
    // only when this returned an empty text.
    QString why = RunProgram("mkfs.ext3", {"-q", "-F", image});
    if (why.isEmpty())
        why = RunProgram("mount", {"-t", "ext3", "-o", "loop", image, FPoint});
    return Mounted(why.isEmpty(), why);
}

QString TMountPoint::Bind(const QString& source)
{
    if (::geteuid() != 0)
        return "mounting needs root";
    // A bind mount ignores the file system type and the data, hence the null pointers.
    const bool mounted =
        ::mount(source.toLocal8Bit().constData(), FPoint.toLocal8Bit().constData(), nullptr, MS_BIND, nullptr) == 0;
    return Mounted(mounted, mounted ? QString() : Errno("bind mount"));
}
