/*
 * Takes the expected screen density from the environment; a ratio of 1.5 expects double-size art.
 */
#include "Density.h"

#include <QString>

qreal ExpectedDevicePixelRatio()
{
    return qEnvironmentVariableIsSet("MARVOLET_TEST_DPR") ? qEnvironmentVariable("MARVOLET_TEST_DPR").toDouble() : 1.0;
}

qreal ExpectedArtRatio()
{
    return ExpectedDevicePixelRatio() > 1.0 ? 2.0 : 1.0;
}
