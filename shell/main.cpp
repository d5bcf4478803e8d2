#include "Application.h"
#include "Form1.h"
#include "SessionEnd.h"

#include "Art.h"

#include <QIcon>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));

    QIcon icon;
    for (const char* name : {"Icon", "Icon48", "Icon64", "Icon128", "Icon256"})
        icon.addPixmap(ArtPixmap(QString::fromLatin1(name)));
    QApplication::setWindowIcon(icon);

    const TSessionEnd sessionEnd;
    TForm1 form1;
    if (sessionEnd.Asked())
        return 0;
    form1.show();
    return QApplication::exec();
}
