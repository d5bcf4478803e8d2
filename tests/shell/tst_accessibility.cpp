/*
 * Checks what a screen reader is told of the game: names, descriptions, roles, states and
 * relations, read through Qt's accessibility interfaces. A test typically builds a TFormFixture,
 * brings the game or one of the main window's dialogs into a known state through the test doors,
 * and then compares the interface of a widget with the expected words. Where the seconds matter,
 * the form's timer is switched off first and the ticks or the seconds are set by hand. Some tests
 * also compare screen grabs, so that what is done for the reader leaves the picture as it was.
 */
#include "AboutBox.h"
#include "FindChild.h"
#include "Form1.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "Form3.h"
#include "Form4.h"
#include "Game.h"
#include "GameSetup.h"
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "WinForm.h"

#include "Counter.h"
#include "SoftButt.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using TClicks = std::vector<QPoint>;
// The cells to press, in order: x is the column and y the row, both counted from 1.
Q_DECLARE_METATYPE(TClicks)

// How a cell is pressed: with the mouse, or as a screen reader does, through
// the button's press action.
enum TPress { pMouse, pAction };
Q_DECLARE_METATYPE(TPress)

// One of the program's windows, the main window or one it owns.
using TWindowOf = std::function<QWidget&(TForm1&)>;
// A function rather than a widget, since the rows are built before the test has made its main
// window.
Q_DECLARE_METATYPE(TWindowOf)

namespace {

// What a screen reader is told of the widget.
QString Text(QWidget* widget, QAccessible::Text which)
{
    // Qt answers a null widget with a null interface, so a widget that was not found gives a text
    // that fails the comparison instead of a crash. Qt keeps the interface and owns it; it must
    // not be deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QStringLiteral("<no interface>");
}

// The wording expected for a cell, kept in one place for the tests of moves and of new games.
QString Description(bool set)
{
    return set ? QStringLiteral("green X, set") : QStringLiteral("red O, clear");
}

// A screen reader's press may click the button at once or, animated, a
// moment later; the move is made once that one click has arrived.
bool Press(QToolButton* button, TPress how)
{
    if (!button)
        return false;
    // The simulated click is delivered before mouseClick returns, so there is nothing to wait for.
    if (how == pMouse) {
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
    // A reader can use only the actions a widget lists, so a missing press action counts as a
    // failed press.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    // The spy must listen before the action runs, or a click made at once would be missed and the
    // wait would run out.
    QSignalSpy clicked(button, &QToolButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The wait runs the event loop for up to two seconds, which lets an animated click finish.
    // Exactly one click is asked for, because a second one would undo the move.
    return QTest::qWaitFor([&clicked] { return !clicked.isEmpty(); }, 2000) && clicked.size() == 1;
}

}  // namespace

// Each test function makes a fresh fixture, and one with a _data partner does so again for each
// row, so the rows do not depend on their order.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void cellsFollowTheMoves_data();
    void cellsFollowTheMoves();
    void cellsFollowANewGame();
    void counterTellsTheSeconds();
    void panelsAndCounter_data();
    void panelsAndCounter();
    void buttons_data();
    void buttons();
    void nameEditLabelledByItsQuestion();
    void viewerBoxesCarryLevelTitles_data();
    void viewerBoxesCarryLevelTitles();
    void winRenamesTheBoard_data();
    void winRenamesTheBoard();
    void sizeEditsNamedByTheirLabels_data();
    void sizeEditsNamedByTheirLabels();
    void viewerStartsAtTheFirstLevel();
    void tabWalksTheLevels_data();
    void tabWalksTheLevels();
    void viewerRowsReadInSeconds_data();
    void viewerRowsReadInSeconds();
    void framesAndPictures_data();
    void framesAndPictures();
    void levelItemsAreOneChoice_data();
    void levelItemsAreOneChoice();
};

void TestAccessibility::cellsFollowTheMoves_data()
{
    QTest::addColumn<TPress>("press");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<TClicks>("clicks");
    // Each board is played both ways, which makes eight rows: a reader's press must lead to the
    // same cells as the mouse.
    for (const auto& [how, name] : {std::pair(pMouse, "mouse"), std::pair(pAction, "press action")}) {
        QTest::addRow("%s: one move, 4x4", name) << how << 4 << 4 << TClicks{{2, 3}};
        // The crosses of 1, 1 and 4, 3 meet at 4, 1 and at 1, 3. Those two cells are turned twice
        // and must read as clear again.
        QTest::addRow("%s: crossing moves, 5x3", name) << how << 5 << 3 << TClicks{{1, 1}, {4, 3}};
        // The same cell pressed twice covers its whole cross twice, so the board must be back to
        // clear.
        QTest::addRow("%s: a move undone, 3x3", name) << how << 3 << 3 << TClicks{{2, 2}, {2, 2}};
        // The cross of the corner takes in column 20 and row 20, which share one cell: 39 cells
        // set out of 400.
        QTest::addRow("%s: far corner, 20x20", name) << how << 20 << 20 << TClicks{{20, 20}};
    }
}

void TestAccessibility::cellsFollowTheMoves()
{
    QFETCH(TPress, press);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(TClicks, clicks);
    TFormFixture form;
    // The expected states below are counted from the clicks alone, so the board has to start with
    // its cells clear.
    ClearBoard(form, columns, rows);
    for (const QPoint& click : clicks)
        QVERIFY(Press(CellButton(*form, click.x(), click.y()), press));

    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            // Set where an odd number of the moves' crosses cover the cell.
            int covered = 0;
            // A click counts once for a cell in its column or its row, and the pressed cell, which
            // is in both, still counts once. After a single press of 2, 3, the cell 2, 1 has 1 and
            // is set, while 1, 1 has 0 and stays clear.
            for (const QPoint& click : clicks)
                covered += click.x() == x || click.y() == y ? 1 : 0;
            QToolButton* button = CellButton(*form, x, y);
            const QString where = QStringLiteral("cell %1, %2").arg(x).arg(y);
            QVERIFY2(Text(button, QAccessible::Name) == QStringLiteral("Column %1, row %2").arg(x).arg(y),
                     qPrintable(where));
            QVERIFY2(Text(button, QAccessible::Description) == Description(covered % 2 == 1), qPrintable(where));
            // A toggle button, checked while it shows the green X.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            // A button with no interface has already failed the name check above, so face can be
            // used here without a test for null.
            QVERIFY2(face->role() == QAccessible::CheckBox && face->state().checkable, qPrintable(where));
            QVERIFY2(face->state().checked == (covered % 2 == 1), qPrintable(where));
            // Ties what the reader hears to the game's own cells, so that wrong words and a wrong
            // board cannot be taken for each other.
            QCOMPARE(form.Game().Cells().at(x, y) == 1, covered % 2 == 1);
        }
}

void TestAccessibility::cellsFollowANewGame()
{
    // Buttons made for an earlier board and shown again tell the new board.
    TFormFixture form;
    // Level 6 is 8 by 8 and level 1 is 3 by 3. The step down leaves most of the buttons out of
    // use, and the step back up brings them into play for a new board.
    TForm1TestDoor::LevelItem(*form, 6)->trigger();
    TForm1TestDoor::LevelItem(*form, 1)->trigger();
    TForm1TestDoor::LevelItem(*form, 6)->trigger();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            // The test does not choose the new position, so it takes the expected state from the
            // game's cells.
            QCOMPARE(Text(CellButton(*form, x, y), QAccessible::Description),
                     Description(form.Game().Cells().at(x, y) == 1));
            QCOMPARE(QAccessible::queryAccessibleInterface(CellButton(*form, x, y))->state().checked,
                     form.Game().Cells().at(x, y) == 1);
        }
}

void TestAccessibility::counterTellsTheSeconds()
{
    TFormFixture form;
    // With the timer off, the seconds change only by the calls below.
    form->SetTimerEnabled(false);
    TCounter* counter = Child<TCounter>(*form, "Counter1");
    if (!counter)
        return;
    QCOMPARE(Text(counter, QAccessible::Name), QStringLiteral("0 seconds"));
    QCOMPARE(Text(counter, QAccessible::Description), QStringLiteral("Time of this game"));
    // One tick made by hand. It also checks that 1 gets the singular word.
    form.Game().Timer1Timer();
    QCOMPARE(Text(counter, QAccessible::Name), QStringLiteral("1 second"));
    // The tick after this takes 11 to 12, so the name has to follow the count on a later tick as
    // well as on the first.
    TGameTestDoor::SetSeconds(form.Game(), 11);
    form.Game().Timer1Timer();
    QCOMPARE(Text(counter, QAccessible::Name), QStringLiteral("12 seconds"));
    // A new game must put the spoken count back to zero along with the game's own.
    form.Game().NewGame1Click();
    QCOMPARE(Text(counter, QAccessible::Name), QStringLiteral("0 seconds"));
}

void TestAccessibility::panelsAndCounter_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("top bar") << "SoftPann2" << QAccessible::Pane << "Top bar";
    QTest::newRow("board") << "SoftPann1" << QAccessible::Pane << "Board";
    // The name here is the count of a game just begun, so it holds only while no second passes.
    QTest::newRow("counter, a label") << "Counter1" << QAccessible::StaticText << "0 seconds";
}

void TestAccessibility::panelsAndCounter()
{
    QFETCH(QString, widget);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    TFormFixture form;
    // A tick during the test would turn the counter's expected name into 1 second.
    form->SetTimerEnabled(false);
    auto* found = form->findChild<QWidget*>(widget);
    QVERIFY(found);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(found);
    QVERIFY(face);
    // The role tells the reader what kind of thing it has met; a right name on a wrong role would
    // still mislead the player.
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
}

void TestAccessibility::buttons_data()
{
    QTest::addColumn<TWindowOf>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shortcut");
    // The return type has to be written out: left to deduction, the lambda would return a QWidget
    // by value, and a widget cannot be copied.
    const TWindowOf main = [](TForm1& form) -> QWidget& { return form; };
    const TWindowOf fieldSize = [](TForm1& form) -> QWidget& { return TForm1TestDoor::FieldSizeDialog(form); };
    const TWindowOf congratulations = [](TForm1& form) -> QWidget& {
        return TForm1TestDoor::CongratulationsDialog(form);
    };
    const TWindowOf viewer = [](TForm1& form) -> QWidget& { return TForm1TestDoor::HallOfFameViewer(form); };
    const TWindowOf about = [](TForm1& form) -> QWidget& { return TForm1TestDoor::AboutBox(form); };
    QTest::newRow("Play") << main << "SoftButt1"
                          << "Play"
                          << "Start a new game"
                          << "";
    // Several windows have a button named SoftButt1, so the window column is what tells these rows
    // apart.
    QTest::newRow("field size Ok") << fieldSize << "SoftButt1"
                                   << "OK"
                                   << "Play on a board of this size"
                                   << "Alt+O";
    QTest::newRow("congratulations Ok") << congratulations << "SoftButt1"
                                        << "OK"
                                        << "Enter your name in the hall of fame"
                                        << "Alt+O";
    QTest::newRow("viewer Ok") << viewer << "SoftButt1"
                               << "OK"
                               << "Close the hall of fame"
                               << "Alt+O";
    QTest::newRow("viewer Clear") << viewer << "SoftButt2"
                                  << "Clear"
                                  << "Clear the whole hall of fame"
                                  << "Alt+C";
    QTest::newRow("about box Ok") << about << "SoftButt1"
                                  << "OK"
                                  << "Close the about box"
                                  << "Alt+O";
}

void TestAccessibility::buttons()
{
    QFETCH(TWindowOf, window);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, shortcut);
    TFormFixture form;
    // The search starts at the row's window, and asking for a TSoftButt passes over widgets of
    // other kinds with the same name.
    auto* widget = window(*form).findChild<TSoftButt*>(button);
    QVERIFY(widget);
    QCOMPARE(Text(widget, QAccessible::Name), name);
    QCOMPARE(Text(widget, QAccessible::Description), description);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(face->role(), QAccessible::Button);
    // What a screen reader says as the button's key: the binding of its press.
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    // Only the first binding is compared. Asking with value(0) gives an empty string when there
    // are no bindings, where an index would be out of range.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).value(0), shortcut);
}

// The question and the edit must be linked both ways, so that a reader on the edit finds the
// question and one on the question finds the edit.
void TestAccessibility::nameEditLabelledByItsQuestion()
{
    TFormFixture form;
    auto& dialog = TForm1TestDoor::CongratulationsDialog(*form);
    QLineEdit* editWidget = Child<QLineEdit>(dialog, "Edit1");
    QLabel* questionWidget = Child<QLabel>(dialog, "Label3");
    if (!editWidget || !questionWidget)
        return;
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(editWidget);
    QAccessibleInterface* question = QAccessible::queryAccessibleInterface(questionWidget);
    QVERIFY(edit && question);
    QCOMPARE(edit->role(), QAccessible::EditableText);
    QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Please enter your name:"));
    // Each relation is a pair of the other interface and the kind of link. The size is checked
    // before first is used, which needs a list that is not empty.
    const auto labels = edit->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    // Comparing pointers is enough, as Qt keeps one interface for a widget and hands out the same
    // one each time.
    QCOMPARE(labels.first().first, question);
    const auto labelled = question->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first, edit);
}

void TestAccessibility::viewerBoxesCarryLevelTitles_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("title");
    // The titles are compared exactly, so the runs of spaces and the capital X are part of what is
    // expected.
    QTest::newRow("1") << 1 << "Super Easy  (3X3)";
    QTest::newRow("2") << 2 << "Easy   (4X4)";
    QTest::newRow("3") << 3 << "Medium   (5X5)";
    QTest::newRow("4") << 4 << "Hard  (6X6)";
    QTest::newRow("5") << 5 << "Very Hard   (7X7)";
    QTest::newRow("6") << 6 << "Super HUMAN   (8X8)";
    QTest::newRow("7") << 7 << "Genius  (9X9)";
    QTest::newRow("8") << 8 << "Phenomen  (10X10)";
    QTest::newRow("9") << 9 << "Impossible  (18X11)";
}

void TestAccessibility::viewerBoxesCarryLevelTitles()
{
    QFETCH(int, level);
    QFETCH(QString, title);
    TFormFixture form;
    auto& viewer = TForm1TestDoor::HallOfFameViewer(*form);
    // The boxes are numbered like the levels, so the level in the row gives the object name: level
    // 3 is looked up as GroupBox3.
    auto* box = viewer.findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(level));
    QVERIFY(box);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Grouping);
    QCOMPARE(face->text(QAccessible::Name), title);
}

void TestAccessibility::winRenamesTheBoard_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("won");
    // Neither win opens a dialog: the board's name is all a screen reader hears.
    QTest::newRow("custom level") << int(CustomLevel) << 12 << "Board, solved in 12 seconds";
    // An untouched place in the hall of fame stands at 9999 seconds, so 10000 is too slow even for
    // an empty list.
    QTest::newRow("ranked, too slow for the five best") << 2 << 10000 << "Board, solved in 10000 seconds";
}

void TestAccessibility::winRenamesTheBoard()
{
    QFETCH(int, level);
    QFETCH(int, seconds);
    QFETCH(QString, won);
    TFormFixture form;
    form->SetTimerEnabled(false);
    // The custom level needs a size as well, so it is started through PlayCustom; the preset
    // levels are chosen by number alone.
    if (level == CustomLevel)
        PlayCustom(form, 4, 4);
    else
        form.Game().ChooseLevel(level);
    auto* board = form->findChild<QWidget*>(QStringLiteral("SoftPann1"));
    QVERIFY(board);
    QCOMPARE(Text(board, QAccessible::Name), QStringLiteral("Board"));
    // The seconds are set after the game has begun, since starting a game puts them back to zero.
    TGameTestDoor::SetSeconds(form.Game(), seconds);
    // No dialog is expected. If one did open, this would close it, so the test would fail at the
    // check of Done below rather than hang in the dialog's loop.
    const TModalAnswerer answerer = AnswerModal<QDialog>([](QDialog* dialog) { dialog->close(); });
    QVERIFY(ClickSolution(form));
    // Shows that the clicks really won the game, before the silence and the new name are judged.
    QCOMPARE(form.Game().BoardMode(), bmFrozen);
    QVERIFY(!answerer.Done());
    QCOMPARE(Text(board, QAccessible::Name), won);
    // The solved name belongs to the finished game, so the next one must start under the plain
    // name again.
    form.Game().NewGame1Click();
    QCOMPARE(Text(board, QAccessible::Name), QStringLiteral("Board"));
}

void TestAccessibility::sizeEditsNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("width") << "SpinEdit1"
                           << "Label1"
                           << "Field Width";
    QTest::newRow("height") << "SpinEdit2"
                            << "Label2"
                            << "Field Height";
}

// The right name alone would not show where it comes from, so the relation to the label is checked
// as well.
void TestAccessibility::sizeEditsNamedByTheirLabels()
{
    QFETCH(QString, edit);
    QFETCH(QString, label);
    QFETCH(QString, name);
    TFormFixture form;
    auto& dialog = TForm1TestDoor::FieldSizeDialog(*form);
    auto* editWidget = dialog.findChild<QSpinBox*>(edit);
    auto* labelWidget = dialog.findChild<QLabel*>(label);
    QVERIFY(editWidget && labelWidget);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(editWidget);
    QCOMPARE(face->text(QAccessible::Name), name);
    // Labelled by its own label, and by the box both edits share.
    QList<QAccessibleInterface*> labels;
    for (const auto& relation : face->relations(QAccessible::Label))
        labels.append(relation.first);
    QVERIFY(labels.contains(QAccessible::queryAccessibleInterface(labelWidget)));
}

void TestAccessibility::viewerStartsAtTheFirstLevel()
{
    TFormFixture form;
    auto& viewer = TForm1TestDoor::HallOfFameViewer(*form);
    viewer.show();
    auto* first = viewer.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QVERIFY(first);
    // A window remembers its focus widget even while it is not the active one, so this can be
    // asked straight after show. The check of hasFocus further down does need the window to be
    // active.
    QCOMPARE(viewer.focusWidget(), first);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(first);
    QVERIFY(face->state().focusable);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Super Easy  (3X3)"));
    // The focus is the screen reader's alone: the viewer looks the same without it.
    viewer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QVERIFY(first->hasFocus());
    // Grabbed once with the focus and once without. Equal pictures mean that no focus mark is
    // drawn on the box.
    const QImage focused = viewer.grab().toImage();
    first->clearFocus();
    QVERIFY(!first->hasFocus());
    QCOMPARE(viewer.grab().toImage(), focused);
    viewer.close();
}

void TestAccessibility::tabWalksTheLevels_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("level");
    QTest::newRow("one Tab") << int(Qt::Key_Tab) << 1 << 2;
    // The walk starts at level 1, so eight steps reach 1 + 8 = 9.
    QTest::newRow("eight Tabs, the last level") << int(Qt::Key_Tab) << 8 << 9;
    // The ninth step goes from the last box straight to the first, so the viewer's buttons are no
    // stops on the way.
    QTest::newRow("nine Tabs, round to the first") << int(Qt::Key_Tab) << 9 << 1;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    QTest::newRow("Shift+Tab from the first, the last") << int(Qt::Key_Backtab) << 1 << 9;
}

void TestAccessibility::tabWalksTheLevels()
{
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, level);
    TFormFixture form;
    auto& viewer = TForm1TestDoor::HallOfFameViewer(*form);
    viewer.show();
    viewer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    // The focus widget is asked for afresh at each press, because the press before has moved it.
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(viewer.focusWidget(), Qt::Key(key));
    QCOMPARE(viewer.focusWidget(), viewer.findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(level)));
    // The next showing starts at the first level again.
    viewer.close();
    // The same viewer is shown a second time, with the focus last left on the row's level, so its
    // place must be set at each showing and not just at the first.
    viewer.show();
    QCOMPARE(viewer.focusWidget(), viewer.findChild<QGroupBox*>(QStringLiteral("GroupBox1")));
    viewer.close();
}

void TestAccessibility::viewerRowsReadInSeconds_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("time");
    QTest::newRow("first place") << 2 << 1 << "Ann" << 7 << "1) Ann, 7 seconds"
                                 << "7 seconds";
    QTest::newRow("a long time, a spaced name") << 9 << 1 << "Bo Li" << 4321 << "1) Bo Li, 4321 seconds"
                                                << "4321 seconds";
    // With nothing entered, the place reads as Unknown with 9999 seconds. The row's own 0 seconds
    // is not used.
    QTest::newRow("an untouched place") << 1 << 3 << "" << 0 << "3) Unknown, 9999 seconds"
                                        << "9999 seconds";
}

void TestAccessibility::viewerRowsReadInSeconds()
{
    QFETCH(int, level);
    QFETCH(int, place);
    QFETCH(QString, name);
    QFETCH(int, seconds);
    QFETCH(QString, row);
    QFETCH(QString, time);
    TFormFixture form;
    // Only a row with a name enters a time. It is the one entry the test makes, so it is looked
    // for at place 1.
    if (!name.isEmpty())
        (void)form.Halls().Enter(level, seconds, name.toStdString());
    auto& viewer = TForm1TestDoor::HallOfFameViewer(*form);
    viewer.show();
    auto* box = viewer.findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(level));
    QVERIFY(box);
    // Only the box's own labels are wanted, in the order in which they were added to it, since the
    // indexes below rely on that order.
    const QList<QLabel*> labels = box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Two labels for each place. This also guards the calls of at below, which need an index
    // within the list.
    QCOMPARE(labels.size(), 2 * HallPlaceCount);
    // The labels come in pairs, name then time. Place 1 has the indexes 0 and 1, place 3 has 4 and
    // 5. The first label of a pair speaks the whole row, so a reader hears place, name and time
    // together.
    QCOMPARE(Text(labels.at(2 * (place - 1)), QAccessible::Name), row);
    QCOMPARE(Text(labels.at(2 * (place - 1) + 1), QAccessible::Name), time);
    viewer.close();
}

// Panels are to be told as panes, the heart as a graphic with a name, and the bevel as a
// separator.
void TestAccessibility::framesAndPictures_data()
{
    QTest::addColumn<TWindowOf>("window");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const TWindowOf fieldSize = [](TForm1& form) -> QWidget& { return TForm1TestDoor::FieldSizeDialog(form); };
    const TWindowOf congratulations = [](TForm1& form) -> QWidget& {
        return TForm1TestDoor::CongratulationsDialog(form);
    };
    const TWindowOf viewer = [](TForm1& form) -> QWidget& { return TForm1TestDoor::HallOfFameViewer(form); };
    const TWindowOf about = [](TForm1& form) -> QWidget& { return TForm1TestDoor::AboutBox(form); };
    QTest::newRow("about box panel") << about << "Panel1" << QAccessible::Pane << "";
    QTest::newRow("about box heart") << about << "Image1" << QAccessible::Graphic << "heart";
    QTest::newRow("viewer panel") << viewer << "Panel1" << QAccessible::Pane << "";
    QTest::newRow("congratulations panel") << congratulations << "Panel1" << QAccessible::Pane << "";
    QTest::newRow("field size panel") << fieldSize << "SoftPann1" << QAccessible::Pane << "";
    // A nameless widget in a group box takes the box's title, as Qt names it.
    QTest::newRow("field size bevel") << fieldSize << "Bevel1" << QAccessible::Separator << "Field Size";
}

void TestAccessibility::framesAndPictures()
{
    QFETCH(TWindowOf, window);
    QFETCH(QString, widget);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    TFormFixture form;
    // Panel1 is a name used in three of these windows, so the lookup begins at the row's window
    // and not at the main window.
    auto* found = window(*form).findChild<QWidget*>(widget);
    QVERIFY(found);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(found);
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
}

// The first and last levels are the ends of the menu, where an index off by one would show.
void TestAccessibility::levelItemsAreOneChoice_data()
{
    QTest::addColumn<int>("chosen");
    QTest::newRow("the first level") << 1;
    QTest::newRow("the level the game starts on") << 2;
    QTest::newRow("the last preset level") << 9;
}

void TestAccessibility::levelItemsAreOneChoice()
{
    QFETCH(int, chosen);
    TFormFixture form;
    form->SetTimerEnabled(false);
    // Triggering the menu item chooses the level as the player would, so the check mark is the
    // menu's own doing.
    TForm1TestDoor::LevelItem(*form, chosen)->trigger();
    QMenu* menu = Child<QMenu>(*form, "DifficultyLevel1");
    if (!menu)
        return;
    QAccessibleInterface* menuFace = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(menuFace);
    // The reader must find one child for each level and nothing besides, or the numbering below
    // would not hold.
    QCOMPARE(menuFace->childCount(), int(LevelTable.size()));
    for (int level = 1; level <= int(LevelTable.size()); ++level) {
        // Children are counted from 0 and levels from 1, so level 1 is child 0.
        QAccessibleInterface* item = menuFace->child(level - 1);
        QVERIFY(item);
        const QString where = QStringLiteral("level %1").arg(level);
        QAction* action = TForm1TestDoor::LevelItem(*form, level);
        QVERIFY2(item->object() == action, qPrintable(where));
        QVERIFY2(item->role() == QAccessible::RadioButton, qPrintable(where));
        QVERIFY2(item->state().checkable, qPrintable(where));
        // Checked for the chosen level and unchecked for the others, which is what makes the items
        // one choice.
        QVERIFY2(item->state().checked == (level == chosen), qPrintable(where));
        // In a menu text the '&' marks the key letter and is not read out, so it is taken off
        // before comparing.
        QVERIFY2(item->text(QAccessible::Name) == QString(action->text()).remove(u'&'), qPrintable(where));
        // The way up from item to menu and the way back by index must agree with the way down,
        // since a reader moves in both directions.
        QVERIFY2(item->parent() && item->parent()->object() == menu, qPrintable(where));
        QVERIFY2(menuFace->indexOfChild(item) == level - 1, qPrintable(where));
    }
    // Shown, the reader follows the item the player is on, where it is.
    menu->popup(QPoint(40, 40));
    // The focus and the places on the screen mean something only once the menu is up.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAccessibleInterface* chosenItem = menuFace->child(chosen - 1);
    // Makes the item the current one, as moving to it with the arrow keys would.
    menu->setActiveAction(TForm1TestDoor::LevelItem(*form, chosen));
    QCOMPARE(menuFace->focusChild(), chosenItem);
    QVERIFY(chosenItem->state().focused && !chosenItem->state().invisible);
    const QRect place = chosenItem->rect();
    // The menu gives an item's place in its own coordinates, while a reader needs it on the
    // screen. The menu is a window of its own, so its position is the offset: with the menu at 40,
    // 40, an item 10 down in it lies at 50.
    QCOMPARE(place, menu->actionGeometry(TForm1TestDoor::LevelItem(*form, chosen)).translated(menu->pos()));
    // The reverse question: the point in the middle of the item, in screen coordinates, must lead
    // back to that item.
    QCOMPARE(menuFace->childAt(place.center().x(), place.center().y()), chosenItem);
    // Taken down before the pictures are compared, since the plain menu is never shown.
    menu->hide();
    // The screen keeps its check marks: the menu looks as the same check
    // items do with no group at all.
    QMenu plain;
    // The copy takes over only the text and the check mark, not the grouping, so a mark drawn
    // differently for grouped items would show up as a difference.
    for (const QAction* action : menu->actions()) {
        QAction* item = plain.addAction(action->text());
        item->setCheckable(true);
        item->setChecked(action->isChecked());
    }
    QCOMPARE(menu->grab().toImage(), plain.grab().toImage());
}

MARVOLET_TEST_MAIN(TestAccessibility, taProgram)

#include "tst_accessibility.moc"
