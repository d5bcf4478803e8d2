// The catalogues main() installs for a locale: wherever the game has no
// catalogue of the language (C, POSIX, English, or any other not yet
// translated) every text is today's English, its plural forms included,
// while Qt's own catalogue still gives the standard buttons their language.

#include "Catalogues.h"

#include <QCoreApplication>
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
    QTest::addColumn<QString>("cancel");

    const QString cancel = QStringLiteral("Cancel");
    QTest::newRow("C, none") << "C" << 0 << "0 seconds" << cancel;
    QTest::newRow("C, one") << "C" << 1 << "1 second" << cancel;
    QTest::newRow("POSIX, two") << "POSIX" << 2 << "2 seconds" << cancel;
    QTest::newRow("en_US, one") << "en_US" << 1 << "1 second" << cancel;
    QTest::newRow("en_GB, twenty-one") << "en_GB" << 21 << "21 seconds" << cancel;
    QTest::newRow("fr_FR, one") << "fr_FR" << 1 << "1 second"
                                << "Annuler";
    QTest::newRow("de_DE, 9999") << "de_DE" << 9999 << "9999 seconds"
                                 << "Abbrechen";
}

void TestCatalogues::englishWithoutACatalogue()
{
    QFETCH(QString, locale);
    QFETCH(int, seconds);
    QFETCH(QString, spoken);
    QFETCH(QString, cancel);

    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    QCOMPARE(QCoreApplication::translate("TForm1", "%n seconds", nullptr, seconds), spoken);
    QCOMPARE(QCoreApplication::translate("Levels", "&Super Easy  (3X3)"), QStringLiteral("&Super Easy  (3X3)"));
    QCOMPARE(QCoreApplication::translate("TWinForm", "Congratulations!!!"), QStringLiteral("Congratulations!!!"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

QTEST_GUILESS_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
