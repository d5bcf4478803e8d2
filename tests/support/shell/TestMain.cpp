#include "TestMain.h"

#include "Application.h"
#include "Catalogues.h"

#include <QString>

std::unique_ptr<QApplication> MakeTestApplication(int& argc, char** argv, TTestApplication kind)
{
    std::unique_ptr<QApplication> application;
    if (kind == taProgram) {
        application = std::make_unique<TApplication>(argc, argv);
    } else {
        application = std::make_unique<QApplication>(argc, argv);
        ApplyProgramLook();
    }
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));
    // The program's English whatever the machine's locale, with its plural forms.
    static TCatalogues english{QLocale(QLocale::English)};
    english.Install();
    // Closing the last window would end every event loop, a modal showing's
    // and a QTRY wait's among them.
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}
