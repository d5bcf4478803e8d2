/*
 * Checks how WithoutMnemonic() turns a caption with "&" marks into the plain text a reader sees,
 * one caption and its result per row.
 */
#include "Mnemonic.h"

#include <QtTest>

class TestMnemonic : public QObject {
    Q_OBJECT

private slots:
    void withoutMnemonic_data();
    void withoutMnemonic();
};

void TestMnemonic::withoutMnemonic_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter marked") << "Super &Easy"
                                   << "Super Easy";
    QTest::newRow("no mark") << "Super HUMAN"
                             << "Super HUMAN";
    // Two ampersands stand for one that is shown, while a single one only marks the letter after
    // it.
    QTest::newRow("doubled ampersand") << "Salt && &Pepper"
                                       << "Salt & Pepper";
    QTest::newRow("mark at the end") << "Easy&"
                                     << "Easy";
    // Here the letter is no part of the word, so its parentheses go with it.
    QTest::newRow("letter in parentheses") << "超かんたん(&S)"
                                           << "超かんたん";
    QTest::newRow("after a blank") << "游戏 (&G)"
                                   << "游戏";
    QTest::newRow("full-width parentheses") << "难度（&D）"
                                            << "难度";
    // These parentheses hold more than the marked letter, so only the mark goes.
    QTest::newRow("parentheses of the text kept") << "Custom (&any size)"
                                                  << "Custom (any size)";
    QTest::newRow("Arabic letter marked") << "&سهل"
                                          << "سهل";
}

void TestMnemonic::withoutMnemonic()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(WithoutMnemonic(caption), shown);
}

QTEST_APPLESS_MAIN(TestMnemonic)

#include "tst_mnemonic.moc"
