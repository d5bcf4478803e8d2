/*
 * Opens the hall of fame from the main form's menu item and checks what the viewer shows, what
 * goes on behind it and what a failed clear leaves. Each test registers a modal answerer before it
 * triggers the item, and the answerer's callback works on the viewer while it is up. What the
 * callback sees goes into local variables that the test compares after the trigger, because a
 * failed check inside a callback returns from the callback alone.
 */
#include "Form1.h"
#include "Form4.h"
#include "Halls.h"

#include "FindChild.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "HallsTestDoor.h"
#include "MessageBoxAnswerer.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

class TestHallOfFame : public QObject {
    Q_OBJECT

private slots:
    void viewerIsModalAndKept();
    void secondsCountGoesOnBehindTheViewer();
    void viewerShowsAnotherCopysEntry();
    void failedClearEndsInTheErrorBox();
};

void TestHallOfFame::viewerIsModalAndKept()
{
    TFormFixture form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    // A QPointer turns null when its window is deleted, so a viewer destroyed on closing cannot
    // pass for one that was kept.
    QPointer<TForm4> first;
    for (int showing = 1; showing <= 2; ++showing) {
        QPointer<TForm4> viewer;
        Qt::WindowModality modality = Qt::NonModal;
        qsizetype labels = 0;
        const TModalAnswerer answerer = AnswerModal<TForm4>([&](TForm4* modal) {
            viewer = modal;
            // Read while the viewer is up, since a modality set for the showing alone would be
            // gone once it closes.
            modality = viewer->windowModality();
            labels = viewer->findChildren<QLabel*>().size();
            ClickChild(*viewer, "SoftButt1");
        });
        QAction* item = Child<QAction>(*form, "Halloffame1");
        if (!item)
            return;
        item->trigger();
        QVERIFY(answerer.Done());
        QVERIFY(viewer);
        QCOMPARE(viewer->parent(), form.Form());
        QCOMPARE(modality, Qt::ApplicationModal);
        // The count must be 90 in the second round too, so a new showing may not add labels to
        // those of the first.
        QCOMPARE(labels, 90);
        QVERIFY(!viewer->isVisible());
        if (showing == 1)
            first = viewer;
        else
            QCOMPARE(viewer.data(), first.data());
    }
    QCOMPARE(TForm1TestDoor::MadeWindows(*form), std::vector<QWidget*>{first.data()});
}

void TestHallOfFame::secondsCountGoesOnBehindTheViewer()
{
    TFormFixture form;
    QTimer* timer = Child<QTimer>(*form, "Timer1");
    QAction* item = Child<QAction>(*form, "Halloffame1");
    if (!timer || !item)
        return;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    // Starts from a known zero, so that a count of 1 or more later proves a tick was handled
    // behind the viewer.
    QCOMPARE(form.Game().Seconds(), 0);
    bool timerOn = false;
    const TModalAnswerer answerer = AnswerModal<TForm4>([&](TForm4* viewer) {
        timerOn = timer->isActive();
        // A tick posted as the timer posts its own, handled while the viewer is up.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::QueuedConnection));
        QTRY_VERIFY(form.Game().Seconds() >= 1);
        viewer->close();
    });
    item->trigger();
    QVERIFY(answerer.Done());
    // The flag starts out false, so this also fails when the callback never ran.
    QVERIFY(timerOn);
    QVERIFY(timer->isActive());
}

void TestHallOfFame::viewerShowsAnotherCopysEntry()
{
    TFormFixture form;
    // A second object on the same file plays the other copy. Its entry comes after the form was
    // built, so nothing read at that time can hold it.
    THalls other(form.HallsPath());
    other.Load({});
    QCOMPARE(other.Enter(3, 1, "Alpha").Outcome, THalls::TOutcome::Done);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    QAction* item = Child<QAction>(*form, "Halloffame1");
    if (!item)
        return;
    QStringList shown;
    const TModalAnswerer answerer = AnswerModal<TForm4>([&](TForm4* viewer) {
        // Labels outside GroupBox3 are not gathered, so an entry shown under another level would
        // not count.
        if (const QGroupBox* box = Child<QGroupBox>(*viewer, "GroupBox3"))
            for (const QLabel* label : box->findChildren<QLabel*>())
                shown << label->text();
        ClickChild(*viewer, "SoftButt1");
    });
    item->trigger();
    QVERIFY(answerer.Done());
    QVERIFY2(shown.contains(QStringLiteral("1) Alpha")), qPrintable(shown.join(", ")));
}

void TestHallOfFame::failedClearEndsInTheErrorBox()
{
    TFormFixture form;
    // The entry is set in memory and written before a folder takes the file's place, so the form
    // still holds "Kept" and 12 when the clear fails.
    THallsTestDoor::Level(form.Halls(), 3).Names[0] = "Kept";
    THallsTestDoor::Level(form.Halls(), 3).Times[0] = 12;
    THallsTestDoor::WriteHall(form.Halls());
    // A folder where the file should be defeats every writer, root included.
    fs::remove(form.HallsPath());
    fs::create_directory(form.HallsPath());

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    // The confirmation is answered with OK, then the error box that follows.
    TMessageBoxAnswerer boxes;
    // The three start values are the opposite of what is expected, so a callback that returns
    // early fails the test.
    bool openAfterError = false;
    bool downAfterError = true;
    qsizetype labelsAfterError = 0;
    const TModalAnswerer answerer = AnswerModal<TForm4>([&](TForm4* viewer) {
        QToolButton* clear = Child<QToolButton>(*viewer, "SoftButt2");
        if (!clear)
            return;
        QTest::mouseClick(clear, Qt::LeftButton);
        openAfterError = viewer->isVisible();
        downAfterError = clear->isDown();
        labelsAfterError = viewer->findChildren<QLabel*>().size();
        ClickChild(*viewer, "SoftButt1");
    });
    QAction* item = Child<QAction>(*form, "Halloffame1");
    if (!item)
        return;
    item->trigger();

    QVERIFY(answerer.Done());
    QCOMPARE(boxes.Seen().size(), 2);
    QCOMPARE(boxes.Seen().front().Buttons, QMessageBox::Ok | QMessageBox::Cancel);
    const TSeenBox& error = boxes.Seen().back();
    QCOMPARE(error.Caption, QCoreApplication::applicationName());
    QVERIFY2(error.Text.contains(QStringLiteral("Halls.dat")), qPrintable(error.Text));
    QVERIFY(openAfterError);
    QVERIFY(!downAfterError);
    QCOMPARE(labelsAfterError, 90);
    // A clear that could not be written must leave the entries in memory as they were.
    QCOMPARE(form.Halls()[3].Names[0], std::string("Kept"));
    QCOMPARE(form.Halls()[3].Times[0], 12);
    // An empty folder shows that the attempt left no file of its own inside it.
    QVERIFY(fs::is_directory(form.HallsPath()) && fs::is_empty(form.HallsPath()));
}

MARVOLET_TEST_MAIN(TestHallOfFame, taToolkit)

#include "tst_halloffame.moc"
