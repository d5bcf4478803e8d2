// The real program on Wayland: a headless weston of the test's own, with its
// own runtime folder and socket. Where the window goes is the compositor's
// business there, so the board is looked for anywhere on the screenshot.
// Skips only when weston is not installed.

#include "Art.h"
#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>

#include <unistd.h>

namespace {

const QString Binary = QStringLiteral(MARVOLET_BINARY);

// Weston 10 on its headless back end. That back end draws nothing unless it
// is given a renderer (--use-pixman), and weston-screenshooter then waits
// for ever; its screenshot protocol answers a client weston did not start
// itself only with --debug. Its log takes every protocol request too, which
// is where a client's app id can be read.
class TWeston {
public:
    explicit TWeston(const QString& runtimeDir)
        : FRuntimeDir(runtimeDir),
          FSocket(QStringLiteral("marvolet-test-%1").arg(::getpid()))
    {
    }

    [[nodiscard]] bool Start(const QString& program)
    {
        SetUp(FWeston);
        FWeston.SetOutputs(TChildProcess::otDiscard, TChildProcess::otDiscard);
        return FWeston.Start(program,
                             {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                              QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                              QStringLiteral("--socket=") + FSocket, QStringLiteral("--idle-time=0"),
                              QStringLiteral("--no-config"), QStringLiteral("--debug"),
                              QStringLiteral("--logger-scopes=log,proto"), QStringLiteral("--log=") + LogFile()})
               && FWeston.WaitFor([this] { return QFileInfo::exists(QDir(FRuntimeDir).filePath(FSocket)); }, 10000);
    }

    // Gives a client of this compositor what it needs in its environment.
    void SetUp(TChildProcess& client) const
    {
        client.RemoveVariable(QStringLiteral("DISPLAY"));
        client.SetVariable(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir);
        client.SetVariable(QStringLiteral("WAYLAND_DISPLAY"), FSocket);
    }

    [[nodiscard]] QString LogFile() const { return QDir(FRuntimeDir).filePath(QStringLiteral("weston.log")); }

    // The compositor's screen, saved by weston-screenshooter into folder.
    [[nodiscard]] std::optional<QImage> Screenshot(const QString& folder) const
    {
        TChildProcess shooter;
        SetUp(shooter);
        shooter.SetWorkingFolder(folder);
        shooter.SetOutputs(TChildProcess::otDiscard, TChildProcess::otDiscard);
        if (!shooter.Run(QStringLiteral("weston-screenshooter"), {}, 5000) || shooter.ExitCode() != 0)
            return std::nullopt;
        QDir dir(folder);
        const QStringList shots = dir.entryList({QStringLiteral("wayland-screenshot-*.png")}, QDir::Files);
        if (shots.isEmpty())
            return std::nullopt;
        QImage image(dir.filePath(shots.first()));
        for (const QString& shot : shots)
            dir.remove(shot);
        if (image.isNull())
            return std::nullopt;
        return image.convertToFormat(QImage::Format_RGB32);
    }

private:
    QString FRuntimeDir;
    QString FSocket;
    TChildProcess FWeston;
};

bool PictureAt(const QImage& shot, QPoint corner, const QImage& picture)
{
    if (!shot.rect().contains(QRect(corner, picture.size())))
        return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (shot.pixel(corner.x() + x, corner.y() + y) != picture.pixel(x, y))
                return false;
    return true;
}

// Whether the screenshot shows a 4 × 4 board: the topmost, leftmost cell
// picture found starts a grid of sixteen cell pictures 34 pixels apart.
bool ShowsBoard(const QImage& shot, const QImage& set, const QImage& clear)
{
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint corner(x, y);
            if (!PictureAt(shot, corner, set) && !PictureAt(shot, corner, clear))
                continue;
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row) {
                    const QPoint cell = corner + QPoint(34 * column, 34 * row);
                    if (!PictureAt(shot, cell, set) && !PictureAt(shot, cell, clear))
                        return false;
                }
            return true;
        }
    return false;
}

// The app ids that clients gave their toplevel windows, as the log of the
// protocol has them, each once.
QStringList AppIds(const QString& file)
{
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression request(QStringLiteral(" rq xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
    QStringList ids;
    for (const QRegularExpressionMatch& match : request.globalMatch(QString::fromUtf8(log.readAll())))
        ids.append(match.captured(1));
    ids.removeDuplicates();
    return ids;
}

QString LogTail(const QString& file)
{
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(no weston log)");
    return QString::fromLocal8Bit(log.readAll().right(2000));
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void startsUnderItsAppIdShowsItsBoardAndEndsOnSigterm();
};

void TestWayland::startsUnderItsAppIdShowsItsBoardAndEndsOnSigterm()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty())
        QSKIP("weston is not installed (Debian package weston)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty(),
             "weston-screenshooter is missing (Debian package weston)");
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    QVERIFY2(!platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty(),
             "Qt's Wayland platform is not installed (Debian package qt6-wayland)");

    // Weston and its clients insist on a runtime folder only its owner can enter.
    QTemporaryDir runtime, work, shots;
    QVERIFY(runtime.isValid() && work.isValid() && shots.isValid());
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    TWeston compositor(runtime.path());
    QVERIFY2(compositor.Start(weston), qPrintable(LogTail(compositor.LogFile())));

    TChildProcess game;
    compositor.SetUp(game);
    game.SetVariable(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    game.SetWorkingFolder(work.path());
    game.SetOutputs(TChildProcess::otDiscard, TChildProcess::otForward);
    QVERIFY2(game.Start(Binary), qPrintable(game.ErrorText()));

    const QString halls = QDir(work.path()).filePath(QStringLiteral("Halls.dat"));
    QVERIFY2(game.WaitFor([&halls] { return QFileInfo(halls).size() == 690; }, 10000), "no Halls.dat was made");

    const QImage set = ArtPixmap(QStringLiteral("CellSet")).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage clear = ArtPixmap(QStringLiteral("CellClear")).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(game.WaitFor(
                 [&] {
                     const std::optional<QImage> shot = compositor.Screenshot(shots.path());
                     return shot && ShowsBoard(*shot, set, clear);
                 },
                 10000),
             "no screenshot shows the board");
    QVERIFY2(game.Running(), "the program ended by itself");
    // The compositor knows the window by the id of the game's desktop entry.
    QCOMPARE(AppIds(compositor.LogFile()), QStringList{QStringLiteral("org.marvolet.Marvolet")});

    QVERIFY(game.Signal(SIGTERM));
    QVERIFY2(game.WaitForEnd(10000), "the program did not end");
    QCOMPARE(game.ExitCode().value_or(-1), 0);
}

int main(int argc, char** argv)
{
    // The test itself needs no display: it only reads pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
