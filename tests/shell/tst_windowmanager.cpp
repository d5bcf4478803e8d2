// The real program under a window manager: an Xvfb server of the test's own
// with openbox, which frames every window after it is mapped. Each window
// that is centred when first shown must be centred by that outer frame, and
// appear there from the first moment its frame is on the screen.
// Skips only when Xvfb or openbox is not installed.

#include "Art.h"
#include "FrameWatch.h"
#include "RealProgram.h"
#include "WindowManager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

TXServer* Server = nullptr;
TXServer::TState ServerState = TXServer::xsNotInstalled;
TFrameWatch* Watch = nullptr;
TWindowManager::TState WindowManagerState = TWindowManager::wmNotInstalled;

const QString Binary = QStringLiteral(MARVOLET_BINARY);

bool Keys(const QStringList& keys)
{
    for (const QString& key : keys)
        if (Xdotool({QStringLiteral("key"), key}).ExitCode != 0)
            return false;
    return true;
}

// The presses that solve a 4 × 4 board: on a board of even sides pressing
// every cell of a cell's column and row flips that cell alone, so each clear
// cell adds its cross, and a cell pressed twice is not pressed at all.
QList<QPoint> Solution(const TBoardShot& board)
{
    QList<QPoint> presses;
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b) {
            int count = 0;
            for (int x = 1; x <= 4; ++x)
                for (int y = 1; y <= 4; ++y)
                    if (board[x - 1][y - 1] == 0 && (x == a || y == b))
                        ++count;
            if (count % 2 == 1)
                presses.append(QPoint(a, b));
        }
    return presses;
}

}  // namespace

// How the window under test is brought up: from the main window of a
// freshly started game, or by a damaged Halls.dat before there is one.
enum TOpening { oNothing, oNewGame, oHardestLevel, oAboutBox, oFieldSize, oConfirm, oCongratulations, oDamagedFile };
Q_DECLARE_METATYPE(TOpening)

class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void framesCentred_data();
    void framesCentred();
    void mainWindowOffersNoResize_data();
    void mainWindowOffersNoResize();

private:
    static bool Prepare(TOpening opening, const QString& folder);
    static bool Open(TOpening opening);
    static bool OpenFrom(TOpening opening, const QString& main);
};

void TestWindowManager::init()
{
    // Every test here runs the game under openbox on the X server of its own.
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    QVERIFY2(ServerState == TXServer::xsRunning, "Xvfb is installed but did not start");
    if (WindowManagerState == TWindowManager::wmNotInstalled)
        QSKIP("openbox is not installed (Debian package openbox)");
    QVERIFY2(WindowManagerState == TWindowManager::wmRunning, "openbox is installed but did not start");
}

bool TestWindowManager::Prepare(TOpening opening, const QString& folder)
{
    if (opening != oDamagedFile)
        return true;
    QFile halls(QDir(folder).filePath(QStringLiteral("Halls.dat")));
    return halls.open(QIODevice::WriteOnly) && halls.write("Hall of fame\r\n") > 0;
}

bool TestWindowManager::Open(TOpening opening)
{
    if (opening == oDamagedFile)
        return true;
    const std::optional<QString> main = WaitForWindow(QStringLiteral("^Marvolet$"));
    if (!main) {
        qWarning("the window \"Marvolet\" did not appear");
        return false;
    }
    return Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), *main}).ExitCode == 0
           && Xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}).ExitCode == 0
           && OpenFrom(opening, *main);
}

bool TestWindowManager::OpenFrom(TOpening opening, const QString& main)
{
    switch (opening) {
    case oNothing:
    case oDamagedFile:
        return true;
    case oNewGame:
        return Keys({QStringLiteral("F2")});
    case oHardestLevel:
        return Keys({QStringLiteral("alt+g"), QStringLiteral("d"), QStringLiteral("i")});
    case oAboutBox:
        return Keys({QStringLiteral("alt+question"), QStringLiteral("a")});
    case oFieldSize:
        return Keys({QStringLiteral("alt+g"), QStringLiteral("d"), QStringLiteral("c")});
    case oConfirm: {
        if (!Keys({QStringLiteral("alt+g"), QStringLiteral("h")}))
            return false;
        const std::optional<QString> viewer = WaitForWindow(QStringLiteral("^Hall Of Fame$"), 5000);
        const std::optional<QRect> client = viewer ? Watch->ClientOf(viewer->toULong()) : std::nullopt;
        // The Clear button, 105 × 25 at 314, 408 of the viewer.
        return client && ClickAt(client->topLeft() + QPoint(314 + 52, 408 + 12));
    }
    case oCongratulations: {
        const std::optional<QRect> client = Watch->ClientOf(main.toULong());
        if (!client)
            return false;
        const QPoint panel = client->topLeft() + QPoint(0, client->height() - (34 * 4 + 4));
        const QImage set = ArtPixmap(QStringLiteral("CellSet")).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage clear = ArtPixmap(QStringLiteral("CellClear")).toImage().convertToFormat(QImage::Format_RGB32);
        TBoardShot board{};
        if (!WaitFor([&] { return BoardComplete(board = ReadBoard(ScreenShot(), panel, set, clear)); }, 5000))
            return false;
        for (const QPoint& cell : Solution(board))
            if (!ClickAt(CellCentre(panel, cell.x(), cell.y())))
                return false;
        return true;
    }
    }
    return false;
}

void TestWindowManager::framesCentred_data()
{
    // Openbox's frame adds 1 pixel left, right and below and a 20-pixel title
    // above; the field size dialog, which can be resized, gets 5 below. A
    // window is at its place from its first mapping on; only the main window
    // moves, when a new game lays it out.
    QTest::addColumn<TOpening>("opening");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<QRect>>("places");
    QTest::newRow("main window, 4x4, on the desktop") << oNothing << "^Marvolet$" << QList<QRect>{{440, 282, 143, 204}};
    QTest::newRow("main window after a new game: 440.5 to even 440, lifted by 13")
        << oNewGame << "^Marvolet$" << QList<QRect>{{440, 282, 143, 204}, {440, 269, 143, 204}};
    QTest::newRow("about box") << oAboutBox << "^About\\.\\.\\.$" << QList<QRect>{{401, 313, 221, 141}};
    QTest::newRow("field size dialog, on the desktop")
        << oFieldSize << "^Choose Field Size$" << QList<QRect>{{446, 283, 131, 201}};
    QTest::newRow("Confirm box of the viewer's Clear") << oConfirm << "^Confirm$" << QList<QRect>{{375, 331, 273, 105}};
    QTest::newRow("congratulations dialog, its outer size kept")
        << oCongratulations << "^Congratulations!!!$" << QList<QRect>{{379, 282, 266, 204}};
    QTest::newRow("damaged-file message, before the main window")
        << oDamagedFile << "^Quenby Marvolet$" << QList<QRect>{{334, 338, 356, 92}};
}

void TestWindowManager::framesCentred()
{
    QFETCH(TOpening, opening);
    QFETCH(QString, title);
    QFETCH(QList<QRect>, places);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is not installed (Debian package xdotool)");
    QVERIFY2(Watch->Connected(), "the frame watch could not connect to the X server");

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(Prepare(opening, work.path()));
    Watch->Clear();
    TGameProcess run(Binary, work.path(), OnXServer(Server->Display()));
    QVERIFY(run.Started());
    QVERIFY(Open(opening));
    const std::optional<QString> window = WaitForWindow(title, 10000);
    QVERIFY2(window, qPrintable(QStringLiteral("no window titled %1").arg(title)));

    const QRect frame = places.last();
    std::optional<QRect> outer, client;
    WaitFor(
        [&] {
            outer = Watch->FrameOf(window->toULong());
            client = Watch->ClientOf(window->toULong());
            return outer && *outer == frame;
        },
        5000);
    QVERIFY2(outer && client, "the window's geometry could not be read");
    QVERIFY2(*outer != *client, "the window manager has not framed the window");
    QVERIFY2(outer->contains(*client), "the client lies outside its frame");
    QCOMPARE(*outer, frame);
    QCOMPARE(Watch->FramePlaces(window->toULong()), places);
}

void TestWindowManager::mainWindowOffersNoResize_data()
{
    // The client keeps the board's size: 34 pixels a cell and 5 more across,
    // 42 more down for the menu and the top bar.
    QTest::addColumn<TOpening>("opening");
    QTest::addColumn<QSize>("client");
    QTest::newRow("4x4 at the start") << oNothing << QSize(141, 183);
    QTest::newRow("4x4 after a new game") << oNewGame << QSize(141, 183);
    QTest::newRow("18x11, grown by a level") << oHardestLevel << QSize(617, 421);
}

// Every size the main window takes it asks for as its smallest and its
// largest at once, so that the window manager offers neither a resize nor a
// maximize, on its frame or anywhere else.
void TestWindowManager::mainWindowOffersNoResize()
{
    QFETCH(TOpening, opening);
    QFETCH(QSize, client);
    QVERIFY2(Watch->Connected(), "the frame watch could not connect to the X server");

    QTemporaryDir work;
    QVERIFY(work.isValid());
    TGameProcess run(Binary, work.path(), OnXServer(Server->Display()));
    QVERIFY(run.Started());
    QVERIFY(Open(opening));
    const std::optional<QString> window = WaitForWindow(QStringLiteral("^Marvolet$"), 10000);
    QVERIFY(window);
    const unsigned long id = window->toULong();

    std::optional<QRect> area;
    std::optional<TFrameWatch::TSizeLimits> limits;
    QStringList actions;
    WaitFor(
        [&] {
            area = Watch->ClientOf(id);
            limits = Watch->SizeLimits(id);
            actions = Watch->AllowedActions(id);
            return area && area->size() == client && limits && limits->Smallest == client && limits->Largest == client
                   && actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE"));
        },
        5000);
    QVERIFY2(area && limits, "the window's geometry and size hints could not be read");
    QCOMPARE(area->size(), client);
    QCOMPARE(limits->Smallest, std::optional<QSize>(client));
    QCOMPARE(limits->Largest, std::optional<QSize>(client));
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(actions.join(u' ')));
    for (const char* offered :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
        QVERIFY2(!actions.contains(QString::fromLatin1(offered)), offered);
}

int main(int argc, char** argv)
{
    // The server and its window manager must be up before the application
    // connects to it.
    TXServer server;
    Server = &server;
    ServerState = server.StartForThisProgram();
    TWindowManager windowManager;
    std::optional<TFrameWatch> watch;
    if (ServerState == TXServer::xsRunning) {
        Watch = &watch.emplace(server.Display());
        WindowManagerState = windowManager.Start(server.Display());
    }
    QGuiApplication application(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
