/*
 * Checks the answers of two functions that say whether a field of a given width and height is
 * refused on a given screen. A table lists screen, field and expected answer, and one test body
 * runs once for each row, sending it to the function its asker names. Most rows are asked of both
 * functions; the 800 x 600 rows show where their answers part.
 */
#include "ScreenRefusal.h"

#include <QtTest>

namespace {

// Which of the two refusals a row asks.
enum TAsker { aFieldSizeDialog, aNewGame };

}  // namespace

Q_DECLARE_METATYPE(TAsker)

class TestScreenRefusal : public QObject {
    Q_OBJECT

private slots:
    void refusal_data();
    void refusal();
};

void TestScreenRefusal::refusal_data()
{
    // Rows must stream their values in this column order and with exactly these types, as Qt Test
    // checks them only at run time.
    QTest::addColumn<TAsker>("asker");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("refused");

    for (TAsker asker : {aFieldSizeDialog, aNewGame}) {
        const char* who = asker == aFieldSizeDialog ? "dialog" : "new game";
        QTest::addRow("%s: 640 x 480 takes 18 x 11", who) << asker << 640 << 480 << 18 << 11 << false;
        QTest::addRow("%s: 640 x 480 refuses 19 columns", who) << asker << 640 << 480 << 19 << 11 << true;
        QTest::addRow("%s: 640 x 480 refuses 12 rows", who) << asker << 640 << 480 << 18 << 12 << true;
        // Three rows are well within the limit of 11, so the 19 columns alone must bring the
        // refusal.
        QTest::addRow("%s: 640 wide, whatever its height", who) << asker << 640 << 1024 << 19 << 3 << true;
        QTest::addRow("%s: 480 high, whatever its width", who) << asker << 1280 << 480 << 3 << 12 << true;
        // One pixel more each way lifts both limits: 20 x 20 passes where 19 columns or 12 rows
        // did not.
        QTest::addRow("%s: 641 x 481 takes 20 x 20", who) << asker << 641 << 481 << 20 << 20 << false;
        QTest::addRow("%s: 1024 x 768 takes a typed 21", who) << asker << 1024 << 768 << 21 << 21 << false;
    }
    // Only the dialog knows the limits of 800 × 600.
    QTest::newRow("dialog: 800 x 600 takes 20 x 15") << aFieldSizeDialog << 800 << 600 << 20 << 15 << false;
    QTest::newRow("dialog: 800 x 600 refuses a typed 21 columns") << aFieldSizeDialog << 800 << 600 << 21 << 15 << true;
    QTest::newRow("dialog: 800 x 600 refuses 16 rows") << aFieldSizeDialog << 800 << 600 << 20 << 16 << true;
    QTest::newRow("new game: 800 x 600 takes 20 x 20") << aNewGame << 800 << 600 << 20 << 20 << false;
}

void TestScreenRefusal::refusal()
{
    QFETCH(TAsker, asker);
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, refused);
    const TScreenSize screen{screenWidth, screenHeight};
    // Any asker other than the dialog goes to the new game, so a third enumerator needs its own
    // branch here.
    const bool answer = asker == aFieldSizeDialog ? FieldSizeDialogRefuses(screen, width, height)
                                                  : NewGameRefuses(screen, width, height);
    QCOMPARE(answer, refused);
}

QTEST_APPLESS_MAIN(TestScreenRefusal)
#include "tst_screenrefusal.moc"
