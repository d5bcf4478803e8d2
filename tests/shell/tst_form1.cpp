/*
 * Checks the main window together with the game it shows, by working its menu items, buttons and
 * timer and comparing the result with the game's own state. A typical test makes its own form
 * fixture, brings the board to a known state through PlayCustom, a level item or the test doors,
 * acts once, and then reads the widgets by object name. The start-up tests build a whole program
 * over a hall of fame file prepared beforehand. Anything that answers a modal window has to be in
 * place before the action that opens it, because that action returns only when the window has
 * closed.
 */
#include "AboutBox.h"
#include "BoardLayout.h"
#include "Form1.h"
#include "Form3.h"
#include "Form4.h"
#include "HelpWindow.h"
#include "WinForm.h"

#include "Counter.h"
#include "ModalResult.h"
#include "Placement.h"
#include "SoftButt.h"
#include "SoftPann.h"

#include "DesignTable.h"
#include "FindChild.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "GameSetup.h"
#include "HallsFile.h"
#include "MessageBoxAnswerer.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <set>
#include <vector>

using TFormAction = std::function<void(TForm1&)>;
// Lets addColumn and QFETCH carry the function type in a test table. The macro has to stand at
// global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(TFormAction)

namespace {

// Counts the cell buttons that have been made, shown or not, by trying the name of each cell up to
// the largest board. After an 8x8 board gives way to a 3x3 one this is still 64, while
// VisibleCellButtons gives 9.
int ExistingButtons(TForm1& form)
{
    int count = 0;
    for (int x = 1; x <= MaxFieldSide; ++x)
        for (int y = 1; y <= MaxFieldSide; ++y)
            if (form.findChild<QToolButton*>(TForm1::CellButtonName(x, y)))
                ++count;
    return count;
}

// The whole primary screen, not just the part left free by panels or a task bar.
QSize ScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

// Boards whose window the new game places, on whatever screen the run has.
struct TBoardPlace {
    const char* Name;
    int Columns;
    int Rows;
};

// The sizes run from a small window to the largest board, and 20x3 is much wider than high, so
// that a mix-up of columns and rows shows in the place.
const TBoardPlace BoardPlaces[] = {
    {"3x3", 3, 3}, {"4x4", 4, 4}, {"18x11", 18, 11}, {"20x20", 20, 20}, {"20x3", 20, 3},
};

// Where a new game places the window: the board layout's rule, with the
// outer size the window really has.
QPoint NewGamePlace(const TForm1& form)
{
    // Reads the frame at the moment of the call. A window that has been shown has a frame larger
    // than its contents, so the answer can differ before and after showing; ask for it once the
    // window is in the state being checked.
    return NewGameWindowPos(ScreenSize(), form.frameGeometry().size());
}

// One row for each board whose place, as a window not yet shown has it, keep
// accepts.
void AddBoardPlaceRows(const std::function<bool(QPoint)>& keep)
{
    // The places depend on the screen and on the size of a real window, so they can't be written
    // down as constants: a form is made and given the board for each candidate while the table is
    // being filled. The test then makes a form of its own for the row.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    for (const TBoardPlace& place : BoardPlaces) {
        TFormFixture form;
        PlayCustom(form, place.Columns, place.Rows);
        if (keep(NewGamePlace(*form)))
            QTest::newRow(place.Name) << place.Columns << place.Rows;
    }
}

// The counter shows the game's seconds and the timer's Tag its board mode.
bool WindowShowsTheGame(TFormFixture& form)
{
    // Looks at what the widgets hold, not at how they got it, so it can follow any step that
    // should have left window and game in agreement. With 57 seconds in the game the counter must
    // hold the text "57". A missing widget makes the answer false.
    const TCounter* counter = Child<TCounter>(*form, "Counter1");
    const QTimer* timer = Child<QTimer>(*form, "Timer1");
    return counter && timer && counter->Value() == QString::number(form.Game().Seconds())
           && timer->property("Tag").toInt() == int(form.Game().BoardMode());
}

}  // namespace

// QtTest finds the tests through the private slots, so a new one must be declared here to run at
// all. A slot whose name ends in _data fills the table for the slot of the same name without the
// ending, which then runs once for each row.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void startUpPlaysEasyBeforeShowing();
    void startUpWithDamagedHallOfFame();
    void startUpWithUnusableHallOfFame();
    void windowIsFixedWithCloseButtonOnly();
    void components_data();
    void components();
    void boardPanel_data();
    void boardPanel();
    void newGamePlacesWindow_data();
    void newGamePlacesWindow();
    void newGamePlacesShownWindow_data();
    void newGamePlacesShownWindow();
    void firstShowingCentresOnDesktop();
    void screenSizeIsTheWindowsScreen();
    void buttonsKeptAndHidden();
    void menu_data();
    void menu();
    void menuOrder();
    void levelItemsMoveTheCheckMark();
    void customItemLeavesTheCheckMark();
    void newGameStarters_data();
    void newGameStarters();
    void clickFlipsCross_data();
    void clickFlipsCross();
    void buttonPaintsItsPicture();
    void solvedBoardFreezes();
    void waitCursorDuringNewGame();
    void nestedNewGamesEndPlaying();
    void enablingRunningTimerKeepsRhythm();
    void timerTicksCountTheGame_data();
    void timerTicksCountTheGame();
    void countingGoesOnBehindWindows_data();
    void countingGoesOnBehindWindows();
    void helpWindowKeptAndNotBlocking();
    void windowsMadeOnFirstUseGoWithTheProgram();
    void aboutBoxKeptAndClosesWithOk();
    void messageBoxCaptionedWithTitle();
    void exitClosesTheWindow();
};

// Nothing here starts a game or shows the window: the state checked is what making the fixture
// leaves behind.
void TestForm1::startUpPlaysEasyBeforeShowing()
{
    TFormFixture form;
    TCounter* counter = Child<TCounter>(*form, "Counter1");
    QTimer* timer = Child<QTimer>(*form, "Timer1");
    if (!counter || !timer)
        return;
    QVERIFY(!form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Marvolet"));
    QCOMPARE(form.Game().Level(), 2);
    QCOMPARE(form.Game().FieldWidth(), 4);
    QCOMPARE(form.Game().FieldHeight(), 4);
    QCOMPARE(CheckedLevels(*form), std::vector<int>{2});
    QCOMPARE(counter->Value(), QStringLiteral("0"));
    QVERIFY(timer->isActive());
    QCOMPARE(form.Game().BoardMode(), bmPlaying);
    QCOMPARE(timer->property("Tag").toInt(), int(bmPlaying));
    // Start-up makes buttons for the 4x4 board only, 16 of them, and not for the largest board in
    // advance.
    QCOMPARE(ExistingButtons(*form), 16);
    QCOMPARE(VisibleCellButtons(*form), 16);
    QVERIFY(PicturesMatchCells(form));
    QFile halls(QString::fromStdString(form.HallsPath().string()));
    QVERIFY(halls.exists());
    QCOMPARE(halls.size(), 690);
}

// The order of the set-up matters: the bad file must be on disk before the program reads it, and
// the answerer must be waiting before the program is made, or the message box would stay open with
// nobody to close it.
void TestForm1::startUpWithDamagedHallOfFame()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Halls.dat"));
    QVERIFY(HallsFile::WriteBytes(path.toStdString(), "halls of fame\r\n"));
    TMessageBoxAnswerer boxes;
    TProgram program(ReplayableSeeds(), path.toStdString());
    TForm1& form = program.Form1();
    QCOMPARE(boxes.Captions(), QStringList{QStringLiteral("Quenby Marvolet")});
    QCOMPARE(boxes.Texts(),
             QStringList{QStringLiteral("Halls of fame file is corrupted. New file will be created right now!")});
    // The damaged bytes are gone entirely; the file equals one made from nothing.
    QCOMPARE(HallsFile::ReadBytes(path.toStdString()), HallsFile::FreshFile());
    QCOMPARE(VisibleCellButtons(form), 16);
}

void TestForm1::startUpWithUnusableHallOfFame()
{
    // A folder where the file should be: it can neither be read nor made.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Halls.dat"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Halls.dat")));
    TMessageBoxAnswerer boxes;
    TProgram program(ReplayableSeeds(), path.toStdString());
    TForm1& form = program.Form1();
    // The comparison leaves the test when it fails, so front() below is never called on an empty
    // list.
    QCOMPARE(boxes.Seen().size(), 1);
    const TSeenBox& box = boxes.Seen().front();
    QCOMPARE(box.Caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    // Only the file name is asked for, so the rest of the wording can change without breaking the
    // test.
    QVERIFY2(box.Text.contains(QStringLiteral("Halls.dat")), qPrintable(box.Text));
    // The game starts all the same.
    QCOMPARE(program.Game().Level(), 2);
    QCOMPARE(VisibleCellButtons(form), 16);
    if (const QTimer* timer = Child<QTimer>(form, "Timer1"))
        QVERIFY(timer->isActive());
}

// The title bar has a close button and no others, and the size can't be changed by dragging
// because the smallest and the largest size are the same.
void TestForm1::windowIsFixedWithCloseButtonOnly()
{
    TFormFixture form;
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->size(), form->minimumSize());
}

void TestForm1::components_data()
{
    // These columns take the first three values of each row: the object name, the parent's name
    // and the rectangle. Values are taken in column order, so the check column has to be added
    // after them.
    AddDesignColumns();
    QTest::addColumn<TFormAction>("check");  // what else the component must be
    // The panels sit in the window's unnamed client area.
    QTest::newRow("top bar") << "SoftPann2" << QString() << QRect(0, 0, 141, 25) << TFormAction([](TForm1&) {});
    // The check looks the counter up again by name, since it runs later, on the form that
    // components() makes for the row, and no widget exists yet while the table is filled.
    QTest::newRow("counter") << "Counter1"
                             << "SoftPann2" << QRect(2, 0, 72, 24) << TFormAction([](TForm1& form) {
                                    const TCounter* counter = Child<TCounter>(form, "Counter1");
                                    if (!counter)
                                        return;
                                    QCOMPARE(counter->CounterType(), ctLed);
                                    QCOMPARE(counter->NumDigits(), 4);
                                });
    QTest::newRow("Play button") << "SoftButt1"
                                 << "SoftPann2" << QRect(72, 0, 35, 25) << TFormAction([](TForm1& form) {
                                        const TSoftButt* play = Child<TSoftButt>(form, "SoftButt1");
                                        if (!play)
                                            return;
                                        QCOMPARE(play->iconSize(), QSize(32, 22));
                                        QVERIFY(!play->icon().isNull());
                                        // With no focus policy a click on the button leaves the
                                        // keyboard focus where it was.
                                        QCOMPARE(play->focusPolicy(), Qt::NoFocus);
                                    });
    // The rectangle is that of the 4x4 board played at start-up: 34 * 4 + 5 = 141 wide and 34 * 4
    // + 4 = 140 high, directly under the top bar of height 25.
    QTest::newRow("board panel") << "SoftPann1" << QString() << QRect(0, 25, 141, 140) << TFormAction([](TForm1& form) {
        const TSoftPann* board = Child<TSoftPann>(form, "SoftPann1");
        if (!board)
            return;
        QCOMPARE(board->palette().color(QPalette::Window), QColor(0, 128, 192));
        // The same colour as one number: 0, 128, 192 is 0x0080c0. The mask drops the alpha byte,
        // which rgb() sets to opaque.
        QCOMPARE(board->palette().color(QPalette::Window).rgb() & 0xffffff, 0x0080c0u);
        // The palette colour alone would not show: a plain child widget fills its background only
        // when this is on.
        QVERIFY(board->autoFillBackground());
    });
}

void TestForm1::components()
{
    QFETCH(TFormAction, check);
    TFormFixture form;
    if (!DesignedWidget(*form))
        return;
    // A row with nothing more to check still holds a function that does nothing, because calling
    // an empty std::function would throw.
    check(*form);
}

// 20x3 and 3x20 are both here so that columns and rows taken the wrong way round can't pass.
void TestForm1::boardPanel_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("3x3") << 3 << 3;
    QTest::newRow("4x4") << 4 << 4;
    QTest::newRow("8x8") << 8 << 8;
    QTest::newRow("18x11") << 18 << 11;
    QTest::newRow("20x20") << 20 << 20;
    QTest::newRow("20x3") << 20 << 3;
    QTest::newRow("3x20") << 3 << 20;
}

// Follows a change of board size through the whole window: the board panel, the top bar above it,
// the fixed window size and each cell button. The widgets are looked up before the new board is
// played, so the same panels have to be resized, not replaced.
void TestForm1::boardPanel()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    TFormFixture form;
    TSoftPann* board = Child<TSoftPann>(*form, "SoftPann1");
    QMenuBar* menuBar = Child<QMenuBar>(*form, "MainMenu1");
    TSoftPann* topBar = Child<TSoftPann>(*form, "SoftPann2");
    if (!board || !menuBar || !topBar)
        return;
    PlayCustom(form, columns, rows);

    // For 18x11 this is 34 * 18 + 5 = 617 by 34 * 11 + 4 = 378.
    const QSize panel(34 * columns + 5, 34 * rows + 4);
    QCOMPARE(board->size(), panel);
    // QRect::bottom() is the last row inside the rectangle, so one more gives the first row below
    // the menu bar. The bar's height depends on the style and font, which is why the positions
    // below are counted from here.
    const int menuBottom = menuBar->geometry().bottom() + 1;
    // The panels are children of the client area, so their positions are mapped to the window
    // before they are compared.
    QCOMPARE(board->mapTo(form.Form(), QPoint(0, 0)), QPoint(0, menuBottom + 25));
    QCOMPARE(topBar->size(), QSize(panel.width(), 25));
    QCOMPARE(topBar->mapTo(form.Form(), QPoint(0, 0)), QPoint(0, menuBottom));
    QCOMPARE(form->size(), QSize(panel.width(), menuBottom + 25 + panel.height()));
    QCOMPARE(form->minimumSize(), form->maximumSize());

    QCOMPARE(VisibleCellButtons(*form), columns * rows);
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            const QToolButton* button = CellButton(*form, x, y);
            if (!button)
                return;
            QCOMPARE(button->parentWidget(), board);
            // Cells are numbered from 1, so the first button starts at 2, 2. On a 4x4 board the
            // last one starts at 104 and ends at 138, which leaves 3 pixels at the right of the
            // 141 wide panel and 2 below in its height of 140.
            QCOMPARE(button->geometry(), QRect(34 * x - 32, 34 * y - 32, 34, 34));
            QCOMPARE(button->iconSize(), QSize(30, 30));
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
    QVERIFY(PicturesMatchCells(form));
}

// The place for the screen this run has; the rule's figures for given
// screens are pinned where the rule itself is tested.
void TestForm1::newGamePlacesWindow_data()
{
    // Keeps each board: a window that is not yet shown can be placed above or left of the screen
    // and stays there.
    AddBoardPlaceRows([](QPoint) { return true; });
}

// Goes through the placing twice without showing the window, once with the change of size and once
// without, so a place that was set only on resizing would fail the second time.
void TestForm1::newGamePlacesWindow()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    TFormFixture form;
    PlayCustom(form, columns, rows);
    QCOMPARE(form->frameGeometry().topLeft(), NewGamePlace(*form));

    // A new game at the same size moves a window the user has moved back.
    form->move(10, 20);
    form.Game().NewGame1Click();
    QCOMPARE(form->frameGeometry().topLeft(), NewGamePlace(*form));
}

// The offscreen platform moves a shown window that starts above or left of
// its screen by the width of its frame, so a shown window is checked only
// where its place lies on the screen.
void TestForm1::newGamePlacesShownWindow_data()
{
    // A place such as -5, 40 is dropped from the table; 0, 0 is still kept.
    AddBoardPlaceRows([](QPoint pos) { return pos.x() >= 0 && pos.y() >= 0; });
}

void TestForm1::newGamePlacesShownWindow()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    TFormFixture form;
    PlayCustom(form, columns, rows);
    // Shown before the game that is checked, because the first showing centres the window and
    // would cover up the place that PlayCustom gave it.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    // Makes sure there really is a frame. Without one the test would say no more than the one for
    // the window not shown.
    QVERIFY(form->frameGeometry().size() != form->size());
    // Moves the window off its place, so that only the new game can bring it back there.
    form->move(30, 40);
    form.Game().NewGame1Click();
    QCOMPARE(form->frameGeometry().topLeft(), NewGamePlace(*form));
}

void TestForm1::firstShowingCentresOnDesktop()
{
    TFormFixture form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    // Centred by its frame, which the offscreen platform draws at once.
    const QRect frame = form->frameGeometry();
    // If frame and contents had the same size, centring by either would give the same place and
    // the test could not tell them apart.
    QVERIFY(frame.size() != form->size());
    // The desktop is all screens together, unlike the primary screen that the new game's place is
    // counted from.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(frame.topLeft(), CentreFrameOnDesktop(desktop, frame.size()));

    // Only the first showing centres; from the next new game on the board layout places it.
    form->hide();
    form->move(5, 5);
    form->show();
    QCOMPARE(form->pos(), QPoint(5, 5));
    form.Game().NewGame1Click();
    // The frame measured at the first showing still holds, since a new game at the same level
    // doesn't change the size.
    QCOMPARE(form->pos(), NewGameWindowPos(ScreenSize(), frame.size()));
}

// The form's own answer is held against the helper above, on which the expected places in the
// other tests rest.
void TestForm1::screenSizeIsTheWindowsScreen()
{
    TFormFixture form;
    QCOMPARE(form->ScreenSize().Width, ScreenSize().width());
    QCOMPARE(form->ScreenSize().Height, ScreenSize().height());
}

// Goes from 8x8 to 3x3 and back, to show that cell buttons are hidden and used again, neither
// deleted nor made twice.
void TestForm1::buttonsKeptAndHidden()
{
    TFormFixture form;
    TSoftPann* board = Child<TSoftPann>(*form, "SoftPann1");
    if (!board)
        return;
    TForm1TestDoor::LevelItem(*form, 6)->trigger();
    QCOMPARE(VisibleCellButtons(*form), 64);
    std::set<QToolButton*> first;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            first.insert(CellButton(*form, x, y));
    // A set holds each pointer once, so two cells sharing a button would make it smaller than 64.
    QCOMPARE(first.size(), size_t(64));

    TForm1TestDoor::LevelItem(*form, 1)->trigger();
    QCOMPARE(ExistingButtons(*form), 64);
    QCOMPARE(VisibleCellButtons(*form), 9);
    // isHidden() tells whether the button itself was hidden. isVisible() would be no use here,
    // since the window is not shown and so no child counts as visible.
    int hidden = 0;
    for (QToolButton* button : first)
        hidden += button->isHidden() ? 1 : 0;
    // Of the 64 buttons the 3x3 board uses 9, which leaves 55.
    QCOMPARE(hidden, 55);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            if (const QToolButton* button = CellButton(*form, x, y))
                QVERIFY(!button->isHidden());

    // Back at the larger board, the buttons must be the very ones noted at the start, not just as
    // many.
    TForm1TestDoor::LevelItem(*form, 6)->trigger();
    QCOMPARE(ExistingButtons(*form), 64);
    QCOMPARE(VisibleCellButtons(*form), 64);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            QVERIFY(first.count(CellButton(*form, x, y)) == 1);
    // Counts by type and not by name, so a spare button under some other name would show up too.
    QCOMPARE(int(board->findChildren<QToolButton*>().size()), 64);
    QVERIFY(PicturesMatchCells(form));
}

// The texts are compared character by character, so the uneven runs of spaces before the sizes
// count. The ampersand marks the letter that picks the item with the keyboard.
void TestForm1::menu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("Game1") << "Game1"
                           << "&Game" << QKeySequence() << false;
    QTest::newRow("NewGame1") << "NewGame1"
                              << "&New Game" << QKeySequence(Qt::Key_F2) << false;
    QTest::newRow("DifficultyLevel1") << "DifficultyLevel1"
                                      << "&Difficulty Level" << QKeySequence() << false;
    QTest::newRow("D1") << "D1"
                        << "&Super Easy  (3X3)" << QKeySequence() << true;
    QTest::newRow("D2") << "D2"
                        << "&Easy   (4X4)" << QKeySequence() << true;
    QTest::newRow("D3") << "D3"
                        << "&Medium   (5X5)" << QKeySequence() << true;
    QTest::newRow("D4") << "D4"
                        << "&Hard  (6X6)" << QKeySequence() << true;
    QTest::newRow("D5") << "D5"
                        << "&Very Hard   (7X7)" << QKeySequence() << true;
    QTest::newRow("D6") << "D6"
                        << "S&uper HUMAN   (8X8)" << QKeySequence() << true;
    QTest::newRow("D7") << "D7"
                        << "&Genius  (9X9)" << QKeySequence() << true;
    QTest::newRow("D8") << "D8"
                        << "&Phenomen  (10X10)" << QKeySequence() << true;
    QTest::newRow("D9") << "D9"
                        << "&Impossible  (18X11)" << QKeySequence() << true;
    QTest::newRow("D10") << "D10"
                         << "&Custom" << QKeySequence() << true;
    QTest::newRow("Halloffame1") << "Halloffame1"
                                 << "&Hall Of Fame" << QKeySequence() << false;
    QTest::newRow("Exit1") << "Exit1"
                           << "&Exit" << QKeySequence() << false;
    QTest::newRow("N3") << "N3"
                        << "&?" << QKeySequence() << false;
    QTest::newRow("About1") << "About1"
                            << "&About" << QKeySequence() << false;
    QTest::newRow("GameRures1") << "GameRures1"
                                << "Game &Rules" << QKeySequence() << false;
    QTest::newRow("Index1") << "Index1"
                            << "&Contents" << QKeySequence() << false;
}

void TestForm1::menu()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    TFormFixture form;
    // The type is part of the search: for the submenus, such as Game1, both the menu and the
    // action that opens it carry the same name, and here the action is wanted.
    auto* action = form->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(action->isEnabled());
}

void TestForm1::menuOrder()
{
    TFormFixture form;
    QMenuBar* menuBar = Child<QMenuBar>(*form, "MainMenu1");
    QMenu* gameMenu = Child<QMenu>(*form, "Game1");
    QMenu* levelMenu = Child<QMenu>(*form, "DifficultyLevel1");
    QMenu* helpMenu = Child<QMenu>(*form, "N3");
    if (!menuBar || !gameMenu || !levelMenu || !helpMenu)
        return;
    // Lists a menu as object names, with a dash before each separator, so that "-N1" in the
    // expected order can't be met by an ordinary item called N1.
    auto names = [](const QList<QAction*>& actions) {
        QStringList list;
        for (const QAction* action : actions)
            list << (action->isSeparator() ? QStringLiteral("-") + action->objectName() : action->objectName());
        return list;
    };
    QCOMPARE(menuBar->objectName(), QStringLiteral("MainMenu1"));
    QCOMPARE(names(menuBar->actions()), (QStringList{"Game1", "N3"}));
    QCOMPARE(names(gameMenu->actions()),
             (QStringList{"NewGame1", "-N1", "DifficultyLevel1", "Halloffame1", "-N2", "Exit1"}));
    QCOMPARE(names(levelMenu->actions()), (QStringList{"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10"}));
    QCOMPARE(names(helpMenu->actions()), (QStringList{"About1", "GameRures1", "Index1"}));
}

void TestForm1::levelItemsMoveTheCheckMark()
{
    TFormFixture form;
    TCounter* counter = Child<TCounter>(*form, "Counter1");
    if (!counter)
        return;
    // Nine sizes are given for ten places; the last is left at zero and not used, because level 10
    // is the custom item and takes its size from a dialog.
    const int sizes[10][2] = {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {18, 11}};
    // Level 1 comes twice in a row on purpose: triggering a checkable item that is already checked
    // could flip its mark off, and the mark must stay.
    for (int level : {9, 1, 1, 5, 2, 8, 3, 4, 6, 7}) {
        // A count that is not zero beforehand, so that the 0 read later proves the new game reset
        // it.
        TGameTestDoor::SetSeconds(form.Game(), 42);
        TForm1TestDoor::LevelItem(*form, level)->trigger();
        QCOMPARE(CheckedLevels(*form), std::vector<int>{level});
        QCOMPARE(form.Game().Level(), level);
        QCOMPARE(form.Game().FieldWidth(), sizes[level - 1][0]);
        QCOMPARE(form.Game().FieldHeight(), sizes[level - 1][1]);
        QCOMPARE(VisibleCellButtons(*form), sizes[level - 1][0] * sizes[level - 1][1]);
        QCOMPARE(counter->Value(), QStringLiteral("0"));
    }
}

void TestForm1::customItemLeavesTheCheckMark()
{
    // Choosing the custom item marks nothing by itself: only an accepted
    // size, through the game, moves the mark.
    TFormFixture form;
    TForm1TestDoor::LevelItem(*form, 3)->trigger();
    // Connected only after level 3 was chosen, so it records nothing but what choosing the custom
    // item does.
    QSignalSpy toggled(TForm1TestDoor::LevelItem(*form, 10), &QAction::toggled);
    const TModalAnswerer answerer = AnswerModal([](QWidget* modal) { modal->close(); });
    TForm1TestDoor::LevelItem(*form, 10)->trigger();
    QVERIFY(answerer.Done());
    QCOMPARE(CheckedLevels(*form), std::vector<int>{3});
    // Qt's own flip of the item, then the handler's flip back.
    QCOMPARE(toggled.size(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
}

// The three ways a player can ask for a new game at the same size. The form is passed in when the
// row runs, since the table is filled before it exists.
void TestForm1::newGameStarters_data()
{
    QTest::addColumn<TFormAction>("start");
    QTest::newRow("F2") << TFormAction([](TForm1& form) { QTest::keyClick(&form, Qt::Key_F2); });
    QTest::newRow("Play button") << TFormAction([](TForm1& form) { ClickChild(form, "SoftButt1"); });
    QTest::newRow("menu item") << TFormAction([](TForm1& form) {
        if (QAction* item = Child<QAction>(form, "NewGame1"))
            item->trigger();
    });
}

// Starts from the state furthest from a fresh game: board solved and frozen, timer stopped,
// seconds not zero and the window moved away. Each starter has to undo all of it.
void TestForm1::newGameStarters()
{
    QFETCH(TFormAction, start);
    TFormFixture form;
    QTimer* timer = Child<QTimer>(*form, "Timer1");
    TCounter* counter = Child<TCounter>(*form, "Counter1");
    if (!timer || !counter)
        return;
    // The F2 row needs this: a shortcut is only acted on in an active window.
    QVERIFY(ShowActive(*form));
    PlayCustom(form, 3, 3);
    QVERIFY(SetOneMoveFromSolved(form.Game(), {3, 3}));
    ClickCell(*form, 3, 3);
    QCOMPARE(form.Game().BoardMode(), bmFrozen);
    QVERIFY(!timer->isActive());
    TGameTestDoor::SetSeconds(form.Game(), 57);
    form->move(1, 1);

    start(*form);

    QCOMPARE(counter->Value(), QStringLiteral("0"));
    QCOMPARE(form.Game().BoardMode(), bmPlaying);
    QVERIFY(WindowShowsTheGame(form));
    QVERIFY(timer->isActive());
    QCOMPARE(form->pos(), NewGamePlace(*form));
    QVERIFY(PicturesMatchCells(form));
    // A new game keeps the custom level and doesn't fall back to the one from start-up.
    QCOMPARE(form.Game().Level(), 10);
}

void TestForm1::clickFlipsCross_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("4x4 corner") << 4 << 4 << 1 << 1;
    QTest::newRow("4x4 inside") << 4 << 4 << 2 << 3;
    QTest::newRow("18x11 far corner") << 18 << 11 << 18 << 11;
    QTest::newRow("20x20 middle") << 20 << 20 << 11 << 7;
}

void TestForm1::clickFlipsCross()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, x);
    QFETCH(int, y);
    TFormFixture form;
    PlayCustom(form, columns, rows);
    // A copy, taken before the click; a reference would follow the game's cells and show no
    // change.
    const TCellGrid<std::uint8_t> before = form.Game().Cells();

    ClickCell(*form, x, y);

    int changed = 0;
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r) {
            const bool inCross = c == x || r == y;
            const bool flipped = form.Game().Cells().at(c, r) != before.at(c, r);
            QCOMPARE(flipped, inCross);
            changed += flipped ? 1 : 0;
        }
    // The clicked cell lies in both its row and its column and is counted once: 4 + 4 - 1 = 7
    // cells on a 4x4 board, 18 + 11 - 1 = 28 on an 18x11 one.
    QCOMPARE(changed, columns + rows - 1);
    QVERIFY(PicturesMatchCells(form));
}

void TestForm1::buttonPaintsItsPicture()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            QToolButton* button = CellButton(*form, x, y);
            if (!button)
                return;
            // The 30 pixel picture sits in the middle of a 34 pixel button, so (34 - 30) / 2 = 2
            // pixels are cut off on each side. Both images are brought to one format, because
            // images of different formats don't compare as equal.
            const QImage painted = button->grab().toImage().copy(2, 2, 30, 30).convertToFormat(QImage::Format_ARGB32);
            const QPixmap& picture = TForm1TestDoor::CellPicture(*form, form.Game().Cells().at(x, y) == 1);
            QCOMPARE(painted, picture.toImage().convertToFormat(QImage::Format_ARGB32));
        }
}

void TestForm1::solvedBoardFreezes()
{
    TFormFixture form;
    QTimer* timer = Child<QTimer>(*form, "Timer1");
    TCounter* counter = Child<TCounter>(*form, "Counter1");
    if (!timer || !counter)
        return;
    PlayCustom(form, 3, 3);
    QVERIFY(SetOneMoveFromSolved(form.Game(), {3, 3}));
    // Set before the last move, so that the counter can be seen to keep the final time once the
    // board is frozen.
    TGameTestDoor::SetSeconds(form.Game(), 12);
    ClickCell(*form, 3, 3);
    QVERIFY(form.Game().IsSolved());
    QCOMPARE(form.Game().BoardMode(), bmFrozen);
    QVERIFY(WindowShowsTheGame(form));
    QVERIFY(!timer->isActive());
    QVERIFY(PicturesMatchCells(form));

    const TCellGrid<std::uint8_t> solved = form.Game().Cells();
    // In play this click would flip 3 + 3 - 1 = 5 cells. The second click, on the cell that solved
    // the board, would undo the solution.
    ClickCell(*form, 1, 2);
    ClickCell(*form, 3, 3);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            QCOMPARE(form.Game().Cells().at(x, y), solved.at(x, y));
    QVERIFY(PicturesMatchCells(form));
    QCOMPARE(counter->Value(), QStringLiteral("12"));
}

// Looks at the cursor from inside a running new game. The zero timer can only fire when events are
// handled, which happens within NewGame1Click; if the game handled none, or set no cursor,
// shapeSeen would stay at -1.
void TestForm1::waitCursorDuringNewGame()
{
    TFormFixture form;
    QVERIFY(!QApplication::overrideCursor());
    int shapeSeen = -1;
    QTimer::singleShot(0, form.Form(), [&] {
        if (const QCursor* cursor = QApplication::overrideCursor())
            shapeSeen = cursor->shape();
    });
    form.Game().NewGame1Click();
    QCOMPARE(shapeSeen, int(Qt::WaitCursor));
    // Null means that no override is left, so each cursor set was also taken back.
    QVERIFY(!QApplication::overrideCursor());
}

void TestForm1::nestedNewGamesEndPlaying()
{
    // New games queued faster than they run: each one that arrives while
    // another waits for events runs inside it. All end in a playing game.
    TFormFixture form;
    QTimer* timer = Child<QTimer>(*form, "Timer1");
    TCounter* counter = Child<TCounter>(*form, "Counter1");
    if (!timer || !counter)
        return;
    // The calls only queue up here and run once the new game below handles events. The number is
    // captured by value, since the loop is over by then; it switches between level 1 and level 6,
    // so the board changes size from one game to the next.
    for (int i = 0; i < 30; ++i)
        QMetaObject::invokeMethod(
            form.Form(), [&form, i] { TForm1TestDoor::LevelItem(*form, i % 2 == 0 ? 1 : 6)->trigger(); },
            Qt::QueuedConnection);
    form.Game().NewGame1Click();
    QCOMPARE(form.Game().BoardMode(), bmPlaying);
    QVERIFY(timer->isActive());
    QCOMPARE(counter->Value(), QStringLiteral("0"));
    QVERIFY(WindowShowsTheGame(form));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(CheckedLevels(*form).size(), size_t(1));
    // Which level comes out last is not pinned, only that the buttons fit the field the game says
    // it has.
    QCOMPARE(VisibleCellButtons(*form), form.Game().FieldWidth() * form.Game().FieldHeight());
    QVERIFY(PicturesMatchCells(form));
}

void TestForm1::enablingRunningTimerKeepsRhythm()
{
    TFormFixture form;
    QTimer* timer = Child<QTimer>(*form, "Timer1");
    if (!timer)
        return;
    // Start-up left the timer running, so it is stopped first to see it really start.
    form->SetTimerEnabled(false);
    QVERIFY(!timer->isActive());
    form->SetTimerEnabled(true);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Enabling the running timer again must leave its second running: a
    // timer that starts over stops first, and both steps are told.
    int restarts = 0;
    // The notifier has to stay in a variable: it stops watching as soon as it is destroyed, and
    // the count would then be 0 whatever happened.
    const QPropertyNotifier watch = timer->bindableActive().addNotifier([&restarts] { ++restarts; });
    form->SetTimerEnabled(true);
    QVERIFY(timer->isActive());
    QCOMPARE(restarts, 0);
}

void TestForm1::timerTicksCountTheGame_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first second") << 0 << QStringLiteral("1");
    // The counter is made for four digits, yet the fifth must appear and the count must not wrap
    // to 0 or stop at 9999.
    QTest::newRow("outgrows the four digits") << 9999 << QStringLiteral("10000");
}

void TestForm1::timerTicksCountTheGame()
{
    QFETCH(int, before);
    QFETCH(QString, shown);
    TFormFixture form;
    QTimer* timer = Child<QTimer>(*form, "Timer1");
    TCounter* counter = Child<TCounter>(*form, "Counter1");
    if (!timer || !counter)
        return;
    TGameTestDoor::SetSeconds(form.Game(), before);
    // The signal is called by name because QTimer keeps it from being emitted by others. The call
    // is direct within one thread, so the game has counted by the time it returns and no real
    // second has to pass.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(form.Game().Seconds(), before + 1);
    QCOMPARE(counter->Value(), shown);
    QVERIFY(WindowShowsTheGame(form));
}

// The last column tells whether opening the window blocks until it is closed, and so whether the
// answerer will get to see it.
void TestForm1::countingGoesOnBehindWindows_data()
{
    QTest::addColumn<TFormAction>("open");
    QTest::addColumn<bool>("modal");
    QTest::newRow("about box") << TFormAction([](TForm1& form) {
        if (QAction* item = Child<QAction>(form, "About1"))
            item->trigger();
    }) << true;
    QTest::newRow("message box") << TFormAction([](TForm1& form) { form.ShowNotice("Counting goes on."); }) << true;
    QTest::newRow("help window") << TFormAction([](TForm1& form) {
        if (QAction* item = Child<QAction>(form, "GameRures1"))
            item->trigger();
        QVERIFY(TForm1TestDoor::HelpWindow(form).isVisible());
    }) << false;
}

// Runs the same ticks behind a modal and a non-modal window. For a modal one they are handled
// while open() is still waiting, inside the window's own event loop.
void TestForm1::countingGoesOnBehindWindows()
{
    QFETCH(TFormAction, open);
    QFETCH(bool, modal);
    TFormFixture form;
    QTimer* timer = Child<QTimer>(*form, "Timer1");
    if (!timer)
        return;
    QVERIFY(ShowActive(*form));
    // Ticks are posted as the timer's own are, to be handled by whatever
    // event loop runs while the window is up; the timer must still be running.
    const int target = 5;
    const auto count = [&form] { return form.Game().Seconds(); };
    // A failed check here leaves only this function, not the test. The window is therefore still
    // closed by the answerer, and open() can return.
    const auto tickBehind = [timer, &count] {
        QVERIFY(timer->isActive());
        for (int i = 0; i < target; ++i)
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::QueuedConnection));
        QTRY_VERIFY(count() >= target);
    };
    // A modal window is closed only once the count has gone on behind it.
    const TModalAnswerer answerer = AnswerModal([&](QWidget* window) {
        tickBehind();
        window->close();
    });
    open(*form);
    // Behind a window that stays up, or after a modal one has gone.
    tickBehind();
    // The help window is not modal, so for that row the answerer must have found nothing to
    // answer.
    QCOMPARE(answerer.Done(), modal);
    QCOMPARE(form.Game().BoardMode(), bmPlaying);
    QVERIFY(WindowShowsTheGame(form));
}

// The guarded pointers are kept outside the inner block, so that they can be read after the
// program has gone; each turns null when its window is destroyed.
void TestForm1::windowsMadeOnFirstUseGoWithTheProgram()
{
    std::vector<QPointer<QWidget>> windows;
    {
        TFormFixture form;
        QVERIFY(ShowActive(*form));
        windows = {&TForm1TestDoor::FieldSizeDialog(*form), &TForm1TestDoor::CongratulationsDialog(*form),
                   &TForm1TestDoor::HallOfFameViewer(*form), &TForm1TestDoor::AboutBox(*form),
                   &TForm1TestDoor::HelpWindow(*form)};
        // Being children of the main window is what makes them go with it.
        for (const QPointer<QWidget>& window : windows)
            QCOMPARE(window->parentWidget(), form.Form());
        // A window still up when the program ends goes as well.
        TForm1TestDoor::HelpWindow(*form).ShowContents();
        QVERIFY(TForm1TestDoor::HelpWindow(*form).isVisible());
    }
    // A window that had outlived the program would still be pointed to here.
    for (const QPointer<QWidget>& window : windows)
        QVERIFY(window.isNull());
}

void TestForm1::helpWindowKeptAndNotBlocking()
{
    TFormFixture form;
    QAction* rules = Child<QAction>(*form, "GameRures1");
    QAction* contents = Child<QAction>(*form, "Index1");
    if (!rules || !contents)
        return;
    QVERIFY(ShowActive(*form));
    PlayCustom(form, 4, 4);
    rules->trigger();
    // Taken as a reference so that its address can be compared after the second item, which must
    // reuse this window and only change the page.
    THelpWindow& help = TForm1TestDoor::HelpWindow(*form);
    QVERIFY(help.isVisible());
    QVERIFY(!help.isModal());
    QCOMPARE(help.parentWidget(), form.Form());
    QCOMPARE(help.CurrentPage(), QStringLiteral("rules.html"));
    QVERIFY(!QApplication::activeModalWidget());

    // The board takes clicks while the help is up.
    const TCellGrid<std::uint8_t> before = form.Game().Cells();
    ClickCell(*form, 1, 1);
    QVERIFY(form.Game().Cells().at(1, 1) != before.at(1, 1));

    contents->trigger();
    QCOMPARE(&TForm1TestDoor::HelpWindow(*form), &help);
    QCOMPARE(help.CurrentPage(), QStringLiteral("contents.html"));
    // Two menu items have been used and still just one window was made.
    QCOMPARE(TForm1TestDoor::MadeWindows(*form), std::vector<QWidget*>{&help});
}

// Opens the box twice and closes it each time with its own button, to show that one box is made at
// first use and then kept.
void TestForm1::aboutBoxKeptAndClosesWithOk()
{
    TFormFixture form;
    QAction* about = Child<QAction>(*form, "About1");
    if (!about)
        return;
    QVERIFY(TForm1TestDoor::MadeWindows(*form).empty());
    TAboutBox* seen[2] = {nullptr, nullptr};
    for (TAboutBox*& box : seen) {
        // The answerer has to be there before the item is triggered, and a new one is made for
        // each opening. It writes through the reference into the slot of the current round.
        const TModalAnswerer answerer = AnswerModal<TAboutBox>([&box](TAboutBox* modal) {
            box = modal;
            QVERIFY(box->isModal());
            ClickChild(*box, "SoftButt1");
        });
        about->trigger();
        QVERIFY(answerer.Done());
        // Stops here if the answerer never got the box, before the null pointer is used below.
        QVERIFY(box);
        QCOMPARE(box->result(), int(mrOk));
        QVERIFY(!box->isVisible());
    }
    QCOMPARE(seen[0], seen[1]);
    QCOMPARE(seen[0]->parentWidget(), form.Form());
    QCOMPARE(TForm1TestDoor::MadeWindows(*form), std::vector<QWidget*>{seen[0]});
}

void TestForm1::messageBoxCaptionedWithTitle()
{
    TFormFixture form;
    TMessageBoxAnswerer boxes;
    form->ShowNotice("Please increase your display resolution to play with this field size!");
    QCOMPARE(boxes.Seen().size(), 1);
    const TSeenBox& box = boxes.Seen().front();
    QCOMPARE(box.Caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(box.Text, QStringLiteral("Please increase your display resolution to play with this field size!"));
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Counted apart from the standard buttons, since a button added with a text of its own does
    // not appear among those.
    QCOMPARE(box.ButtonCount, 1);
}

void TestForm1::exitClosesTheWindow()
{
    TFormFixture form;
    QAction* exitItem = Child<QAction>(*form, "Exit1");
    if (!exitItem)
        return;
    QVERIFY(ShowActive(*form));
    exitItem->trigger();
    // The window is closed but not deleted, so it can still be asked.
    QVERIFY(!form->isVisible());
}

// Without the program's last net for errors: one that left a handler would
// end the run, so each must be caught where it happens.
MARVOLET_TEST_MAIN(TestForm1, taToolkit)

#include "tst_form1.moc"
