/*
 * Sets the program's look once, when the application is made, and runs each event's delivery
 * inside the error reporter.
 */
#include "Application.h"

#include "Boxes.h"
#include "ProgramStyle.h"

#include <QLocale>
#include <QString>
#include <QStyle>

void ApplyProgramLook()
{
    QApplication::setStyle(new TProgramStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(ProgramFont(QLocale(QLocale::English)));
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    ApplyProgramLook();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays false if the handler throws, so Qt is told the event was not handled.
    bool result = false;
    ReportErrors([&] { result = QApplication::notify(receiver, event); });
    return result;
}
