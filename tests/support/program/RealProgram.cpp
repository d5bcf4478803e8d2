/*
 * Drives and reads the built game from outside, through xdotool and pictures of the screen. A test
 * can wait for the window, take its geometry, click at screen points and compare the cells of a
 * screen shot with known pictures. CellCentre and ReadBoard share one layout: cells 34 pixels
 * apart, counted from 1.
 */
#include "RealProgram.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QSize>
#include <QStringList>

std::optional<QString> WaitForWindow(const QString& titlePattern, int timeoutMs)
{
    QString window;
    const bool found = WaitFor(
        [&] {
            const TToolResult search = Xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern});
            // xdotool prints one window to a line; the first is taken.
            window = search.Out.section(QLatin1Char('\n'), 0, 0).trimmed();
            return search.ExitCode == 0 && !window.isEmpty();
        },
        timeoutMs);
    return found ? std::optional<QString>(window) : std::nullopt;
}

std::optional<QRect> ClientGeometry(const QString& window)
{
    const TToolResult result = Xdotool({QStringLiteral("getwindowgeometry"), window});
    // The position and the size stand on separate lines, so the dot must match line ends too.
    static const QRegularExpression pattern(QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(result.Out);
    if (result.ExitCode != 0 || !match.hasMatch())
        return std::nullopt;
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

bool ClickAt(QPoint where)
{
    return Xdotool({QStringLiteral("mousemove"), QString::number(where.x()), QString::number(where.y()),
                    QStringLiteral("click"), QStringLiteral("1")})
               .ExitCode
           == 0;
}

QImage ScreenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint CellCentre(QPoint panel, int x, int y)
{
    // Cell 1 gives 34 - 32 + 17 = 19 pixels from the corner, cell 2 gives 53.
    return panel + QPoint(34 * x - 32 + 17, 34 * y - 32 + 17);
}

TBoardShot ReadBoard(const QImage& shot, QPoint panel, const QImage& set, const QImage& clear)
{
    TBoardShot board{};
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            // The picture of cell 1 covers pixels 4 to 33 from the panel's corner. QImage equality
            // compares size and format too, so set and clear must be 30 × 30 in the format of the
            // shot.
            const QImage cell = shot.copy(QRect(panel + QPoint(34 * x - 30, 34 * y - 30), QSize(30, 30)));
            board[x - 1][y - 1] = cell == set ? 1 : cell == clear ? 0 : -1;
        }
    return board;
}

bool BoardComplete(const TBoardShot& board)
{
    for (const auto& column : board)
        for (int cell : column)
            if (cell < 0)
                return false;
    return true;
}

QList<std::pair<QString, QString>> OnXServer(const QString& display)
{
    return {{QStringLiteral("DISPLAY"), display}, {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}};
}
