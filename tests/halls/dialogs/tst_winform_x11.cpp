// The congratulations dialog on a real X server with a window manager, its
// keys typed from outside through the server as a player types them. Needs
// Xvfb, openbox and xdotool; skips only when Xvfb is not installed.

#include "Application.h"
#include "WinForm.h"
#include "WinFormFixture.h"

#include "ModalResult.h"
#include "SoftButt.h"

#include "FindChild.h"
#include "Focused.h"
#include "Keymap.h"
#include "ModalAnswerer.h"
#include "WindowManager.h"
#include "XServer.h"
#include "Xdotool.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace WinFormFixture;

namespace {

constexpr int WaitMs = 10000;
// The character outside the Basic Multilingual Plane that the tests type.
constexpr char32_t Emoji = U'\U0001F600';

TXServer::TState ServerState = TXServer::xsNotInstalled;
TWindowManager::TState ManagerState = TWindowManager::wmNotInstalled;
bool EmojiBound = false;

bool Managed(TWinForm& shown)
{
    return FocusedByWindowManager(shown, WaitMs);
}

bool Keys(const QString& keys)
{
    return Xdotool({QStringLiteral("key"), keys}).ExitCode == 0;
}

bool Type(const QString& text)
{
    return Xdotool({QStringLiteral("type"), text}).ExitCode == 0;
}

}  // namespace

class TestWinFormX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keysLeaveTheDialogOpen_data();
    void keysLeaveTheDialogOpen();
    void windowManagerCloseEntersNothing();
    void typedNameIsCutAtThirteenCharacters();
};

void TestWinFormX11::initTestCase()
{
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    const QString fault = TypingSetupFault(ServerState, ManagerState);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(EmojiBound, "no free key for the emoji");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ApplyProgramLook();
}

// Keys a dialog usually answers by itself. A letter typed after the key shows
// that the dialog has handled it.
void TestWinFormX11::keysLeaveTheDialogOpen_data()
{
    QTest::addColumn<QString>("key");

    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Return") << "Return";
    QTest::newRow("keypad Enter") << "KP_Enter";
}

void TestWinFormX11::keysLeaveTheDialogOpen()
{
    QFETCH(QString, key);

    TFixture fixture;
    const QByteArray before = fixture.File();
    bool managed = false, sent = false, handled = false, open = false;
    QStringList tableWhileOpen;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        managed = Managed(*shown);
        sent = Type(QStringLiteral("Ann")) && Keys(key) && Type(QStringLiteral("z"));
        const QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1");
        handled = edit && QTest::qWaitFor([edit] { return edit->text() == QLatin1String("Annz"); }, WaitMs);
        open = shown->isVisible();
        tableWhileOpen = fixture.Table();
        if (open)
            shown->close();
    });
    fixture.Form->ShowModalFor(Level, 30);
    QVERIFY2(managed, "the window manager did not frame and focus the dialog");
    QVERIFY(sent);
    QVERIFY2(handled, "the letter typed after the key did not arrive in the name field");
    QVERIFY(open);
    QCOMPARE(tableWhileOpen, SampleTable());
    QCOMPARE(fixture.File(), before);
}

// Alt+F4 is the window manager's close: the showing ends with modal result 2,
// and the name typed so far is not entered.
void TestWinFormX11::windowManagerCloseEntersNothing()
{
    TFixture fixture;
    const QByteArray before = fixture.File();
    bool managed = false, typed = false, sent = false, closed = false;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        managed = Managed(*shown);
        const QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1");
        typed = edit && Type(QStringLiteral("Ann"))
                && QTest::qWaitFor([edit] { return edit->text() == QLatin1String("Ann"); }, WaitMs);
        sent = Keys(QStringLiteral("alt+F4"));
        closed = QTest::qWaitFor([shown] { return !shown->isVisible(); }, WaitMs);
    });
    const int result = fixture.Form->ShowModalFor(Level, 30);
    QVERIFY2(managed, "the window manager did not frame and focus the dialog");
    QVERIFY(typed);
    QVERIFY(sent);
    QVERIFY2(closed, "Alt+F4 did not close the dialog");
    QCOMPARE(result, int(mrCancel));
    QCOMPARE(fixture.Table(), SampleTable());
    QCOMPARE(fixture.File(), before);
}

// Sixteen characters typed, an emoji the 13th: the name keeps the first 13,
// the emoji whole, and Ok enters that name.
void TestWinFormX11::typedNameIsCutAtThirteenCharacters()
{
    const QString held = "ABCDEFGHIJKL" + QString::fromUcs4(&Emoji, 1);
    TFixture fixture;
    bool managed = false, sent = false, typed = false;
    QString heldWhileOpen;
    const TModalAnswerer answerer = AnswerModal<TWinForm>([&](TWinForm* shown) {
        managed = Managed(*shown);
        // Shift+Home after the last character: once the text is selected,
        // every character typed before it has been handled.
        sent = Type(held + QStringLiteral("XYZ")) && Keys(QStringLiteral("shift+Home"));
        const QLineEdit* edit = Child<QLineEdit>(*shown, "Edit1");
        typed = edit && QTest::qWaitFor([edit] { return edit->hasSelectedText(); }, WaitMs);
        if (edit)
            heldWhileOpen = edit->text();
        // The window may still be on its way to where its first showing puts
        // it, so Ok is clicked in the dialog rather than on the screen.
        ClickChild(*shown, "SoftButt1");
    });
    const int result = fixture.Form->ShowModalFor(Level, 30);
    QVERIFY2(managed, "the window manager did not frame and focus the dialog");
    QVERIFY(sent);
    QVERIFY2(typed, "the keys typed did not all arrive");
    QCOMPARE(heldWhileOpen, held);
    QCOMPARE(result, int(mrOk));
    QCOMPARE(fixture.TableInFile(), QStringList({"L3P1=10", "L3P2=20", held + "=30", "L3P3=30", "L3P4=40"}));
}

int main(int argc, char** argv)
{
    // The server and its window manager must be up before the application
    // connects; they end after it, in the reverse order.
    TXServer server;
    TWindowManager manager;
    ServerState = server.StartForThisProgram({800, 600});
    if (ServerState == TXServer::xsRunning) {
        ManagerState = manager.Start(server.Display());
        EmojiBound = BindSpareKey(server.Display(), Emoji);
    }
    QApplication application(argc, argv);
    TestWinFormX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_winform_x11.moc"
