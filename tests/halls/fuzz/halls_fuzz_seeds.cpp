// Writes the seed files for the hall of fame fuzz target into the folder given
// on the command line: files the program writes, and the damaged and odd forms
// the reader must cope with.

#include "Halls.h"
#include "HallsTestDoor.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The search goes on behind the text just put in, so a replacement that holds the searched text is
// not matched again. The searched text must not be empty, since an empty one matches everywhere
// and the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    THalls halls(folder / "fresh");
    halls.CreateFame();
    const std::string fresh = ReadAll(halls.File());

    THalls played(folder / "played");
    const char* names[] = {"Ann", "Zo\xC3\xAB", "", " Bob ", "\xE5\x90\x8D"};
    for (int level = 1; level <= HallLevelCount; ++level)
        for (int place = 0; place < HallPlaceCount; ++place) {
            // Times are level * 10 + place with places from 0, so they run from 10 to 94 and no
            // two are alike; the replacements below rely on that to hit one line.
            THallsTestDoor::Level(played, level).Names[place] = names[place];
            THallsTestDoor::Level(played, level).Times[place] = level * 10 + place;
        }
    // The last place of the last level takes a name of 255 bytes, the longest that fits the file.
    THallsTestDoor::Level(played, 9).Names[4] = std::string(255, 'x');
    THallsTestDoor::WriteHall(played);
    const std::string table = ReadAll(played.File());

    Put(folder / "bare-cr", Replaced(table, "\r\n", "\r"));
    Put(folder / "bare-lf", Replaced(table, "\r\n", "\n"));
    Put(folder / "ctrl-z", table.substr(0, 200) + '\x1a' + table.substr(200));
    // 13 is the length of the header text, so only its first letter changes.
    Put(folder / "header-case", "halls of fame" + table.substr(13));
    Put(folder / "cut-short", table.substr(0, 333));
    Put(folder / "extra-lines", table + "Late\r\n1\r\n");
    // The time lines get leading blanks, a sign and hex digits of both cases, and the names look
    // like numbers.
    Put(folder / "times", Replaced(Replaced(fresh, "9999\r\n", "  -$7fffFFFF\r\n"), "Unknown", "0x1F"));
    // One above the largest 32-bit time, with a trailing blank: either alone keeps the line from
    // reading as a time.
    Put(folder / "bad-times", Replaced(fresh, "9999", "2147483648 "));
    Put(folder / "header-only", "Halls of fame");
    Put(folder / "byte-order-mark", "\xEF\xBB\xBF" + table);
    // The line ends in the pattern tie it to a whole line: 11 is the second time of level 1, 23
    // the fourth of level 2.
    Put(folder / "broken-places", Replaced(Replaced(table, "\r\n11\r\n", "\r\n11x\r\n"), "\r\n23\r\n", "\r\n\r\n"));
    // The literal is split because a hex escape takes every hex digit that follows, the letter e
    // among them.
    Put(folder / "eight-bit-names", Replaced(table, "Ann",
                                             "Ren\xE9"
                                             "e \x80"));
    // Found by the fuzzer: a name that begins with a byte-order mark.
    Put(folder / "byte-order-mark-name", Replaced(table, "Ann",
                                                  "\xEF\xBB\xBF"
                                                  "Ann"));
    return 0;
}
