// Qt's own -reverse on the command line turns the windows against the
// direction of the language the game speaks: right to left in a language
// written left to right, left to right in one written right to left.

#include "Catalogues.h"
#include "Form1.h"

#include "FindChild.h"
#include "Form1Fixture.h"
#include "TestMain.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

#include <vector>

class TestReverse : public QObject {
    Q_OBJECT

private slots:
    void windowsTurned_data();
    void windowsTurned();
};

void TestReverse::windowsTurned_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("C") << "C" << Qt::RightToLeft;
    QTest::newRow("English") << "en_US" << Qt::RightToLeft;
    QTest::newRow("German") << "de_DE" << Qt::RightToLeft;
    // The game speaks no Hebrew, so its windows are English ones.
    QTest::newRow("Hebrew") << "he_IL" << Qt::RightToLeft;
    // A catalogue of the test's own, in a language Qt has none of.
    QTest::newRow("Urdu") << "ur_PK" << Qt::LeftToRight;
}

void TestReverse::windowsTurned()
{
    QFETCH(QString, locale);
    QFETCH(Qt::LayoutDirection, direction);
    // The tests speak English.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    {
        TCatalogues catalogues{QLocale(locale)};
        catalogues.Install();
        QCOMPARE(QGuiApplication::layoutDirection(), direction);

        TFormFixture form;
        QVERIFY(ShowActive(*form));
        QCOMPARE(form->layoutDirection(), direction);
        // The top bar reads from the window's start: the counter first, then Play.
        const QWidget* counter = Child<QWidget>(*form, "Counter1");
        const QWidget* play = Child<QWidget>(*form, "SoftButt1");
        QVERIFY(counter && play);
        QCOMPARE(counter->x() > play->x(), direction == Qt::RightToLeft);
    }
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

int main(int argc, char** argv)
{
    // The switch as a player gives it, which the application takes out of the
    // arguments before the tests read them.
    std::vector<char*> arguments(argv, argv + argc);
    char reverse[] = "-reverse";
    arguments.insert(arguments.begin() + 1, reverse);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    const auto application = MakeTestApplication(count, arguments.data(), taProgram);
    TestReverse test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "tst_reverse.moc"
