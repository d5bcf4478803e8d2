#pragma once

#include "ProgramFont.h"

#include <QApplication>

// The program's look on every desktop: the Fusion style and a font at a size
// where each text fits the box its window gives it.
void ApplyProgramLook();

// The application. Handlers report their own errors where they happen
// (ReportErrors); an exception that still leaves an event handler is caught
// here as the last net, shown in the same general error box, and the program
// goes on with the state it had reached.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
