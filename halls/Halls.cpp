#include "Halls.h"

#include "LineReader.h"
#include "TimeText.h"

#include <QFile>
#include <QSaveFile>

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Header = "Halls of fame";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view DefaultName = "Unknown";
constexpr std::int32_t DefaultTime = 9999;
constexpr std::string_view DamagedMessage =
    "Halls of fame file is corrupted. New file will be created right now!";

using TTable = std::array<THallLevel, HallLevelCount>;

TTable DefaultTable()
{
    TTable table;
    for (THallLevel& level : table) {
        level.Names.fill(std::string(DefaultName));
        level.Times.fill(DefaultTime);
    }
    return table;
}

QString QtPath(const fs::path& file)
{
    return QFile::decodeName(QByteArray::fromStdString(file.native()));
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

std::string FileText(const TTable& table)
{
    std::string text;
    text.reserve(1024);
    text.append(Header).append(LineEnd);
    for (const THallLevel& level : table)
        for (int p = 0; p < HallPlaceCount; ++p) {
            text.append(NameLine(level.Names[p])).append(LineEnd);
            text.append(std::to_string(level.Times[p])).append(LineEnd);
        }
    return text;
}

// The old file stays as it was unless the whole new text reached the disk:
// the text goes to a temporary file beside it, which replaces it only when
// complete.
void Save(const fs::path& file, const std::string& text)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Root may replace a file whose modes forbid it; the player's read-only
    // mark is kept all the same.
    if (!error && fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        Fail("write", file, "the file is read-only");

    QSaveFile out(QtPath(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail("write", file, out.errorString().toStdString());
    // A short write hides its cause; writing the rest again brings it out.
    const auto size = static_cast<qint64>(text.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 step = out.write(text.data() + written, size - written);
        if (step <= 0)
            break;
        written += step;
    }
    if (written < size || !out.flush()) {
        const std::string reason = out.errorString().toStdString();
        out.cancelWriting();
        Fail("write", file, reason);
    }
    if (!out.commit())
        Fail("write", file, out.errorString().toStdString());
}

std::size_t LevelIndex(int level)
{
    if (level < 1 || level > HallLevelCount)
        throw std::out_of_range("hall of fame level " + std::to_string(level));
    return static_cast<std::size_t>(level - 1);
}

}  // namespace

std::string CutName(std::string name)
{
    if (name.size() <= HallNameLimit)
        return name;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    std::size_t cut = HallNameLimit;
    if (continuation(cut)) {
        // A character is at most four bytes: its lead byte is at most three back.
        std::size_t lead = cut - 1;
        while (lead > cut - 3 && continuation(lead))
            --lead;
        const unsigned char first = byte(lead);
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (first >= 0xC0 && lead + length > cut)
            cut = lead;
    }
    name.resize(cut);
    return name;
}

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
    std::error_code error;
    const fs::file_status status = fs::status(FFile, error);
    if (status.type() == fs::file_type::not_found) {
        CreateFame();
        return;
    }
    // Only a regular file has an end: a device or a pipe could feed the first
    // line for ever.
    if (fs::is_directory(status))
        Fail("read", FFile, "it is a folder");
    if (!error && !fs::is_regular_file(status))
        Fail("read", FFile, "it is not a regular file");

    QFile in(QtPath(FFile));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        Fail("read", FFile, in.errorString().toStdString());
    TLineReader reader(in);
    if (reader.ReadLine(Header.size() + 1) != Header) {
        if (reader.Failed())
            Fail("read", FFile, reader.ErrorString().toStdString());
        in.close();
        if (showMessage)
            showMessage(std::string(DamagedMessage));
        CreateFame();
        return;
    }

    // A place that does not read in full keeps the default entry, so that any
    // file with the right header loads and every sound entry survives.
    TTable table = DefaultTable();
    for (THallLevel& level : table)
        for (int p = 0; p < HallPlaceCount; ++p) {
            std::string name = CutName(reader.ReadLine(HallNameLimit + 1));
            TTimeParser time;
            reader.ReadLine([&](std::string_view piece) { time.Feed(piece); });
            if (const std::optional<std::int32_t> seconds = time.Result()) {
                level.Names[p] = std::move(name);
                level.Times[p] = *seconds;
            }
        }
    if (reader.Failed())
        Fail("read", FFile, reader.ErrorString().toStdString());
    FLevels = std::move(table);
}

void THalls::CreateFame()
{
    TTable table = DefaultTable();
    Save(FFile, FileText(table));
    FLevels = std::move(table);
}

void THalls::WriteHall() const
{
    Save(FFile, FileText(FLevels));
}
