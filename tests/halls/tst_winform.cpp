/*
 * Drives the dialog that asks a ranked player for a name, with simulated key and mouse events, and
 * checks what ends up in the table and in the file. ShowModalFor blocks until the dialog closes,
 * so a test first hands its steps to WhenModal, whose timer runs them inside the dialog's event
 * loop. The steps copy what they see into local variables, and the checks follow once ShowModalFor
 * has returned: a failed QCOMPARE inside the steps would return from them and leave the dialog
 * open. TFixture gives a test its own file, table and form.
 */
#include "Application.h"
#include "Halls.h"
#include "HallsFixture.h"
#include "Ranking.h"
#include "SoftButt.h"
#include "WinForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// Counted from 1, as THalls is indexed here; the table that Update hands out counts from 0, hence
// Level - 1 there.
constexpr int Level = 3;

// Runs act on the dialog (or another modal window) as soon as it is the
// active modal window; gives up after a few seconds so that a dialog that
// never opens fails the test instead of hanging it.
template <class TWindow = TWinForm>
void WhenModal(const std::type_identity_t<std::function<void(TWindow&)>>& act, int triesLeft = 500)
{
    // The first look comes as soon as the event loop runs, later ones 10 ms apart; from 500 down
    // to 0 that makes 501 looks in about five seconds. A call with 0 makes a single look after 10
    // ms. A window of another type fails the cast and counts as not there yet. The type_identity_t
    // in the signature keeps TWindow from being deduced, so a plain lambda can be passed.
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [act, triesLeft] {
        if (auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget()))
            act(*window);
        else if (triesLeft > 0)
            WhenModal<TWindow>(act, triesLeft - 1);
    });
}

// Closes a dialog that a failed step left open, so the test ends.
void Escape(TWinForm& form)
{
    // A dialog already closed by the steps gets no key, so this can stand at the end of them
    // whatever happened before.
    if (form.isVisible())
        QTest::keyClick(form.Edit1, Qt::Key_Escape);
}

// A hall of fame in a folder of its own, level 3 holding 10 … 50 seconds.
struct TFixture {
    // The order of the members matters: Halls builds its path from Dir, and Form takes Halls and
    // Owner. They are destroyed in reverse, so Owner deletes Form, its child, while Halls and the
    // folder still exist.
    QTemporaryDir Dir;
    THalls Halls{Dir.filePath("Halls.dat").toStdString()};
    std::unique_ptr<QWidget> Owner = std::make_unique<QWidget>();
    TWinForm* Form = new TWinForm(Halls, Owner.get());

    TFixture()
    {
        // CreateFame first puts a complete table and file there. The loop then changes level 3 in
        // memory alone, so WriteHall is needed to bring the file in line.
        Halls.CreateFame();
        for (int place = 1; place <= HallPlaceCount; ++place) {
            Halls[Level].Times[place - 1] = 10 * place;
            Halls[Level].Names[place - 1] = "P" + std::to_string(place);
        }
        Halls.WriteHall();
    }

    [[nodiscard]] QByteArray File() const { return HallsFixture::ReadBytes(Halls.File()); }

    // The level's table as "name=time" pairs.
    [[nodiscard]] QStringList Table() const
    {
        QStringList pairs;
        for (int place = 0; place < HallPlaceCount; ++place)
            pairs << QString::fromStdString(Halls[Level].Names[place]) + '=' +
                         QString::number(Halls[Level].Times[place]);
        return pairs;
    }

    // The level's table as it is in the file.
    [[nodiscard]] QStringList TableInFile() const
    {
        // A second THalls reads the file by itself, so an entry that reached memory but not the
        // disk shows up as a difference.
        THalls loaded(Halls.File());
        loaded.Load([](const std::string&) {});
        QStringList pairs;
        for (int place = 0; place < HallPlaceCount; ++place)
            pairs << QString::fromStdString(loaded[Level].Names[place]) + '=' +
                         QString::number(loaded[Level].Times[place]);
        return pairs;
    }
};

}  // namespace

class TestWinForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void textsFitTheirBoxes();
    void window();
    void centredOnceThenLeftWhereItWas();
    void rankText_data();
    void rankText();
    void answers_data();
    void answers();
    void emptyNameIsRefused();
    void nameIsCutAtThirteenCharacters();
    void nameIsKeptBetweenShowings();
    void timeWithoutPlaceShowsNothing();
    void fileChangedMeanwhile_data();
    void fileChangedMeanwhile();
};

void TestWinForm::initTestCase()
{
    ApplyProgramLook();
}

void TestWinForm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("box");

    // Boxes are relative to the parent: the button at (72, 64) in Panel1, which is at (24, 72),
    // lies at (96, 136) in the form.
    QTest::newRow("Label1") << "Label1" << "WinForm" << QRect(51, 16, 164, 24);
    QTest::newRow("Label2") << "Label2" << "WinForm" << QRect(0, 48, 258, 13);
    QTest::newRow("Panel1") << "Panel1" << "WinForm" << QRect(24, 72, 209, 97);
    QTest::newRow("Label3") << "Label3" << "Panel1" << QRect(0, 8, 209, 13);
    QTest::newRow("Edit1") << "Edit1" << "Panel1" << QRect(44, 32, 121, 21);
    QTest::newRow("SoftButt1") << "SoftButt1" << "Panel1" << QRect(72, 64, 65, 25);
}

void TestWinForm::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, box);

    TFixture fixture;
    auto* control = fixture.Form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), box);
}

void TestWinForm::textsFitTheirBoxes()
{
    TFixture fixture;
    TWinForm& form = *fixture.Form;
    QString rankText;
    // The rank line is taken while the dialog is up, from a showing for 10 seconds, which ties
    // with P1 and so gives Number 1.
    WhenModal([&](TWinForm& shown) {
        rankText = shown.Label2->text();
        Escape(shown);
    });
    QCOMPARE(form.ShowModalFor(Level, 10), int(TWinForm::mrCancel));
    QCOMPARE(rankText, QString("You has been ranked as Number 1"));

    for (const QLabel* label : {form.Label1, form.Label2, form.Label3}) {
        const QFontMetrics metrics(label->font());
        const QString text = label == form.Label2 ? rankText : label->text();
        QVERIFY2(metrics.horizontalAdvance(text) <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
    QCOMPARE(form.Label1->text(), QString("Congratulations!!!"));
    QVERIFY(form.Label1->font().bold());
    QCOMPARE(form.Label1->font().pixelSize(), 19);
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(form.Label3->text(), QString("Please enter your name:"));
    QVERIFY(form.Label2->alignment() & Qt::AlignHCenter);
    QVERIFY(form.Label3->alignment() & Qt::AlignHCenter);
    QVERIFY(!form.SoftButt1->icon().isNull());
    // Without focus on the button, a click on it leaves the cursor in the name field.
    QCOMPARE(form.SoftButt1->focusPolicy(), Qt::NoFocus);
}

void TestWinForm::window()
{
    TFixture fixture;
    TWinForm& form = *fixture.Form;
    QCOMPARE(form.windowTitle(), QString("Congratulations!!!"));
    QCOMPARE(form.parentWidget(), fixture.Owner.get());
    // CustomizeWindowHint switches off the default title bar parts, so the title has to be asked
    // for explicitly and the buttons stay away unless named.
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    for (const Qt::WindowType hidden : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                        Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                        Qt::WindowContextHelpButtonHint})
        QVERIFY(!(flags & hidden));

    QSize outer, minimum, maximum;
    WhenModal([&](TWinForm& shown) {
        outer = shown.frameGeometry().size();
        minimum = shown.minimumSize();
        maximum = shown.maximumSize();
        Escape(shown);
    });
    form.ShowModalFor(Level, 10);
    QCOMPARE(outer, QSize(TWinForm::OuterWidth, TWinForm::OuterHeight));
    QVERIFY2(minimum != maximum, "the frame is sizeable");
}

void TestWinForm::centredOnceThenLeftWhereItWas()
{
    TFixture fixture;
    TWinForm& form = *fixture.Form;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The size used includes the frame, as frameGeometry does below. A 1024 × 768 screen at the
    // origin would give (758 / 2, 564 / 2) = (379, 282).
    const QPoint centred(screen.x() + (screen.width() - 266) / 2, screen.y() + (screen.height() - 204) / 2);

    QPoint first, second;
    WhenModal([&](TWinForm& shown) {
        first = shown.frameGeometry().topLeft();
        // move places the frame's corner, so the next showing can be compared with frameGeometry
        // directly. A form that centred itself again would lose this position.
        shown.move(40, 30);
        Escape(shown);
    });
    form.ShowModalFor(Level, 10);
    WhenModal([&](TWinForm& shown) {
        second = shown.frameGeometry().topLeft();
        Escape(shown);
    });
    form.ShowModalFor(Level, 10);
    QCOMPARE(first, centred);
    QCOMPARE(second, QPoint(40, 30));
}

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
    // -1 is no possible result, not even the 0 for no place, so steps that did not run are
    // noticed.
    int shownPlace = -1;
    WhenModal([&](TWinForm& shown) {
        shownText = shown.Label2->text();
        shownPlace = shown.RankPlace();
        Escape(shown);
    });
    fixture.Form->ShowModalFor(Level, seconds);
    QCOMPARE(shownText, text);
    QCOMPARE(shownPlace, int(FindRankPlace(fixture.Halls[Level], seconds)));
}

// How a showing at 30 seconds (place 3) is ended, and what it leaves behind.
void TestWinForm::answers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");  // 0: the Ok button is clicked
    QTest::addColumn<bool>("closeWindow");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("third");

    QTest::newRow("Ok with a name") << "Ann" << 0 << false << 1 << "Ann=30";
    // Blanks count as a name and are stored untrimmed; it is the empty field that is refused, as
    // emptyNameIsRefused shows.
    QTest::newRow("Ok with blanks only") << "   " << 0 << false << 1 << "   =30";
    QTest::newRow("Escape") << "Ann" << int(Qt::Key_Escape) << false << 2 << "";
    QTest::newRow("window closed") << "Ann" << 0 << true << 2 << "";
}

void TestWinForm::answers()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, closeWindow);
    QFETCH(int, result);
    QFETCH(QString, third);

    TFixture fixture;
    const QByteArray before = fixture.File();
    WhenModal([&](TWinForm& shown) {
        QTest::keyClicks(shown.Edit1, typed);
        if (closeWindow)
            shown.close();
        else if (key)
            QTest::keyClick(shown.Edit1, Qt::Key(key));
        else
            QTest::mouseClick(shown.SoftButt1, Qt::LeftButton);
        Escape(shown);
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), result);
    QVERIFY(!fixture.Form->isVisible());

    if (third.isEmpty()) {
        QCOMPARE(fixture.Table(), QStringList({"P1=10", "P2=20", "P3=30", "P4=40", "P5=50"}));
        QCOMPARE(fixture.File(), before);
    } else {
        const QStringList expected{"P1=10", "P2=20", third, "P3=30", "P4=40"};
        QCOMPARE(fixture.Table(), expected);
        QCOMPARE(fixture.TableInFile(), expected);
    }
}

void TestWinForm::emptyNameIsRefused()
{
    TFixture fixture;
    const QByteArray before = fixture.File();
    bool openAfterOk = false, openAfterEnter = false;
    QStringList tableAfterOk;
    WhenModal([&](TWinForm& shown) {
        QTest::mouseClick(shown.SoftButt1, Qt::LeftButton);
        openAfterOk = shown.isVisible();
        // With a name in the field, Enter would have something to accept, so a dialog that stays
        // open shows that neither Enter key does so.
        QTest::keyClicks(shown.Edit1, "Bo");
        QTest::keyClick(shown.Edit1, Qt::Key_Return);
        QTest::keyClick(shown.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
        openAfterEnter = shown.isVisible();
        tableAfterOk = fixture.Table();
        Escape(shown);
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(TWinForm::mrCancel));
    QVERIFY2(openAfterOk, "Ok with an empty name keeps the dialog open");
    QVERIFY2(openAfterEnter, "Enter in the name field does not accept it");
    QCOMPARE(tableAfterOk, QStringList({"P1=10", "P2=20", "P3=30", "P4=40", "P5=50"}));
    QCOMPARE(fixture.File(), before);
}

void TestWinForm::nameIsCutAtThirteenCharacters()
{
    TFixture fixture;
    QString held;
    WhenModal([&](TWinForm& shown) {
        // Twenty letters are typed and the thirteenth, M, is the last one held. One second beats
        // all five entries, so the name lands first in the file.
        QTest::keyClicks(shown.Edit1, "ABCDEFGHIJKLMNOPQRST");
        held = shown.Edit1->text();
        QTest::mouseClick(shown.SoftButt1, Qt::LeftButton);
        Escape(shown);
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 1), int(TWinForm::mrOk));
    QCOMPARE(held, QString("ABCDEFGHIJKLM"));
    QCOMPARE(fixture.TableInFile().first(), QString("ABCDEFGHIJKLM=1"));
}

void TestWinForm::nameIsKeptBetweenShowings()
{
    TFixture fixture;
    // The starting text tells an empty field from steps that did not run.
    QString heldFirst = "unset", heldSecond;
    WhenModal([&](TWinForm& shown) {
        heldFirst = shown.Edit1->text();
        QTest::keyClicks(shown.Edit1, "Cy");
        QTest::mouseClick(shown.SoftButt1, Qt::LeftButton);
        Escape(shown);
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(TWinForm::mrOk));
    WhenModal([&](TWinForm& shown) {
        heldSecond = shown.Edit1->text();
        // Nothing is typed this time: the kept name is accepted as it stands. The first showing
        // made 10, 20, 30, 30, 40; this 30 goes in at place 3 again, so P3 moves to fifth and P4
        // drops out.
        QTest::mouseClick(shown.SoftButt1, Qt::LeftButton);
        Escape(shown);
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), int(TWinForm::mrOk));
    QCOMPARE(heldFirst, QString());
    QCOMPARE(heldSecond, QString("Cy"));
    QCOMPARE(fixture.TableInFile(), QStringList({"P1=10", "P2=20", "Cy=30", "Cy=30", "P3=30"}));
}

void TestWinForm::timeWithoutPlaceShowsNothing()
{
    TFixture fixture;
    bool shown = false;
    // With 0 tries there is one look, 10 ms from now, so a dialog opened by mistake would be seen
    // and closed.
    WhenModal([&](TWinForm& form) {
        shown = true;
        Escape(form);
    }, 0);
    QCOMPARE(fixture.Form->ShowModalFor(Level, 51), int(TWinForm::mrCancel));
    // When ShowModalFor returns at once the look is still to come, and it has to happen while the
    // local variable exists.
    QTest::qWait(20);
    QVERIFY(!shown);
    QCOMPARE(int(fixture.Form->RankPlace()), 0);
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
    const QStringList before{"P1=10", "P2=20", "P3=30", "P4=40", "P5=50"};
    const QStringList moved{"O1=5", "O2=10", "O3=20", "Ann=30", "O4=30"};
    // The other copy's times 5, 10, 20, 30, 40 put 30 at place 4 instead of 3. Ann goes ahead of
    // the equal O4, and O5 with 40 drops out.
    QTest::newRow("place moved down") << QList<int>{5, 10, 20, 30, 40} << int(TWinForm::mrOk) << "" << moved
                                      << moved;
    // 30 is slower than all of 1 to 5. The other copy's file stays as it is, and the table in
    // memory keeps the old entries rather than taking over the new ones.
    QTest::newRow("no longer among the five best") << QList<int>{1, 2, 3, 4, 5} << int(TWinForm::mrCancel)
                                                   << "Your time is no longer among the five best."
                                                   << QStringList{"O1=1", "O2=2", "O3=3", "O4=4", "O5=5"} << before;
}

void TestWinForm::fileChangedMeanwhile()
{
    QFETCH(QList<int>, times);
    QFETCH(int, result);
    QFETCH(QString, box);
    QFETCH(QStringList, inFile);
    QFETCH(QStringList, inMemory);

    TFixture fixture;
    QString caption, text;
    WhenModal([&](TWinForm& shown) {
        // A second THalls on the same path plays the other copy of the game. Its callback returns
        // true to have the change written, after which the form's own table is out of date.
        THalls other(fixture.Halls.File());
        other.Update([&](THallTable& table) {
            for (int place = 1; place <= HallPlaceCount; ++place) {
                table[Level - 1].Names[place - 1] = "O" + std::to_string(place);
                table[Level - 1].Times[place - 1] = times[place - 1];
            }
            return true;
        });
        QTest::keyClicks(shown.Edit1, "Ann");
        // Set up before the click, because the click does not return while a message box is open.
        WhenModal<QMessageBox>([&](QMessageBox& message) {
            caption = message.windowTitle();
            text = message.text();
            message.accept();
        });
        QTest::mouseClick(shown.SoftButt1, Qt::LeftButton);
        Escape(shown);
    });
    QCOMPARE(fixture.Form->ShowModalFor(Level, 30), result);
    QCOMPARE(text, box);
    QCOMPARE(caption, box.isEmpty() ? QString() : QCoreApplication::applicationName());
    QCOMPARE(fixture.TableInFile(), inFile);
    QCOMPARE(fixture.Table(), inMemory);
}

QTEST_MAIN(TestWinForm)
#include "tst_winform.moc"
