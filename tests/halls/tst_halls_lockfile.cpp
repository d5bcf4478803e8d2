#include "DrivenWait.h"
#include "FaultyDisk.h"
#include "Halls.h"
#include "HallsFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace HallsFile;

namespace {

// What a lock file left beside the file holds.
enum TLeft { lfEmpty, lfLiveProcess, lfGoneProcess, lfOtherHost };

// A copy that takes a stale lock file over first claims it, under a name made
// of the lock file's inode and time: one left there, by a copy that died
// taking over or that takes over right now.
enum TClaim { clNone, clJustMade, clMinuteOld };

// A process number that no process has: above the kernel's limit.
constexpr int NoProcess = 4194304 + 1;

QByteArray LockText(TLeft left)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    switch (left) {
    case lfEmpty:
        return {};
    case lfLiveProcess:
        return QByteArray::number(QCoreApplication::applicationPid()) + "\nMarvolet\n" + host + '\n';
    case lfGoneProcess:
        return QByteArray::number(NoProcess) + "\nMarvolet\n" + host + '\n';
    case lfOtherHost:
        return "1\nMarvolet\nanother-" + host + '\n';
    }
    return {};
}

QString ClaimPath(const QString& lock)
{
    struct stat info = {};
    if (::stat(lock.toLocal8Bit().constData(), &info) < 0)
        return {};
    const QFileInfo file(lock);
    return file.path() + "/." + file.fileName()
           + QString(".%1-%2-%3.claim").arg(info.st_ino).arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec);
}

}  // namespace

// Runs with the faulty-disk library preloaded, which refuses every flock as
// a file system without them does: the lock file beside the file stands in,
// and one that was left behind must not block the saves for good.
class TestHallsLockFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leftLockFile_data();
    void leftLockFile();

private:
    [[nodiscard]] std::filesystem::path File() const;
    [[nodiscard]] QString LockPath() const;

    TFaultyDisk FDisk;
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHallsLockFile::initTestCase()
{
    QVERIFY2(FDisk.Loaded(), "the faulty-disk library is not preloaded");
}

void TestHallsLockFile::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FDisk.RefuseFolderLocks(1);
    FDisk.RefuseFileLocks(1);
    // Qt's own lock file warns on every lock where flock is missing.
    QTest::failOnWarning(QRegularExpression("."));
}

void TestHallsLockFile::cleanup()
{
    FDisk.DisarmAll();
    FDir.reset();
}

std::filesystem::path TestHallsLockFile::File() const
{
    return FDir->filePath("Halls.dat").toStdString();
}

QString TestHallsLockFile::LockPath() const
{
    return FDir->filePath("Halls.dat.lock");
}

void TestHallsLockFile::leftLockFile_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("age");  // seconds before the file system's clock
    QTest::addColumn<int>("claim");
    QTest::addColumn<bool>("stale");
    // A save holds the lock for milliseconds: one older than half a minute
    // is stale whatever it says, and so is one of a process that is gone.
    QTest::newRow("empty, a minute old") << int(lfEmpty) << 60 << int(clNone) << true;
    QTest::newRow("live process, a minute old") << int(lfLiveProcess) << 60 << int(clNone) << true;
    QTest::newRow("another host, a minute old") << int(lfOtherHost) << 60 << int(clNone) << true;
    QTest::newRow("another host, a day old") << int(lfOtherHost) << 86400 << int(clNone) << true;
    QTest::newRow("process gone, just made") << int(lfGoneProcess) << 0 << int(clNone) << true;
    QTest::newRow("empty, just made") << int(lfEmpty) << 0 << int(clNone) << false;
    QTest::newRow("live process, 20 s old") << int(lfLiveProcess) << 20 << int(clNone) << false;
    QTest::newRow("another host, just made") << int(lfOtherHost) << 0 << int(clNone) << false;
    QTest::newRow("stale, another copy taking over") << int(lfOtherHost) << 60 << int(clJustMade) << false;
    QTest::newRow("stale, the copy taking over died") << int(lfOtherHost) << 60 << int(clMinuteOld) << true;
}

void TestHallsLockFile::leftLockFile()
{
    QFETCH(int, left);
    QFETCH(int, age);
    QFETCH(int, claim);
    QFETCH(bool, stale);
    QVERIFY(WriteBytes(File(), SampleFile()));
    QVERIFY(WriteBytes(LockPath().toStdString(), LockText(TLeft(left))));
    QVERIFY(AgeByFileSystemClock(LockPath(), age));
    const QString claimPath = ClaimPath(LockPath());
    if (claim != clNone) {
        QVERIFY(WriteBytes(claimPath.toStdString(), {}));
        QVERIFY(AgeByFileSystemClock(claimPath, claim == clMinuteOld ? 60 : 0));
    }

    TDrivenWait wait;
    THalls halls(File(), THallsPatience{}, wait);
    QString error;
    THalls::TEntry entry{THalls::TOutcome::Declined, 0};
    try {
        entry = halls.Enter(1, 5, "Eve");
    } catch (const THallsError& failure) {
        error = QString::fromUtf8(failure.what());
    }

    if (stale) {
        QCOMPARE(error, QString());
        QCOMPARE(entry.Place, 1);
        QCOMPARE(wait.Waits(), 0);
        QCOMPARE(EntriesInFile(File(), 1).join(' '), QString("Eve=5 N11=101 N12=102 N13=103 N14=104"));
        // Nothing of the takeover stays: no lock, no file of the copy's own.
        QCOMPARE(StrayFiles(FDir->path()), QStringList());
    } else {
        QVERIFY2(error.contains("another program is using it"), qPrintable(error));
        QVERIFY(wait.Waited() >= THallsPatience().Change);
        QCOMPARE(ReadBytes(File()), SampleFile());
        QCOMPARE(ReadBytes(LockPath().toStdString()), LockText(TLeft(left)));
        QStringList kept{"Halls.dat.lock"};
        if (claim != clNone)
            kept.prepend(QFileInfo(claimPath).fileName());
        QCOMPARE(StrayFiles(FDir->path()), kept);
    }
}

QTEST_GUILESS_MAIN(TestHallsLockFile)
#include "tst_halls_lockfile.moc"
