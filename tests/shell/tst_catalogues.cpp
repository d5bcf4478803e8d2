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
    void pluralsInTheLanguage_data();
    void pluralsInTheLanguage();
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
    QTest::newRow("pt_BR, one") << "pt_BR" << 1 << "1 second";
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

void TestCatalogues::pluralsInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("de_DE, none") << "de_DE" << 0 << "0 Sekunden";
    QTest::newRow("de_DE, one") << "de_DE" << 1 << "1 Sekunde";
    QTest::newRow("de_AT, twenty-one") << "de_AT" << 21 << "21 Sekunden";
    // French counts nought as one.
    QTest::newRow("fr_FR, none") << "fr_FR" << 0 << "0 seconde";
    QTest::newRow("fr_FR, one") << "fr_FR" << 1 << "1 seconde";
    QTest::newRow("fr_CA, two") << "fr_CA" << 2 << "2 secondes";
    QTest::newRow("es_ES, none") << "es_ES" << 0 << "0 segundos";
    QTest::newRow("es_ES, one") << "es_ES" << 1 << "1 segundo";
    QTest::newRow("es_MX, 9999") << "es_MX" << 9999 << "9999 segundos";
}

void TestCatalogues::pluralsInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, seconds);
    QFETCH(QString, spoken);

    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    QCOMPARE(QCoreApplication::translate("TForm1", "%n seconds", nullptr, seconds), spoken);
    QVERIFY(QCoreApplication::translate("TWinForm", "Congratulations!!!") != QStringLiteral("Congratulations!!!"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
