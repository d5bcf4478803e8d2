#include "FakeGameWindow.h"
#include "Game.h"
#include "Levels.h"

#include <QtTest>

#include <algorithm>

namespace {

const char* const RefusalText = "Please increase your display resolution to play with this field size!";

int CheckedCount(const TFakeGameWindow& window)
{
    return static_cast<int>(std::count(window.Checked.begin(), window.Checked.end(), true));
}

// A board one move from solved: on 3 × 3 pressing all nine cells sets all,
// so pressing eight of them leaves (3, 3) as the winning move.
void PrepareOneMoveFromWin(TGame& game, TFakeGameWindow& window)
{
    window.Tag = bmScrambling;
    game.ResetBoard();
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            if (x != 3 || y != 3)
                game.MoveAt(x, y);
    window.Tag = bmPlaying;
    window.Enabled = true;
}

}  // namespace

class TestGameFlow : public QObject {
    Q_OBJECT

private slots:
    void startUpPlaysEasy();
    void newGameRunsItsStepsInOrder();
    void refusal_data();
    void refusal();
    void clicksDuringTheWaitActWithoutWinCheck();
    void winCheck_data();
    void winCheck();
    void solvedBoardStaysFrozen();
    void choosingALevelDiscardsTheGame();
    void levelTable_data();
    void levelTable();
    void tickCounts_data();
    void tickCounts();
};

void TestGameFlow::startUpPlaysEasy()
{
    TFakeGameWindow window;
    TGame game(window);
    game.StartUp();
    QCOMPARE(int(game.Level()), 2);
    QCOMPARE(game.FieldWidth(), 4);
    QCOMPARE(game.FieldHeight(), 4);
    QVERIFY(window.Checked[2]);
    QCOMPARE(CheckedCount(window), 1);
    QVERIFY(window.Enabled);
    QCOMPARE(game.BoardMode(), int(bmPlaying));
    QCOMPARE(window.Counter, std::string("0"));
    QCOMPARE(window.CursorDepth, 0);
}

void TestGameFlow::newGameRunsItsStepsInOrder()
{
    TFakeGameWindow window;
    TGame game(window);
    game.SetLevel(3);
    game.SetFieldSize(5, 5);
    window.Counter = "17";
    window.Enabled = true;
    game.NewGame1Click();

    const std::vector<std::string> expected{
        "wait cursor", "mode 2",   "timer off", "layout 5x5", "process",
        "counter 0",   "timer on", "mode 1",    "normal cursor"};
    QCOMPARE(window.Log, expected);
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            QCOMPARE(window.Pictures.at(x, y), int(game.Cells().at(x, y)));
}

void TestGameFlow::refusal_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<int>("fieldHeight");
    QTest::addColumn<bool>("refused");
    QTest::newRow("640 wide, 18 columns") << 640 << 480 << 18 << 11 << false;
    QTest::newRow("640 wide, 19 columns") << 640 << 1024 << 19 << 11 << true;
    QTest::newRow("480 high, 12 rows") << 1024 << 480 << 10 << 12 << true;
    QTest::newRow("641 wide, 20 columns") << 641 << 481 << 20 << 20 << false;
    QTest::newRow("800 x 600 is not tested here") << 800 << 600 << 20 << 20 << false;
}

void TestGameFlow::refusal()
{
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(int, fieldWidth);
    QFETCH(int, fieldHeight);
    QFETCH(bool, refused);

    TFakeGameWindow window;
    TGame game(window);
    game.SetLevel(1);
    game.SetFieldSize(3, 3);
    PrepareOneMoveFromWin(game, window);
    game.MoveAt(3, 3);  // solved and frozen
    QCOMPARE(game.BoardMode(), int(bmFrozen));
    const std::string before = window.Counter = "42";
    game.SetLevel(CustomLevel);
    game.SetFieldSize(fieldWidth, fieldHeight);
    window.Width = screenWidth;
    window.Height = screenHeight;
    window.Log.clear();

    game.NewGame1Click();

    QCOMPARE(window.Counter, std::string("0"));
    QVERIFY(window.Enabled);
    QCOMPARE(game.BoardMode(), int(bmPlaying));
    QCOMPARE(window.CursorDepth, 0);
    if (refused) {
        QCOMPARE(window.Messages, std::vector<std::string>{RefusalText});
        QCOMPARE(window.LayoutWidth, 0);
        // The solved 3 × 3 cells stay as they were.
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                QCOMPARE(int(game.Cells().at(x, y)), 1);
        QCOMPARE(game.FieldWidth(), fieldWidth);
        QCOMPARE(int(game.Level()), int(CustomLevel));
        QVERIFY(std::find(window.Log.begin(), window.Log.end(), "timer off") == window.Log.end());
    } else {
        QVERIFY(window.Messages.empty());
        QCOMPARE(window.LayoutWidth, fieldWidth);
        QCOMPARE(window.LayoutHeight, fieldHeight);
    }
}

void TestGameFlow::clicksDuringTheWaitActWithoutWinCheck()
{
    TFakeGameWindow window;
    TGame game(window);
    game.SetLevel(1);
    game.SetFieldSize(3, 3);
    game.SeedSource = [] { return 4711u; };
    bool solvedDuringWait = false;
    window.OnProcessMessages = [&] {
        // A tick and the clicks that solve the board, queued before the
        // scramble ended, arrive here. Try the subsets of the nine moves until
        // one solves it, undoing each that does not.
        game.Timer1Timer();
        for (int subset = 0; subset < 512 && !game.IsSolved(); ++subset) {
            const auto press = [&] {
                for (int i = 0; i < 9; ++i)
                    if (subset & (1 << i))
                        game.MoveAt(i / 3 + 1, i % 3 + 1);
            };
            press();
            if (!game.IsSolved())
                press();
        }
        solvedDuringWait = game.IsSolved();
    };
    game.NewGame1Click();
    QVERIFY(solvedDuringWait);
    QVERIFY(window.Rankings.empty());
    QCOMPARE(window.Counter, std::string("0"));
    QCOMPARE(game.BoardMode(), int(bmPlaying));
    QVERIFY(window.Enabled);
}

void TestGameFlow::winCheck_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<bool>("ranked");
    QTest::newRow("super easy") << 1 << "37" << true;
    QTest::newRow("impossible in 0 seconds") << 9 << "0" << true;
    QTest::newRow("custom is never ranked") << 10 << "0" << false;
    QTest::newRow("custom after an hour") << 10 << "3600" << false;
}

void TestGameFlow::winCheck()
{
    QFETCH(int, level);
    QFETCH(QString, seconds);
    QFETCH(bool, ranked);

    TFakeGameWindow window;
    TGame game(window);
    game.SetLevel(level);
    game.SetFieldSize(3, 3);
    PrepareOneMoveFromWin(game, window);
    window.Counter = seconds.toStdString();

    game.MoveAt(3, 3);

    QVERIFY(!window.Enabled);
    QCOMPARE(game.BoardMode(), int(bmFrozen));
    QCOMPARE(window.Counter, seconds.toStdString());
    if (ranked)
        QCOMPARE(window.Rankings, std::vector<int>{seconds.toInt()});
    else
        QVERIFY(window.Rankings.empty());
}

void TestGameFlow::solvedBoardStaysFrozen()
{
    TFakeGameWindow window;
    TGame game(window);
    game.SetLevel(2);
    game.SetFieldSize(3, 3);
    PrepareOneMoveFromWin(game, window);
    game.MoveAt(3, 3);
    const int writes = window.PictureWrites;
    for (int x = 1; x <= 3; ++x)
        game.MoveAt(x, 1);
    QVERIFY(game.IsSolved());
    QCOMPARE(window.PictureWrites, writes);
    QCOMPARE(window.Rankings.size(), std::size_t{1});
}

void TestGameFlow::choosingALevelDiscardsTheGame()
{
    TFakeGameWindow window;
    TGame game(window);
    game.StartUp();
    window.Counter = "123";
    for (int level : {9, 1, 1, 5}) {
        window.Log.clear();
        game.ChooseLevel(level);
        QCOMPARE(int(game.Level()), level);
        QCOMPARE(game.FieldWidth(), LevelInfo(level).Columns);
        QCOMPARE(game.FieldHeight(), LevelInfo(level).Rows);
        QVERIFY(window.Checked[static_cast<std::size_t>(level)]);
        QCOMPARE(CheckedCount(window), 1);
        QCOMPARE(window.Counter, std::string("0"));
        QVERIFY(std::find(window.Log.begin(), window.Log.end(),
                          "layout " + std::to_string(game.FieldWidth()) + "x"
                              + std::to_string(game.FieldHeight()))
                != window.Log.end());
    }
    QVERIFY(window.Rankings.empty());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.ChooseLevel(10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.ChooseLevel(0));
}

void TestGameFlow::levelTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("1") << 1 << "&Super Easy  (3X3)" << "Super Easy  (3X3)";
    QTest::newRow("2") << 2 << "&Easy   (4X4)" << "Easy   (4X4)";
    QTest::newRow("3") << 3 << "&Medium   (5X5)" << "Medium   (5X5)";
    QTest::newRow("4") << 4 << "&Hard  (6X6)" << "Hard  (6X6)";
    QTest::newRow("5") << 5 << "&Very Hard   (7X7)" << "Very Hard   (7X7)";
    QTest::newRow("6") << 6 << "S&uper HUMAN   (8X8)" << "Super HUMAN   (8X8)";
    QTest::newRow("7") << 7 << "&Genius  (9X9)" << "Genius  (9X9)";
    QTest::newRow("8") << 8 << "&Phenomen  (10X10)" << "Phenomen  (10X10)";
    QTest::newRow("9") << 9 << "&Impossible  (18X11)" << "Impossible  (18X11)";
    QTest::newRow("10") << 10 << "&Custom" << "Custom";
}

void TestGameFlow::levelTable()
{
    QFETCH(int, level);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QCOMPARE(QString::fromUtf8(LevelInfo(level).Caption), caption);
    QCOMPARE(QString::fromStdString(LevelTitle(level)), title);
}

void TestGameFlow::tickCounts_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first second") << "0" << "1";
    QTest::newRow("outgrows four digits") << "9999" << "10000";
    QTest::newRow("stops at the 32-bit limit") << "2147483647" << "2147483647";
    QTest::newRow("not a number") << "12a" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("beyond 32 bits") << "2147483648" << "";
}

void TestGameFlow::tickCounts()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    TFakeGameWindow window;
    TGame game(window);
    window.Counter = before.toStdString();
    if (after.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, game.Timer1Timer());
        QCOMPARE(window.Counter, before.toStdString());
    } else {
        game.Timer1Timer();
        QCOMPARE(window.Counter, after.toStdString());
    }
}

QTEST_GUILESS_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
