/*
 * Reads the expected ratio from the environment; text that is no number gives 0.
 */
#include "Density.h"

#include <QString>

qreal ExpectedDevicePixelRatio()
{
    return qEnvironmentVariableIsSet("MARVOLET_TEST_DPR") ? qEnvironmentVariable("MARVOLET_TEST_DPR").toDouble() : 1.0;
}
