// One copy of the game, as far as the hall of fame goes, for the tests that
// run several at once on one folder. Loads the file given on the command line
// at start, then answers one line on standard output for each command line
// on standard input:
//   win LEVEL SECONDS NAME   a ranked Ok: "placed P", "no place" or "error ..."
//   hold LEVEL SECONDS NAME  the same, but says "holding" once it has the
//                            file's table, then waits for a line "go"
//   clear                    "cleared" or "error ..."
//   show LEVEL               the table in memory: "name=time ..."
//   fail-reads, mend-reads   reads of the folder fail with EIO, or no more: "ok"
//   file-locks-only          locks on folders are refused, as some file
//                            systems do, so that only the file is locked: "ok"
//   no-locks                 every flock is refused, as on a file system
//                            without them: "ok"
// The last four need the faulty-disk library preloaded. The start says
// "loaded", "loaded damaged" or "error ..."; with --fail-reads after the file,
// reads fail from the start.

#include "FaultyDisk.h"
#include "Halls.h"
#include "HallsTestDoor.h"
#include "LockWait.h"
#include "Ranking.h"

#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Tries a taken lock again after a millisecond instead of the program's pause:
// the copies meet at the lock more often, and a test of many copies is not
// spent sleeping. The patience still runs by the steady clock.
class TBriskWait : public TLockWait {
public:
    [[nodiscard]] TClock::time_point Now() override { return TClock::now(); }
    void Begin() override {}
    void End() override {}
    [[nodiscard]] bool Pause(std::chrono::milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
};

void Say(const std::string& line)
{
    std::cout << line << std::endl;
}

std::string Shown(const THallLevel& level)
{
    std::string text;
    for (int p = 0; p < HallPlaceCount; ++p)
        text += (p ? " " : "") + level.Names[p] + '=' + std::to_string(level.Times[p]);
    return text;
}

void Win(THalls& halls, std::istringstream& arguments, bool hold)
{
    int level = 0;
    std::int32_t seconds = 0;
    std::string name;
    arguments >> level >> seconds >> name;
    if (!hold) {
        const THalls::TEntry entry = halls.Enter(level, seconds, name);
        Say(entry.Outcome == THalls::TOutcome::Done ? "placed " + std::to_string(entry.Place) : "no place");
        return;
    }
    int placed = 0;
    const bool entered = THallsTestDoor::Update(halls, [&](THallTable& table) {
        Say("holding");
        std::string go;
        std::getline(std::cin, go);
        placed = RankAndInsert(table.at(static_cast<std::size_t>(level - 1)), seconds, name);
        return placed != 0;
    });
    Say(entered ? "placed " + std::to_string(placed) : "no place");
}

}  // namespace

int main(int argc, char** argv)
{
    const bool failReads = argc == 3 && std::string(argv[2]) == "--fail-reads";
    if (argc != 2 && !failReads) {
        std::cerr << "usage: " << argv[0] << " HALLS_FILE [--fail-reads]\n";
        return 2;
    }
    const TFaultyDisk disk;
    const std::filesystem::path file = argv[1];
    if (failReads && disk.Loaded())
        disk.ReadErrorsIn(file.parent_path().c_str());
    TBriskWait wait;
    THalls halls(file, THallsPatience{}, wait);
    try {
        bool damaged = false;
        halls.Load([&](const std::string&) { damaged = true; });
        Say(damaged ? "loaded damaged" : "loaded");
    } catch (const THallsError& error) {
        Say(std::string("error ") + error.what());
    }

    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream arguments(line);
        std::string command;
        arguments >> command;
        try {
            if (command == "win" || command == "hold") {
                Win(halls, arguments, command == "hold");
            } else if (command == "clear") {
                halls.CreateFame();
                Say("cleared");
            } else if (command == "show") {
                int level = 0;
                arguments >> level;
                Say(Shown(halls[level]));
            } else if ((command == "fail-reads" || command == "mend-reads") && disk.Loaded()) {
                disk.ReadErrorsIn(command == "fail-reads" ? file.parent_path().c_str() : "");
                Say("ok");
            } else if ((command == "file-locks-only" || command == "no-locks") && disk.Loaded()) {
                disk.RefuseFolderLocks(1);
                disk.RefuseFileLocks(command == "no-locks");
                Say("ok");
            } else {
                Say("unknown command " + line);
            }
        } catch (const std::exception& error) {
            Say(std::string("error ") + error.what());
        }
    }
    return 0;
}
