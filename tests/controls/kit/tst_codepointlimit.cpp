/*
 * Checks that a line edit with a TCodePointLimit on it holds at most five code points, whether the
 * text is typed, pasted or set by the program. Each row of the table gives the text held, the
 * cursor or selection, and what comes in; the test then compares both the text left and the
 * cursor. The limit counts code points while the cursor counts UTF-16 units, so rows with emoji
 * have cursors larger than their number of characters.
 */
#include "CodePointLimit.h"
#include "TypeText.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

namespace {

// The expected texts and cursors in the table are written out for this value and must change with
// it.
constexpr int Limit = 5;

// How the new text comes into the edit.
enum TInput { inTyped, inPasted, inSet };

QString Emoji(int count = 1)
{
    // One code point but two QChars, D83D DE00, so each emoji moves the cursor by 2.
    return QString::fromUtf8("\U0001F600").repeated(count);
}

// Characters whose pairs share one half with the emoji's: U+1F601 the first,
// U+10600 the second.
QString SameFirstHalf(int count = 1)
{
    // In UTF-16 this is D83D DE01: comparing unit by unit finds D83D equal and would split the
    // pair.
    return QString::fromUtf8("\U0001F601").repeated(count);
}

QString SameSecondHalf()
{
    // In UTF-16 this is D801 DE00, which ends in the same unit as the emoji.
    return QString::fromUtf8("\U00010600");
}

}  // namespace

class TestCodePointLimit : public QObject {
    Q_OBJECT

private slots:
    void cutsWhatGoesIn_data();
    void cutsWhatGoesIn();
    void shorteningMakesRoom();
};

void TestCodePointLimit::cutsWhatGoesIn_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");  // 0: a cursor at selectFrom
    QTest::addColumn<int>("input");         // TInput
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");

    QTest::newRow("typed to the limit") << "" << 0 << 0 << int(inTyped) << "abcde"
                                        << "abcde" << 5;
    QTest::newRow("typed past the limit") << "" << 0 << 0 << int(inTyped) << "abcdefg"
                                          << "abcde" << 5;
    // A full text refuses the new character and pushes nothing off its end, so the cursor stays at
    // 2.
    QTest::newRow("typed into a full text") << "abcde" << 2 << 0 << int(inTyped) << "X"
                                            << "abcde" << 2;
    QTest::newRow("emoji in the last place") << "abcd" << 4 << 0 << int(inTyped) << Emoji() << "abcd" + Emoji() << 6;
    QTest::newRow("emoji past the last place") << "abcde" << 5 << 0 << int(inTyped) << Emoji() << "abcde" << 5;
    QTest::newRow("emoji up to the limit") << "" << 0 << 0 << int(inTyped) << Emoji(7) << Emoji(5) << 10;
    QTest::newRow("long paste") << "" << 0 << 0 << int(inPasted) << "abcdefgh"
                                << "abcde" << 5;
    // Two characters are held, so three of the four pasted ones fit; the cursor ends behind them,
    // at 1 + 3 = 4.
    QTest::newRow("paste in the middle keeps what follows") << "ab" << 1 << 0 << int(inPasted) << "WXYZ"
                                                            << "aWXYb" << 4;
    QTest::newRow("paste of emoji cut between pairs")
        << "abc" << 3 << 0 << int(inPasted) << Emoji(3) << "abc" + Emoji(2) << 7;
    QTest::newRow("paste after an emoji keeps it whole")
        << Emoji() << 2 << 0 << int(inPasted) << "abcdefg" << Emoji() + "abcd" << 6;
    QTest::newRow("paste before an emoji keeps it whole") << Emoji() << 0 << 0 << int(inPasted) << "abcdefg"
                                                          << "abcd" + Emoji() << 4;
    QTest::newRow("paste before an emoji whose first half it shares")
        << Emoji() << 0 << 0 << int(inPasted) << SameFirstHalf(5) << SameFirstHalf(4) + Emoji() << 8;
    // The selection covers both halves of the old character. Only "a" remains, which leaves room
    // for four emoji and puts the cursor at 1 + 4 * 2 = 9.
    QTest::newRow("paste over an emoji whose second half it shares")
        << "a" + SameSecondHalf() << 1 << 2 << int(inPasted) << Emoji(5) << "a" + Emoji(4) << 9;
    QTest::newRow("paste over the whole text") << "abc" << 0 << 3 << int(inPasted) << "vwxyz12"
                                               << "vwxyz" << 5;
    // The selected "bc" makes room before the cut: "a" and "d" stay, so three of the five
    // characters go in.
    QTest::newRow("paste over a part") << "abcd" << 1 << 2 << int(inPasted) << "VWXYZ"
                                       << "aVWXd" << 4;
    QTest::newRow("set by the program") << "ab" << 0 << 0 << int(inSet) << "abcdefgh"
                                        << "abcde" << 5;
}

void TestCodePointLimit::cutsWhatGoesIn()
{
    QFETCH(QString, held);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(int, input);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, cursor);

    QLineEdit edit;
    new TCodePointLimit(&edit, Limit);
    edit.setText(held);
    // setText() leaves the cursor at the end, so the row's place is set after it.
    edit.setCursorPosition(selectFrom);
    if (selectLength > 0)
        edit.setSelection(selectFrom, selectLength);
    switch (TInput(input)) {
    case inTyped:
        TypeText(&edit, text);
        break;
    case inPasted:
        QGuiApplication::clipboard()->setText(text);
        edit.paste();
        break;
    case inSet:
        edit.setText(text);
        break;
    }
    QCOMPARE(edit.text(), expected);
    QCOMPARE(edit.cursorPosition(), cursor);
}

// A full text can still be shortened and then grown again to the limit.
void TestCodePointLimit::shorteningMakesRoom()
{
    QLineEdit edit;
    new TCodePointLimit(&edit, Limit);
    TypeText(&edit, Emoji(6));
    QCOMPARE(edit.text(), Emoji(5));
    // Backspace takes away a whole pair, which frees one place and not half of one.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), Emoji(4));
    QTest::keyClick(&edit, Qt::Key_Home);
    TypeText(&edit, u"ab");
    // The "a" takes the fifth place and the "b" is refused, so the cursor stops at 1.
    QCOMPARE(edit.text(), "a" + Emoji(4));
    QCOMPARE(edit.cursorPosition(), 1);
}

QTEST_MAIN(TestCodePointLimit)
#include "tst_codepointlimit.moc"
