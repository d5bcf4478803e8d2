/*
 * Tests the course of a game: starting up, asking for a new game, choosing a level, ticking and
 * winning. The game is driven through its handlers, while the fake window logs the calls it
 * receives, keeps the last mode and seconds shown, and can run a hook when the game lets pending
 * events through. The hook plays clicks, ticks and further new games arriving in the middle of a
 * new game. TGameTestDoor puts the level, the seconds or the seed in place directly, without the
 * new game that choosing a level would start.
 */
#include "Game.h"
#include "Levels.h"

#include "BoardSolver.h"
#include "FakeGameWindow.h"
#include "GameSetup.h"

#include <QSize>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Compared in full with the message the window receives, so a change to the game's wording must be
// made here too.
const char* const RefusalText = "Please increase your display resolution to play with this field size!";

using TRankings = std::vector<std::pair<int, std::int32_t>>;

// The game and what its window shows agree on the mode and the seconds.
bool WindowShowsTheGame(const TGame& game, const TFakeGameWindow& window)
{
    return window.ShownMode == game.BoardMode() && window.ShownSeconds == game.Seconds();
}

}  // namespace

class TestGameFlow : public QObject {
    Q_OBJECT

private slots:
    void startUpPlaysEasy();
    void newGameRunsItsStepsInOrder();
    void refusedBoardKeepsTheSolvedOne_data();
    void refusedBoardKeepsTheSolvedOne();
    void acceptedBoardIsLaidOut_data();
    void acceptedBoardIsLaidOut();
    void clicksDuringTheWaitActWithoutWinCheck();
    void newGamesDuringTheWaitNestOneDeep();
    void winCheck_data();
    void winCheck();
    void solvedBoardStaysFrozen();
    void choosingALevelDiscardsTheGame_data();
    void choosingALevelDiscardsTheGame();
    void levelsOutsideTheTableAreRefused();
    void levelTable_data();
    void levelTable();
    void tickCounts_data();
    void tickCounts();
};

void TestGameFlow::startUpPlaysEasy()
{
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    game.StartUp();
    QCOMPARE(game.Level(), 2);
    QCOMPARE(game.FieldWidth(), 4);
    QCOMPARE(game.FieldHeight(), 4);
    QCOMPARE(window.MarkedLevel, 2);
    QVERIFY(window.Enabled);
    QCOMPARE(game.BoardMode(), bmPlaying);
    QCOMPARE(game.Seconds(), 0);
    QVERIFY(WindowShowsTheGame(game, window));
    QCOMPARE(window.CursorDepth, 0);
}

void TestGameFlow::newGameRunsItsStepsInOrder()
{
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::SetLevel(game, 3);
    game.ChooseCustomSize(5, 5);
    // Neither the seconds nor the timer starts at its final value by chance: 17 must be seen going
    // to 0, and the timer switched off and on again.
    TGameTestDoor::SetSeconds(game, 17);
    window.Enabled = true;
    window.Log.clear();
    game.NewGame1Click();

    // The order matters around process, where waiting events run. The counter is set to 0 after
    // it, so a tick handled there is wiped out, and mode 1, the playing mode, comes after it, so
    // clicks handled there meet no win check.
    const std::vector<std::string> expected{"wait cursor", "mode 2",   "timer off", "layout 5x5",   "process",
                                            "counter 0",   "timer on", "mode 1",    "normal cursor"};
    QCOMPARE(window.Log, expected);
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            QCOMPARE(window.Pictures.at(x, y), int(game.Cells().at(x, y)));
}

namespace {

// The rows of the new games below: the custom field asked for and the
// screen it is asked on.
void AddNewGameColumns()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("field");
}

// A solved 3 × 3 game, then a new game asked for on the row's field and screen.
struct TNewGameAfterWin {
    // Declared before Game, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    TFakeGameWindow Window;
    TGame Game{Window, ReplayableSeeds()};

    // Refused or not, a new game must be running afterwards; the caller goes
    // on only when that held.
    void Ask()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, field);
        TGameTestDoor::SetLevel(Game, 1);
        Game.ChooseCustomSize(3, 3);
        QVERIFY(SetOneMoveFromSolved(Game, {3, 3}));
        Game.MoveAt(3, 3);
        QCOMPARE(Game.BoardMode(), bmFrozen);
        TGameTestDoor::SetSeconds(Game, 42);
        // Set directly, because ChooseLevel would start a game at once. The solved 3 × 3 board
        // must still be standing when NewGame1Click is called below.
        TGameTestDoor::SetLevel(Game, CustomLevel);
        Game.ChooseCustomSize(field.width(), field.height());
        Window.Screen = {screen.width(), screen.height()};
        Window.Log.clear();

        Game.NewGame1Click();

        QCOMPARE(Game.Seconds(), 0);
        QVERIFY(Window.Enabled);
        QCOMPARE(Game.BoardMode(), bmPlaying);
        QVERIFY(WindowShowsTheGame(Game, Window));
        QCOMPARE(Window.CursorDepth, 0);
    }
};

}  // namespace

void TestGameFlow::refusedBoardKeepsTheSolvedOne_data()
{
    AddNewGameColumns();
    // Each side has its own limit. Here the height is ample and the width alone refuses 19
    // columns; in the next row the width is ample and the height refuses 12 rows.
    QTest::newRow("640 wide, 19 columns") << QSize(640, 1024) << QSize(19, 11);
    QTest::newRow("480 high, 12 rows") << QSize(1024, 480) << QSize(10, 12);
}

void TestGameFlow::refusedBoardKeepsTheSolvedOne()
{
    QFETCH(QSize, field);
    TNewGameAfterWin after;
    after.Ask();
    // A failed check inside Ask returns from Ask only, so the test has to stop itself before it
    // looks at a game that is not in the expected state.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(after.Window.Messages, std::vector<std::string>{RefusalText});
    // The width is still 0 because no board has been laid out: the 3 × 3 one was set up without a
    // new game. The cells checked next must all still be set, so the refusal has to come before
    // the board is cleared.
    QCOMPARE(after.Window.LayoutWidth, 0);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            QCOMPARE(int(after.Game.Cells().at(x, y)), 1);
    QCOMPARE(after.Game.FieldWidth(), field.width());
    QCOMPARE(after.Game.Level(), CustomLevel);
    const std::vector<std::string>& log = after.Window.Log;
    // A refused game starts the clock again from 0 without the stop that an accepted one makes.
    // The log was emptied after the win, so the stop made by the win check does not count here.
    QVERIFY(std::find(log.begin(), log.end(), "timer off") == log.end());
}

void TestGameFlow::acceptedBoardIsLaidOut_data()
{
    AddNewGameColumns();
    QTest::newRow("640 wide, 18 columns") << QSize(640, 480) << QSize(18, 11);
    // One pixel more on each side than in the row above, and the largest field is accepted: the
    // limits hold up to 640 and 480 and not beyond.
    QTest::newRow("641 wide, 20 columns") << QSize(641, 481) << QSize(20, 20);
    QTest::newRow("800 x 600 is not tested here") << QSize(800, 600) << QSize(20, 20);
}

void TestGameFlow::acceptedBoardIsLaidOut()
{
    QFETCH(QSize, field);
    TNewGameAfterWin after;
    after.Ask();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(after.Window.Messages.empty());
    QCOMPARE(after.Window.LayoutWidth, field.width());
    QCOMPARE(after.Window.LayoutHeight, field.height());
}

void TestGameFlow::clicksDuringTheWaitActWithoutWinCheck()
{
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::SetLevel(game, 1);
    game.ChooseCustomSize(3, 3);
    TGameTestDoor::FixSeed(game, 4711u);
    bool solvedDuringWait = false;
    // Runs inside NewGame1Click, after the scramble and before play begins. The tick would leave
    // the counter at 1 and the clicks would win if the new game did not reset the counter and hold
    // back the win check until later.
    window.OnProcessMessages = [&] {
        // A tick and the clicks that solve the board, queued before the
        // scramble ended, arrive here.
        game.Timer1Timer();
        if (const std::optional<std::vector<TCellPos>> presses = SolveBoard(game))
            for (const TCellPos& cell : *presses)
                game.MoveAt(cell.x, cell.y);
        solvedDuringWait = game.IsSolved();
    };
    game.NewGame1Click();
    // Also fails if the hook never ran, as the flag would still be false. The game then goes on in
    // playing mode with a solved board, since only a move triggers the win check.
    QVERIFY(solvedDuringWait);
    QVERIFY(window.Rankings.empty());
    QCOMPARE(game.Seconds(), 0);
    QCOMPARE(game.BoardMode(), bmPlaying);
    QVERIFY(WindowShowsTheGame(game, window));
    QVERIFY(window.Enabled);
}

void TestGameFlow::newGamesDuringTheWaitNestOneDeep()
{
    // Each new game asked for while the events go through runs at once,
    // inside; it must not let events through again, or the nesting would
    // grow with every game asked for.
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::SetLevel(game, 1);
    int depth = 0;
    int deepest = 0;
    int asked = 0;
    window.OnProcessMessages = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        // The limit of five ends the test even if nesting is allowed: each game would then enter
        // this hook again and depth would reach 6. As it should be, the outer hook asks for all
        // five and depth stays at 1.
        while (asked < 5) {
            ++asked;
            game.NewGame1Click();
        }
        --depth;
    };
    game.NewGame1Click();
    QCOMPARE(asked, 5);
    QCOMPARE(deepest, 1);
    QCOMPARE(game.BoardMode(), bmPlaying);
    QVERIFY(WindowShowsTheGame(game, window));
}

void TestGameFlow::winCheck_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("ranked");
    QTest::newRow("super easy") << 1 << 37 << true;
    // The level is set apart from the field, so level 9 can be won on the 3 × 3 board. Zero
    // seconds is a valid time and must be ranked like any other.
    QTest::newRow("impossible in 0 seconds") << 9 << 0 << true;
    QTest::newRow("custom is never ranked") << 10 << 0 << false;
    QTest::newRow("custom after an hour") << 10 << 3600 << false;
}

void TestGameFlow::winCheck()
{
    QFETCH(int, level);
    QFETCH(int, seconds);
    QFETCH(bool, ranked);

    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::SetLevel(game, level);
    game.ChooseCustomSize(3, 3);
    QVERIFY(SetOneMoveFromSolved(game, {3, 3}));
    window.Enabled = true;
    TGameTestDoor::SetSeconds(game, seconds);

    game.MoveAt(3, 3);

    QVERIFY(!window.Enabled);
    QCOMPARE(game.BoardMode(), bmFrozen);
    QCOMPARE(game.Seconds(), seconds);
    QVERIFY(WindowShowsTheGame(game, window));
    QCOMPARE(window.Rankings, (ranked ? TRankings{{level, seconds}} : TRankings{}));
}

void TestGameFlow::solvedBoardStaysFrozen()
{
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::SetLevel(game, 2);
    game.ChooseCustomSize(3, 3);
    QVERIFY(SetOneMoveFromSolved(game, {3, 3}));
    game.MoveAt(3, 3);
    const int writes = window.PictureWrites;
    // Pressing a whole row on 3 × 3 flips every cell an odd number of times, three in that row and
    // one elsewhere. Had these moves counted, the solved board would end up clear.
    for (int x = 1; x <= 3; ++x)
        game.MoveAt(x, 1);
    QVERIFY(game.IsSolved());
    QCOMPARE(window.PictureWrites, writes);
    QCOMPARE(window.Rankings.size(), std::size_t{1});
}

void TestGameFlow::choosingALevelDiscardsTheGame_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QSize>("field");
    QTest::newRow("impossible") << 9 << QSize(18, 11);
    QTest::newRow("super easy") << 1 << QSize(3, 3);
    // The field was changed to 7 × 5 before the choice, so choosing the same level again must
    // bring back its own 4 × 4 and start anew.
    QTest::newRow("the current level again") << 2 << QSize(4, 4);
    QTest::newRow("custom plays the size chosen last") << CustomLevel << QSize(7, 5);
}

void TestGameFlow::choosingALevelDiscardsTheGame()
{
    QFETCH(int, level);
    QFETCH(QSize, field);
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    game.StartUp();
    game.ChooseCustomSize(7, 5);
    TGameTestDoor::SetSeconds(game, 123);
    window.Log.clear();

    game.ChooseLevel(level);

    QCOMPARE(game.Level(), level);
    QCOMPARE(QSize(game.FieldWidth(), game.FieldHeight()), field);
    QCOMPARE(window.MarkedLevel, level);
    QCOMPARE(game.Seconds(), 0);
    QCOMPARE(game.BoardMode(), bmPlaying);
    QVERIFY(WindowShowsTheGame(game, window));
    // The log was emptied after StartUp, so this entry can only come from the game that the chosen
    // level started.
    const std::string layout = "layout " + std::to_string(field.width()) + "x" + std::to_string(field.height());
    QVERIFY(std::find(window.Log.begin(), window.Log.end(), layout) != window.Log.end());
    QVERIFY(window.Rankings.empty());
}

void TestGameFlow::levelsOutsideTheTableAreRefused()
{
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    // Before the first game there is no size for the custom level to play.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, game.ChooseLevel(CustomLevel));
    game.StartUp();
    window.Log.clear();
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.ChooseLevel(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.ChooseLevel(CustomLevel + 1));
    QCOMPARE(game.Level(), 2);
    // An empty log shows that both levels were refused before the window was touched, not undone
    // afterwards.
    QVERIFY(window.Log.empty());
}

void TestGameFlow::levelTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("1") << 1 << "&Super Easy  (3X3)"
                       << "Super Easy  (3X3)";
    QTest::newRow("2") << 2 << "&Easy   (4X4)"
                       << "Easy   (4X4)";
    QTest::newRow("3") << 3 << "&Medium   (5X5)"
                       << "Medium   (5X5)";
    QTest::newRow("4") << 4 << "&Hard  (6X6)"
                       << "Hard  (6X6)";
    QTest::newRow("5") << 5 << "&Very Hard   (7X7)"
                       << "Very Hard   (7X7)";
    // The ampersand marks the menu's shortcut letter and may stand inside a word. The title drops
    // it and keeps the rest, runs of spaces included.
    QTest::newRow("6") << 6 << "S&uper HUMAN   (8X8)"
                       << "Super HUMAN   (8X8)";
    QTest::newRow("7") << 7 << "&Genius  (9X9)"
                       << "Genius  (9X9)";
    QTest::newRow("8") << 8 << "&Phenomen  (10X10)"
                       << "Phenomen  (10X10)";
    QTest::newRow("9") << 9 << "&Impossible  (18X11)"
                       << "Impossible  (18X11)";
    QTest::newRow("10") << 10 << "&Custom"
                        << "Custom";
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
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    QTest::addColumn<std::int32_t>("before");
    QTest::addColumn<std::int32_t>("after");
    QTest::newRow("first second") << 0 << 1;
    QTest::newRow("outgrows four digits") << 9999 << 10000;
    QTest::newRow("one below the 32-bit limit") << largest - 1 << largest;
    // 2147483647 + 1 would overflow a signed 32-bit number, which C++ leaves undefined, so the
    // counter has to stay at the limit instead of adding.
    QTest::newRow("stops at the 32-bit limit") << largest << largest;
}

void TestGameFlow::tickCounts()
{
    QFETCH(std::int32_t, before);
    QFETCH(std::int32_t, after);
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::SetSeconds(game, before);
    game.Timer1Timer();
    QCOMPARE(game.Seconds(), after);
    QCOMPARE(window.ShownSeconds, after);
}

QTEST_GUILESS_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
