#include "FaultyDisk.h"
#include "HallsFile.h"
#include "HallsFixture.h"
#include "Ranking.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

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
    void readError_data();
    void readError();
    void readErrorAtStartKeepsTheFile();
    void durableSave_data();
    void durableSave();
    void sparseFileReadsLittle();

private:
    [[nodiscard]] std::filesystem::path File() const;
    [[nodiscard]] QByteArray Folder() const;

    TFaultyDisk FDisk;
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHallsFaults::initTestCase()
{
    QVERIFY2(FDisk.Loaded(), "the faulty-disk library is not preloaded");
}

void TestHallsFaults::init()
{
    FDir = std::make_unique<QTemporaryDir>();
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
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("budget");
    QTest::addColumn<bool>("fails");
    const int table = static_cast<int>(SampleWith(2, 1, "Evelyn").size());
    const int fresh = static_cast<int>(FreshFile().size());
    QTest::newRow("write, disk full") << int(spReplace) << false << 0 << true;
    QTest::newRow("write, one byte") << int(spReplace) << false << 1 << true;
    QTest::newRow("write, 100 bytes") << int(spReplace) << false << 100 << true;
    QTest::newRow("write, one byte short") << int(spReplace) << false << table - 1 << true;
    QTest::newRow("write, just enough") << int(spReplace) << false << table << false;
    QTest::newRow("reset, disk full") << int(spReplace) << true << 0 << true;
    QTest::newRow("reset, 100 bytes") << int(spReplace) << true << 100 << true;
    QTest::newRow("reset, one byte short") << int(spReplace) << true << fresh - 1 << true;
    QTest::newRow("reset, just enough") << int(spReplace) << true << fresh << false;
    // In place, only the growth needs room: the fresh table is longer than the
    // sample it replaces, the sample shorter than the fresh one.
    const int growth = fresh - static_cast<int>(SampleFile().size());
    QTest::newRow("in place, reset, disk full") << int(spInPlace) << true << 0 << true;
    QTest::newRow("in place, reset, one byte short") << int(spInPlace) << true << growth - 1 << true;
    QTest::newRow("in place, reset, just enough") << int(spInPlace) << true << growth << false;
    QTest::newRow("in place, shorter, disk full") << int(spInPlace) << false << 0 << false;
}

void TestHallsFaults::save()
{
    QFETCH(int, path);
    QFETCH(bool, reset);
    QFETCH(int, budget);
    QFETCH(bool, fails);
    const std::filesystem::path file = File();
    const std::filesystem::path second = FDir->filePath("Second.dat").toStdString();
    const QByteArray old = reset ? SampleFile() : FreshFile();
    QVERIFY(WriteBytes(file, old));
    if (path == spInPlace)
        QVERIFY(::link(file.c_str(), second.c_str()) == 0);

    THalls halls(file);
    halls.Load({});
    FillSample(halls);
    halls[2].Names[0] = "Evelyn";
    const QString table = TableText(halls);

    FDisk.FullDiskAfter(Folder().constData(), budget);
    const QString failure = SaveFailure(halls, reset);
    FDisk.FullDiskAfter("", -1);

    QStringList strays = StrayFiles(FDir->path());
    strays.removeAll("Second.dat");
    QCOMPARE(strays, QStringList());
    if (fails) {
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
    }
    if (path == spInPlace)
        QCOMPARE(ReadBytes(second), ReadBytes(file));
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
    halls[5].Names[0] = "In memory";
    const QString table = TableText(halls);
    int changes = 0;
    FDisk.ReadErrorsIn(Folder().constData());
    try {
        Act(halls, TAction(action), [&](THallTable&) { return ++changes > 0; });
        QFAIL("the read did not fail");
    } catch (const THallsError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains("Input/output error") && message.contains(FDir->filePath("Halls.dat")),
                 error.what());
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

    QVERIFY(halls.Update([](THallTable& table) {
        const int place = FindRankPlace(table[0], 102);
        if (place == 0)
            return false;
        InsertEntry(table[0], place, 102, "Late");
        return true;
    }));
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
    QTest::addColumn<QStringList>("calls");
    const QStringList replace{"write Halls.dat.XXXXXX", "fsync Halls.dat.XXXXXX",
                              "rename Halls.dat.XXXXXX Halls.dat", "fsync ."};
    QTest::newRow("replaced") << int(spReplace) << SampleFile() << replace;
    QTest::newRow("in place") << int(spInPlace) << SampleFile()
                              << QStringList{"posix_fallocate Halls.dat", "write Halls.dat", "ftruncate Halls.dat",
                                             "fsync Halls.dat"};
    // The load makes the fresh file, the reset replaces it once more.
    QTest::newRow("damaged file kept") << int(spReplace) << QByteArray("Hall of fame\r\n")
                                       << QStringList{"rename Halls.dat Halls.dat.damaged"} + replace + replace;
}

void TestHallsFaults::durableSave()
{
    // A power cut must leave the old table or the new one: the new content is
    // on the disk before it takes the name, and the name on the disk before
    // the save is done.
    QFETCH(int, path);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, calls);
    QVERIFY(WriteBytes(File(), content));
    if (path == spInPlace)
        QVERIFY(::link(File().c_str(), FDir->filePath("Second.dat").toLocal8Bit().constData()) == 0);
    THalls halls(File());
    FDisk.TraceIn(Folder().constData());
    halls.Load({});
    halls.CreateFame();
    QStringList traced = QString::fromUtf8(FDisk.TraceText()).split('\n', Qt::SkipEmptyParts);
    traced.replaceInStrings(QRegularExpression(R"(Halls\.dat\.(?!damaged)\w{6}\b)"), "Halls.dat.XXXXXX");
    QCOMPARE(traced, calls);
}

void TestHallsFaults::sparseFileReadsLittle()
{
    // A header, then 64 GiB without a line end: the load stops at the line
    // limit, after a few chunks of the reader.
    QVERIFY(WriteBytes(File(), "Halls of fame\r\n"));
    QVERIFY(::truncate(File().c_str(), qint64{64} << 30) == 0);
    THalls halls(File());
    FDisk.TraceIn(Folder().constData());
    halls.Load({});
    QVERIFY2(FDisk.TraceBytesRead() <= 4 * 64 * 1024, qPrintable(QString::number(FDisk.TraceBytesRead())));
    QCOMPARE(TableText(halls), TableText(THalls("")));
}

QTEST_GUILESS_MAIN(TestHallsFaults)
#include "tst_halls_faults.moc"
