#pragma once

#include "Halls.h"

#include <functional>

// The tests' and the benchmarks' one way past the hall of fame's operations:
// tables set up in memory and written whole, and changes made under the lock
// at a moment the test chooses.
class THallsTestDoor {
public:
    // The table in memory of level 1 … 9, else out_of_range; the file is
    // left alone until WriteHall.
    [[nodiscard]] static THallLevel& Level(THalls& halls, int level);
    // Writes the table in memory over the file's, under the lock; throws
    // THallsError as CreateFame does.
    static void WriteHall(THalls& halls);
    // Applies change to the table as the file holds it now, under the lock:
    // true when the result was written and became the table in memory,
    // false when change returned false or the program was asked to end.
    // Throws THallsError as CreateFame does. change runs with the lock held.
    static bool Update(THalls& halls, const std::function<bool(THallTable&)>& change);
};
