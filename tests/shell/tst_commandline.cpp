// The built program's command line, run in a folder of its own: --help and
// --version answer on the terminal with no display and leave no Halls.dat,
// in the language of the locale; any other argument, Qt's own single-dash
// options among them, is ignored and the game starts.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A limit, not a delay: each wait returns as soon as its condition holds.
constexpr int WaitMs = 20000;

// No display to connect to: a program that tried to open a window would fail.
QProcessEnvironment NoDisplay(const QString& language)
{
    // Built on the caller's environment, so that only the language and the display differ for the
    // program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These three outrank LANG for messages, so one left over from the caller's session would
    // choose the language in its place.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), language);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Named outright because a test run may itself set a platform such as offscreen, with which
    // opening a window would succeed.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersAndEnds_data();
    void answersAndEnds();
    void otherArgumentsAreIgnored_data();
    void otherArgumentsAreIgnored();
};

void TestCommandLine::answersAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    const QString c = QStringLiteral("C");
    // The patterns are anchored at both ends, so stray lines on standard output fail the row. \S*
    // in the help takes whatever path the program was started by.
    const QString version = QStringLiteral("^Quenby Marvolet 1\\.0\\n$");
    const QString help = QStringLiteral("^Usage: \\S*marvolet \\[options\\]\\n"
                                        "A puzzle game: turn every cell of the board into a green X\\.\\n\\n"
                                        "Options:\\n"
                                        "  -h, --help     Displays this help and exits\\.\\n"
                                        "  -v, --version  Displays version information\\.\\n$");
    QTest::newRow("--help") << QStringList{"--help"} << c << help;
    QTest::newRow("-h") << QStringList{"-h"} << c << help;
    // A single dash before a whole word is read as the long option, not as -h, -e, -l and -p
    // together.
    QTest::newRow("-help") << QStringList{"-help"} << c << help;
    QTest::newRow("--help after other arguments") << QStringList{"Halls.dat", "--bogus", "--help"} << c << help;
    QTest::newRow("--help in English") << QStringList{"--help"} << QStringLiteral("en_GB.UTF-8") << help;
    // A language the game has no catalogue of keeps Qt's words English too.
    QTest::newRow("--help in Dutch, which has no catalogue")
        << QStringList{"--help"} << QStringLiteral("nl_NL.UTF-8") << help;
    QTest::newRow("--help in German") << QStringList{"--help"} << QStringLiteral("de_DE.UTF-8")
                                      << QStringLiteral(
                                             "^Aufruf: \\S*marvolet \\[Optionen\\]\\n"
                                             "Ein Denkspiel: Verwandeln Sie jede Zelle des Spielfelds in ein "
                                             "grünes X\\.\\n\\n"
                                             "Optionen:\\n"
                                             "  -h, --help     Zeigt diese Hilfe an und beendet das Programm\\.\\n"
                                             "  -v, --version  Zeigt Versionsinformation an\\.\\n$");
    QTest::newRow("--version") << QStringList{"--version"} << c << version;
    QTest::newRow("-v") << QStringList{"-v"} << c << version;
    QTest::newRow("-version") << QStringList{"-version"} << c << version;
    // Given both, the version alone is printed, though --help comes first.
    QTest::newRow("--version with --help") << QStringList{"--help", "--version"} << c << version;
}

void TestCommandLine::answersAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    // Declared before the process and so destroyed after it: when a check fails early, QProcess
    // kills the child before the folder is removed.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess game;
    game.setWorkingDirectory(folder.path());
    game.setProcessEnvironment(NoDisplay(language));
    game.start(QStringLiteral(MARVOLET_BINARY), arguments);
    QVERIFY2(game.waitForFinished(WaitMs), "the program did not end");
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(game.readAllStandardOutput());
    QVERIFY2(QRegularExpression(expected).match(out).hasMatch(), qPrintable(out));
    // Hidden files are listed too, so that anything left behind shows.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestCommandLine::otherArgumentsAreIgnored_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("unknown") << QStringList{"--bogus", "file.txt"};
    // Read with compacted short options, these held -v or -h.
    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("-style") << QStringList{"-style", "fusion"};
    // The same platform as the environment sets in the test, so the row needs no display whether
    // the option is read or not.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("-session") << QStringList{"-session", "marvolet-session"};
    QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "300x200"};
}

// The game starts as without arguments: it makes Halls.dat, and ends on
// SIGTERM as from the session.
void TestCommandLine::otherArgumentsAreIgnored()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess game;
    game.setWorkingDirectory(folder.path());
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(MARVOLET_BINARY), arguments);
    QVERIFY(game.waitForStarted(WaitMs));
    // The file is the sign that the game is up, and appears some time after the process starts, so
    // its arrival is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath(QStringLiteral("Halls.dat"))), WaitMs);
    // A start, unlike an answer to --help or --version, leaves the program running.
    QCOMPARE(game.state(), QProcess::Running);
    game.terminate();
    QVERIFY(game.waitForFinished(WaitMs));
    QCOMPARE(game.exitCode(), 0);
}

// The test itself needs only a core application, so it too runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_commandline.moc"
