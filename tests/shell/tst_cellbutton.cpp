#include "CellButton.h"

#include "Art.h"

#include "TestMain.h"

#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

namespace {

// A board-coloured ground holding a cell button and the toolkit's own tool
// button, set up alike, side by side.
struct TPair {
    QWidget Ground;
    TCellButton* Cell;
    QToolButton* Plain;

    TPair()
    {
        QPalette palette = Ground.palette();
        palette.setColor(QPalette::Window, QColor(0, 128, 192));
        Ground.setPalette(palette);
        Ground.setAutoFillBackground(true);
        Ground.resize(100, 50);
        Cell = new TCellButton(&Ground);
        Cell->move(2, 2);
        Plain = new QToolButton(&Ground);
        Plain->setFocusPolicy(Qt::NoFocus);
        Plain->setFixedSize(34, 34);
        Plain->setIconSize(QSize(30, 30));
        Plain->move(50, 2);
    }

    void SetIcon(const QIcon& icon)
    {
        Cell->setIcon(icon);
        Plain->setIcon(icon);
    }
};

// The button as its window paints it, on the same surface for both buttons.
QImage Painted(QWidget* button)
{
    QWidget* window = button->window();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(button->geometry());
}

}  // namespace

class TestCellButton : public QObject {
    Q_OBJECT

private slots:
    void looksLikeThePlainButton_data();
    void looksLikeThePlainButton();
    void settings();
};

void TestCellButton::looksLikeThePlainButton_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("set") << "CellSet" << false << true;
    QTest::newRow("clear") << "CellClear" << false << true;
    QTest::newRow("set, pressed") << "CellSet" << true << true;
    QTest::newRow("clear, pressed") << "CellClear" << true << true;
    QTest::newRow("set, disabled") << "CellSet" << false << false;
}

void TestCellButton::looksLikeThePlainButton()
{
    QFETCH(QString, picture);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    TPair pair;
    pair.Ground.move(100, 100);
    pair.Ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pair.Ground));
    // Away from both buttons, which would otherwise show the hover look.
    QTest::mouseMove(&pair.Ground, QPoint(95, 45));
    // Every look is drawn once and then copied: each row paints the other
    // looks first, so that a look taken from the cache must still be right.
    for (const char* other : {"CellSet", "CellClear"}) {
        pair.SetIcon(QIcon(ArtPixmap(QString::fromLatin1(other))));
        (void)Painted(pair.Cell);
    }
    pair.SetIcon(QIcon(ArtPixmap(picture)));
    for (QToolButton* button : {static_cast<QToolButton*>(pair.Cell), pair.Plain}) {
        button->setDown(down);
        button->setEnabled(enabled);
    }
    const QImage cell = Painted(pair.Cell);
    QCOMPARE(cell, Painted(pair.Plain));
    QCOMPARE(Painted(pair.Cell), cell);
    // The picture itself is copied exactly.
    if (enabled) {
        const int shift = down ? pair.Cell->style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal) : 0;
        const QImage expected = ArtPixmap(picture).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(cell.copy(2 + shift, 2 + shift, 30, 30), expected);
    }
}

void TestCellButton::settings()
{
    TCellButton button;
    QCOMPARE(button.size(), QSize(34, 34));
    QCOMPARE(button.minimumSize(), button.maximumSize());
    QCOMPARE(button.iconSize(), QSize(30, 30));
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QVERIFY(button.testAttribute(Qt::WA_OpaquePaintEvent));
}

MARVOLET_TEST_MAIN(TestCellButton, taToolkit)

#include "tst_cellbutton.moc"
