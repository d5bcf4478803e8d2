/*
 * Plays the board from the keyboard and checks the ring that marks the cell under the cursor, then
 * tries the Alt letters of the soft buttons in several languages. The board tests show the form as
 * the active window, lay out a known board, send keys and compare the ring's place and the cells
 * with what is expected. The first board key only brings up the ring, so key strings spend their
 * first letter on that; later arrows move the cursor and Space or Enter makes the move. The letter
 * test goes through the player's windows by name and watches the button instead of the board.
 */
#include "AboutBox.h"
#include "Catalogues.h"
#include "CellCursor.h"
#include "Form1.h"

#include "Counter.h"
#include "SoftButt.h"
#include "SoftPann.h"

#include "FindChild.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "GameSetup.h"
#include "ModalAnswerer.h"
#include "PlayerWindows.h"
#include "TestMain.h"

#include <QAction>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <algorithm>

// Lets a TBoardMode be stored in a test column. The macro has to stand at global scope, hence its
// place before the unnamed namespace.
Q_DECLARE_METATYPE(TBoardMode)

namespace {

// Keys as the window system delivers them: to the active window, whichever
// of its widgets, if any, holds the focus.
void Press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The window handle is null until the form has a native window, so the form must have been
    // shown before any key is pressed.
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// One key per letter: L, R, U, D for the arrows, S for Space.
void PressAll(TForm1& form, const QString& keys)
{
    // An unknown letter marks the test as failed, but it returns from this helper alone, so the
    // caller still runs on.
    for (const QChar key : keys)
        switch (key.unicode()) {
        case u'L':
            Press(form, Qt::Key_Left);
            break;
        case u'R':
            Press(form, Qt::Key_Right);
            break;
        case u'U':
            Press(form, Qt::Key_Up);
            break;
        case u'D':
            Press(form, Qt::Key_Down);
            break;
        case u'S':
            Press(form, Qt::Key_Space);
            break;
        default:
            QFAIL("unknown key letter");
        }
}

// The cells that a move at (x, y) flips from the all-clear board.
bool OnlyCrossSet(TFormFixture& form, int x, int y)
{
    // Every cell is compared with the cross, so an extra set cell fails just as a missing one
    // does. For (2, 1) on a 4 by 4 board the cross is column 2 and row 1, seven cells.
    for (int c = 1; c <= form.Game().FieldWidth(); ++c)
        for (int r = 1; r <= form.Game().FieldHeight(); ++r)
            if ((form.Game().Cells().at(c, r) == 1) != (c == x || r == y))
                return false;
    return true;
}

// Holds for a board where nothing was played, and also after the same move was made twice, since
// the second flips the cells back.
bool AllClear(TFormFixture& form)
{
    for (int c = 1; c <= form.Game().FieldWidth(); ++c)
        for (int r = 1; r <= form.Game().FieldHeight(); ++r)
            if (form.Game().Cells().at(c, r) != 0)
                return false;
    return true;
}

// Whether the ring is up and lies exactly over the button of (x, y).
bool RingOver(TForm1& form, int x, int y)
{
    // Geometries are relative to the parent, and they can be compared because the ring lies on the
    // same board as the buttons.
    const TCellCursor* ring = Child<TCellCursor>(form, "CellCursor");
    const QToolButton* button = CellButton(form, x, y);
    return ring && button && ring->isVisible() && ring->geometry() == button->geometry();
}

}  // namespace

// The tests of the board keys use a fresh form each, so the cursor starts hidden at (1, 1) every
// time.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void firstKeyOnlyShowsTheRing_data();
    void firstKeyOnlyShowsTheRing();
    void arrowsMoveWithinTheBoard_data();
    void arrowsMoveWithinTheBoard();
    void ringShowsOnBothPictures();
    void mouseClickHidesTheRing();
    void moveKeysMakeTheMove_data();
    void moveKeysMakeTheMove();
    void heldMoveKeyMovesOnce();
    void boardModes_data();
    void boardModes();
    void cursorStaysOnASmallerBoard_data();
    void cursorStaysOnASmallerBoard();
    void otherKeysAreLeftAlone();
    void dialogKeepsItsKeys();
    void pictureLetterPressesItsButton_data();
    void pictureLetterPressesItsButton();
};

// Keypad keys arrive with a modifier of their own. It must not make them foreign keys, as Ctrl,
// Shift and Alt do.
void TestKeyboard::firstKeyOnlyShowsTheRing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers();
    QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers();
    QTest::newRow("Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers();
    QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestKeyboard::firstKeyOnlyShowsTheRing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    // On a clear board any move shows up, so the check below proves that the first Space or Enter
    // flipped nothing.
    ClearBoard(form, 4, 4);
    if (const TCellCursor* ring = Child<TCellCursor>(*form, "CellCursor"))
        QVERIFY(ring->isHidden());

    Press(*form, Qt::Key(key), modifiers);
    QVERIFY(RingOver(*form, 1, 1));
    QVERIFY(AllClear(form));
    // The cells never take the focus, whatever the keys did.
    QVERIFY(!qobject_cast<QToolButton*>(QApplication::focusWidget()));
}

void TestKeyboard::arrowsMoveWithinTheBoard_data()
{
    // The first letter only shows the ring. In "RRRDDLU" the other two R lead to (3, 1), DD to (3,
    // 3), L to (2, 3) and U to (2, 2).
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("right once after showing") << 4 << 4 << "RR" << QPoint(2, 1);
    QTest::newRow("down once after showing") << 4 << 4 << "DD" << QPoint(1, 2);
    QTest::newRow("there and back") << 4 << 4 << "RRRDDLU" << QPoint(2, 2);
    QTest::newRow("stops at the left and the top") << 4 << 4 << "LLLUUU" << QPoint(1, 1);
    // Of nine R, one shows the ring, four reach column 5 and four are spent at the edge.
    QTest::newRow("stops at the right") << 5 << 3 << "RRRRRRRRR" << QPoint(5, 1);
    QTest::newRow("stops at the bottom") << 5 << 3 << "DDDDDDD" << QPoint(1, 3);
    QTest::newRow("far corner of 20x20") << 20 << 20 << QString(25, u'R') + QString(25, u'D') << QPoint(20, 20);
    // Keys spent at an edge must not be remembered. Here one R and two D go beyond the corner (3,
    // 3), and a single L and U still have to lead back to (2, 2).
    QTest::newRow("back from the far corner") << 3 << 3 << "RRRRDDDDLU" << QPoint(2, 2);
}

void TestKeyboard::arrowsMoveWithinTheBoard()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, keys);
    QFETCH(QPoint, cell);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    ClearBoard(form, columns, rows);
    PressAll(*form, keys);
    QVERIFY(RingOver(*form, cell.x(), cell.y()));
    // Moving the cursor makes no move.
    QVERIFY(AllClear(form));
}

void TestKeyboard::ringShowsOnBothPictures()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    PlayCustom(form, 4, 4);
    // Sets the cross through (2, 2). In the top row that is (2, 1) alone, so two neighbouring
    // cells show the two pictures.
    SetUpBoard(form.Game(), {{2, 2}});
    const qreal r = form->devicePixelRatio();
    // (2, 1) is set, (3, 1) clear: the ring is yellow between dark lines on both.
    for (const QPoint& cell : {QPoint(2, 1), QPoint(3, 1)}) {
        // The first key only shows the ring at (1, 1); the second U stays on the top row.
        PressAll(*form, QStringLiteral("UR"));
        QVERIFY(RingOver(*form, cell.x(), cell.y()));
        const QImage window = form->grab().toImage();
        const QToolButton* button = CellButton(*form, cell.x(), cell.y());
        if (!button)
            return;
        // The grab covers the whole form, so the button's corner is needed in the form's
        // coordinates. The multiplication by the pixel ratio then gives the pixel in the image.
        const QPoint corner = button->mapTo(form.Form(), QPoint(0, 0));
        const auto at = [&](int dx, int dy) {
            return QColor(window.pixel(qRound((corner.x() + dx) * r), qRound((corner.y() + dy) * r)));
        };
        // Three places along the left and bottom edges are sampled. From the left edge inwards
        // come one dark pixel, two yellow and one dark; 33 is the last row of the 34 pixel button,
        // and 31 lies in the yellow.
        for (const int along : {5, 17, 30}) {
            QCOMPARE(at(0, along), QColor(20, 20, 20));
            QCOMPARE(at(1, along), QColor(255, 230, 0));
            QCOMPARE(at(2, along), QColor(255, 230, 0));
            QCOMPARE(at(3, along), QColor(20, 20, 20));
            QCOMPARE(at(along, 33), QColor(20, 20, 20));
            QCOMPARE(at(along, 31), QColor(255, 230, 0));
        }
        // Inside the ring the picture shows as before.
        const bool set = form.Game().Cells().at(cell.x(), cell.y()) == 1;
        const QImage picture = TForm1TestDoor::CellPicture(*form, set).toImage();
        // The picture starts two pixels inside the button, so point 17 of the button shows point
        // 15 of the picture, both scaled to device pixels.
        QCOMPARE(at(17, 17), QColor(picture.pixel(qRound(15 * r), qRound(15 * r))));
    }
}

void TestKeyboard::mouseClickHidesTheRing()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    ClearBoard(form, 4, 4);
    // R shows the ring, R moves it to (2, 1) and D to (2, 2), away from the cell clicked next.
    PressAll(*form, QStringLiteral("RRD"));
    QVERIFY(RingOver(*form, 2, 2));

    ClickCell(*form, 4, 3);
    if (const TCellCursor* ring = Child<TCellCursor>(*form, "CellCursor"))
        QVERIFY(ring->isHidden());
    // The click plays at the clicked cell and not at the cursor.
    QVERIFY(OnlyCrossSet(form, 4, 3));

    // The next arrow shows the ring where it was.
    PressAll(*form, QStringLiteral("L"));
    // The L is used up by showing the ring. Had it moved the cursor as well, the ring would be at
    // (1, 2).
    QVERIFY(RingOver(*form, 2, 2));
}

void TestKeyboard::moveKeysMakeTheMove_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestKeyboard::moveKeysMakeTheMove()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    ClearBoard(form, 5, 4);
    // D shows the ring, RR leads to (3, 1) and D to (3, 2). Column and row differ, so swapped
    // coordinates would be noticed.
    PressAll(*form, QStringLiteral("DRRD"));
    QVERIFY(RingOver(*form, 3, 2));

    Press(*form, Qt::Key(key), modifiers);
    QVERIFY(OnlyCrossSet(form, 3, 2));
    // The pictures follow, as after a click.
    const auto shown = [&form](int x, int y) {
        const QToolButton* button = CellButton(*form, x, y);
        // A missing button gives an empty image, which fails the comparison with the set picture.
        return button ? ShownPicture(*button) : QImage();
    };
    // Images of different formats never compare equal, so the picture is converted before it is
    // used as the expected one.
    const QImage set = TForm1TestDoor::CellPicture(*form, true).toImage().convertToFormat(QImage::Format_ARGB32);
    // (3, 4) shares the cursor's column and (5, 2) its row, while (1, 1) shares neither and must
    // keep the clear picture.
    QCOMPARE(shown(3, 4), set);
    QCOMPARE(shown(5, 2), set);
    QVERIFY(shown(1, 1) != set);
    QVERIFY(RingOver(*form, 3, 2));

    // The same key again undoes it.
    Press(*form, Qt::Key(key), modifiers);
    QVERIFY(AllClear(form));
}

void TestKeyboard::heldMoveKeyMovesOnce()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    ClearBoard(form, 4, 4);
    PressAll(*form, QStringLiteral("RR"));
    // The last argument tells a first press from an automatic repeat. The events are built by hand
    // because a key click would add a release after each press, and a held key has none.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
    QApplication::sendEvent(form.Form(), &first);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(form.Form(), &repeated);
    }
    // Were the repeats taken as moves, there would be four at (2, 1). An even number cancels out
    // and would leave the board clear.
    QVERIFY(OnlyCrossSet(form, 2, 1));
    // Held arrows do repeat.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(form.Form(), &repeated);
    }
    // Two repeated Down keys lead from (2, 1) to (2, 3), so the repeat flag alone does not make a
    // key ignored.
    QVERIFY(RingOver(*form, 2, 3));
}

void TestKeyboard::boardModes_data()
{
    QTest::addColumn<TBoardMode>("mode");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<TBoardMode>("after");
    // Only the playing mode looks for a win. While scrambling, the same move is made and solves
    // the board, yet the mode stays as it is.
    QTest::newRow("playing: the winning move freezes") << bmPlaying << true << bmFrozen;
    QTest::newRow("scrambling: a move, no win check") << bmScrambling << true << bmScrambling;
    QTest::newRow("frozen: nothing") << bmFrozen << false << bmFrozen;
}

void TestKeyboard::boardModes()
{
    QFETCH(TBoardMode, mode);
    QFETCH(bool, moves);
    QFETCH(TBoardMode, after);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    PlayCustom(form, 3, 3);
    // Leaves the board so that the single move at (3, 3) solves it, and the keys below take the
    // cursor there.
    QVERIFY(SetOneMoveFromSolved(form.Game(), {3, 3}));
    PressAll(*form, QStringLiteral("RRRDDD"));
    QVERIFY(RingOver(*form, 3, 3));
    // Set after the game has started and the cursor is in place, so that only the Space below runs
    // in this mode.
    TGameTestDoor::SetBoardMode(form.Game(), mode);

    Press(*form, Qt::Key_Space);
    // The one move solves the board, so being solved tells whether the move was made at all.
    QCOMPARE(form.Game().IsSolved(), moves);
    QCOMPARE(form.Game().BoardMode(), after);
    // Only the win check stops the count.
    if (const QTimer* timer = Child<QTimer>(*form, "Timer1"))
        QCOMPARE(!timer->isActive(), mode == bmPlaying);
}

void TestKeyboard::cursorStaysOnASmallerBoard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QPoint>("onEight");
    QTest::addColumn<QPoint>("onThree");
    // Each coordinate is limited on its own. Nine R and nine D end at (8, 8), which becomes (3, 3)
    // on the small board; in the next row (8, 2) becomes (3, 2), with the row kept.
    QTest::newRow("far corner") << QString(9, u'R') + QString(9, u'D') << QPoint(8, 8) << QPoint(3, 3);
    QTest::newRow("right edge") << "RRRRRRRRD" << QPoint(8, 2) << QPoint(3, 2);
    QTest::newRow("bottom edge") << "RRDDDDDD" << QPoint(2, 7) << QPoint(2, 3);
    QTest::newRow("inside both") << "RRD" << QPoint(2, 2) << QPoint(2, 2);
}

void TestKeyboard::cursorStaysOnASmallerBoard()
{
    QFETCH(QString, keys);
    QFETCH(QPoint, onEight);
    QFETCH(QPoint, onThree);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    PlayCustom(form, 8, 8);
    PressAll(*form, keys);
    QVERIFY(RingOver(*form, onEight.x(), onEight.y()));

    ClearBoard(form, 3, 3);
    // No key was pressed since the board shrank, so the ring must follow by itself and stay
    // visible.
    QVERIFY(RingOver(*form, onThree.x(), onThree.y()));
    // The ring is already up, so this Space plays at once. It shows that the cursor itself was
    // limited and not just the ring's place.
    Press(*form, Qt::Key_Space);
    QVERIFY(OnlyCrossSet(form, onThree.x(), onThree.y()));

    // A larger board again keeps the cursor where it is, above its new buttons.
    PlayCustom(form, 10, 10);
    // Growing the board does not bring back the old place: after (8, 8) and (3, 3) the cursor is
    // still at (3, 3).
    QVERIFY(RingOver(*form, onThree.x(), onThree.y()));
    // Twelve steps are more than enough to reach column 10 from column 2 or 3; the rest are spent
    // at the edge.
    PressAll(*form, QString(12, u'R'));
    QVERIFY(RingOver(*form, 10, onThree.y()));
    TCellCursor* ring = Child<TCellCursor>(*form, "CellCursor");
    const QToolButton* right = CellButton(*form, 10, onThree.y());
    const TSoftPann* board = Child<TSoftPann>(*form, "SoftPann1");
    if (!ring || !right || !board)
        return;
    QVERIFY(ring->geometry().intersects(right->geometry()));
    // Widgets that share a parent are painted in the order of its child list, later ones on top.
    // Buttons made for the larger board join at the end, so the ring has to be raised again or
    // they would cover it.
    const QList<QObject*> stacking = board->children();
    QVERIFY(stacking.indexOf(ring) > stacking.indexOf(CellButton(*form, 10, 10)));
}

void TestKeyboard::otherKeysAreLeftAlone()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    ClearBoard(form, 4, 4);
    PressAll(*form, QStringLiteral("RR"));
    QVERIFY(RingOver(*form, 2, 1));

    // Arrows and Space with Shift, Ctrl or Alt are no board keys.
    Press(*form, Qt::Key_Right, Qt::ControlModifier);
    Press(*form, Qt::Key_Down, Qt::ShiftModifier);
    Press(*form, Qt::Key_Space, Qt::AltModifier);
    Press(*form, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(RingOver(*form, 2, 1));
    QVERIFY(AllClear(form));

    // F2 starts a new game as before, and the cursor stays.
    form->SetTimerEnabled(false);
    // With the timer stopped and 57 seconds counted, both a zero count and a running timer can
    // only come from the new game.
    TGameTestDoor::SetSeconds(form.Game(), 57);
    Press(*form, Qt::Key_F2);
    const TCounter* counter = Child<TCounter>(*form, "Counter1");
    const QTimer* timer = Child<QTimer>(*form, "Timer1");
    if (!counter || !timer)
        return;
    QCOMPARE(counter->Value(), QStringLiteral("0"));
    QVERIFY(timer->isActive());
    QVERIFY(RingOver(*form, 2, 1));
}

void TestKeyboard::dialogKeepsItsKeys()
{
    // The about box is a child of the main window, but a window of its own:
    // its keys stay with it.
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    ClearBoard(form, 4, 4);
    // The ring is brought up at (1, 1) beforehand, so an arrow that leaked through from the dialog
    // would move it instead of merely showing it.
    PressAll(*form, QStringLiteral("R"));
    const TModalAnswerer answerer = AnswerModal<TAboutBox>([](TAboutBox* about) {
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
            QTest::keyClick(about, key);
        // One of the keys may already have closed the box, so the button is clicked only if the
        // box is still up.
        if (about->isVisible())
            ClickChild(*about, "SoftButt1");
    });
    if (QAction* item = Child<QAction>(*form, "About1"))
        item->trigger();
    QVERIFY(answerer.Done());
    // Had the keys reached the board, Right and Down would have put the ring at (2, 2) and Space
    // would have flipped its cross.
    QVERIFY(RingOver(*form, 1, 1));
    QVERIFY(AllClear(form));
}

void TestKeyboard::pictureLetterPressesItsButton_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("presses");

    // The picture's name only goes into the row's name. The letter travels as a code point in an
    // int, so letters outside ASCII fit the same column as the others.
    const auto row = [](const char* locale, const char* window, const char* button, const char* picture,
                        char32_t letter, bool presses) {
        QTest::addRow("%s, %s, %s, Alt+%s", locale, window, picture, qPrintable(QString::fromUcs4(&letter, 1)))
            << QString::fromLatin1(locale) << QString::fromLatin1(window) << QString::fromLatin1(button) << int(letter)
            << presses;
    };
    for (const char* window : {"field size dialog", "hall of fame", "congratulations", "about box"}) {
        row("en_US", window, "SoftButt1", "Ok", U'O', true);
        // German, French and Italian draw "OK"; Spanish keeps the English picture, its "Aceptar" too long.
        row("de_DE", window, "SoftButt1", "Ok", U'O', true);
        row("es_ES", window, "SoftButt1", "Ok", U'O', true);
        // Russian draws "ОК" in Cyrillic letters, which the Latin O does not press.
        row("ru_RU", window, "SoftButt1", "Ok", U'О', true);
        // Looks the same as the row before, but this letter is code point 79 and the Cyrillic one
        // is 1054.
        row("ru_RU", window, "SoftButt1", "Ok", U'O', false);
    }
    row("en_US", "hall of fame", "SoftButt2", "Clear", U'C', true);
    row("de_DE", "hall of fame", "SoftButt2", "Clear", U'L', true);
    // The English letter must stop working where the language's own picture underlines another.
    row("de_DE", "hall of fame", "SoftButt2", "Clear", U'C', false);
    row("es_ES", "hall of fame", "SoftButt2", "Clear", U'B', true);
    row("tr_TR", "hall of fame", "SoftButt2", "Clear", U'E', true);
    row("tr_TR", "hall of fame", "SoftButt2", "Clear", U'T', false);
    // Russian keeps the English picture of Clear, and its key.
    row("ru_RU", "hall of fame", "SoftButt2", "Clear", U'C', true);
}

// Alt and the letter a soft button's picture underlines press it, in the
// player's language where the picture is drawn in it; another letter does not.
void TestKeyboard::pictureLetterPressesItsButton()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, presses);

    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    const auto shown = std::find_if(PlayerWindows().begin(), PlayerWindows().end(),
                                    [&](const TPlayerWindow& w) { return window == QLatin1String(w.Name); });
    // The name is looked up in the list of windows. A misspelt one has to fail here, before the
    // result is used.
    QVERIFY(shown != PlayerWindows().end());
    bool down = false;
    // Starts at -1, so a callback that never ran or gave up early fails even the rows that expect
    // no click.
    int clicks = -1;
    const bool opened = Opened(shown->Open, QString::fromLatin1(shown->ClassName), [&](const QWidget& dialog) {
        TSoftButt* soft = dialog.findChild<TSoftButt*>(button);
        // The keys go to the dialog's own window, which has to be active for an Alt letter to
        // work.
        if (!soft || !QTest::qWaitForWindowActive(dialog.windowHandle()))
            return;
        // The press is the point here, not what the dialog does on the click.
        QObject::disconnect(soft, &TSoftButt::clicked, nullptr, nullptr);
        // Connected after the line above, which would have cut off the spy along with the dialog's
        // own handlers.
        QSignalSpy clicked(soft, &TSoftButt::clicked);
        // With the letter's own text: the test library spells only ASCII keys itself.
        const QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(&key), 1).toLower();
        // Press and release are sent without a pause. The text is the small letter, as Alt without
        // Shift would type it.
        QTest::sendKeyEvent(QTest::Press, dialog.windowHandle(), Qt::Key(key), text, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, dialog.windowHandle(), Qt::Key(key), text, Qt::AltModifier);
        // Read before any waiting: the button stays down for a moment after the keys and clicks
        // only when it comes up again.
        down = soft->isDown();
        // Only rows that expect a click wait for it; in the others the wait would run until its
        // time is up.
        if (presses)
            static_cast<void>(clicked.wait());
        clicks = int(clicked.count());
    });
    QVERIFY(opened);
    QCOMPARE(down, presses);
    QCOMPARE(clicks, presses ? 1 : 0);
}

MARVOLET_TEST_MAIN(TestKeyboard, taProgram)

#include "tst_keyboard.moc"
