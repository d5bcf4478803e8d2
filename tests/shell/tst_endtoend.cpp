// The real program as a player starts it. On an X server of its own it is
// played with the mouse through the server and closed from its menu with the
// keyboard; that needs Xvfb and xdotool and skips only when Xvfb is not
// installed. Ending with the session needs no display.

#include "Art.h"
#include "FakeGameWindow.h"
#include "Game.h"
#include "GameSetup.h"
#include "HallsFile.h"
#include "RealProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>

#include <sys/types.h>

namespace {

TXServer* Server = nullptr;
TXServer::TState ServerState = TXServer::xsNotInstalled;

int VisibleWindowsOf(qint64 pid)
{
    const TToolResult result = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--pid"), QString::number(pid), QStringLiteral("")});
    return int(result.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

const QString Binary = QStringLiteral(MARVOLET_BINARY);

// Whether the process has a handler of its own for the signal, read off the
// caught-signal mask that Linux shows for it.
bool CatchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

}  // namespace

// What the working folder holds when the game starts.
enum TStartFile { sfNone, sfDamagedHeader, sfEndlessLine, sfHeldFile, sfHeldFolder };
Q_DECLARE_METATYPE(TStartFile)

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void playAndExit();
    void endsCleanlyWhenTheSessionEnds_data();
    void endsCleanlyWhenTheSessionEnds();
    void startsWhenTheFileIsHeldOrLong_data();
    void startsWhenTheFileIsHeldOrLong();
};

namespace {

// Puts what the row asks for into the working folder; the lock another
// program holds, if any, lives as long as the returned object.
std::unique_ptr<HallsFile::THeldLock> PrepareStart(const QString& folder, TStartFile file)
{
    const QString halls = QDir(folder).filePath(QStringLiteral("Halls.dat"));
    switch (file) {
    case sfNone:
        return {};
    case sfDamagedHeader:
    case sfEndlessLine: {
        QFile start(halls);
        if (!start.open(QIODevice::WriteOnly))
            return {};
        start.write(file == sfDamagedHeader ? "Hall of fame\r\n" : "Halls of fame\r\n");
        // NUL bytes that cost no disk and hold no line end.
        if (file == sfEndlessLine)
            start.resize(qint64{64} << 30);
        return {};
    }
    case sfHeldFile:
        if (!HallsFile::WriteBytes(halls.toStdString(), HallsFile::SampleFile()))
            return {};
        return std::make_unique<HallsFile::THeldLock>(halls, HallsFile::THeldLock::lmExclusive);
    case sfHeldFolder:
        return std::make_unique<HallsFile::THeldLock>(folder, HallsFile::THeldLock::lmExclusive);
    }
    return {};
}

}  // namespace

void TestEndToEnd::playAndExit()
{
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    QVERIFY2(ServerState == TXServer::xsRunning, "Xvfb is installed but did not start");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is not installed (Debian package xdotool)");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));

    QTemporaryDir work;
    QVERIFY(work.isValid());
    TGameProcess run(Binary, work.path(), OnXServer(Server->Display()));
    QVERIFY(run.Started());

    const std::optional<QString> shown = WaitForWindow(QStringLiteral("^Marvolet$"));
    QVERIFY2(shown, "the window \"Marvolet\" did not appear");
    const QString window = *shown;

    const QFileInfo halls(QDir(work.path()).filePath(QStringLiteral("Halls.dat")));
    QVERIFY(halls.exists());
    QCOMPARE(halls.size(), 690);

    // Without a window manager there is no frame: the client area is the
    // outer frame, centred on the 1024 × 768 desktop by the first showing
    // (at 441, 292 for the 141 × 183 it has with Debian's fonts).
    const std::optional<QRect> geometry = ClientGeometry(window);
    QVERIFY(geometry);
    QCOMPARE(geometry->width(), 34 * 4 + 5);
    QCOMPARE(geometry->topLeft(), QPoint((1024 - geometry->width()) / 2, (768 - geometry->height()) / 2));
    const QPoint panel = geometry->topLeft() + QPoint(0, geometry->height() - (34 * 4 + 4));

    const QImage set = ArtPixmap(QStringLiteral("CellSet")).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage clear = ArtPixmap(QStringLiteral("CellClear")).toImage().convertToFormat(QImage::Format_RGB32);
    TBoardShot before{};
    QVERIFY2(WaitFor([&] { return BoardComplete(before = ReadBoard(ScreenShot(), panel, set, clear)); }, 5000),
             "the board does not show the cell pictures");
    // The board is the one its seed gives, so that a failing run can be played again.
    TFakeGameWindow replay;
    TGame replayed(replay, ReplayableSeeds(GameProcessSeed));
    replayed.StartUp();
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            QCOMPARE(before[x - 1][y - 1], int(replayed.Cells().at(x, y)));

    // The cell to click: any whose move does not solve the board, which
    // would lead on to the congratulations dialog.
    auto afterMove = [&before](int cx, int cy) {
        TBoardShot board = before;
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y)
                if (x == cx || y == cy)
                    board[x - 1][y - 1] = 1 - before[x - 1][y - 1];
        return board;
    };
    auto solved = [](const TBoardShot& board) {
        for (const auto& column : board)
            for (int cell : column)
                if (cell != 1)
                    return false;
        return true;
    };
    int clickX = 2, clickY = 3;
    if (solved(afterMove(clickX, clickY)))
        clickX = 1;
    const TBoardShot expected = afterMove(clickX, clickY);
    QVERIFY(ClickAt(CellCentre(panel, clickX, clickY)));
    QCOMPARE(Xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}).ExitCode, 0);

    TBoardShot after{};
    QVERIFY2(WaitFor([&] { return (after = ReadBoard(ScreenShot(), panel, set, clear)) == expected; }, 5000),
             "the click did not flip the cross on the screen");

    // Closing from the menu: Alt+G opens "&Game", E chooses "&Exit". A bare X
    // server gives no window the focus until someone does.
    QCOMPARE(Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).ExitCode, 0);
    const int windowsBefore = VisibleWindowsOf(run.Pid());
    QCOMPARE(Xdotool({QStringLiteral("key"), QStringLiteral("alt+g")}).ExitCode, 0);
    QVERIFY2(WaitFor([&] { return VisibleWindowsOf(run.Pid()) > windowsBefore; }, 5000),
             "Alt+G did not open the Game menu");
    QCOMPARE(Xdotool({QStringLiteral("key"), QStringLiteral("e")}).ExitCode, 0);
    QVERIFY2(run.WaitForEnd(10000), "the program did not end after Exit");
    QCOMPARE(run.ExitCode(), std::optional<int>(0));
}

void TestEndToEnd::endsCleanlyWhenTheSessionEnds_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<TStartFile>("file");
    QTest::newRow("SIGTERM") << int(SIGTERM) << sfNone;
    QTest::newRow("SIGHUP") << int(SIGHUP) << sfNone;
    QTest::newRow("SIGINT") << int(SIGINT) << sfNone;
    QTest::newRow("SIGTERM while start-up tells a damaged hall of fame") << int(SIGTERM) << sfDamagedHeader;
    QTest::newRow("SIGTERM while start-up reads a 64 GiB line") << int(SIGTERM) << sfEndlessLine;
    QTest::newRow("SIGTERM while start-up waits for a held file") << int(SIGTERM) << sfHeldFile;
    QTest::newRow("SIGTERM while start-up waits for a held folder") << int(SIGTERM) << sfHeldFolder;
}

void TestEndToEnd::endsCleanlyWhenTheSessionEnds()
{
    QFETCH(int, signal);
    QFETCH(TStartFile, file);
    QTemporaryDir work;
    const QString halls = QDir(work.path()).filePath(QStringLiteral("Halls.dat"));
    const std::unique_ptr<HallsFile::THeldLock> lock = PrepareStart(work.path(), file);
    if (lock)
        QVERIFY(lock->Held());
    TGameProcess run(Binary, work.path(), {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
    QVERIFY(run.Started());
    const qint64 pid = run.Pid();
    if (file == sfNone) {
        // The hall of fame is made just before the window first shows.
        QVERIFY(WaitFor([&halls] { return QFileInfo(halls).size() == 690; }, 10000));
    } else {
        // Still starting: reading the file, waiting for its lock, or showing
        // the message about it that waits for an answer which never comes.
        QVERIFY2(WaitFor([&] { return CatchesSignal(pid, signal); }, 10000), "the program never took the signal");
    }
    QVERIFY(run.Signal(signal));
    QVERIFY2(run.WaitForEnd(10000), "the program did not end");
    QCOMPARE(run.ExitCode(), std::optional<int>(0));
}

void TestEndToEnd::startsWhenTheFileIsHeldOrLong_data()
{
    QTest::addColumn<TStartFile>("file");
    QTest::newRow("another program holds the file") << sfHeldFile;
    QTest::newRow("another program holds the folder") << sfHeldFolder;
    QTest::newRow("a 64 GiB line") << sfEndlessLine;
}

void TestEndToEnd::startsWhenTheFileIsHeldOrLong()
{
    // The window comes up however the hall of fame is held or how long its
    // file is: a held lock delays the start by its patience, a long line
    // by a bounded read.
    if (ServerState == TXServer::xsNotInstalled)
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    QVERIFY2(ServerState == TXServer::xsRunning, "Xvfb is installed but did not start");
    QFETCH(TStartFile, file);
    QTemporaryDir work;
    const std::unique_ptr<HallsFile::THeldLock> lock = PrepareStart(work.path(), file);
    if (lock)
        QVERIFY(lock->Held());
    TGameProcess run(Binary, work.path(), OnXServer(Server->Display()));
    QVERIFY(run.Started());
    QVERIFY2(WaitForWindow(QStringLiteral("^Marvolet$")), "the window \"Marvolet\" did not appear");
    QVERIFY(run.Signal(SIGTERM));
    QVERIFY2(run.WaitForEnd(10000), "the program did not end");
    QCOMPARE(run.ExitCode(), std::optional<int>(0));
}

int main(int argc, char** argv)
{
    // The server must be up before the application connects to it.
    TXServer server;
    Server = &server;
    ServerState = server.StartForThisProgram();
    QGuiApplication application(argc, argv);
    TestEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
