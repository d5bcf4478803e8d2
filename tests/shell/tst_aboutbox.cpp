/*
 * Exercises the About box as a widget: its fixed window, the placing and texts of its parts, its
 * pictures, where it opens and what its modal run returns. Each test builds a fresh box and finds
 * the parts by object name, so no state passes from one test to the next. The layout and result
 * tests are driven by tables, while the others measure the live widgets directly.
 */
#include "AboutBox.h"

#include "ModalResult.h"
#include "Placement.h"
#include "SoftButt.h"

#include "FindChild.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <functional>

using TBoxAct = std::function<void(TAboutBox&)>;
// Test tables keep their values in QVariant, so the function type must be a registered metatype
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(TBoxAct)

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
    // itself: it fills the table for its namesake, which then runs once per row.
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
    // Equal minimum and maximum sizes are what stop the user from resizing the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void TestAboutBox::components_data()
{
    // Positions are relative to each part's parent: ProgramIcon at (8, 8) inside Panel1, itself at
    // (8, 8), lies at (16, 16) in the box. A default QSize() is invalid and means that the size is
    // not compared; an empty text likewise skips the text check.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inPanel");
    QTest::newRow("Panel1") << "Panel1" << QPoint(8, 8) << QSize(201, 73) << QString() << false;
    QTest::newRow("ProgramIcon") << "ProgramIcon" << QPoint(8, 8) << QSize(41, 41) << QString() << true;
    QTest::newRow("ProductName") << "ProductName" << QPoint(56, 8) << QSize() << "Quenby Marvolet" << true;
    QTest::newRow("Version") << "Version" << QPoint(56, 32) << QSize() << "Version 1.0" << true;
    QTest::newRow("notice") << "Copyright" << QPoint(8, 56) << QSize() << "Built with" << true;
    QTest::newRow("notice picture") << "Image1" << QPoint(56, 56) << QSize(8, 7) << QString() << true;
    QTest::newRow("SoftButt1") << "SoftButt1" << QPoint(72, 88) << QSize(73, 25) << QString() << false;
}

void TestAboutBox::components()
{
    QFETCH(QString, name);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    QFETCH(bool, inPanel);
    TAboutBox box;
    auto* widget = box.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->pos(), pos);
    if (size.isValid())
        QCOMPARE(widget->size(), size);
    // A row may give a text only for a QLabel, since the cast relies on it.
    if (!text.isEmpty())
        QCOMPARE(qobject_cast<QLabel*>(widget)->text(), text);
    // The cast gives both branches of the conditional one type, QWidget*, which they would
    // otherwise lack.
    QCOMPARE(widget->parentWidget(), inPanel ? static_cast<QWidget*>(Child<QFrame>(box, "Panel1")) : &box);
}

void TestAboutBox::textsFit()
{
    TAboutBox box;
    // The contents rectangle leaves out the panel's frame and is in the panel's own coordinates,
    // as is the geometry of its direct children. Deeper descendants would be measured from another
    // origin, hence the direct-only search.
    const QRect inside = Child<QFrame>(box, "Panel1")->contentsRect();
    const QList<QWidget*> parts =
        Child<QFrame>(box, "Panel1")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* part : parts) {
        QVERIFY2(inside.contains(part->geometry()), qPrintable(part->objectName()));
        if (auto* label = qobject_cast<QLabel*>(part); label && !label->text().isEmpty()) {
            // Measured with the label's own font, so the result follows whichever font is really
            // in use. Picture labels have no text and skip this.
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
        }
        for (QWidget* other : parts)
            if (other != part)
                QVERIFY2(!part->geometry().intersects(other->geometry()),
                         qPrintable(part->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
    }
}

void TestAboutBox::makersPicture()
{
    TAboutBox box;
    const QPixmap picture = Child<QLabel>(box, "Image1")->pixmap();
    // The device-independent size divides out the pixel ratio, so a denser picture still counts as
    // 8 × 7.
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(8, 7));
    QVERIFY(picture.hasAlpha());
    // Transparent around the heart: the panel shows through its corners.
    const QImage image = picture.toImage();
    // In an 8 × 7 image the columns run from 0 to 7 and the rows from 0 to 6, so these are the two
    // bottom corners.
    QCOMPARE(qAlpha(image.pixel(0, 6)), 0);
    QCOMPARE(qAlpha(image.pixel(7, 6)), 0);
    QVERIFY(!Child<QLabel>(box, "ProgramIcon")->pixmap().isNull());
    QVERIFY(Child<QLabel>(box, "ProgramIcon")->hasScaledContents());
    QCOMPARE(Child<TSoftButt>(box, "SoftButt1")->iconSize(), QSize(26, 22));
}

void TestAboutBox::centredFirstThenLeftInPlace()
{
    // The owner sits near the screen's corner, so centring on it would give a different place from
    // centring on the screen.
    QWidget owner;
    owner.setGeometry(5, 5, 100, 100);
    owner.show();
    auto* box = new TAboutBox(&owner);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Centred on the screen, not on its owner, by its frame, which the
    // offscreen platform draws at once.
    const QRect screen = box->screen()->geometry();
    const QRect frame = box->frameGeometry();
    // Without a frame, centring by frame and by client area would give the same point and the next
    // check would prove less.
    QVERIFY(frame.size() != box->size());
    QCOMPARE(frame.topLeft(), CentreFrameOn(screen, frame.size()));
    // For a window, move() and pos() both refer to the frame's corner, so the same point must come
    // back. Centring again on the second show would lose it.
    box->move(40, 50);
    box->hide();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->pos(), QPoint(40, 50));
}

void TestAboutBox::showingEndsWithItsResult_data()
{
    QTest::addColumn<TBoxAct>("end");
    QTest::addColumn<int>("result");
    QTest::newRow("Ok") << TBoxAct([](TAboutBox& shown) {
        QTest::mouseClick(Child<TSoftButt>(shown, "SoftButt1"), Qt::LeftButton);
    }) << int(mrOk);
    QTest::newRow("Escape") << TBoxAct([](TAboutBox& shown) { QTest::keyClick(&shown, Qt::Key_Escape); })
                            << int(mrCancel);
    QTest::newRow("close box") << TBoxAct([](TAboutBox& shown) { shown.close(); }) << int(mrCancel);
}

void TestAboutBox::showingEndsWithItsResult()
{
    QFETCH(TBoxAct, end);
    QFETCH(int, result);
    TAboutBox box;
    // Set up before exec(), which does not return until the box has ended. The handler refers to
    // end, which outlives the modal run.
    const TModalAnswerer answerer = AnswerModal<TAboutBox>([&end](TAboutBox* shown) { end(*shown); });
    QCOMPARE(box.exec(), result);
    QVERIFY(answerer.Done());
    QVERIFY(!box.isVisible());
}

MARVOLET_TEST_MAIN(TestAboutBox, taToolkit)

#include "tst_aboutbox.moc"
