#include "AboutBox.h"
#include "FindChild.h"
#include "Form1.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "Form3.h"
#include "Form4.h"
#include "GameSetup.h"
#include "TestMain.h"
#include "WinForm.h"

#include "Counter.h"
#include "SoftButt.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using TClicks = std::vector<QPoint>;
Q_DECLARE_METATYPE(TClicks)

// How a cell is pressed: with the mouse, or as a screen reader does, through
// the button's press action.
enum TPress { pMouse, pAction };
Q_DECLARE_METATYPE(TPress)

// One of the program's windows, the main window or one it owns.
using TWindowOf = std::function<QWidget&(TForm1&)>;
Q_DECLARE_METATYPE(TWindowOf)

namespace {

// What a screen reader is told of the widget.
QString Text(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QStringLiteral("<no interface>");
}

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
    if (how == pMouse) {
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    QSignalSpy clicked(button, &QToolButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    return QTest::qWaitFor([&clicked] { return !clicked.isEmpty(); }, 2000) && clicked.size() == 1;
}

}  // namespace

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
};

void TestAccessibility::cellsFollowTheMoves_data()
{
    QTest::addColumn<TPress>("press");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<TClicks>("clicks");
    for (const auto& [how, name] : {std::pair(pMouse, "mouse"), std::pair(pAction, "press action")}) {
        QTest::addRow("%s: one move, 4x4", name) << how << 4 << 4 << TClicks{{2, 3}};
        QTest::addRow("%s: crossing moves, 5x3", name) << how << 5 << 3 << TClicks{{1, 1}, {4, 3}};
        QTest::addRow("%s: a move undone, 3x3", name) << how << 3 << 3 << TClicks{{2, 2}, {2, 2}};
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
    ClearBoard(form, columns, rows);
    for (const QPoint& click : clicks)
        QVERIFY(Press(CellButton(*form, click.x(), click.y()), press));

    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            // Set where an odd number of the moves' crosses cover the cell.
            int covered = 0;
            for (const QPoint& click : clicks)
                covered += click.x() == x || click.y() == y ? 1 : 0;
            QToolButton* button = CellButton(*form, x, y);
            const QString where = QStringLiteral("cell %1, %2").arg(x).arg(y);
            QVERIFY2(Text(button, QAccessible::Name) == QStringLiteral("Cell %1, %2").arg(x).arg(y), qPrintable(where));
            QVERIFY2(Text(button, QAccessible::Description) == Description(covered % 2 == 1), qPrintable(where));
            QCOMPARE(form.Game().Cells().at(x, y) == 1, covered % 2 == 1);
        }
}

void TestAccessibility::cellsFollowANewGame()
{
    // Buttons made for an earlier board and shown again tell the new board.
    TFormFixture form;
    TForm1TestDoor::LevelItem(*form, 6)->trigger();
    TForm1TestDoor::LevelItem(*form, 1)->trigger();
    TForm1TestDoor::LevelItem(*form, 6)->trigger();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            QCOMPARE(Text(CellButton(*form, x, y), QAccessible::Description),
                     Description(form.Game().Cells().at(x, y) == 1));
}

void TestAccessibility::counterTellsTheSeconds()
{
    TFormFixture form;
    form->SetTimerEnabled(false);
    TCounter* counter = Child<TCounter>(*form, "Counter1");
    if (!counter)
        return;
    QCOMPARE(Text(counter, QAccessible::Name), QStringLiteral("0 seconds"));
    QCOMPARE(Text(counter, QAccessible::Description), QStringLiteral("Time of this game"));
    form.Game().Timer1Timer();
    QCOMPARE(Text(counter, QAccessible::Name), QStringLiteral("1 second"));
    TGameTestDoor::SetSeconds(form.Game(), 11);
    form.Game().Timer1Timer();
    QCOMPARE(Text(counter, QAccessible::Name), QStringLiteral("12 seconds"));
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
    QTest::newRow("counter, a label") << "Counter1" << QAccessible::StaticText << "0 seconds";
}

void TestAccessibility::panelsAndCounter()
{
    QFETCH(QString, widget);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    TFormFixture form;
    form->SetTimerEnabled(false);
    auto* found = form->findChild<QWidget*>(widget);
    QVERIFY(found);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(found);
    QVERIFY(face);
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
    auto* widget = window(*form).findChild<TSoftButt*>(button);
    QVERIFY(widget);
    QCOMPARE(Text(widget, QAccessible::Name), name);
    QCOMPARE(Text(widget, QAccessible::Description), description);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(face->role(), QAccessible::Button);
    // What a screen reader says as the button's key: the binding of its press.
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).value(0), shortcut);
}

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
    const auto labels = edit->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first, question);
    const auto labelled = question->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first, edit);
}

void TestAccessibility::viewerBoxesCarryLevelTitles_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("title");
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
    auto* box = viewer.findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(level));
    QVERIFY(box);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Grouping);
    QCOMPARE(face->text(QAccessible::Name), title);
}

MARVOLET_TEST_MAIN(TestAccessibility, taProgram)

#include "tst_accessibility.moc"
