/*
 * Checks what saving and loading do when file modes stand in the way: a file that can't be written
 * or read, or a folder that takes no new files. Each test writes Halls.dat into a fresh temporary
 * folder, narrows the modes, lets THalls act, and then compares the file, the table in memory and
 * the error text. The modes must be set after the file is written and opened up again before
 * anything has to read or delete what they close off. Run as root, the whole set stops at
 * initTestCase(), since root is not bound by the modes.
 */
#include "HallsFile.h"
#include "HallsFixture.h"
#include "HallsTestDoor.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace HallsFile;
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
    void savedWhereTheFolderAllows_data();
    void savedWhereTheFolderAllows();
    void unreadableFile_data();
    void unreadableFile();
    void damagedFileInReadOnlyFolder_data();
    void damagedFileInReadOnlyFolder();

private:
    [[nodiscard]] std::filesystem::path File() const;

    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHallsUnprivileged::initTestCase()
{
    // When initTestCase() fails, QtTest runs none of the test functions, so there are no
    // misleading results from root.
    QVERIFY2(::geteuid() != 0, "root ignores file modes: run this test through CTest, which drops the privileges");
}

void TestHallsUnprivileged::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestHallsUnprivileged::cleanup()
{
    // A test may leave the folder at 0500, where even its owner can't delete files. Access has to
    // be back before the QTemporaryDir tries to remove them.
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
    // In 0464 the group may write but the owner may only read. The kernel judges the owner by the
    // owner's bits alone, so the file is read-only for this process.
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
    // The table in memory now differs from the file. A save that went through would change the
    // file's bytes, and a refused one that reset the table would change its text.
    THallsTestDoor::Level(halls, 1).Names[0] = "Changed";
    THallsTestDoor::Level(halls, 1).Times[0] = 1;
    const QString table = TableText(halls);
    // Both saves run on the same object, so the second also shows that a refused save leaves the
    // table ready for another attempt.
    for (const TWholeSave save : {wsWriteHall, wsCreateFame}) {
        const QString failure = SaveFailure(halls, save);
        QCOMPARE(ReadBytes(File()), SampleFile());
        QCOMPARE(TableText(halls), table);
        QVERIFY2(failure.contains(FDir->filePath("Halls.dat")), qPrintable(failure));
        QVERIFY2(failure.contains(reason, Qt::CaseInsensitive), qPrintable(failure));
    }
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
    struct stat info = {};
    QVERIFY(::stat(File().c_str(), &info) == 0);
    QCOMPARE(static_cast<int>(info.st_mode & 07777), fileMode);
}

void TestHallsUnprivileged::savedWhereTheFolderAllows_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("replaced");  // a new inode, or the old one rewritten in place
    // Replacing a file takes write and search rights on the folder, which 0700 and 0300 give. 0500
    // allows no new name, so the old file has to be rewritten and keeps its inode. 0300 also shows
    // that a save must not depend on listing the folder.
    QTest::newRow("open folder") << 0700 << true;
    QTest::newRow("read-only folder") << 0500 << false;
    QTest::newRow("folder that can't be listed") << 0300 << true;
}

void TestHallsUnprivileged::savedWhereTheFolderAllows()
{
    QFETCH(int, folderMode);
    QFETCH(bool, replaced);
    QVERIFY(WriteBytes(File(), SampleFile()));
    QVERIFY(::chmod(File().c_str(), 0640) == 0);
    struct stat before = {};
    QVERIFY(::stat(File().c_str(), &before) == 0);
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), static_cast<mode_t>(folderMode)) == 0);

    // One save only: a second could get the first one's freed inode back.
    THalls halls(File());
    halls.Load({});
    halls.CreateFame();
    QCOMPARE(ReadBytes(File()), FreshFile());
    struct stat after = {};
    QVERIFY(::stat(File().c_str(), &after) == 0);
    QCOMPARE(after.st_ino != before.st_ino, replaced);
    // A replaced file is a new one, so its mode has to be carried over from the old file and not
    // left to the umask.
    QCOMPARE(after.st_mode & 07777, mode_t{0640});
    // StrayFiles() needs to list the folder, which 0300 forbids.
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), 0700) == 0);
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHallsUnprivileged::unreadableFile_data()
{
    // Whatever reads the file first, a file that could not be read is never
    // written over: its entries would be lost.
    AddActionRows();
}

void TestHallsUnprivileged::unreadableFile()
{
    QFETCH(int, action);
    QVERIFY(WriteBytes(File(), SampleFile()));
    // 0200 forbids reading but still allows writing, so the mode itself would not keep the file
    // from being written over.
    QVERIFY(::chmod(File().c_str(), 0200) == 0);
    THalls halls(File());
    const QString table = TableText(halls);
    int messages = 0;
    try {
        Act(
            halls, TAction(action), [](THallTable&) { return true; }, [&](const std::string&) { ++messages; });
        QFAIL("the read did not fail");
    } catch (const THallsError& error) {
        const QString failure = QString::fromUtf8(error.what());
        QVERIFY2(failure.contains(FDir->filePath("Halls.dat")), qPrintable(failure));
        QVERIFY2(failure.contains("Permission denied", Qt::CaseInsensitive), qPrintable(failure));
    }
    // The failure is reported by the exception alone; the message callback must not be called as
    // well.
    QCOMPARE(messages, 0);
    QCOMPARE(TableText(halls), table);
    QVERIFY(::chmod(File().c_str(), 0600) == 0);
    QCOMPARE(ReadBytes(File()), SampleFile());
}

void TestHallsUnprivileged::damagedFileInReadOnlyFolder_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("action");  // the first save: the load's mending, or a change
    QList<QByteArray> garbled = SampleLines();
    // The letter O stands where a digit belongs, so this line is no number while the header stays
    // good.
    garbled[3] = "2O2";
    QTest::newRow("damaged header, mended at load") << "Hall of fame\r\n" + Joined(SampleLines(), "\r\n") << int(aLoad);
    QTest::newRow("damaged place, first change") << "Halls of fame\r\n" + Joined(garbled, "\r\n") << int(aUpdate);
    QTest::newRow("damaged place, clear") << "Halls of fame\r\n" + Joined(garbled, "\r\n") << int(aClear);
}

void TestHallsUnprivileged::damagedFileInReadOnlyFolder()
{
    // No copy of the damaged bytes can be kept there, so the save is refused
    // with the reason, and the file keeps them.
    QFETCH(QByteArray, content);
    QFETCH(int, action);
    QVERIFY(WriteBytes(File(), content));
    // The file itself stays writable, and savedWhereTheFolderAllows() expects a sound one to be
    // rewritten in place in such a folder. Here the damage rules that out, because the old bytes
    // would be lost.
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), 0500) == 0);
    THalls halls(File());
    // Loading a file with a damaged place has to succeed without a save; the refusal comes with
    // the first change. For aLoad, the load is the action under test and is left to Act().
    if (action != aLoad)
        halls.Load({});
    try {
        Act(halls, TAction(action), [](THallTable&) { return true; });
        QFAIL("the damaged file was written over");
    } catch (const THallsError& error) {
        const QString failure = QString::fromUtf8(error.what());
        QVERIFY2(failure.contains(FDir->filePath("Halls.dat")) && failure.contains("no copy of it could be kept")
                     && failure.contains("Permission denied"),
                 error.what());
    }
    QCOMPARE(ReadBytes(File()), content);
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

QTEST_GUILESS_MAIN(TestHallsUnprivileged)
#include "tst_halls_unprivileged.moc"
