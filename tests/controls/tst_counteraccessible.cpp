/*
 * Tests the name TCounter offers to screen readers: the number its cells show, without leading
 * zeros, followed by a unit or worded by a phrase. The tests set the cells, the unit or phrase and
 * the value, then ask for the name through Qt's accessibility interface as an outside reader
 * would. The name follows what is visible, not the stored value, so the number of cells matters as
 * much as the value does.
 */
#include "Counter.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <stdexcept>

namespace {

// The interface belongs to Qt's own cache and must not be deleted here. If there is none, the text
// returned makes the comparison fail legibly instead of crashing.
QString AccessibleName(TCounter& counter)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&counter);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

}  // namespace

class TestCounterAccessible : public QObject {
    Q_OBJECT

private slots:
    void nameIsTheNumberShown_data();
    void nameIsTheNumberShown();
    void nameFollowsEveryChange();
    void refusedValueKeepsTheName();
    void readAsALabel();
    void phraseGetsTheNumberShown_data();
    void phraseGetsTheNumberShown();
};

// Singular or plural is decided by the number shown. "50001" on four cells shows 0001, so the name
// is "1 second" although the value is far larger.
void TestCounterAccessible::nameIsTheNumberShown_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("many");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");
    const QString second = QStringLiteral("second"), seconds = QStringLiteral("seconds");
    QTest::newRow("zero") << 4 << false << second << seconds << "0"
                          << "0 seconds";
    QTest::newRow("one is singular") << 4 << false << second << seconds << "1"
                                     << "1 second";
    QTest::newRow("many") << 4 << false << second << seconds << "12"
                          << "12 seconds";
    QTest::newRow("eleven is plural") << 4 << false << second << seconds << "11"
                                      << "11 seconds";
    QTest::newRow("leading zeros are not read") << 4 << false << second << seconds << "0012"
                                                << "12 seconds";
    QTest::newRow("zeros only") << 4 << false << second << seconds << "000"
                                << "0 seconds";
    QTest::newRow("one with a leading zero") << 4 << false << second << seconds << "01"
                                             << "1 second";
    QTest::newRow("empty shows zeros") << 4 << false << second << seconds << ""
                                       << "0 seconds";
    QTest::newRow("all cells full") << 4 << false << second << seconds << "9999"
                                    << "9999 seconds";
    QTest::newRow("too long: the last digits shown") << 4 << false << second << seconds << "12345"
                                                     << "2345 seconds";
    QTest::newRow("too long, shown part is one") << 4 << false << second << seconds << "50001"
                                                 << "1 second";
    QTest::newRow("auto size shows it all") << 4 << true << second << seconds << "12345"
                                            << "12345 seconds";
    // Without a unit the name is the bare number, with no blank left at its end.
    QTest::newRow("no unit") << 4 << false << QString() << QString() << "12"
                             << "12";
    // This number is larger than a 64-bit integer can hold, so a name built by converting the
    // value to a number would fail here.
    QTest::newRow("twenty digits") << 20 << false << second << seconds << "98765432109876543210"
                                   << "98765432109876543210 seconds";
}

void TestCounterAccessible::nameIsTheNumberShown()
{
    QFETCH(int, digits);
    QFETCH(bool, autoSize);
    QFETCH(QString, one);
    QFETCH(QString, many);
    QFETCH(QString, value);
    QFETCH(QString, name);
    TCounter counter;
    // Comes before the value because auto size is on by default and would widen the counter for
    // "12345", leaving no digits cut off.
    counter.SetAutoSize(autoSize);
    counter.SetNumDigits(digits);
    counter.SetValueUnit(one, many);
    counter.SetValue(value);
    QCOMPARE(AccessibleName(counter), name);
}

void TestCounterAccessible::nameFollowsEveryChange()
{
    TCounter counter;
    QCOMPARE(AccessibleName(counter), QStringLiteral("0"));
    counter.SetAutoSize(false);
    counter.SetNumDigits(4);
    counter.SetValue(QStringLiteral("7"));
    QCOMPARE(AccessibleName(counter), QStringLiteral("7"));
    // A unit given later names the value already shown.
    counter.SetValueUnit(QStringLiteral("second"), QStringLiteral("seconds"));
    QCOMPARE(AccessibleName(counter), QStringLiteral("7 seconds"));
    // Four cells show the last four digits, but the value is kept whole, which is what lets the
    // name grow back to "123456 seconds" further down.
    counter.SetValue(QStringLiteral("123456"));
    QCOMPARE(AccessibleName(counter), QStringLiteral("3456 seconds"));
    // Fewer cells show fewer digits, and more show them all again.
    counter.SetNumDigits(2);
    QCOMPARE(AccessibleName(counter), QStringLiteral("56 seconds"));
    counter.SetNumDigits(8);
    QCOMPARE(AccessibleName(counter), QStringLiteral("123456 seconds"));
}

void TestCounterAccessible::refusedValueKeepsTheName()
{
    TCounter counter;
    counter.SetValueUnit(QStringLiteral("second"), QStringLiteral("seconds"));
    counter.SetValue(QStringLiteral("42"));
    // The exception must come before anything changes, so the name still tells the old value.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, counter.SetValue(QStringLiteral("4x")));
    QCOMPARE(AccessibleName(counter), QStringLiteral("42 seconds"));
}

void TestCounterAccessible::readAsALabel()
{
    // Announced as a label, not as a filler without a role, and never as
    // something the keyboard can reach.
    QWidget window;
    // The window owns the counter and deletes it. The parent is needed for the last check, which
    // asks the interface for its place in the tree.
    auto* counter = new TCounter(&window);
    counter->SetValueUnit(QStringLiteral("second"), QStringLiteral("seconds"));
    counter->SetValue(QStringLiteral("3"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(counter);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("3 seconds"));
    QVERIFY(!face->state().focusable);
    // Qt keeps one interface for an object while it is in its cache, so comparing the pointers is
    // enough.
    QCOMPARE(face->parent(), QAccessible::queryAccessibleInterface(&window));
}

// The phrase takes an int, so 2147483647 is the last number it can be asked with. One more no
// longer fits, and the name falls back to the digits without the phrase.
void TestCounterAccessible::phraseGetsTheNumberShown_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("zero") << 4 << "0"
                          << "n=0";
    QTest::newRow("leading zeros are not read") << 4 << "0012"
                                                << "n=12";
    QTest::newRow("empty shows zeros") << 4 << ""
                                       << "n=0";
    QTest::newRow("too long: the last digits shown") << 4 << "12345"
                                                     << "n=2345";
    QTest::newRow("largest int") << 10 << "2147483647"
                                 << "n=2147483647";
    QTest::newRow("beyond an int: the digits alone") << 10 << "2147483648"
                                                     << "2147483648";
}

// The phrase, a translation's plural form, is asked with the number read out.
void TestCounterAccessible::phraseGetsTheNumberShown()
{
    QFETCH(int, digits);
    QFETCH(QString, value);
    QFETCH(QString, name);
    TCounter counter;
    counter.SetAutoSize(false);
    counter.SetNumDigits(digits);
    // The text "n=" appears only if the phrase was called, which tells its answer from the plain
    // digits.
    counter.SetValuePhrase([](int n) { return QStringLiteral("n=%1").arg(n); });
    counter.SetValue(value);
    QCOMPARE(AccessibleName(counter), name);
}

// The application object must exist before a widget is made. The result of qExec becomes the exit
// code, which is not zero when a test failed.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TestCounterAccessible test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_counteraccessible.moc"
