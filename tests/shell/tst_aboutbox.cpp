/*
 * Checks the about box by itself, from its window frame and its parts to the way it ends. Each
 * test builds its own TAboutBox, so nothing carries over between tests. The static checks read the
 * box without showing it: the data rows hold the designed places and texts, and the tests compare
 * the live widgets with them. The later tests show the box, once plainly to follow its position
 * and once through exec, where an answerer set beforehand ends it from inside the modal loop.
 */
#include "AboutBox.h"

#include "ModalResult.h"
#include "Placement.h"
#include "SoftButt.h"

#include "DesignTable.h"
#include "FindChild.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <functional>

using TBoxAct = std::function<void(TAboutBox&)>;
// Test data columns hold their values by meta type; this lets a row carry the act itself and
// QFETCH hand it back.
Q_DECLARE_METATYPE(TBoxAct)

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    void window();
    void components_data();
    void components();
    void textsFit();
    void makersPicture();
    void centredFirstThenLeftInPlace();
    void showingEndsWithItsResult_data();
    void showingEndsWithItsResult();
};

void TestAboutBox::window()
{
    TAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About..."));
    QCOMPARE(box.size(), QSize(219, 120));
    // Equal minimum and maximum sizes are what keep the player from resizing the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void TestAboutBox::components_data()
{
    AddDesignColumns();
    QTest::addColumn<QString>("text");
    // The box itself has no name. A label's text sizes it: only its place is designed.
    const QSize byText;
    QTest::newRow("Panel1") << "Panel1" << QString() << QRect(8, 8, 201, 73) << QString();
    QTest::newRow("ProgramIcon") << "ProgramIcon"
                                 << "Panel1" << QRect(8, 8, 41, 41) << QString();
    // A default QSize is -1 by -1, so this rectangle carries the point 56, 8 and no valid size.
    QTest::newRow("ProductName") << "ProductName"
                                 << "Panel1" << QRect(QPoint(56, 8), byText) << "Quenby Marvolet";
    QTest::newRow("Version") << "Version"
                             << "Panel1" << QRect(QPoint(56, 32), byText) << "Version 1.0";
    QTest::newRow("notice") << "Copyright"
                            << "Panel1" << QRect(QPoint(8, 56), byText) << "Built with";
    QTest::newRow("notice picture") << "Image1"
                                    << "Panel1" << QRect(56, 56, 8, 7) << QString();
    QTest::newRow("SoftButt1") << "SoftButt1" << QString() << QRect(72, 88, 73, 25) << QString();
}

void TestAboutBox::components()
{
    QFETCH(QString, text);
    TAboutBox box;
    const QWidget* widget = DesignedWidget(box);
    // Rows with an empty text, such as Panel1, end here, so the cast to QLabel is asked only of
    // widgets that must show one.
    if (!widget || text.isEmpty())
        return;
    const auto* label = qobject_cast<const QLabel*>(widget);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
}

void TestAboutBox::textsFit()
{
    TAboutBox box;
    const QFrame* panel = Child<QFrame>(box, "Panel1");
    if (!panel)
        return;
    // The contents rectangle leaves out the panel's frame and is in the panel's own coordinates,
    // as the geometry of its direct children is, so the two compare without mapping.
    const QRect inside = panel->contentsRect();
    const QList<QWidget*> parts = panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* part : parts) {
        QVERIFY2(inside.contains(part->geometry()), qPrintable(part->objectName()));
        // The picture labels have no text and skip the font check.
        if (auto* label = qobject_cast<QLabel*>(part); label && !label->text().isEmpty()) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
        }
        // A part always intersects itself, hence the exclusion. Each pair is met twice, once from
        // either side.
        for (QWidget* other : parts)
            if (other != part)
                QVERIFY2(!part->geometry().intersects(other->geometry()),
                         qPrintable(part->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
    }
}

void TestAboutBox::makersPicture()
{
    TAboutBox box;
    const QLabel* maker = Child<QLabel>(box, "Image1");
    const QLabel* icon = Child<QLabel>(box, "ProgramIcon");
    const TSoftButt* ok = Child<TSoftButt>(box, "SoftButt1");
    if (!maker || !icon || !ok)
        return;
    const QPixmap picture = maker->pixmap();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(8, 7));
    QVERIFY(picture.hasAlpha());
    // Transparent around the heart: the panel shows through its corners.
    const QImage image = picture.toImage();
    // In a picture of 8 by 7, column 7 and row 6 are the last, so these are the two bottom
    // corners.
    QCOMPARE(qAlpha(image.pixel(0, 6)), 0);
    QCOMPARE(qAlpha(image.pixel(7, 6)), 0);
    QVERIFY(!icon->pixmap().isNull());
    QVERIFY(icon->hasScaledContents());
    QCOMPARE(ok->iconSize(), QSize(26, 22));
}

void TestAboutBox::centredFirstThenLeftInPlace()
{
    QWidget owner;
    // A small owner near the corner, so that centring on it would give another place than centring
    // on the screen.
    owner.setGeometry(5, 5, 100, 100);
    owner.show();
    auto* box = new TAboutBox(&owner);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Centred on the screen, not on its owner, by its frame, which the
    // offscreen platform draws at once.
    const QRect screen = box->screen()->geometry();
    const QRect frame = box->frameGeometry();
    // If frame and box had the same size, centring by the one could not be told from centring by
    // the other.
    QVERIFY(frame.size() != box->size());
    QCOMPARE(frame.topLeft(), CentreFrameOn(screen, frame.size()));
    box->move(40, 50);
    box->hide();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Both move and pos count from the frame's corner, so the numbers match whatever the frame's
    // width.
    QCOMPARE(box->pos(), QPoint(40, 50));
}

void TestAboutBox::showingEndsWithItsResult_data()
{
    QTest::addColumn<TBoxAct>("end");
    QTest::addColumn<int>("result");
    // Each act takes the box as an argument because no box exists yet while the rows are built.
    QTest::newRow("Ok") << TBoxAct([](TAboutBox& shown) { ClickChild(shown, "SoftButt1"); }) << int(mrOk);
    QTest::newRow("Escape") << TBoxAct([](TAboutBox& shown) { QTest::keyClick(&shown, Qt::Key_Escape); })
                            << int(mrCancel);
    QTest::newRow("close box") << TBoxAct([](TAboutBox& shown) { shown.close(); }) << int(mrCancel);
}

void TestAboutBox::showingEndsWithItsResult()
{
    QFETCH(TBoxAct, end);
    QFETCH(int, result);
    TAboutBox box;
    // Set up before exec, which does not return until the box has ended. Capturing end by
    // reference holds because exec finishes within this function.
    const TModalAnswerer answerer = AnswerModal<TAboutBox>([&end](TAboutBox* shown) { end(*shown); });
    QCOMPARE(box.exec(), result);
    QVERIFY(answerer.Done());
    QVERIFY(!box.isVisible());
}

MARVOLET_TEST_MAIN(TestAboutBox, taToolkit)

#include "tst_aboutbox.moc"
