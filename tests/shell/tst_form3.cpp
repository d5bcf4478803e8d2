/*
 * Checks the field size dialog TForm3, first on its own over a 4 × 4 game and then as the main
 * form opens it from the custom level item. Tests of the dialog alone build a fresh
 * TDialogFixture, type through Type() and compare the game's field size, the dialog's Tag and its
 * result. Where the dialog runs modally, an answerer is armed before the blocking call, acts on
 * the dialog from inside its event loop, and leaves what it saw in locals for checking afterwards.
 * Some expectations depend on the primary screen's size, so their rows are added only on a
 * matching screen.
 */
#include "FakeGameWindow.h"
#include "Form1.h"
#include "Form3.h"
#include "Game.h"
#include "Levels.h"
#include "ModalResult.h"
#include "Placement.h"
#include "SoftButt.h"
#include "SoftPann.h"
#include "SpinEdit.h"

#include "DesignTable.h"
#include "FindChild.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "GameSetup.h"
#include "HallsFile.h"
#include "MessageBoxAnswerer.h"
#include "ModalAnswerer.h"
#include "SpinEditTestDoor.h"
#include "TestMain.h"

#include <QtTest>

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <functional>

namespace {

const QString RefusalText = QStringLiteral("Please increase your display resolution to play with this field size!");
const QString Title = QStringLiteral("Quenby Marvolet");

// This is the full size of the primary screen, taskbar included, in Qt's device-independent
// pixels. The data functions compare it with the sizes their rows are written for.
QSize ScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

// The virtual geometry spans all the monitors that form one desktop with the primary one, so it
// can be larger than ScreenSize() and need not start at 0, 0.
QRect Desktop()
{
    return QGuiApplication::primaryScreen()->virtualGeometry();
}

// Types text into edit the way the player does: the edit takes the focus,
// its text is selected and overwritten.
void Type(QSpinBox* edit, const QString& text)
{
    // Only the active window's widgets hold the focus; a modal dialog may be
    // up a moment before the platform activates it, on a busy machine, and the
    // edit takes the focus it was given once it is.
    edit->setFocus(Qt::TabFocusReason);
    // A failure here returns from Type() alone: the calling test is marked as failed but carries
    // on with its next statement.
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    // keyClicks() with an empty string presses nothing and would leave the old number standing.
    // Backspace deletes the selection, which is how a row gets an empty edit.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// The dialog on its own, over a game that plays 4 × 4.
struct TDialogFixture {
    // The order of these members matters. The game is built on the window and the form on the
    // game, and the edit and button pointers are looked up in the finished form. Destruction runs
    // in reverse, so the form goes before the game it refers to.
    TFakeGameWindow Window;
    TGame Game{Window, ReplayableSeeds()};
    TForm3 Form{Game};
    // findChild() gives null when no child has both this name and this type. The widgets belong to
    // the form, so these pointers last as long as the fixture does.
    TSpinEdit* Width = Form.findChild<TSpinEdit*>(QStringLiteral("SpinEdit1"));
    TSpinEdit* Height = Form.findChild<TSpinEdit*>(QStringLiteral("SpinEdit2"));
    TSoftButt* Ok = Form.findChild<TSoftButt*>(QStringLiteral("SoftButt1"));

    // A new dialog's edits show 3, so a game of 4 × 4 lets a test tell an untouched game from one
    // that was given the edits' values.
    TDialogFixture() { Game.ChooseCustomSize(4, 4); }

    // Shown and active, as the player meets it; false when that fails.
    [[nodiscard]] bool Show()
    {
        // Activation is asked for as well as showing, because Type() needs keyboard focus and that
        // goes to the active window. The wait returns false when it times out.
        Form.show();
        Form.activateWindow();
        return QTest::qWaitForWindowActive(&Form);
    }
};

}  // namespace

using TDialogAction = std::function<void(TDialogFixture&)>;
// QtTest keeps row values as meta types. Declaring this one lets a data row carry a whole action,
// as closingOtherwiseCancels_data() does. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TDialogAction)

class TestForm3 : public QObject {
    Q_OBJECT

private slots:
    void window();
    // QtTest pairs a slot with the one of the same name ending in _data: that one runs first to
    // fill the table, then the test slot runs once for each row. Renaming one of a pair means
    // renaming the other.
    void components_data();
    void components();
    void textsFit_data();
    void textsFit();
    void panelFollowsResizing();
    void placedOnceOnTheDesktop();
    void okOnThisScreen_data();
    void okOnThisScreen();
    void editsStepWithinRange_data();
    void editsStepWithinRange();
    void enterAndEscapeKeepItOpen_data();
    void enterAndEscapeKeepItOpen();
    void closingOtherwiseCancels_data();
    void closingOtherwiseCancels();
    void secondShowingKeepsTheValues();
    void cancelledCustomKeepsTheGame();
    void acceptedCustomGameIsWonUnranked();
};

// The size is compared before and after showing, so a layout or the platform changing it on the
// way to the screen fails the test.
void TestForm3::window()
{
    TDialogFixture f;
    QCOMPARE(f.Form.windowTitle(), QStringLiteral("Choose Field Size"));
    const Qt::WindowFlags flags = f.Form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(f.Form.size(), QSize(129, 176));
    // A window of fixed size has equal minimum and maximum sizes, so a difference here means the
    // dialog can be resized.
    QVERIFY(f.Form.minimumSize() != f.Form.maximumSize());
    QVERIFY(f.Show());
    QCOMPARE(f.Form.size(), QSize(129, 176));
}

void TestForm3::components_data()
{
    // This adds the columns, so it must come before the first row, and the values in each row must
    // follow the order and types of those columns.
    AddDesignColumns();
    QTest::newRow("GroupBox2") << "GroupBox2"
                               << "SoftPann1" << QRect(8, 8, 113, 121);
    QTest::newRow("SpinEdit1") << "SpinEdit1"
                               << "GroupBox2" << QRect(8, 32, 89, 22);
    QTest::newRow("Bevel1") << "Bevel1"
                            << "GroupBox2" << QRect(0, 64, 113, 2);
    QTest::newRow("SpinEdit2") << "SpinEdit2"
                               << "GroupBox2" << QRect(8, 88, 89, 22);
    QTest::newRow("SoftButt1") << "SoftButt1"
                               << "SoftPann1" << QRect(24, 136, 81, 33);
}

void TestForm3::components()
{
    TDialogFixture f;
    QVERIFY(f.Show());
    const QWidget* widget = DesignedWidget(f.Form);
    // Returning on null keeps the visibility check below from dereferencing it.
    if (!widget)
        return;
    QVERIFY(widget->isVisible());
}

void TestForm3::textsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");

    QTest::newRow("Label1") << "Label1"
                            << "Field Width" << QPoint(8, 16);
    QTest::newRow("Label2") << "Label2"
                            << "Field Height" << QPoint(8, 72);
}

void TestForm3::textsFit()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, place);

    TDialogFixture f;
    QVERIFY(f.Show());
    auto* label = f.Form.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->height() >= label->sizeHint().height());
    // Each label stays in the box and clear of the edit below it.
    auto* box = f.Form.findChild<QGroupBox*>(QStringLiteral("GroupBox2"));
    QVERIFY(box->rect().contains(label->geometry()));
    // The edits start 16 pixels below their labels: 16 and 32 for the width, 72 and 88 for the
    // height. bottom() is the last row inside a rectangle, so a label at 16 may be 16 pixels high
    // and end at 31.
    QVERIFY(label->geometry().bottom() < place.y() + 16);

    QCOMPARE(box->title(), QStringLiteral("Field Size"));
    // QGroupBox keeps initStyleOption() protected, so the option is filled in by hand. The style
    // needs the text, alignment and subcontrols to work out where it draws the title.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    QVERIFY(title.width() >= box->fontMetrics().horizontalAdvance(box->title()));
    QVERIFY(box->rect().contains(title));
    // The first label begins at row 16, so the title has to end at row 15 or above.
    QVERIFY2(title.bottom() < 16, qPrintable(QStringLiteral("title ends at %1").arg(title.bottom())));

    // The edits show their numbers in full.
    for (QSpinBox* edit : {f.Width, f.Height}) {
        // 20 is the largest number the edits settle on, and with two digits it needs as much room
        // as any value in the range.
        edit->setValue(20);
        QVERIFY(edit->height() >= edit->minimumSizeHint().height());
        QVERIFY(edit->width() >= edit->sizeHint().width());
    }
}

// The form is made larger and then smaller than its initial 129 × 176, so a panel that can only
// grow, or a minimum size above 100 × 90, would fail.
void TestForm3::panelFollowsResizing()
{
    TDialogFixture f;
    QVERIFY(f.Show());
    auto* panel = f.Form.findChild<TSoftPann*>(QStringLiteral("SoftPann1"));
    QVERIFY(panel);
    QCOMPARE(panel->BevelOuter(), bvRaised);
    QCOMPARE(panel->geometry(), f.Form.rect());
    f.Form.resize(300, 250);
    // The platform may apply a new size later, hence the retrying compare. Once the form has its
    // size, the panel must match it at once.
    QTRY_COMPARE(f.Form.size(), QSize(300, 250));
    QCOMPARE(panel->geometry(), QRect(0, 0, 300, 250));
    f.Form.resize(100, 90);
    QTRY_COMPARE(f.Form.size(), QSize(100, 90));
    QCOMPARE(panel->geometry(), QRect(0, 0, 100, 90));
}

// The dialog is centred on its first showing only. Later showings keep the position it had,
// whether that is the centred one or one it was moved to.
void TestForm3::placedOnceOnTheDesktop()
{
    TDialogFixture f;
    QVERIFY(f.Show());
    // Centred by the frame the platform drew.
    QCOMPARE(f.Form.frameGeometry().size(), QSize(133, 180));
    // The frame adds 4 pixels each way to the form's 129 × 176. For a window, pos() is the corner
    // of the frame, so the centring has to use the frame's size too.
    const QPoint first = CentreFrameOnDesktop(Desktop(), f.Form.frameGeometry().size());
    QCOMPARE(f.Form.pos(), first);
    f.Form.close();
    QVERIFY(!f.Form.isVisible());

    QVERIFY(f.Show());
    QCOMPARE(f.Form.pos(), first);
    f.Form.move(17, 23);
    QTRY_COMPARE(f.Form.pos(), QPoint(17, 23));
    f.Form.close();
    QVERIFY(f.Show());
    QCOMPARE(f.Form.pos(), QPoint(17, 23));
}

// The limit is checked against the number as typed, and the range of 3 to 20 is applied
// afterwards. At 800 wide, 20 columns fit but a typed 21 is refused; at 1024 wide the same 21
// passes and is stored as 20.
void TestForm3::okOnThisScreen_data()
{
    QTest::addColumn<QString>("other");    // typed first, then the focus moves on
    QTest::addColumn<QString>("focused");  // typed last: the focus is still in it at Ok
    QTest::addColumn<bool>("focusOnWidth");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QString>("widthShown");
    QTest::addColumn<QString>("heightShown");

    // A refused size leaves the game at the fixture's 4 × 4.
    const QSize kept(4, 4);
    const struct {
        const char* name;
        QSize screen;  // empty: every screen
        const char* other;
        const char* focused;
        bool focusOnWidth;
        bool accepted;
        QSize stored;
        const char* widthShown;
        const char* heightShown;
    } rows[] = {
        {"18x11 fits", {640, 480}, "18", "11", false, true, {18, 11}, "18", "11"},
        {"19 too wide", {640, 480}, "11", "19", true, false, kept, "19", "11"},
        {"12 too high", {640, 480}, "18", "12", false, false, kept, "18", "12"},
        {"20x15 fits", {800, 600}, "20", "15", false, true, {20, 15}, "20", "15"},
        {"16 too high", {800, 600}, "20", "16", false, false, kept, "20", "16"},
        // The message box takes the focus, and the edit then brings what
        // was typed into range.
        {"typed 21 too wide", {800, 600}, "15", "21", true, false, kept, "20", "15"},
        {"21 left for the height", {800, 600}, "21", "15", false, true, {20, 15}, "20", "15"},
        {"typed 21 too wide on 800 wide", {800, 800}, "20", "21", true, false, kept, "20", "20"},
        {"typed 21 high as 20", {800, 800}, "20", "21", false, true, {20, 20}, "20", "20"},
        {"20x20 fits", {1024, 768}, "20", "20", false, true, {20, 20}, "20", "20"},
        {"typed 21 wide as 20", {1024, 768}, "20", "21", true, true, {20, 20}, "20", "20"},
        {"typed 21 high as 20", {1024, 768}, "20", "21", false, true, {20, 20}, "20", "20"},
        {"endless digits as 20", {1024, 768}, "9", "99999999999999", true, true, {20, 9}, "20", "9"},
        {"typed 2 as 3", {}, "5", "2", true, true, {3, 5}, "3", "5"},
        {"typed 0 as 3", {}, "5", "0", false, true, {5, 3}, "5", "3"},
        {"nothing typed as 3", {}, "6", "", true, true, {3, 6}, "3", "6"},
        {"leading zeros", {}, "7", "09", true, true, {9, 7}, "9", "7"},
        {"3x3 fits", {}, "3", "3", true, true, {3, 3}, "3", "3"},
    };
    // A default QSize is -1 × -1 and counts as empty, so rows written with {} run on any screen.
    // Two rows share a name, but their screens differ and at most one of them is added.
    for (const auto& row : rows)
        if (row.screen.isEmpty() || row.screen == ScreenSize())
            QTest::newRow(row.name) << QString::fromLatin1(row.other) << QString::fromLatin1(row.focused)
                                    << row.focusOnWidth << row.accepted << row.stored
                                    << QString::fromLatin1(row.widthShown) << QString::fromLatin1(row.heightShown);
}

void TestForm3::okOnThisScreen()
{
    QFETCH(QString, other);
    QFETCH(QString, focused);
    QFETCH(bool, focusOnWidth);
    QFETCH(bool, accepted);
    QFETCH(QSize, stored);
    QFETCH(QString, widthShown);
    QFETCH(QString, heightShown);

    TDialogFixture f;
    QVERIFY(f.Show());
    QCOMPARE(f.Form.Tag(), 0);
    QSpinBox* focusedEdit = focusOnWidth ? f.Width : f.Height;
    // Typing in the second edit takes the focus from the first, which brings its number into
    // range: 21 becomes 20. The second edit still holds its raw text when Ok is clicked, so the
    // order of these two calls decides what is tested.
    Type(focusOnWidth ? f.Height : f.Width, other);
    Type(focusedEdit, focused);

    // This has to exist before the click, because a refusal shows its message box while the click
    // is still being handled.
    TMessageBoxAnswerer boxes;
    QTest::mouseClick(f.Ok, Qt::LeftButton);

    QCOMPARE(QSize(f.Game.FieldWidth(), f.Game.FieldHeight()), stored);
    QCOMPARE(f.Width->text(), widthShown);
    QCOMPARE(f.Height->text(), heightShown);
    QCOMPARE(boxes.Texts(), accepted ? QStringList() : QStringList{RefusalText});
    QCOMPARE(boxes.Captions(), accepted ? QStringList() : QStringList{Title});
    QCOMPARE(f.Form.isVisible(), !accepted);
    // The dialog was opened with show(), so there is no return value from exec() and the outcome
    // is read from result(). A refusal leaves it at 0.
    QCOMPARE(f.Form.result(), accepted ? int(mrOk) : 0);
    QCOMPARE(f.Form.Tag(), accepted ? 1 : 0);
    // The Ok button took no focus from the edit.
    QCOMPARE(f.Form.focusWidget(), focusedEdit);
}

void TestForm3::editsStepWithinRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("shown");

    // Five steps up from 18 would reach 23 and five down from 5 would reach 0. The edit stops at
    // its limits instead of wrapping round or passing them.
    QTest::newRow("up stops at 20") << "18" << int(Qt::Key_Up) << 5 << "20";
    QTest::newRow("down stops at 3") << "5" << int(Qt::Key_Down) << 5 << "3";
    QTest::newRow("up from 3") << "3" << int(Qt::Key_Up) << 1 << "4";
    QTest::newRow("leaving at 21 gives 20") << "21" << int(Qt::Key_Tab) << 1 << "20";
    QTest::newRow("leaving at 2 gives 3") << "2" << int(Qt::Key_Tab) << 1 << "3";
    QTest::newRow("leaving empty gives 3") << "" << int(Qt::Key_Tab) << 1 << "3";
    QTest::newRow("letters are not taken") << "1x2" << int(Qt::Key_Tab) << 1 << "12";
}

// One loop serves both kinds of row: arrow keys step the value, while a single Tab leaves the edit
// and so brings the typed text into range. Text and value are both compared because they can
// differ while a number is being typed.
void TestForm3::editsStepWithinRange()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, shown);

    TDialogFixture f;
    QVERIFY(f.Show());
    Type(f.Width, typed);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(f.Width, Qt::Key(key));
    QCOMPARE(f.Width->text(), shown);
    QCOMPARE(f.Width->value(), shown.toInt());
}

void TestForm3::enterAndEscapeKeepItOpen_data()
{
    QTest::addColumn<bool>("onWidth");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("beeps");

    QTest::newRow("Enter on width") << true << int(Qt::Key_Enter) << 1;
    QTest::newRow("Return on width") << true << int(Qt::Key_Return) << 1;
    QTest::newRow("Return on height") << false << int(Qt::Key_Return) << 1;
    QTest::newRow("Escape on width") << true << int(Qt::Key_Escape) << 0;
    QTest::newRow("Escape on height") << false << int(Qt::Key_Escape) << 0;
}

// The key goes first to the edit and then straight to the form, yet Enter and Return are expected
// to beep once in all and Escape not at all. The text must still read 21 afterwards, so none of
// these keys brings it into range.
void TestForm3::enterAndEscapeKeepItOpen()
{
    QFETCH(bool, onWidth);
    QFETCH(int, key);
    QFETCH(int, beeps);

    TDialogFixture f;
    int beeped = 0;
    for (TSpinEdit* edit : {f.Width, f.Height})
        TSpinEditTestDoor::ListenToBeep(*edit, [&beeped] { ++beeped; });

    // Shown modally, as the main window shows it.
    int result = -1;
    bool stillOpen = false;
    QString typedShown;
    // The answerer is armed first because exec() blocks. The lambda only records what it sees: a
    // failing check would return from the lambda alone, skip close() and leave exec() running.
    const TModalAnswerer answerer = AnswerModal<TForm3>([&](TForm3*) {
        TSpinEdit* edit = onWidth ? f.Width : f.Height;
        Type(edit, QStringLiteral("21"));
        QTest::keyClick(edit, Qt::Key(key));
        QTest::keyClick(&f.Form, Qt::Key(key));
        // Events still waiting are handled here, so a close that was merely queued would show up
        // in the visibility check.
        QCoreApplication::processEvents();
        stillOpen = f.Form.isVisible();
        typedShown = edit->text();
        f.Form.close();
    });
    result = f.Form.exec();

    // The recorded values mean something only if the lambda ran, so this is checked first.
    QVERIFY(answerer.Done());
    QVERIFY(stillOpen);
    QCOMPARE(typedShown, QStringLiteral("21"));
    QCOMPARE(beeped, beeps);
    QCOMPARE(result, int(mrCancel));
    QCOMPARE(f.Game.FieldWidth(), 4);
    QCOMPARE(f.Game.FieldHeight(), 4);
}

void TestForm3::closingOtherwiseCancels_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<TDialogAction>("close");
    QTest::addColumn<int>("refusals");

    QTest::newRow("close box") << "7" << TDialogAction([](TDialogFixture& f) { f.Form.close(); }) << 0;
    // The event is delivered directly, without close(). sendEvent() returns after the event is
    // handled, so an event on the stack is enough.
    QTest::newRow("close event") << "7" << TDialogAction([](TDialogFixture& f) {
        QCloseEvent event;
        QCoreApplication::sendEvent(&f.Form, &event);
    }) << 0;
    QTest::newRow("reject") << "7" << TDialogAction([](TDialogFixture& f) { f.Form.reject(); }) << 0;
    // Only a screen 640 or 800 pixels wide refuses a width still typed as 21.
    if (ScreenSize().width() == 640 || ScreenSize().width() == 800)
        QTest::newRow("close box after a refusal") << "21" << TDialogAction([](TDialogFixture& f) {
            QTest::mouseClick(f.Ok, Qt::LeftButton);
            QVERIFY(f.Form.isVisible());
            f.Form.close();
        }) << 1;
}

void TestForm3::closingOtherwiseCancels()
{
    QFETCH(QString, width);
    QFETCH(TDialogAction, close);
    QFETCH(int, refusals);

    TDialogFixture f;
    TMessageBoxAnswerer boxes;
    const TModalAnswerer answerer = AnswerModal<TForm3>([&](TForm3*) {
        // The height goes first so that the focus ends in the width, where a typed 21 stays out of
        // range until the row's action clicks Ok.
        Type(f.Height, QStringLiteral("8"));
        Type(f.Width, width);
        // This calls the action fetched from the row, which is not necessarily the dialog's own
        // close().
        close(f);
    });
    const int result = f.Form.exec();

    QVERIFY(answerer.Done());
    QCOMPARE(result, int(mrCancel));
    QCOMPARE(f.Form.result(), int(mrCancel));
    QCOMPARE(f.Form.Tag(), 0);
    QVERIFY(!f.Form.isVisible());
    QCOMPARE(f.Game.FieldWidth(), 4);
    QCOMPARE(f.Game.FieldHeight(), 4);
    QCOMPARE(boxes.Seen().size(), refusals);
}

void TestForm3::secondShowingKeepsTheValues()
{
    TDialogFixture f;
    // The game already plays 4 × 4, so a 3 here shows that the edits do not start from the game's
    // size.
    QCOMPARE(f.Width->value(), 3);
    QCOMPARE(f.Height->value(), 3);

    const TModalAnswerer first = AnswerModal<TForm3>([&](TForm3*) {
        Type(f.Width, QStringLiteral("7"));
        Type(f.Height, QStringLiteral("9"));
        QTest::mouseClick(f.Ok, Qt::LeftButton);
    });
    QCOMPARE(f.Form.exec(), int(mrOk));
    QCOMPARE(f.Form.Tag(), 1);
    QCOMPARE(f.Game.FieldWidth(), 7);
    QCOMPARE(f.Game.FieldHeight(), 9);

    // Another game size in between does not reach the edits.
    f.Game.ChooseCustomSize(5, 5);
    // -1 is neither of the expected Tag values, so a lambda that never ran cannot pass for a
    // reset. Tag is 1 after the accepted showing and must be 0 again while the dialog is open a
    // second time.
    int tagWhileOpen = -1;
    QStringList shown;
    const TModalAnswerer second = AnswerModal<TForm3>([&](TForm3*) {
        tagWhileOpen = f.Form.Tag();
        shown << f.Width->text() << f.Height->text();
        f.Form.close();
    });
    QCOMPARE(f.Form.exec(), int(mrCancel));
    QCOMPARE(tagWhileOpen, 0);
    QCOMPARE(shown, (QStringList{QStringLiteral("7"), QStringLiteral("9")}));
    // The edits still read 7 and 9, but cancelling must not hand them to the game, which keeps the
    // 5 chosen in between.
    QCOMPARE(f.Game.FieldWidth(), 5);
}

void TestForm3::cancelledCustomKeepsTheGame()
{
    TFormFixture form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    // The cells are taken before the dialog opens, for comparison at the end. A game restarted at
    // the same size and level would pass the other checks but could have different cells.
    const TCellGrid<std::uint8_t> cells = form.Game().Cells();

    std::vector<QWidget*> shown;
    // Two rounds are needed to show that the main form makes the dialog once and uses it again:
    // both must meet the same pointer, and it must be the one window made.
    for (int round = 0; round < 2; ++round) {
        const TModalAnswerer answerer = AnswerModal<TForm3>([&shown](TForm3* dialog) {
            shown.push_back(dialog);
            Type(dialog->findChild<QSpinBox*>(QStringLiteral("SpinEdit1")), QStringLiteral("9"));
            dialog->close();
        });
        // The dialog opens and closes inside trigger(), so the answerer must already be armed.
        TForm1TestDoor::LevelItem(*form, CustomLevel)->trigger();
        QVERIFY(answerer.Done());
    }

    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0], shown[1]);
    QCOMPARE(TForm1TestDoor::MadeWindows(*form), std::vector<QWidget*>{shown[0]});
    QCOMPARE(form.Game().Level(), 2);
    QCOMPARE(CheckedLevels(*form), std::vector<int>{2});
    QCOMPARE(form.Game().FieldWidth(), 4);
    QCOMPARE(form.Game().FieldHeight(), 4);
    QCOMPARE(form.Game().BoardMode(), bmPlaying);
    if (const QTimer* timer = Child<QTimer>(*form, "Timer1"))
        QVERIFY(timer->isActive());
    QCOMPARE(VisibleCellButtons(*form), 16);
    // Cell coordinates start at 1, not 0.
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            QCOMPARE(form.Game().Cells().at(x, y), cells.at(x, y));
}

void TestForm3::acceptedCustomGameIsWonUnranked()
{
    TFormFixture form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form()));
    const QByteArray hallsBefore = HallsFile::ReadBytes(form.HallsPath());
    // Without this, two failed or empty reads would compare as equal at the end and prove nothing.
    QVERIFY(!hallsBefore.isEmpty());

    const TModalAnswerer answerer = AnswerModal<TForm3>([](TForm3* dialog) {
        Type(dialog->findChild<QSpinBox*>(QStringLiteral("SpinEdit1")), QStringLiteral("6"));
        Type(dialog->findChild<QSpinBox*>(QStringLiteral("SpinEdit2")), QStringLiteral("4"));
        QTest::mouseClick(dialog->findChild<TSoftButt*>(QStringLiteral("SoftButt1")), Qt::LeftButton);
    });
    TForm1TestDoor::LevelItem(*form, CustomLevel)->trigger();
    QVERIFY(answerer.Done());

    TGame& game = form.Game();
    QCOMPARE(game.Level(), CustomLevel);
    QCOMPARE(CheckedLevels(*form), std::vector<int>{CustomLevel});
    QCOMPARE(game.FieldWidth(), 6);
    QCOMPARE(game.FieldHeight(), 4);
    // 6 × 4 gives 24 cells, which also shows that the main form rebuilt its board from the 16 of a
    // 4 × 4 game.
    QCOMPARE(VisibleCellButtons(*form), 24);
    QCOMPARE(game.BoardMode(), bmPlaying);
    QCOMPARE(game.Seconds(), 0);

    QVERIFY(ClickSolution(form));

    QVERIFY(game.IsSolved());
    QCOMPARE(game.BoardMode(), bmFrozen);
    if (const QTimer* timer = Child<QTimer>(*form, "Timer1"))
        QVERIFY(!timer->isActive());
    // A window opened by a queued event would appear only now, so pending events are handled
    // before looking for one.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // After the win, no top-level window except the main form may be visible, and that includes
    // the size dialog. The failure message gives the object name of the one found.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(window == form.Form() || !window->isVisible(), qPrintable(window->objectName()));
    // The file is compared byte for byte, so a win at a custom size must leave it exactly as it
    // was, not merely without a new entry.
    QCOMPARE(HallsFile::ReadBytes(form.HallsPath()), hallsBefore);
}

MARVOLET_TEST_MAIN(TestForm3, taToolkit)
#include "tst_form3.moc"
