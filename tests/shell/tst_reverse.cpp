// Qt's own -reverse on the command line turns every window right to left, and
// the catalogues the program installs after it, in any language, leave it so.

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
    void windowsStayReversed_data();
    void windowsStayReversed();
};

void TestReverse::windowsStayReversed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    // Qt's catalogue of Hebrew is right to left on its own.
    QTest::newRow("Hebrew") << "he_IL";
    QTest::newRow("Arabic") << "ar_EG";
}

void TestReverse::windowsStayReversed()
{
    QFETCH(QString, locale);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    {
        TCatalogues catalogues{QLocale(locale)};
        catalogues.Install();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        TFormFixture form;
        QVERIFY(ShowActive(*form));
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        // The top bar reads from the right: the counter first, then Play.
        const QWidget* counter = Child<QWidget>(*form, "Counter1");
        const QWidget* play = Child<QWidget>(*form, "SoftButt1");
        QVERIFY(counter && play);
        QVERIFY(counter->x() > play->x());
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
