#include "Application.h"
#include "ModalAnswer.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {

struct TSeenBox {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Answers the next error box and records it.
void AnswerErrorBox(TSeenBox& seen)
{
    AnswerModal([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        seen.Caption = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        box->accept();
    });
}

}  // namespace

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void programLook();
    void timerSlotThrowing_data();
    void timerSlotThrowing();
    void buttonSlotThrowing();
};

void TestApplication::programLook()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), ProgramFontPixelSize);
    QVERIFY2(QFontInfo(font).family() == QStringLiteral("Liberation Sans"),
             "the font is not installed (Debian package fonts-liberation2)");
}

void TestApplication::timerSlotThrowing_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("text");
    QTest::newRow("std::exception") << true << QStringLiteral("'x' is not a valid integer value");
    QTest::newRow("anything else") << false << QStringLiteral("An unexpected error occurred.");
}

void TestApplication::timerSlotThrowing()
{
    QFETCH(bool, standard);
    QFETCH(QString, text);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks, standard] {
        ++ticks;
        if (ticks == 1) {
            if (standard)
                throw std::invalid_argument("'x' is not a valid integer value");
            throw 42;
        }
    });
    TSeenBox seen;
    AnswerErrorBox(seen);
    timer.start();
    QTRY_VERIFY(!seen.Caption.isEmpty());
    QCOMPARE(seen.Caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(seen.Text, text);
    QCOMPARE(seen.Icon, QMessageBox::Critical);
    // The program goes on: the timer keeps firing.
    const int afterBox = ticks;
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

    TSeenBox seen;
    AnswerErrorBox(seen);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(seen.Caption, QStringLiteral("Quenby Marvolet"));
    QCOMPARE(seen.Text, QStringLiteral("Cannot write the hall of fame file Halls.dat: disk full"));
    QVERIFY(!button->isDown());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
