#pragma once

#include "Halls.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <string>

// Reading and writing Halls.dat around the code under test, byte for byte,
// and the tables the tests fill it with.
namespace HallsFile {

[[nodiscard]] QString QtPath(const std::filesystem::path& file);

// The file's bytes; empty when it cannot be read.
[[nodiscard]] QByteArray ReadBytes(const std::filesystem::path& file);

// Replaces the file with bytes; false when that failed.
[[nodiscard]] bool WriteBytes(const std::filesystem::path& file, const QByteArray& bytes);

// Sets the file's modification time seconds before the file system's own
// clock, which a file made beside it now tells (another host's clock may
// differ from this one's); false when either could not be done.
[[nodiscard]] bool AgeByFileSystemClock(const QString& path, int seconds);

// The file a first start writes: the header, then the default entry 45 times.
[[nodiscard]] QByteArray FreshFile();

// A level's table as "name=time" per place, in place order, so that a failed
// comparison shows which place differs.
[[nodiscard]] QStringList Entries(const THallLevel& level);

// The level's table as a fresh load of the file finds it.
[[nodiscard]] QStringList EntriesInFile(const std::filesystem::path& file, int level);

// The whole table as text: the entries of each level, "|" between levels, so
// that a failed comparison shows where two tables part.
[[nodiscard]] QString TableText(const THallTable& table);
[[nodiscard]] QString TableText(const THalls& halls);

// A table where every entry differs, so that an entry read into the wrong
// level or place shows: "N" level place, 100 × level + place seconds.
[[nodiscard]] std::string SampleName(int level, int place);
[[nodiscard]] std::int32_t SampleTime(int level, int place);
void FillSample(THalls& halls);
// Its 90 lines in file order, and the file that holds them.
[[nodiscard]] QList<QByteArray> SampleLines();
[[nodiscard]] QByteArray SampleFile();

// The lines, each followed by end.
[[nodiscard]] QByteArray Joined(const QList<QByteArray>& lines, const QByteArray& end);

// A table for ranking new times: every level holds 10, 20 … 50 seconds, by
// "L" level "P" place, so that a time ties each place in turn.
void FillRankingSample(THalls& halls);
[[nodiscard]] QStringList RankingSample(int level);

// The two ways the whole table is saved.
enum TWholeSave { wsWriteHall, wsCreateFame };

// Saves the table that way; the error's message, or an empty text when the
// save went through.
[[nodiscard]] QString SaveFailure(THalls& halls, TWholeSave save);

// The files of a folder other than the hall of fame itself: a save that failed
// must leave no temporary file behind.
[[nodiscard]] QStringList StrayFiles(const QString& folder);

// Another program holding a flock on a file or a folder until the object goes,
// as `flock -s Halls.dat cat` does: util-linux's flock in a child process,
// whose cat ends when its input is closed, so that nothing outlives the test.
class THeldLock {
public:
    enum TMode { lmShared, lmExclusive };

    THeldLock(const QString& path, TMode mode);
    ~THeldLock();
    THeldLock(const THeldLock&) = delete;
    THeldLock& operator=(const THeldLock&) = delete;

    // The lock is in place: an exclusive lock on the path can't be had.
    [[nodiscard]] bool Held() const { return FHeld; }
    // Lets the lock go now.
    void Release();

private:
    QProcess FProcess;
    bool FHeld = false;
};

}  // namespace HallsFile
