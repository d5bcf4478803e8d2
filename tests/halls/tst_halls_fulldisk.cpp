/*
 * Lets a save write just a set number of bytes in the test's folder, then checks what is on disk
 * and in memory. The arming function, looked up once at the start, gets the folder and a byte
 * budget right before a save and is switched off right after it. The budgets come from the real
 * sizes of the tables, so the rows sit exactly on both sides of the limit.
 */
#include "HallsFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#include <memory>

using namespace HallsFixture;

namespace {

using TArm = void (*)(const char*, long);

QByteArray SampleWith(int level, int place, const QByteArray& name)
{
    QList<QByteArray> lines = SampleLines();
    lines[10 * (level - 1) + 2 * (place - 1)] = name;
    return "Halls of fame\r\n" + Joined(lines, "\r\n");
}

}  // namespace

// Runs with the full-disk library preloaded (see CMakeLists.txt): a save that
// runs out of space must fail and leave the old file exactly as it was.
class TestHallsFullDisk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void diskReallyFills();
    void save_data();
    void save();

private:
    TArm FArm = nullptr;
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHallsFullDisk::initTestCase()
{
    FArm = reinterpret_cast<TArm>(::dlsym(RTLD_DEFAULT, "HallsTestFullDiskAfter"));
    QVERIFY2(FArm, "the full-disk library is not preloaded");
}

void TestHallsFullDisk::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestHallsFullDisk::cleanup()
{
    // A failed check leaves a test early, so the budget is switched off here too, before the
    // folder is removed.
    FArm("", -1);
    FDir.reset();
}

void TestHallsFullDisk::diskReallyFills()
{
    FArm(FDir->path().toLocal8Bit().constData(), 5);
    QFile out(FDir->filePath("probe"));
    // Unbuffered, the write reaches the system at once; a buffered one would accept all ten bytes
    // and hide the shortage.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QVERIFY(out.write("0123456789", 10) != 10);
    out.close();
    QCOMPARE(QFileInfo(out).size(), 5);
}

void TestHallsFullDisk::save_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("budget");
    QTest::addColumn<bool>("fails");
    const int table = static_cast<int>(SampleWith(2, 1, "Evelyn").size());
    const int fresh = static_cast<int>(FreshFile().size());
    QTest::newRow("write, disk full") << false << 0 << true;
    QTest::newRow("write, one byte") << false << 1 << true;
    QTest::newRow("write, 100 bytes") << false << 100 << true;
    QTest::newRow("write, one byte short") << false << table - 1 << true;
    QTest::newRow("write, just enough") << false << table << false;
    QTest::newRow("reset, disk full") << true << 0 << true;
    QTest::newRow("reset, 100 bytes") << true << 100 << true;
    QTest::newRow("reset, one byte short") << true << fresh - 1 << true;
    QTest::newRow("reset, just enough") << true << fresh << false;
}

void TestHallsFullDisk::save()
{
    QFETCH(bool, reset);
    QFETCH(int, budget);
    QFETCH(bool, fails);
    const std::filesystem::path file = FDir->filePath("Halls.dat").toStdString();
    // The old bytes differ from what gets saved, so an untouched file cannot pass for a saved one.
    const QByteArray old = reset ? SampleFile() : FreshFile();
    QVERIFY(WriteBytes(file, old));

    THalls halls(file);
    halls.Load({});
    FillSample(halls);
    // The same entry as in SampleWith(2, 1, "Evelyn"), whose size sets the budgets.
    halls[2].Names[0] = "Evelyn";
    const QString table = TableText(halls);

    FArm(FDir->path().toLocal8Bit().constData(), budget);
    const QString failure = SaveFailure(halls, reset);
    FArm("", -1);

    QCOMPARE(StrayFiles(FDir->path()), QStringList());
    if (fails) {
        QCOMPARE(ReadBytes(file), old);
        // A failed reset must not clear the table in memory either.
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
}

QTEST_GUILESS_MAIN(TestHallsFullDisk)
#include "tst_halls_fulldisk.moc"
