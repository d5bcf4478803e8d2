#pragma once

#include "HallName.h"
#include "Levels.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

inline constexpr int HallPlaceCount = 5;

struct THallLevel {                                 // place p is at index p - 1
    std::array<std::string, HallPlaceCount> Names;  // bytes as typed or as read, at most HallNameLimit
    std::array<std::int32_t, HallPlaceCount> Times; // seconds
};

// Level L is at index L - 1.
using THallTable = std::array<THallLevel, HallLevelCount>;

class THallsError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// The hall of fame of the nine ranked levels and its file. A fresh table holds
// the default entry everywhere, so a failed load still leaves a usable table.
//
// Other copies of the game may change the file at any time, so every change is
// made to the table as the file holds it at that moment, under an advisory
// lock; the table in memory is what was last read at start or written since.
class THalls {
public:
    explicit THalls(std::filesystem::path file = "Halls.dat");
    [[nodiscard]] THallLevel& operator[](int level);             // 1 … 9, else out_of_range
    [[nodiscard]] const THallLevel& operator[](int level) const;

    // Fills the table from the file, or creates it. A damaged header is told
    // through showMessage; the damaged file is then kept as Halls.dat.damaged
    // beside it, where it can be renamed, and a fresh file made. Throws
    // THallsError, table unchanged, when the file can't be read or made.
    void Load(const std::function<void(const std::string&)>& showMessage);

    // Applies change to the table as the file holds it now, under the lock: a
    // missing file or a damaged header is the default table. When change
    // returns true the result is written and becomes the table in memory;
    // when it returns false the file is left alone and Update returns false.
    // Throws THallsError, with the table in memory and the file unchanged,
    // when the file can't be read or written: a file that could not be read
    // is never overwritten. change runs with the lock held, so it must not
    // wait for the player.
    bool Update(const std::function<bool(THallTable&)>& change);

    // Resets every entry to the default, as one Update.
    void CreateFame();
    // Writes the table in memory over the file's, as one Update: for setting
    // a file up whole. Changes a player makes go through Update.
    void WriteHall();

    [[nodiscard]] const std::filesystem::path& File() const;

private:
    // Reads, changes and writes under the exclusive lock; change also learns
    // whether the file held a table (rather than being missing or damaged).
    // The table as written, or nothing when change declined.
    std::optional<THallTable> Rewrite(const std::function<bool(THallTable&, bool held)>& change) const;

    std::filesystem::path FFile;
    THallTable FLevels;
};
