// libFuzzer target: any bytes as the hall of fame file. Beyond not crashing,
// the load must keep the file's rules: a sound header leaves the file as it
// was, a damaged one is told once, kept aside as Halls.dat.damaged and
// replaced by the defaults, every name fits the file and reads as text, and
// what is written back loads back to the same table.

#include "Halls.h"
#include "HallsTestDoor.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HeaderSound(std::string_view bytes)
{
    constexpr std::string_view header = "Halls of fame";
    if (!bytes.starts_with(header))
        return false;
    return bytes.size() == header.size() || bytes[header.size()] == '\r' || bytes[header.size()] == 26;
}

bool SameTable(const THalls& a, const THalls& b)
{
    for (int level = 1; level <= HallLevelCount; ++level)
        if (a[level].Names != b[level].Names || a[level].Times != b[level].Times)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir dir;
    Check(dir.isValid());
    const std::filesystem::path file = dir.filePath("Halls.dat").toStdString();
    const std::filesystem::path kept = dir.filePath("Halls.dat.damaged").toStdString();
    std::filesystem::remove(kept);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Check(out.good());
    }

    THalls halls(file);
    int messages = 0;
    halls.Load([&](const std::string&) { ++messages; });

    if (HeaderSound(bytes)) {
        Check(messages == 0);
        Check(ReadAll(file) == bytes);
        Check(!std::filesystem::exists(kept));
    } else {
        Check(messages == 1);
        Check(ReadAll(file).size() == 690);
        Check(ReadAll(kept) == bytes);
    }
    for (int level = 1; level <= HallLevelCount; ++level)
        for (const std::string& name : halls[level].Names) {
            Check(name.size() <= HallNameLimit);
            Check(name.find_first_of("\r\x1a") == std::string::npos);
            Check(CutName(name) == name);
            // UTF-8 shown as it is, anything else one character per byte.
            const QString text = HallNameText(name);
            Check(text.toUtf8().toStdString() == name || text.size() == static_cast<qsizetype>(name.size()));
        }

    THallsTestDoor::WriteHall(halls);
    THalls again(file);
    again.Load([](const std::string&) { Check(false); });
    Check(SameTable(halls, again));
    return 0;
}
