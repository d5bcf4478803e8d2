#pragma once

#include "HallName.h"
#include "Levels.h"
#include "LockWait.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class THallsTestDoor;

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
// Every wait for a lock is bounded (THallsPatience) and passed by the
// program's TLockWait. When the program is asked to end during a wait, the
// operation stops where it is, changes nothing and tells nothing: the
// caller's windows are ending too. The program's windows may run during a
// wait or a message, so an operation can be asked for inside another one; it
// is not started, and ends the same way.
//
// The program's side is the operations below; tests set a table up in memory
// and write it whole through THallsTestDoor.
class THalls {
public:
    explicit THalls(std::filesystem::path file = "Halls.dat", THallsPatience patience = {},
                    TLockWait& wait = SleepingWait());
    // The table in memory of level 1 … 9, else out_of_range.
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
    // with its place, or Declined when it no longer ranks.
    //
    // A save that throws may still have reached the file. Enter again for
    // the same level and seconds, with the same name or a corrected one, is
    // its retry: it looks for the entry in the file as it reads then, and
    // where the failed save counted, it only puts a corrected name in that
    // entry's place, so that a win is entered once whatever other copies
    // saved in between. Only an entry not found there is entered anew.
    [[nodiscard]] TEntry Enter(int level, std::int32_t seconds, const std::string& name);

    // Resets every entry to the default, under the lock; false when the
    // program was asked to end before it could. Throws THallsError, with the
    // table in memory and the file unchanged, when the file can't be read or
    // written or another program keeps it locked.
    bool CreateFame();

    // Reads the file as it is now, for a look at the whole table: where it
    // reads sound it becomes the table in memory; a file that is missing,
    // damaged or can't be read leaves the table in memory as it was. Waits
    // for another program's lock as long as Load does, then reads without
    // it. Changes nothing in the file and tells nothing; false when the
    // program was asked to end during the wait, or when asked for during
    // another operation's wait.
    [[nodiscard]] bool Refresh();

    [[nodiscard]] const std::filesystem::path& File() const;

private:
    friend class THallsTestDoor;

    enum class TFound { Sound, Missing, DamagedHeader };
    struct TRewrite {
        TOutcome Outcome;
        TFound Found;
        bool Busy;         // another program kept the lock past the patience
        THallTable Table;  // as written, or as found when declined
    };
    // A name a failed save meant the entry to have, and how many entries of
    // that name and time the level would then hold: equal entries can't be
    // told apart, so they are counted.
    struct TMeantName {
        std::string Name;
        std::size_t Count;
    };
    // What a save that failed after it began meant to add, kept for its retry.
    struct TUnclearEntry {
        int Level;
        std::int32_t Seconds;
        std::vector<TMeantName> Names;  // each failed try's, the last one last

        // Where the entry is in the level as the file holds it now, if a
        // failed save counted; empty when none did.
        [[nodiscard]] std::optional<std::size_t> FoundIn(const THallLevel& level) const;
    };

    // Reads, changes and writes under the exclusive lock, waiting at most
    // patience. change is given the table to change and whether the file
    // held one. When the save fails, unclear learns the table it meant to write.
    TRewrite Rewrite(const std::function<bool(THallTable&, TFound)>& change, std::chrono::milliseconds patience,
                     const std::function<void(const THallTable&)>& unclear = {});
    // Applies change to the table as the file holds it now, as one Change:
    // true when the result was written and became the table in memory, false
    // when change declined or the program was asked to end during the wait.
    // A file that could not be read is never overwritten. change runs with
    // the lock held, so it must not wait for the player.
    bool Update(const std::function<bool(THallTable&)>& change);
    // Writes the table in memory over the file's, as one Update.
    void WriteHall();
    // Refresh's reading, for operations already under way.
    [[nodiscard]] bool ReadShared();
    // Rewrite for a change the player asked for, telling a damaged header once it is saved.
    TOutcome Change(const std::function<bool(THallTable&, TFound)>& change,
                    const std::function<void(const THallTable&)>& unclear = {});

    std::filesystem::path FFile;
    THallsPatience FPatience;
    TLockWait* FWait;
    bool FBusy = false;
    THallTable FLevels;
    std::function<void(const std::string&)> FTellDamaged;
    std::optional<TUnclearEntry> FUnclear;
};
