/*
 * Runs the hall of fame code from its smallest parts, the time parser, the name cut and the line
 * reader, up to loading, saving and ranking while other programs change or lock the same file.
 * Most tests write bytes to Halls.dat in a temporary folder of their own, let a THalls act on it,
 * and then compare three things: the table in memory, the bytes in the file and the other names
 * left in the folder. SampleEdited builds the bytes of an input and TExpected the table that
 * should come of it, both starting from the same sample. THallsTestDoor reaches the table and the
 * save directly where the public calls would rank or check first. Tests of locks pass their
 * waiting time on a driven clock, so they do not sleep.
 */
#include "DrivenWait.h"
#include "HallsFile.h"
#include "HallsFixture.h"
#include "HallsTestDoor.h"
#include "LineReader.h"
#include "Ranking.h"
#include "TestShards.h"
#include "TimeText.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

using namespace HallsFile;
using namespace HallsFixture;

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {

// The whole text that the message callback must get for a damaged header; load and
// damagedHeaderAtSaveTime compare it word for word.
const std::string Damaged = "Halls of fame file is corrupted. New file will be created right now!";

// The sample table with some places changed, as TableText shows it.
class TExpected {
public:
    // Starts from the sample, where place p of level l is named N followed by l and p and has the
    // time l * 100 + p: level 2, place 3 is N23 with 203.
    TExpected() { FillSample(FHalls); }
    TExpected& Set(int level, int place, const std::string& name, std::int32_t time)
    {
        // Places count from 1 here, as in the file, while the arrays of a level count from 0. Each
        // setter returns the object so that a row can chain its changes.
        THallsTestDoor::Level(FHalls, level).Names[place - 1] = name;
        THallsTestDoor::Level(FHalls, level).Times[place - 1] = time;
        return *this;
    }
    TExpected& Default(int level, int place) { return Set(level, place, "Unknown", 9999); }
    // Every place from this one to the last takes the default entry.
    TExpected& DefaultFrom(int level, int place)
    {
        // Only the first level starts at the given place; later ones start at 1. DefaultFrom(8, 4)
        // sets places 4 and 5 of level 8 and then all of level 9.
        for (int l = level; l <= HallLevelCount; ++l)
            for (int p = l == level ? place : 1; p <= HallPlaceCount; ++p)
                Default(l, p);
        return *this;
    }
    // The places given (numbered as in the file) did not read: the others of
    // the level move up in order and the default entry fills the end.
    TExpected& Broken(int level, std::initializer_list<int> places)
    {
        // The places are gathered in a copy while the level itself is still read, so no entry is
        // lost before it has moved. For Broken(1, {2}), N11 stays, N13, N14 and N15 move to places
        // 2 to 4, and the loop below gives place 5 the default entry.
        THallLevel kept = FHalls[level];
        int to = 1;
        for (int from = 1; from <= HallPlaceCount; ++from)
            if (std::find(places.begin(), places.end(), from) == places.end()) {
                kept.Names[to - 1] = FHalls[level].Names[from - 1];
                kept.Times[to - 1] = FHalls[level].Times[from - 1];
                ++to;
            }
        THallsTestDoor::Level(FHalls, level) = kept;
        // Goes on from the first place that got no entry. When no place is broken, to is already 6
        // and nothing is changed.
        for (; to <= HallPlaceCount; ++to)
            Default(level, to);
        return *this;
    }
    [[nodiscard]] QString Text() const { return TableText(FHalls); }

private:
    // Serves as a plain table in memory; nothing in this class loads or saves it.
    THalls FHalls{""};
};

QString AllDefault()
{
    // A newly made THalls holds the default entry in every place before any load, which makes it
    // the reference for a reset table.
    return TableText(THalls(""));
}

// The sample file up to and including the given line (1 is the header).
QByteArray SampleUpTo(int lines)
{
    // The header counts as a line, so one less is taken from the table lines. SampleUpTo(5) is the
    // header and the name and time lines of the first two places of level 1, its last line end
    // included.
    QList<QByteArray> all = SampleLines();
    return "Halls of fame\r\n" + Joined(all.mid(0, lines - 1), "\r\n");
}

// Level and Place count from 1. TimeLine chooses the second of the place's two lines, the time,
// instead of the name; Line comes without a line end, which is added when the lines are joined.
struct TLineEdit {
    int Level, Place;
    bool TimeLine;
    QByteArray Line;
};

// The sample file with some of its 90 table lines replaced.
QByteArray SampleEdited(const QList<TLineEdit>& edits)
{
    QList<QByteArray> lines = SampleLines();
    // A level takes ten lines and a place two, the name before the time. The time of level 2,
    // place 3 is at 10 + 4 + 1 = 15, counted from 0 and without the header.
    for (const TLineEdit& edit : edits)
        lines[10 * (edit.Level - 1) + 2 * (edit.Place - 1) + (edit.TimeLine ? 1 : 0)] = edit.Line;
    return "Halls of fame\r\n" + Joined(lines, "\r\n");
}

QByteArray SampleWith(int level, int place, bool timeLine, const QByteArray& line)
{
    return SampleEdited({{level, place, timeLine, line}});
}

// What the line rule makes of a text, worked out the plain way: each line as
// its own string, at most `count` of them, the missing ones empty.
QList<QByteArray> ReferenceLines(const QByteArray& text, int count)
{
    // Everything from the first Ctrl+Z on is cut off beforehand, so a line end behind it can't
    // count.
    QByteArray content = text.left(text.indexOf('\x1a') < 0 ? text.size() : text.indexOf('\x1a'));
    QList<QByteArray> lines;
    qsizetype at = 0;
    while (lines.size() < count) {
        // Text that ends with a line end leaves nothing more to read, so the lines after it are
        // fillers and not one extra line of the text.
        if (at >= content.size()) {
            lines << QByteArray();
            continue;
        }
        const qsizetype cr = content.indexOf('\r', at);
        if (cr < 0) {
            lines << content.mid(at);
            at = content.size();
            continue;
        }
        lines << content.mid(at, cr - at);
        at = cr + 1;
        // An LF is swallowed only directly after a CR. Any other LF stays in its line as a
        // character, which is why "a\n\rb" gives "a\n" and "b".
        if (at < content.size() && content[at] == '\n')
            ++at;
    }
    return lines;
}

// What can stand where the hall of fame file should be, and is never read
// nor replaced: a device is reached through a link.
enum TOddFile { fkFolder, fkPipe, fkDevice, fkOther };

// Makes the thing the test asks for under the name of the hall of fame file. fkOther is just an
// answer of OddFileKind and can't be made, so it gives false, as a failed system call does.
bool MakeOddFile(const std::filesystem::path& file, TOddFile kind)
{
    switch (kind) {
    case fkFolder:
        return ::mkdir(file.c_str(), 0755) == 0;
    case fkPipe:
        return ::mkfifo(file.c_str(), 0644) == 0;
    case fkDevice:
        // Making a device node takes special rights, while a link to one that every system has
        // does not.
        return ::symlink("/dev/null", file.c_str()) == 0;
    case fkOther:
        break;
    }
    return false;
}

TOddFile OddFileKind(const std::filesystem::path& file)
{
    struct stat info = {};
    // lstat looks at the name itself, so a link is not mistaken for what it leads to. A name that
    // does not exist counts as fkOther.
    if (::lstat(file.c_str(), &info) != 0)
        return fkOther;
    if (S_ISDIR(info.st_mode))
        return fkFolder;
    if (S_ISFIFO(info.st_mode))
        return fkPipe;
    // The link test must come first, because the stat after it overwrites info with what the link
    // leads to. A link to anything but a character device falls through to fkOther.
    if (S_ISLNK(info.st_mode) && ::stat(file.c_str(), &info) == 0 && S_ISCHR(info.st_mode))
        return fkDevice;
    return fkOther;
}

// Files a save must keep as they are: same owner, group, mode, extended
// attributes, and a link stays a link.
enum TKeptSetup { ksPlain, ksOtherOwner, ksAttribute, ksHardLink, ksSymbolicLink };

// False, with errno telling why, where this system can't make the case.
bool ArrangeKeptFile(const std::filesystem::path& file, TKeptSetup setup)
{
    const std::filesystem::path folder = file.parent_path();
    switch (setup) {
    case ksPlain:
        // The mode differs from the 0644 that a new file gets under the common umask of 022, so a
        // save that made a new file without carrying the mode over would show.
        return WriteBytes(file, SampleFile()) && ::chmod(file.c_str(), 0640) == 0;
    case ksOtherOwner:
        // Only root may give a file to another user. errno is set by hand because no system call
        // has failed here, and the skip message takes its reason from it.
        if (::geteuid() != 0) {
            errno = EPERM;
            return false;
        }
        return WriteBytes(file, SampleFile()) && ::chown(file.c_str(), 65534, 65534) == 0
               && ::chmod(file.c_str(), 0664) == 0;
    case ksAttribute:
        // Not every file system takes user attributes; where the call fails, errno holds the
        // reason for the skip.
        return WriteBytes(file, SampleFile()) && ::setxattr(file.c_str(), "user.marvolet", "kept", 4, 0) == 0;
    case ksHardLink:
        // Both names now stand for one inode, so a save that put a new file under the first name
        // would leave the second with the old table.
        return WriteBytes(file, SampleFile()) && ::link(file.c_str(), (folder / "Second.dat").c_str()) == 0;
    case ksSymbolicLink:
        // The link's target is relative and resolved from the link's own folder, so it works
        // wherever the temporary folder is.
        return std::filesystem::create_directory(folder / "sub") && WriteBytes(folder / "sub/Real.dat", SampleFile())
               && ::symlink("sub/Real.dat", file.c_str()) == 0;
    }
    return false;
}

// What a save must carry over from the old file to the new one, taken before and after it.
// Everything starts at zero or empty, so a file that can't be examined gives a recognisable blank.
struct TFileIdentity {
    uid_t Owner = 0;
    gid_t Group = 0;
    mode_t Mode = 0;
    ino_t Inode = 0;
    bool Link = false;
    QStringList Attributes;  // "name=value"

    static TFileIdentity Of(const std::filesystem::path& file)
    {
        TFileIdentity identity;
        struct stat info = {};
        // Whether the name is a link comes from lstat; owner, group, mode and inode come from the
        // stat below, which follows the link. For a link the inode is therefore that of its
        // target.
        if (::lstat(file.c_str(), &info) == 0)
            identity.Link = S_ISLNK(info.st_mode);
        if (::stat(file.c_str(), &info) == 0) {
            identity.Owner = info.st_uid;
            identity.Group = info.st_gid;
            // Keeps the permission bits with the set-user, set-group and sticky bits, and drops
            // the bits that tell the file type.
            identity.Mode = info.st_mode & 07777;
            identity.Inode = info.st_ino;
        }
        QByteArray names(4096, '\0');
        // The names come back one after another, each ended by a NUL. A failure gives -1, which
        // the loop turns into an empty list, so a file system without attributes reads as a file
        // that has none.
        const ssize_t size = ::listxattr(file.c_str(), names.data(), static_cast<std::size_t>(names.size()));
        for (const QByteArray& name : names.left(std::max<ssize_t>(size, 0)).split('\0')) {
            // The NUL after the last name makes split return an empty piece at the end.
            if (name.isEmpty())
                continue;
            QByteArray value(4096, '\0');
            const ssize_t length =
                ::getxattr(file.c_str(), name.constData(), value.data(), static_cast<std::size_t>(value.size()));
            identity.Attributes << QString::fromLatin1(name + '=' + value.left(std::max<ssize_t>(length, 0)));
        }
        // The system promises no order for the names, and the lists from before and after the save
        // are compared as they stand.
        identity.Attributes.sort();
        return identity;
    }
};

// What the folder holds besides a damaged Halls.dat when it is first saved.
enum TDamageSetup {
    dsOlderCopy,
    dsLink,
    dsFolderInTheWay,
    dsTwoFoldersInTheWay,
    dsEveryNameTaken,
    dsSecondName,
    dsLeftLink
};

// Every name in the folder with the bytes it holds (none for a folder).
QMap<QString, QByteArray> FolderBytes(const QString& folder)
{
    // Hidden names and the System filter, which covers broken links and pipes, are included so
    // that a leftover of any sort shows up. Links are read through to the bytes of their target.
    QMap<QString, QByteArray> bytes;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        bytes.insert(name, ReadBytes((folder + '/' + name).toStdString()));
    return bytes;
}

// A sound file with the sample table but bare CR line ends. A save writes CR LF, so if these bytes
// are still there afterwards, nobody has written the file again.
QByteArray MendedFile()
{
    return "Halls of fame\r" + Joined(SampleLines(), "\r");
}

// What happens to the damaged file while the message callback of Load runs, before the repair.
enum TMeanwhile { mwNothing, mwMended, mwRemoved };
// What the update test puts in place beforehand: a sound file, none at all, or one whose header is
// wrong.
enum TUpdatedFile { ufSample, ufMissing, ufDamaged };

// The highest memory use of the process so far, in kilobytes on Linux. The mark never falls, so a
// difference of two readings shows growth beyond the earlier peak and not memory that was used and
// given back below it.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// QtTest calls init and cleanup around every data row and not just around every function, so each
// row works in a new, empty folder and no row sees the files of another.
class TestHalls : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeText_data();
    void timeText();
    void cutName_data();
    void cutName();
    void lineRule_data();
    void lineRule();
    void lineRuleAtEveryChunkSize();
    void readBudget_data();
    void readBudget();

    void freshFile();
    void createFameReplacesTable();
    void roundTrip();
    void load_data();
    void load();
    void longName_data();
    void longName();
    void extraLinesGoneAfterWrite();
    void namesThatWouldBreakTheFile();
    void hugeSparseFile_data();
    void hugeSparseFile();
    void levelIndex();

    void writeFailure_data();
    void writeFailure();
    void damagedHeaderThatCannotBeRepaired();
    void readFailure_data();
    void readFailure();
    void fileModeKept();
    void saveKeepsTheFile_data();
    void saveKeepsTheFile();

    void damagedFileKept_data();
    void damagedFileKept();
    void danglingLinkRefused_data();
    void danglingLinkRefused();
    void repairAfterTheMessage_data();
    void repairAfterTheMessage();
    void update_data();
    void update();
    void updateThatThrows();
    void hallNameText_data();
    void hallNameText();

    void damagedPlacesKeptAtFirstSave_data();
    void damagedPlacesKeptAtFirstSave();
    void damagedHeaderAtSaveTime();
    void heldLock_data();
    void heldLock();
    void operationInsideAWait_data();
    void operationInsideAWait();
    void damagedFileHeldAtStart();
    void rankedAgainstTheFile_data();
    void rankedAgainstTheFile();
    void enterRanksInTheFile();

private:
    [[nodiscard]] std::filesystem::path File() const;

    // Null when init has skipped the test before making the folder; cleanup allows for that.
    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHalls::init()
{
    // The skip comes before the folder is made, so a test that is run separately costs nothing
    // here.
    if (RunsAsItsOwnTest())
        QSKIP("run by a test of its own");
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestHalls::cleanup()
{
    if (!FDir)
        return;
    // Folders a test made read-only must go away with the rest.
    QFile::setPermissions(FDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FDir.reset();
}

// The path the tests use for the table. The file does not exist until a test or a THalls writes
// it.
std::filesystem::path TestHalls::File() const
{
    return FDir->filePath("Halls.dat").toStdString();
}

void TestHalls::timeText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<std::int32_t>>("time");
    // An optional without a value stands for text that must not convert at all, which keeps it
    // apart from a time of 0.
    const std::optional<std::int32_t> error;
    // A row's values must have exactly the type of their column, so a bare int would not do; the
    // lambda wraps it.
    const auto value = [](std::int32_t v) { return std::optional<std::int32_t>(v); };
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();

    QTest::newRow("zero") << QByteArray("0") << value(0);
    QTest::newRow("default") << QByteArray("9999") << value(9999);
    QTest::newRow("leading zeros") << QByteArray("0007") << value(7);
    // The digits are counted by value and not by number: forty zeros before 12 must not be taken
    // for an overflow.
    QTest::newRow("many leading zeros") << QByteArray(40, '0') + "12" << value(12);
    QTest::newRow("plus") << QByteArray("+15") << value(15);
    QTest::newRow("minus") << QByteArray("-15") << value(-15);
    QTest::newRow("minus zero") << QByteArray("-0") << value(0);
    QTest::newRow("leading blanks") << QByteArray("   42") << value(42);
    QTest::newRow("blanks then sign") << QByteArray("  -42") << value(-42);
    QTest::newRow("many leading blanks") << QByteArray(100000, ' ') + "5" << value(5);
    QTest::newRow("largest") << QByteArray("2147483647") << value(max);
    QTest::newRow("smallest") << QByteArray("-2147483648") << value(min);
    QTest::newRow("dollar hex") << QByteArray("$1F") << value(31);
    QTest::newRow("dollar hex lower case") << QByteArray("$1f") << value(31);
    QTest::newRow("0x hex") << QByteArray("0x1F") << value(31);
    QTest::newRow("signed hex") << QByteArray("-$10") << value(-16);
    QTest::newRow("plus 0x hex") << QByteArray("+0x10") << value(16);
    QTest::newRow("blanks then hex") << QByteArray("  $A") << value(10);
    QTest::newRow("hex leading zeros") << QByteArray("$") + QByteArray(30, '0') + "1" << value(1);
    QTest::newRow("largest hex") << QByteArray("$7FFFFFFF") << value(max);
    // Hex numbers follow the signed range as well: a minus allows a magnitude of 80000000, one
    // more than is allowed without it.
    QTest::newRow("smallest hex") << QByteArray("-$80000000") << value(min);

    QTest::newRow("empty") << QByteArray() << error;
    QTest::newRow("blanks only") << QByteArray("   ") << error;
    QTest::newRow("sign only") << QByteArray("-") << error;
    QTest::newRow("two signs") << QByteArray("+-1") << error;
    QTest::newRow("double minus") << QByteArray("--1") << error;
    QTest::newRow("blank after sign") << QByteArray("- 1") << error;
    QTest::newRow("trailing blank") << QByteArray("12 ") << error;
    QTest::newRow("blank inside") << QByteArray("1 2") << error;
    QTest::newRow("letter after digits") << QByteArray("12a") << error;
    QTest::newRow("hex digit without prefix") << QByteArray("1F") << error;
    // Blanks are spaces alone; a tab before the digit makes the text no time.
    QTest::newRow("tab is no blank") << QByteArray("\t5") << error;
    QTest::newRow("fraction") << QByteArray("1.5") << error;
    QTest::newRow("exponent") << QByteArray("1e3") << error;
    QTest::newRow("dollar only") << QByteArray("$") << error;
    QTest::newRow("0x only") << QByteArray("0x") << error;
    // The prefix must have a small x, though the hex digits themselves may have either case.
    QTest::newRow("upper case 0X") << QByteArray("0X10") << error;
    QTest::newRow("x without zero") << QByteArray("x10") << error;
    QTest::newRow("sign after dollar") << QByteArray("$-1") << error;
    QTest::newRow("dollar and 0x") << QByteArray("$0x1") << error;
    QTest::newRow("dollar after zero") << QByteArray("0$1") << error;
    QTest::newRow("hex past the prefix") << QByteArray("0x1G") << error;
    QTest::newRow("one above the largest") << QByteArray("2147483648") << error;
    QTest::newRow("one below the smallest") << QByteArray("-2147483649") << error;
    QTest::newRow("far too large") << QByteArray("99999999999999999999999") << error;
    // Without a sign this is 2147483648. It must be refused and not wrap round to the smallest
    // time, as a plain conversion of the 32 bits would do.
    QTest::newRow("hex above the signed range") << QByteArray("$80000000") << error;
    QTest::newRow("hex all ones") << QByteArray("$FFFFFFFF") << error;
    QTest::newRow("hex below the smallest") << QByteArray("-$80000001") << error;
    QTest::newRow("far too large hex") << QByteArray("0x123456789ABCDEF0123") << error;
    // The length is given because a literal taken as a C string would end at the NUL, and the row
    // would then test a plain "12".
    QTest::newRow("NUL after digits") << QByteArray("12\0", 3) << error;
    QTest::newRow("full-width digit") << QByteArray("\xEF\xBC\x91") << error;
}

void TestHalls::timeText()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<std::int32_t>, time);
    TTimeParser whole;
    // First the whole text in one piece, as the reference for the feeding below.
    whole.Feed(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QCOMPARE(whole.Result(), time);

    // A line read in pieces must convert as the whole of it does.
    TTimeParser parser;
    // One character at a time puts a border between any two characters, also between sign and
    // digits and inside 0x, so the parser has to remember its state from one Feed to the next.
    for (const char c : text)
        parser.Feed(std::string_view(&c, 1));
    QCOMPARE(parser.Result(), time);
}

void TestHalls::cutName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("cut");
    const QByteArray e = "\xC3\xA9";             // two bytes
    const QByteArray euro = "\xE2\x82\xAC";      // three bytes
    const QByteArray face = "\xF0\x9F\x98\x80";  // four bytes

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("short") << QByteArray("Ann") << QByteArray("Ann");
    QTest::newRow("exactly the limit") << QByteArray(255, 'a') << QByteArray(255, 'a');
    QTest::newRow("300 characters") << QByteArray(300, 'a') << QByteArray(255, 'a');
    // 253 + 2 bytes make exactly 255, so the character stays and the b behind it goes.
    QTest::newRow("two-byte character fits") << QByteArray(253, 'a') + e + "b" << QByteArray(253, 'a') + e;
    // The second byte of the character would be byte 256. The whole character goes, which leaves
    // 254 bytes and not half a character at the end.
    QTest::newRow("two-byte character across the limit") << QByteArray(254, 'a') + e << QByteArray(254, 'a');
    QTest::newRow("three-byte character across the limit") << QByteArray(253, 'a') + euro << QByteArray(253, 'a');
    QTest::newRow("three-byte character one short") << QByteArray(254, 'a') + euro << QByteArray(254, 'a');
    QTest::newRow("four-byte character fits") << QByteArray(251, 'a') + face + "b" << QByteArray(251, 'a') + face;
    QTest::newRow("four-byte character across the limit") << QByteArray(252, 'a') + face << QByteArray(252, 'a');
    QTest::newRow("four-byte character at the last byte") << QByteArray(254, 'a') + face << QByteArray(254, 'a');
    // 127 characters take 254 bytes; the next one would need bytes 255 and 256, so the cut name is
    // a byte shorter than the limit.
    QTest::newRow("many two-byte characters") << e.repeated(150) << e.repeated(127);
    // No lead byte in sight, so there is no character to keep whole and the cut falls at 255
    // bytes.
    QTest::newRow("stray continuation bytes") << QByteArray(300, '\x80') << QByteArray(255, '\x80');
    QTest::newRow("ASCII then stray continuation") << QByteArray(255, 'a') + "\x80\x80" << QByteArray(255, 'a');
    // The text ends in the middle of a character, as it does when the reader stopped there. Such a
    // tail counts as a cut character and goes, unlike a broken sequence earlier in the name, which
    // marks the whole as 8-bit text.
    QTest::newRow("three-byte character cut short by the read")
        << QByteArray(254, 'a') + "\xE2\x82" << QByteArray(254, 'a');
    // Not UTF-8, so one byte a character: what looks like a lead byte is a letter.
    QTest::newRow("Windows-1252, a three-byte lead at byte 253") << "Ren\xE9" + QByteArray(249, 'a') + "\xE0\xA9\xAEx"
                                                                 << "Ren\xE9" + QByteArray(249, 'a') + "\xE0\xA9";
    // 1 + 251 bytes stand before the apparent lead byte, so three of the four bytes behind them
    // still fit into 255.
    QTest::newRow("Windows-1252, a four-byte lead at byte 252") << "\xE9" + QByteArray(251, 'a') + "\xF0\x9F\x98\x80"
                                                                << "\xE9" + QByteArray(251, 'a') + "\xF0\x9F\x98";
    // 254 letters of one byte leave room for one more byte, which is kept as a letter of its own.
    QTest::newRow("Windows-1252, a two-byte lead at byte 254")
        << QByteArray(254, '\xE9') + "\xC3\xA9" << QByteArray(254, '\xE9') + "\xC3";
}

void TestHalls::cutName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, cut);
    QCOMPARE(QByteArray::fromStdString(CutName(name.toStdString())), cut);
}

// The number of lines listed is the number the test asks for; those past the end of the text must
// read as empty.
void TestHalls::lineRule_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b", "", ""};
    QTest::newRow("bare CR") << QByteArray("a\rb\r") << L{"a", "b", "", ""};
    QTest::newRow("bare LF is a character") << QByteArray("a\nb\r\nc") << L{"a\nb", "c", ""};
    QTest::newRow("LF at line start after LF end") << QByteArray("a\r\n\nb\r\n") << L{"a", "\nb", ""};
    // The first CR ends "a". The second one, with its LF, ends an empty line, because an LF
    // belongs only to the CR directly before it.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << L{"a", "", "b", ""};
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << L{"a\n", "b", ""};
    QTest::newRow("no line end at the end") << QByteArray("a\r\nb") << L{"a", "b", ""};
    QTest::newRow("empty input") << QByteArray() << L{"", "", ""};
    // The literal is split after the Ctrl+Z because the c would otherwise be read as a further
    // digit of the hex escape.
    QTest::newRow("Ctrl+Z ends the input") << QByteArray("a\r\nb\x1a"
                                                         "c\r\nd\r\n")
                                           << L{"a", "b", "", ""};
    QTest::newRow("Ctrl+Z first") << QByteArray("\x1a"
                                                "a\r\n")
                                  << L{"", ""};
    // The Ctrl+Z stands where the LF of a CR LF could be. The input ends there, and the LF behind
    // it is not looked at.
    QTest::newRow("Ctrl+Z after CR") << QByteArray("a\r\x1a\nb") << L{"a", "", ""};
    QTest::newRow("NUL is a character") << QByteArray("a\0b\r\n", 5) << L{QByteArray("a\0b", 3), ""};
}

void TestHalls::lineRule()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    // Checks the plain reading against lines written by hand first, since lineRuleAtEveryChunkSize
    // has nothing else to compare with.
    QCOMPARE(ReferenceLines(text, static_cast<int>(lines.size())), lines);
    // With these small chunks the border falls between a CR and its LF in one run or another,
    // where the reader has to recall the CR.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, TLineReader::DefaultChunkSize}) {
        QBuffer device(&text);
        QVERIFY(device.open(QIODevice::ReadOnly));
        TLineReader reader(device, chunk);
        QList<QByteArray> read;
        // 1000 is far above the length of any line here, so no line is cut and only the line ends
        // are tested.
        for (qsizetype i = 0; i < lines.size(); ++i)
            read << QByteArray::fromStdString(reader.ReadLine(1000));
        QCOMPARE(read, lines);
        // Reading past the end is no failure of the device.
        QVERIFY(!reader.Failed());
    }
}

void TestHalls::lineRuleAtEveryChunkSize()
{
    // Line ends split across chunks are where a reader goes wrong, so random
    // texts of the characters that matter are read at several chunk sizes and
    // compared with the plain reading. The seed is fixed, so that every run
    // reads the same texts; change it to explore others.
    const quint32 seed = 20261224;
    qInfo("line rule seed %u", seed);
    QRandomGenerator random(seed);
    const char alphabet[] = {'a', 'b', '\r', '\n', '\x1a'};
    for (int round = 0; round < 300; ++round) {
        QByteArray text;
        const int length = random.bounded(40);
        // The upper bound is exclusive, so only odd rounds can draw the Ctrl+Z, the last of the
        // alphabet. It ends the text, and with it in every round few texts would be read to their
        // end.
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(round % 2 ? 5 : 4)];
        // A text has at most 39 characters and so at most 39 lines. Asking for 45 makes each round
        // read beyond the end as well.
        const QList<QByteArray> expected = ReferenceLines(text, 45);
        // The upper bound is exclusive here too: chunks of 1 to 8 bytes.
        const std::size_t chunk = static_cast<std::size_t>(random.bounded(1, 9));
        QBuffer device(&text);
        QVERIFY(device.open(QIODevice::ReadOnly));
        TLineReader reader(device, chunk);
        for (int i = 0; i < expected.size(); ++i) {
            // The reader is asked for three bytes a line. It must still pass over the rest of a
            // longer line, or the next call would begin in the middle of it.
            const QByteArray keep = expected[i].left(3);
            // The text is percent-encoded in the message, so that its CR, LF and Ctrl+Z can be
            // seen and the case built again.
            QVERIFY2(QByteArray::fromStdString(reader.ReadLine(3)) == keep,
                     qPrintable(QString("seed %1, text %2, chunk %3, line %4")
                                    .arg(seed)
                                    .arg(QString::fromLatin1(text.toPercentEncoding()))
                                    .arg(chunk)
                                    .arg(i + 1)));
        }
    }
}

void TestHalls::readBudget_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("budget");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<bool>("outOfBudget");
    using L = QList<QByteArray>;
    const QByteArray text = "abc\r\ndef\r\n";
    QTest::newRow("within") << text << 100 << L{"abc", "def", ""} << false;
    // The text is ten bytes long. A budget that is used up exactly at the end has left nothing
    // unread and does not count as exceeded.
    QTest::newRow("exactly the input") << text << 10 << L{"abc", "def", ""} << false;
    // Five bytes are "abc" with its CR LF. The second line has no byte left and reads as empty.
    QTest::newRow("after the first line") << text << 5 << L{"abc", "", ""} << true;
    // Seven bytes reach two letters into the second line; ReadLine hands those out, and
    // OutOfBudget tells that they are not the whole line.
    QTest::newRow("inside a line") << text << 7 << L{"abc", "de", ""} << true;
    // The CR has ended the line already, so "abc" is complete, yet the LF was left unread and the
    // budget counts as exceeded.
    QTest::newRow("between CR and LF") << text << 4 << L{"abc", "", ""} << true;
}

void TestHalls::readBudget()
{
    // The budget bounds the whole read; the line it cuts and every later one
    // read as the end, and only a cut that left input unread counts.
    QFETCH(QByteArray, text);
    QFETCH(int, budget);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(bool, outOfBudget);
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, TLineReader::DefaultChunkSize}) {
        QBuffer device(&text);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // The budget has to hold to the byte at each chunk size, also where it is no multiple of
        // the chunk or is smaller than one chunk.
        TLineReader reader(device, chunk, static_cast<std::size_t>(budget));
        QList<QByteArray> read;
        for (qsizetype i = 0; i < lines.size(); ++i)
            read << QByteArray::fromStdString(reader.ReadLine(1000));
        QCOMPARE(read, lines);
        QCOMPARE(reader.OutOfBudget(), outOfBudget);
    }
}

// With no file in the folder, the load writes the default one and says nothing: a missing file is
// not a damaged one.
void TestHalls::freshFile()
{
    THalls halls(File());
    int messages = 0;
    halls.Load([&](const std::string&) { ++messages; });
    QCOMPARE(messages, 0);
    const QByteArray bytes = ReadBytes(File());
    // The header takes 13 + 2 bytes. Each of the 45 places takes 9 for Unknown and 6 for 9999,
    // line ends included, so 15 + 45 * 15 = 690.
    QCOMPARE(bytes.size(), 690);
    // One line end for the header and two for each of the 45 places.
    QCOMPARE(bytes.count("\r\n"), 91);
    QCOMPARE(bytes, FreshFile());
    QCOMPARE(TableText(halls), AllDefault());
}

void TestHalls::createFameReplacesTable()
{
    QVERIFY(WriteBytes(File(), SampleFile()));
    THalls halls(File());
    halls.Load({});
    QCOMPARE(TableText(halls), TExpected().Text());
    // The reset goes to the table in memory and to the file in the same call.
    halls.CreateFame();
    QCOMPARE(TableText(halls), AllDefault());
    QCOMPARE(ReadBytes(File()), FreshFile());
}

void TestHalls::roundTrip()
{
    THalls halls(File());
    FillSample(halls);
    // Blanks at either end and an empty name must come back unchanged: the file has no quoting,
    // and the reader must not trim.
    THallsTestDoor::Level(halls, 1).Names = {"", " leading blank", "trailing blank ", "Zoë Ångström", "名前"};
    THallsTestDoor::Level(halls, 1).Times = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1,
                                             std::numeric_limits<std::int32_t>::max()};
    // Only a CR or a Ctrl+Z ends a line. An LF is safe even as the first character of a name,
    // because the line before it ends in CR LF and the reader takes just one LF after a CR.
    THallsTestDoor::Level(halls, 2).Names[0] = "line\nfeed";
    THallsTestDoor::Level(halls, 2).Names[1] = std::string(1, '\n') + "first";
    THallsTestDoor::Level(halls, 2).Names[2] = std::string("nul\0inside", 10);
    THallsTestDoor::Level(halls, 3).Names[4] = std::string(255, 'z');
    // Entries are told apart by their position alone, so a name may look like the header, or like
    // a time as in level 5.
    THallsTestDoor::Level(halls, 4).Names[0] = "Halls of fame";
    THallsTestDoor::Level(halls, 5).Names[2] = "9999";
    THallsTestDoor::Level(halls, 6).Names[3] = "Ren\xE9"
                                               "e \x80\xFF";  // an older file's 8-bit name
    THallsTestDoor::WriteHall(halls);

    const QByteArray bytes = ReadBytes(File());
    QVERIFY(bytes.startsWith("Halls of fame\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));

    THalls loaded(File());
    loaded.Load([](const std::string& message) { QFAIL(message.c_str()); });
    QCOMPARE(TableText(loaded), TableText(halls));
    // Compares the bytes of the names as well, so the test does not depend on how TableText shows
    // them.
    for (int level = 1; level <= HallLevelCount; ++level)
        QVERIFY(loaded[level].Names == halls[level].Names);

    // Saving what was just loaded must give the same file to the byte, or the file would change a
    // little with each run.
    THallsTestDoor::WriteHall(loaded);
    QCOMPARE(ReadBytes(File()), bytes);
}

void TestHalls::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("table");
    const QByteArray body = Joined(SampleLines(), "\r\n");
    const QString sample = TExpected().Text();

    QTest::newRow("CR LF") << SampleFile() << false << sample;
    QTest::newRow("bare CR") << "Halls of fame\r" + Joined(SampleLines(), "\r") << false << sample;
    // The header and every third line end in a bare CR, the others in CR LF, so both kinds follow
    // each other in either order.
    QByteArray mixed = "Halls of fame\r";
    for (qsizetype i = 0; i < SampleLines().size(); ++i)
        mixed += SampleLines()[i] + (i % 3 ? "\r\n" : "\r");
    QTest::newRow("CR and CR LF mixed") << mixed << false << sample;
    // Without any CR the whole file is a single line, which is not the header, so the file counts
    // as damaged.
    QTest::newRow("bare LF") << "Halls of fame\n" + Joined(SampleLines(), "\n") << true << AllDefault();
    // The first line runs up to the CR and so reads as the header with an LF behind it, which does
    // not match.
    QTest::newRow("LF CR") << "Halls of fame\n\r" + Joined(SampleLines(), "\n\r") << true << AllDefault();
    QTest::newRow("header in lower case") << "halls of fame\r\n" + body << true << AllDefault();
    QTest::newRow("header in upper case") << "HALLS OF FAME\r\n" + body << true << AllDefault();
    QTest::newRow("header one letter changed") << "Halls of Fame\r\n" + body << true << AllDefault();
    QTest::newRow("header with trailing blank") << "Halls of fame \r\n" + body << true << AllDefault();
    QTest::newRow("header with leading blank") << " Halls of fame\r\n" + body << true << AllDefault();
    QTest::newRow("header cut short") << "Halls of fam\r\n" + body << true << AllDefault();
    QTest::newRow("header run on") << "Halls of fameHalls of fame\r\n" + body << true << AllDefault();
    QTest::newRow("empty file") << QByteArray() << true << AllDefault();
    QTest::newRow("Ctrl+Z first") << "\x1a" + SampleFile() << true << AllDefault();
    QTest::newRow("binary noise") << QByteArray("\x00\xFF\x13\x80garbage", 11) << true << AllDefault();
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + SampleFile() << true << AllDefault();

    // A sound header is enough for the file to count as undamaged. The places that are missing
    // take the default entry, and nothing is told or written.
    QTest::newRow("header only, no line end") << QByteArray("Halls of fame") << false << AllDefault();
    QTest::newRow("header only") << QByteArray("Halls of fame\r\n") << false << AllDefault();
    QTest::newRow("Ctrl+Z after the header") << "Halls of fame\r\n\x1a" + body << false << AllDefault();
    // The Ctrl+Z ends the header line as the end of a file would, so the header is sound and the
    // table behind it is not seen.
    QTest::newRow("Ctrl+Z ends the header") << "Halls of fame\x1a\r\n" + body << false << AllDefault();
    QTest::newRow("Ctrl+Z after a place")
        << SampleUpTo(5) + "\x1a" + body << false << TExpected().DefaultFrom(1, 3).Text();
    // The time line is cut to "1", which is a valid time. The place is kept with it, and the
    // defaults begin at the next one.
    QTest::newRow("Ctrl+Z inside a time line") << SampleUpTo(5)
                                                      + "N13\r\n1\x1a"
                                                        "03\r\n"
                                                      + body
                                               << false << TExpected().Set(1, 3, "N13", 1).DefaultFrom(1, 4).Text();
    QTest::newRow("extra lines") << SampleFile() + "N99\r\n1\r\nmore\r\n\r\n" << false << sample;
    QTest::newRow("extra text without line end") << SampleFile() + "junk" << false << sample;
    QTest::newRow("ends after a name line")
        << SampleUpTo(10 * 2 + 2 * 4 + 2) << false << TExpected().DefaultFrom(3, 5).Text();
    // Thirty lines are the header, twenty for levels 1 and 2, eight for four places of level 3 and
    // the name N35. The "30" added is the start of its time and reads as 30; without it, in the
    // row before, the place has no time and takes the default.
    QTest::newRow("ends inside a time line")
        << SampleUpTo(10 * 2 + 2 * 4 + 2) + "30" << false << TExpected().Set(3, 5, "N35", 30).DefaultFrom(4, 1).Text();
    QTest::newRow("last line without line end") << SampleFile().chopped(2) << false << sample;
    // The blank line shifts all entries by one: the first place gets an empty name and the time
    // "N11", the second the name "101" and the time "N12". No time converts, so every place ends
    // as a default.
    QTest::newRow("blank line after the header") << "Halls of fame\r\n\r\n" + body << false << AllDefault();
    QTest::newRow("CR CR LF after the header") << "Halls of fame\r\r\n" + body << false << AllDefault();
    // The middle character is the letter O and not a zero. The place is dropped with its name, and
    // the two below it move up.
    QTest::newRow("garbled time") << SampleWith(2, 3, true, "2O3") << false << TExpected().Broken(2, {3}).Text();
    QTest::newRow("empty time") << SampleWith(4, 1, true, "") << false << TExpected().Broken(4, {1}).Text();
    QTest::newRow("time with trailing blank")
        << SampleWith(9, 5, true, "905 ") << false << TExpected().Broken(9, {5}).Text();
    QTest::newRow("time out of range") << SampleWith(5, 5, true, "2147483648") << false
                                       << TExpected().Broken(5, {5}).Text();
    QTest::newRow("broken second place") << SampleWith(1, 2, true, "12x") << false << TExpected().Broken(1, {2}).Text();
    // Places 1 and 4 of level 6 drop out, so N62, N63 and N65 stand at 1 to 3 and two default
    // entries follow.
    QTest::newRow("two broken places") << SampleEdited({{6, 1, true, ""}, {6, 4, true, "x"}}) << false
                                       << TExpected().Broken(6, {1, 4}).Text();
    QTest::newRow("every place broken") << SampleEdited(
        {{3, 1, true, "a"}, {3, 2, true, "b"}, {3, 3, true, "c"}, {3, 4, true, "d"}, {3, 5, true, "e"}})
                                        << false << TExpected().Broken(3, {1, 2, 3, 4, 5}).Text();
    QTest::newRow("time with blanks and sign")
        << SampleWith(6, 2, true, "  +62") << false << TExpected().Set(6, 2, "N62", 62).Text();
    QTest::newRow("negative time") << SampleWith(6, 3, true, "-7") << false << TExpected().Set(6, 3, "N63", -7).Text();
    QTest::newRow("dollar hex time") << SampleWith(7, 1, true, "$10") << false
                                     << TExpected().Set(7, 1, "N71", 16).Text();
    QTest::newRow("0x hex time") << SampleWith(7, 2, true, "0xff") << false << TExpected().Set(7, 2, "N72", 255).Text();
    // The number would fit 32 bits without a sign but not a signed time, so the place counts as
    // broken and is not read as a negative time.
    QTest::newRow("hex time above the signed range")
        << SampleWith(7, 3, true, "$80000000") << false << TExpected().Broken(7, {3}).Text();
    // A line of any length reads, as far as the budget of the whole read goes;
    // the places the budget does not reach take the default entry.
    const qsizetype longLine = 100 * 1024, pastBudget = 2 * 1024 * 1024;
    // 100 KiB of blanks before the digits must still give 84: no part of a time line may be cut
    // off because it is long.
    QTest::newRow("long time line of blanks")
        << SampleWith(8, 4, true, QByteArray(longLine, ' ') + "84") << false << TExpected().Set(8, 4, "N84", 84).Text();
    QTest::newRow("long time line of zeros")
        << SampleWith(8, 4, true, QByteArray(longLine, '0')) << false << TExpected().Set(8, 4, "N84", 0).Text();
    // The name is cut to 255 bytes, and the time 302 on the following line must still be found.
    QTest::newRow("long name line") << SampleWith(3, 2, false, QByteArray(longLine, 'n')) << false
                                    << TExpected().Set(3, 2, std::string(255, 'n'), 302).Text();
    // Three such lines come to about 300 KiB together. The budget of the whole read has to cover
    // them, as no place is lost here.
    QTest::newRow("long name lines in every level") << SampleEdited({{1, 5, false, QByteArray(longLine, 'a')},
                                                                     {5, 1, false, QByteArray(longLine, 'b')},
                                                                     {9, 5, false, QByteArray(longLine, 'c')}})
                                                    << false
                                                    << TExpected()
                                                           .Set(1, 5, std::string(255, 'a'), 105)
                                                           .Set(5, 1, std::string(255, 'b'), 501)
                                                           .Set(9, 5, std::string(255, 'c'), 905)
                                                           .Text();
    // The 2 MiB of blanks use up the budget before the digits come. The place is then missing and
    // not broken: nothing moves up, and all places from it to the end of the table take the
    // default.
    QTest::newRow("time line past the budget")
        << SampleWith(8, 4, true, QByteArray(pastBudget, ' ') + "84") << false << TExpected().DefaultFrom(8, 4).Text();
    // A name that the budget cut is not kept as its first 255 bytes, since its time was not
    // reached either.
    QTest::newRow("name line past the budget")
        << SampleWith(3, 2, false, QByteArray(pastBudget, 'n')) << false << TExpected().DefaultFrom(3, 2).Text();
    QTest::newRow("empty name") << SampleWith(1, 1, false, "") << false << TExpected().Set(1, 1, "", 101).Text();
    QTest::newRow("name with LF") << SampleWith(1, 2, false, "Bo\nb") << false
                                  << TExpected().Set(1, 2, "Bo\nb", 102).Text();
    QTest::newRow("name starting with LF")
        << SampleWith(1, 3, false, "\nBob") << false << TExpected().Set(1, 3, "\nBob", 103).Text();
    // Found by the fuzzer: a name that starts with a byte-order mark keeps it.
    QTest::newRow("name starting with a byte-order mark") << SampleWith(2, 2, false,
                                                                        "\xEF\xBB\xBF"
                                                                        "Bob")
                                                          << false
                                                          << TExpected()
                                                                 .Set(2, 2,
                                                                      "\xEF\xBB\xBF"
                                                                      "Bob",
                                                                      202)
                                                                 .Text();
    QTest::newRow("name that is a header")
        << SampleWith(1, 4, false, "Halls of fame") << false << TExpected().Set(1, 4, "Halls of fame", 104).Text();
}

void TestHalls::load()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    QFETCH(QString, table);
    QVERIFY(WriteBytes(File(), content));

    THalls halls(File());
    // The table in memory holds the sample and a stale name beforehand, so a place that the load
    // failed to set could not pass for a default entry.
    FillSample(halls);
    THallsTestDoor::Level(halls, 9).Names[4] = "stale";
    QStringList messages;
    halls.Load([&](const std::string& message) { messages << QString::fromStdString(message); });

    QCOMPARE(TableText(halls), table);
    if (damaged) {
        // Exactly one message, with exactly this text.
        QCOMPARE(messages, QStringList{QString::fromStdString(Damaged)});
        QCOMPARE(ReadBytes(File()), FreshFile());
        QCOMPARE(ReadBytes(DamagedCopy(File())), content);
        // StrayFiles lists what the folder holds besides the table, so this also shows that no
        // temporary file of the save was left.
        QCOMPARE(StrayFiles(FDir->path()), QStringList{"Halls.dat.damaged"});
    } else {
        QCOMPARE(messages, QStringList());
        // The load of a sound file writes nothing, even when places in it are broken or lines too
        // many. Only a later save changes the bytes.
        QCOMPARE(ReadBytes(File()), content);
        QCOMPARE(StrayFiles(FDir->path()), QStringList());
    }
}

void TestHalls::longName_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("300 characters") << QByteArray(300, 'q') << QByteArray(255, 'q');
    // 150 characters of two bytes make 300 bytes; 127 of them, 254 bytes, are what fits without
    // splitting one.
    QTest::newRow("300 bytes of two-byte characters")
        << QByteArray("\xC3\xA9").repeated(150) << QByteArray("\xC3\xA9").repeated(127);
    QTest::newRow("the line limit") << QByteArray(64 * 1024, 'm') << QByteArray(255, 'm');
}

void TestHalls::longName()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    QVERIFY(WriteBytes(File(), SampleWith(3, 2, false, line)));
    THalls halls(File());
    halls.Load({});
    QCOMPARE(QByteArray::fromStdString(halls[3].Names[1]), name);
    // The time stands behind the long line. It reads as 302 only if the reader passed over the
    // rest of the name.
    QCOMPARE(halls[3].Times[1], 302);

    THallsTestDoor::WriteHall(halls);
    // Writing back changes just this line: the file then holds the cut name, and every other entry
    // is as it was.
    QCOMPARE(ReadBytes(File()), SampleWith(3, 2, false, name));
}

void TestHalls::extraLinesGoneAfterWrite()
{
    QVERIFY(WriteBytes(File(), SampleFile() + "N99\r\n1\r\nlater\r\n"));
    THalls halls(File());
    halls.Load({});
    // The added lines take 5 + 3 + 7 = 15 bytes and are still there after the load.
    QCOMPARE(ReadBytes(File()).size(), SampleFile().size() + 15);
    THallsTestDoor::WriteHall(halls);
    QCOMPARE(ReadBytes(File()), SampleFile());
}

void TestHalls::namesThatWouldBreakTheFile()
{
    // A CR or a Ctrl+Z in a name would end the line or the file early and shift
    // every later entry; the file drops them, the rest of the table is safe.
    THalls halls(File());
    FillSample(halls);
    THallsTestDoor::Level(halls, 1).Names[0] = "Carriage\rReturn";
    THallsTestDoor::Level(halls, 1).Names[1] = "Ctrl\x1aZ";
    THallsTestDoor::Level(halls, 1).Names[2] = std::string(300, 'w');
    THallsTestDoor::WriteHall(halls);

    THalls loaded(File());
    loaded.Load({});
    THalls expected("");
    FillSample(expected);
    THallsTestDoor::Level(expected, 1).Names[0] = "CarriageReturn";
    THallsTestDoor::Level(expected, 1).Names[1] = "CtrlZ";
    THallsTestDoor::Level(expected, 1).Names[2] = std::string(255, 'w');
    QCOMPARE(TableText(loaded), TableText(expected));
    // The save puts the cleaned and cut names into the table in memory as well, so the screen and
    // the file do not differ until the next start.
    QCOMPARE(TableText(halls), TableText(expected));
}

void TestHalls::hugeSparseFile_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("damaged");
    // The NUL bytes continue the header line, which therefore does not match: the file is damaged.
    QTest::newRow("header without line end") << QByteArray("Halls of fame") << true;
    // The header line is complete and sound. The first name line runs on to the end of the budget,
    // so no place is reached and nothing is told.
    QTest::newRow("name line without end") << QByteArray("Halls of fame\r\n") << false;
}

void TestHalls::hugeSparseFile()
{
    // 64 GiB of NUL bytes that cost no disk, after the start of a file. The
    // load must stop at the line limit: reading on would show in the peak
    // memory, and in the time that the test's timeout guards.
    QFETCH(QByteArray, start);
    QFETCH(bool, damaged);
    constexpr qint64 size = qint64{64} << 30;
    QVERIFY(WriteBytes(File(), start));
    // Extending a file with truncate leaves a hole that reads as NUL bytes and takes no space on
    // file systems with sparse files.
    QVERIFY(::truncate(File().c_str(), size) == 0);
    const long before = PeakKilobytes();
    THalls halls(File());
    FillSample(halls);
    int messages = 0;
    halls.Load([&](const std::string&) { ++messages; });
    const long grown = PeakKilobytes() - before;
    QCOMPARE(TableText(halls), AllDefault());
    // The limit is 32 MiB, far above what a bounded read needs and far below the 64 GiB of the
    // file.
    QVERIFY2(grown < 32 * 1024, qPrintable(QString("peak memory grew by %1 kB").arg(grown)));
    QCOMPARE(messages, damaged ? 1 : 0);
    const QString kept = QtPath(damaged ? DamagedCopy(File()) : File());
    // The damaged file must turn up under its kept name in its full length, though the load read
    // just the beginning of it.
    QCOMPARE(QFileInfo(kept).size(), size);
    if (damaged)
        QCOMPARE(ReadBytes(File()), FreshFile());
}

void TestHalls::levelIndex()
{
    THalls halls(File());
    const THalls& constant = halls;
    // Both forms of the index must lead to the same entry in the table and not to a copy.
    QCOMPARE(&halls[1], &constant[1]);
    QVERIFY(&halls[1] != &halls[9]);
    // Levels run from 1 to 9, so 0 and 10 are the nearest ones outside. They must throw and not
    // reach beyond the table.
    for (const int level : {0, -1, 10, std::numeric_limits<int>::max()}) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)halls[level]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)constant[level]);
    }
}

// What stands in the way of a save, made in folder for the file named target.
enum TSaveBlocker { sbReadOnlyFile, sbFolder, sbMissingParent, sbFileParent };
Q_DECLARE_METATYPE(TSaveBlocker)

bool ArrangeSaveBlocker(const QString& folder, const QString& target, TSaveBlocker blocker)
{
    const std::filesystem::path file = QDir(folder).filePath(target).toStdString();
    switch (blocker) {
    case sbReadOnlyFile:
        // The bytes are the sample, so LeftInPlace can tell afterwards whether the refused save
        // touched them.
        return WriteBytes(file, SampleFile()) && ::chmod(file.c_str(), 0444) == 0;
    case sbFolder:
        return QDir(folder).mkdir(target);
    case sbMissingParent:
        // Nothing has to be made: the target itself names a folder that does not exist.
        return true;
    case sbFileParent:
        // The name that should be the parent folder becomes a plain file, so no path can lead
        // through it.
        return WriteBytes(file.parent_path(), "x");
    }
    return false;
}

// What a failed save left where the file was to be.
enum TLeftInPlace { lpNothing, lpFolder, lpSampleReadOnly };
Q_DECLARE_METATYPE(TLeftInPlace)

TLeftInPlace LeftInPlace(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return lpFolder;
    // Both the bytes and the missing write permission count: a save that lifted the permission to
    // write and then failed would show here.
    if (info.isFile() && ReadBytes(path.toStdString()) == SampleFile()
        && !info.permissions().testFlag(QFile::WriteOwner))
        return lpSampleReadOnly;
    return lpNothing;
}

void TestHalls::writeFailure_data()
{
    QTest::addColumn<TSaveBlocker>("blocker");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<TLeftInPlace>("left");
    QTest::addColumn<QStringList>("stray");
    QTest::newRow("read-only file") << sbReadOnlyFile << "Halls.dat"
                                    << "read-only" << lpSampleReadOnly << QStringList();
    QTest::newRow("target is a folder") << sbFolder << "Halls.dat"
                                        << "folder" << lpFolder << QStringList();
    QTest::newRow("parent missing") << sbMissingParent << "missing/Halls.dat"
                                    << "" << lpNothing << QStringList();
    // The plain file comes from the arrangement itself, so it is expected among the stray names.
    QTest::newRow("parent is a file") << sbFileParent << "plain/Halls.dat"
                                      << "" << lpNothing << QStringList{"plain"};
}

void TestHalls::writeFailure()
{
    QFETCH(TSaveBlocker, blocker);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QFETCH(TLeftInPlace, left);
    QFETCH(QStringList, stray);
    QVERIFY(ArrangeSaveBlocker(FDir->path(), target, blocker));

    THalls halls(FDir->filePath(target).toStdString());
    FillSample(halls);
    THallsTestDoor::Level(halls, 4).Names[2] = "New entry";
    const QString table = TableText(halls);
    // Both ways of saving run against the same obstacle. The first must leave it in place, or the
    // second would not fail.
    for (const bool reset : {false, true}) {
        try {
            if (reset)
                halls.CreateFame();
            else
                THallsTestDoor::WriteHall(halls);
            QFAIL("the save did not fail");
        } catch (const THallsError& error) {
            const QString message = QString::fromUtf8(error.what());
            // The message has to name the file that could not be saved, with its full path.
            QVERIFY2(message.contains(FDir->filePath(target)), qPrintable(message));
            QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
        }
        // A failed save must not change the table in memory. For CreateFame this means that the
        // reset may not take effect before the file is written.
        QCOMPARE(TableText(halls), table);
    }
    QCOMPARE(LeftInPlace(FDir->filePath(target)), left);
    // No half-written temporary file may stay behind.
    QCOMPARE(StrayFiles(FDir->path()), stray);
}

void TestHalls::damagedHeaderThatCannotBeRepaired()
{
    const QByteArray damaged = "halls of fame\r\n" + Joined(SampleLines(), "\r\n");
    QVERIFY(WriteBytes(File(), damaged));
    QVERIFY(::chmod(File().c_str(), 0444) == 0);
    THalls halls(File());
    FillSample(halls);
    const QString table = TableText(halls);
    int messages = 0;
    // The player is told first and the repair is tried afterwards, so the message has been counted
    // by the time the error is thrown.
    QVERIFY_THROWS_EXCEPTION(THallsError, halls.Load([&](const std::string&) { ++messages; }));
    QCOMPARE(messages, 1);
    // The default table is not taken over when it could not be written; the entries from before
    // the load stay.
    QCOMPARE(TableText(halls), table);
    QCOMPARE(ReadBytes(File()), damaged);
}

void TestHalls::readFailure_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("reason");
    // Crosses each kind of odd file with every action of the fixture, since each of them reaches
    // the file in its own way.
    for (const auto& [action, name] : Actions) {
        QTest::addRow("folder, %s", name) << int(fkFolder) << int(action) << "it is a folder";
        QTest::addRow("pipe, %s", name) << int(fkPipe) << int(action) << "it is not a regular file";
        QTest::addRow("device, %s", name) << int(fkDevice) << int(action) << "it is not a regular file";
    }
}

void TestHalls::readFailure()
{
    QFETCH(int, kind);
    QFETCH(int, action);
    QFETCH(QString, reason);
    const QString path = FDir->filePath("Halls.dat");
    // A pipe matters most here: opening one for reading in the usual way blocks until somebody
    // writes to it, and the program would hang.
    QVERIFY(MakeOddFile(File(), TOddFile(kind)));
    THalls halls(File());
    FillSample(halls);
    int changes = 0;
    try {
        // The change is used by the actions that take one. Its counter shows whether it was asked
        // for although the file could not be read.
        Act(halls, TAction(action), [&](THallTable&) { return ++changes > 0; });
        QFAIL("the read did not fail");
    } catch (const THallsError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(path) && message.contains(reason), error.what());
    }
    QCOMPARE(changes, 0);
    QCOMPARE(TableText(halls), TExpected().Text());
    // What stood there must still be the same kind of thing, neither replaced by a file nor moved
    // aside.
    QCOMPARE(OddFileKind(File()), TOddFile(kind));
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHalls::fileModeKept()
{
    QVERIFY(WriteBytes(File(), FreshFile()));
    QVERIFY(::chmod(File().c_str(), 0640) == 0);
    THalls halls(File());
    FillSample(halls);
    THallsTestDoor::WriteHall(halls);
    struct stat info = {};
    QVERIFY(::stat(File().c_str(), &info) == 0);
    // The mask drops the file type, so that only the permission bits are compared.
    QCOMPARE(info.st_mode & 07777, mode_t{0640});
    QCOMPARE(ReadBytes(File()), SampleFile());
}

void TestHalls::saveKeepsTheFile_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("replaced");  // a new inode, or the old one rewritten in place
    QTest::addColumn<QString>("alias");  // another name that must show the new table
    QTest::newRow("plain file") << int(ksPlain) << true << "";
    QTest::newRow("another user's file, 0664") << int(ksOtherOwner) << true << "";
    QTest::newRow("extended attribute") << int(ksAttribute) << true << "";
    // Replacing the file would part its two names, leaving the old table under the other. It is
    // written in place instead and keeps its inode.
    QTest::newRow("second hard link") << int(ksHardLink) << false << "Second.dat";
    // The target of the link is replaced and not the link. The inode compared is that of the
    // target, so it changes although the link stays.
    QTest::newRow("symbolic link") << int(ksSymbolicLink) << true << "sub/Real.dat";
}

void TestHalls::saveKeepsTheFile()
{
    QFETCH(int, setup);
    QFETCH(bool, replaced);
    QFETCH(QString, alias);
    const std::filesystem::path file = File();
    // The reason for the skip is read from errno, so nothing may come between the failed
    // arrangement and this message that could change it.
    if (!ArrangeKeptFile(file, TKeptSetup(setup)))
        QSKIP(qPrintable(QString("cannot arrange this case here: %1").arg(qt_error_string())));
    const TFileIdentity before = TFileIdentity::Of(file);

    THalls halls(file);
    halls.Load({});
    QVERIFY(THallsTestDoor::Update(halls, [](THallTable& table) {
        // The table given to a change counts from 0, so this is place 1 of level 1.
        table[0].Names[0] = "Kept";
        return true;
    }));

    const QByteArray expected = SampleWith(1, 1, false, "Kept");
    QCOMPARE(ReadBytes(file), expected);
    if (!alias.isEmpty())
        QCOMPARE(ReadBytes(FDir->filePath(alias).toStdString()), expected);
    const TFileIdentity after = TFileIdentity::Of(file);
    QCOMPARE(after.Owner, before.Owner);
    QCOMPARE(after.Group, before.Group);
    QCOMPARE(after.Mode, before.Mode);
    QCOMPARE(after.Attributes, before.Attributes);
    QCOMPARE(after.Link, before.Link);
    QCOMPARE(after.Inode != before.Inode, replaced);
    QStringList others = StrayFiles(FDir->path());
    // Takes the first part of the alias, "sub" for "sub/Real.dat" and "Second.dat" for itself,
    // because those names were put there by the test.
    others.removeAll(alias.section('/', 0, 0));
    QCOMPARE(others, QStringList());
}

void TestHalls::damagedFileKept_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("copy");  // the name the damaged bytes are kept under, as a pattern
    QTest::newRow("an older copy stays, the new one numbered") << int(dsOlderCopy) << R"(Halls\.dat\.damaged\.1)";
    QTest::newRow("the player's link followed, the copy beside its target") << int(dsLink) << R"(notes\.txt\.damaged)";
    QTest::newRow("folder in the way") << int(dsFolderInTheWay) << R"(Halls\.dat\.damaged\.1)";
    QTest::newRow("two in the way") << int(dsTwoFoldersInTheWay) << R"(Halls\.dat\.damaged\.2)";
    // With the plain name and the numbers 1 to 1000 taken, the copy gets six letters or digits
    // instead. The numbers have at most four digits, so the pattern can't match one of them.
    QTest::newRow("every numbered name taken") << int(dsEveryNameTaken) << R"(Halls\.dat\.damaged\.[A-Za-z0-9]{6})";
    QTest::newRow("a second name: the bytes copied, the file written in place")
        << int(dsSecondName) << R"(Halls\.dat\.damaged)";
    QTest::newRow("the copy a killed save left") << int(dsLeftLink) << R"(Halls\.dat\.damaged)";
}

void TestHalls::damagedFileKept()
{
    // The damaged bytes keep a name of their own, a free one; nothing that
    // the folder held before changes but the table.
    QFETCH(int, setup);
    QFETCH(QString, copy);
    const QByteArray damaged = "halls of fame\r\n" + Joined(SampleLines(), "\r\n");
    // For the link the damaged bytes go into notes.txt, and Halls.dat is made to lead there below.
    const std::filesystem::path table =
        setup == dsLink ? std::filesystem::path(FDir->filePath("notes.txt").toStdString()) : File();
    QVERIFY(WriteBytes(table, damaged));
    switch (TDamageSetup(setup)) {
    case dsOlderCopy:
        QVERIFY(WriteBytes(DamagedCopy(File()), "an older damaged file"));
        break;
    case dsLink:
        QVERIFY(::symlink("notes.txt", File().c_str()) == 0);
        break;
    case dsTwoFoldersInTheWay:
        // The += of a path appends text without a separator, which gives Halls.dat.damaged.1 and
        // not a name inside a folder. The fall through then makes the folder without a number as
        // well, so the first free name is the one ending in 2.
        QVERIFY(std::filesystem::create_directory(DamagedCopy(File()) += ".1"));
        [[fallthrough]];
    case dsFolderInTheWay:
        QVERIFY(std::filesystem::create_directory(DamagedCopy(File())));
        // With a file inside, the folder can't be cleared away by a plain remove.
        QVERIFY(WriteBytes(DamagedCopy(File()) / "inside", "x"));
        break;
    case dsEveryNameTaken:
        QVERIFY(WriteBytes(DamagedCopy(File()), "taken"));
        for (int n = 1; n <= 1000; ++n)
            QVERIFY(WriteBytes(DamagedCopy(File()) += "." + std::to_string(n), "taken"));
        break;
    case dsSecondName:
        QVERIFY(::link(File().c_str(), FDir->filePath("Second.dat").toLocal8Bit().constData()) == 0);
        break;
    case dsLeftLink:
        // The kept name is already a second name of the damaged file, as if a save had been
        // stopped after making it. It must be recognised as the copy, so the expected name has no
        // number.
        QVERIFY(::link(File().c_str(), DamagedCopy(File()).c_str()) == 0);
        break;
    }
    // Taken once the case is arranged, so whatever differs later was done by the load.
    QMap<QString, QByteArray> before = FolderBytes(FDir->path());

    THalls halls(File());
    int messages = 0;
    halls.Load([&](const std::string&) { ++messages; });
    QCOMPARE(messages, 1);
    QCOMPARE(TableText(halls), AllDefault());
    QCOMPARE(ReadBytes(File()), FreshFile());
    QCOMPARE(QFileInfo(QtPath(File())).isSymLink(), setup == dsLink);
    QMap<QString, QByteArray> after = FolderBytes(FDir->path());
    // The names through which the table can be seen must now give the new one: both ends of the
    // link, or both hard links. They are then taken out of the two maps, which leaves the files
    // that should not have changed.
    for (const QString written : {"Halls.dat", "notes.txt", "Second.dat"})
        if (before.remove(written) > 0)
            QCOMPARE(after.take(written), FreshFile());
    const QRegularExpression copyName(QRegularExpression::anchoredPattern(copy));
    const QStringList copies = QStringList(after.keys()).filter(copyName);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(after.take(copies.first()), damaged);
    // The copy was there beforehand in the case of the left link; in the others this removes
    // nothing.
    before.remove(copies.first());
    // Older copies, folders and taken names must all be there still, with the same bytes and
    // without a newcomer.
    QCOMPARE(after, before);
}

void TestHalls::danglingLinkRefused_data()
{
    QTest::addColumn<QString>("target");  // where the link leads, from the folder
    QTest::addColumn<bool>("won");        // the file read at start, and is a link by the win
    QTest::newRow("start, a missing file") << "Missing.dat" << false;
    QTest::newRow("start, into a missing folder") << "missing/Halls.dat" << false;
    QTest::newRow("win, a missing file") << "Missing.dat" << true;
    QTest::newRow("win, a link to a dangling link") << "Chain.dat" << true;
}

void TestHalls::danglingLinkRefused()
{
    // A save through a link whose target is missing would make the file
    // wherever the link's maker chose, with lines they may have chosen too.
    QFETCH(QString, target);
    QFETCH(bool, won);
    THalls halls(File());
    if (won) {
        // The file is sound at the start and only then gives way to the link, so the failure comes
        // from the save of the win and not from the load.
        QVERIFY(WriteBytes(File(), SampleFile()));
        halls.Load({});
        QVERIFY(QFile::remove(QtPath(File())));
    }
    QVERIFY(::symlink(target.toLocal8Bit().constData(), File().c_str()) == 0);
    if (target == "Chain.dat")
        QVERIFY(::symlink("Missing.dat", FDir->filePath("Chain.dat").toLocal8Bit().constData()) == 0);
    try {
        if (won)
            static_cast<void>(halls.Enter(1, 1, "Late"));
        else
            halls.Load({});
        QFAIL("the save went through");
    } catch (const THallsError& error) {
        const QString failure = QString::fromUtf8(error.what());
        // The message names the link that the player knows in quotes, and not the missing target.
        QVERIFY2(failure.contains('"' + FDir->filePath("Halls.dat") + '"') && failure.contains("does not exist"),
                 error.what());
    }
    QVERIFY(QFileInfo(QtPath(File())).isSymLink());
    // Had the save gone through the link, Missing.dat would be listed here.
    QCOMPARE(StrayFiles(FDir->path()), target == "Chain.dat" ? QStringList{"Chain.dat"} : QStringList());
}

void TestHalls::repairAfterTheMessage_data()
{
    // While the message box is up, another copy of the game may mend the file
    // or remove it; the repair works on what the file is once the box closes.
    QTest::addColumn<int>("meanwhile");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("keptDamaged");
    QTest::addColumn<QString>("table");
    QTest::newRow("left damaged") << int(mwNothing) << FreshFile() << true << AllDefault();
    // Mended in a form of its own, which a save would not write.
    QTest::newRow("mended") << int(mwMended) << MendedFile() << false << TExpected().Text();
    QTest::newRow("removed") << int(mwRemoved) << FreshFile() << false << AllDefault();
}

void TestHalls::repairAfterTheMessage()
{
    QFETCH(int, meanwhile);
    QFETCH(QByteArray, file);
    QFETCH(bool, keptDamaged);
    QFETCH(QString, table);
    // One letter short of the header, so the load finds the file damaged and calls the callback.
    QVERIFY(WriteBytes(File(), "Hall of fame\r\n"));
    THalls halls(File());
    // The callback stands for the message box: what it does to the file happens between the first
    // read and the repair.
    halls.Load([&](const std::string&) {
        if (meanwhile == mwMended)
            QVERIFY(WriteBytes(File(), MendedFile()));
        else if (meanwhile == mwRemoved)
            QVERIFY(QFile::remove(QtPath(File())));
    });
    QCOMPARE(ReadBytes(File()), file);
    QCOMPARE(QFileInfo::exists(QtPath(DamagedCopy(File()))), keptDamaged);
    // A file mended in the meantime must be read again, so the table is the sample and not the
    // defaults that the first reading called for.
    QCOMPARE(TableText(halls), table);
}

void TestHalls::update_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("keptDamaged");
    // With no table in the file, the change is made to the one in memory.
    QByteArray changedStale = FreshFile();
    // The header in the pattern ties the replacement to level 1, place 1; the entry alone occurs
    // 45 times.
    changedStale.replace("Halls of fame\r\nUnknown\r\n9999\r\n", "Halls of fame\r\nChanged\r\n1\r\n");
    // The last Unknown in the file is the name at level 9, place 5, and 7 is the length of that
    // word.
    changedStale.replace(changedStale.lastIndexOf("Unknown"), 7, "Stale");
    THalls staleTable("");
    THallsTestDoor::Level(staleTable, 9).Names[4] = "Stale";
    const QString stale = TableText(staleTable);
    const QByteArray changedSample = SampleEdited({{1, 1, false, "Changed"}, {1, 1, true, "1"}});
    const QByteArray damaged = "halls of fame\r\n" + Joined(SampleLines(), "\r\n");

    QTest::newRow("sound file") << int(ufSample) << true << TExpected().Text() << changedSample << false;
    QTest::newRow("sound file, declined") << int(ufSample) << false << TExpected().Text() << SampleFile() << false;
    QTest::newRow("missing file") << int(ufMissing) << true << stale << changedStale << false;
    QTest::newRow("missing file, declined") << int(ufMissing) << false << stale << QByteArray() << false;
    QTest::newRow("damaged header") << int(ufDamaged) << true << stale << changedStale << true;
    // A declined change leaves even a damaged file as it is: no repair and no copy aside, since
    // both belong to the save.
    QTest::newRow("damaged header, declined") << int(ufDamaged) << false << stale << damaged << false;
}

void TestHalls::update()
{
    QFETCH(int, file);
    QFETCH(bool, accept);
    QFETCH(QString, given);
    QFETCH(QByteArray, written);
    QFETCH(bool, keptDamaged);
    if (file == ufSample)
        QVERIFY(WriteBytes(File(), SampleFile()));
    else if (file == ufDamaged)
        QVERIFY(WriteBytes(File(), "halls of fame\r\n" + Joined(SampleLines(), "\r\n")));

    // The table in memory is stale: the change must see the file's.
    THalls halls(File());
    THallsTestDoor::Level(halls, 9).Names[4] = "Stale";
    const QString stale = TableText(halls);
    QString seen;
    int calls = 0;
    const bool result = THallsTestDoor::Update(halls, [&](THallTable& table) {
        ++calls;
        seen = TableText(table);
        // The CR is there to be dropped by the save. The comparison at the end then shows whether
        // the table in memory took over the name as written or kept the one given here.
        table[0].Names[0] = "Changed\r";
        table[0].Times[0] = 1;
        return accept;
    });
    QCOMPARE(calls, 1);
    QCOMPARE(result, accept);
    QCOMPARE(seen, given);
    // The file has to be checked before the second THalls loads it, because that load would itself
    // write a missing file or mend a damaged one.
    QCOMPARE(ReadBytes(File()), written);
    QCOMPARE(QFileInfo::exists(QtPath(DamagedCopy(File()))), keptDamaged);
    // The table in memory is the file's after a save, and untouched otherwise.
    THalls loaded(File());
    loaded.Load({});
    QCOMPARE(TableText(halls), accept ? TableText(loaded) : stale);
}

void TestHalls::updateThatThrows()
{
    const QByteArray damaged = "halls of fame\r\n";
    QVERIFY(WriteBytes(File(), damaged));
    THalls halls(File());
    FillSample(halls);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, THallsTestDoor::Update(halls, [](THallTable& table) {
                                 // A level has five places, so place 6 makes InsertEntry throw
                                 // from inside the change. The exception must come out of Update
                                 // as it is.
                                 InsertEntry(table[0], 6, 1, "Nobody");
                                 return true;
                             }));
    QCOMPARE(ReadBytes(File()), damaged);
    QCOMPARE(TableText(halls), TExpected().Text());
    // The damaged file was not kept aside either: the copy is made when the change has succeeded
    // and the save begins.
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHalls::hallNameText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ASCII") << QByteArray("Ann") << "Ann";
    // The length is given on both sides, since either literal would otherwise end at the NUL.
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QStringView(u"a\0b", 3).toString();
    QTest::newRow("UTF-8") << QByteArray("Zo\xC3\xAB \xE2\x82\xAC") << QString::fromUtf16(u"Zoë €");
    QTest::newRow("UTF-8 four bytes") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUtf16(u"\U0001F600");
    QTest::newRow("largest code point") << QByteArray("\xF4\x8F\xBF\xBF") << QString::fromUtf16(u"\U0010FFFF");
    // A converter of UTF-8 commonly swallows a mark at the start. Here it is part of the name and
    // must remain as a character.
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF"
                                                        "A")
                                          << QString(QChar(0xFEFF)) + u'A';
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QString(QChar(0xFEFF));
    QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                        "B")
                                          << QString(2, QChar(0xFEFF)) + u'B';
    QTest::newRow("Windows-1252 letter") << QByteArray("Ren\xE9"
                                                       "e")
                                         << QString::fromUtf16(u"Renée");
    QTest::newRow("Windows-1252 euro and Y diaeresis") << QByteArray("\x80\x9F") << QString::fromUtf16(u"€Ÿ");
    QTest::newRow("Windows-1252 quotes and dashes") << QByteArray("\x93x\x94\x96\x97") << QString::fromUtf16(u"“x”–—");
    // Windows-1252 has no character for these five bytes. Each becomes the code point of the same
    // number, so none is lost and two names can't look alike for that reason.
    QTest::newRow("undefined byte keeps its C1 code")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("Latin-1 range") << QByteArray("\xA0\xFF") << QString::fromUtf16(u"\u00A0ÿ");
    // A single byte that does not fit makes the whole name 8-bit text. The valid pair before it is
    // then shown as two characters and not as one.
    QTest::newRow("UTF-8 and an 8-bit byte") << QByteArray("\xC3\xA9\xE9") << QString::fromUtf16(u"Ã©é");
    // An overlong form is not valid UTF-8, though its bit pattern would yield a character; so each
    // byte is shown as a letter.
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QString::fromUtf16(u"À¯");
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << QString::fromUtf16(u"à€¯");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf16(u"í\u00A0€");
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QString::fromUtf16(u"ô\u0090€€");
    // A sequence without its end makes the whole name 8-bit text here, whereas CutName takes such
    // a tail for a character to be dropped.
    QTest::newRow("cut short") << QByteArray("abc\xE2\x82") << QString::fromUtf16(u"abcâ‚");
    QTest::newRow("lone continuation byte") << QByteArray("a\xA9") << QString::fromUtf16(u"a©");
}

void TestHalls::hallNameText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(HallNameText(bytes.toStdString()), text);
}

void TestHalls::damagedPlacesKeptAtFirstSave_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("kept");
    QTest::newRow("garbled time") << SampleWith(2, 3, true, "2O3") << true;
    // Nothing in this file is garbled, but the places after the Ctrl+Z could not be read, and that
    // is enough for a copy.
    QTest::newRow("Ctrl+Z after a place") << SampleUpTo(5) + "\x1a" << true;
    QTest::newRow("cut short") << SampleUpTo(40) << true;
    QTest::newRow("line past the budget") << SampleWith(3, 2, false, QByteArray(2 * 1024 * 1024, 'n')) << true;
    // Files that read whole, though a save writes them otherwise.
    QTest::newRow("long name") << SampleWith(3, 2, false, QByteArray(300, 'n')) << false;
    QTest::newRow("extra lines") << SampleFile() + "N99\r\n1\r\n" << false;
    QTest::newRow("bare CR") << "Halls of fame\r" + Joined(SampleLines(), "\r") << false;
}

void TestHalls::damagedPlacesKeptAtFirstSave()
{
    // A place that did not read is written over by the first save, so the
    // bytes go aside before it; the load itself changes nothing.
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);
    QVERIFY(WriteBytes(File(), content));
    THalls halls(File());
    int messages = 0;
    halls.Load([&](const std::string&) { ++messages; });
    // Unreadable places alone make the load neither write nor set anything aside.
    QCOMPARE(ReadBytes(File()), content);
    QCOMPARE(StrayFiles(FDir->path()), QStringList());

    // Index 8 and index 4 are level 9, place 5, away from the places that the rows damage.
    QVERIFY(THallsTestDoor::Update(halls, [](THallTable& table) {
        table[8].Names[4] = "Late";
        return true;
    }));
    // The callback is for a damaged header; single places that did not read are kept aside without
    // a message.
    QCOMPARE(messages, 0);
    QCOMPARE(StrayFiles(FDir->path()), kept ? QStringList{"Halls.dat.damaged"} : QStringList());
    if (kept)
        QCOMPARE(ReadBytes(DamagedCopy(File())), content);
    THalls loaded(File());
    loaded.Load({});
    QCOMPARE(TableText(loaded), TableText(halls));
    QCOMPARE(halls[9].Names[4], std::string("Late"));

    // Once the file is whole, a later save keeps no copy over the first.
    QVERIFY(QFile::remove(QtPath(DamagedCopy(File()))) || !kept);
    halls.CreateFame();
    // The first save made the file whole, so the reset has nothing to keep although the load once
    // found broken places.
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHalls::damagedHeaderAtSaveTime()
{
    // The file read whole at start; another program damaged it since. The
    // change goes to the table this copy read, the damaged bytes are kept,
    // and the player is told once the save is done.
    QVERIFY(WriteBytes(File(), SampleFile()));
    THalls halls(File());
    QStringList told;
    // Each message with the file's first line as it is then.
    halls.Load([&](const std::string& message) {
        // 13 is the length of the header. The file is read while the message is being given, so
        // the text records whether the save came first.
        told << QString::fromStdString(message) + ' ' + QString::fromLatin1(ReadBytes(File()).left(13));
    });
    QCOMPARE(told, QStringList());
    const QByteArray damaged = "Hall of fame\r\n";
    QVERIFY(WriteBytes(File(), damaged));

    // The callback given to Load is still in use here: Enter calls it when it finds the damage.
    const THalls::TEntry entry = halls.Enter(1, 5, "Eve");
    QCOMPARE(entry.Outcome, THalls::TOutcome::Done);
    QCOMPARE(entry.Place, 1);
    // The ending shows the sound header, so the file had already been mended when the player was
    // told.
    QCOMPARE(told, QStringList{QString::fromStdString(Damaged) + " Halls of fame"});
    QCOMPARE(ReadBytes(DamagedCopy(File())), damaged);
    // The damaged file holds no table to rank in, so the entry goes into the one in memory: 5
    // seconds come first, the others move down and N15 drops out.
    QCOMPARE(EntriesInFile(File(), 1).join(' '), QString("Eve=5 N11=101 N12=102 N13=103 N14=104"));
    QCOMPARE(EntriesInFile(File(), 9).join(' '), QString("N91=901 N92=902 N93=903 N94=904 N95=905"));
}

// The operations that need the lock, shared by heldLock and operationInsideAWait.
enum THeldAction { haLoad, haRank, haEnter, haClear, haRefresh };

void TestHalls::heldLock_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("folder");  // the folder is held, not the file
    QTest::addColumn<bool>("refused");
    // ReadOnly decides what the test expects: a reading operation goes on without the lock, a
    // changing one is refused.
    const struct {
        THeldAction Action;
        const char* Name;
        bool ReadOnly;
    } actions[] = {{haLoad, "load", true},
                   {haRank, "rank", true},
                   {haEnter, "enter", false},
                   {haClear, "clear", false},
                   {haRefresh, "viewer's read", true}};
    for (const auto& action : actions)
        for (const bool folder : {false, true})
            for (const THeldLock::TMode mode : {THeldLock::lmShared, THeldLock::lmExclusive})
                QTest::newRow(qPrintable(QString("%1, %2 %3")
                                             .arg(action.Name, mode == THeldLock::lmShared ? "shared" : "exclusive",
                                                  folder ? "folder" : "file")))
                    << int(action.Action) << int(mode) << folder << !action.ReadOnly;
}

void TestHalls::heldLock()
{
    // Another program holds a lock on the file or its folder for as long as
    // it likes. A read goes on without the lock once its patience is over;
    // a change gives up with an error that says why, and writes nothing. The
    // waits pass on the test's clock.
    QFETCH(int, action);
    QFETCH(int, mode);
    QFETCH(bool, folder);
    QFETCH(bool, refused);
    // Differs from the sample in one time, 9999 instead of 101 at level 1, place 1. That tells
    // whether an operation went by the file or by the table in memory.
    const QByteArray cleared = SampleWith(1, 1, true, "9999");
    QVERIFY(WriteBytes(File(), SampleFile()));
    TDrivenWait wait;
    const THallsPatience patience;
    THalls halls(File(), patience, wait);
    // For haLoad the load is itself the operation under test and has to meet the lock.
    if (action != haLoad)
        halls.Load({});
    QCOMPARE(wait.Waits(), 0);
    // The file changes after the load and before the lock is taken, so the table in memory is out
    // of date when the operation begins.
    QVERIFY(WriteBytes(File(), cleared));
    const THeldLock lock(folder ? FDir->path() : QtPath(File()), THeldLock::TMode(mode));
    QVERIFY(lock.Held());

    QString error;
    int place = -1;
    try {
        switch (THeldAction(action)) {
        case haLoad:
            halls.Load({});
            break;
        case haRank:
            // 150 seconds earn no place in the sample, whose last time is 105, but the first place
            // in the file, whose first time is 9999.
            place = halls.RankPlace(1, 150);
            break;
        case haEnter:
            (void)halls.Enter(1, 150, "Held");
            break;
        case haClear:
            halls.CreateFame();
            break;
        case haRefresh:
            QVERIFY(halls.Refresh());
            break;
        }
    } catch (const THallsError& failure) {
        error = QString::fromUtf8(failure.what());
    }
    // A read shares a shared lock at once.
    const std::chrono::milliseconds waited = refused                          ? patience.Change
                                             : mode == THeldLock::lmExclusive ? patience.Read
                                                                              : std::chrono::milliseconds(0);
    // The wait goes on in steps and may overshoot the patience a little, but not by 100
    // milliseconds.
    QVERIFY2(wait.Waited() >= waited && wait.Waited() < waited + std::chrono::milliseconds(100),
             qPrintable(QString::number(wait.Waited().count())));
    // The wait must have been ended on both ways out, by the error and by going on without the
    // lock.
    QVERIFY(!wait.Waiting());
    if (refused) {
        QVERIFY2(error.contains(QtPath(File())) && error.contains("another program is using it"), qPrintable(error));
        QCOMPARE(ReadBytes(File()), cleared);
        // A refused change leaves the table in memory as it was loaded, without the newer time in
        // the file.
        QCOMPARE(TableText(halls), TExpected().Text());
    } else {
        QCOMPARE(error, QString());
        // The read without the lock still took the file's table: N11 has 9999 and no longer 101.
        QCOMPARE(TableText(halls), TExpected().Set(1, 1, "N11", 9999).Text());
        if (action == haRank)
            QCOMPARE(place, 1);
    }
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHalls::operationInsideAWait_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("load") << int(haLoad);
    QTest::newRow("rank") << int(haRank);
    QTest::newRow("enter") << int(haEnter);
    QTest::newRow("clear") << int(haClear);
    QTest::newRow("viewer's read") << int(haRefresh);
}

void TestHalls::operationInsideAWait()
{
    // The program's windows run while Ok waits for the lock, so a second
    // operation can be asked for from inside the wait: it is not started,
    // waits for nothing and changes nothing; the first then goes on once.
    QFETCH(int, action);
    QVERIFY(WriteBytes(File(), SampleFile()));
    TDrivenWait wait;
    THalls halls(File(), THallsPatience{}, wait);
    halls.Load({});
    THeldLock lock(FDir->path(), THeldLock::lmExclusive);
    QVERIFY(lock.Held());
    bool notStarted = false;
    // Called at each pause of the outer wait, which is the moment when the program's windows would
    // run. The answer true lets the wait go on.
    wait.OnPause = [&](int pause) {
        // The inner operation is asked for in the first pause only.
        if (pause > 1)
            return true;
        switch (THeldAction(action)) {
        case haLoad:
            // Started, it would wait: the count of waits tells.
            halls.Load({});
            notStarted = true;
            break;
        case haRank:
            notStarted = halls.RankPlace(1, 1) == 0;
            break;
        case haEnter:
            // Ended is an outcome of its own, so the caller can tell an operation that was not
            // started from an entry that earned no place.
            notStarted = halls.Enter(1, 1, "Inner").Outcome == THalls::TOutcome::Ended;
            break;
        case haClear:
            notStarted = !halls.CreateFame();
            break;
        case haRefresh:
            notStarted = !halls.Refresh();
            break;
        }
        // Released only after the inner call, which has to meet the lock still held. The outer
        // operation then gets it at its next try.
        lock.Release();
        return true;
    };

    const THalls::TEntry entry = halls.Enter(1, 5, "Outer");
    QVERIFY(notStarted);
    // One wait in all, the outer one: an inner operation that had been started would have begun a
    // second.
    QCOMPARE(wait.Waits(), 1);
    QCOMPARE(entry.Outcome, THalls::TOutcome::Done);
    QCOMPARE(entry.Place, 1);
    // The outer entry is there once and the inner one is not; the inner reset left no trace in
    // level 9 either.
    QCOMPARE(EntriesInFile(File(), 1).join(' '), QString("Outer=5 N11=101 N12=102 N13=103 N14=104"));
    QCOMPARE(EntriesInFile(File(), 9).join(' '), QString("N91=901 N92=902 N93=903 N94=904 N95=905"));
}

void TestHalls::damagedFileHeldAtStart()
{
    // The start waits once for a held lock: a damaged file is then told but
    // left as it is, and the first change keeps it aside and mends it.
    const QByteArray damaged = "Hall of fame\r\n";
    QVERIFY(WriteBytes(File(), damaged));
    TDrivenWait wait;
    THalls halls(File(), THallsPatience{}, wait);
    THeldLock lock(FDir->path(), THeldLock::lmExclusive);
    QVERIFY(lock.Held());
    int messages = 0;
    // The wait for the lock runs on the driven clock. When it is over, the load goes on reading
    // and tells the damage, but does not write without the lock.
    halls.Load([&](const std::string&) { ++messages; });
    QCOMPARE(messages, 1);
    QCOMPARE(ReadBytes(File()), damaged);
    QCOMPARE(TableText(halls), AllDefault());

    lock.Release();
    QCOMPARE(halls.Enter(2, 7, "Jo").Place, 1);
    // The second message comes from Enter, which found the file still damaged and could mend it
    // now.
    QCOMPARE(messages, 2);
    QCOMPARE(ReadBytes(DamagedCopy(File())), damaged);
    // The file had no table, so the entry was ranked among the defaults in memory.
    QCOMPARE(EntriesInFile(File(), 2).join(' '), QString("Jo=7 Unknown=9999 Unknown=9999 Unknown=9999 Unknown=9999"));
}

enum TRankFile { rfCleared, rfUnreadable, rfMissing };

void TestHalls::rankedAgainstTheFile_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("place");
    // 150 seconds earn nothing in the sample, place 1 once another copy cleared it.
    QTest::newRow("cleared by another copy") << int(rfCleared) << 1;
    QTest::newRow("unreadable: the table in memory") << int(rfUnreadable) << 0;
    QTest::newRow("missing: the table in memory") << int(rfMissing) << 0;
}

void TestHalls::rankedAgainstTheFile()
{
    QFETCH(int, file);
    QFETCH(int, place);
    QVERIFY(WriteBytes(File(), SampleFile()));
    THalls halls(File());
    halls.Load({});
    switch (TRankFile(file)) {
    case rfCleared:
        // Another copy of the game in short: a second THalls on the same file resets it without
        // the first one knowing.
        THalls(File()).CreateFame();
        break;
    case rfUnreadable:
        QVERIFY(QFile::remove(QtPath(File())));
        // A folder under the file's name can't be read as a table, which leaves RankPlace with the
        // one in memory.
        QVERIFY(MakeOddFile(File(), fkFolder));
        break;
    case rfMissing:
        QVERIFY(QFile::remove(QtPath(File())));
        break;
    }
    // The sample's level 1 runs from 101 to 105, so 150 earns nothing there, while each default
    // time of 9999 is beaten.
    QCOMPARE(halls.RankPlace(1, 150), place);
    // 101 equals the best time of the sample and still gets place 1: a new entry goes before an
    // older one with the same time.
    QCOMPARE(halls.RankPlace(1, 101), 1);
}

void TestHalls::enterRanksInTheFile()
{
    // Enter ranks again in the file as it is when Ok is pressed: a place taken
    // meanwhile moves the entry down, a place lost declines it.
    QVERIFY(WriteBytes(File(), SampleFile()));
    THalls halls(File());
    halls.Load({});
    // N13 has 103 as well, and the new entry would stand before it.
    QCOMPARE(halls.RankPlace(1, 103), 3);
    THalls other(File());
    other.Load({});
    // Now the file has Other at 100 in front and N15 has dropped out, while the first THalls still
    // holds the sample in memory.
    QCOMPARE(other.Enter(1, 100, "Other").Place, 1);

    const THalls::TEntry moved = halls.Enter(1, 103, "Me");
    QCOMPARE(moved.Outcome, THalls::TOutcome::Done);
    // The better time of the other copy has moved the place from 3 to 4; the place told earlier is
    // not used.
    QCOMPARE(moved.Place, 4);
    QCOMPARE(EntriesInFile(File(), 1).join(' '), QString("Other=100 N11=101 N12=102 Me=103 N13=103"));
    // After the entry the table in memory is the file's, with the other copy's entry in it, and
    // not the old table with one line added.
    QCOMPARE(TableText(halls), TableText([&] {
                 THalls loaded(File());
                 loaded.Load({});
                 return loaded;
             }()));

    // The last time in the file is now 103, so 104 has no place left, though it would have had one
    // in the sample.
    const THalls::TEntry declined = halls.Enter(1, 104, "Late");
    QCOMPARE(declined.Outcome, THalls::TOutcome::Declined);
    QCOMPARE(declined.Place, 0);
    QCOMPARE(EntriesInFile(File(), 1).join(' '), QString("Other=100 N11=101 N12=102 Me=103 N13=103"));
}

// Needs no display: the tests run with a QCoreApplication.
QTEST_GUILESS_MAIN(TestHalls)
#include "tst_halls.moc"
