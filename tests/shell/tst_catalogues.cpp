// The catalogues main() installs for a locale. Wherever the game has no
// catalogue of the language (C, POSIX, English, or any other not yet
// translated) every text is today's English, its plural forms and the
// standard boxes' buttons included, and the windows keep their direction
// even where Qt's own catalogue of the language would turn them. A language
// the game speaks counts its seconds as that language counts.

#include "Catalogues.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtTest>

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void textsOfTheLocale_data();
    void textsOfTheLocale();
};

void TestCatalogues::textsOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("cancel");

    const QString level = QStringLiteral("&Super Easy  (3X3)");
    const QString heading = QStringLiteral("Congratulations!!!");
    const QString cancel = QStringLiteral("Cancel");
    QTest::newRow("C, none") << "C" << 0 << "0 seconds" << level << heading << cancel;
    QTest::newRow("C, one") << "C" << 1 << "1 second" << level << heading << cancel;
    QTest::newRow("POSIX, two") << "POSIX" << 2 << "2 seconds" << level << heading << cancel;
    QTest::newRow("en_US, one") << "en_US" << 1 << "1 second" << level << heading << cancel;
    QTest::newRow("en_GB, twenty-one") << "en_GB" << 21 << "21 seconds" << level << heading << cancel;
    QTest::newRow("sv_SE, one") << "sv_SE" << 1 << "1 second" << level << heading << cancel;
    QTest::newRow("nl_NL, 9999") << "nl_NL" << 9999 << "9999 seconds" << level << heading << cancel;
    // Qt's catalogues of these turn the windows right to left.
    QTest::newRow("ar_EG, eleven") << "ar_EG" << 11 << "11 seconds" << level << heading << cancel;
    QTest::newRow("he_IL, one") << "he_IL" << 1 << "1 second" << level << heading << cancel;

    const QString de[] = {QStringLiteral("&Kinderleicht  (3X3)"), QStringLiteral("Glückwunsch!!!"),
                          QStringLiteral("Abbrechen")};
    QTest::newRow("de_DE, none") << "de_DE" << 0 << "0 Sekunden" << de[0] << de[1] << de[2];
    QTest::newRow("de_DE, one") << "de_DE" << 1 << "1 Sekunde" << de[0] << de[1] << de[2];
    QTest::newRow("de_AT, twenty-one") << "de_AT" << 21 << "21 Sekunden" << de[0] << de[1] << de[2];
    // French counts nought as one.
    const QString fr[] = {QStringLiteral("&Super facile  (3X3)"), QStringLiteral("Félicitations\u00a0!!!"),
                          QStringLiteral("Annuler")};
    QTest::newRow("fr_FR, none") << "fr_FR" << 0 << "0 seconde" << fr[0] << fr[1] << fr[2];
    QTest::newRow("fr_FR, one") << "fr_FR" << 1 << "1 seconde" << fr[0] << fr[1] << fr[2];
    QTest::newRow("fr_CA, two") << "fr_CA" << 2 << "2 secondes" << fr[0] << fr[1] << fr[2];
    const QString es[] = {QStringLiteral("&Superfácil  (3X3)"), QStringLiteral("¡¡¡Enhorabuena!!!"),
                          QStringLiteral("Cancelar")};
    QTest::newRow("es_ES, none") << "es_ES" << 0 << "0 segundos" << es[0] << es[1] << es[2];
    QTest::newRow("es_ES, one") << "es_ES" << 1 << "1 segundo" << es[0] << es[1] << es[2];
    QTest::newRow("es_MX, 9999") << "es_MX" << 9999 << "9999 segundos" << es[0] << es[1] << es[2];
}

void TestCatalogues::textsOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, seconds);
    QFETCH(QString, spoken);
    QFETCH(QString, level);
    QFETCH(QString, heading);
    QFETCH(QString, cancel);

    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    QCOMPARE(QCoreApplication::translate("TForm1", "%n seconds", nullptr, seconds), spoken);
    QCOMPARE(QCoreApplication::translate("Levels", "&Super Easy  (3X3)"), level);
    QCOMPARE(QCoreApplication::translate("TWinForm", "Congratulations!!!"), heading);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
