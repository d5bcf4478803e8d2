#include "Application.h"
#include "Form1.h"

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

    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
