/*
 * Builds, reads and disturbs the hall of fame file for tests. Tables are turned into name=time
 * text so that expected and actual results compare as strings. The fillers write sample values
 * straight into a THalls through THallsTestDoor, and companion functions give the same values as
 * file lines or entries. The rest arranges or observes conditions around the file: a lock held by
 * another process, a failed save, leftover files, an older time stamp.
 */
#include "HallsFile.h"

#include "HallsTestDoor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HallsFile {

QString QtPath(const std::filesystem::path& file)
{
    return QString::fromStdString(file.string());
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray ReadBytes(const std::filesystem::path& file)
{
    QFile in(QtPath(file));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

bool WriteBytes(const std::filesystem::path& file, const QByteArray& bytes)
{
    QFile out(QtPath(file));
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

QByteArray FreshFile()
{
    QByteArray text = "Halls of fame\r\n";
    for (int i = 0; i < HallLevelCount * HallPlaceCount; ++i)
        text += "Unknown\r\n9999\r\n";
    return text;
}

QStringList Entries(const THallLevel& level)
{
    QStringList entries;
    for (int place = 0; place < HallPlaceCount; ++place)
        entries << QString::fromStdString(level.Names[place]) + '=' + QString::number(level.Times[place]);
    return entries;
}

QStringList EntriesInFile(const std::filesystem::path& file, int level)
{
    THalls loaded(file);
    // The callback discards whatever Load reports, so only the entries held afterwards are seen.
    loaded.Load([](const std::string&) {});
    return Entries(loaded[level]);
}

QString TableText(const THallTable& table)
{
    QStringList levels;
    for (const THallLevel& level : table)
        levels << Entries(level).join(' ');
    return levels.join(QStringLiteral(" | "));
}

QString TableText(const THalls& halls)
{
    THallTable table;
    // THalls counts levels from 1, THallTable from 0.
    for (int level = 1; level <= HallLevelCount; ++level)
        table[level - 1] = halls[level];
    return TableText(table);
}

std::string SampleName(int level, int place)
{
    return "N" + std::to_string(level) + std::to_string(place);
}

std::int32_t SampleTime(int level, int place)
{
    // Level 2, place 3 gives 203 beside the name N23, so a misplaced value shows where it came
    // from.
    return 100 * level + place;
}

void FillSample(THalls& halls)
{
    for (int level = 1; level <= HallLevelCount; ++level)
        for (int place = 1; place <= HallPlaceCount; ++place) {
            THallsTestDoor::Level(halls, level).Names[place - 1] = SampleName(level, place);
            THallsTestDoor::Level(halls, level).Times[place - 1] = SampleTime(level, place);
        }
}

QList<QByteArray> SampleLines()
{
    QList<QByteArray> lines;
    for (int level = 1; level <= HallLevelCount; ++level)
        for (int place = 1; place <= HallPlaceCount; ++place) {
            lines << QByteArray::fromStdString(SampleName(level, place));
            lines << QByteArray::number(SampleTime(level, place));
        }
    return lines;
}

QByteArray SampleFile()
{
    return "Halls of fame\r\n" + Joined(SampleLines(), "\r\n");
}

// The last line gets the ending too: a and b joined with "\r\n" give "a\r\nb\r\n".
QByteArray Joined(const QList<QByteArray>& lines, const QByteArray& end)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + end;
    return text;
}

namespace {

std::string RankingName(int level, int place)
{
    return "L" + std::to_string(level) + "P" + std::to_string(place);
}

// The same on every level and rising by place, so 25 falls between places 2 and 3; only the names
// tell the levels apart.
std::int32_t RankingTime(int place)
{
    return 10 * place;
}

}  // namespace

void FillRankingSample(THalls& halls)
{
    for (int level = 1; level <= HallLevelCount; ++level)
        for (int place = 1; place <= HallPlaceCount; ++place) {
            THallsTestDoor::Level(halls, level).Names[place - 1] = RankingName(level, place);
            THallsTestDoor::Level(halls, level).Times[place - 1] = RankingTime(place);
        }
}

QStringList RankingSample(int level)
{
    QStringList entries;
    for (int place = 1; place <= HallPlaceCount; ++place)
        entries << QString::fromStdString(RankingName(level, place)) + '=' + QString::number(RankingTime(place));
    return entries;
}

// Empty when the save succeeds. Only THallsError becomes text; another exception passes through to
// the test.
QString SaveFailure(THalls& halls, TWholeSave save)
{
    try {
        if (save == wsCreateFame)
            halls.CreateFame();
        else
            THallsTestDoor::WriteHall(halls);
    } catch (const THallsError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

QStringList StrayFiles(const QString& folder)
{
    // Hidden and System bring in dot files and special entries that a plain listing would leave
    // out.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("Halls.dat"));
    return names;
}

namespace {

bool Contended(const QString& path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    // An exclusive request conflicts with shared and exclusive holders alike, and LOCK_NB makes it
    // fail instead of waiting. The errno check keeps other failures from counting as a held lock.
    // If the lock is granted, closing the descriptor gives it up again.
    const bool contended = ::flock(fd, LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return contended;
}

}  // namespace

THeldLock::THeldLock(const QString& path, TMode mode)
{
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The flock command holds the lock for as long as cat runs, and cat runs until its input pipe
    // is closed.
    FProcess.start(
        QStringLiteral("flock"),
        {mode == lmShared ? QStringLiteral("--shared") : QStringLiteral("--exclusive"), path, QStringLiteral("cat")});
    if (!FProcess.waitForStarted())
        return;
    const QDeadlineTimer deadline(10000);
    // A started process need not have the lock yet, so the file is probed until it is contended,
    // the time runs out or the process ends. A probe that briefly takes the lock itself only
    // delays flock, which waits for it.
    while (!(FHeld = Contended(path)) && !deadline.hasExpired() && FProcess.state() == QProcess::Running)
        QThread::msleep(5);
}

THeldLock::~THeldLock()
{
    Release();
}

void THeldLock::Release()
{
    if (FProcess.state() == QProcess::NotRunning)
        return;
    // End of input lets cat finish, which ends flock and frees the lock.
    FProcess.closeWriteChannel();
    if (!FProcess.waitForFinished(5000))
        FProcess.kill();
    // Needed after a kill, so that the process has ended before FHeld is cleared.
    FProcess.waitForFinished();
    FHeld = false;
}

bool AgeByFileSystemClock(const QString& path, int seconds)
{
    const QByteArray probe = (path + ".probe").toLocal8Bit();
    // The probe is created beside the file so that its stamp comes from the same file system's
    // clock, which may differ from the program's. O_EXCL ensures the stamp is that of a newly made
    // file.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    struct stat made = {};
    const bool told = fd >= 0 && ::fstat(fd, &made) == 0;
    if (fd >= 0)
        ::close(fd);
    ::unlink(probe.constData());
    // Access time first, then modification time: a probe stamped 1000 with 60 seconds sets them to
    // 1000 and 940. If the probe gave no stamp, told is false and these values go unused.
    const timespec times[2] = {made.st_mtim, {made.st_mtim.tv_sec - seconds, made.st_mtim.tv_nsec}};
    return told && ::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0) == 0;
}

}  // namespace HallsFile
