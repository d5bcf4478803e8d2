#include "DrivenWait.h"
#include "FaultyDisk.h"
#include "HallsFile.h"
#include "HallsFixture.h"
#include "HallsTestDoor.h"
#include "LineReader.h"
#include "MountPoint.h"
#include "Ranking.h"
#include "SafeSave.h"
#include "TestShards.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <future>
#include <memory>
#include <utility>

using namespace HallsFile;
using namespace HallsFixture;

namespace {

QByteArray SampleWith(int level, int place, const QByteArray& name)
{
    QList<QByteArray> lines = SampleLines();
    lines[10 * (level - 1) + 2 * (place - 1)] = name;
    return "Halls of fame\r\n" + Joined(lines, "\r\n");
}

// How a save reaches the file: through a temporary file renamed over it, or
// written in place because the file has a second name.
enum TSavePath { spReplace, spInPlace };

// Which of those a save took in the end, or that it failed.
enum TSaveOutcome { soReplaced, soInPlace, soFails };

// Faults that strike once bytes of the new table have gone out.
enum TUnclearFault { ufSync, ufShortWrite };

// What takes the file's name between the check and the open.
enum TSwap { swFile, swPipe, swLink };

// What a game starts from when its saves are stopped at every step: a sound
// table, or one that did not read whole, in the ways that change how the
// first save after that load goes.
enum TStepStart { ssSound, ssDamagedHeader, ssDamagedPlace, ssSecondName, ssOwnLink, ssOlderCopy };

const QByteArray OlderCopy = "an older damaged copy";

// The sample with level 1's second time garbled: one place does not read.
QByteArray DamagedPlaceFile()
{
    QList<QByteArray> lines = SampleLines();
    lines[3] = "2O2";
    return "Halls of fame\r\n" + Joined(lines, "\r\n");
}

QByteArray StartBytes(TStepStart start)
{
    switch (start) {
    case ssSound:
        return SampleFile();
    case ssDamagedHeader:
        return "Hall of fame\r\n" + Joined(SampleLines(), "\r\n");
    default:
        return DamagedPlaceFile();
    }
}

// Each start with the name of its rows.
constexpr std::array<std::pair<TStepStart, const char*>, 6> StepStarts{{
    {ssSound, "sound file"},
    {ssDamagedHeader, "damaged header, mended at load"},
    {ssDamagedPlace, "damaged place, first win"},
    {ssSecondName, "damaged place, a second name: in place"},
    {ssOwnLink, "damaged place, through the player's link"},
    {ssOlderCopy, "damaged place, an older copy in the way"},
}};

// A start and the first win, as the game plays them.
void PlayFirstWin(const std::filesystem::path& file)
{
    // A lock call that fails is tried again after a pause, which the test's clock lets pass at once.
    TDrivenWait wait;
    THalls halls(file, THallsPatience{}, wait);
    halls.Load({});
    static_cast<void>(halls.Enter(1, 1, "Step"));
}

ino_t InodeOf(const std::filesystem::path& file)
{
    struct stat info = {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// What in a trace of the faulty disk (paths relative to the folder, "." for
// the folder itself) would not survive a power cut when it ends: a file
// renamed while bytes written to it were not yet synced, a file left so, or a
// rename not followed by a sync of the folder. Empty when nothing would.
QString NotDurable(const QStringList& trace)
{
    QSet<QString> unsynced;
    bool folderUnsynced = false;
    for (const QString& line : trace) {
        const QStringList words = line.split(' ');
        const QString& call = words.first();
        if (call == "write" || call == "ftruncate" || call == "posix_fallocate") {
            unsynced.insert(words.at(1));
        } else if (call == "fsync" || call == "fdatasync") {
            if (words.at(1) == ".")
                folderUnsynced = false;
            else
                unsynced.remove(words.at(1));
        } else if (call == "link") {
            if (unsynced.contains(words.at(1)))
                return words.at(1) + " took a second name " + words.at(2) + " before its content was synced";
            folderUnsynced = true;
        } else if (call == "rename") {
            if (unsynced.remove(words.at(1)))
                return words.at(1) + " took the name " + words.at(2) + " before its content was synced";
            unsynced.remove(words.at(2));
            folderUnsynced = true;
        }
    }
    if (!unsynced.isEmpty())
        return QStringList(unsynced.values()).join(", ") + " left with unsynced content";
    if (folderUnsynced)
        return "a rename was not followed by a sync of the folder";
    return {};
}

}  // namespace

// Runs with the faulty-disk library preloaded (see CMakeLists.txt): a save
// that runs out of space must fail and leave the old file exactly as it was,
// a file that can't be read is never overwritten, and every save is synced
// to the disk before and after it takes the file's name.
class TestHallsFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void diskReallyFills();
    void save_data();
    void save();
    void unclearFailure_data();
    void unclearFailure();
    void swappedBeforeOpen_data();
    void swappedBeforeOpen();
    void attributeThatCannotGo();
    void readError_data();
    void readError();
    void readErrorAtStartKeepsTheFile();
    void durableSave_data();
    void durableSave();
    void sparseFileReadsLittle();
    void damagedCopyOnFullDisk_data();
    void damagedCopyOnFullDisk();
    void killAtEveryStep_data();
    void killAtEveryStep();
    void failAtEveryStep_data();
    void failAtEveryStep();

private:
    [[nodiscard]] std::filesystem::path File() const;
    [[nodiscard]] QByteArray Folder() const;
    [[nodiscard]] std::filesystem::path SecondName() const;
    // Writes Halls.dat, with a second name where the save must go in place.
    void ArrangeFile(const QByteArray& content, TSavePath path) const;
    // The folder's files but Halls.dat and its second name.
    [[nodiscard]] QStringList Strays() const;
    // A fresh folder with the start in it.
    void ArrangeStart(TStepStart start);
    // The file that holds the table: Halls.dat, or what the player's link leads to.
    [[nodiscard]] std::filesystem::path TableFile(TStepStart start) const;
    // The table a clean run of PlayFirstWin leaves.
    [[nodiscard]] QByteArray WonFile(TStepStart start);
    // What is wrong with the folder once the saves from start stopped at some
    // step, where the file may hold only the start, the defaults a mending
    // load writes, or the won table; empty when nothing is.
    [[nodiscard]] QString Broken(TStepStart start, const QByteArray& won) const;

    TFaultyDisk FDisk;
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHallsFaults::initTestCase()
{
    QVERIFY2(FDisk.Loaded(), "the faulty-disk library is not preloaded");
}

void TestHallsFaults::init()
{
    if (RunsAsItsOwnTest())
        QSKIP("run by a test of its own, side by side with this one");
    // Hundreds of saves run here, each step in a run of its own: on a memory
    // file system, where there is one, their syncs wait for no disk, and the
    // calls the tests count and fail are the same.
    const QString root = ::access("/dev/shm", W_OK | X_OK) == 0 ? QStringLiteral("/dev/shm") : QDir::tempPath();
    FDir = std::make_unique<QTemporaryDir>(root + QStringLiteral("/marvolet-faults-XXXXXX"));
    QVERIFY(FDir->isValid());
}

void TestHallsFaults::cleanup()
{
    FDisk.DisarmAll();
    FDir.reset();
}

std::filesystem::path TestHallsFaults::File() const
{
    return FDir->filePath("Halls.dat").toStdString();
}

QByteArray TestHallsFaults::Folder() const
{
    return FDir->path().toLocal8Bit();
}

std::filesystem::path TestHallsFaults::SecondName() const
{
    return FDir->filePath("Second.dat").toStdString();
}

void TestHallsFaults::ArrangeFile(const QByteArray& content, TSavePath path) const
{
    QVERIFY(WriteBytes(File(), content));
    if (path == spInPlace)
        QVERIFY(::link(File().c_str(), SecondName().c_str()) == 0);
}

QStringList TestHallsFaults::Strays() const
{
    QStringList strays = StrayFiles(FDir->path());
    strays.removeAll("Second.dat");
    return strays;
}

void TestHallsFaults::diskReallyFills()
{
    FDisk.FullDiskAfter(Folder().constData(), 5);
    QFile out(FDir->filePath("probe"));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QVERIFY(out.write("0123456789", 10) != 10);
    out.close();
    QCOMPARE(QFileInfo(out).size(), 5);
}

void TestHallsFaults::save_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("outcome");
    const int table = static_cast<int>(SampleWith(2, 1, "Evelyn").size());
    const int fresh = static_cast<int>(FreshFile().size());
    // Where a new file does not fit, the old one is rewritten in place, which
    // needs room only for the growth: the fresh table is longer than the
    // sample it replaces, the sample shorter than the fresh one.
    const int growth = fresh - static_cast<int>(SampleFile().size());
    QTest::newRow("write, disk full") << int(spReplace) << int(wsWriteHall) << 0 << int(soInPlace);
    QTest::newRow("write, one byte") << int(spReplace) << int(wsWriteHall) << 1 << int(soInPlace);
    QTest::newRow("write, one byte short") << int(spReplace) << int(wsWriteHall) << table - 1 << int(soInPlace);
    QTest::newRow("write, just enough") << int(spReplace) << int(wsWriteHall) << table << int(soReplaced);
    QTest::newRow("reset, disk full") << int(spReplace) << int(wsCreateFame) << 0 << int(soFails);
    QTest::newRow("reset, 100 bytes") << int(spReplace) << int(wsCreateFame) << 100 << int(soFails);
    QTest::newRow("reset, room to grow in place") << int(spReplace) << int(wsCreateFame) << growth << int(soInPlace);
    QTest::newRow("reset, one byte short") << int(spReplace) << int(wsCreateFame) << fresh - 1 << int(soInPlace);
    QTest::newRow("reset, just enough") << int(spReplace) << int(wsCreateFame) << fresh << int(soReplaced);
    // The reservation that fails has made the file longer first.
    QTest::newRow("in place, reset, disk full") << int(spInPlace) << int(wsCreateFame) << 0 << int(soFails);
    QTest::newRow("in place, reset, one byte short")
        << int(spInPlace) << int(wsCreateFame) << growth - 1 << int(soFails);
    QTest::newRow("in place, reset, just enough") << int(spInPlace) << int(wsCreateFame) << growth << int(soInPlace);
    QTest::newRow("in place, shorter, disk full") << int(spInPlace) << int(wsWriteHall) << 0 << int(soInPlace);
}

void TestHallsFaults::save()
{
    QFETCH(int, path);
    QFETCH(int, save);
    const bool reset = save == wsCreateFame;
    QFETCH(int, budget);
    QFETCH(int, outcome);
    const std::filesystem::path file = File();
    const QByteArray old = reset ? SampleFile() : FreshFile();
    ArrangeFile(old, TSavePath(path));
    const ino_t before = InodeOf(file);

    THalls halls(file);
    halls.Load({});
    FillSample(halls);
    THallsTestDoor::Level(halls, 2).Names[0] = "Evelyn";
    const QString table = TableText(halls);

    FDisk.FullDiskAfter(Folder().constData(), budget);
    const QString failure = SaveFailure(halls, TWholeSave(save));
    FDisk.FullDiskAfter("", -1);

    QCOMPARE(Strays(), QStringList());
    if (outcome == soFails) {
        QCOMPARE(ReadBytes(file), old);
        QCOMPARE(TableText(halls), table);
        QVERIFY2(failure.contains("No space left on device"), qPrintable(failure));
        QVERIFY2(failure.contains(FDir->filePath("Halls.dat")), qPrintable(failure));
    } else {
        QCOMPARE(failure, QString());
        THalls loaded(file);
        loaded.Load({});
        QCOMPARE(TableText(loaded), TableText(halls));
        QCOMPARE(TableText(halls), reset ? TableText(THalls("")) : table);
        QCOMPARE(InodeOf(file) != before, outcome == soReplaced);
    }
    if (path == spInPlace)
        QCOMPARE(ReadBytes(SecondName()), ReadBytes(file));
}

void TestHallsFaults::unclearFailure_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("save");
    QTest::addColumn<long>("bytes");  // for a short write: how many get through
    const long fresh = FreshFile().size();
    QTest::newRow("sync, replaced") << int(spReplace) << int(ufSync) << int(wsCreateFame) << 0L;
    QTest::newRow("sync, in place, growing") << int(spInPlace) << int(ufSync) << int(wsCreateFame) << 0L;
    QTest::newRow("sync, in place, shrinking") << int(spInPlace) << int(ufSync) << int(wsWriteHall) << 0L;
    QTest::newRow("short write, replaced") << int(spReplace) << int(ufShortWrite) << int(wsCreateFame) << 100L;
    QTest::newRow("short write, in place, nothing written")
        << int(spInPlace) << int(ufShortWrite) << int(wsCreateFame) << 0L;
    QTest::newRow("short write, in place, one byte") << int(spInPlace) << int(ufShortWrite) << int(wsCreateFame) << 1L;
    QTest::newRow("short write, in place, growing") << int(spInPlace) << int(ufShortWrite) << int(wsCreateFame) << 300L;
    QTest::newRow("short write, in place, one byte short")
        << int(spInPlace) << int(ufShortWrite) << int(wsCreateFame) << fresh - 1;
    QTest::newRow("short write, in place, shrinking")
        << int(spInPlace) << int(ufShortWrite) << int(wsWriteHall) << 300L;
}

void TestHallsFaults::unclearFailure()
{
    // A save that fails once bytes have gone out must still leave the old
    // file, byte for byte and no longer than it was, and no temporary file.
    QFETCH(int, path);
    QFETCH(int, fault);
    QFETCH(int, save);
    const bool reset = save == wsCreateFame;
    QFETCH(long, bytes);
    const QByteArray old = reset ? SampleFile() : FreshFile();
    ArrangeFile(old, TSavePath(path));
    THalls halls(File());
    halls.Load({});
    FillSample(halls);
    THallsTestDoor::Level(halls, 3).Names[4] = "Unsure";

    if (fault == ufSync)
        FDisk.FailSyncIn(Folder().constData());
    else
        FDisk.ShortWriteThenEioIn(Folder().constData(), bytes);
    const QString failure = SaveFailure(halls, TWholeSave(save));
    FDisk.DisarmAll();

    QVERIFY2(failure.contains("Input/output error") && failure.contains(FDir->filePath("Halls.dat")),
             qPrintable(failure));
    QCOMPARE(ReadBytes(File()), old);
    QCOMPARE(Strays(), QStringList());
}

void TestHallsFaults::swappedBeforeOpen_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("swap");
    QTest::addColumn<QString>("reason");
    for (const auto& [savePath, pathName] : {std::pair{spReplace, "replaced"}, std::pair{spInPlace, "in place"}}) {
        const QString row = QString(pathName) + ", %1";
        QTest::newRow(qPrintable(row.arg("another file")))
            << int(savePath) << int(swFile) << "replaced by another file";
        QTest::newRow(qPrintable(row.arg("a pipe"))) << int(savePath) << int(swPipe) << "replaced by another file";
        QTest::newRow(qPrintable(row.arg("a link"))) << int(savePath) << int(swLink) << "replaced by a link";
    }
}

void TestHallsFaults::swappedBeforeOpen()
{
    // Between the check of the file and its open, the name is given to
    // something else: the save must neither write that nor wait on it.
    QFETCH(int, path);
    QFETCH(int, swap);
    QFETCH(QString, reason);
    ArrangeFile(SampleFile(), TSavePath(path));
    const std::filesystem::path other = FDir->filePath("Other.dat").toStdString();
    const std::filesystem::path swapped = FDir->filePath("Swapped").toStdString();
    QVERIFY(WriteBytes(other, "someone else's"));
    switch (TSwap(swap)) {
    case swFile:
        QVERIFY(WriteBytes(swapped, "someone else's"));
        break;
    case swPipe:
        QVERIFY(::mkfifo(swapped.c_str(), 0600) == 0);
        break;
    case swLink:
        QVERIFY(::symlink("Other.dat", swapped.c_str()) == 0);
        break;
    }

    FDisk.SwapBeforeOpen(File().c_str(), swapped.c_str());
    auto save = std::async(std::launch::async, [&] {
        try {
            SaveWhole(File(), FreshFile().toStdString());
            return QString();
        } catch (const TSaveError& error) {
            return QString::fromUtf8(error.what());
        }
    });
    const bool prompt =
        QTest::qWaitFor([&] { return save.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 5000);
    if (!prompt)
        ::close(::open(File().c_str(), O_WRONLY | O_NONBLOCK));
    const QString failure = save.get();
    FDisk.DisarmAll();
    QVERIFY2(prompt, "the save waited in open() for a writer on the pipe");
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    QCOMPARE(ReadBytes(other), QByteArray("someone else's"));
    if (swap == swFile)
        QCOMPARE(ReadBytes(File()), QByteArray("someone else's"));
    QStringList strays = Strays();
    strays.removeAll("Other.dat");
    QCOMPARE(strays, QStringList());
}

void TestHallsFaults::attributeThatCannotGo()
{
    // The temporary file takes the folder's default ACL; where it can't lose
    // it, replacing the old file would give others access that it did not.
    QVERIFY(WriteBytes(File(), SampleFile()));
    const QString why = RunProgram("setfacl", {"-d", "-m", "u:nobody:rw,o::rw", FDir->path()});
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const ino_t before = InodeOf(File());
    FDisk.RefuseAttributeRemoval(1);
    SaveWhole(File(), FreshFile().toStdString());
    FDisk.DisarmAll();
    QCOMPARE(ReadBytes(File()), FreshFile());
    QCOMPARE(InodeOf(File()), before);
    QCOMPARE(::listxattr(File().c_str(), nullptr, 0), ssize_t{0});
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHallsFaults::readError_data()
{
    AddActionRows();
}

void TestHallsFaults::readError()
{
    QFETCH(int, action);
    QVERIFY(WriteBytes(File(), SampleFile()));
    THalls halls(File());
    THallsTestDoor::Level(halls, 5).Names[0] = "In memory";
    const QString table = TableText(halls);
    int changes = 0;
    FDisk.ReadErrorsIn(Folder().constData());
    try {
        Act(halls, TAction(action), [&](THallTable&) { return ++changes > 0; });
        QFAIL("the read did not fail");
    } catch (const THallsError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains("Input/output error") && message.contains(FDir->filePath("Halls.dat")), error.what());
    }
    FDisk.ReadErrorsIn("");
    QCOMPARE(changes, 0);
    QCOMPARE(TableText(halls), table);
    QCOMPARE(ReadBytes(File()), SampleFile());
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHallsFaults::readErrorAtStartKeepsTheFile()
{
    // A start that could not read the file holds the default table; the next
    // win must still land among the entries the file holds.
    QVERIFY(WriteBytes(File(), SampleFile()));
    THalls halls(File());
    FDisk.ReadErrorsIn(Folder().constData());
    QVERIFY_THROWS_EXCEPTION(THallsError, halls.Load({}));
    FDisk.ReadErrorsIn("");
    QCOMPARE(TableText(halls), TableText(THalls("")));

    QVERIFY(THallsTestDoor::Update(halls, [](THallTable& table) { return RankAndInsert(table[0], 102, "Late") != 0; }));
    QList<QByteArray> lines = SampleLines();
    lines.insert(2, "102");
    lines.insert(2, "Late");
    lines.remove(10, 2);
    const QByteArray expected = "Halls of fame\r\n" + Joined(lines, "\r\n");
    QCOMPARE(ReadBytes(File()), expected);
}

void TestHallsFaults::durableSave_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("replaced") << int(spReplace) << SampleFile() << QByteArray();
    QTest::newRow("in place") << int(spInPlace) << SampleFile() << QByteArray();
    // The load makes the fresh file, the reset replaces it once more.
    QTest::newRow("damaged file kept") << int(spReplace) << QByteArray("Hall of fame\r\n")
                                       << QByteArray("Hall of fame\r\n");
}

void TestHallsFaults::durableSave()
{
    // A power cut must leave the old table or the new one: the new content is
    // on the disk before it takes the name, and the name on the disk before
    // the save is done. Which calls get there, and in what order, is the
    // save's own business.
    QFETCH(int, path);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, damaged);
    ArrangeFile(content, TSavePath(path));
    const ino_t before = InodeOf(File());
    THalls halls(File());
    FDisk.TraceIn(Folder().constData());
    halls.Load({});
    halls.CreateFame();
    const QStringList traced = QString::fromUtf8(FDisk.TraceText()).split('\n', Qt::SkipEmptyParts);
    const QString fault = NotDurable(traced);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + "; the calls:\n" + traced.join('\n')));

    QCOMPARE(ReadBytes(File()), FreshFile());
    QCOMPARE(InodeOf(File()) == before, path == spInPlace);
    if (path == spInPlace)
        QCOMPARE(ReadBytes(SecondName()), FreshFile());
    // No temporary file is left, and only a damaged table is kept beside.
    QCOMPARE(Strays(), damaged.isEmpty() ? QStringList() : QStringList{"Halls.dat.damaged"});
    if (!damaged.isEmpty())
        QCOMPARE(ReadBytes(DamagedCopy(File())), damaged);
}

void TestHallsFaults::damagedCopyOnFullDisk_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("copyLeft");  // the damaged bytes kept beside a file left as it was
    const int damaged = static_cast<int>(DamagedPlaceFile().size());
    const int fresh = static_cast<int>(FreshFile().size());
    // A second name keeps the bytes without room; only the new table needs it.
    QTest::newRow("replaced, room for the table") << int(spReplace) << fresh << int(soReplaced) << false;
    // The fallback in place would write over the second name, and a copy of its own does not fit.
    QTest::newRow("replaced, disk full") << int(spReplace) << 0 << int(soFails) << false;
    QTest::newRow("in place, room for the copy and the growth") << int(spInPlace) << fresh << int(soInPlace) << false;
    QTest::newRow("in place, room for the copy only") << int(spInPlace) << damaged << int(soFails) << true;
    QTest::newRow("in place, disk full") << int(spInPlace) << 0 << int(soFails) << false;
}

void TestHallsFaults::damagedCopyOnFullDisk()
{
    // The first save after a damaged load keeps the damaged bytes or writes
    // nothing, and says why.
    QFETCH(int, path);
    QFETCH(int, budget);
    QFETCH(int, outcome);
    QFETCH(bool, copyLeft);
    const QByteArray damaged = DamagedPlaceFile();
    ArrangeFile(damaged, TSavePath(path));
    const ino_t before = InodeOf(File());
    THalls halls(File());
    halls.Load({});

    FDisk.FullDiskAfter(Folder().constData(), budget);
    const QString failure = SaveFailure(halls, wsCreateFame);
    FDisk.FullDiskAfter("", -1);

    if (outcome == soFails) {
        QVERIFY2(failure.contains("No space left on device") && failure.contains(FDir->filePath("Halls.dat")),
                 qPrintable(failure));
        QCOMPARE(ReadBytes(File()), damaged);
        QCOMPARE(Strays(), copyLeft ? QStringList{"Halls.dat.damaged"} : QStringList());
    } else {
        QCOMPARE(failure, QString());
        QCOMPARE(ReadBytes(File()), FreshFile());
        QCOMPARE(InodeOf(File()) != before, outcome == soReplaced);
        QCOMPARE(InodeOf(DamagedCopy(File())) == before, outcome == soReplaced);
        QCOMPARE(Strays(), QStringList{"Halls.dat.damaged"});
    }
    if (copyLeft || outcome != soFails)
        QCOMPARE(ReadBytes(DamagedCopy(File())), damaged);
    if (path == spInPlace)
        QCOMPARE(ReadBytes(SecondName()), ReadBytes(File()));
}

void TestHallsFaults::sparseFileReadsLittle()
{
    // A header, then 64 GiB without a line end: the load stops once it has
    // read its budget, whatever the file's size.
    QVERIFY(WriteBytes(File(), "Halls of fame\r\n"));
    QVERIFY(::truncate(File().c_str(), qint64{64} << 30) == 0);
    THalls halls(File());
    FDisk.TraceIn(Folder().constData());
    halls.Load({});
    QVERIFY2(FDisk.TraceBytesRead() <= qint64(TLineReader::DefaultBudget) + 1,
             qPrintable(QString::number(FDisk.TraceBytesRead())));
    QCOMPARE(TableText(halls), TableText(THalls("")));
}

void TestHallsFaults::ArrangeStart(TStepStart start)
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    QVERIFY(WriteBytes(TableFile(start), StartBytes(start)));
    if (start == ssSecondName)
        QVERIFY(::link(File().c_str(), SecondName().c_str()) == 0);
    if (start == ssOwnLink)
        QVERIFY(::symlink("Real.dat", File().c_str()) == 0);
    if (start == ssOlderCopy)
        QVERIFY(WriteBytes(DamagedCopy(File()), OlderCopy));
}

std::filesystem::path TestHallsFaults::TableFile(TStepStart start) const
{
    return start == ssOwnLink ? std::filesystem::path(FDir->filePath("Real.dat").toStdString()) : File();
}

QByteArray TestHallsFaults::WonFile(TStepStart start)
{
    ArrangeStart(start);
    PlayFirstWin(File());
    return ReadBytes(TableFile(start));
}

QString TestHallsFaults::Broken(TStepStart start, const QByteArray& won) const
{
    const std::filesystem::path table = TableFile(start);
    const QByteArray old = StartBytes(start);
    const QByteArray now = ReadBytes(table);
    // A rewrite in place reserves its room first, and cuts the old tail last.
    const bool unchanged = now.startsWith(old) && now.count('\0') == now.size() - old.size();
    if (!unchanged && !now.startsWith(won) && !now.startsWith(FreshFile()))
        return "the file holds neither the old table nor a new one: " + QString::fromLatin1(now.left(60));
    if (start == ssOwnLink && !QFileInfo(QtPath(File())).isSymLink())
        return "the player's link is gone";
    if (start == ssSecondName && ReadBytes(SecondName()) != now)
        return "the file's second name shows another table";
    const QString copies = QString::fromStdString(table.filename().string()) + ".damaged*";
    bool kept = false;
    for (const QString& name : QDir(FDir->path()).entryList({copies}, QDir::AllEntries | QDir::Hidden | QDir::System)) {
        const QByteArray copy = ReadBytes(FDir->filePath(name).toStdString());
        if (start == ssOlderCopy && name == "Halls.dat.damaged") {
            if (copy != OlderCopy)
                return "the older copy was changed";
            continue;
        }
        if (copy != old)
            return name + " holds something else than the damaged file";
        kept = true;
    }
    if (start == ssSound && kept)
        return "a sound file was copied";
    if (!unchanged && start != ssSound && !kept)
        return "the damaged file was written over, and no copy of it is kept";
    return {};
}

void TestHallsFaults::killAtEveryStep_data()
{
    QTest::addColumn<int>("start");
    for (const auto& [start, name] : StepStarts)
        QTest::newRow(name) << int(start);
}

void TestHallsFaults::killAtEveryStep()
{
    // The game killed before any one system call of its start and first win,
    // in a process of its own, must leave the old table or a new one, and the
    // damaged bytes, once written over, kept beside them.
    QFETCH(int, start);
    const TStepStart from = TStepStart(start);
    const QByteArray won = WonFile(from);
    for (long step = 1;; ++step) {
        QVERIFY2(step < 5000, "the saves never ended");
        ArrangeStart(from);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            FDisk.StepsIn(Folder().constData(), step, 0, 0);
            try {
                PlayFirstWin(File());
            } catch (const std::exception&) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        QVERIFY2(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL),
                 qPrintable(QString("the game ended otherwise at step %1: status %2").arg(step).arg(status)));
        const QString broken = Broken(from, won);
        QVERIFY2(broken.isEmpty(), qPrintable(QString("killed before step %1: %2").arg(step).arg(broken)));
        if (finished) {
            QCOMPARE(ReadBytes(TableFile(from)), won);
            break;
        }
    }
}

void TestHallsFaults::failAtEveryStep_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("error");
    for (const auto& [error, errorName] : {std::pair{EIO, "EIO"}, std::pair{ENOSPC, "ENOSPC"}})
        for (const auto& [start, name] : StepStarts)
            QTest::newRow(qPrintable(QString("%1, %2").arg(name, errorName))) << int(start) << error;
}

void TestHallsFaults::failAtEveryStep()
{
    // Any one system call of the start and the first win failing must leave
    // the old table or a new one, the damaged bytes kept once written over,
    // and an error that names the file.
    QFETCH(int, start);
    QFETCH(int, error);
    const TStepStart from = TStepStart(start);
    const QByteArray won = WonFile(from);
    for (long step = 1;; ++step) {
        QVERIFY2(step < 5000, "the saves never ended");
        ArrangeStart(from);
        FDisk.StepsIn(Folder().constData(), 0, step, error);
        QString failure;
        try {
            PlayFirstWin(File());
        } catch (const THallsError& thrown) {
            failure = QString::fromUtf8(thrown.what());
        }
        const long steps = FDisk.StepCount();
        FDisk.StepsIn("", 0, 0, 0);
        const QString broken = Broken(from, won);
        QVERIFY2(broken.isEmpty(), qPrintable(QString("step %1 failed: %2").arg(step).arg(broken)));
        QVERIFY2(failure.isEmpty() || failure.contains(FDir->filePath("Halls.dat")), qPrintable(failure));
        if (steps < step) {
            QCOMPARE(failure, QString());
            QCOMPARE(ReadBytes(TableFile(from)), won);
            break;
        }
    }
}

QTEST_GUILESS_MAIN(TestHallsFaults)
#include "tst_halls_faults.moc"
