#include "HallsFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace HallsFixture;

// File modes only bind a user without privileges, so CTest runs this one as
// "nobody" when it is started as root (see CMakeLists.txt).
class TestHallsUnprivileged : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void save_data();
    void save();
    void unreadableFile();
    void damagedHeaderInReadOnlyFolder();

private:
    [[nodiscard]] std::filesystem::path File() const;

    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHallsUnprivileged::initTestCase()
{
    QVERIFY2(::geteuid() != 0, "root ignores file modes: run this test through CTest, which drops the privileges");
}

void TestHallsUnprivileged::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestHallsUnprivileged::cleanup()
{
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), 0700) == 0);
    FDir.reset();
}

std::filesystem::path TestHallsUnprivileged::File() const
{
    return FDir->filePath("Halls.dat").toStdString();
}

void TestHallsUnprivileged::save_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << 0444 << 0700 << "read-only";
    QTest::newRow("read-only file in a read-only folder") << 0444 << 0500 << "read-only";
    QTest::newRow("read-only folder") << 0644 << 0500 << "Permission denied";
    QTest::newRow("file open to the group only") << 0464 << 0700 << "read-only";
}

void TestHallsUnprivileged::save()
{
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    QFETCH(QString, reason);
    QVERIFY(WriteBytes(File(), SampleFile()));
    QVERIFY(::chmod(File().c_str(), static_cast<mode_t>(fileMode)) == 0);
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), static_cast<mode_t>(folderMode)) == 0);

    THalls halls(File());
    halls.Load({});
    halls[1].Names[0] = "Changed";
    halls[1].Times[0] = 1;
    const QString table = TableText(halls);
    for (const bool reset : {false, true}) {
        const QString failure = SaveFailure(halls, reset);
        QCOMPARE(ReadBytes(File()), SampleFile());
        QCOMPARE(TableText(halls), table);
        QVERIFY2(failure.contains(FDir->filePath("Halls.dat")), qPrintable(failure));
        QVERIFY2(failure.contains(reason, Qt::CaseInsensitive), qPrintable(failure));
    }
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
    struct stat info{};
    QVERIFY(::stat(File().c_str(), &info) == 0);
    QCOMPARE(static_cast<int>(info.st_mode & 07777), fileMode);
}

void TestHallsUnprivileged::unreadableFile()
{
    QVERIFY(WriteBytes(File(), SampleFile()));
    QVERIFY(::chmod(File().c_str(), 0200) == 0);
    THalls halls(File());
    const QString table = TableText(halls);
    int messages = 0;
    try {
        halls.Load([&](const std::string&) { ++messages; });
        QFAIL("the load did not fail");
    } catch (const THallsError& error) {
        const QString failure = QString::fromUtf8(error.what());
        QVERIFY2(failure.contains(FDir->filePath("Halls.dat")), qPrintable(failure));
        QVERIFY2(failure.contains("Permission denied", Qt::CaseInsensitive), qPrintable(failure));
    }
    QCOMPARE(messages, 0);
    QCOMPARE(TableText(halls), table);
    QVERIFY(::chmod(File().c_str(), 0600) == 0);
    QCOMPARE(ReadBytes(File()), SampleFile());
}

void TestHallsUnprivileged::damagedHeaderInReadOnlyFolder()
{
    const QByteArray damaged = "Hall of fame\r\n";
    QVERIFY(WriteBytes(File(), damaged));
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), 0500) == 0);
    THalls halls(File());
    FillSample(halls);
    int messages = 0;
    QVERIFY_THROWS_EXCEPTION(THallsError, halls.Load([&](const std::string&) { ++messages; }));
    QCOMPARE(messages, 1);
    QCOMPARE(ReadBytes(File()), damaged);
    QCOMPARE(TableText(halls), [] {
        THalls sample("");
        FillSample(sample);
        return TableText(sample);
    }());
}

QTEST_GUILESS_MAIN(TestHallsUnprivileged)
#include "tst_halls_unprivileged.moc"
