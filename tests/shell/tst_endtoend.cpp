// The real program as a player starts it. On an X server of its own it is
// played with the mouse through the server and closed from its menu with the
// keyboard; that needs Xvfb and xdotool and skips only when Xvfb is not
// installed. Ending with the session needs no display.

#include "Art.h"
#include "XServer.h"
#include "Xdotool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <functional>
#include <optional>
#include <utility>

#include <sys/types.h>

namespace {

constexpr int PollMs = 5;

TXServer* Server = nullptr;
TXServer::TState ServerState = TXServer::xsNotInstalled;

// Polls condition every few milliseconds until it holds or timeoutMs passes.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(PollMs);
    }
    return true;
}

struct TWindowGeometry {
    QPoint Pos;
    QSize Size;
};

std::optional<TWindowGeometry> WindowGeometry(const QString& window)
{
    const TToolResult result = Xdotool({QStringLiteral("getwindowgeometry"), window});
    static const QRegularExpression pattern(QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(result.Out);
    if (result.ExitCode != 0 || !match.hasMatch())
        return std::nullopt;
    return TWindowGeometry{{match.captured(1).toInt(), match.captured(2).toInt()},
                           {match.captured(3).toInt(), match.captured(4).toInt()}};
}

int VisibleWindowsOf(qint64 pid)
{
    const TToolResult result =
        Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(pid), QStringLiteral("")});
    return int(result.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

QImage ScreenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// 4 × 4 board states read off the screen: 1 set, 0 clear, -1 neither picture.
using TBoardShot = std::array<std::array<int, 4>, 4>;

// The built game, started in a working folder of its own with some variables
// of the environment set, and ended with the test that started it.
class TGameProcess {
public:
    TGameProcess(const QString& folder, const QList<std::pair<QString, QString>>& variables)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables)
            environment.insert(name, value);
        Process.setProcessEnvironment(environment);
        Process.setWorkingDirectory(folder);
        Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Process.start(QStringLiteral(MARVOLET_BINARY), {});
    }
    ~TGameProcess()
    {
        if (Process.state() != QProcess::NotRunning) {
            Process.kill();
            Process.waitForFinished(5000);
        }
    }
    TGameProcess(const TGameProcess&) = delete;
    TGameProcess& operator=(const TGameProcess&) = delete;

    [[nodiscard]] bool Started() { return Process.waitForStarted(5000); }

    QProcess Process;
};

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void playAndExit();
    void endsCleanlyWhenTheSessionEnds_data();
    void endsCleanlyWhenTheSessionEnds();
};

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
    TGameProcess run(work.path(), {{QStringLiteral("DISPLAY"), Server->Display()},
                                   {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}});
    QVERIFY(run.Started());
    QProcess& game = run.Process;

    QString window;
    QVERIFY2(WaitFor(
                 [&window] {
                     const TToolResult found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--name"), QStringLiteral("^Marvolet$")});
                     window = found.Out.section(QLatin1Char('\n'), 0, 0).trimmed();
                     return found.ExitCode == 0 && !window.isEmpty();
                 },
                 15000),
             "the window \"Marvolet\" did not appear");

    const QFileInfo halls(QDir(work.path()).filePath(QStringLiteral("Halls.dat")));
    QVERIFY(halls.exists());
    QCOMPARE(halls.size(), 690);

    // Without a window manager there is no frame: the window's corner is
    // where the first showing put it, centred on the 1024 × 768 desktop.
    const std::optional<TWindowGeometry> geometry = WindowGeometry(window);
    QVERIFY(geometry);
    QCOMPARE(geometry->Pos, QPoint(438, 279));
    QCOMPARE(geometry->Size.width(), 34 * 4 + 5);
    const QPoint panel = geometry->Pos + QPoint(0, geometry->Size.height() - (34 * 4 + 4));

    const QImage set = ArtPixmap(QStringLiteral("CellSet")).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage clear = ArtPixmap(QStringLiteral("CellClear")).toImage().convertToFormat(QImage::Format_RGB32);
    auto readBoard = [&](const QImage& shot) {
        TBoardShot board{};
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y) {
                const QImage cell = shot.copy(QRect(panel + QPoint(34 * x - 30, 34 * y - 30), QSize(30, 30)));
                board[x - 1][y - 1] = cell == set ? 1 : cell == clear ? 0 : -1;
            }
        return board;
    };
    auto complete = [](const TBoardShot& board) {
        for (const auto& column : board)
            for (int cell : column)
                if (cell < 0)
                    return false;
        return true;
    };

    TBoardShot before{};
    QVERIFY2(WaitFor([&] { return complete(before = readBoard(ScreenShot())); }, 5000),
             "the board does not show the cell pictures");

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
    const QPoint target = panel + QPoint(34 * clickX - 32 + 17, 34 * clickY - 32 + 17);
    QCOMPARE(Xdotool({QStringLiteral("mousemove"), QString::number(target.x()), QString::number(target.y()),
                      QStringLiteral("click"), QStringLiteral("1")})
                 .ExitCode,
             0);
    QCOMPARE(Xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}).ExitCode, 0);

    TBoardShot after{};
    QVERIFY2(WaitFor([&] { return (after = readBoard(ScreenShot())) == expected; }, 5000),
             "the click did not flip the cross on the screen");

    // Closing from the menu: Alt+G opens "&Game", E chooses "&Exit". A bare X
    // server gives no window the focus until someone does.
    QCOMPARE(Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).ExitCode, 0);
    const int windowsBefore = VisibleWindowsOf(game.processId());
    QCOMPARE(Xdotool({QStringLiteral("key"), QStringLiteral("alt+g")}).ExitCode, 0);
    QVERIFY2(WaitFor([&] { return VisibleWindowsOf(game.processId()) > windowsBefore; }, 5000),
             "Alt+G did not open the Game menu");
    QCOMPARE(Xdotool({QStringLiteral("key"), QStringLiteral("e")}).ExitCode, 0);
    QVERIFY2(game.waitForFinished(10000), "the program did not end after Exit");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

void TestEndToEnd::endsCleanlyWhenTheSessionEnds_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGTERM while start-up tells a damaged hall of fame") << int(SIGTERM) << true;
}

void TestEndToEnd::endsCleanlyWhenTheSessionEnds()
{
    QFETCH(int, signal);
    QFETCH(bool, damaged);
    QTemporaryDir work;
    const QString halls = QDir(work.path()).filePath(QStringLiteral("Halls.dat"));
    if (damaged) {
        QFile file(halls);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Hall of fame\r\n");
    }
    TGameProcess run(work.path(), {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
    QVERIFY(run.Started());
    QProcess& game = run.Process;
    if (damaged) {
        // The message about the damaged file waits for an answer, which never
        // comes; the program's start is well past its first steps by now.
        QThread::msleep(1000);
    } else {
        // The hall of fame is made just before the window first shows.
        QVERIFY(WaitFor([&halls] { return QFileInfo(halls).size() == 690; }, 10000));
    }
    QCOMPARE(::kill(pid_t(game.processId()), signal), 0);
    QVERIFY2(game.waitForFinished(10000), "the program did not end");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

int main(int argc, char** argv)
{
    // The server must be up before the application connects to it.
    TXServer server;
    Server = &server;
    ServerState = server.Start({1024, 768});
    if (ServerState == TXServer::xsRunning) {
        qputenv("DISPLAY", server.Display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    TestEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
