#include "HallsFixture.h"
#include "LineReader.h"
#include "TimeText.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <memory>
#include <optional>

using namespace HallsFixture;

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {

const std::string Damaged = "Halls of fame file is corrupted. New file will be created right now!";

// The sample table with some places changed, as TableText shows it.
class TExpected {
public:
    TExpected() { FillSample(FHalls); }
    TExpected& Set(int level, int place, const std::string& name, std::int32_t time)
    {
        FHalls[level].Names[place - 1] = name;
        FHalls[level].Times[place - 1] = time;
        return *this;
    }
    TExpected& Default(int level, int place) { return Set(level, place, "Unknown", 9999); }
    // Every place from this one to the last takes the default entry.
    TExpected& DefaultFrom(int level, int place)
    {
        for (int l = level; l <= HallLevelCount; ++l)
            for (int p = l == level ? place : 1; p <= HallPlaceCount; ++p)
                Default(l, p);
        return *this;
    }
    [[nodiscard]] QString Text() const { return TableText(FHalls); }

private:
    THalls FHalls{""};
};

QString AllDefault()
{
    return TableText(THalls(""));
}

// The sample file up to and including the given line (1 is the header).
QByteArray SampleUpTo(int lines)
{
    QList<QByteArray> all = SampleLines();
    return "Halls of fame\r\n" + Joined(all.mid(0, lines - 1), "\r\n");
}

// The sample file with one of its 90 table lines replaced.
QByteArray SampleWith(int level, int place, bool timeLine, const QByteArray& line)
{
    QList<QByteArray> lines = SampleLines();
    lines[10 * (level - 1) + 2 * (place - 1) + (timeLine ? 1 : 0)] = line;
    return "Halls of fame\r\n" + Joined(lines, "\r\n");
}

// What the line rule makes of a text, worked out the plain way: each line as
// its own string, at most `count` of them, the missing ones empty.
QList<QByteArray> ReferenceLines(const QByteArray& text, int count)
{
    QByteArray content = text.left(text.indexOf('\x1a') < 0 ? text.size() : text.indexOf('\x1a'));
    QList<QByteArray> lines;
    qsizetype at = 0;
    while (lines.size() < count) {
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
        if (at < content.size() && content[at] == '\n')
            ++at;
    }
    return lines;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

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

    void freshFile();
    void createFameReplacesTable();
    void roundTrip();
    void load_data();
    void load();
    void longName_data();
    void longName();
    void extraLinesGoneAfterWrite();
    void namesThatWouldBreakTheFile();
    void hugeLineInBoundedMemory();
    void levelIndex();

    void writeFailure_data();
    void writeFailure();
    void damagedHeaderThatCannotBeRepaired();
    void loadFailure_data();
    void loadFailure();
    void fileModeKept();

private:
    [[nodiscard]] std::filesystem::path File() const;

    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHalls::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestHalls::cleanup()
{
    // Folders a test made read-only must go away with the rest.
    QFile::setPermissions(FDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FDir.reset();
}

std::filesystem::path TestHalls::File() const
{
    return FDir->filePath("Halls.dat").toStdString();
}

void TestHalls::timeText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<std::int32_t>>("time");
    const std::optional<std::int32_t> error;
    const auto value = [](std::int32_t v) { return std::optional<std::int32_t>(v); };
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();

    QTest::newRow("zero") << QByteArray("0") << value(0);
    QTest::newRow("default") << QByteArray("9999") << value(9999);
    QTest::newRow("leading zeros") << QByteArray("0007") << value(7);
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
    QTest::newRow("tab is no blank") << QByteArray("\t5") << error;
    QTest::newRow("fraction") << QByteArray("1.5") << error;
    QTest::newRow("exponent") << QByteArray("1e3") << error;
    QTest::newRow("dollar only") << QByteArray("$") << error;
    QTest::newRow("0x only") << QByteArray("0x") << error;
    QTest::newRow("upper case 0X") << QByteArray("0X10") << error;
    QTest::newRow("x without zero") << QByteArray("x10") << error;
    QTest::newRow("sign after dollar") << QByteArray("$-1") << error;
    QTest::newRow("dollar and 0x") << QByteArray("$0x1") << error;
    QTest::newRow("dollar after zero") << QByteArray("0$1") << error;
    QTest::newRow("hex past the prefix") << QByteArray("0x1G") << error;
    QTest::newRow("one above the largest") << QByteArray("2147483648") << error;
    QTest::newRow("one below the smallest") << QByteArray("-2147483649") << error;
    QTest::newRow("far too large") << QByteArray("99999999999999999999999") << error;
    QTest::newRow("hex above the signed range") << QByteArray("$80000000") << error;
    QTest::newRow("hex all ones") << QByteArray("$FFFFFFFF") << error;
    QTest::newRow("hex below the smallest") << QByteArray("-$80000001") << error;
    QTest::newRow("far too large hex") << QByteArray("0x123456789ABCDEF0123") << error;
    QTest::newRow("NUL after digits") << QByteArray("12\0", 3) << error;
    QTest::newRow("full-width digit") << QByteArray("\xEF\xBC\x91") << error;
}

void TestHalls::timeText()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<std::int32_t>, time);
    QCOMPARE(TimeFromText(text.toStdString()), time);

    // A line read in pieces must convert as the whole of it does.
    TTimeParser parser;
    for (const char c : text)
        parser.Feed(std::string_view(&c, 1));
    QCOMPARE(parser.Result(), time);
}

void TestHalls::cutName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("cut");
    const QByteArray e = "\xC3\xA9";               // two bytes
    const QByteArray euro = "\xE2\x82\xAC";        // three bytes
    const QByteArray face = "\xF0\x9F\x98\x80";    // four bytes

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("short") << QByteArray("Ann") << QByteArray("Ann");
    QTest::newRow("exactly the limit") << QByteArray(255, 'a') << QByteArray(255, 'a');
    QTest::newRow("300 characters") << QByteArray(300, 'a') << QByteArray(255, 'a');
    QTest::newRow("two-byte character fits") << QByteArray(253, 'a') + e + "b" << QByteArray(253, 'a') + e;
    QTest::newRow("two-byte character across the limit") << QByteArray(254, 'a') + e << QByteArray(254, 'a');
    QTest::newRow("three-byte character across the limit") << QByteArray(253, 'a') + euro << QByteArray(253, 'a');
    QTest::newRow("three-byte character one short") << QByteArray(254, 'a') + euro << QByteArray(254, 'a');
    QTest::newRow("four-byte character fits") << QByteArray(251, 'a') + face + "b" << QByteArray(251, 'a') + face;
    QTest::newRow("four-byte character across the limit") << QByteArray(252, 'a') + face << QByteArray(252, 'a');
    QTest::newRow("four-byte character at the last byte") << QByteArray(254, 'a') + face << QByteArray(254, 'a');
    QTest::newRow("many two-byte characters") << e.repeated(150) << e.repeated(127);
    QTest::newRow("stray continuation bytes") << QByteArray(300, '\x80') << QByteArray(255, '\x80');
    QTest::newRow("ASCII then stray continuation") << QByteArray(255, 'a') + "\x80\x80" << QByteArray(255, 'a');
}

void TestHalls::cutName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, cut);
    QCOMPARE(QByteArray::fromStdString(CutName(name.toStdString())), cut);
}

void TestHalls::lineRule_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b", "", ""};
    QTest::newRow("bare CR") << QByteArray("a\rb\r") << L{"a", "b", "", ""};
    QTest::newRow("bare LF is a character") << QByteArray("a\nb\r\nc") << L{"a\nb", "c", ""};
    QTest::newRow("LF at line start after LF end") << QByteArray("a\r\n\nb\r\n") << L{"a", "\nb", ""};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << L{"a", "", "b", ""};
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << L{"a\n", "b", ""};
    QTest::newRow("no line end at the end") << QByteArray("a\r\nb") << L{"a", "b", ""};
    QTest::newRow("empty input") << QByteArray() << L{"", "", ""};
    QTest::newRow("Ctrl+Z ends the input") << QByteArray("a\r\nb\x1a" "c\r\nd\r\n") << L{"a", "b", "", ""};
    QTest::newRow("Ctrl+Z first") << QByteArray("\x1a" "a\r\n") << L{"", ""};
    QTest::newRow("Ctrl+Z after CR") << QByteArray("a\r\x1a\nb") << L{"a", "", ""};
    QTest::newRow("NUL is a character") << QByteArray("a\0b\r\n", 5) << L{QByteArray("a\0b", 3), ""};
}

void TestHalls::lineRule()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    QCOMPARE(ReferenceLines(text, static_cast<int>(lines.size())), lines);
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, TLineReader::DefaultChunkSize}) {
        QBuffer device(&text);
        QVERIFY(device.open(QIODevice::ReadOnly));
        TLineReader reader(device, chunk);
        QList<QByteArray> read;
        for (qsizetype i = 0; i < lines.size(); ++i)
            read << QByteArray::fromStdString(reader.ReadLine(1000));
        QCOMPARE(read, lines);
        QVERIFY(!reader.Failed());
    }
}

void TestHalls::lineRuleAtEveryChunkSize()
{
    // Line ends split across chunks are where a reader goes wrong, so random
    // texts of the characters that matter are read at several chunk sizes and
    // compared with the plain reading.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("line rule seed %u", seed);
    QRandomGenerator random(seed);
    const char alphabet[] = {'a', 'b', '\r', '\n', '\x1a'};
    for (int round = 0; round < 300; ++round) {
        QByteArray text;
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(round % 2 ? 5 : 4)];
        const QList<QByteArray> expected = ReferenceLines(text, 45);
        const std::size_t chunk = static_cast<std::size_t>(random.bounded(1, 9));
        QBuffer device(&text);
        QVERIFY(device.open(QIODevice::ReadOnly));
        TLineReader reader(device, chunk);
        for (int i = 0; i < expected.size(); ++i) {
            const QByteArray keep = expected[i].left(3);
            QVERIFY2(QByteArray::fromStdString(reader.ReadLine(3)) == keep,
                     qPrintable(QString("seed %1, text %2, chunk %3, line %4")
                                    .arg(seed)
                                    .arg(QString::fromLatin1(text.toPercentEncoding()))
                                    .arg(chunk)
                                    .arg(i + 1)));
        }
    }
}

void TestHalls::freshFile()
{
    THalls halls(File());
    int messages = 0;
    halls.Load([&](const std::string&) { ++messages; });
    QCOMPARE(messages, 0);
    const QByteArray bytes = ReadBytes(File());
    QCOMPARE(bytes.size(), 690);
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
    halls.CreateFame();
    QCOMPARE(TableText(halls), AllDefault());
    QCOMPARE(ReadBytes(File()), FreshFile());
}

void TestHalls::roundTrip()
{
    THalls halls(File());
    FillSample(halls);
    halls[1].Names = {"", " leading blank", "trailing blank ", "Zoë Ångström", "名前"};
    halls[1].Times = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, std::numeric_limits<std::int32_t>::max()};
    halls[2].Names[0] = "line\nfeed";
    halls[2].Names[1] = std::string(1, '\n') + "first";
    halls[2].Names[2] = std::string("nul\0inside", 10);
    halls[3].Names[4] = std::string(255, 'z');
    halls[4].Names[0] = "Halls of fame";
    halls[5].Names[2] = "9999";
    halls.WriteHall();

    const QByteArray bytes = ReadBytes(File());
    QVERIFY(bytes.startsWith("Halls of fame\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));

    THalls loaded(File());
    loaded.Load([](const std::string& message) { QFAIL(message.c_str()); });
    QCOMPARE(TableText(loaded), TableText(halls));
    for (int level = 1; level <= HallLevelCount; ++level)
        QVERIFY(loaded[level].Names == halls[level].Names);

    loaded.WriteHall();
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
    QByteArray mixed = "Halls of fame\r";
    for (qsizetype i = 0; i < SampleLines().size(); ++i)
        mixed += SampleLines()[i] + (i % 3 ? "\r\n" : "\r");
    QTest::newRow("CR and CR LF mixed") << mixed << false << sample;
    QTest::newRow("bare LF") << "Halls of fame\n" + Joined(SampleLines(), "\n") << true << AllDefault();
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

    QTest::newRow("header only, no line end") << QByteArray("Halls of fame") << false << AllDefault();
    QTest::newRow("header only") << QByteArray("Halls of fame\r\n") << false << AllDefault();
    QTest::newRow("Ctrl+Z after the header") << "Halls of fame\r\n\x1a" + body << false << AllDefault();
    QTest::newRow("Ctrl+Z ends the header") << "Halls of fame\x1a\r\n" + body << false << AllDefault();
    QTest::newRow("Ctrl+Z after a place") << SampleUpTo(5) + "\x1a" + body << false
                                          << TExpected().DefaultFrom(1, 3).Text();
    QTest::newRow("Ctrl+Z inside a time line") << SampleUpTo(5) + "N13\r\n1\x1a" "03\r\n" + body << false
                                               << TExpected().Set(1, 3, "N13", 1).DefaultFrom(1, 4).Text();
    QTest::newRow("extra lines") << SampleFile() + "N99\r\n1\r\nmore\r\n\r\n" << false << sample;
    QTest::newRow("extra text without line end") << SampleFile() + "junk" << false << sample;
    QTest::newRow("ends after a name line") << SampleUpTo(10 * 2 + 2 * 4 + 2) << false
                                            << TExpected().DefaultFrom(3, 5).Text();
    QTest::newRow("ends inside a time line") << SampleUpTo(10 * 2 + 2 * 4 + 2) + "30" << false
                                             << TExpected().Set(3, 5, "N35", 30).DefaultFrom(4, 1).Text();
    QTest::newRow("last line without line end") << SampleFile().chopped(2) << false << sample;
    QTest::newRow("blank line after the header") << "Halls of fame\r\n\r\n" + body << false << AllDefault();
    QTest::newRow("CR CR LF after the header") << "Halls of fame\r\r\n" + body << false << AllDefault();
    QTest::newRow("garbled time") << SampleWith(2, 3, true, "2O3") << false << TExpected().Default(2, 3).Text();
    QTest::newRow("empty time") << SampleWith(4, 1, true, "") << false << TExpected().Default(4, 1).Text();
    QTest::newRow("time with trailing blank") << SampleWith(9, 5, true, "905 ") << false
                                              << TExpected().Default(9, 5).Text();
    QTest::newRow("time out of range") << SampleWith(5, 5, true, "2147483648") << false
                                       << TExpected().Default(5, 5).Text();
    QTest::newRow("time with blanks and sign") << SampleWith(6, 2, true, "  +62") << false
                                               << TExpected().Set(6, 2, "N62", 62).Text();
    QTest::newRow("negative time") << SampleWith(6, 3, true, "-7") << false << TExpected().Set(6, 3, "N63", -7).Text();
    QTest::newRow("dollar hex time") << SampleWith(7, 1, true, "$10") << false
                                     << TExpected().Set(7, 1, "N71", 16).Text();
    QTest::newRow("0x hex time") << SampleWith(7, 2, true, "0xff") << false
                                 << TExpected().Set(7, 2, "N72", 255).Text();
    QTest::newRow("hex time above the signed range") << SampleWith(7, 3, true, "$80000000") << false
                                                     << TExpected().Default(7, 3).Text();
    QTest::newRow("time of many blanks") << SampleWith(8, 4, true, QByteArray(200000, ' ') + "84") << false
                                         << TExpected().Set(8, 4, "N84", 84).Text();
    QTest::newRow("empty name") << SampleWith(1, 1, false, "") << false << TExpected().Set(1, 1, "", 101).Text();
    QTest::newRow("name with LF") << SampleWith(1, 2, false, "Bo\nb") << false
                                  << TExpected().Set(1, 2, "Bo\nb", 102).Text();
    QTest::newRow("name starting with LF") << SampleWith(1, 3, false, "\nBob") << false
                                           << TExpected().Set(1, 3, "\nBob", 103).Text();
    QTest::newRow("name that is a header") << SampleWith(1, 4, false, "Halls of fame") << false
                                           << TExpected().Set(1, 4, "Halls of fame", 104).Text();
}

void TestHalls::load()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    QFETCH(QString, table);
    QVERIFY(WriteBytes(File(), content));

    THalls halls(File());
    FillSample(halls);
    halls[9].Names[4] = "stale";
    QStringList messages;
    halls.Load([&](const std::string& message) { messages << QString::fromStdString(message); });

    QCOMPARE(TableText(halls), table);
    if (damaged) {
        QCOMPARE(messages, QStringList{QString::fromStdString(Damaged)});
        QCOMPARE(ReadBytes(File()), FreshFile());
    } else {
        QCOMPARE(messages, QStringList());
        QCOMPARE(ReadBytes(File()), content);
    }
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

void TestHalls::longName_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("300 characters") << QByteArray(300, 'q') << QByteArray(255, 'q');
    QTest::newRow("300 bytes of two-byte characters") << QByteArray("\xC3\xA9").repeated(150)
                                                      << QByteArray("\xC3\xA9").repeated(127);
    QTest::newRow("a megabyte") << QByteArray(1 << 20, 'm') << QByteArray(255, 'm');
}

void TestHalls::longName()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    QVERIFY(WriteBytes(File(), SampleWith(3, 2, false, line)));
    THalls halls(File());
    halls.Load({});
    QCOMPARE(QByteArray::fromStdString(halls[3].Names[1]), name);
    QCOMPARE(halls[3].Times[1], 302);

    halls.WriteHall();
    QCOMPARE(ReadBytes(File()), SampleWith(3, 2, false, name));
}

void TestHalls::extraLinesGoneAfterWrite()
{
    QVERIFY(WriteBytes(File(), SampleFile() + "N99\r\n1\r\nlater\r\n"));
    THalls halls(File());
    halls.Load({});
    QCOMPARE(ReadBytes(File()).size(), SampleFile().size() + 15);
    halls.WriteHall();
    QCOMPARE(ReadBytes(File()), SampleFile());
}

void TestHalls::namesThatWouldBreakTheFile()
{
    // A CR or a Ctrl+Z in a name would end the line or the file early and shift
    // every later entry; the file drops them, the rest of the table is safe.
    THalls halls(File());
    FillSample(halls);
    halls[1].Names[0] = "Carriage\rReturn";
    halls[1].Names[1] = "Ctrl\x1aZ";
    halls[1].Names[2] = std::string(300, 'w');
    halls.WriteHall();

    THalls loaded(File());
    loaded.Load({});
    THalls expected("");
    FillSample(expected);
    expected[1].Names[0] = "CarriageReturn";
    expected[1].Names[1] = "CtrlZ";
    expected[1].Names[2] = std::string(255, 'w');
    QCOMPARE(TableText(loaded), TableText(expected));
}

void TestHalls::hugeLineInBoundedMemory()
{
    // A sparse file: the header, then one name line of 256 MB of NUL bytes that
    // costs no disk. Reading it whole would show in the peak memory.
    constexpr qint64 size = qint64{256} << 20;
    QVERIFY(WriteBytes(File(), "Halls of fame\r\n"));
    QVERIFY(::truncate(File().c_str(), size) == 0);
    const long before = PeakKilobytes();
    THalls halls(File());
    FillSample(halls);
    halls.Load({});
    const long grown = PeakKilobytes() - before;
    QCOMPARE(TableText(halls), AllDefault());
    QVERIFY2(grown < 32 * 1024, qPrintable(QString("peak memory grew by %1 kB").arg(grown)));
    QCOMPARE(QFileInfo(FDir->filePath("Halls.dat")).size(), size);
}

void TestHalls::levelIndex()
{
    THalls halls(File());
    const THalls& constant = halls;
    QCOMPARE(&halls[1], &constant[1]);
    QVERIFY(&halls[1] != &halls[9]);
    for (const int level : {0, -1, 10, std::numeric_limits<int>::max()}) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)halls[level]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)constant[level]);
    }
}

void TestHalls::writeFailure_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << "read-only file" << "Halls.dat" << "read-only";
    QTest::newRow("target is a folder") << "folder" << "Halls.dat" << "directory";
    QTest::newRow("parent missing") << "" << "missing/Halls.dat" << "";
    QTest::newRow("parent is a file") << "file parent" << "plain/Halls.dat" << "";
}

void TestHalls::writeFailure()
{
    QFETCH(QString, setup);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    const std::filesystem::path file = FDir->filePath(target).toStdString();
    if (setup == "read-only file") {
        QVERIFY(WriteBytes(file, SampleFile()));
        QVERIFY(::chmod(file.c_str(), 0444) == 0);
    } else if (setup == "folder") {
        QVERIFY(QDir(FDir->path()).mkdir(target));
    } else if (setup == "file parent") {
        QVERIFY(WriteBytes(FDir->filePath("plain").toStdString(), "x"));
    }

    THalls halls(file);
    FillSample(halls);
    halls[4].Names[2] = "New entry";
    const QString table = TableText(halls);
    for (const bool reset : {false, true}) {
        try {
            if (reset)
                halls.CreateFame();
            else
                halls.WriteHall();
            QFAIL("the save did not fail");
        } catch (const THallsError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(FDir->filePath(target)), qPrintable(message));
            QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
        }
        QCOMPARE(TableText(halls), table);
    }
    if (setup == "read-only file") {
        QCOMPARE(ReadBytes(file), SampleFile());
        QCOMPARE(QFileInfo(FDir->filePath(target)).permissions() & QFile::WriteOwner, QFile::Permissions());
    }
    if (setup == "folder")
        QVERIFY(QFileInfo(FDir->filePath(target)).isDir());
    QStringList expected;
    if (setup == "file parent")
        expected << "plain";
    if (setup != "read-only file" && setup != "folder")
        QVERIFY(!QFileInfo::exists(FDir->filePath(target)));
    QCOMPARE(StrayFiles(FDir->path()), expected);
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
    QVERIFY_THROWS_EXCEPTION(THallsError, halls.Load([&](const std::string&) { ++messages; }));
    QCOMPARE(messages, 1);
    QCOMPARE(TableText(halls), table);
    QCOMPARE(ReadBytes(File()), damaged);
}

void TestHalls::loadFailure_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
}

void TestHalls::loadFailure()
{
    QFETCH(QString, kind);
    if (kind == "folder")
        QVERIFY(QDir(FDir->path()).mkdir("Halls.dat"));
    else
        QVERIFY(::mkfifo(File().c_str(), 0644) == 0);
    THalls halls(File());
    FillSample(halls);
    try {
        halls.Load({});
        QFAIL("the load did not fail");
    } catch (const THallsError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(FDir->filePath("Halls.dat")), error.what());
    }
    QCOMPARE(TableText(halls), TExpected().Text());
}

void TestHalls::fileModeKept()
{
    QVERIFY(WriteBytes(File(), FreshFile()));
    QVERIFY(::chmod(File().c_str(), 0640) == 0);
    THalls halls(File());
    FillSample(halls);
    halls.WriteHall();
    struct stat info{};
    QVERIFY(::stat(File().c_str(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t{0640});
    QCOMPARE(ReadBytes(File()), SampleFile());
}

QTEST_GUILESS_MAIN(TestHalls)
#include "tst_halls.moc"
