// The catalogues main() installs for a locale: wherever the game has no
// catalogue of the language (C, POSIX, English, or any other not yet
// translated) every text is today's English, its plural forms and the
// standard boxes' buttons included, and the windows keep their direction
// even where Qt's own catalogue of the language would turn them.

#include "Catalogues.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtTest>

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void englishWithoutACatalogue_data();
    void englishWithoutACatalogue();
};

void TestCatalogues::englishWithoutACatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("C, none") << "C" << 0 << "0 seconds";
    QTest::newRow("C, one") << "C" << 1 << "1 second";
    QTest::newRow("POSIX, two") << "POSIX" << 2 << "2 seconds";
    QTest::newRow("en_US, one") << "en_US" << 1 << "1 second";
    QTest::newRow("en_GB, twenty-one") << "en_GB" << 21 << "21 seconds";
    QTest::newRow("fr_FR, one") << "fr_FR" << 1 << "1 second";
    QTest::newRow("nl_NL, 9999") << "nl_NL" << 9999 << "9999 seconds";
    // Qt's catalogues of these turn the windows right to left.
    QTest::newRow("ar_EG, eleven") << "ar_EG" << 11 << "11 seconds";
    QTest::newRow("he_IL, one") << "he_IL" << 1 << "1 second";
}

void TestCatalogues::englishWithoutACatalogue()
{
    QFETCH(QString, locale);
    QFETCH(int, seconds);
    QFETCH(QString, spoken);

    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    QCOMPARE(QCoreApplication::translate("TForm1", "%n seconds", nullptr, seconds), spoken);
    QCOMPARE(QCoreApplication::translate("Levels", "&Super Easy  (3X3)"), QStringLiteral("&Super Easy  (3X3)"));
    QCOMPARE(QCoreApplication::translate("TWinForm", "Congratulations!!!"), QStringLiteral("Congratulations!!!"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
