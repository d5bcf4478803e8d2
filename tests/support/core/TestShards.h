#pragma once

#include <QByteArray>
#include <QList>
#include <QTest>

// Whether the test function now running, or its row, is run by a test of its
// own instead (marvolet_add_test's SHARDS and ROOT_ROWS name them, as
// "function" or "function:data tag", in MARVOLET_TEST_SHARDS): the long ones
// side by side with the rest, and those that need root under the root label.
[[nodiscard]] inline bool RunsAsItsOwnTest()
{
    const QByteArray function = QTest::currentTestFunction();
    const QByteArray row = function + ':' + QTest::currentDataTag();
    const QList<QByteArray> elsewhere = qgetenv("MARVOLET_TEST_SHARDS").split('|');
    return elsewhere.contains(function) || elsewhere.contains(row);
}
