/*
 * Settings come before Start, which reads them; ordinary output is dropped, errors are forwarded.
 */
#include "GameProcess.h"

TGameProcess::TGameProcess(const QString& program, const QString& folder,
                           const QList<std::pair<QString, QString>>& variables)
{
    SetVariables(variables);
    SetWorkingFolder(folder);
    SetOutputs(otDiscard, otForward);
    FStarted = Start(program);
}
