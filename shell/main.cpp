#include "Application.h"
#include "Form1.h"
#include "SessionEnd.h"

#include "Art.h"

#include <QIcon>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));

    // The title bar and the task switcher take small icons; the menus of the
    // desktop find the large ones in the icon theme through the desktop entry.
    // Decoding the large sizes here would cost an eighth of the start-up.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.marvolet.Marvolet"));
    QIcon icon;
    for (const char* name : {"Icon", "Icon48"})
        icon.addPixmap(ArtPixmap(QString::fromLatin1(name)));
    QApplication::setWindowIcon(icon);

    const TSessionEnd sessionEnd;
    TForm1 form1;
    if (sessionEnd.Asked())
        return 0;
    form1.show();
    return QApplication::exec();
}
