/*
 * Compares the functions that place the board, its buttons and the window of a new game with
 * tables of worked numbers. Buttons are 34 pixels a side and touch, the first at (2, 2), and
 * columns and rows count from 1. The panel follows from the last button, and the window position
 * rests on halves rounded to the even neighbour, which has a table of its own.
 */
#include "BoardLayout.h"

#include <QtTest>

class TestBoardLayout : public QObject {
    Q_OBJECT

private slots:
    void panelSize_data();
    void panelSize();
    void cellButtonPos_data();
    void cellButtonPos();
    void newGamePos_data();
    void newGamePos();
    void halfToEven_data();
    void halfToEven();
};

void TestBoardLayout::panelSize_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("size");
    // 34 a column plus margins of 2 and 3 gives 3 x 34 + 5 = 107 wide; a row's margins are 2 and
    // 2, so 3 x 34 + 4 = 106 high.
    QTest::newRow("3x3") << 3 << 3 << QSize(107, 106);
    QTest::newRow("4x4") << 4 << 4 << QSize(141, 140);
    QTest::newRow("18x11") << 18 << 11 << QSize(617, 378);
    QTest::newRow("20x20") << 20 << 20 << QSize(685, 684);
}

void TestBoardLayout::panelSize()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, size);
    QCOMPARE(BoardPanelSize(columns, rows), size);
    // The last button's right and bottom edges leave a 3 and a 2 pixel margin.
    const QPoint last = CellButtonPos(columns, rows);
    QCOMPARE(size.width() - (last.x() + CellButtonSide), 3);
    QCOMPARE(size.height() - (last.y() + CellButtonSide), 2);
}

void TestBoardLayout::cellButtonPos_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("first") << 1 << 1 << QPoint(2, 2);
    QTest::newRow("next column, no gap") << 2 << 1 << QPoint(36, 2);
    QTest::newRow("next row, no gap") << 1 << 2 << QPoint(2, 36);
    // Nineteen buttons come before it: 2 + 19 x 34 = 648.
    QTest::newRow("last of 20x20") << 20 << 20 << QPoint(648, 648);
}

void TestBoardLayout::cellButtonPos()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, pos);
    QCOMPARE(CellButtonPos(x, y), pos);
}

void TestBoardLayout::newGamePos_data()
{
    // The windows are the outer sizes of 4 x 4, 20 x 20, 3 x 3 and 18 x 11
    // boards on the desktop the layout was drawn for, 6 pixels wider and 70
    // higher than the board.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("pos");
    // Each position is half the space left over, with the top then raised by 13: (1024 - 147) / 2
    // = 438.5 goes to 438, and (768 - 210) / 2 - 13 = 266.
    QTest::newRow("4x4 on 1024x768") << QSize(1024, 768) << QSize(147, 210) << QPoint(438, 266);
    QTest::newRow("20x20: 166.5 to even 166, top negative") << QSize(1024, 768) << QSize(691, 754) << QPoint(166, -6);
    QTest::newRow("3x3: 455.5 to even 456") << QSize(1024, 768) << QSize(113, 176) << QPoint(456, 283);
    QTest::newRow("4x4 on 800x800") << QSize(800, 800) << QSize(147, 210) << QPoint(326, 282);
    QTest::newRow("20x20 on 800x800") << QSize(800, 800) << QSize(691, 754) << QPoint(54, 10);
    QTest::newRow("18x11 on 640x480") << QSize(640, 480) << QSize(623, 448) << QPoint(8, 3);
    // A window larger than the screen leaves negative space: (640 - 691) / 2 = -25.5 goes to -26,
    // and (480 - 754) / 2 - 13 = -150.
    QTest::newRow("20x20 wider than 640x480, not kept on the screen")
        << QSize(640, 480) << QSize(691, 754) << QPoint(-26, -150);
    QTest::newRow("3x3 on 640x480: 263.5 to even 264, 152 - 13")
        << QSize(640, 480) << QSize(113, 176) << QPoint(264, 139);
    QTest::newRow("4x4 framed by openbox on 1024x768: 440.5 to even 440")
        << QSize(1024, 768) << QSize(143, 204) << QPoint(440, 269);
}

void TestBoardLayout::newGamePos()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, pos);
    QCOMPARE(NewGameWindowPos(screen, window), pos);
}

void TestBoardLayout::halfToEven_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("half");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1: 0.5 to 0") << 1 << 0;
    QTest::newRow("3: 1.5 to 2") << 3 << 2;
    QTest::newRow("5: 2.5 to 2") << 5 << 2;
    QTest::newRow("8") << 8 << 4;
    QTest::newRow("-1: -0.5 to 0") << -1 << 0;
    // Plain integer division drops the fraction toward zero and would give -1 here, as it would
    // give 1 for 3.
    QTest::newRow("-3: -1.5 to -2") << -3 << -2;
    QTest::newRow("-5: -2.5 to -2") << -5 << -2;
    QTest::newRow("-6") << -6 << -3;
    QTest::newRow("-7: -3.5 to -4") << -7 << -4;
}

void TestBoardLayout::halfToEven()
{
    QFETCH(int, value);
    QFETCH(int, half);
    QCOMPARE(HalfToEven(value), half);
}

// The geometry needs only plain values, so no application object is made.
QTEST_APPLESS_MAIN(TestBoardLayout)
#include "tst_boardlayout.moc"
