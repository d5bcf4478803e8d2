/*
 * Turns a level number counted from 1 into its table entry or plain title, throwing before an
 * index can leave the table.
 */
#include "Levels.h"

#include <stdexcept>
#include <string>

const TLevelInfo& LevelInfo(int level)
{
    if (level < 1 || level > static_cast<int>(LevelTable.size()))
        throw std::out_of_range("level " + std::to_string(level) + " does not exist");
    return LevelTable[static_cast<std::size_t>(level - 1)];
}

std::string LevelTitle(int level)
{
    // Only the ampersand goes, the blanks stay: "&Hard  (6X6)" becomes "Hard  (6X6)".
    std::string title;
    for (char c : LevelInfo(level).Caption)
        if (c != '&')
            title += c;
    return title;
}
