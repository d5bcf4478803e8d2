#include "Halls.h"

#include "FileLock.h"
#include "LineReader.h"
#include "SafeSave.h"
#include "TimeText.h"

#include <QFile>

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
constexpr std::string_view DamagedMessage =
    "Halls of fame file is corrupted. New file will be created right now!";
constexpr std::string_view DamagedSuffix = ".damaged";

THallTable DefaultTable()
{
    THallTable table;
    for (THallLevel& level : table) {
        level.Names.fill(std::string(DefaultName));
        level.Times.fill(DefaultTime);
    }
    return table;
}

std::string Shown(const fs::path& file)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    return '"' + (error ? file : absolute).string() + '"';
}

[[noreturn]] void Fail(const char* what, const fs::path& file, const std::string& reason)
{
    throw THallsError(std::string("Cannot ") + what + " the hall of fame file " + Shown(file) + ": " + reason);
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
    THallTable Table = DefaultTable();
};

// A place whose lines do not read in full is left out, so that the sound
// entries of its level keep their order and move up, and the default entries
// fill the level from the end. A line that runs past the reader's limit ends
// the reading, so every place from there on is missing too.
THallTable ReadTable(TLineReader& reader)
{
    THallTable table = DefaultTable();
    for (THallLevel& level : table) {
        std::size_t kept = 0;
        for (int p = 0; p < HallPlaceCount; ++p) {
            std::string name = CutName(reader.ReadLine(HallNameLimit + 1));
            TTimeParser time;
            reader.ReadLine([&](std::string_view piece) { time.Feed(piece); });
            const std::optional<std::int32_t> seconds = time.Result();
            if (!seconds || reader.Overlong())
                continue;
            level.Names[kept] = std::move(name);
            level.Times[kept] = *seconds;
            ++kept;
        }
    }
    return table;
}

// Reads the file as it is now. Only a regular file has an end: a device or a
// pipe could feed the first line for ever, so those are refused unopened.
TFileTable ReadFile(const fs::path& file)
{
    struct stat info{};
    if (::stat(file.c_str(), &info) < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        Fail("read", file, Reason(errno));
    }
    if (S_ISDIR(info.st_mode))
        Fail("read", file, "it is a folder");
    if (!S_ISREG(info.st_mode))
        Fail("read", file, "it is not a regular file");
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        Fail("read", file, Reason(errno));
    }
    QFile in;
    if (::fstat(fd, &info) < 0 || !S_ISREG(info.st_mode) || !in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                                                                     QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Fail("read", file, "it is not a regular file");
    }

    TLineReader reader(in);
    TFileTable read;
    if (reader.ReadLine(Header.size() + 1) != Header)
        read.State = TFileState::Damaged;
    else {
        read.State = TFileState::Sound;
        read.Table = ReadTable(reader);
    }
    if (reader.Failed())
        Fail("read", file, reader.ErrorString().toStdString());
    return read;
}

// The damaged file goes aside under a name of its own, replacing an older one;
// a link is renamed itself, so that what it leads to is never overwritten.
// Where the folder forbids the rename, the fresh file replaces the damaged
// one as it always did.
void KeepDamaged(const fs::path& file)
{
    fs::path kept = file;
    kept += DamagedSuffix;
    ::rename(file.c_str(), kept.c_str());
}

std::size_t LevelIndex(int level)
{
    if (level < 1 || level > HallLevelCount)
        throw std::out_of_range("hall of fame level " + std::to_string(level));
    return static_cast<std::size_t>(level - 1);
}

}  // namespace

THalls::THalls(fs::path file) : FFile(std::move(file)), FLevels(DefaultTable())
{
}

THallLevel& THalls::operator[](int level)
{
    return FLevels[LevelIndex(level)];
}

const THallLevel& THalls::operator[](int level) const
{
    return FLevels[LevelIndex(level)];
}

const fs::path& THalls::File() const
{
    return FFile;
}

void THalls::Load(const std::function<void(const std::string&)>& showMessage)
{
    TFileTable read;
    {
        const TFileLock lock(FFile, TFileLock::TMode::Shared);
        read = ReadFile(FFile);
    }
    if (read.State == TFileState::Sound) {
        FLevels = read.Table;
        return;
    }
    // The box waits for the player, so no lock is held while it is up.
    if (read.State == TFileState::Damaged && showMessage)
        showMessage(std::string(DamagedMessage));
    // Another copy may have made or mended the file meanwhile; its table counts.
    THallTable found;
    const std::optional<THallTable> written = Rewrite([&](THallTable& table, bool held) {
        found = table;
        return !held;
    });
    FLevels = written ? *written : found;
}

std::optional<THallTable> THalls::Rewrite(const std::function<bool(THallTable&, bool held)>& change) const
{
    const TFileLock lock(FFile, TFileLock::TMode::Exclusive);
    TFileTable read = ReadFile(FFile);
    if (!change(read.Table, read.State == TFileState::Sound))
        return std::nullopt;
    MakeStorable(read.Table);
    try {
        if (read.State == TFileState::Damaged) {
            CheckReplaceable(FFile);
            KeepDamaged(FFile);
        }
        SaveWhole(FFile, FileText(read.Table));
    } catch (const TSaveError& error) {
        Fail("write", FFile, error.what());
    }
    return read.Table;
}

bool THalls::Update(const std::function<bool(THallTable&)>& change)
{
    const std::optional<THallTable> written = Rewrite([&](THallTable& table, bool) { return change(table); });
    if (!written)
        return false;
    FLevels = *written;
    return true;
}

void THalls::CreateFame()
{
    Update([](THallTable& table) {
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
