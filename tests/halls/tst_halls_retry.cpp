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
    void retryFindsItsEntry_data();
    void retryFindsItsEntry();
    void correctedNameFailsToo_data();
    void correctedNameFailsToo();
    void dialogRetryCloses_data();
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

void TestHallsRetry::retryFindsItsEntry_data()
{
    // Another copy saves between the failed Ok and its retry, and the player
    // may correct the name meanwhile. Whether or not the failed save landed,
    // the win is in the file once, under the name of the last Ok.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("otherLevel");
    QTest::addColumn<int>("otherSeconds");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("entered");

    const QStringList faster{"L3P1=10", "Dave=15", "L3P2=20", "Ann=30", "L3P3=30"};
    const QStringList fasterCorrected{"L3P1=10", "Dave=15", "L3P2=20", "Anne=30", "L3P3=30"};
    const QStringList correctedEntered{"L3P1=10", "L3P2=20", "Anne=30", "L3P3=30", "L3P4=40"};
    for (const int fault : {int(fLandedThenSyncFails), int(fSyncFails)}) {
        const char* landing = fault == fLandedThenSyncFails ? "landed" : "did not land";
        QTest::addRow("%s, another level saved", landing) << fault << 5 << 5 << "Dave"
                                                          << "Ann" << 3 << Entered;
        QTest::addRow("%s, another level saved, corrected", landing) << fault << 5 << 5 << "Dave"
                                                                     << "Anne" << 3 << correctedEntered;
        QTest::addRow("%s, a faster time saved", landing) << fault << Level << 15 << "Dave"
                                                          << "Ann" << 4 << faster;
        QTest::addRow("%s, a faster time saved, corrected", landing) << fault << Level << 15 << "Dave"
                                                                     << "Anne" << 4 << fasterCorrected;
    }
    // An equal time goes ahead of the entries it equals, so the table shows
    // which of the two saves was first.
    QTest::newRow("landed, the same time saved")
        << int(fLandedThenSyncFails) << Level << 30 << "Bob"
        << "Ann" << 4 << QStringList{"L3P1=10", "L3P2=20", "Bob=30", "Ann=30", "L3P3=30"};
    QTest::newRow("landed, the same time saved, corrected")
        << int(fLandedThenSyncFails) << Level << 30 << "Bob"
        << "Anne" << 4 << QStringList{"L3P1=10", "L3P2=20", "Bob=30", "Anne=30", "L3P3=30"};
    QTest::newRow("did not land, the same time saved")
        << int(fSyncFails) << Level << 30 << "Bob"
        << "Ann" << 3 << QStringList{"L3P1=10", "L3P2=20", "Ann=30", "Bob=30", "L3P3=30"};
}

void TestHallsRetry::retryFindsItsEntry()
{
    QFETCH(int, fault);
    QFETCH(int, otherLevel);
    QFETCH(int, otherSeconds);
    QFETCH(QString, otherName);
    QFETCH(QString, name);
    QFETCH(int, place);
    QFETCH(QStringList, entered);
    TFixture fixture;
    QVERIFY(Prepare(fixture, spInPlace));
    fixture.Halls.Load({});
    Arm(TFault(fault), fixture);
    QVERIFY_THROWS_EXCEPTION(THallsError, (void)fixture.Halls.Enter(Level, 30, "Ann"));
    FDisk.DisarmAll();
    QCOMPARE(fixture.TableInFile(), fault == fLandedThenSyncFails ? Entered : SampleTable());

    THalls other(fixture.Halls.File());
    other.Load({});
    QCOMPARE(other.Enter(otherLevel, otherSeconds, otherName.toStdString()).Outcome, THalls::TOutcome::Done);

    const THalls::TEntry retry = fixture.Halls.Enter(Level, 30, name.toStdString());
    QCOMPARE(retry.Outcome, THalls::TOutcome::Done);
    QCOMPARE(retry.Place, place);
    QCOMPARE(fixture.TableInFile(), entered);
    QCOMPARE(fixture.Table(), entered);
    QCOMPARE(EntriesInFile(fixture.Halls.File(), otherLevel).count(otherName + '=' + QString::number(otherSeconds)),
             qsizetype(1));
}

void TestHallsRetry::correctedNameFailsToo_data()
{
    // The first Ok's save landed; the second, with a corrected name, failed
    // and left the file as it was. Each try is looked for.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entered");
    QTest::newRow("the corrected name again")
        << "Anne" << QStringList{"L3P1=10", "L3P2=20", "Anne=30", "L3P3=30", "L3P4=40"};
    QTest::newRow("back to the first name") << "Ann" << Entered;
}

void TestHallsRetry::correctedNameFailsToo()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entered);
    TFixture fixture;
    QVERIFY(Prepare(fixture, spInPlace));
    fixture.Halls.Load({});
    Arm(fLandedThenSyncFails, fixture);
    QVERIFY_THROWS_EXCEPTION(THallsError, (void)fixture.Halls.Enter(Level, 30, "Ann"));
    FDisk.DisarmAll();
    Arm(fSyncFails, fixture);
    QVERIFY_THROWS_EXCEPTION(THallsError, (void)fixture.Halls.Enter(Level, 30, "Anne"));
    FDisk.DisarmAll();
    QCOMPARE(fixture.TableInFile(), Entered);

    const THalls::TEntry retry = fixture.Halls.Enter(Level, 30, name.toStdString());
    QCOMPARE(retry.Outcome, THalls::TOutcome::Done);
    QCOMPARE(retry.Place, 3);
    QCOMPARE(fixture.TableInFile(), entered);
    QCOMPARE(fixture.Table(), entered);
}

void TestHallsRetry::dialogRetryCloses_data()
{
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QStringList>("entered");
    QTest::newRow("same name") << "" << Entered;
    QTest::newRow("corrected name") << "e" << QStringList{"L3P1=10", "L3P2=20", "Anne=30", "L3P3=30", "L3P4=40"};
}

void TestHallsRetry::dialogRetryCloses()
{
    // The failed Ok shows the error and leaves the dialog open; the next Ok,
    // after the player may have corrected the name, finds the entry in the
    // file and closes with modal result 1.
    QFETCH(QString, correction);
    QFETCH(QStringList, entered);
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
        if (QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
            QTest::keyClicks(edit, correction);
        ClickChild(*shown, "SoftButt1");
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(mrOk));
    QCOMPARE(boxes.Texts().size(), 1);
    QCOMPARE(afterFailure, Entered);
    QCOMPARE(fixture.TableInFile(), entered);
    QCOMPARE(fixture.Table(), entered);
}

MARVOLET_TEST_MAIN(TestHallsRetry, taToolkit)
#include "tst_halls_retry.moc"
