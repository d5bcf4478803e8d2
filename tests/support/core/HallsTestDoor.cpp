/*
 * Passes each call on to the THalls given, with level 1 as element 0 of FLevels.
 */
#include "HallsTestDoor.h"

THallLevel& THallsTestDoor::Level(THalls& halls, int level)
{
    return halls.FLevels.at(static_cast<std::size_t>(level - 1));
}

void THallsTestDoor::WriteHall(THalls& halls)
{
    halls.WriteHall();
}

bool THallsTestDoor::Update(THalls& halls, const std::function<bool(THallTable&)>& change)
{
    return halls.Update(change);
}
