#include "Application.h"
#include "BoardLayout.h"
#include "Form1.h"
#include "FormFixture.h"
#include "GameSetup.h"
#include "HelpWindow.h"
#include "AboutBox.h"
#include "ModalAnswer.h"

#include "Counter.h"
#include "ModalResult.h"
#include "SoftButt.h"
#include "SoftPann.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <set>
#include <stdexcept>

namespace {

int VisibleButtons(TForm1& form)
{
    int count = 0;
    for (int x = 1; x <= MaxFieldSide; ++x)
        for (int y = 1; y <= MaxFieldSide; ++y)
            if (QToolButton* button = form.CellButtons.at(x, y); button && !button->isHidden())
                ++count;
    return count;
}

int ExistingButtons(TForm1& form)
{
    int count = 0;
    for (int x = 1; x <= MaxFieldSide; ++x)
        for (int y = 1; y <= MaxFieldSide; ++y)
            if (form.CellButtons.at(x, y))
                ++count;
    return count;
}

QImage ShownPicture(const QToolButton* button)
{
    return button->icon().pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every button in play shows the picture of its cell.
bool PicturesMatchCells(TForm1& form)
{
    const QImage set = form.Image1.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage clear = form.Image2.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 1; x <= form.Game().FieldWidth(); ++x)
        for (int y = 1; y <= form.Game().FieldHeight(); ++y)
            if (ShownPicture(form.CellButtons.at(x, y)) != (form.Game().Cells().at(x, y) == 1 ? set : clear))
                return false;
    return true;
}

std::vector<int> CheckedLevels(TForm1& form)
{
    std::vector<int> levels;
    for (int level = 1; level <= 10; ++level)
        if (form.LevelItem(level)->isChecked())
            levels.push_back(level);
    return levels;
}

// The counter shows the game's seconds and the timer's Tag its board mode.
bool WindowShowsTheGame(TForm1& form)
{
    return form.Counter1->Value() == QString::number(form.Game().Seconds())
           && form.Timer1->property("Tag").toInt() == int(form.Game().BoardMode());
}

}  // namespace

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
    void countTheCounterRefusesIsReportedByTheTick();
    void countingGoesOnBehindWindows_data();
    void countingGoesOnBehindWindows();
    void helpWindowKeptAndNotBlocking();
    void aboutBoxKeptAndClosesWithOk();
    void messageBoxCaptionedWithTitle();
    void exitClosesTheWindow();
};

void TestForm1::startUpPlaysEasyBeforeShowing()
{
    TFormFixture form;
    QVERIFY(!form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Marvolet"));
    QCOMPARE(form->Game().Level(), 2);
    QCOMPARE(form->Game().FieldWidth(), 4);
    QCOMPARE(form->Game().FieldHeight(), 4);
    QCOMPARE(CheckedLevels(*form), std::vector<int>{2});
    QCOMPARE(form->Counter1->Value(), QStringLiteral("0"));
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->Game().BoardMode(), bmPlaying);
    QCOMPARE(form->Timer1->property("Tag").toInt(), int(bmPlaying));
    QCOMPARE(ExistingButtons(*form), 16);
    QCOMPARE(VisibleButtons(*form), 16);
    QVERIFY(PicturesMatchCells(*form));
    QFile halls(QString::fromStdString(form.HallsPath().string()));
    QVERIFY(halls.exists());
    QCOMPARE(halls.size(), 690);
}

void TestForm1::startUpWithDamagedHallOfFame()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Halls.dat"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("halls of fame\r\n");
    }
    QString caption, text;
    AcceptMessageBox(caption, text);
    TForm1 form(path.toStdString());
    QCOMPARE(caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(text, QStringLiteral("Halls of fame file is corrupted. New file will be created right now!"));
    QCOMPARE(QFile(path).size(), 690);
    QCOMPARE(VisibleButtons(form), 16);
}

void TestForm1::startUpWithUnusableHallOfFame()
{
    // A folder where the file should be: it can neither be read nor made.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Halls.dat"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Halls.dat")));
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    TForm1 form(path.toStdString());
    QCOMPARE(caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY2(text.contains(QStringLiteral("Halls.dat")), qPrintable(text));
    // The game starts all the same.
    QCOMPARE(form.Game().Level(), 2);
    QCOMPARE(VisibleButtons(form), 16);
    QVERIFY(form.Timer1->isActive());
}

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
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("top bar") << QStringLiteral("SoftPann2") << QRect(0, 0, 141, 25);
    QTest::newRow("counter") << QStringLiteral("Counter1") << QRect(2, 0, 72, 24);
    QTest::newRow("Play button") << QStringLiteral("SoftButt1") << QRect(72, 0, 35, 25);
    QTest::newRow("board panel") << QStringLiteral("SoftPann1") << QRect(0, 25, 141, 140);
}

void TestForm1::components()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TFormFixture form;
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(!widget->isHidden());

    if (name == QLatin1String("Counter1")) {
        QCOMPARE(form->Counter1->CounterType(), ctLed);
        QCOMPARE(form->Counter1->NumDigits(), 4);
        QCOMPARE(form->Counter1->parentWidget(), form->SoftPann2);
    } else if (name == QLatin1String("SoftButt1")) {
        QCOMPARE(form->SoftButt1->parentWidget(), form->SoftPann2);
        QCOMPARE(form->SoftButt1->iconSize(), QSize(32, 22));
        QVERIFY(!form->SoftButt1->icon().isNull());
        QCOMPARE(form->SoftButt1->focusPolicy(), Qt::NoFocus);
    } else if (name == QLatin1String("SoftPann1")) {
        QCOMPARE(form->SoftPann1->palette().color(QPalette::Window), QColor(0, 128, 192));
        QCOMPARE(form->SoftPann1->palette().color(QPalette::Window).rgb() & 0xffffff, 0x0080c0u);
        QVERIFY(form->SoftPann1->autoFillBackground());
    }
}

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

void TestForm1::boardPanel()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    TFormFixture form;
    PlayCustom(*form, columns, rows);

    const QSize panel(34 * columns + 5, 34 * rows + 4);
    QCOMPARE(form->SoftPann1->size(), panel);
    const int menuBottom = form->MainMenu1->geometry().bottom() + 1;
    QCOMPARE(form->SoftPann1->mapTo(form.Form.get(), QPoint(0, 0)), QPoint(0, menuBottom + 25));
    QCOMPARE(form->SoftPann2->size(), QSize(panel.width(), 25));
    QCOMPARE(form->SoftPann2->mapTo(form.Form.get(), QPoint(0, 0)), QPoint(0, menuBottom));
    QCOMPARE(form->size(), QSize(panel.width(), menuBottom + 25 + panel.height()));
    QCOMPARE(form->minimumSize(), form->maximumSize());

    QCOMPARE(VisibleButtons(*form), columns * rows);
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            const QToolButton* button = form->CellButtons.at(x, y);
            QCOMPARE(button->parentWidget(), form->SoftPann1);
            QCOMPARE(button->geometry(), QRect(34 * x - 32, 34 * y - 32, 34, 34));
            QCOMPARE(button->iconSize(), QSize(30, 30));
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
    QVERIFY(PicturesMatchCells(*form));
}

void TestForm1::newGamePlacesWindow_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("4x4") << 4 << 4;
    QTest::newRow("20x20, top above a 1024x768 screen") << 20 << 20;
    QTest::newRow("3x3") << 3 << 3;
    QTest::newRow("18x11") << 18 << 11;
}

void TestForm1::newGamePlacesWindow()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The board layout's rule, with the outer size the window really has.
    auto placed = [&screen](const QWidget& window) {
        return NewGameWindowPos(screen, window.frameGeometry().size());
    };
    TFormFixture form;
    PlayCustom(*form, columns, rows);
    QCOMPARE(form->frameGeometry().topLeft(), placed(*form));

    // A new game at the same size moves a window the user has moved back.
    form->move(10, 20);
    form->NewGame1Click();
    QCOMPARE(form->frameGeometry().topLeft(), placed(*form));

    // The offscreen platform moves a shown window that starts above or left
    // of its screen by the width of its frame, so only on-screen places are
    // checked on a shown window, which has its frame now.
    const QPoint pos = placed(*form);
    if (pos.x() < 0 || pos.y() < 0)
        return;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form.get()));
    QVERIFY(form->frameGeometry().size() != form->size());
    form->move(30, 40);
    form->NewGame1Click();
    QCOMPARE(form->frameGeometry().topLeft(), placed(*form));
}

void TestForm1::firstShowingCentresOnDesktop()
{
    TFormFixture form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form.get()));
    // Centred by its frame, which the offscreen platform draws at once.
    const QRect frame = form->frameGeometry();
    QVERIFY(frame.size() != form->size());
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(frame.topLeft(), QPoint(desktop.left() + std::max(0, (desktop.width() - frame.width()) / 2),
                                     desktop.top() + std::max(0, (desktop.height() - frame.height()) / 2)));

    // Only the first showing centres; from the next new game on the board layout places it.
    form->hide();
    form->move(5, 5);
    form->show();
    QCOMPARE(form->pos(), QPoint(5, 5));
    form->NewGame1Click();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(form->pos(), NewGameWindowPos(screen, frame.size()));
}

void TestForm1::screenSizeIsTheWindowsScreen()
{
    TFormFixture form;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(form->ScreenSize().Width, screen.width());
    QCOMPARE(form->ScreenSize().Height, screen.height());
}

void TestForm1::buttonsKeptAndHidden()
{
    TFormFixture form;
    form->LevelItem(6)->trigger();
    QCOMPARE(VisibleButtons(*form), 64);
    std::set<QToolButton*> first;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            first.insert(form->CellButtons.at(x, y));
    QCOMPARE(first.size(), size_t(64));

    form->LevelItem(1)->trigger();
    QCOMPARE(ExistingButtons(*form), 64);
    QCOMPARE(VisibleButtons(*form), 9);
    int hidden = 0;
    for (QToolButton* button : first)
        hidden += button->isHidden() ? 1 : 0;
    QCOMPARE(hidden, 55);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            QVERIFY(!form->CellButtons.at(x, y)->isHidden());

    form->LevelItem(6)->trigger();
    QCOMPARE(ExistingButtons(*form), 64);
    QCOMPARE(VisibleButtons(*form), 64);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            QVERIFY(first.count(form->CellButtons.at(x, y)) == 1);
    QCOMPARE(int(form->SoftPann1->findChildren<QToolButton*>().size()), 64);
    QVERIFY(PicturesMatchCells(*form));
}

void TestForm1::menu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("Game1") << "Game1" << "&Game" << QKeySequence() << false;
    QTest::newRow("NewGame1") << "NewGame1" << "&New Game" << QKeySequence(Qt::Key_F2) << false;
    QTest::newRow("DifficultyLevel1") << "DifficultyLevel1" << "&Difficulty Level" << QKeySequence() << false;
    QTest::newRow("D1") << "D1" << "&Super Easy  (3X3)" << QKeySequence() << true;
    QTest::newRow("D2") << "D2" << "&Easy   (4X4)" << QKeySequence() << true;
    QTest::newRow("D3") << "D3" << "&Medium   (5X5)" << QKeySequence() << true;
    QTest::newRow("D4") << "D4" << "&Hard  (6X6)" << QKeySequence() << true;
    QTest::newRow("D5") << "D5" << "&Very Hard   (7X7)" << QKeySequence() << true;
    QTest::newRow("D6") << "D6" << "S&uper HUMAN   (8X8)" << QKeySequence() << true;
    QTest::newRow("D7") << "D7" << "&Genius  (9X9)" << QKeySequence() << true;
    QTest::newRow("D8") << "D8" << "&Phenomen  (10X10)" << QKeySequence() << true;
    QTest::newRow("D9") << "D9" << "&Impossible  (18X11)" << QKeySequence() << true;
    QTest::newRow("D10") << "D10" << "&Custom" << QKeySequence() << true;
    QTest::newRow("Halloffame1") << "Halloffame1" << "&Hall Of Fame" << QKeySequence() << false;
    QTest::newRow("Exit1") << "Exit1" << "&Exit" << QKeySequence() << false;
    QTest::newRow("N3") << "N3" << "&?" << QKeySequence() << false;
    QTest::newRow("About1") << "About1" << "&About" << QKeySequence() << false;
    QTest::newRow("GameRures1") << "GameRures1" << "Game &Rules" << QKeySequence() << false;
    QTest::newRow("Index1") << "Index1" << "&Contents" << QKeySequence() << false;
}

void TestForm1::menu()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    TFormFixture form;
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
    auto names = [](const QList<QAction*>& actions) {
        QStringList list;
        for (const QAction* action : actions)
            list << (action->isSeparator() ? QStringLiteral("-") + action->objectName() : action->objectName());
        return list;
    };
    QCOMPARE(form->MainMenu1->objectName(), QStringLiteral("MainMenu1"));
    QCOMPARE(names(form->MainMenu1->actions()), (QStringList{"Game1", "N3"}));
    QCOMPARE(names(form->Game1->actions()),
             (QStringList{"NewGame1", "-N1", "DifficultyLevel1", "Halloffame1", "-N2", "Exit1"}));
    QCOMPARE(names(form->DifficultyLevel1->actions()),
             (QStringList{"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10"}));
    QCOMPARE(names(form->N3->actions()), (QStringList{"About1", "GameRures1", "Index1"}));
}

void TestForm1::levelItemsMoveTheCheckMark()
{
    TFormFixture form;
    const int sizes[10][2] = {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {18, 11}};
    for (int level : {9, 1, 1, 5, 2, 8, 3, 4, 6, 7}) {
        form->Game().SetSeconds(42);
        form->LevelItem(level)->trigger();
        QCOMPARE(CheckedLevels(*form), std::vector<int>{level});
        QCOMPARE(form->Game().Level(), level);
        QCOMPARE(form->Game().FieldWidth(), sizes[level - 1][0]);
        QCOMPARE(form->Game().FieldHeight(), sizes[level - 1][1]);
        QCOMPARE(VisibleButtons(*form), sizes[level - 1][0] * sizes[level - 1][1]);
        QCOMPARE(form->Counter1->Value(), QStringLiteral("0"));
    }
}

void TestForm1::customItemLeavesTheCheckMark()
{
    // Choosing the custom item marks nothing by itself: only an accepted
    // size, through the game, moves the mark.
    TFormFixture form;
    form->LevelItem(3)->trigger();
    QSignalSpy toggled(form->LevelItem(10), &QAction::toggled);
    AnswerModal([](QWidget* modal) { modal->close(); }, 300);
    form->LevelItem(10)->trigger();
    QTest::qWait(350);
    QCOMPARE(CheckedLevels(*form), std::vector<int>{3});
    QVERIFY(toggled.size() % 2 == 0);
}

void TestForm1::newGameStarters_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F2") << QStringLiteral("F2");
    QTest::newRow("Play button") << QStringLiteral("Play");
    QTest::newRow("menu item") << QStringLiteral("menu");
}

void TestForm1::newGameStarters()
{
    QFETCH(QString, how);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    PlayCustom(*form, 3, 3);
    PrepareOneMoveFromWin(form->Game());
    QTest::mouseClick(form->CellButtons.at(3, 3), Qt::LeftButton);
    QCOMPARE(form->Game().BoardMode(), bmFrozen);
    QVERIFY(!form->Timer1->isActive());
    form->Game().SetSeconds(57);
    form->move(1, 1);

    if (how == QLatin1String("F2"))
        QTest::keyClick(form.Form.get(), Qt::Key_F2);
    else if (how == QLatin1String("Play"))
        QTest::mouseClick(form->SoftButt1, Qt::LeftButton);
    else
        form->NewGame1->trigger();

    QCOMPARE(form->Counter1->Value(), QStringLiteral("0"));
    QCOMPARE(form->Game().BoardMode(), bmPlaying);
    QVERIFY(WindowShowsTheGame(*form));
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->pos(), NewGameWindowPos(QGuiApplication::primaryScreen()->geometry().size(),
                                           form->frameGeometry().size()));
    QVERIFY(PicturesMatchCells(*form));
    QCOMPARE(form->Game().Level(), 10);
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
    PlayCustom(*form, columns, rows);
    if (form->Game().IsSolved())
        QSKIP("the scramble happened to solve the board");
    const TCellGrid<std::uint8_t> before = form->Game().Cells();

    QTest::mouseClick(form->CellButtons.at(x, y), Qt::LeftButton);

    int changed = 0;
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r) {
            const bool inCross = c == x || r == y;
            const bool flipped = form->Game().Cells().at(c, r) != before.at(c, r);
            QCOMPARE(flipped, inCross);
            changed += flipped ? 1 : 0;
        }
    QCOMPARE(changed, columns + rows - 1);
    QVERIFY(PicturesMatchCells(*form));
}

void TestForm1::buttonPaintsItsPicture()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            QToolButton* button = form->CellButtons.at(x, y);
            const QImage painted = button->grab().toImage().copy(2, 2, 30, 30).convertToFormat(QImage::Format_ARGB32);
            const QPixmap& picture = form->Game().Cells().at(x, y) == 1 ? form->Image1 : form->Image2;
            QCOMPARE(painted, picture.toImage().convertToFormat(QImage::Format_ARGB32));
        }
}

void TestForm1::solvedBoardFreezes()
{
    TFormFixture form;
    PlayCustom(*form, 3, 3);
    PrepareOneMoveFromWin(form->Game());
    form->Game().SetSeconds(12);
    QTest::mouseClick(form->CellButtons.at(3, 3), Qt::LeftButton);
    QVERIFY(form->Game().IsSolved());
    QCOMPARE(form->Game().BoardMode(), bmFrozen);
    QVERIFY(WindowShowsTheGame(*form));
    QVERIFY(!form->Timer1->isActive());
    QVERIFY(PicturesMatchCells(*form));

    const TCellGrid<std::uint8_t> solved = form->Game().Cells();
    QTest::mouseClick(form->CellButtons.at(1, 2), Qt::LeftButton);
    QTest::mouseClick(form->CellButtons.at(3, 3), Qt::LeftButton);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            QCOMPARE(form->Game().Cells().at(x, y), solved.at(x, y));
    QVERIFY(PicturesMatchCells(*form));
    QCOMPARE(form->Counter1->Value(), QStringLiteral("12"));
}

void TestForm1::waitCursorDuringNewGame()
{
    TFormFixture form;
    QVERIFY(!QApplication::overrideCursor());
    int shapeSeen = -1;
    QTimer::singleShot(0, form.Form.get(), [&] {
        if (const QCursor* cursor = QApplication::overrideCursor())
            shapeSeen = cursor->shape();
    });
    form->NewGame1Click();
    QCOMPARE(shapeSeen, int(Qt::WaitCursor));
    QVERIFY(!QApplication::overrideCursor());
}

void TestForm1::nestedNewGamesEndPlaying()
{
    // New games queued faster than they run: each one that arrives while
    // another waits for events runs inside it. All end in a playing game.
    TFormFixture form;
    for (int i = 0; i < 30; ++i)
        QMetaObject::invokeMethod(form.Form.get(), [&form, i] {
            form->LevelItem(i % 2 == 0 ? 1 : 6)->trigger();
        }, Qt::QueuedConnection);
    form->NewGame1Click();
    QCOMPARE(form->Game().BoardMode(), bmPlaying);
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->Counter1->Value(), QStringLiteral("0"));
    QVERIFY(WindowShowsTheGame(*form));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(CheckedLevels(*form).size(), size_t(1));
    QCOMPARE(VisibleButtons(*form), form->Game().FieldWidth() * form->Game().FieldHeight());
    QVERIFY(PicturesMatchCells(*form));
}

void TestForm1::enablingRunningTimerKeepsRhythm()
{
    TFormFixture form;
    form->SetTimerEnabled(false);
    QVERIFY(!form->Timer1->isActive());
    form->SetTimerEnabled(true);
    QVERIFY(form->Timer1->isActive());
    QTest::qWait(300);
    form->SetTimerEnabled(true);
    QVERIFY(form->Timer1->remainingTime() <= 750);
    QCOMPARE(form->Timer1->interval(), 1000);
}

void TestForm1::countTheCounterRefusesIsReportedByTheTick()
{
    // The counter shows digits only, so a negative count is the one it
    // refuses. The game keeps the count it was given and counts on from it.
    TFormFixture form;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, form->Game().SetSeconds(-2));
    QCOMPARE(form->Counter1->Value(), QStringLiteral("0"));

    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    // A short interval keeps the test fast; the ticks are the real ones.
    form->Timer1->setInterval(20);
    form->Timer1->start();
    QTRY_VERIFY(!text.isEmpty());
    QCOMPARE(caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY2(text.contains(QStringLiteral("\"-1\"")), qPrintable(text));

    // The program goes on: the next ticks reach counts the counter shows.
    QTRY_VERIFY(form->Game().Seconds() >= 2);
    QVERIFY(WindowShowsTheGame(*form));
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->Game().BoardMode(), bmPlaying);
}

void TestForm1::countingGoesOnBehindWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("about box") << QStringLiteral("about");
    QTest::newRow("message box") << QStringLiteral("message");
    QTest::newRow("help window") << QStringLiteral("help");
}

void TestForm1::countingGoesOnBehindWindows()
{
    QFETCH(QString, window);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    // The timer's interval is shortened to keep the test fast; what counts is
    // that ticks arrive while the window is up.
    form->Timer1->setInterval(20);
    form->Timer1->start();
    const int target = 5;

    auto count = [&form] { return form->Counter1->Value().toInt(); };
    auto closeWhenCounted = [&](QWidget* modal) {
        QTRY_VERIFY_WITH_TIMEOUT(count() >= target, 3000);
        if (auto* about = qobject_cast<TAboutBox*>(modal))
            QTest::mouseClick(about->SoftButt1, Qt::LeftButton);
        else
            modal->close();
    };

    if (window == QLatin1String("about")) {
        AnswerModal(closeWhenCounted);
        form->About1->trigger();
    } else if (window == QLatin1String("message")) {
        AnswerModal(closeWhenCounted);
        form->ShowMessage("Counting goes on.");
    } else {
        form->GameRures1->trigger();
        QVERIFY(form->HelpWindow().isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(count() >= target, 3000);
    }
    QVERIFY(count() >= target);
    QCOMPARE(form->Game().BoardMode(), bmPlaying);
}

void TestForm1::helpWindowKeptAndNotBlocking()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    PlayCustom(*form, 4, 4);
    form->GameRures1->trigger();
    THelpWindow& help = form->HelpWindow();
    QVERIFY(help.isVisible());
    QVERIFY(!help.isModal());
    QCOMPARE(help.parentWidget(), form.Form.get());
    QCOMPARE(help.CurrentPage(), QStringLiteral("rules.html"));
    QVERIFY(!QApplication::activeModalWidget());

    // The board takes clicks while the help is up.
    const TCellGrid<std::uint8_t> before = form->Game().Cells();
    QTest::mouseClick(form->CellButtons.at(1, 1), Qt::LeftButton);
    QVERIFY(form->Game().Cells().at(1, 1) != before.at(1, 1));

    form->Index1->trigger();
    QCOMPARE(&form->HelpWindow(), &help);
    QCOMPARE(help.CurrentPage(), QStringLiteral("contents.html"));
    QCOMPARE(int(form->findChildren<THelpWindow*>().size()), 1);
}

void TestForm1::aboutBoxKeptAndClosesWithOk()
{
    TFormFixture form;
    QVERIFY(!form->findChild<TAboutBox*>());
    TAboutBox* seen[2] = {nullptr, nullptr};
    for (TAboutBox*& box : seen) {
        AnswerModal([&box](QWidget* modal) {
            box = qobject_cast<TAboutBox*>(modal);
            QVERIFY(box);
            QVERIFY(box->isModal());
            QTest::mouseClick(box->SoftButt1, Qt::LeftButton);
        });
        form->About1->trigger();
        QVERIFY(box);
        QCOMPARE(box->result(), int(mrOk));
        QVERIFY(!box->isVisible());
    }
    QCOMPARE(seen[0], seen[1]);
    QCOMPARE(seen[0]->parentWidget(), form.Form.get());
}

void TestForm1::messageBoxCaptionedWithTitle()
{
    TFormFixture form;
    QString caption, text;
    int buttons = 0;
    AnswerModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        buttons = int(box->buttons().size());
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    form->ShowMessage("Please increase your display resolution to play with this field size!");
    QCOMPARE(caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(text, QStringLiteral("Please increase your display resolution to play with this field size!"));
    QCOMPARE(buttons, 1);
}

void TestForm1::exitClosesTheWindow()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    form->Exit1->trigger();
    QVERIFY(!form->isVisible());
}

int main(int argc, char** argv)
{
    // A plain application with the program's look but without its last net
    // for errors: one that left a handler would end the run, so each must be
    // caught where it happens.
    QApplication application(argc, argv);
    ApplyProgramLook();
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));
    // The test closes windows on purpose; the application must outlive them.
    QApplication::setQuitOnLastWindowClosed(false);
    TestForm1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1.moc"
