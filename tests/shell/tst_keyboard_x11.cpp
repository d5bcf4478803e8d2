// The game played with no mouse on a real X server with a window manager:
// every key is typed from outside through the server, as a player types it.
// Needs Xvfb, openbox and xdotool; skips only when Xvfb is not installed.

#include "AboutBox.h"
#include "Form1.h"
#include "Form3.h"
#include "Form4.h"
#include "HelpWindow.h"
#include "WinForm.h"

#include "Levels.h"
#include "ModalResult.h"
#include "SoftButt.h"

#include "BoardSolver.h"
#include "FindChild.h"
#include "Focused.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "FrameWatch.h"
#include "HallsFile.h"
#include "HallsTestDoor.h"
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "WindowManager.h"
#include "XServer.h"
#include "Xdotool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSpinBox>
#include <QtTest>

// Plays the game's windows by sending keys and clicks through xdotool to the X server that main
// starts, then checks widgets, game state and the halls file. A dialog test arms a modal answerer
// first, sends the keys that open the dialog, and lets the answerer's callback type into it. The
// callback stores its findings in local flags, which the test checks once Done reports true.
// Window focus must be confirmed before typing, and the effect of the keys must be waited for
// afterwards, because xdotool runs outside this process.
enum class TOutcome { HelpContents, MainWindowClosed };
// Lets desktopKeys_data use TOutcome as a column type and QFETCH read it back. The macro has to
// stand at global scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(TOutcome)

namespace {

// An upper limit in milliseconds for a single wait, not a fixed delay: the waits end as soon as
// their condition holds.
constexpr int WaitMs = 10000;

// Set by main before the tests run and read by initTestCase, since main has no test object to hand
// them to. If the server does not run, the manager is not started and ManagerState keeps its first
// value.
TXServer::TState ServerState = TXServer::xsNotInstalled;
TWindowManager::TState ManagerState = TWindowManager::wmNotInstalled;

// Call it before typing: xdotool is given no window here, so its keys go to whichever window holds
// the focus on the server.
bool Managed(QWidget& window)
{
    return FocusedByWindowManager(window, WaitMs);
}

// Sends the whole list in one xdotool run, 20 ms apart, so the order is kept. True means that
// xdotool ended without error, not that the application has handled the keys; callers wait for a
// visible effect.
bool Keys(const QStringList& keys)
{
    return Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys).ExitCode
           == 0;
}

bool Keys(const QString& key)
{
    return Keys(QStringList{key});
}

// For literal text, where Keys takes key names and chords such as "alt+o". As with Keys, true says
// nothing about the text having reached a widget.
bool Type(const QString& text)
{
    return Xdotool({QStringLiteral("type"), text}).ExitCode == 0;
}

// The arrow keys and Spaces that press every cell of presses in turn, from
// the keyboard cursor's first place, the top-left cell. The first key only
// shows the cursor.
QStringList BoardKeys(const std::vector<TCellPos>& presses)
{
    // For presses at (3,2) and then (1,2) the list is Right, Right, Right, Down, space, Left,
    // Left, space: the first Right shows the cursor and the next two move it from column 1 to 3.
    QStringList keys{QStringLiteral("Right")};
    // Follows the real cursor, counting cells from 1. It carries over from press to press, because
    // the cursor stays where the last Space was typed.
    TCellPos at{1, 1};
    for (const TCellPos& cell : presses) {
        // Of the two loops for an axis at most one runs, and the other finds its condition false.
        // A cell equal to the current place adds just a Space.
        for (; at.x < cell.x; ++at.x)
            keys << QStringLiteral("Right");
        for (; at.x > cell.x; --at.x)
            keys << QStringLiteral("Left");
        for (; at.y < cell.y; ++at.y)
            keys << QStringLiteral("Down");
        for (; at.y > cell.y; --at.y)
            keys << QStringLiteral("Up");
        keys << QStringLiteral("space");
    }
    return keys;
}

// Opens the menu item reached by the accelerators: Alt and the first, then
// each further letter once the menu it opens is up.
bool OpenMenuItem(TForm1& form, const QString& first, const QStringList& letters)
{
    // True means the last letter was sent, not that the chosen window is up, so callers go on to
    // wait for their answerer.
    if (!Managed(form) || !Keys(QStringLiteral("alt+") + first))
        return false;
    // With "g" and the letters "d", "c": Alt+G opens a menu, "d" must replace the active popup
    // with a submenu, and "c" chooses in that one. The last letter is recognised by its address in
    // the list, so a repeated letter would not be mistaken for it.
    for (const QString& letter : letters) {
        QWidget* before = nullptr;
        // The condition also stores the popup it finds, giving the later comparison the menu that
        // was up before the letter was typed.
        if (!QTest::qWaitFor([&] { return (before = QApplication::activePopupWidget()) != nullptr; }, WaitMs))
            return false;
        if (!Keys(letter))
            return false;
        // Opening a submenu shows a popup of its own; the last letter
        // chooses an item, which closes them all.
        if (&letter != &letters.last()
            && !QTest::qWaitFor([&] { return QApplication::activePopupWidget() != before; }, WaitMs))
            return false;
    }
    return true;
}

}  // namespace

// Qt Test runs initTestCase first, and a skip or failure there keeps the other slots from running.
// The tests share no form: each builds its own fixture.
class TestKeyboardX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeRankedGame();
    void fieldSizeDialog();
    void viewerClearWithItsConfirmBox();
    void ringClearsAfterConfirmBox();
    void aboutBoxClosesWithAltO();
    void desktopKeys_data();
    void desktopKeys();
};

void TestKeyboardX11::initTestCase()
{
    // Tested before the general fault check, so a missing Xvfb skips the tests while any other
    // setup fault fails them.
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    const QString fault = TypingSetupFault(ServerState, ManagerState);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // On another platform plugin the windows would not be on the X server, and xdotool's keys
    // could not reach them.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

// Solve with the arrows and Space, type a name, Alt+O. Enter and Escape,
// typed in between, leave the dialog open and the name field as it was.
void TestKeyboardX11::wholeRankedGame()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    QVERIFY2(Managed(*form), "the window manager did not frame and focus the main window");
    QCOMPARE(int(form.Game().Level()), 2);
    const auto solution = SolveBoard(form.Game());
    // An empty solution would send no Space, so no dialog would open, and a missing one must not
    // be dereferenced below.
    QVERIFY(solution && !solution->empty());

    // A QVERIFY inside the callback would leave just the callback, so results are kept here and
    // checked after it. They start false, so a step that is not reached counts as failed.
    bool managed = false, sent = false, handled = false, open = false, closed = false;
    // Armed before the board keys are sent, because the Space that solves the board brings up the
    // dialog.
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        managed = Managed(*shown);
        // The closing "z" is a marker: keys arrive in order, so once the field reads "Keysz" the
        // Enter and Escape keys before it have been dealt with, and the check of the open dialog
        // means something.
        sent = Type(QStringLiteral("Keys"))
               && Keys({QStringLiteral("Return"), QStringLiteral("KP_Enter"), QStringLiteral("Escape")})
               && Type(QStringLiteral("z"));
        const QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1");
        handled = edit && QTest::qWaitFor([edit] { return edit->text() == QLatin1String("Keysz"); }, WaitMs);
        open = shown->isVisible();
        if (Keys(QStringLiteral("alt+o")))
            closed = QTest::qWaitFor([shown] { return !shown->isVisible(); }, WaitMs);
        // Ends the dialog when Alt+O did not, so the game does not stay in it; closed is already
        // false and still reports the failure.
        if (shown->isVisible())
            shown->close();
    });
    QVERIFY(Keys(BoardKeys(*solution)));
    QTRY_VERIFY_WITH_TIMEOUT(answerer.Done(), WaitMs);
    QVERIFY2(managed, "the window manager did not frame and focus the congratulations dialog");
    QVERIFY(sent);
    QVERIFY2(handled, "the letter typed after Enter and Escape did not arrive in the name field");
    QVERIFY2(open, "Enter or Escape closed the congratulations dialog");
    QVERIFY2(closed, "Alt+O did not close the congratulations dialog");
    // Level 2, the level checked at the start, must hold the name in its first place, both in
    // memory and in the file.
    QCOMPARE(form.Halls()[2].Names[0], std::string("Keysz"));
    QVERIFY(HallsFile::EntriesInFile(form.HallsPath(), 2).first().startsWith(QLatin1String("Keysz=")));
}

// Custom from the menu, the sizes stepped with the Up key, Enter and Escape
// ignored, Alt+O accepts.
void TestKeyboardX11::fieldSizeDialog()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));

    bool managed = false, sent = false, stepped = false, open = false, closed = false;
    const TModalAnswerer answerer = AnswerModal<TForm3>([&](TForm3* shown) {
        managed = Managed(*shown);
        auto* width = shown->findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
        auto* height = shown->findChild<QSpinBox*>(QStringLiteral("SpinEdit2"));
        if (!width || !height)
            return;
        // With both sizes starting at 3, two Ups take the width to 5; after Tab, three Ups and the
        // final Down take the height to 6 and back to 5. Down comes after KP_Enter and Escape, so
        // it needs the dialog still open.
        sent = Keys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return"), QStringLiteral("Tab"),
                     QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("KP_Enter"),
                     QStringLiteral("Escape"), QStringLiteral("Down")});
        stepped = QTest::qWaitFor([&] { return width->value() == 5 && height->value() == 5; }, WaitMs);
        // Tag is checked as well as visibility, so a key that changed it without closing the
        // dialog fails too.
        open = shown->isVisible() && shown->Tag() == 0;
        if (Keys(QStringLiteral("alt+o")))
            closed = QTest::qWaitFor([shown] { return !shown->isVisible(); }, WaitMs);
        if (shown->isVisible())
            shown->close();
    });
    QVERIFY2(OpenMenuItem(*form, QStringLiteral("g"), {QStringLiteral("d"), QStringLiteral("c")}),
             "the menu did not open from the keyboard");
    QTRY_VERIFY_WITH_TIMEOUT(answerer.Done(), WaitMs);
    QVERIFY2(managed, "the window manager did not frame and focus the field size dialog");
    QVERIFY(sent);
    QVERIFY2(stepped, "the keys did not step the sizes to 5 and 5");
    QVERIFY2(open, "Enter or Escape closed the field size dialog");
    QVERIFY2(closed, "Alt+O did not close the field size dialog");
    QCOMPARE(int(form.Game().Level()), CustomLevel);
    QCOMPARE(form.Game().FieldWidth(), 5);
    QCOMPARE(form.Game().FieldHeight(), 5);
}

// Alt+C asks; Escape keeps the table and the viewer, then Alt+C and Enter
// clear the table and close the viewer.
void TestKeyboardX11::viewerClearWithItsConfirmBox()
{
    TFormFixture form;
    // Gives Clear a name to erase, so that a refused and an accepted Clear can be told apart.
    // Writing it out makes the file agree with memory before the viewer opens.
    THallsTestDoor::Level(form.Halls(), 4).Names[0] = "Keeper";
    THallsTestDoor::WriteHall(form.Halls());
    QVERIFY(ShowActive(*form));

    bool managed = false, refusedManaged = false, refused = false, kept = false, acceptedManaged = false;
    bool accepted = false, closed = false;
    const TModalAnswerer answerer = AnswerModal<TForm4>([&](TForm4* shown) {
        managed = Managed(*shown);
        {
            // The inner block destroys this answerer before the second is armed, so the two do not
            // compete for the second box.
            const TModalAnswerer box = AnswerModal<QMessageBox>([&](QMessageBox* asked) {
                refusedManaged = Managed(*asked);
                if (Keys(QStringLiteral("Escape")))
                    refused = QTest::qWaitFor([asked] { return !asked->isVisible(); }, WaitMs);
            });
            // Waiting for Done keeps the event loop running, which lets the box open and be
            // answered while the viewer's callback is still active.
            if (!Keys(QStringLiteral("alt+c")) || !QTest::qWaitFor([&] { return box.Done(); }, WaitMs))
                return;
        }
        kept = shown->isVisible() && form.Halls()[4].Names[0] == "Keeper";
        const TModalAnswerer box = AnswerModal<QMessageBox>([&](QMessageBox* asked) {
            acceptedManaged = Managed(*asked);
            if (Keys(QStringLiteral("Return")))
                accepted = QTest::qWaitFor([asked] { return !asked->isVisible(); }, WaitMs);
        });
        // Waits for the viewer, not the box: an accepted Clear closes the viewer, so this one wait
        // spans the box's answer as well.
        if (Keys(QStringLiteral("alt+c")))
            closed = QTest::qWaitFor([shown] { return !shown->isVisible(); }, WaitMs);
        if (shown->isVisible())
            shown->close();
    });
    QVERIFY2(OpenMenuItem(*form, QStringLiteral("g"), {QStringLiteral("h")}),
             "the menu did not open from the keyboard");
    QTRY_VERIFY_WITH_TIMEOUT(answerer.Done(), WaitMs);
    QVERIFY2(managed, "the window manager did not frame and focus the viewer");
    QVERIFY2(refusedManaged, "the confirm box was not framed and focused");
    QVERIFY2(refused, "Escape did not answer the confirm box");
    QVERIFY2(kept, "a refused Clear closed the viewer or changed the table");
    QVERIFY2(acceptedManaged, "the second confirm box was not framed and focused");
    QVERIFY2(accepted, "Enter did not answer the confirm box");
    QVERIFY2(closed, "Alt+C and Enter did not clear and close the viewer");
    QCOMPARE(form.Halls()[4].Names[0], std::string("Unknown"));
    // Compares the file with the table in memory, so a Clear that was not saved fails here.
    QCOMPARE(HallsFile::EntriesInFile(form.HallsPath(), 4), HallsFile::Entries(form.Halls()[4]));
}

// The pointer clicks Clear, the confirm box opens over it, and the pointer
// clicks the box's Cancel: once the box has gone, the button shows no focus
// ring, though it never heard the pointer leave. Alt+O then closes the viewer.
void TestKeyboardX11::ringClearsAfterConfirmBox()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    const QString away[] = {QStringLiteral("1010"), QStringLiteral("750")};
    bool managed = false, hovered = false, refused = false, cleared = false, closedByOk = false;
    const TModalAnswerer answerer = AnswerModal<TForm4>([&](TForm4* shown) {
        managed = Managed(*shown);
        TSoftButt* clear = shown->findChild<TSoftButt*>(QStringLiteral("SoftButt2"));
        // Parks the pointer away from the button before the resting picture is taken; a pointer
        // already on it would put the ring in the baseline.
        if (!clear || Xdotool({QStringLiteral("mousemove"), away[0], away[1]}).ExitCode != 0)
            return;
        // Clear under the middle of the screen, where the confirm box opens.
        const QPoint middle = shown->screen()->geometry().center();
        // Shifts the window by the distance from the button's centre to the middle. With the
        // window at (100,100), the button at (300,250) and the middle at (511,383), the window
        // goes to (311,233).
        shown->move(shown->pos() + middle - clear->mapToGlobal(clear->rect().center()));
        // The widget takes its new place at once; the pointer meets it there
        // only once the window manager has moved the window on the server.
        TFrameWatch server(QString::fromLocal8Bit(qgetenv("DISPLAY")));
        // Works out the button's centre from the window position the server reports. No reported
        // position counts as not there yet, so the wait goes on.
        const auto onServer = [&] {
            const std::optional<QRect> client = server.ClientOf(shown->winId());
            return client && client->topLeft() + clear->mapTo(shown, clear->rect().center()) == middle;
        };
        if (!QTest::qWaitFor([&] { return clear->mapToGlobal(clear->rect().center()) == middle && onServer(); },
                             WaitMs))
            return;
        // The baseline for both ring checks: a picture that differs from it means the ring is
        // shown, and an equal one means it has gone.
        const QImage resting = clear->grab().toImage();
        const QPoint centre = clear->mapToGlobal(clear->rect().center());
        if (Xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())}).ExitCode
            != 0)
            return;
        hovered = QTest::qWaitFor([&] { return clear->grab().toImage() != resting; }, WaitMs);
        // Must be armed before the click on Clear below, which opens the box.
        const TModalAnswerer box = AnswerModal<QMessageBox>([&](QMessageBox* asked) {
            QAbstractButton* cancel = asked->button(QMessageBox::Cancel);
            if (!cancel || !Managed(*asked))
                return;
            const QPoint at = cancel->mapToGlobal(cancel->rect().center());
            // Move and click go in one xdotool run, so the click lands at the place just reached;
            // button 1 is the left one.
            if (Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                         QStringLiteral("click"), QStringLiteral("1")})
                    .ExitCode
                == 0)
                refused = QTest::qWaitFor([asked] { return !asked->isVisible(); }, WaitMs);
        });
        // Needs no move of its own, as the pointer already rests on Clear from the hover step.
        if (Xdotool({QStringLiteral("click"), QStringLiteral("1")}).ExitCode != 0
            || !QTest::qWaitFor([&] { return box.Done(); }, WaitMs))
            return;
        cleared = QTest::qWaitFor([&] { return clear->grab().toImage() == resting; }, WaitMs);
        // The box had the focus, so the viewer must have it back before Alt+O is typed.
        if (Managed(*shown) && Keys(QStringLiteral("alt+o")))
            closedByOk = QTest::qWaitFor([shown] { return !shown->isVisible(); }, WaitMs);
        if (shown->isVisible())
            shown->close();
    });
    QVERIFY2(OpenMenuItem(*form, QStringLiteral("g"), {QStringLiteral("h")}),
             "the menu did not open from the keyboard");
    QTRY_VERIFY_WITH_TIMEOUT(answerer.Done(), WaitMs);
    QVERIFY2(managed, "the window manager did not frame and focus the viewer");
    QVERIFY2(hovered, "the pointer on Clear showed no focus ring");
    QVERIFY2(refused, "Cancel did not answer the confirm box");
    QVERIFY2(cleared, "the focus ring stayed after the confirm box closed");
    QVERIFY2(closedByOk, "Alt+O did not close the viewer");
    QCOMPARE(form.Halls()[1].Names[0], std::string("Unknown"));
}

// The about box opened from the "?" menu by its keys, closed by Alt+O.
void TestKeyboardX11::aboutBoxClosesWithAltO()
{
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    bool managed = false, closed = false;
    const TModalAnswerer answerer = AnswerModal<TAboutBox>([&](TAboutBox* shown) {
        managed = Managed(*shown);
        if (managed && Keys(QStringLiteral("alt+o")))
            closed = QTest::qWaitFor([shown] { return !shown->isVisible(); }, WaitMs);
        if (shown->isVisible())
            shown->close();
    });
    // "question" is the X key name for "?", the form xdotool expects in a chord, so this sends
    // Alt+?.
    QVERIFY2(OpenMenuItem(*form, QStringLiteral("question"), {QStringLiteral("a")}),
             "the menu did not open from the keyboard");
    QTRY_VERIFY_WITH_TIMEOUT(answerer.Done(), WaitMs);
    QVERIFY2(managed, "the window manager did not frame and focus the about box");
    QVERIFY2(closed, "Alt+O did not close the about box");
    // Checks that the box ended with OK's result and was not merely hidden.
    QCOMPARE(TForm1TestDoor::AboutBox(*form).result(), int(mrOk));
}

// Each row runs desktopKeys once with a new form, so closing the main window in one row does not
// disturb another.
void TestKeyboardX11::desktopKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<TOutcome>("outcome");
    QTest::newRow("F1") << "F1" << TOutcome::HelpContents;
    QTest::newRow("Ctrl+Q") << "ctrl+q" << TOutcome::MainWindowClosed;
}

void TestKeyboardX11::desktopKeys()
{
    QFETCH(QString, key);
    QFETCH(TOutcome, outcome);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    QVERIFY2(Managed(*form), "the window manager did not frame and focus the main window");
    QVERIFY(Keys(key));
    switch (outcome) {
    case TOutcome::HelpContents:
        QTRY_VERIFY_WITH_TIMEOUT(TForm1TestDoor::HelpWindow(*form).isVisible(), WaitMs);
        QCOMPARE(TForm1TestDoor::HelpWindow(*form).CurrentPage(), QStringLiteral("contents.html"));
        // Help must open beside the main window, not in place of it.
        QVERIFY(form->isVisible());
        TForm1TestDoor::HelpWindow(*form).close();
        break;
    case TOutcome::MainWindowClosed:
        QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), WaitMs);
        break;
    }
}

int main(int argc, char** argv)
{
    // The server and its window manager must be up before the application
    // connects; they end after it, in the reverse order.
    TXServer server;
    TWindowManager manager;
    ServerState = server.StartForThisProgram();
    // The manager needs a running display to connect to. The tests are started even without one,
    // so that initTestCase can report the skip or the fault.
    if (ServerState == TXServer::xsRunning)
        ManagerState = manager.Start(server.Display());
    return RunTests<TestKeyboardX11>(argc, argv, taToolkit);
}

#include "tst_keyboard_x11.moc"
