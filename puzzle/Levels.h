#pragma once

#include "Translatable.h"

#include <array>
#include <string>
#include <string_view>

// Levels 1 … HallLevelCount are ranked, each with its own table in the hall of
// fame; the custom level after them never is. The count lives with the levels,
// which decide what is ranked, so that the hall of fame sizes itself from them
// and the game needs nothing of the hall of fame to know when to rank.
inline constexpr int HallLevelCount = 9;
inline constexpr int CustomLevel = HallLevelCount + 1;

struct TLevelInfo {
    std::string_view Caption;  // the menu text, "&" mnemonic and blanks as they stand, in LevelCaptionContext
    int Columns;               // 0 for the custom level: the size comes from the field size dialog
    int Rows;
};

// Levels 1 … 10 at indices 0 … 9.
inline constexpr std::array<TLevelInfo, CustomLevel> LevelTable{{
    //: A level of the Difficulty Level menu, with its board's columns X rows; the blanks before the size are the
    //: game's own.
    {QT_TRANSLATE_NOOP("Levels", "&Super Easy  (3X3)"), 3, 3},
    {QT_TRANSLATE_NOOP("Levels", "&Easy   (4X4)"), 4, 4},
    {QT_TRANSLATE_NOOP("Levels", "&Medium   (5X5)"), 5, 5},
    {QT_TRANSLATE_NOOP("Levels", "&Hard  (6X6)"), 6, 6},
    {QT_TRANSLATE_NOOP("Levels", "&Very Hard   (7X7)"), 7, 7},
    //: Beyond human: the capitals are the game's own.
    {QT_TRANSLATE_NOOP("Levels", "S&uper HUMAN   (8X8)"), 8, 8},
    {QT_TRANSLATE_NOOP("Levels", "&Genius  (9X9)"), 9, 9},
    //: A phenomenon: a player of outstanding gift.
    {QT_TRANSLATE_NOOP("Levels", "&Phenomen  (10X10)"), 10, 10},
    {QT_TRANSLATE_NOOP("Levels", "&Impossible  (18X11)"), 18, 11},
    //: The level whose size the player chooses.
    {QT_TRANSLATE_NOOP("Levels", "&Custom"), 0, 0},
}};

// The entry of a level 1 … 10; throws std::out_of_range for any other.
[[nodiscard]] const TLevelInfo& LevelInfo(int level);

// The caption without its "&" mnemonic, as the hall of fame shows it.
[[nodiscard]] std::string LevelTitle(int level);
