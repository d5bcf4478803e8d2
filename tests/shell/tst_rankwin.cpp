/*
 * Plays games to their end through clicks on the main window and checks what a ranked or unranked
 * time does to the dialog, the hall-of-fame file and the table in memory. Each test builds its own
 * fixture over the same sample, so the rows don't affect one another. The dialog runs modally
 * inside the last click of a win, so an answerer must be set up before the win is played; it
 * records what it sees in the test's local variables and dismisses the dialog. The comparisons
 * follow once the win has returned.
 */
#include "Form1.h"
#include "Halls.h"
#include "WinForm.h"

#include "Game.h"
#include "ModalResult.h"
#include "SoftButt.h"

#include "FindChild.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "GameSetup.h"
#include "HallsFile.h"
#include "HallsTestDoor.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace HallsFile;

namespace {

// What the player does to the dialog after a failed save.
using TRetry = std::function<void(TWinForm&)>;

// A main window over a hall of fame that holds the ranking sample, in a
// folder of its own.
struct TWinFixture {
    TFormFixture Program{[](const std::filesystem::path& file) {
        THalls halls(file);
        FillRankingSample(halls);
        THallsTestDoor::WriteHall(halls);
    }};
    // Members are initialised in the order they are declared, so this must stay below Program,
    // whose path it asks for.
    std::filesystem::path File = Program.HallsPath();

    TWinFixture() { TGameTestDoor::FixSeed(Program.Game(), 20240611u); }

    [[nodiscard]] TForm1* Form() { return Program.Form(); }

    // Plays a game of the level to its end with clicks on the cell buttons,
    // the clock showing seconds when the last cell turns; whether the game
    // ended solved and frozen.
    [[nodiscard]] bool Win(int level, int seconds)
    {
        // The level is chosen first and the seconds set after it, so that they are in place when
        // the clicks finish the game and the time is ranked.
        TGame& game = Program.Game();
        game.ChooseLevel(level);
        TGameTestDoor::SetSeconds(game, seconds);
        return ClickSolution(Program) && game.IsSolved() && game.BoardMode() == bmFrozen;
    }

    // The two tables are read apart because they can differ: this one comes from the file on disk,
    // the next from the hall the running program holds.
    [[nodiscard]] QStringList TableInFile(int level) const { return EntriesInFile(File, level); }
    [[nodiscard]] QStringList TableInMemory(int level) { return Entries(Program.Halls()[level]); }
};

}  // namespace

// Lets a retry function travel in a test data column. The macro has to stand outside the unnamed
// namespace, at global scope.
Q_DECLARE_METATYPE(TRetry)

class TestRankWin : public QObject {
    Q_OBJECT

private slots:
    void rankedWin_data();
    void rankedWin();
    void slowWinOpensNothing();
    void dialogIsMadeOnceAndKept();
    void failedWriteIsRetriedWithoutEnteringTwice_data();
    void failedWriteIsRetriedWithoutEnteringTwice();
    void rankedAgainstTheFileAsItIsNow_data();
    void rankedAgainstTheFileAsItIsNow();
};

void TestRankWin::rankedWin_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("table");

    // An equal time goes ahead of the one already there: 30 against 10, 20, 30, 40, 50 takes place
    // 3, L1P3 moves down to fourth and the old fifth entry drops out.
    QTest::newRow("ties the third") << 1 << 30 << 3
                                    << QStringList{"L1P1=10", "L1P2=20", "Dee=30", "L1P3=30", "L1P4=40"};
    // The last place can still be won by a tie: 50 equals the fifth time and replaces it, with
    // nothing left to move down.
    QTest::newRow("ties the fifth") << 2 << 50 << 5
                                    << QStringList{"L2P1=10", "L2P2=20", "L2P3=30", "L2P4=40", "Dee=50"};
    QTest::newRow("fastest on the largest board")
        << 9 << 3 << 1 << QStringList{"Dee=3", "L9P1=10", "L9P2=20", "L9P3=30", "L9P4=40"};
}

void TestRankWin::rankedWin()
{
    QFETCH(int, level);
    QFETCH(int, seconds);
    QFETCH(int, place);
    QFETCH(QStringList, table);

    TWinFixture fixture;
    fixture.Form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.Form()));

    int shownPlace = 0;
    QString label;
    QWidget* owner = nullptr;
    // The callback writes to the locals above by reference, so they are declared before the
    // answerer and outlive it.
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* form) {
        shownPlace = form->RankPlace();
        if (const QLabel* rank = Child<QLabel>(*form, "Label2"))
            label = rank->text();
        owner = form->parentWidget();
        if (QLineEdit* edit = Child<QLineEdit>(*form, "Edit1"))
            QTest::keyClicks(edit, "Dee");
        ClickChild(*form, "SoftButt1");
    });
    QVERIFY(fixture.Win(level, seconds));
    QVERIFY(answerer.Done());
    QCOMPARE(shownPlace, place);
    if (const QTimer* timer = Child<QTimer>(*fixture.Form(), "Timer1"))
        QVERIFY(!timer->isActive());
    QCOMPARE(label, "You has been ranked as Number " + QString::number(place));
    QCOMPARE(owner, fixture.Form());
    QCOMPARE(fixture.TableInFile(level), table);
    // A win may change the table of its own level and no other, so the remaining levels must still
    // match the sample.
    for (int other = 1; other <= HallLevelCount; ++other)
        if (other != level)
            QCOMPARE(fixture.TableInFile(other), RankingSample(other));
}

// A time slower than the fifth place ends the game without the dialog.
void TestRankWin::slowWinOpensNothing()
{
    TWinFixture fixture;
    fixture.Form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.Form()));
    // No dialog is expected. Should one come up all the same, this closes it, so the test fails at
    // the Done check instead of waiting in the dialog.
    const TModalAnswerer answerer = AnswerModal<TWinForm>([](TWinForm* form) { form->close(); });
    // The fifth time in the sample is 50, so 51 is the first time that misses the table.
    QVERIFY(fixture.Win(4, 51));
    QVERIFY(!answerer.Done());
    if (const QTimer* timer = Child<QTimer>(*fixture.Form(), "Timer1"))
        QVERIFY(!timer->isActive());
    // Stronger than not being shown: the window must not even have been made.
    QVERIFY(TForm1TestDoor::MadeWindows(*fixture.Form()).empty());
    for (int level = 1; level <= HallLevelCount; ++level)
        QCOMPARE(fixture.TableInFile(level), RankingSample(level));
}

void TestRankWin::dialogIsMadeOnceAndKept()
{
    TWinFixture fixture;
    std::vector<TWinForm*> shown;
    // Both wins take 15 seconds on level 1. Fay enters between 10 and 20; Gus then ties with Fay
    // and goes ahead, leaving 10, Gus 15, Fay 15, 20, 30.
    for (const char* name : {"Fay", "Gus"}) {
        const TModalAnswerer answerer = AnswerModal<TWinForm>([&, name](TWinForm* form) {
            shown.push_back(form);
            // The second round meets the same dialog again, so the text is replaced as a whole
            // instead of typed after whatever the edit holds.
            if (QLineEdit* edit = Child<QLineEdit>(*form, "Edit1"))
                edit->setText(QString::fromLatin1(name));
            ClickChild(*form, "SoftButt1");
        });
        QVERIFY(fixture.Win(1, 15));
        QVERIFY(answerer.Done());
    }
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0], shown[1]);
    // The main window has made a single window over both wins, and it is the one that was shown
    // twice.
    QCOMPARE(TForm1TestDoor::MadeWindows(*fixture.Form()), std::vector<QWidget*>{shown[0]});
    QCOMPARE(fixture.TableInFile(1), QStringList({"L1P1=10", "Gus=15", "Fay=15", "L1P2=20", "L1P3=30"}));
}

// After a failed save, the dialog stays open and the table as it was; what
// the player does next decides what is entered.
void TestRankWin::failedWriteIsRetriedWithoutEnteringTwice_data()
{
    QTest::addColumn<TRetry>("retry");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("table");
    const TRetry ok = [](TWinForm& form) { ClickChild(form, "SoftButt1"); };
    QTest::newRow("Ok again") << ok << int(mrOk) << QStringList{"L3P1=10", "L3P2=20", "Hal=30", "L3P3=30", "L3P4=40"};
    // The keys go to the edit as the failed save left it: "Hal" followed by "ey" gives "Haley", so
    // the typed name and the cursor at its end must survive the failure. The row runs after this
    // function has returned, which is why ok is captured by copy.
    QTest::newRow("Ok with the name changed") << TRetry([ok](TWinForm& form) {
        if (QLineEdit* edit = Child<QLineEdit>(form, "Edit1"))
            QTest::keyClicks(edit, "ey");
        ok(form);
    }) << int(mrOk) << QStringList{"L3P1=10", "L3P2=20", "Haley=30", "L3P3=30", "L3P4=40"};
    // Giving up after the failure must leave no trace of the win, so the expected table is the
    // untouched sample.
    QTest::newRow("window closed") << TRetry([](TWinForm& form) { form.close(); }) << int(mrCancel) << RankingSample(3);
}

void TestRankWin::failedWriteIsRetriedWithoutEnteringTwice()
{
    QFETCH(TRetry, retry);
    QFETCH(int, result);
    QFETCH(QStringList, table);
    TWinFixture fixture;
    const QString file = QString::fromStdString(fixture.File.string());
    QString error, errorCaption;
    // These two start at the opposite of what is expected, so the checks fail if the callback
    // never gets as far as setting them.
    bool openAfterFailure = false;
    bool downAfterFailure = true;
    QStringList memoryAfterFailure;
    int shownResult = 0;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* form) {
        if (QLineEdit* edit = Child<QLineEdit>(*form, "Edit1"))
            QTest::keyClicks(edit, "Hal");
        // A folder in the file's place makes the save fail, even for root; the
        // file waits beside it for the retry.
        QVERIFY(QFile::rename(file, file + ".aside"));
        QVERIFY(QDir().mkdir(file));
        {
            // The error box comes up inside this answer: it needs an answerer
            // of its own.
            const TModalAnswerer errorBox = AnswerModal<QMessageBox>([&](QMessageBox* box) {
                error = box->text();
                errorCaption = box->windowTitle();
                box->accept();
            });
            // The click comes back only after the error box has been answered, so the lines below
            // see the dialog as the failure left it.
            ClickChild(*form, "SoftButt1");
        }
        openAfterFailure = form->isVisible();
        if (const TSoftButt* ok = Child<TSoftButt>(*form, "SoftButt1"))
            downAfterFailure = ok->isDown();
        // Read before the retry, while the save has still failed: an entry already in memory here
        // would show up twice after a second Ok.
        memoryAfterFailure = fixture.TableInMemory(3);
        // The folder must go before the file can take its name back, and both steps must come
        // before the retry so that its save can succeed.
        QVERIFY(QDir().rmdir(file));
        QVERIFY(QFile::rename(file + ".aside", file));
        retry(*form);
        shownResult = form->result();
    });
    QVERIFY(fixture.Win(3, 30));
    QVERIFY(answerer.Done());
    QVERIFY2(error.contains(file), qPrintable(error));
    QCOMPARE(errorCaption, QCoreApplication::applicationName());
    QVERIFY(openAfterFailure);
    QVERIFY(!downAfterFailure);
    QCOMPARE(memoryAfterFailure, RankingSample(3));
    QCOMPARE(shownResult, result);
    QCOMPARE(fixture.TableInFile(3), table);
    // Memory must agree with the file in both outcomes: the new table after Ok, the sample after
    // closing.
    QCOMPARE(fixture.TableInMemory(3), result == mrOk ? table : RankingSample(3));
}

enum TMeanwhile { mwCleared, mwFilled };

// Another copy changes the hall of fame between this one's start and its
// win: the win is ranked against the file as it is then.
void TestRankWin::rankedAgainstTheFileAsItIsNow_data()
{
    QTest::addColumn<int>("meanwhile");
    QTest::addColumn<int>("place");  // 0: no dialog
    QTest::addColumn<QStringList>("table");
    // Against the sample, whose fifth time is 50, a time of 60 would earn nothing; in the cleared
    // table it beats 9999 and takes place 1, pushing one Unknown entry out.
    QTest::newRow("cleared: a slow time takes place 1")
        << int(mwCleared) << 1 << QStringList{"Ivy=60", "Unknown=9999", "Unknown=9999", "Unknown=9999", "Unknown=9999"};
    // Against the sample, 20 would tie the second time and be ranked; against 1 to 5 it is slower
    // than them all.
    QTest::newRow("filled: a time that ranked at start earns nothing")
        << int(mwFilled) << 0 << QStringList{"F1=1", "F2=2", "F3=3", "F4=4", "F5=5"};
}

void TestRankWin::rankedAgainstTheFileAsItIsNow()
{
    QFETCH(int, meanwhile);
    QFETCH(int, place);
    QFETCH(QStringList, table);
    TWinFixture fixture;
    // A second hall over the same file plays the other copy. It is made after the fixture, so its
    // changes reach the file while the program is already running.
    THalls other(fixture.File);
    other.Load({});
    if (meanwhile == mwCleared) {
        other.CreateFame();
    } else {
        QVERIFY(THallsTestDoor::Update(other, [](THallTable& levels) {
            for (int p = 1; p <= HallPlaceCount; ++p) {
                // Levels and places count from 0 in the arrays, so index 3 is level 4, the one won
                // below, and place p is stored at p - 1 with a time of p seconds.
                levels[3].Names[p - 1] = "F" + std::to_string(p);
                levels[3].Times[p - 1] = p;
            }
            return true;
        }));
    }
    int shownPlace = 0;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* form) {
        shownPlace = form->RankPlace();
        if (QLineEdit* edit = Child<QLineEdit>(*form, "Edit1"))
            QTest::keyClicks(edit, "Ivy");
        ClickChild(*form, "SoftButt1");
    });
    QVERIFY(fixture.Win(4, meanwhile == mwCleared ? 60 : 20));
    // In the filled case the answerer must stay unused, and shownPlace keeps its initial 0, which
    // is the place that row expects.
    QCOMPARE(answerer.Done(), place != 0);
    QCOMPARE(shownPlace, place);
    QCOMPARE(fixture.TableInFile(4), table);
    // The program must take over the other copy's table even when the win enters nothing: in the
    // filled case memory has to show F1 to F5, not the sample it started with.
    QCOMPARE(fixture.TableInMemory(4), table);
}

// Without the program's last net for errors: one that left a handler would
// end the run, so each must be caught where it happens.
MARVOLET_TEST_MAIN(TestRankWin, taToolkit)

#include "tst_rankwin.moc"
