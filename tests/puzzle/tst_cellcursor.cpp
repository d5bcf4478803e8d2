/*
 * Tests the keyboard cursor on the board: how it appears, moves, stops at the edges and makes
 * moves, and where it stands after another board is asked for. A test lays out a clear custom
 * board with PlayClear, feeds a string of letters to Command, and compares the game's cursor with
 * the one the fake window shows. BoardAfterMoves then works out the cells from the moves that
 * should have been made, without using the game's own move code.
 */
#include "Game.h"
#include "Levels.h"

#include "FakeGameWindow.h"
#include "GameSetup.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QtTest>

#include <optional>

namespace {

// A custom game of the size, laid out on the window's screen, every cell clear.
void PlayClear(TGame& game, int width, int height)
{
    // The size comes first, because choosing the custom level starts a game at the size chosen
    // last. That game is scrambled, so the board is cleared after it, not before.
    game.ChooseCustomSize(width, height);
    game.ChooseLevel(CustomLevel);
    SetUpBoard(game);
}

// The board's commands by letter: L, R, U, D for the arrows, S for the move
// key, H for the mouse click that hides the cursor.
void Command(TGame& game, const QString& letters)
{
    for (const QChar letter : letters)
        switch (letter.unicode()) {
        case u'L':
            game.MoveCellCursor(-1, 0);
            break;
        case u'R':
            game.MoveCellCursor(1, 0);
            break;
        case u'U':
            game.MoveCellCursor(0, -1);
            break;
        case u'D':
            game.MoveCellCursor(0, 1);
            break;
        case u'S':
            game.MoveAtCellCursor();
            break;
        case u'H':
            game.HideCellCursor();
            break;
        // QFAIL leaves only this function. The failure is recorded, but the calling test runs on
        // to its own checks.
        default:
            QFAIL("unknown command letter");
        }
}

// Whether the board is the all-clear one after the moves at the cells.
bool BoardAfterMoves(const TGame& game, const QList<QPoint>& moves)
{
    for (int x = 1; x <= game.FieldWidth(); ++x)
        for (int y = 1; y <= game.FieldHeight(); ++y) {
            // A move counts once for a cell in its row or column, also for its own cell, which is
            // in both. After (1, 1) and (2, 1), cell (3, 1) has two flips and is clear, while (1,
            // 2) has one and is set.
            int flips = 0;
            for (const QPoint& m : moves)
                flips += m.x() == x || m.y() == y ? 1 : 0;
            if (game.Cells().at(x, y) != flips % 2)
                return false;
        }
    return true;
}

// The cursor the window shows is the game's.
bool WindowShowsTheCursor(const TGame& game, const TFakeGameWindow& window)
{
    // A hidden cursor still has a position in the game, but the window must show none, so the two
    // are compared as optionals.
    return window.CellCursor
           == (game.CellCursorShown() ? std::optional<TCellPos>(game.CellCursor()) : std::optional<TCellPos>());
}

}  // namespace

class TestCellCursor : public QObject {
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void newBoardKeepsTheCursorOnIt_data();
    void newBoardKeepsTheCursorOnIt();
    void refusedBoardKeepsTheShownOne_data();
    void refusedBoardKeepsTheShownOne();
};

void TestCellCursor::commands_data()
{
    QTest::addColumn<QSize>("field");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QList<QPoint>>("moves");
    // Every command that places a shown cursor tells the window, so that a
    // screen reader names the cell again even when the cursor stood still.
    QTest::addColumn<int>("shows");
    QTest::newRow("hidden at the start") << QSize(4, 4) << "" << QPoint(1, 1) << false << QList<QPoint>{} << 0;
    QTest::newRow("first arrow only shows") << QSize(4, 4) << "R" << QPoint(1, 1) << true << QList<QPoint>{} << 1;
    QTest::newRow("first move key only shows") << QSize(4, 4) << "S" << QPoint(1, 1) << true << QList<QPoint>{} << 1;
    // The first R only shows the cursor at (1, 1). The rest lead over (2, 1), (3, 1), (3, 2), (3,
    // 3) and (2, 3) to (2, 2). All seven letters count as shows.
    QTest::newRow("arrows move once shown") << QSize(4, 4) << "RRRDDLU" << QPoint(2, 2) << true << QList<QPoint>{} << 7;
    QTest::newRow("stops at the left and the top")
        << QSize(4, 4) << "LLLUUU" << QPoint(1, 1) << true << QList<QPoint>{} << 6;
    // One R shows the cursor, four take it to column 5 and the last four are stopped there, yet
    // all nine are told to the window.
    QTest::newRow("stops at the right") << QSize(5, 3) << "RRRRRRRRR" << QPoint(5, 1) << true << QList<QPoint>{} << 9;
    QTest::newRow("stops at the bottom") << QSize(5, 3) << "DDDDDDD" << QPoint(1, 3) << true << QList<QPoint>{} << 7;
    QTest::newRow("far corner of 20x20") << QSize(20, 20) << QString(25, u'R') + QString(25, u'D') << QPoint(20, 20)
                                         << true << QList<QPoint>{} << 50;
    // D shows the cursor and the next three letters bring it to (3, 2), which makes four shows. S
    // on a shown cursor flips cells without placing it, so it adds none.
    QTest::newRow("move key moves at the cursor")
        << QSize(5, 4) << "DRRDS" << QPoint(3, 2) << true << QList<QPoint>{{3, 2}} << 4;
    QTest::newRow("the same key again undoes it")
        << QSize(5, 4) << "DRRDSS" << QPoint(3, 2) << true << QList<QPoint>{{3, 2}, {3, 2}} << 4;
    QTest::newRow("moves follow the cursor")
        << QSize(4, 4) << "RSRSD" << QPoint(2, 2) << true << QList<QPoint>{{1, 1}, {2, 1}} << 3;
    QTest::newRow("a click hides it") << QSize(4, 4) << "RRDH" << QPoint(2, 2) << false << QList<QPoint>{} << 3;
    QTest::newRow("hiding a hidden cursor does nothing")
        << QSize(4, 4) << "HH" << QPoint(1, 1) << false << QList<QPoint>{} << 0;
    QTest::newRow("after a click the next arrow shows it where it was")
        << QSize(4, 4) << "RRDHL" << QPoint(2, 2) << true << QList<QPoint>{} << 4;
    QTest::newRow("after a click the move key only shows it")
        << QSize(4, 4) << "RRDHS" << QPoint(2, 2) << true << QList<QPoint>{} << 4;
}

void TestCellCursor::commands()
{
    QFETCH(QSize, field);
    QFETCH(QString, commands);
    QFETCH(QPoint, cursor);
    QFETCH(bool, shown);
    QFETCH(QList<QPoint>, moves);
    QFETCH(int, shows);
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    PlayClear(game, field.width(), field.height());
    // Reset after the set-up, so that only the row's own commands are counted.
    window.CellCursorShows = 0;

    Command(game, commands);
    QCOMPARE(game.CellCursor(), (TCellPos{cursor.x(), cursor.y()}));
    QCOMPARE(game.CellCursorShown(), shown);
    QVERIFY(WindowShowsTheCursor(game, window));
    QCOMPARE(window.CellCursorShows, shows);
    QVERIFY(BoardAfterMoves(game, moves));
}

void TestCellCursor::newBoardKeepsTheCursorOnIt_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QSize>("next");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("shown");
    // Each coordinate is brought in on its own, to the nearest cell of the new board: (8, 8)
    // becomes (3, 3) here, while (8, 2) in the next row becomes (3, 2) and keeps its row.
    QTest::newRow("far corner onto 3x3") << QString(9, u'R') + QString(9, u'D') << QSize(3, 3) << QPoint(3, 3) << true;
    QTest::newRow("right edge onto 3x3") << "RRRRRRRRD" << QSize(3, 3) << QPoint(3, 2) << true;
    QTest::newRow("bottom edge onto 3x3") << "RRDDDDDD" << QSize(3, 3) << QPoint(2, 3) << true;
    QTest::newRow("inside both") << "RRD" << QSize(3, 3) << QPoint(2, 2) << true;
    QTest::newRow("onto a wider, shorter board")
        << QString(9, u'R') + QString(9, u'D') << QSize(12, 4) << QPoint(8, 4) << true;
    QTest::newRow("a larger board keeps it") << "RRRD" << QSize(10, 10) << QPoint(3, 2) << true;
    QTest::newRow("hidden, it stays hidden on the board")
        << QString(9, u'R') + "H" << QSize(3, 3) << QPoint(3, 1) << false;
}

void TestCellCursor::newBoardKeepsTheCursorOnIt()
{
    QFETCH(QString, commands);
    QFETCH(QSize, next);
    QFETCH(QPoint, cursor);
    QFETCH(bool, shown);
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    PlayClear(game, 8, 8);
    Command(game, commands);

    PlayClear(game, next.width(), next.height());
    QCOMPARE(game.CellCursor(), (TCellPos{cursor.x(), cursor.y()}));
    QCOMPARE(game.CellCursorShown(), shown);
    QVERIFY(WindowShowsTheCursor(game, window));
    // The move key, which shows a hidden cursor first, makes the move at the
    // cell the cursor was brought onto.
    Command(game, shown ? QStringLiteral("S") : QStringLiteral("SS"));
    // A cursor drawn in the right place but kept elsewhere by the game would flip another cross
    // and fail here.
    QVERIFY(BoardAfterMoves(game, {cursor}));
}

void TestCellCursor::refusedBoardKeepsTheShownOne_data()
{
    // On a 640 × 480 screen an 18 × 11 board is laid out, and a field wider
    // or taller than that is refused: the window keeps showing the board
    // before it, and the cursor stays on that board's cells.
    QTest::addColumn<QSize>("refused");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("moves");
    // (18, 11) lies inside 19 × 11, so the move key flips its cross there. It lies outside 3 × 12,
    // where the key must leave the board clear and not throw.
    QTest::newRow("wider field: the cursor's cell is in play") << QSize(19, 11) << QPoint(18, 11) << true;
    QTest::newRow("taller and narrower field: the cursor's cell is not in play")
        << QSize(3, 12) << QPoint(18, 11) << false;
}

void TestCellCursor::refusedBoardKeepsTheShownOne()
{
    QFETCH(QSize, refused);
    QFETCH(QPoint, cursor);
    QFETCH(bool, moves);
    TFakeGameWindow window;
    window.Screen = {640, 480};
    TGame game(window, ReplayableSeeds());
    PlayClear(game, 18, 11);
    Command(game, QString(20, u'R') + QString(20, u'D'));
    // From here the game's field is the refused one while the window still shows 18 × 11. The
    // single message and the unchanged layout width below confirm that the new game was refused.
    game.ChooseCustomSize(refused.width(), refused.height());
    game.ChooseLevel(CustomLevel);
    QCOMPARE(window.Messages.size(), std::size_t(1));
    QCOMPARE(window.LayoutWidth, 18);
    SetUpBoard(game);

    // R and D must stop at the edges of the board shown, not of the field: on the 19 × 11 field
    // the cursor may not enter column 19, which the window does not show.
    Command(game, QStringLiteral("RDS"));
    QCOMPARE(game.CellCursor(), (TCellPos{cursor.x(), cursor.y()}));
    QVERIFY(WindowShowsTheCursor(game, window));
    QVERIFY(BoardAfterMoves(game, moves ? QList<QPoint>{cursor} : QList<QPoint>{}));
}

QTEST_GUILESS_MAIN(TestCellCursor)

#include "tst_cellcursor.moc"
