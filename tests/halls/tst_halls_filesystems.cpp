#include "HallsFile.h"
#include "HallsFixture.h"
#include "HallsTestDoor.h"
#include "MountPoint.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace HallsFile;

namespace {

// The file systems a save must get through; each row mounts its own.
enum TFileSystem {
    fsExt3,       // no fallocate: glibc's fallback reads and writes a byte per block
    fsFullTmpfs,  // filled up before the save
    fsBindMount,  // Halls.dat is a file bind-mounted from elsewhere: renames over it are refused
};

ino_t InodeOf(const QString& file)
{
    struct stat info = {};
    return ::stat(file.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

// Writes chunks until the file system is full.
bool Fill(const QString& file)
{
    QFile filler(file);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray chunk(4096, 'f');
    while (filler.write(chunk) == chunk.size()) {
    }
    return true;
}

}  // namespace

// Saves on real file systems that behave unlike ext4. Each row needs root to
// mount, and skips itself with the reason where mounting is impossible.
class TestHallsFilesystems : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void save_data();
    void save();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<QTemporaryDir> FElsewhere;
    std::unique_ptr<TMountPoint> FMount;
};

void TestHallsFilesystems::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    FElsewhere = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid() && FElsewhere->isValid());
}

void TestHallsFilesystems::cleanup()
{
    FMount.reset();
    FDir.reset();
    FElsewhere.reset();
}

void TestHallsFilesystems::save_data()
{
    QTest::addColumn<int>("fileSystem");
    QTest::addColumn<bool>("secondLink");  // a hard link that makes the save go in place
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("name");  // every name of the new table
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("failure");  // empty when the save must succeed
    const QByteArray fresh = FreshFile();
    const QByteArray sample = SampleFile();
    // 45 names of 200 bytes need more than the one page the old file holds.
    const QByteArray wide(200, 'w');
    QTest::newRow("ext3, replaced") << int(fsExt3) << false << sample << QByteArray("Ext") << false << "";
    QTest::newRow("ext3, in place, growing") << int(fsExt3) << true << sample << QByteArray("Ext3fs") << true << "";
    QTest::newRow("ext3, in place, shrinking") << int(fsExt3) << true << fresh << QByteArray("Ext") << true << "";
    QTest::newRow("full tmpfs, fits in place") << int(fsFullTmpfs) << false << fresh << QByteArray("Tmp") << true << "";
    QTest::newRow("full tmpfs, growing within the old room")
        << int(fsFullTmpfs) << false << sample << QByteArray("Tmpfs1") << true << "";
    QTest::newRow("full tmpfs, no room even in place")
        << int(fsFullTmpfs) << false << sample << wide << true << "No space left on device";
    QTest::newRow("bind-mounted file") << int(fsBindMount) << false << sample << QByteArray("Bound") << true << "";
}

void TestHallsFilesystems::save()
{
    QFETCH(int, fileSystem);
    QFETCH(bool, secondLink);
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, name);
    QFETCH(bool, inPlace);
    QFETCH(QString, failure);
    QString folder = FDir->path();
    QString source;  // where the file's bytes really are
    switch (TFileSystem(fileSystem)) {
    case fsExt3: {
        FMount = std::make_unique<TMountPoint>(FDir->path());
        const QString why = FMount->MountExt3(FElsewhere->filePath("ext3.img"), qint64{8} << 20);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        source = FDir->filePath("Halls.dat");
        break;
    }
    case fsFullTmpfs: {
        FMount = std::make_unique<TMountPoint>(FDir->path());
        const QString why = FMount->MountTmpfs(64 * 1024);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        source = FDir->filePath("Halls.dat");
        break;
    }
    case fsBindMount:
        source = FElsewhere->filePath("Real.dat");
        QVERIFY(WriteBytes(FDir->filePath("Halls.dat").toStdString(), ""));
        FMount = std::make_unique<TMountPoint>(FDir->filePath("Halls.dat"));
        break;
    }
    QVERIFY(WriteBytes(source.toStdString(), old));
    if (fileSystem == fsBindMount) {
        const QString why = FMount->Bind(source);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
    }
    const QString file = FDir->filePath("Halls.dat");
    if (secondLink)
        QVERIFY(::link(file.toLocal8Bit().constData(), FDir->filePath("Second.dat").toLocal8Bit().constData()) == 0);
    if (fileSystem == fsFullTmpfs) {
        QVERIFY(Fill(FDir->filePath("filler")));
    }
    const ino_t before = InodeOf(file);

    THalls halls(file.toStdString());
    halls.Load({});
    const std::string newName = name.toStdString();
    QString got;
    try {
        THallsTestDoor::Update(halls, [&](THallTable& table) {
            for (THallLevel& level : table)
                level.Names.fill(newName);
            return true;
        });
    } catch (const THallsError& error) {
        got = QString::fromUtf8(error.what());
    }

    QStringList strays = StrayFiles(folder);
    strays.removeAll("Second.dat");
    strays.removeAll("filler");
    strays.removeAll("lost+found");
    QCOMPARE(strays, QStringList());
    if (!failure.isEmpty()) {
        QVERIFY2(got.contains(failure), qPrintable(got));
        QCOMPARE(ReadBytes(source.toStdString()), old);
        return;
    }
    QCOMPARE(got, QString());
    THalls loaded(file.toStdString());
    loaded.Load({});
    QCOMPARE(TableText(loaded), TableText(halls));
    QCOMPARE(QString::fromStdString(loaded[9].Names[4]), QString::fromUtf8(name));
    QCOMPARE(InodeOf(file) == before, inPlace);
    if (fileSystem == fsBindMount) {
        const QByteArray saved = ReadBytes(file.toStdString());
        FMount.reset();
        QCOMPARE(ReadBytes(source.toStdString()), saved);
    }
}

QTEST_GUILESS_MAIN(TestHallsFilesystems)
#include "tst_halls_filesystems.moc"
