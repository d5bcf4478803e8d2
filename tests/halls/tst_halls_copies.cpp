#include "ChildProcess.h"
#include "HallsFile.h"
#include "HallsTestDoor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace HallsFile;

namespace {

// One copy of the game on the shared file (halls_player.cpp), with the
// faulty-disk library preloaded.
class TCopy {
public:
    // Started reads the copy's first line, unless told not to wait for it
    // yet: then AwaitStart does, so that several copies start side by side.
    enum TStart { sAwait, sLater };
    explicit TCopy(const QString& file, const QStringList& options = {}, TStart start = sAwait)
    {
        FProcess.SetVariable("LD_PRELOAD", HALLS_FAULTY_DISK);
        FProcess.SetOutputs(TChildProcess::otCollect, TChildProcess::otForward);
        FRunning = FProcess.Start(HALLS_PLAYER, QStringList{file} + options);
        if (start == sAwait)
            AwaitStart();
    }
    ~TCopy()
    {
        Quit();
        (void)FProcess.WaitForEnd(5000);
    }
    void AwaitStart()
    {
        if (FRunning)
            Started = Answer();
    }
    // Its commands end, and so does the copy, in its own time.
    void Quit() { FProcess.CloseInput(); }
    TCopy(const TCopy&) = delete;
    TCopy& operator=(const TCopy&) = delete;

    void Send(const QString& command) { (void)FProcess.Write((command + '\n').toUtf8()); }
    // The copy's next line, or "no answer" after ten seconds.
    QString Answer()
    {
        const std::optional<QByteArray> line = FProcess.ReadLine(10000);
        return line ? QString::fromUtf8(*line).trimmed() : QString("no answer");
    }
    QString Ask(const QString& command)
    {
        Send(command);
        return Answer();
    }
    [[nodiscard]] qint64 Pid() const { return FProcess.Pid(); }
    [[nodiscard]] bool Ends(int timeoutMs) { return FProcess.WaitForEnd(timeoutMs); }

    QString Started;

private:
    TChildProcess FProcess;
    bool FRunning = false;
};

// The copy waits for a lock that another holds: a copy without a message
// loop pauses between its tries in a sleep, where the kernel shows it, while
// an idle copy waits in a read of its commands.
bool AsleepBetweenTries(const TCopy& copy)
{
    QFile call(QString("/proc/%1/syscall").arg(copy.Pid()));
    if (!call.open(QIODevice::ReadOnly))
        return false;
    const long number = call.readAll().split(' ').value(0).toLong();
    return number == SYS_nanosleep || number == SYS_clock_nanosleep;
}

// The copy wakes to try again every few milliseconds, so the sight of it is
// true only now and then: once seen asleep between two tries, it waits.
bool StartsWaitingForLock(const TCopy& copy)
{
    return WaitFor([&] { return AsleepBetweenTries(copy); }, 5000);
}

QString Level(const std::filesystem::path& file, int level)
{
    return EntriesInFile(file, level).join(' ');
}

enum TTiming { tOneAfterTheOther, tAtOnce };

// Which locks the file system offers.
enum TLocks { lkFlock, lkFileFlockOnly, lkNoFlock };

}  // namespace

// Two copies of the game on one folder: each change is made to the file as
// it is, under a lock, so no copy undoes another's.
class TestHallsCopies : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bothEntriesSurvive_data();
    void bothEntriesSurvive();
    void fileLockFollowsTheReplacedFile();
    void staleLockFileIsTakenOver();
    void staleLockFileFoundByTenCopiesAtOnce();
    void clearIsNotUndone();
    void unreadableFileIsNeverOverwritten();

private:
    [[nodiscard]] std::filesystem::path File() const;
    [[nodiscard]] QString Path() const;

    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHallsCopies::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestHallsCopies::cleanup()
{
    FDir.reset();
}

std::filesystem::path TestHallsCopies::File() const
{
    return Path().toStdString();
}

QString TestHallsCopies::Path() const
{
    return FDir->filePath("Halls.dat");
}

void TestHallsCopies::bothEntriesSurvive_data()
{
    QTest::addColumn<int>("timing");
    QTest::addColumn<int>("locks");
    QTest::addColumn<bool>("removed");  // the file is gone once both copies have loaded it
    QTest::newRow("one after the other") << int(tOneAfterTheOther) << int(lkFlock) << false;
    QTest::newRow("at once") << int(tAtOnce) << int(lkFlock) << false;
    QTest::newRow("at once, only the file locked") << int(tAtOnce) << int(lkFileFlockOnly) << false;
    QTest::newRow("at once, file removed") << int(tAtOnce) << int(lkFlock) << true;
    QTest::newRow("at once, no flock") << int(tAtOnce) << int(lkNoFlock) << false;
    QTest::newRow("at once, no flock, file removed") << int(tAtOnce) << int(lkNoFlock) << true;
}

void TestHallsCopies::bothEntriesSurvive()
{
    QFETCH(int, timing);
    QFETCH(int, locks);
    QFETCH(bool, removed);
    TCopy ann(Path()), bob(Path());
    QCOMPARE(ann.Started, QString("loaded"));
    QCOMPARE(bob.Started, QString("loaded"));
    if (removed)
        QVERIFY(QFile::remove(Path()));
    const char* const refusal[] = {nullptr, "file-locks-only", "no-locks"};
    if (const char* command = refusal[locks]) {
        QCOMPARE(ann.Ask(command), QString("ok"));
        QCOMPARE(bob.Ask(command), QString("ok"));
    }

    // Ann's copy reads the file for its win; Bob's wins before Ann's is saved
    // (at once) or after.
    QCOMPARE(ann.Ask("hold 3 30 Ann"), QString("holding"));
    if (timing == tAtOnce) {
        bob.Send("win 3 40 Bob");
        QVERIFY2(StartsWaitingForLock(bob), "Bob's copy does not wait for Ann's");
    }
    ann.Send("go");
    QCOMPARE(ann.Answer(), QString("placed 1"));
    if (timing == tOneAfterTheOther)
        bob.Send("win 3 40 Bob");
    QCOMPARE(bob.Answer(), QString("placed 2"));

    const QString both = "Ann=30 Bob=40 Unknown=9999 Unknown=9999 Unknown=9999";
    QCOMPARE(Level(File(), 3), both);
    QCOMPARE(bob.Ask("show 3"), both);
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHallsCopies::fileLockFollowsTheReplacedFile()
{
    // Where only the file can be locked, a copy that waited on the file that a
    // save then renamed over must lock the new file before it goes on;
    // otherwise a third copy finds the new file free and works beside it.
    TCopy ann(Path()), bob(Path()), cy(Path());
    for (TCopy* copy : {&ann, &bob, &cy})
        QCOMPARE(copy->Ask("file-locks-only"), QString("ok"));
    QCOMPARE(ann.Ask("hold 3 30 Ann"), QString("holding"));
    bob.Send("hold 3 40 Bob");
    QVERIFY2(StartsWaitingForLock(bob), "Bob's copy does not wait for Ann's");
    ann.Send("go");
    QCOMPARE(ann.Answer(), QString("placed 1"));
    QCOMPARE(bob.Answer(), QString("holding"));
    cy.Send("win 3 50 Cy");
    QVERIFY2(StartsWaitingForLock(cy), "Cy's copy does not wait for Bob's");
    bob.Send("go");
    QCOMPARE(bob.Answer(), QString("placed 2"));
    QCOMPARE(cy.Answer(), QString("placed 3"));
    QCOMPARE(Level(File(), 3), QString("Ann=30 Bob=40 Cy=50 Unknown=9999 Unknown=9999"));
}

void TestHallsCopies::staleLockFileIsTakenOver()
{
    // Without flock, a copy killed while it held the lock leaves the lock
    // file behind; the next copy sees that its owner is gone and goes on at
    // once instead of giving up after its patience.
    TCopy killed(Path()), next(Path());
    QCOMPARE(killed.Ask("no-locks"), QString("ok"));
    QCOMPARE(next.Ask("no-locks"), QString("ok"));
    QCOMPARE(killed.Ask("hold 3 30 Ann"), QString("holding"));
    QVERIFY(QFile::exists(Path() + ".lock"));
    QCOMPARE(::kill(pid_t(killed.Pid()), SIGKILL), 0);
    QVERIFY(killed.Ends(5000));
    QVERIFY(QFile::exists(Path() + ".lock"));

    QCOMPARE(next.Ask("win 3 40 Bob"), QString("placed 1"));
    QCOMPARE(Level(File(), 3), QString("Bob=40 Unknown=9999 Unknown=9999 Unknown=9999 Unknown=9999"));
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHallsCopies::staleLockFileFoundByTenCopiesAtOnce()
{
    // Ten copies without flock find the same stale lock file at once: one of
    // them takes it over, the others wait their turn, and every win is kept.
    // Each round starts over with a fresh folder, the copies' starts done
    // before the stale lock file is planted.
    constexpr int Copies = 10, Rounds = 5;
    for (int round = 1; round <= Rounds; ++round) {
        init();
        std::vector<std::unique_ptr<TCopy>> copies;
        for (int i = 0; i < Copies; ++i)
            copies.push_back(std::make_unique<TCopy>(Path(), QStringList{}, TCopy::sLater));
        for (const std::unique_ptr<TCopy>& copy : copies) {
            copy->AwaitStart();
            QCOMPARE(copy->Started, QString("loaded"));
            QCOMPARE(copy->Ask("no-locks"), QString("ok"));
        }
        QVERIFY(WriteBytes((Path() + ".lock").toStdString(), "1\nMarvolet\nanother-host\n"));
        QVERIFY(AgeByFileSystemClock(Path() + ".lock", 60));

        // Two copies a level, on levels 1 to 5.
        for (int i = 0; i < Copies; ++i)
            copies[i]->Send(QString("win %1 %2 C%3").arg(i / 2 + 1).arg(10 + i).arg(i));
        // Which of a level's two wins is saved first is the race's to say.
        for (int i = 0; i < Copies; ++i) {
            const QString answer = copies[i]->Answer();
            QVERIFY2(answer == "placed 1" || answer == "placed 2", qPrintable(answer));
        }
        for (int level = 1; level <= Copies / 2; ++level)
            QCOMPARE(Level(File(), level), QString("C%1=%2 C%3=%4 Unknown=9999 Unknown=9999 Unknown=9999")
                                               .arg(2 * level - 2)
                                               .arg(8 + 2 * level)
                                               .arg(2 * level - 1)
                                               .arg(9 + 2 * level));
        for (const std::unique_ptr<TCopy>& copy : copies)
            copy->Quit();
        copies.clear();
        QVERIFY2(StrayFiles(FDir->path()).isEmpty(),
                 qPrintable(QString("round %1: %2").arg(round).arg(StrayFiles(FDir->path()).join(' '))));
    }
}

void TestHallsCopies::clearIsNotUndone()
{
    QVERIFY(WriteBytes(File(), SampleFile()));
    TCopy clearing(Path()), winning(Path());
    QCOMPARE(clearing.Started, QString("loaded"));
    QCOMPARE(winning.Started, QString("loaded"));
    QCOMPARE(winning.Ask("show 1"), QString("N11=101 N12=102 N13=103 N14=104 N15=105"));

    QCOMPARE(clearing.Ask("clear"), QString("cleared"));
    // In the table this copy read at start, 150 seconds earned no place.
    QCOMPARE(winning.Ask("win 1 150 Cy"), QString("placed 1"));

    THalls expected("");
    THallsTestDoor::Level(expected, 1).Names[0] = "Cy";
    THallsTestDoor::Level(expected, 1).Times[0] = 150;
    THalls loaded(File());
    loaded.Load({});
    QCOMPARE(TableText(loaded), TableText(expected));
}

void TestHallsCopies::unreadableFileIsNeverOverwritten()
{
    QVERIFY(WriteBytes(File(), SampleFile()));
    TCopy copy(Path(), {"--fail-reads"});
    QVERIFY2(copy.Started.startsWith("error ") && copy.Started.contains("Input/output error"),
             qPrintable(copy.Started));
    QCOMPARE(copy.Ask("show 2"), QString("Unknown=9999 Unknown=9999 Unknown=9999 Unknown=9999 Unknown=9999"));

    const QString failed = copy.Ask("win 2 5 Dee");
    QVERIFY2(failed.startsWith("error ") && failed.contains("Input/output error"), qPrintable(failed));
    QCOMPARE(ReadBytes(File()), SampleFile());

    QCOMPARE(copy.Ask("mend-reads"), QString("ok"));
    QCOMPARE(copy.Ask("win 2 5 Dee"), QString("placed 1"));
    QCOMPARE(Level(File(), 2), QString("Dee=5 N21=201 N22=202 N23=203 N24=204"));
    QCOMPARE(Level(File(), 9), QString("N91=901 N92=902 N93=903 N94=904 N95=905"));
}

QTEST_GUILESS_MAIN(TestHallsCopies)
#include "tst_halls_copies.moc"
