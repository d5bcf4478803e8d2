#pragma once

#include <QByteArray>
#include <QList>
#include <QTest>

// Whether the test function now running is run by a test of its own instead
// (marvolet_add_test's SHARDS name them in MARVOLET_TEST_SHARDS), so that
// CTest runs the long ones side by side with the rest.
[[nodiscard]] inline bool RunsAsItsOwnTest()
{
    return qgetenv("MARVOLET_TEST_SHARDS").split(',').contains(QByteArray(QTest::currentTestFunction()));
}
