#include "Application.h"

#include "Boxes.h"

#include <QFont>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

void ApplyProgramLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(ProgramFontPixelSize);
    QApplication::setFont(font);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    ApplyProgramLook();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    ReportErrors([&] { result = QApplication::notify(receiver, event); });
    return result;
}
