// The built program's command line, run in a folder of its own: --help and
// --version answer on the terminal with no display and leave no Halls.dat;
// any other argument is ignored and the game starts.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int WaitMs = 20000;

// No display to connect to: a program that tried to open a window would fail.
QProcessEnvironment NoDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersAndEnds_data();
    void answersAndEnds();
    void otherArgumentsAreIgnored();
};

void TestCommandLine::answersAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    const QString version = QStringLiteral("^Quenby Marvolet 1\\.0\\n$");
    const QString help = QStringLiteral("^Usage: \\S*marvolet \\[options\\]\\n(.|\\n)*-h, --help(.|\\n)*-v, --version");
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("--help after other arguments") << QStringList{"Halls.dat", "--bogus", "--help"} << help;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    QTest::newRow("--version with --help") << QStringList{"--help", "--version"} << version;
}

void TestCommandLine::answersAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess game;
    game.setWorkingDirectory(folder.path());
    game.setProcessEnvironment(NoDisplay());
    game.start(QStringLiteral(MARVOLET_BINARY), arguments);
    QVERIFY2(game.waitForFinished(WaitMs), "the program did not end");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(game.readAllStandardOutput());
    QVERIFY2(QRegularExpression(expected).match(out).hasMatch(), qPrintable(out));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The game starts as without arguments: it makes Halls.dat, and ends on
// SIGTERM as from the session.
void TestCommandLine::otherArgumentsAreIgnored()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess game;
    game.setWorkingDirectory(folder.path());
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(MARVOLET_BINARY), {QStringLiteral("--bogus"), QStringLiteral("file.txt")});
    QVERIFY(game.waitForStarted(WaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath(QStringLiteral("Halls.dat"))), WaitMs);
    QCOMPARE(game.state(), QProcess::Running);
    game.terminate();
    QVERIFY(game.waitForFinished(WaitMs));
    QCOMPARE(game.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_commandline.moc"
