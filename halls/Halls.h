#pragma once

#include "HallName.h"
#include "Levels.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

inline constexpr int HallPlaceCount = 5;

struct THallLevel {                                  // place p is at index p - 1
    std::array<std::string, HallPlaceCount> Names;   // bytes as typed or as read, at most HallNameLimit
    std::array<std::int32_t, HallPlaceCount> Times;  // seconds

    bool operator==(const THallLevel&) const = default;
};

// Level L is at index L - 1.
using THallTable = std::array<THallLevel, HallLevelCount>;

class THallsError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// How long the hall of fame waits for another program's lock on the file: a
// read goes on without the lock after Read, a change gives up after Change.
struct THallsPatience {
    std::chrono::milliseconds Read{2000};
    std::chrono::milliseconds Change{10000};
};

// The hall of fame of the nine ranked levels and its file. A fresh table holds
// the default entry everywhere, so a failed load still leaves a usable table.
//
// Other copies of the game may change the file at any time, so every change is
// made to the table as the file holds it at that moment, under an advisory
// lock; the table in memory is what was last read or written. When the file
// is missing or its header is damaged at that moment, the change is made to
// the table in memory instead, so that no entry the player has seen is lost.
//
// A file that did not read whole (a damaged header, or any place that did
// not read) is kept as Halls.dat.damaged, or under the first free name after
// it (TDamagedCopy), before a save changes it; where no copy can be made, the
// save is refused and the file left as it is. A file that read whole is never
// copied.
//
// Every wait for a lock is bounded (THallsPatience). When the program is asked
// to end during a wait, the operation stops where it is, changes nothing and
// tells nothing: the caller's windows are ending too.
class THalls {
public:
    explicit THalls(std::filesystem::path file = "Halls.dat", THallsPatience patience = {});
    [[nodiscard]] THallLevel& operator[](int level);  // 1 … 9, else out_of_range
    [[nodiscard]] const THallLevel& operator[](int level) const;

    // Fills the table from the file, or creates it. A file held by another
    // program is read without the lock once the read patience is over, and
    // is then made or mended by the first change. A damaged header is told
    // through tellDamaged, before the file is made anew; a later change that
    // finds the header damaged tells it the same way once its save is done.
    // Throws THallsError, table unchanged, when the file can't be read or made.
    void Load(const std::function<void(const std::string&)>& tellDamaged);

    // The place 1 … 5 that a game of level 1 … 9 won in seconds earns in the
    // file as it reads now, 0 for none; ranked against the table in memory
    // when the file can't be read. Starts a new entry: a failed Enter before
    // it is no longer taken for the one being retried.
    [[nodiscard]] int RankPlace(int level, std::int32_t seconds);

    enum class TOutcome { Done, Declined, Ended };
    struct TEntry {
        TOutcome Outcome;
        int Place;  // where the entry went when Done, else 0
    };
    // Ranks the result in the file as it is now and enters it there: Done
    // with its place, or Declined when it no longer ranks. After an Enter that
    // threw, the same call again first reads the file: when that holds exactly
    // the table the failed save meant to write, the save had landed, and the
    // retry is Done without entering the result a second time.
    [[nodiscard]] TEntry Enter(int level, std::int32_t seconds, const std::string& name);

    // Applies change to the table as the file holds it now, under the lock.
    // When change returns true the result is written and becomes the table in
    // memory; when it returns false the file is left alone and Update returns
    // false, as it does when the program was asked to end during the wait.
    // Throws THallsError, with the table in memory and the file unchanged,
    // when the file can't be read or written or another program keeps it
    // locked: a file that could not be read is never overwritten. change
    // runs with the lock held, so it must not wait for the player.
    bool Update(const std::function<bool(THallTable&)>& change);

    // Resets every entry to the default, as one Update; false when the
    // program was asked to end before it could.
    bool CreateFame();
    // Writes the table in memory over the file's, as one Update: for setting
    // a file up whole. Changes a player makes go through Update.
    void WriteHall();

    [[nodiscard]] const std::filesystem::path& File() const;

private:
    enum class TFound { Sound, Missing, DamagedHeader };
    struct TRewrite {
        TOutcome Outcome;
        TFound Found;
        bool Busy;         // another program kept the lock past the patience
        THallTable Table;  // as written, or as found when declined
    };
    struct TUnclearEntry {
        int Level;
        std::int32_t Seconds;
        std::string Name;
        int Place;
        THallTable Meant;
    };

    // Reads, changes and writes under the exclusive lock, waiting at most
    // patience. change is given the table to change and whether the file
    // held one. When the save fails, unclear learns the table it meant to write.
    TRewrite Rewrite(const std::function<bool(THallTable&, TFound)>& change, std::chrono::milliseconds patience,
                     const std::function<void(const THallTable&)>& unclear = {});
    // Rewrite for a change the player asked for, telling a damaged header once it is saved.
    TOutcome Change(const std::function<bool(THallTable&, TFound)>& change,
                    const std::function<void(const THallTable&)>& unclear = {});

    std::filesystem::path FFile;
    THallsPatience FPatience;
    THallTable FLevels;
    std::function<void(const std::string&)> FTellDamaged;
    std::optional<TUnclearEntry> FUnclear;
};
