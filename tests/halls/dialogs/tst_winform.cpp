/*
 * Drives a modal name-entry dialog the way a player would and checks what it shows, returns and
 * writes to the best-times table. ShowModalFor does not return until a shown dialog ends, so a
 * test first arms a modal answerer, whose lambda runs while the dialog is up. That lambda types,
 * clicks and copies what it sees into locals of the test, and the comparisons follow once the call
 * has returned. The later tests add a rival: a second table object on the same file, or a lock
 * held on it, with a driven wait handed to the fixture. Table checks look at the copy in memory
 * and the one in the file separately, since they may differ.
 */
#include "Halls.h"
#include "Ranking.h"
#include "WinForm.h"
#include "WinFormFixture.h"

#include "ModalResult.h"
#include "Placement.h"
#include "SoftButt.h"

#include "DesignTable.h"
#include "DrivenWait.h"
#include "FindChild.h"
#include "HallsTestDoor.h"
#include "MessageBoxAnswerer.h"
#include "ModalAnswerer.h"
#include "PaintCount.h"
#include "TestMain.h"
#include "TypeText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>

using namespace WinFormFixture;

namespace {

// Runs act once, from the message loop, as soon as the program shows the
// busy cursor of a wait for a lock.
class TDuringTheWait {
public:
    // The poll can only fire while some event loop runs, so act is started from inside the wait
    // that set the cursor, on the same thread and nested in the click that caused it. The object
    // must therefore be alive before that click. The lambda holds this, which is sound because the
    // connection ends with FPoll, a member.
    explicit TDuringTheWait(std::function<void()> act) : FAct(std::move(act))
    {
        FPoll.setInterval(1);
        QObject::connect(&FPoll, &QTimer::timeout, [this] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            if (!cursor || cursor->shape() != Qt::WaitCursor)
                return;
            // Stopped before FAct runs: act may process events itself, and with the busy cursor
            // still up a live timer would start it a second time.
            FPoll.stop();
            Ran = true;
            FAct();
        });
        FPoll.start();
    }

    // Set just before act starts, so it says that the wait was seen, not that act came to its end.
    bool Ran = false;

private:
    std::function<void()> FAct;
    QTimer FPoll;
};

}  // namespace

// What a test does to a shown dialog.
using TDialogAction = std::function<void(TWinForm&)>;
// Lets an action be stored in a test data column and fetched back with QFETCH, which needs the
// type known to Qt's meta-type system.
Q_DECLARE_METATYPE(TDialogAction)

class TestWinForm : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: a slot ending in _data fills the table for the slot of
    // the same name without the ending, which then runs once per row.
    void layout_data();
    void layout();
    void textsFitTheirBoxes();
    void headingPaintsRed();
    void window();
    void centredOnceThenLeftWhereItWas();
    void rankText_data();
    void rankText();
    void answers_data();
    void answers();
    void nameIsCutAtThirteenCharacters_data();
    void nameIsCutAtThirteenCharacters();
    void nameIsKeptBetweenShowings();
    void timeWithoutPlaceShowsNothing();
    void fileChangedMeanwhile_data();
    void fileChangedMeanwhile();
    void okWhileAnotherProgramHoldsTheFile();
    void waitKeepsTheWindowsAlive();
    void sessionEndDuringTheWait();
};

// Each row gives a widget, its parent and its box in the parent's coordinates. Label3 shows this:
// it starts at 0 and is 209 wide, exactly the width of Panel1. Edit1 is centred in the panel the
// same way, 44 + 121 + 44 = 209.
void TestWinForm::layout_data()
{
    AddDesignColumns();
    QTest::newRow("Label1") << "Label1"
                            << "WinForm" << QRect(51, 16, 164, 24);
    QTest::newRow("Label2") << "Label2"
                            << "WinForm" << QRect(0, 48, 258, 13);
    QTest::newRow("Panel1") << "Panel1"
                            << "WinForm" << QRect(24, 72, 209, 97);
    QTest::newRow("Label3") << "Label3"
                            << "Panel1" << QRect(0, 8, 209, 13);
    QTest::newRow("Edit1") << "Edit1"
                           << "Panel1" << QRect(44, 32, 121, 21);
    QTest::newRow("SoftButt1") << "SoftButt1"
                               << "Panel1" << QRect(72, 64, 65, 25);
}

void TestWinForm::layout()
{
    TFixture fixture;
    (void)DesignedWidget(*fixture.Form);
}

void TestWinForm::textsFitTheirBoxes()
{
    TFixture fixture;
    TWinForm& form = *fixture.Form;
    // The rank sentence is taken while the dialog is up, since it depends on the time being shown;
    // the other texts are read from the labels afterwards.
    QString rankText;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        if (const QLabel* rank = Child<QLabel>(*shown, "Label2"))
            rankText = rank->text();
        shown->close();
    });
    // 10 seconds equals the best time in the sample table and still ranks first, because a tie
    // goes ahead of the entry it equals. Closing the window without Ok gives mrCancel.
    QCOMPARE(form.ShowModalFor(Level, 10), int(mrCancel));
    QCOMPARE(rankText, QString("You has been ranked as Number 1"));

    const QLabel* heading = Child<QLabel>(form, "Label1");
    const QLabel* rank = Child<QLabel>(form, "Label2");
    const QLabel* question = Child<QLabel>(form, "Label3");
    const TSoftButt* ok = Child<TSoftButt>(form, "SoftButt1");
    if (!heading || !rank || !question || !ok)
        return;
    // Each text is measured in its own label's font, as the heading is bold and larger. A text
    // wider or a line taller than its box would be clipped.
    for (const QLabel* label : {heading, rank, question}) {
        const QFontMetrics metrics(label->font());
        const QString text = label == rank ? rankText : label->text();
        QVERIFY2(metrics.horizontalAdvance(text) <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
    QCOMPARE(heading->text(), QString("Congratulations!!!"));
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->font().pixelSize(), 19);
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(question->text(), QString("Please enter your name:"));
    QVERIFY(rank->alignment() & Qt::AlignHCenter);
    QVERIFY(question->alignment() & Qt::AlignHCenter);
    QVERIFY(!ok->icon().isNull());
    QCOMPARE(ok->focusPolicy(), Qt::NoFocus);
}

// The heading's own red, not the text colour of the button face it sits on:
// every pixel of its box is the ground or a blend of the ground with red, and
// the strokes of the bold letters are solid red.
void TestWinForm::headingPaintsRed()
{
    TFixture fixture;
    QImage painted;
    QRect box;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        // The picture has to be taken before close. grab covers the client area without the window
        // frame, and RGB32 gives plain opaque pixels to compare.
        painted = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QLabel* caption = Child<QLabel>(*shown, "Label1");
        if (!caption)
            return;
        // Mapped into the dialog's coordinates so that the box can index the picture directly;
        // this relies on one picture pixel per widget unit, that is a device pixel ratio of 1.
        box = QRect(caption->mapTo(shown, QPoint(0, 0)), caption->size());
        shown->close();
    });
    fixture.Form->ShowModalFor(Level, 10);
    QVERIFY(!painted.isNull());
    // The point (2, 2) lies outside the labels and the panel, the nearest of which start at x =
    // 51, y = 48 and x = 24, so it shows the bare ground.
    const QColor ground = painted.pixelColor(2, 2);
    int solidRed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = painted.pixelColor(x, y);
            // Mixing a ground with pure red can only raise red and lower green and blue. On a
            // ground of (192, 192, 192), a half blend is about (223, 96, 96) and passes, while a
            // black text pixel fails on red, 0 against 190. The margin of 2 absorbs rounding.
            QVERIFY2(pixel.red() >= ground.red() - 2 && pixel.green() <= ground.green() + 2
                         && pixel.blue() <= ground.blue() + 2,
                     qPrintable(QStringLiteral("(%1, %2) is %3 on %4").arg(x).arg(y).arg(pixel.name(), ground.name())));
            // The condition adds 1 or 0. The count is needed because a box with no text at all
            // would pass the blend test above.
            solidRed += pixel.red() >= 250 && pixel.green() <= 5 && pixel.blue() <= 5;
        }
    QVERIFY2(solidRed >= 100, qPrintable(QString::number(solidRed)));
}

void TestWinForm::window()
{
    TFixture fixture;
    TWinForm& form = *fixture.Form;
    QCOMPARE(form.windowTitle(), QString("Congratulations!!!"));
    QCOMPARE(form.parentWidget(), fixture.Owner.get());
    // With CustomizeWindowHint Qt adds no title bar buttons of its own accord, so the hints in the
    // loop below must be absent one by one, while the title itself stays.
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    for (const Qt::WindowType hidden :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY(!(flags & hidden));

    // Measured inside the showing, because the frame's size is known only once the window is on
    // screen.
    QSize outer, minimum, maximum;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        outer = shown->frameGeometry().size();
        minimum = shown->minimumSize();
        maximum = shown->maximumSize();
        shown->close();
    });
    form.ShowModalFor(Level, 10);
    // Without this, a lambda that never ran would leave the sizes at their invalid defaults and
    // the failure below would be misleading.
    QVERIFY(answerer.Done());
    QCOMPARE(outer, QSize(TWinForm::OuterWidth, TWinForm::OuterHeight));
    // Qt makes a window fixed by setting its minimum and maximum size to the same value, so any
    // difference means the user can resize it.
    QVERIFY2(minimum != maximum, "the frame is sizeable");
}

// Shows the same dialog object twice: the first showing must be centred on the primary screen, and
// the second must come up where the first was moved to.
void TestWinForm::centredOnceThenLeftWhereItWas()
{
    TFixture fixture;
    TWinForm& form = *fixture.Form;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centred = CentreFrameOn(screen, QSize(266, 204));

    QPoint first, second;
    {
        // The inner block ends this answerer before the next one is made, so that only one is
        // waiting for the dialog at a time.
        const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
            first = shown->frameGeometry().topLeft();
            // move places the corner of the frame, not of the client area, so the point can be
            // compared directly with frameGeometry in the second showing.
            shown->move(40, 30);
            shown->close();
        });
        form.ShowModalFor(Level, 10);
        QVERIFY(answerer.Done());
    }
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        second = shown->frameGeometry().topLeft();
        shown->close();
    });
    form.ShowModalFor(Level, 10);
    QVERIFY(answerer.Done());
    QCOMPARE(first, centred);
    QCOMPARE(second, QPoint(40, 30));
}

// The sample times for this level are 10, 20, 30, 40 and 50. 3 beats them all; 30 and 50 take the
// place of the entry they equal, 3 and 5, rather than the one after it.
void TestWinForm::rankText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("first") << 3 << "You has been ranked as Number 1";
    QTest::newRow("equal to the third") << 30 << "You has been ranked as Number 3";
    QTest::newRow("equal to the fifth") << 50 << "You has been ranked as Number 5";
}

void TestWinForm::rankText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);

    TFixture fixture;
    QString shownText;
    // -1 is no possible place, so a lambda that did not run cannot look like a result.
    int shownPlace = -1;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        if (const QLabel* rank = Child<QLabel>(*shown, "Label2"))
            shownText = rank->text();
        shownPlace = shown->RankPlace();
        shown->close();
    });
    fixture.Form->ShowModalFor(Level, seconds);
    QCOMPARE(shownText, text);
    // The dialog's place is checked against the ranking function on the table in memory, which is
    // still unchanged because the dialog was closed without Ok.
    QCOMPARE(shownPlace, FindRankPlace(fixture.Halls[Level], seconds));
}

// How a showing at 30 seconds (place 3) is answered after the name is typed,
// whether that ends it, and what it leaves behind. A showing still open
// afterwards is closed as the window manager closes it.
void TestWinForm::answers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TDialogAction>("answer");
    QTest::addColumn<bool>("openAfter");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("third");  // empty: nothing entered

    // Declared as TDialogAction, not auto: the type streamed into a row must be exactly the
    // column's type. press wraps its lambda for the same reason.
    const TDialogAction ok = [](TWinForm& shown) { ClickChild(shown, "SoftButt1"); };
    const auto press = [](Qt::Key key) {
        return TDialogAction([key](TWinForm& shown) {
            if (QLineEdit* edit = Child<QLineEdit>(shown, "Edit1"))
                QTest::keyClick(edit, key);
        });
    };
    const TDialogAction closeWindow = [](TWinForm& shown) { shown.close(); };

    QTest::newRow("Ok with a name") << "Ann" << ok << false << int(mrOk) << "Ann=30";
    QTest::newRow("Ok with blanks only") << "   " << ok << false << int(mrOk) << "   =30";
    QTest::newRow("Ok with an empty name") << "" << ok << true << int(mrCancel) << "";
    // A plain QDialog would close on Escape. Here the key leaves the dialog open, and the mrCancel
    // in this row comes from the test closing it afterwards, as it does for the other rows that
    // stay open.
    QTest::newRow("Escape") << "Ann" << press(Qt::Key_Escape) << true << int(mrCancel) << "";
    QTest::newRow("Return") << "Ann" << press(Qt::Key_Return) << true << int(mrCancel) << "";
    QTest::newRow("Enter") << "Ann" << press(Qt::Key_Enter) << true << int(mrCancel) << "";
    QTest::newRow("window closed") << "Ann" << closeWindow << false << int(mrCancel) << "";
}

void TestWinForm::answers()
{
    QFETCH(QString, typed);
    QFETCH(TDialogAction, answer);
    QFETCH(bool, openAfter);
    QFETCH(int, result);
    QFETCH(QString, third);

    TFixture fixture;
    // The raw bytes of the file, so that the rows that enter nothing can show that it was not
    // rewritten even with equal content.
    const QByteArray before = fixture.File();
    bool open = false;
    QStringList tableWhileOpen;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        if (QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
            QTest::keyClicks(edit, typed);
        answer(*shown);
        // Read straight after the answer and before the fallback close, otherwise every row would
        // look closed.
        open = shown->isVisible();
        tableWhileOpen = fixture.Table();
        // Ends the modal loop when the answer did not; ShowModalFor would not return otherwise.
        if (open)
            shown->close();
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), result);
    QCOMPARE(open, openAfter);
    QVERIFY(!fixture.Form->isVisible());

    if (third.isEmpty()) {
        QCOMPARE(tableWhileOpen, SampleTable());
        QCOMPARE(fixture.Table(), SampleTable());
        QCOMPARE(fixture.File(), before);
    } else {
        // The new 30 goes in at place 3, ahead of the old 30. L3P3 and L3P4 move down one, and the
        // former fifth, 50, falls off the list of five.
        const QStringList expected{"L3P1=10", "L3P2=20", third, "L3P3=30", "L3P4=40"};
        QCOMPARE(fixture.Table(), expected);
        QCOMPARE(fixture.TableInFile(), expected);
    }
}

// The name holds 13 characters: a character outside the Basic Multilingual
// Plane counts as one and is never cut in half.
void TestWinForm::nameIsCutAtThirteenCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");

    QTest::newRow("letters") << "ABCDEFGHIJKLMNOPQRST"
                             << "ABCDEFGHIJKLM";
    // U+1F600 takes two UTF-16 units in a QString. Twelve letters and the emoji are 13 characters
    // but 14 units, so a limit counted in units would split the pair.
    QTest::newRow("an emoji at the 13th place")
        << QString::fromUtf8("ABCDEFGHIJKL\U0001F600XY") << QString::fromUtf8("ABCDEFGHIJKL\U0001F600");
    QTest::newRow("an emoji at the 14th place") << QString::fromUtf8("ABCDEFGHIJKLM\U0001F600") << "ABCDEFGHIJKLM";
    // Thirteen of these make 26 UTF-16 units, twice what a limit counted in units would let
    // through.
    QTest::newRow("emoji only") << QString::fromUtf8("\U0001F600").repeated(20)
                                << QString::fromUtf8("\U0001F600").repeated(13);
}

void TestWinForm::nameIsCutAtThirteenCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, held);

    TFixture fixture;
    QString heldWhileOpen;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1");
        if (!edit)
            return;
        TypeText(edit, typed);
        heldWhileOpen = edit->text();
        ClickChild(*shown, "SoftButt1");
    });
    // 1 second beats the whole sample table, so the entry under test is the first line read back
    // from the file.
    QCOMPARE(fixture.Form->ShowModalFor(Level, 1), int(mrOk));
    QCOMPARE(heldWhileOpen, held);
    QCOMPARE(fixture.TableInFile().first(), held + "=1");
}

void TestWinForm::nameIsKeptBetweenShowings()
{
    TFixture fixture;
    // Starts as "unset" so that the later comparison with an empty text proves that the edit was
    // read and was empty.
    QString heldFirst = "unset", heldSecond;
    {
        const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
            if (const QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
                heldFirst = edit->text();
            if (QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
                QTest::keyClicks(edit, "Cy");
            ClickChild(*shown, "SoftButt1");
        });
        QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(mrOk));
    }
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        if (const QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
            heldSecond = edit->text();
        // Ok is clicked without typing anything; since an empty name would be refused, this
        // succeeds only because the name from the first showing is still there.
        ClickChild(*shown, "SoftButt1");
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(mrOk));
    QCOMPARE(heldFirst, QString());
    QCOMPARE(heldSecond, QString("Cy"));
    // The second 30 again takes place 3 and pushes the first Cy to 4 and L3P3 to 5, so L3P4 drops
    // out as well.
    QCOMPARE(fixture.TableInFile(), QStringList({"L3P1=10", "L3P2=20", "Cy=30", "Cy=30", "L3P3=30"}));
}

void TestWinForm::timeWithoutPlaceShowsNothing()
{
    TFixture fixture;
    // Set for any modal QWidget, not just the dialog, so that an unexpected box would be noticed
    // too and closed instead of blocking the run.
    const TModalAnswerer answerer = AnswerModal<QWidget>([](QWidget* modal) { modal->close(); });
    // The fifth time is 50, so 51 is the smallest time that gets no place.
    QCOMPARE(fixture.Form->ShowModalFor(Level, 51), int(mrCancel));
    // The dialog was never shown: a modal showing would have run the answer
    // before returning, and a plain one would leave the dialog visible.
    QVERIFY(!answerer.Done());
    QVERIFY(!fixture.Form->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(fixture.Form->RankPlace(), 0);
}

// Another copy of the game changes level 3 while the dialog shows place 3
// for 30 seconds; Ok ranks the time again in the file as it is then.
void TestWinForm::fileChangedMeanwhile_data()
{
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<QStringList>("inMemory");
    const QStringList moved{"O1=5", "O2=10", "O3=20", "Ann=30", "O4=30"};
    // Against 5, 10, 20, 30, 40 the time of 30 ties with the fourth, so Ann goes in at 4, O4 moves
    // to 5 and O5 drops out. Memory takes over the other copy's entries along with the new one.
    QTest::newRow("place moved down") << QList<int>{5, 10, 20, 30, 40} << int(mrOk) << "" << moved << moved;
    // 30 is slower than all of 1 to 5. The file keeps the other copy's entries, the table in
    // memory stays as it was, and the result is mrCancel although Ok was clicked.
    QTest::newRow("no longer among the five best")
        << QList<int>{1, 2, 3, 4, 5} << int(mrCancel) << "Your time is no longer among the five best."
        << QStringList{"O1=1", "O2=2", "O3=3", "O4=4", "O5=5"} << SampleTable();
}

void TestWinForm::fileChangedMeanwhile()
{
    QFETCH(QList<int>, times);
    QFETCH(int, result);
    QFETCH(QString, box);
    QFETCH(QStringList, inFile);
    QFETCH(QStringList, inMemory);

    TFixture fixture;
    QStringList captions, texts;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        // A separate object on the same file plays the other copy. The fixture's own table is not
        // touched, so the dialog still shows a place worked out from the old times.
        THalls other(fixture.Halls.File());
        THallsTestDoor::Update(other, [&](THallTable& table) {
            for (int place = 1; place <= HallPlaceCount; ++place) {
                table[Level - 1].Names[place - 1] = "O" + std::to_string(place);
                table[Level - 1].Times[place - 1] = times[place - 1];
            }
            return true;
        });
        if (QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
            QTest::keyClicks(edit, "Ann");
        // The poll that runs this answer does not run inside it, so the box
        // that Ok may bring up takes an answerer of its own.
        const TModalAnswerer message = AnswerModal<QMessageBox>([&](QMessageBox* message) {
            captions << message->windowTitle();
            texts << message->text();
            message->accept();
        });
        ClickChild(*shown, "SoftButt1");
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), result);
    // An empty box column stands for no message at all, so the list must then be empty, not hold
    // an empty text.
    QCOMPARE(texts, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(captions, box.isEmpty() ? QStringList() : QStringList{QCoreApplication::applicationName()});
    QCOMPARE(fixture.TableInFile(), inFile);
    QCOMPARE(fixture.Table(), inMemory);
}

void TestWinForm::okWhileAnotherProgramHoldsTheFile()
{
    // Ok gives up after its patience with an error that names the file and
    // says why; nothing is written and the dialog stays open for another Ok.
    TWindowWait windows;
    TDrivenWait wait(windows);
    // The fixture is given a pointer to wait and is declared after it, so it is destroyed first
    // and never outlives what it points to.
    TFixture fixture({}, &wait);
    // A shared lock keeps Ok from writing but still lets the table be read, which the lambda does
    // below before it releases the lock.
    HallsFile::THeldLock lock(HallsFile::QtPath(fixture.Halls.File()), HallsFile::THeldLock::lmShared);
    QVERIFY(lock.Held());
    const TMessageBoxAnswerer boxes;
    bool openAfterRefusal = false;
    QStringList inFileAfterRefusal;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        if (QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
            QTest::keyClicks(edit, "Ann");
        ClickChild(*shown, "SoftButt1");
        // ClickChild has come back only after the wait ran out and the error box was answered, so
        // this is the state after the refusal.
        openAfterRefusal = shown->isVisible();
        inFileAfterRefusal = fixture.TableInFile();
        // The name is still in the edit, so with the lock gone the second click alone is enough to
        // enter it.
        lock.Release();
        ClickChild(*shown, "SoftButt1");
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(mrOk));
    QVERIFY(openAfterRefusal);
    QVERIFY(wait.Waited() >= THallsPatience().Change);
    QCOMPARE(inFileAfterRefusal, SampleTable());
    // Exactly one box: the first Ok brought up the error, and the second, after the release,
    // brought up none.
    QCOMPARE(boxes.Texts().size(), 1);
    QVERIFY2(boxes.Texts()[0].contains(HallsFile::QtPath(fixture.Halls.File()))
                 && boxes.Texts()[0].contains("another program is using it"),
             qPrintable(boxes.Texts()[0]));
    QCOMPARE(boxes.Seen()[0].Icon, QMessageBox::Critical);
    const QStringList entered{"L3P1=10", "L3P2=20", "Ann=30", "L3P3=30", "L3P4=40"};
    QCOMPARE(fixture.TableInFile(), entered);
    QCOMPARE(fixture.Table(), entered);
}

void TestWinForm::waitKeepsTheWindowsAlive()
{
    // While Ok waits for the lock the dialog keeps painting and the busy
    // cursor shows; a second Ok meanwhile starts nothing: no wait of its own,
    // no second entry.
    TWindowWait windows;
    TDrivenWait wait(windows);
    TFixture fixture({}, &wait);
    HallsFile::THeldLock lock(HallsFile::QtPath(fixture.Halls.File()), HallsFile::THeldLock::lmExclusive);
    QVERIFY(lock.Held());
    // A second Ok that got through would wait on its own and fail.
    const TMessageBoxAnswerer boxes;
    int paintsAsked = -1, paintsAfter = -1, waitsBefore = -1, waitsAfter = -1;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        QLabel* rank = Child<QLabel>(*shown, "Label2");
        if (!rank)
            return;
        const TPaintCount paints(*rank);
        // Armed before the click below. Its action runs nested inside that click's wait, so the
        // inner ClickChild is truly a second Ok while the first is unfinished.
        TDuringTheWait during([&] {
            waitsBefore = wait.Waits();
            ClickChild(*shown, "SoftButt1");
            waitsAfter = wait.Waits();
            // The count is taken after the second click, so that a paint caused by the click is
            // not mistaken for the one asked for next.
            paintsAsked = paints.Paints();
            // update only queues a paint; QTRY_VERIFY then processes events until the paint has
            // come or its time is up.
            rank->update();
            QTRY_VERIFY(paints.Paints() > paintsAsked);
            paintsAfter = paints.Paints();
            // Lets the first Ok's wait get the lock. Held any longer, it would run that wait into
            // its time limit and bring up an error box.
            lock.Release();
        });
        if (QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
            QTest::keyClicks(edit, "Ann");
        ClickChild(*shown, "SoftButt1");
        // Needed because both wait counts start at -1: if the action had not run, they would still
        // be equal and the comparison after the showing would pass.
        QVERIFY(during.Ran);
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(mrOk));
    QVERIFY2(paintsAfter > paintsAsked, "the dialog did not paint during the wait");
    QCOMPARE(waitsAfter, waitsBefore);
    QCOMPARE(boxes.Texts(), QStringList());
    // The busy cursor must be taken off again once the wait is over; an override cursor left
    // behind would stay over the whole program.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(fixture.TableInFile(), (QStringList{"L3P1=10", "L3P2=20", "Ann=30", "L3P3=30", "L3P4=40"}));
}

void TestWinForm::sessionEndDuringTheWait()
{
    // The end of the session ends every event loop; the wait returns with
    // it, nothing is written and no box comes up over a program that ends.
    TWindowWait windows;
    TDrivenWait wait(windows);
    TFixture fixture({}, &wait);
    HallsFile::THeldLock lock(HallsFile::QtPath(fixture.Halls.File()), HallsFile::THeldLock::lmExclusive);
    QVERIFY(lock.Held());
    const TMessageBoxAnswerer boxes;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        // exit called from inside the wait ends the nested loops as well, the dialog's modal loop
        // among them. That is why this answer has no close of its own.
        const TDuringTheWait during([] { QCoreApplication::exit(0); });
        if (QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1"))
            QTest::keyClicks(edit, "Ann");
        ClickChild(*shown, "SoftButt1");
    });
    QVERIFY(fixture.Form->ShowModalFor(Level, 30) != mrOk);
    // The test goes on: the application's own loop clears the end again.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The quit is queued beforehand because exec blocks; it is handled as soon as the loop starts,
    // and exec returns.
    QCoreApplication::exec();
    QCOMPARE(boxes.Texts(), QStringList());
    // Read without the other program's lock, which the read would wait out.
    lock.Release();
    // Ann was typed and Ok clicked, yet the file must still hold the sample entries: a wait cut
    // short counts as a refusal, not as a lock obtained.
    QCOMPARE(fixture.TableInFile(), SampleTable());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Without the program's last net for errors: one that left a handler would
// end the run, so each must be caught where it happens.
MARVOLET_TEST_MAIN(TestWinForm, taToolkit)
#include "tst_winform.moc"
