/*
 * Ranks a time against a level's recorded ones and shifts the entries below to make room, counting
 * places from 1 and array indexes from 0.
 */
#include "Ranking.h"

#include <stdexcept>
#include <utility>

int FindRankPlace(const THallLevel& level, std::int32_t seconds)
{
    for (int place = 1; place <= HallPlaceCount; ++place)
        if (level.Times[static_cast<std::size_t>(place - 1)] >= seconds)
            return place;
    return 0;
}

void InsertEntry(THallLevel& level, int place, std::int32_t seconds, std::string name)
{
    if (place < 1 || place > HallPlaceCount)
        throw std::out_of_range("hall of fame place " + std::to_string(place) + " is outside 1 to 5");
    const auto at = static_cast<std::size_t>(place - 1);
    // Goes from the bottom up so that no entry is overwritten before it has moved: for place 3,
    // index 3 goes to 4, then 2 to 3.
    for (std::size_t i = HallPlaceCount - 1; i > at; --i) {
        level.Times[i] = level.Times[i - 1];
        level.Names[i] = std::move(level.Names[i - 1]);
    }
    level.Times[at] = seconds;
    level.Names[at] = CutName(std::move(name));
}

int RankAndInsert(THallLevel& level, std::int32_t seconds, std::string name)
{
    const int place = FindRankPlace(level, seconds);
    if (place != 0)
        InsertEntry(level, place, seconds, std::move(name));
    return place;
}
