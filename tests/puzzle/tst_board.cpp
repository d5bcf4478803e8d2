/*
 * Tests the board's rules: the cross a move flips, the scramble a seed gives, the solved check,
 * and the limits of field and grid. The usual path is to choose a custom size, lay a known board
 * with SetUpBoard, make moves and compare the cells, written out as text, with the expected row.
 * The mode decides what a move does: scrambling skips the win check, playing runs it, and frozen
 * ignores the move. No game is shared between tests, and the fake window is declared before the
 * game that draws on it, so it outlives the game.
 */
#include "Game.h"
#include "Random.h"

#include "BoardSolver.h"
#include "FakeGameWindow.h"
#include "GameSetup.h"

#include <QList>
#include <QPoint>
#include <QtTest>

#include <chrono>
#include <optional>
#include <set>
#include <vector>

// QTest columns hold meta types, so the enum is declared as one, at global scope, before a column
// of it is added.
Q_DECLARE_METATYPE(TBoardMode)

namespace {

// Rows top to bottom separated by '/', each cell its value: 1 set, 0 clear.
std::string BoardText(const TGame& game)
{
    // Rows are the outer loop, so the text reads like the board on the screen. The separator goes
    // before each row but the first, which leaves none at the end.
    std::string text;
    for (int y = 1; y <= game.FieldHeight(); ++y) {
        if (y > 1)
            text += '/';
        for (int x = 1; x <= game.FieldWidth(); ++x)
            text += game.Cells().at(x, y) == 1 ? '1' : '0';
    }
    return text;
}

bool PicturesMatchCells(const TGame& game, const TFakeGameWindow& window)
{
    for (int x = 1; x <= game.FieldWidth(); ++x)
        for (int y = 1; y <= game.FieldHeight(); ++y)
            if (window.Pictures.at(x, y) != game.Cells().at(x, y))
                return false;
    return true;
}

}  // namespace

class TestBoard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except that a slot ending in _data fills the table
    // for the slot of the same name without the ending. Rename the two together, or the test loses
    // its rows.
    void moveFlipsCross_data();
    void moveFlipsCross();
    void frozenBoardIgnoresMoves();
    void scramblingMovesSkipWinCheck_data();
    void scramblingMovesSkipWinCheck();
    void scrambledBoards_data();
    void scrambledBoards();
    void generatorSequence_data();
    void generatorSequence();
    void seedIsMillisecondsOfTheDay_data();
    void seedIsMillisecondsOfTheDay();
    void everyScrambleIsSolvable();
    void threeByThreeReachesThirtyTwoPatterns();
    void cellsOutsideTheFieldNeverCount();
    void findCellScansTheFieldOnly();
    void acceptedSizesGuardTheirCells_data();
    void acceptedSizesGuardTheirCells();
    void refusedSizesKeepTheField_data();
    void refusedSizesKeepTheField();
    void gridGuardsItsBounds();
};

void TestBoard::moveFlipsCross_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QString>("expected");

    // A press flips width + height - 1 cells, as its own cell lies on both lines but is flipped
    // once: 3 + 3 - 1 = 5 here, 4 + 4 - 1 = 7 in the next row.
    QTest::newRow("3x3 centre flips five") << 3 << 3 << QList<QPoint>{{2, 2}} << "010/111/010";
    QTest::newRow("4x4 corner flips seven") << 4 << 4 << QList<QPoint>{{1, 1}} << "1111/1000/1000/1000";
    QTest::newRow("same cell twice undoes itself") << 4 << 4 << QList<QPoint>{{3, 2}, {3, 2}} << "0000/0000/0000/0000";
    // (1, 1) flips row 1 and column 1, (3, 5) flips row 5 and column 3. The crosses meet at (3, 1)
    // and (1, 5), which are flipped twice and end clear, so the first row reads 110 and the last
    // 011.
    QTest::newRow("crossing moves cancel where they meet")
        << 3 << 5 << QList<QPoint>{{1, 1}, {3, 5}} << "110/101/101/101/011";
    QTest::newRow("moves commute") << 3 << 5 << QList<QPoint>{{3, 5}, {1, 1}} << "110/101/101/101/011";
    QTest::newRow("20x20 far corner") << 20 << 3 << QList<QPoint>{{20, 3}}
                                      << "00000000000000000001/00000000000000000001/11111111111111111111";
}

void TestBoard::moveFlipsCross()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QString, expected);

    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    game.ChooseCustomSize(width, height);
    SetUpBoard(game);
    for (const QPoint& m : moves)
        game.MoveAt(m.x(), m.y());

    QCOMPARE(QString::fromStdString(BoardText(game)), expected);
    QVERIFY(PicturesMatchCells(game, window));
}

void TestBoard::frozenBoardIgnoresMoves()
{
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    game.ChooseCustomSize(3, 3);
    SetUpBoard(game, {}, bmFrozen);
    // Counted after the set-up, so the comparison sees only the ignored move, which must not even
    // redraw unchanged pictures.
    const int writes = window.PictureWrites;

    game.MoveAt(2, 2);

    QCOMPARE(QString::fromStdString(BoardText(game)), QString("000/000/000"));
    QCOMPARE(window.PictureWrites, writes);
}

void TestBoard::scramblingMovesSkipWinCheck_data()
{
    QTest::addColumn<TBoardMode>("mode");
    QTest::addColumn<bool>("timerAfter");
    QTest::addColumn<TBoardMode>("modeAfter");
    QTest::addColumn<int>("rankings");
    QTest::newRow("scrambling: no win check") << bmScrambling << true << bmScrambling << 0;
    QTest::newRow("playing: the win check freezes and ranks") << bmPlaying << false << bmFrozen << 1;
}

void TestBoard::scramblingMovesSkipWinCheck()
{
    QFETCH(TBoardMode, mode);
    QFETCH(bool, timerAfter);
    QFETCH(TBoardMode, modeAfter);
    QFETCH(int, rankings);
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::SetLevel(game, 1);
    game.ChooseCustomSize(3, 3);
    SetUpBoard(game, {}, mode);
    // No new game starts the timer here, so it is switched on by hand; only then does finding it
    // off show that the win check stopped it.
    window.Enabled = true;
    // On 3 × 3 every cell lies on five crosses, so pressing all nine sets all.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            game.MoveAt(x, y);
    // In playing mode the board is solved sooner. The first three presses fill column 1, flipping
    // its cells three times and all others once, so every cell is set. The win check freezes the
    // board there and the other six presses do nothing, while in scrambling mode all nine count.
    QVERIFY(game.IsSolved());
    QCOMPARE(window.Enabled, timerAfter);
    QCOMPARE(game.BoardMode(), modeAfter);
    // Level 1 solved at 0 seconds, once for each win check that found it.
    QCOMPARE(window.Rankings, (std::vector<std::pair<int, std::int32_t>>(static_cast<std::size_t>(rankings), {1, 0})));
}

// The boards a new game scrambles from fixed seeds, worked out by hand from
// the generator and the move rule: 2 × width × height moves, x drawn before y.
void TestBoard::scrambledBoards_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("expected");
    QTest::newRow("3x3 from seed 0") << 0u << 3 << 3 << "000/110/110";
    QTest::newRow("4x4 from seed 4711") << 4711u << 4 << 4 << "1110/1000/0101/1111";
    // This row and the next share a seed and 30 moves with the sides swapped. Were the row drawn
    // first, this board would be the next one with rows and columns exchanged, 01111/00000/01111,
    // so the expected text fixes the order of the draws.
    QTest::newRow("5x3: the column is drawn first") << 12345u << 5 << 3 << "01111/00110/01001";
    QTest::newRow("3x5 from the same seed") << 12345u << 3 << 5 << "000/101/101/101/101";
    QTest::newRow("18x11, 396 moves from the last millisecond of a day")
        << 86399999u << 18 << 11
        << "100100010111010110/111110110110100111/101000111000110101/000001001100100001/"
           "011010011111111000/000101101001111110/110111101110011101/011000110100011101/"
           "010110111110010101/100111000010111100/110010000101001010";
    QTest::newRow("16x16, 512 moves from seed 1")
        << 1u << 16 << 16
        << "1010001100100101/0100100110011111/1000011000001111/1011010001110010/"
           "1000101010000011/1100001110000001/0001011101100000/1000011011101000/"
           "1010111001001111/0110011111101010/1010000001001001/0000101110111110/"
           "1111110001111010/1001011010100010/0010000100111000/1100001011110000";
}

void TestBoard::scrambledBoards()
{
    QFETCH(quint32, seed);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, expected);

    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::FixSeed(game, seed);
    game.ChooseCustomSize(width, height);
    // A board left set from before: the scramble starts from a cleared one.
    SetUpBoard(game, {{1, 1}, {2, 2}});
    game.NewGame1Click();

    QCOMPARE(QString::fromStdString(BoardText(game)), expected);
    QVERIFY(PicturesMatchCells(game, window));
}

void TestBoard::generatorSequence_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<quint32>("range");
    QTest::addColumn<QList<quint32>>("values");
    QTest::addColumn<quint32>("finalSeed");
    // In these rows the last value is the final seed times the range, divided by 2^32 and cut to a
    // whole number: 2884733762 × 100 / 2^32 gives 67.
    QTest::newRow("seed 0") << 0u << 100u << QList<quint32>{0, 3, 86, 20, 27, 67} << 2884733762u;
    QTest::newRow("seed 12345") << 12345u << 20u << QList<quint32>{7, 5, 1, 11, 12, 6} << 1467157059u;
    QTest::newRow("last millisecond of a day") << 86399999u << 18u << QList<quint32>{13, 17, 6, 4} << 994124331u;
    QTest::newRow("wraps modulo 2^32") << 0xFFFFFFFFu << 0xFFFFFFFFu
                                       << QList<quint32>{4160191483u, 866343916u, 2231304097u} << 2231304098u;
}

void TestBoard::generatorSequence()
{
    QFETCH(quint32, seed);
    QFETCH(quint32, range);
    QFETCH(QList<quint32>, values);
    QFETCH(quint32, finalSeed);

    TRandom random;
    random.SetSeed(seed);
    QList<quint32> drawn;
    for (qsizetype i = 0; i < values.size(); ++i)
        drawn.append(random.Random(range));
    QCOMPARE(drawn, values);
    QCOMPARE(random.Seed(), finalSeed);
}

void TestBoard::seedIsMillisecondsOfTheDay_data()
{
    QTest::addColumn<qint64>("sinceEpochNs");
    QTest::addColumn<quint32>("seed");
    const qint64 midnight = 1'798'675'200'000'000'000;  // 2026-12-31T00:00Z
    QTest::newRow("the epoch") << qint64{0} << 0u;
    QTest::newRow("midnight") << midnight << 0u;
    // 45'296'789 milliseconds are 12:34:56.789. The 999'999 nanoseconds left over are cut off, not
    // rounded up.
    QTest::newRow("a nanosecond short of a millisecond") << midnight + 45'296'789'999'999 << 45'296'789u;
    QTest::newRow("the day's last nanosecond") << midnight + 86'399'999'999'999 << 86'399'999u;
    // Times before the epoch count back from midnight, so -1 ms is the last millisecond of the day
    // before. A plain remainder of the negative number would give -1 instead.
    QTest::newRow("the last millisecond before the epoch") << qint64{-1'000'000} << 86'399'999u;
}

void TestBoard::seedIsMillisecondsOfTheDay()
{
    QFETCH(qint64, sinceEpochNs);
    QFETCH(quint32, seed);
    const std::chrono::system_clock::time_point time(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(sinceEpochNs)));
    QCOMPARE(TRandom::SeedAt(time), seed);
}

// For every size, the solver's presses are made on the board and must solve
// it: the cleared board and a scrambled one can each be set whole.
void TestBoard::everyScrambleIsSolvable()
{
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    TGameTestDoor::FixSeed(game, 20261224u);
    const auto solves = [&game] {
        // Without the win check all the presses are made. In playing mode a board solved partway
        // would freeze, and the rest of the solver's answer would go untried.
        TGameTestDoor::SetBoardMode(game, bmScrambling);
        const std::optional<std::vector<TCellPos>> presses = SolveBoard(game);
        if (!presses)
            return false;
        for (const TCellPos& cell : *presses)
            game.MoveAt(cell.x, cell.y);
        return game.IsSolved();
    };
    for (int width = MinFieldSide; width <= MaxFieldSide; ++width)
        for (int height = MinFieldSide; height <= MaxFieldSide; ++height) {
            const QByteArray size = QStringLiteral("%1x%2").arg(width).arg(height).toLatin1();
            game.ChooseCustomSize(width, height);
            SetUpBoard(game);
            QVERIFY2(solves(), size.constData());

            game.NewGame1Click();
            QVERIFY2(solves(), size.constData());
        }
}

void TestBoard::threeByThreeReachesThirtyTwoPatterns()
{
    // Moves commute and undo themselves, so the reachable boards are the
    // sums of the 512 subsets of the nine moves.
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    game.ChooseCustomSize(3, 3);
    std::set<std::string> patterns;
    for (int subset = 0; subset < 512; ++subset) {
        std::vector<TCellPos> moves;
        // Bit i selects the cell (i / 3 + 1, i % 3 + 1): bit 5 is (2, 3) and bit 8 is (3, 3).
        for (int i = 0; i < 9; ++i)
            if (subset & (1 << i))
                moves.push_back({i / 3 + 1, i % 3 + 1});
        SetUpBoard(game, moves, bmScrambling);
        patterns.insert(BoardText(game));
    }
    // 32 is 2^5. Because flips simply add up modulo 2, the subsets spread evenly over the boards,
    // 512 / 32 = 16 to each.
    QCOMPARE(patterns.size(), std::size_t{32});
    QVERIFY(patterns.count("111/111/111") == 1);

    for (std::uint32_t seed : {0u, 1u, 4711u, 86399999u}) {
        TGameTestDoor::FixSeed(game, seed);
        game.NewGame1Click();
        QVERIFY(patterns.count(BoardText(game)) == 1);
    }
}

void TestBoard::cellsOutsideTheFieldNeverCount()
{
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    game.ChooseCustomSize(8, 8);
    SetUpBoard(game, {{5, 5}}, bmScrambling);  // sets cells in column 5 and row 5 only
    game.ChooseCustomSize(3, 3);
    QVERIFY(!game.IsSolved());
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            game.MoveAt(x, y);
    QVERIFY(game.IsSolved());
    // (5, 1) keeps its value from the 8 × 8 board: three of the nine presses lie in row 1, and had
    // they reached past column 3 they would have cleared it. (4, 4) is clear, yet it did not stop
    // the smaller board from counting as solved.
    QCOMPARE(game.Cells().at(5, 1), std::uint8_t{1});
    QCOMPARE(game.Cells().at(4, 4), std::uint8_t{0});
}

void TestBoard::findCellScansTheFieldOnly()
{
    TCellGrid<const int*> buttons;
    static int items[MaxFieldSide][MaxFieldSide];
    for (int x = 1; x <= MaxFieldSide; ++x)
        for (int y = 1; y <= MaxFieldSide; ++y)
            buttons.at(x, y) = &items[x - 1][y - 1];

    QCOMPARE(FindCell(buttons, &items[3][1], 5, 5), std::optional<TCellPos>(TCellPos{4, 2}));
    // items[5][0] belongs to (6, 1), which the grid holds but a 5 × 5 field does not, so nothing
    // is found.
    QCOMPARE(FindCell(buttons, &items[5][0], 5, 5), std::nullopt);
    QCOMPARE(FindCell(buttons, &items[19][19], 20, 20), std::optional<TCellPos>(TCellPos{20, 20}));
}

void TestBoard::acceptedSizesGuardTheirCells_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("smallest") << 3 << 3;
    QTest::newRow("largest") << 20 << 20;
}

void TestBoard::acceptedSizesGuardTheirCells()
{
    QFETCH(int, width);
    QFETCH(int, height);
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    game.ChooseCustomSize(width, height);
    QCOMPARE(game.FieldWidth(), width);
    QCOMPARE(game.FieldHeight(), height);
    // On 3 × 3 the grid still has a cell (4, 1), so the field's own limit must refuse it. On 20 ×
    // 20 the first cell past the field is past the grid too.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.MoveAt(width + 1, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.MoveAt(1, height + 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.MoveAt(0, 1));
}

void TestBoard::refusedSizesKeepTheField_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("too narrow") << 2 << 5;
    QTest::newRow("too wide") << 21 << 5;
    QTest::newRow("too low") << 5 << 0;
    QTest::newRow("too high") << 5 << 21;
}

void TestBoard::refusedSizesKeepTheField()
{
    QFETCH(int, width);
    QFETCH(int, height);
    TFakeGameWindow window;
    TGame game(window, ReplayableSeeds());
    game.ChooseCustomSize(4, 4);
    // Both sides must be checked before either is stored. 5 × 0 has a valid width, and storing it
    // before the height is refused would leave a 5 × 4 field.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.ChooseCustomSize(width, height));
    QCOMPARE(game.FieldWidth(), 4);
    QCOMPARE(game.FieldHeight(), 4);
}

void TestBoard::gridGuardsItsBounds()
{
    TCellGrid<int> grid;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)grid.at(0, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)grid.at(1, 21));
}

// The window is a fake, so a core application without a display is enough. The moc file below is
// included because a Q_OBJECT class declared in a source file needs its generated code there.
QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
