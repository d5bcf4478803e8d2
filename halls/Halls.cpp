#include "Halls.h"

#include "FileLock.h"
#include "HallsText.h"
#include "LineReader.h"
#include "Ranking.h"
#include "SafeSave.h"
#include "TimeText.h"

#include <QFile>
#include <QScopedValueRollback>

#include <cerrno>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Header = "Halls of fame";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view DefaultName = "Unknown";
constexpr std::int32_t DefaultTime = 9999;
// The wording is the game's own.
const char* const DamagedMessage =
    QT_TRANSLATE_NOOP("THalls", "Halls of fame file is corrupted. New file will be created right now!");

THallTable DefaultTable()
{
    THallTable table;
    for (THallLevel& level : table) {
        level.Names.fill(std::string(DefaultName));
        level.Times.fill(DefaultTime);
    }
    return table;
}

// The file as an error message names it: whole, so that the player can find it.
std::string QuotedPath(const fs::path& file)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    return '"' + (error ? file : absolute).string() + '"';
}

enum class TAccess { Read, Write };

[[noreturn]] void Fail(TAccess access, const fs::path& file, const std::string& reason)
{
    //: %1 is the file's whole path in quotes, %2 why it cannot be read.
    const char* const reading = QT_TRANSLATE_NOOP("THalls", "Cannot read the hall of fame file %1: %2");
    //: %1 is the file's whole path in quotes, %2 why it cannot be written.
    const char* const writing = QT_TRANSLATE_NOOP("THalls", "Cannot write the hall of fame file %1: %2");
    throw THallsError(HallsText(access == TAccess::Read ? reading : writing, QuotedPath(file), reason));
}

std::string Reason(int error)
{
    return std::system_category().message(error);
}

// The characters that end a line or the whole file can't be part of a name
// line without shifting every later entry, so they never reach the file.
std::string NameLine(const std::string& name)
{
    std::string line;
    line.reserve(name.size());
    for (const char c : name)
        if (c != '\r' && c != 26)
            line += c;
    return CutName(std::move(line));
}

// The table as the file will hold it, so that the table in memory after a
// save is the one the file loads back as.
void MakeStorable(THallTable& table)
{
    for (THallLevel& level : table)
        for (std::string& name : level.Names)
            name = NameLine(name);
}

std::string FileText(const THallTable& table)
{
    std::string text;
    text.reserve(1024);
    text.append(Header).append(LineEnd);
    for (const THallLevel& level : table)
        for (int p = 0; p < HallPlaceCount; ++p) {
            text.append(level.Names[p]).append(LineEnd);
            text.append(std::to_string(level.Times[p])).append(LineEnd);
        }
    return text;
}

enum class TFileState { Sound, Missing, Damaged };

struct TFileTable {
    TFileState State = TFileState::Missing;
    // Every place read, within the reader's budget.
    bool Whole = true;
    THallTable Table = DefaultTable();
};

// A place whose lines do not read in full is left out, so that the sound
// entries of its level keep their order and move up, and the default entries
// fill the level from the end. Once the reader's budget is spent every place
// from there on is missing too.
void ReadTable(TLineReader& reader, TFileTable& read)
{
    for (THallLevel& level : read.Table) {
        std::size_t kept = 0;
        for (int p = 0; p < HallPlaceCount; ++p) {
            std::string name = CutName(reader.ReadLine(HallNameLimit + 1));
            TTimeParser time;
            reader.ReadLine([&](std::string_view piece) { time.Feed(piece); });
            const std::optional<std::int32_t> seconds = time.Result();
            if (!seconds || reader.OutOfBudget()) {
                read.Whole = false;
                continue;
            }
            level.Names[kept] = std::move(name);
            level.Times[kept] = *seconds;
            ++kept;
        }
    }
}

// Reads the file as it is now. Only a regular file has an end: a device or a
// pipe could feed the first line for ever, so those are refused unopened, and
// what is opened is opened without waiting, in case a pipe was swapped in.
TFileTable ReadFile(const fs::path& file)
{
    struct stat info = {};
    if (::stat(file.c_str(), &info) < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        Fail(TAccess::Read, file, Reason(errno));
    }
    if (S_ISDIR(info.st_mode))
        Fail(TAccess::Read, file, HallsText(QT_TRANSLATE_NOOP("THalls", "it is a folder")));
    if (!S_ISREG(info.st_mode))
        Fail(TAccess::Read, file, HallsText(QT_TRANSLATE_NOOP("THalls", "it is not a regular file")));
    const TDescriptor fd = OpenRegular(file, O_RDONLY);
    if (!fd.Valid()) {
        if (errno == ENOENT)
            return {};
        Fail(TAccess::Read, file,
             errno == EINVAL ? HallsText(QT_TRANSLATE_NOOP("THalls", "it is not a regular file")) : Reason(errno));
    }
    QFile in;
    if (!in.open(fd.Fd(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        Fail(TAccess::Read, file, in.errorString().toStdString());

    TLineReader reader(in);
    TFileTable read;
    if (reader.ReadLine(Header.size() + 1) != Header) {
        read.State = TFileState::Damaged;
        read.Whole = false;
    } else {
        read.State = TFileState::Sound;
        ReadTable(reader, read);
    }
    if (reader.Failed())
        Fail(TAccess::Read, file, reader.ErrorString().toStdString());
    return read;
}

// How many entries of the level hold exactly this name and time.
std::size_t CountEqual(const THallLevel& level, std::int32_t seconds, const std::string& name)
{
    std::size_t count = 0;
    for (std::size_t p = 0; p < HallPlaceCount; ++p)
        count += level.Times[p] == seconds && level.Names[p] == name;
    return count;
}

std::size_t LevelIndex(int level)
{
    if (level < 1 || level > HallLevelCount)
        throw std::out_of_range("hall of fame level " + std::to_string(level));
    return static_cast<std::size_t>(level - 1);
}

}  // namespace

THalls::THalls(fs::path file, THallsPatience patience, TLockWait& wait)
    : FFile(std::move(file)),
      FPatience(patience),
      FWait(&wait),
      FLevels(DefaultTable())
{
}

const THallLevel& THalls::operator[](int level) const
{
    return FLevels[LevelIndex(level)];
}

const fs::path& THalls::File() const
{
    return FFile;
}

void THalls::Load(const std::function<void(const std::string&)>& tellDamaged)
{
    if (FBusy)
        return;
    const QScopedValueRollback busy(FBusy, true);
    FTellDamaged = tellDamaged;
    TFileTable read;
    bool held = true;
    {
        // A read needs no lock to be safe: every change reads the file again
        // under the exclusive lock. So a held lock delays the start only so long.
        const TFileLock lock(FFile, TFileLock::TMode::Shared, FPatience.Read, *FWait);
        if (lock.State() == TFileLock::TState::Ended)
            return;
        held = lock.State() == TFileLock::TState::Held;
        read = ReadFile(FFile);
    }
    if (read.State == TFileState::Sound) {
        FLevels = read.Table;
        return;
    }
    // The box waits for the player, so no lock is held while it is up.
    if (read.State == TFileState::Damaged && tellDamaged)
        tellDamaged(HallsText(DamagedMessage));
    // Where another program keeps the file, the first change makes or mends
    // it: the start has waited once already.
    if (!held) {
        FLevels = DefaultTable();
        return;
    }
    // Another copy may have made or mended the file meanwhile; its table counts.
    const TRewrite made = Rewrite(
        [](THallTable& table, TFound found) {
            if (found == TFound::Sound)
                return false;
            table = DefaultTable();
            return true;
        },
        FPatience.Read);
    if (made.Outcome == TOutcome::Ended)
        return;
    FLevels = made.Busy ? DefaultTable() : made.Table;
}

THalls::TRewrite THalls::Rewrite(const std::function<bool(THallTable&, TFound)>& change,
                                 std::chrono::milliseconds patience,
                                 const std::function<void(const THallTable&)>& unclear)
{
    const TFileLock lock(FFile, TFileLock::TMode::Exclusive, patience, *FWait);
    if (lock.State() == TFileLock::TState::Ended)
        return {TOutcome::Ended, TFound::Missing, false, FLevels};
    if (lock.State() == TFileLock::TState::Busy)
        return {TOutcome::Declined, TFound::Missing, true, FLevels};
    const TFileTable read = ReadFile(FFile);
    const TFound found = read.State == TFileState::Sound     ? TFound::Sound
                         : read.State == TFileState::Missing ? TFound::Missing
                                                             : TFound::DamagedHeader;
    THallTable table = found == TFound::Sound ? read.Table : FLevels;
    if (!change(table, found))
        return {TOutcome::Declined, found, false, table};
    MakeStorable(table);
    try {
        SaveWhole(FFile, FileText(table), read.Whole ? TKeep::Nothing : TKeep::DamagedCopy);
    } catch (const TSaveError& error) {
        if (unclear)
            unclear(table);
        Fail(TAccess::Write, FFile, error.what());
    }
    FLevels = table;
    return {TOutcome::Done, found, false, table};
}

THalls::TOutcome THalls::Change(const std::function<bool(THallTable&, TFound)>& change,
                                const std::function<void(const THallTable&)>& unclear)
{
    const TRewrite done = Rewrite(change, FPatience.Change, unclear);
    if (done.Busy)
        Fail(TAccess::Write, FFile, HallsText(QT_TRANSLATE_NOOP("THalls", "another program is using it")));
    if (done.Outcome == TOutcome::Done && done.Found == TFound::DamagedHeader && FTellDamaged)
        FTellDamaged(HallsText(DamagedMessage));
    return done.Outcome;
}

bool THalls::Refresh()
{
    if (FBusy)
        return false;
    const QScopedValueRollback busy(FBusy, true);
    return ReadShared();
}

bool THalls::ReadShared()
{
    const TFileLock lock(FFile, TFileLock::TMode::Shared, FPatience.Read, *FWait);
    if (lock.State() == TFileLock::TState::Ended)
        return false;
    try {
        const TFileTable read = ReadFile(FFile);
        if (read.State == TFileState::Sound)
            FLevels = read.Table;
    } catch (const THallsError&) {
        // What can't be read now is shown and ranked as it last read.
    }
    return true;
}

int THalls::RankPlace(int level, std::int32_t seconds)
{
    const std::size_t index = LevelIndex(level);
    if (FBusy)
        return 0;
    const QScopedValueRollback busy(FBusy, true);
    FUnclear.reset();
    if (!ReadShared())
        return 0;
    return FindRankPlace(FLevels[index], seconds);
}

// An entry is known by its level, its seconds and its name as stored. Equal
// entries can't be told apart, so a try counted when the level holds at least
// as many of them as that try meant it to; an equal entry another copy added
// meanwhile is taken for it, so a win is never entered twice. Of equal
// entries the first is the newest, since a new time goes ahead of equal
// ones: that is the one a corrected name replaces. The last try is looked
// for first: a corrected name that counted has replaced the one before it.
std::optional<std::size_t> THalls::TUnclearEntry::FoundIn(const THallLevel& level) const
{
    for (auto meant = Names.rbegin(); meant != Names.rend(); ++meant) {
        if (CountEqual(level, Seconds, meant->Name) < meant->Count)
            continue;
        for (std::size_t p = 0; p < HallPlaceCount; ++p)
            if (level.Times[p] == Seconds && level.Names[p] == meant->Name)
                return p;
    }
    return std::nullopt;
}

THalls::TEntry THalls::Enter(int level, std::int32_t seconds, const std::string& name)
{
    const std::size_t index = LevelIndex(level);
    if (FBusy)
        return {TOutcome::Ended, 0};
    const QScopedValueRollback busy(FBusy, true);
    if (FUnclear && (FUnclear->Level != level || FUnclear->Seconds != seconds))
        FUnclear.reset();
    int place = 0;
    std::optional<THallTable> counted;
    const TOutcome outcome = Change(
        [&](THallTable& table, TFound) {
            THallLevel& entries = table[index];
            if (const std::optional<std::size_t> at = FUnclear ? FUnclear->FoundIn(entries) : std::nullopt) {
                place = static_cast<int>(*at) + 1;
                const std::string corrected = NameLine(CutName(name));
                if (entries.Names[*at] == corrected) {
                    counted = table;
                    return false;
                }
                entries.Names[*at] = corrected;
                return true;
            }
            place = RankAndInsert(entries, seconds, name);
            return place != 0;
        },
        [&](const THallTable& meant) {
            if (!FUnclear)
                FUnclear = TUnclearEntry{level, seconds, {}};
            const THallLevel& entries = meant[index];
            const std::string& meantName = entries.Names[static_cast<std::size_t>(place - 1)];
            FUnclear->Names.push_back({meantName, CountEqual(entries, seconds, meantName)});
        });
    if (outcome == TOutcome::Ended)
        return {outcome, 0};
    FUnclear.reset();
    if (counted) {
        FLevels = *counted;
        return {TOutcome::Done, place};
    }
    return {outcome, outcome == TOutcome::Done ? place : 0};
}

bool THalls::Update(const std::function<bool(THallTable&)>& change)
{
    if (FBusy)
        return false;
    const QScopedValueRollback busy(FBusy, true);
    FUnclear.reset();
    return Change([&](THallTable& table, TFound) { return change(table); }) == TOutcome::Done;
}

bool THalls::CreateFame()
{
    return Update([](THallTable& table) {
        table = DefaultTable();
        return true;
    });
}

void THalls::WriteHall()
{
    const THallTable levels = FLevels;
    Update([&](THallTable& table) {
        table = levels;
        return true;
    });
}
