/*
 * Checks what the running program sets up around its windows: the style, the font, the underlining
 * of menu letters by language, and the handling of exceptions thrown in slots. The two exception
 * tests throw from inside a signal handler and read the error box through a TMessageBoxAnswerer,
 * which has to exist before the throw. Each then goes on using the same timer or button to show
 * that the event loop survived.
 */
#include "Application.h"
#include "Catalogues.h"

#include "MessageBoxAnswerer.h"
#include "TestMain.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <stdexcept>

using TThrow = std::function<void()>;
// Lets the throwing functions travel as a test data column, which QtTest stores by meta type.
Q_DECLARE_METATYPE(TThrow)

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void programLook();
    void mnemonicsUnderlined_data();
    void mnemonicsUnderlined();
    void timerSlotThrowing_data();
    void timerSlotThrowing();
    void buttonSlotThrowing();
};

void TestApplication::programLook()
{
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY2(style, "the program's style is not in place");
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), ProgramFontPixelSize);
    // QFont gives back the family asked for even where it is missing; QFontInfo gives the one
    // actually matched.
    QVERIFY2(QFontInfo(font).family() == QStringLiteral("Liberation Sans"),
             "the font is not installed (Debian package fonts-liberation2)");
}

void TestApplication::mnemonicsUnderlined_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("English") << "en_GB" << true;
    QTest::newRow("German") << "de_DE" << true;
    QTest::newRow("Japanese") << "ja_JP" << true;
    QTest::newRow("Arabic, whose letters join") << "ar_EG" << false;
}

void TestApplication::mnemonicsUnderlined()
{
    QFETCH(QString, language);
    QFETCH(bool, underlined);
    TCatalogues catalogues{QLocale(language)};
    catalogues.Install();
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut) != 0, underlined);
}

void TestApplication::timerSlotThrowing_data()
{
    QTest::addColumn<TThrow>("raise");
    QTest::addColumn<QString>("text");
    QTest::newRow("std::exception") << TThrow([] { throw std::invalid_argument("'x' is not a valid integer value"); })
                                    << QStringLiteral("'x' is not a valid integer value");
    // An int carries no message to show, so the box falls back on a general sentence.
    QTest::newRow("anything else") << TThrow([] { throw 42; }) << QStringLiteral("An unexpected error occurred.");
}

void TestApplication::timerSlotThrowing()
{
    QFETCH(TThrow, raise);
    QFETCH(QString, text);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);  // a tick at every turn of the loop, with no clock to wait for
    QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks, &raise] {
        // Only the first tick raises, so the box count stays at 1 however many turns the loop
        // makes while QTRY_COMPARE waits.
        if (++ticks == 1)
            raise();
    });
    TMessageBoxAnswerer boxes;
    timer.start();
    QTRY_COMPARE(boxes.Seen().size(), 1);
    const TSeenBox& box = boxes.Seen().front();
    QCOMPARE(box.Caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(box.Text, text);
    QCOMPARE(box.Icon, QMessageBox::Critical);
    // The program goes on: the timer keeps firing.
    const int afterBox = ticks;
    // With ticks at 1 when the box is seen, this waits for tick 4.
    QTRY_VERIFY(ticks >= afterBox + 3);
}

void TestApplication::buttonSlotThrowing()
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, button, [&clicks] {
        ++clicks;
        if (clicks == 1)
            throw std::runtime_error("Cannot write the hall of fame file Halls.dat: disk full");
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TMessageBoxAnswerer boxes;
    QTest::mouseClick(button, Qt::LeftButton);
    // No waiting macro is needed: the click is delivered within mouseClick(), so the box has been
    // shown and answered when it returns.
    QCOMPARE(boxes.Captions(), QStringList{QStringLiteral("Quenby Marvolet")});
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Cannot write the hall of fame file Halls.dat: disk full")});
    // The exception passes through the button's own release handling, which must still leave it
    // raised.
    QVERIFY(!button->isDown());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

MARVOLET_TEST_MAIN(TestApplication, taProgram)

#include "tst_application.moc"
