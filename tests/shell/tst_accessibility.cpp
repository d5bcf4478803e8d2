#include "AboutBox.h"
#include "Application.h"
#include "Form1.h"
#include "FormFixture.h"
#include "Form3.h"
#include "Form4.h"
#include "WinForm.h"

#include "Counter.h"
#include "SoftButt.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

using TClicks = std::vector<QPoint>;
Q_DECLARE_METATYPE(TClicks)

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

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void cellsFollowTheMoves_data();
    void cellsFollowTheMoves();
    void cellsFollowANewGame();
    void counterTellsTheSeconds();
    void buttons_data();
    void buttons();
};

void TestAccessibility::cellsFollowTheMoves_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<TClicks>("clicks");
    QTest::newRow("one move, 4x4") << 4 << 4 << TClicks{{2, 3}};
    QTest::newRow("crossing moves, 5x3") << 5 << 3 << TClicks{{1, 1}, {4, 3}};
    QTest::newRow("a move undone, 3x3") << 3 << 3 << TClicks{{2, 2}, {2, 2}};
    QTest::newRow("far corner, 20x20") << 20 << 20 << TClicks{{20, 20}};
}

void TestAccessibility::cellsFollowTheMoves()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(TClicks, clicks);
    TFormFixture form;
    ClearBoard(*form, columns, rows);
    for (const QPoint& click : clicks)
        QTest::mouseClick(form->CellButtons.at(click.x(), click.y()), Qt::LeftButton);

    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            // Set where an odd number of the moves' crosses cover the cell.
            int covered = 0;
            for (const QPoint& click : clicks)
                covered += click.x() == x || click.y() == y ? 1 : 0;
            QToolButton* button = form->CellButtons.at(x, y);
            const QString where = QStringLiteral("cell %1, %2").arg(x).arg(y);
            QVERIFY2(Text(button, QAccessible::Name) == QStringLiteral("Cell %1, %2").arg(x).arg(y), qPrintable(where));
            QVERIFY2(Text(button, QAccessible::Description) == Description(covered % 2 == 1), qPrintable(where));
            QCOMPARE(form->Game().Cells().at(x, y) == 1, covered % 2 == 1);
        }
}

void TestAccessibility::cellsFollowANewGame()
{
    // Buttons made for an earlier board and shown again tell the new board.
    TFormFixture form;
    form->LevelItem(6)->trigger();
    form->LevelItem(1)->trigger();
    form->LevelItem(6)->trigger();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            QCOMPARE(Text(form->CellButtons.at(x, y), QAccessible::Description),
                     Description(form->Game().Cells().at(x, y) == 1));
}

void TestAccessibility::counterTellsTheSeconds()
{
    TFormFixture form;
    form->SetTimerEnabled(false);
    QCOMPARE(Text(form->Counter1, QAccessible::Name), QStringLiteral("0 seconds"));
    QCOMPARE(Text(form->Counter1, QAccessible::Description), QStringLiteral("Time of this game"));
    form->Timer1Timer();
    QCOMPARE(Text(form->Counter1, QAccessible::Name), QStringLiteral("1 second"));
    form->Game().SetSeconds(11);
    form->Timer1Timer();
    QCOMPARE(Text(form->Counter1, QAccessible::Name), QStringLiteral("12 seconds"));
    form->NewGame1Click();
    QCOMPARE(Text(form->Counter1, QAccessible::Name), QStringLiteral("0 seconds"));
}

void TestAccessibility::buttons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("Play") << "main" << "SoftButt1" << "Play" << "Start a new game";
    QTest::newRow("field size Ok") << "Form3" << "SoftButt1" << "OK" << "Play on a board of this size";
    QTest::newRow("congratulations Ok") << "WinForm" << "SoftButt1" << "OK" << "Enter your name in the hall of fame";
    QTest::newRow("viewer Ok") << "Form4" << "SoftButt1" << "OK" << "Close the hall of fame";
    QTest::newRow("viewer Clear") << "Form4" << "SoftButt2" << "Clear" << "Clear the whole hall of fame";
    QTest::newRow("about box Ok") << "AboutBox" << "SoftButt1" << "OK" << "Close the about box";
}

void TestAccessibility::buttons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TFormFixture form;
    QWidget* owner = form.Form.get();
    if (window == QLatin1String("Form3"))
        owner = &form->OwnedWindow<TForm3>(form->Game());
    else if (window == QLatin1String("WinForm"))
        owner = &form->OwnedWindow<TWinForm>(form->Halls());
    else if (window == QLatin1String("Form4"))
        owner = &form->OwnedWindow<TForm4>(form->Halls());
    else if (window == QLatin1String("AboutBox"))
        owner = &form->OwnedWindow<TAboutBox>();
    auto* widget = owner->findChild<TSoftButt*>(button);
    QVERIFY(widget);
    QCOMPARE(Text(widget, QAccessible::Name), name);
    QCOMPARE(Text(widget, QAccessible::Description), description);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), QAccessible::Button);
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
