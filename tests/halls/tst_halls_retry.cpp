// A save that fails after it began leaves it unknown whether the new table
// reached the file. The retry must enter the result exactly once either way:
// faults come from the faulty-disk library, preloaded.

#include "FaultyDisk.h"
#include "Halls.h"
#include "HallsFile.h"
#include "WinForm.h"
#include "WinFormFixture.h"

#include "ModalResult.h"
#include "SoftButt.h"

#include "FindChild.h"
#include "MessageBoxAnswerer.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QtTest>

#include <unistd.h>

using namespace HallsFile;
using namespace WinFormFixture;

namespace {

enum TFault {
    fSyncFails,
    fShortWriteThenEio,
    // The new table is written whole, the sync fails, and the write that
    // would put the old bytes back fails too: the failed save has landed.
    fLandedThenSyncFails,
};
// The in-place path is taken for a file with a second hard link.
enum TSavePath { spReplaced, spInPlace };

const QStringList Entered{"L3P1=10", "L3P2=20", "Ann=30", "L3P3=30", "L3P4=40"};

}  // namespace

class TestHallsRetry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void retryEntersOnce_data();
    void retryEntersOnce();
    void anotherEntryIsNoRetry();
    void dialogRetryCloses();

private:
    void Arm(TFault fault, const TFixture& fixture) const;
    static bool Prepare(const TFixture& fixture, TSavePath path);

    TFaultyDisk FDisk;
};

void TestHallsRetry::initTestCase()
{
    QVERIFY2(FDisk.Loaded(), "the faulty-disk library is not preloaded");
}

void TestHallsRetry::cleanup()
{
    FDisk.DisarmAll();
}

void TestHallsRetry::Arm(TFault fault, const TFixture& fixture) const
{
    const QByteArray path = fixture.Dir.path().toLocal8Bit();
    switch (fault) {
    case fSyncFails:
        FDisk.FailSyncIn(path.constData());
        break;
    case fShortWriteThenEio:
        FDisk.ShortWriteThenEioIn(path.constData(), 100);
        break;
    case fLandedThenSyncFails:
        FDisk.FailSyncIn(path.constData());
        // "Ann" and "30" take the place of "L3P5" and "50": one byte less.
        FDisk.ShortWriteThenEioIn(path.constData(), long(fixture.File().size()) - 1);
        break;
    }
}

bool TestHallsRetry::Prepare(const TFixture& fixture, TSavePath path)
{
    return path == spReplaced
           || ::link(fixture.Halls.File().c_str(), fixture.Dir.filePath("Second.dat").toLocal8Bit()) == 0;
}

void TestHallsRetry::retryEntersOnce_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("path");
    QTest::newRow("sync fails, replaced") << int(fSyncFails) << int(spReplaced);
    QTest::newRow("sync fails, in place") << int(fSyncFails) << int(spInPlace);
    QTest::newRow("short write then EIO, replaced") << int(fShortWriteThenEio) << int(spReplaced);
    QTest::newRow("short write then EIO, in place") << int(fShortWriteThenEio) << int(spInPlace);
    QTest::newRow("landed, then the sync fails") << int(fLandedThenSyncFails) << int(spInPlace);
}

void TestHallsRetry::retryEntersOnce()
{
    QFETCH(int, fault);
    QFETCH(int, path);
    TFixture fixture;
    QVERIFY(Prepare(fixture, TSavePath(path)));
    fixture.Halls.Load({});

    Arm(TFault(fault), fixture);
    QVERIFY_THROWS_EXCEPTION(THallsError, (void)fixture.Halls.Enter(Level, 30, "Ann"));
    FDisk.DisarmAll();
    const QStringList afterFailure = fixture.TableInFile();
    QVERIFY2(afterFailure == (fault == fLandedThenSyncFails ? Entered : SampleTable()),
             qPrintable(afterFailure.join(' ')));

    const THalls::TEntry retry = fixture.Halls.Enter(Level, 30, "Ann");
    QCOMPARE(retry.Outcome, THalls::TOutcome::Done);
    QCOMPARE(retry.Place, 3);
    QCOMPARE(fixture.TableInFile(), Entered);
    QCOMPARE(fixture.Table(), Entered);
}

void TestHallsRetry::anotherEntryIsNoRetry()
{
    // Only the same result again is a retry: a different one that finds the
    // failed save landed is entered beside it.
    TFixture fixture;
    QVERIFY(Prepare(fixture, spInPlace));
    fixture.Halls.Load({});
    Arm(fLandedThenSyncFails, fixture);
    QVERIFY_THROWS_EXCEPTION(THallsError, (void)fixture.Halls.Enter(Level, 30, "Ann"));
    FDisk.DisarmAll();
    QCOMPARE(fixture.TableInFile(), Entered);

    const THalls::TEntry other = fixture.Halls.Enter(Level, 30, "Bob");
    QCOMPARE(other.Outcome, THalls::TOutcome::Done);
    QCOMPARE(other.Place, 3);
    QCOMPARE(fixture.TableInFile(), (QStringList{"L3P1=10", "L3P2=20", "Bob=30", "Ann=30", "L3P3=30"}));
}

void TestHallsRetry::dialogRetryCloses()
{
    // The failed Ok shows the error and leaves the dialog open; the next Ok
    // finds the table in the file and closes with modal result 1.
    TFixture fixture;
    QVERIFY(Prepare(fixture, spInPlace));
    fixture.Halls.Load({});
    const TMessageBoxAnswerer boxes;
    QStringList afterFailure;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        if (QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
            QTest::keyClicks(edit, "Ann");
        Arm(fLandedThenSyncFails, fixture);
        ClickChild(*shown, "SoftButt1");
        FDisk.DisarmAll();
        QVERIFY(shown->isVisible());
        afterFailure = fixture.TableInFile();
        ClickChild(*shown, "SoftButt1");
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(mrOk));
    QCOMPARE(boxes.Texts().size(), 1);
    QCOMPARE(afterFailure, Entered);
    QCOMPARE(fixture.TableInFile(), Entered);
    QCOMPARE(fixture.Table(), Entered);
}

MARVOLET_TEST_MAIN(TestHallsRetry, taToolkit)
#include "tst_halls_retry.moc"
