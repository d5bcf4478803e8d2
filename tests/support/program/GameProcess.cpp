/*
 * Starts the built game with a known seed while constructing, and tells that seed at the end if
 * the test has failed.
 */
#include "GameProcess.h"

#include <QTest>

#include <algorithm>

TGameProcess::TGameProcess(const QString& program, const QString& folder,
                           const QList<std::pair<QString, QString>>& variables)
{
    const QString seedName = QStringLiteral("MARVOLET_SEED");
    const auto given = std::find_if(variables.begin(), variables.end(),
                                    [&](const auto& variable) { return variable.first == seedName; });
    FSeed = given != variables.end() ? given->second : QString::number(GameProcessSeed);
    SetVariables(variables);
    // Set after the list, so that if it names the seed twice, the first, which FSeed holds, is the
    // one used.
    SetVariable(seedName, FSeed);
    SetWorkingFolder(folder);
    SetOutputs(otDiscard, otForward);
    FStarted = Start(program);
}

TGameProcess::~TGameProcess()
{
    if (QTest::currentTestFailed())
        qInfo("the game ran with MARVOLET_SEED=%s", qPrintable(FSeed));
}
