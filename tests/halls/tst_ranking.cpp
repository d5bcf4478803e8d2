/*
 * Checks where a time ranks among a level's places and how a new entry moves the others down. The
 * place that FindRankPlace() returns is the one InsertEntry() takes, counted from 1, with 0 for a
 * time that earns none. The tests start from levels built by MakeLevel(), whose numbered names
 * show where each entry went.
 */
#include "Halls.h"
#include "Ranking.h"

#include <QtTest>

#include <array>
#include <cstdint>
#include <string>

using TTimes = std::array<std::int32_t, HallPlaceCount>;
using TNames = std::array<std::string, HallPlaceCount>;
// QtTest keeps column values in QVariant, which needs these types declared before addColumn() and
// QFETCH can use them.
Q_DECLARE_METATYPE(TTimes)
Q_DECLARE_METATYPE(TNames)

namespace {

// The names P1, P2 and so on follow the original places, so after an insertion a name tells which
// entry moved.
THallLevel MakeLevel(const TTimes& times)
{
    THallLevel level;
    level.Times = times;
    for (std::size_t i = 0; i < level.Names.size(); ++i)
        level.Names[i] = "P" + std::to_string(i + 1);
    return level;
}

const TTimes Ladder{10, 20, 30, 40, 50};
const TTimes Fresh{9999, 9999, 9999, 9999, 9999};

}  // namespace

class TestRanking : public QObject {
    Q_OBJECT

private slots:
    void rankPlace_data();
    void rankPlace();
    void freshTableFillsFromTheTop();
    void insertion_data();
    void insertion();
    void insertionCutsLongNames();
    void insertionRefusesPlacesOutsideTheTable_data();
    void insertionRefusesPlacesOutsideTheTable();
};

void TestRanking::rankPlace_data()
{
    QTest::addColumn<TTimes>("times");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("place");

    // The place is that of the first entry whose time is not below the new one: 30 passes 10 and
    // 20 and stops at the third. If no entry qualifies, as with 51, the result is 0.
    QTest::newRow("equal to the third goes ahead of it") << Ladder << 30 << 3;
    QTest::newRow("between second and third") << Ladder << 25 << 3;
    QTest::newRow("equal to the fifth") << Ladder << 50 << 5;
    QTest::newRow("slower than every entry") << Ladder << 51 << 0;
    QTest::newRow("faster than every entry") << Ladder << 1 << 1;
    QTest::newRow("zero seconds") << Ladder << 0 << 1;
    QTest::newRow("equal to the fifth, fourth lower") << TTimes{1, 2, 3, 4, 7} << 7 << 5;
    // Among tied entries the new one goes ahead of them all, so 7 gets the fourth place and not
    // the fifth.
    QTest::newRow("equal to the tied fourth and fifth") << TTimes{1, 2, 3, 7, 7} << 7 << 4;
    QTest::newRow("fresh table, fast") << Fresh << 5 << 1;
    QTest::newRow("fresh table, at the default time") << Fresh << 9999 << 1;
    QTest::newRow("fresh table, beyond the default time") << Fresh << 10000 << 0;
    // At the top of the int range, a comparison that added one to a time would overflow.
    QTest::newRow("largest time against largest entries") << TTimes{1, 2, 3, 4, INT32_MAX} << INT32_MAX << 5;
}

void TestRanking::rankPlace()
{
    QFETCH(TTimes, times);
    QFETCH(int, seconds);
    QFETCH(int, place);
    QCOMPARE(FindRankPlace(MakeLevel(times), seconds), place);
}

void TestRanking::freshTableFillsFromTheTop()
{
    THallLevel level = MakeLevel(Fresh);
    QCOMPARE(FindRankPlace(level, 120), 1);
    InsertEntry(level, 1, 120, "Ann");
    // After the insertion the times start with 120 and 9999. 121 is slower than the first and
    // takes the second place, while another 120 goes ahead of the earlier one.
    QCOMPARE(FindRankPlace(level, 121), 2);
    QCOMPARE(FindRankPlace(level, 120), 1);
    QCOMPARE(FindRankPlace(level, 119), 1);
}

void TestRanking::insertion_data()
{
    QTest::addColumn<TTimes>("times");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<TTimes>("expectedTimes");
    QTest::addColumn<TNames>("expectedNames");

    // 30 goes in at the third place, so the old 30 and 40 move down one and the 50 of P5 falls
    // out.
    QTest::newRow("third place, old fifth dropped")
        << Ladder << 3 << 30 << TTimes{10, 20, 30, 30, 40} << TNames{"P1", "P2", "New", "P3", "P4"};
    QTest::newRow("first place moves everybody down")
        << Ladder << 1 << 5 << TTimes{5, 10, 20, 30, 40} << TNames{"New", "P1", "P2", "P3", "P4"};
    QTest::newRow("fifth place replaces the old fifth")
        << Ladder << 5 << 50 << TTimes{10, 20, 30, 40, 50} << TNames{"P1", "P2", "P3", "P4", "New"};
    QTest::newRow("fourth place") << Ladder << 4 << 33 << TTimes{10, 20, 30, 33, 40}
                                  << TNames{"P1", "P2", "P3", "New", "P4"};
}

void TestRanking::insertion()
{
    QFETCH(TTimes, times);
    QFETCH(int, place);
    QFETCH(int, seconds);
    QFETCH(TTimes, expectedTimes);
    QFETCH(TNames, expectedNames);

    THallLevel level = MakeLevel(times);
    // This ties the row's place to the ranking: 33 is first matched by 40, the fourth entry, so a
    // row with a wrong place fails before the insertion.
    QCOMPARE(FindRankPlace(level, seconds), place);
    InsertEntry(level, place, seconds, "New");
    QCOMPARE(level.Times, expectedTimes);
    QCOMPARE(level.Names, expectedNames);
}

void TestRanking::insertionCutsLongNames()
{
    THallLevel level = MakeLevel(Ladder);
    // Place 2 is index 1. The old P2 must move to index 2 unharmed while the new name is cut.
    InsertEntry(level, 2, 15, std::string(300, 'n'));
    QCOMPARE(level.Names[1], std::string(HallNameLimit, 'n'));
    QCOMPARE(level.Names[2], std::string("P2"));
}

void TestRanking::insertionRefusesPlacesOutsideTheTable_data()
{
    QTest::addColumn<int>("place");
    // 0 is what FindRankPlace() returns for no place, so passing it on unchecked has to throw and
    // not write outside the arrays.
    QTest::newRow("none") << 0;
    QTest::newRow("sixth") << 6;
    QTest::newRow("negative") << -1;
}

void TestRanking::insertionRefusesPlacesOutsideTheTable()
{
    QFETCH(int, place);
    THallLevel level = MakeLevel(Ladder);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, InsertEntry(level, place, 1, "New"));
    // The times must be untouched, so the place has to be checked before any entry is moved.
    QCOMPARE(level.Times, Ladder);
}

QTEST_APPLESS_MAIN(TestRanking)
#include "tst_ranking.moc"
