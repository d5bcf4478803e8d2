#include "Application.h"
#include "Program.h"
#include "Random.h"
#include "SessionEnd.h"

#include "Art.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QStringList>

namespace {

// --help and --version are answered on the terminal, and the program ends
// before it connects to a display or reads Halls.dat. Any other argument,
// known or not, is ignored.
void AnswerCommandLine(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A puzzle game: turn every cell of the board into a green X."));
    // The toolkit's own help option would offer --help-all, whose options
    // belong to a window the program never opens from a terminal.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    static_cast<void>(parser.parse(arguments));
    if (!parser.isSet(help) && !parser.isSet(version))
        return;
    // The parser names the program and its version through the application.
    const QCoreApplication console(argc, argv);
    if (parser.isSet(version))
        parser.showVersion();
    parser.showHelp();
}

// MARVOLET_SEED=N scrambles the run's boards from seeds N, N + 1, … so that
// a board someone reports can be played again; otherwise the clock seeds them.
TSeedSource SeedsFromEnvironment()
{
    bool given = false;
    const std::uint32_t first = qEnvironmentVariable("MARVOLET_SEED").toUInt(&given);
    if (!given)
        return &TRandom::ClockSeed;
    return [next = first]() mutable { return next++; };
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MARVOLET_VERSION));
    AnswerCommandLine(argc, argv);

    TApplication application(argc, argv);

    // The title bar and the task switcher take small icons; the menus of the
    // desktop find the large ones in the icon theme through the desktop entry.
    // Decoding the large sizes here would cost an eighth of the start-up.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.marvolet.Marvolet"));
    QIcon icon;
    for (const char* name : {"Icon", "Icon48"})
        icon.addPixmap(ArtPixmap(QString::fromLatin1(name)));
    QApplication::setWindowIcon(icon);

    const TSessionEnd sessionEnd;
    TProgram program(SeedsFromEnvironment());
    if (sessionEnd.Asked())
        return 0;
    program.Form1().show();
    return QApplication::exec();
}
