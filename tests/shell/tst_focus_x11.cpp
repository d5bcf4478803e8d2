// The program on an X server with no window manager, where nobody else hands
// a window the keyboard focus: the main window takes it when it is shown and
// takes it back whenever a dialog over it, which held it, closes, so that the
// keys typed next reach the board. Needs Xvfb and xdotool; skips only when Xvfb is not installed.

#include "CellCursor.h"
#include "Form1.h"
#include "Form4.h"

#include "SoftButt.h"

#include "FindChild.h"
#include "Focused.h"
#include "Form1Fixture.h"
#include "GameSetup.h"
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "XServer.h"
#include "Xdotool.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QtTest>

namespace {

constexpr int WaitMs = 10000;

TXServer::TState ServerState = TXServer::xsNotInstalled;

// The window the server sends the keys to. The pointer is kept off the
// windows, so that the server's default of the window under the pointer
// never stands in for a focus that was not given.
bool HasKeyboardFocus(QWidget& window)
{
    return FocusedByServer(window, WaitMs);
}

bool ShownWithPointerAway(TForm1& form)
{
    if (Xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}).ExitCode != 0)
        return false;
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

// A key typed through the server reaches the board: its first arrow shows
// the cell cursor.
bool BoardTakesKeys(TFormFixture& form)
{
    if (Xdotool({QStringLiteral("key"), QStringLiteral("Right")}).ExitCode != 0)
        return false;
    const TCellCursor* ring = Child<TCellCursor>(*form, "CellCursor");
    return QTest::qWaitFor([ring] { return ring->isVisible(); }, WaitMs);
}

}  // namespace

class TestFocusX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowTakesTheFocusWhenShown();
    void focusComesBackWhenADialogCloses_data();
    void focusComesBackWhenADialogCloses();
    void focusComesBackToTheViewerWhenItsBoxCloses();
};

void TestFocusX11::initTestCase()
{
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    QVERIFY2(ServerState == TXServer::xsRunning, "Xvfb is installed but did not start");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is not installed (Debian package xdotool)");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestFocusX11::mainWindowTakesTheFocusWhenShown()
{
    TFormFixture form;
    QVERIFY(ShownWithPointerAway(*form));
    QVERIFY(HasKeyboardFocus(*form));
    QVERIFY(BoardTakesKeys(form));
}

void TestFocusX11::focusComesBackWhenADialogCloses_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("about box") << "About1";
    QTest::newRow("field size dialog") << "D10";
    QTest::newRow("hall of fame") << "Halloffame1";
}

void TestFocusX11::focusComesBackWhenADialogCloses()
{
    QFETCH(QString, item);
    TFormFixture form;
    QVERIFY(ShownWithPointerAway(*form));
    QVERIFY(HasKeyboardFocus(*form));

    // Closed once it holds the focus itself, as a dialog the player closes does.
    bool dialogFocused = false;
    const TModalAnswerer answerer = AnswerModal([&dialogFocused](QWidget* dialog) {
        dialogFocused = HasKeyboardFocus(*dialog);
        dialog->close();
    });
    Child<QAction>(*form, item)->trigger();
    QVERIFY(answerer.Done());
    QVERIFY(dialogFocused);
    QVERIFY(HasKeyboardFocus(*form));
    QVERIFY(BoardTakesKeys(form));
}

// The viewer's confirm box gives the focus back to the viewer it was opened
// over, and the viewer then to the main window.
void TestFocusX11::focusComesBackToTheViewerWhenItsBoxCloses()
{
    TFormFixture form;
    QVERIFY(ShownWithPointerAway(*form));
    QVERIFY(HasKeyboardFocus(*form));

    bool boxFocused = false, viewerFocusedAgain = false;
    const TModalAnswerer viewerAnswerer = AnswerModal<TForm4>([&](TForm4* viewer) {
        const TModalAnswerer boxAnswerer = AnswerModal<QMessageBox>([&boxFocused](QMessageBox* box) {
            boxFocused = HasKeyboardFocus(*box);
            box->close();
        });
        if (!HasKeyboardFocus(*viewer))
            return;
        QTest::mouseClick(Child<TSoftButt>(*viewer, "SoftButt2"), Qt::LeftButton);
        viewerFocusedAgain = boxAnswerer.Done() && HasKeyboardFocus(*viewer);
        viewer->close();
    });
    Child<QAction>(*form, "Halloffame1")->trigger();
    QVERIFY(viewerAnswerer.Done());
    QVERIFY(boxFocused);
    QVERIFY(viewerFocusedAgain);
    QVERIFY(HasKeyboardFocus(*form));
    QVERIFY(BoardTakesKeys(form));
}

int main(int argc, char** argv)
{
    // The server must be up before the application connects, and end after it.
    TXServer server;
    ServerState = server.StartForThisProgram();
    return RunTests<TestFocusX11>(argc, argv, taToolkit);
}

#include "tst_focus_x11.moc"
