#pragma once

// Helpers for the tests that run the built game as a player starts it: the
// built program in a folder of its own, what xdotool and a screen shot tell
// of it, and polling waits. The X server and xdotool come from the x11 part
// of the support library.

#include "XServer.h"
#include "Xdotool.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>

#include <array>
#include <functional>
#include <optional>
#include <utility>

inline constexpr int PollMs = 5;

// Polls condition every few milliseconds until it holds or timeoutMs passes.
// The condition runs in other processes, not in this one's event loop, so
// there is nothing to process in between.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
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

// A helper program run for the life of the object and stopped with it.
class TBackgroundProcess {
public:
    TBackgroundProcess() = default;
    TBackgroundProcess(const TBackgroundProcess&) = delete;
    TBackgroundProcess& operator=(const TBackgroundProcess&) = delete;
    ~TBackgroundProcess() { Stop(); }

    void Stop() { ::Stop(Process); }

    QProcess Process;
};

// The first visible window whose title matches the pattern, once there is one.
inline std::optional<QString> WaitForWindow(const QString& titlePattern, int timeoutMs = 15000)
{
    QString window;
    const bool found = WaitFor(
        [&] {
            const TToolResult search = Xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern});
            window = search.Out.section(QLatin1Char('\n'), 0, 0).trimmed();
            return search.ExitCode == 0 && !window.isEmpty();
        },
        timeoutMs);
    return found ? std::optional<QString>(window) : std::nullopt;
}

// The client area of a window, as xdotool reports it.
inline std::optional<QRect> ClientGeometry(const QString& window)
{
    const TToolResult result = Xdotool({QStringLiteral("getwindowgeometry"), window});
    static const QRegularExpression pattern(QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(result.Out);
    if (result.ExitCode != 0 || !match.hasMatch())
        return std::nullopt;
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

inline bool ClickAt(QPoint where)
{
    return Xdotool({QStringLiteral("mousemove"), QString::number(where.x()), QString::number(where.y()),
                    QStringLiteral("click"), QStringLiteral("1")})
               .ExitCode == 0;
}

// The screen of the X server this test's application is connected to.
inline QImage ScreenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// 4 × 4 board states read off the screen, [x - 1][y - 1]: 1 set, 0 clear,
// -1 neither picture.
using TBoardShot = std::array<std::array<int, 4>, 4>;

// The centre of cell (x, y) of a board panel whose corner is at panel.
inline QPoint CellCentre(QPoint panel, int x, int y)
{
    return panel + QPoint(34 * x - 32 + 17, 34 * y - 32 + 17);
}

// Reads the 4 × 4 board whose panel has its corner at panel, comparing each
// cell with the set and clear pictures.
inline TBoardShot ReadBoard(const QImage& shot, QPoint panel, const QImage& set, const QImage& clear)
{
    TBoardShot board{};
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            const QImage cell = shot.copy(QRect(panel + QPoint(34 * x - 30, 34 * y - 30), QSize(30, 30)));
            board[x - 1][y - 1] = cell == set ? 1 : cell == clear ? 0 : -1;
        }
    return board;
}

inline bool BoardComplete(const TBoardShot& board)
{
    for (const auto& column : board)
        for (int cell : column)
            if (cell < 0)
                return false;
    return true;
}

// The variables that put the game's windows on the X server at display.
inline QList<std::pair<QString, QString>> OnXServer(const QString& display)
{
    return {{QStringLiteral("DISPLAY"), display}, {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}};
}

// The built game, started in a working folder of its own with some variables
// of the environment set, and ended with the test that started it.
class TGameProcess {
public:
    TGameProcess(const QString& program, const QString& folder,
                 const QList<std::pair<QString, QString>>& variables)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables)
            environment.insert(name, value);
        Process.setProcessEnvironment(environment);
        Process.setWorkingDirectory(folder);
        Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Process.start(program, {});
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
