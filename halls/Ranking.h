#pragma once

#include "Halls.h"

#include <cstdint>
#include <string>

// The place 1 … 5 that a game won in the given seconds earns in a level's
// table, 0 for none: the smallest place whose recorded time is at least the
// new one, so a time equal to a recorded one goes ahead of it.
[[nodiscard]] int FindRankPlace(const THallLevel& level, std::int32_t seconds);

// Puts (seconds, name) at place 1 … 5: the entries from that place on move
// down by one and the old fifth is dropped. The name is stored cut with
// CutName. Any other place throws std::out_of_range and changes nothing.
void InsertEntry(THallLevel& level, int place, std::int32_t seconds, std::string name);

// The rank-and-insert step of a ranked win: finds the place that seconds
// earns in the level's table and puts (seconds, name) there. The place, or 0
// for none, which leaves the table as it was.
int RankAndInsert(THallLevel& level, std::int32_t seconds, std::string name);
