#include "Application.h"
#include "Catalogues.h"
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

// The program's options, described in the language of the catalogues that
// are installed when they are made.
struct TCommandLine {
    TCommandLine();

    QCommandLineParser Parser;
    QCommandLineOption Help;
    QCommandLineOption Version;
};

TCommandLine::TCommandLine()
    // The toolkit's own help option would offer --help-all, whose options
    // belong to a window the program never opens from a terminal.
    : Help({QStringLiteral("h"), QStringLiteral("help")},
           QCoreApplication::translate("CommandLine", "Displays this help and exits.")),
      // The parser's own, added after the help option so that --help lists it second.
      Version(QStringLiteral("version"))
{
    // A single dash starts a long option, so that Qt's own -reverse, -style
    // or -platform reach Qt whole rather than as -r -e -v ….
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A puzzle game: turn every cell of the board into a green X."));
    Parser.addOption(Help);
    Version = Parser.addVersionOption();
}

// --help and --version are answered on the terminal, in the catalogues'
// language, and the program ends before it connects to a display or reads
// Halls.dat. Any other argument, known or not, is ignored.
void AnswerCommandLine(int& argc, char** argv, TCatalogues& catalogues)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    {
        TCommandLine asked;
        static_cast<void>(asked.Parser.parse(arguments));
        if (!asked.Parser.isSet(asked.Help) && !asked.Parser.isSet(asked.Version))
            return;
    }
    // The parser names the program and its version through the application,
    // and translates through it.
    const QCoreApplication console(argc, argv);
    catalogues.Install();
    TCommandLine answered;
    static_cast<void>(answered.Parser.parse(arguments));
    if (answered.Parser.isSet(answered.Version))
        answered.Parser.showVersion();
    answered.Parser.showHelp();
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
    // Read before the command line, so that --help speaks the language too.
    TCatalogues catalogues;
    AnswerCommandLine(argc, argv, catalogues);

    TApplication application(argc, argv);
    catalogues.Install();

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
