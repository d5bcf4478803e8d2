// The catalogues main() installs for a locale. Wherever the game has no
// catalogue of the language (C, POSIX, English, or any other not yet
// translated) every text is today's English, its plural forms and the
// standard boxes' buttons included, and the windows keep their direction
// even where Qt's own catalogue of the language would turn them. A language
// the game speaks counts its seconds as that language counts, and takes the
// direction of Qt's catalogue of it.

#include "ArtWords.h"
#include "Catalogues.h"
#include "FormKit.h"
#include "TranslatedWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The catalogue sources are read from the source tree, whose path the build passes in as a string
// literal, so the test does not depend on the folder it is started in.
const QString CatalogueFolder = QStringLiteral(MARVOLET_SOURCE_DIR "/i18n");

// The finished translations of a context of the catalogue file.
QStringList Translations(const QString& file, const QString& context)
{
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    // The reader goes forward once. A context's name comes before its messages, so name holds the
    // context of each translation met until the next one replaces it. Malformed XML makes atEnd()
    // true, which ends the loop with what was read so far.
    QXmlStreamReader xml(&ts);
    QStringList texts;
    QString name;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            // Of the translations, an entry marked unfinished, vanished or obsolete has a type
            // attribute and is passed over. A counted text keeps its forms in child elements, on
            // which readElementText() would fail by default; included, they run together into one
            // string.
            if (xml.name() == u"name")
                name = xml.readElementText();
            else if (xml.name() == u"translation" && name == context
                     && xml.attributes().value(QStringLiteral("type")).isEmpty())
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    return texts;
}

// The last part of the key's text, in capitals to compare with the letters cut from the
// catalogues: Alt+O gives O. No key gives an empty string, which the caller lists like a letter,
// so two pictures without a key in one dialog would count as a clash.
QString Letter(const QKeySequence& key)
{
    return key.isEmpty() ? QString() : key.toString().section(u'+', -1).toUpper();
}

}  // namespace

// One test asks the installed translators for sample texts, locale by locale. The other reads the
// catalogue files themselves and then installs each, to compare the Alt letters a translator wrote
// with those the program ends up with.
class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void textsOfTheLocale_data();
    void textsOfTheLocale();
    void pictureLettersUniqueInTheirDialog_data();
    void pictureLettersUniqueInTheirDialog();
};

void TestCatalogues::textsOfTheLocale_data()
{
    // seconds is the count handed to the translation and spoken the text it must give. level and
    // heading come from the game's own contexts and cancel from one of Qt's, so a row in a
    // translated language fails if either set of words is missing.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    const QString level = QStringLiteral("&Super Easy  (3X3)");
    const QString heading = QStringLiteral("Congratulations!!!");
    const QString cancel = QStringLiteral("Cancel");
    QTest::newRow("C, none") << "C" << 0 << "0 seconds" << level << heading << cancel << Qt::LeftToRight;
    // The text looked up is "%n seconds" itself, so without English plural forms this would read
    // "1 seconds".
    QTest::newRow("C, one") << "C" << 1 << "1 second" << level << heading << cancel << Qt::LeftToRight;
    QTest::newRow("POSIX, two") << "POSIX" << 2 << "2 seconds" << level << heading << cancel << Qt::LeftToRight;
    QTest::newRow("en_US, one") << "en_US" << 1 << "1 second" << level << heading << cancel << Qt::LeftToRight;
    QTest::newRow("en_GB, twenty-one") << "en_GB" << 21 << "21 seconds" << level << heading << cancel
                                       << Qt::LeftToRight;
    QTest::newRow("sv_SE, one") << "sv_SE" << 1 << "1 second" << level << heading << cancel << Qt::LeftToRight;
    QTest::newRow("nl_NL, 9999") << "nl_NL" << 9999 << "9999 seconds" << level << heading << cancel << Qt::LeftToRight;
    // Qt's catalogue of Hebrew turns the windows right to left.
    QTest::newRow("he_IL, one") << "he_IL" << 1 << "1 second" << level << heading << cancel << Qt::LeftToRight;

    // Each language's array holds level, heading and cancel in that order, which the rows rely on
    // by index.
    const QString de[] = {QStringLiteral("&Kinderleicht  (3X3)"), QStringLiteral("Glückwunsch!!!"),
                          QStringLiteral("Abbrechen")};
    QTest::newRow("de_DE, none") << "de_DE" << 0 << "0 Sekunden" << de[0] << de[1] << de[2] << Qt::LeftToRight;
    QTest::newRow("de_DE, one") << "de_DE" << 1 << "1 Sekunde" << de[0] << de[1] << de[2] << Qt::LeftToRight;
    // The language decides, not the country: Austria gets the same German texts, as Canada,
    // Mexico, Saudi Arabia and Morocco get those of French, Spanish and Arabic.
    QTest::newRow("de_AT, twenty-one") << "de_AT" << 21 << "21 Sekunden" << de[0] << de[1] << de[2] << Qt::LeftToRight;
    // French counts nought as one.
    const QString fr[] = {QStringLiteral("&Super facile  (3X3)"), QStringLiteral("Félicitations\u00a0!!!"),
                          QStringLiteral("Annuler")};
    QTest::newRow("fr_FR, none") << "fr_FR" << 0 << "0 seconde" << fr[0] << fr[1] << fr[2] << Qt::LeftToRight;
    QTest::newRow("fr_FR, one") << "fr_FR" << 1 << "1 seconde" << fr[0] << fr[1] << fr[2] << Qt::LeftToRight;
    QTest::newRow("fr_CA, two") << "fr_CA" << 2 << "2 secondes" << fr[0] << fr[1] << fr[2] << Qt::LeftToRight;
    const QString es[] = {QStringLiteral("&Superfácil  (3X3)"), QStringLiteral("¡¡¡Enhorabuena!!!"),
                          QStringLiteral("Cancelar")};
    QTest::newRow("es_ES, none") << "es_ES" << 0 << "0 segundos" << es[0] << es[1] << es[2] << Qt::LeftToRight;
    QTest::newRow("es_ES, one") << "es_ES" << 1 << "1 segundo" << es[0] << es[1] << es[2] << Qt::LeftToRight;
    QTest::newRow("es_MX, 9999") << "es_MX" << 9999 << "9999 segundos" << es[0] << es[1] << es[2] << Qt::LeftToRight;
    const QString it[] = {QStringLiteral("&Superfacile  (3X3)"), QStringLiteral("Complimenti!!!"),
                          QStringLiteral("Annulla")};
    QTest::newRow("it_IT, none") << "it_IT" << 0 << "0 secondi" << it[0] << it[1] << it[2] << Qt::LeftToRight;
    QTest::newRow("it_IT, one") << "it_IT" << 1 << "1 secondo" << it[0] << it[1] << it[2] << Qt::LeftToRight;
    const QString pt[] = {QStringLiteral("&Superfácil  (3X3)"), QStringLiteral("Parabéns!!!"),
                          QStringLiteral("Cancelar")};
    QTest::newRow("pt_BR, one") << "pt_BR" << 1 << "1 segundo" << pt[0] << pt[1] << pt[2] << Qt::LeftToRight;
    QTest::newRow("pt_BR, two") << "pt_BR" << 2 << "2 segundos" << pt[0] << pt[1] << pt[2] << Qt::LeftToRight;
    // Polish, Russian and Ukrainian count in three forms: one, a few, many.
    const QString pl[] = {QStringLiteral("&Dziecinnie łatwy  (3X3)"), QStringLiteral("Gratulacje!!!"),
                          QStringLiteral("Anuluj")};
    QTest::newRow("pl_PL, one") << "pl_PL" << 1 << "1 sekunda" << pl[0] << pl[1] << pl[2] << Qt::LeftToRight;
    // 22 ends in 2 and takes the form for a few; 12 to 14 are excepted, so 12 takes the one for
    // many.
    QTest::newRow("pl_PL, twenty-two") << "pl_PL" << 22 << "22 sekundy" << pl[0] << pl[1] << pl[2] << Qt::LeftToRight;
    QTest::newRow("pl_PL, twelve") << "pl_PL" << 12 << "12 sekund" << pl[0] << pl[1] << pl[2] << Qt::LeftToRight;
    const QString ru[] = {QStringLiteral("&Элементарный  (3X3)"), QStringLiteral("Поздравляем!!!"),
                          QStringLiteral("Отмена")};
    // A count ending in 1 takes the singular, except one ending in 11: 21 here, against 11 two
    // rows down.
    QTest::newRow("ru_RU, twenty-one") << "ru_RU" << 21 << "21 секунда" << ru[0] << ru[1] << ru[2] << Qt::LeftToRight;
    QTest::newRow("ru_RU, three") << "ru_RU" << 3 << "3 секунды" << ru[0] << ru[1] << ru[2] << Qt::LeftToRight;
    QTest::newRow("ru_RU, eleven") << "ru_RU" << 11 << "11 секунд" << ru[0] << ru[1] << ru[2] << Qt::LeftToRight;
    const QString uk[] = {QStringLiteral("&Зовсім легкий  (3X3)"), QStringLiteral("Вітаємо!!!"),
                          QStringLiteral("Скасувати")};
    QTest::newRow("uk_UA, one") << "uk_UA" << 1 << "1 секунда" << uk[0] << uk[1] << uk[2] << Qt::LeftToRight;
    QTest::newRow("uk_UA, four") << "uk_UA" << 4 << "4 секунди" << uk[0] << uk[1] << uk[2] << Qt::LeftToRight;
    QTest::newRow("uk_UA, none") << "uk_UA" << 0 << "0 секунд" << uk[0] << uk[1] << uk[2] << Qt::LeftToRight;
    // Turkish has one form for every count.
    const QString tr[] = {QStringLiteral("&Süper Kolay  (3X3)"), QStringLiteral("Tebrikler!!!"),
                          QStringLiteral("İptal")};
    QTest::newRow("tr_TR, one") << "tr_TR" << 1 << "1 saniye" << tr[0] << tr[1] << tr[2] << Qt::LeftToRight;
    QTest::newRow("tr_TR, five") << "tr_TR" << 5 << "5 saniye" << tr[0] << tr[1] << tr[2] << Qt::LeftToRight;
    // Japanese has one form too, and marks its menu letters after the word.
    const QString ja[] = {QStringLiteral("超かんたん(&S)  (3X3)"), QStringLiteral("おめでとう！！！"),
                          QStringLiteral("キャンセル")};
    QTest::newRow("ja_JP, one") << "ja_JP" << 1 << "1 秒" << ja[0] << ja[1] << ja[2] << Qt::LeftToRight;
    QTest::newRow("ja_JP, 9999") << "ja_JP" << 9999 << "9999 秒" << ja[0] << ja[1] << ja[2] << Qt::LeftToRight;
    const QString zh[] = {QStringLiteral("超级简单(&S)  (3X3)"), QStringLiteral("恭喜！！！"), QStringLiteral("取消")};
    QTest::newRow("zh_CN, one") << "zh_CN" << 1 << "1 秒" << zh[0] << zh[1] << zh[2] << Qt::LeftToRight;
    QTest::newRow("zh_CN, 9999") << "zh_CN" << 9999 << "9999 秒" << zh[0] << zh[1] << zh[2] << Qt::LeftToRight;
    // Arabic, the game's one right-to-left language, counts in six forms: none, one, two, three to ten, eleven to 99,
    // and the hundreds' first three; the hundred's last two digits choose the form.
    const QString ar[] = {QStringLiteral("سهل جدً&ا  (3X3)"), QStringLiteral("تهانينا!!!"), QStringLiteral("إلغاء")};
    QTest::newRow("ar_EG, none") << "ar_EG" << 0 << "0 ثانية" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    QTest::newRow("ar_EG, one") << "ar_EG" << 1 << "ثانية واحدة" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    QTest::newRow("ar_SA, two") << "ar_SA" << 2 << "ثانيتان" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    QTest::newRow("ar_EG, three") << "ar_EG" << 3 << "3 ثوانٍ" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    QTest::newRow("ar_EG, ten") << "ar_EG" << 10 << "10 ثوانٍ" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    QTest::newRow("ar_EG, eleven") << "ar_EG" << 11 << "11 ثانية" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    QTest::newRow("ar_EG, a hundred") << "ar_EG" << 100 << "100 ثانية" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    // 102 leaves 2 over the hundred, but the word for two is kept for exactly 2, so it takes the
    // hundreds' form. 110 leaves 10 and takes the form of three to ten; 9999 leaves 99 and takes
    // that of eleven to 99.
    QTest::newRow("ar_EG, 102") << "ar_EG" << 102 << "102 ثانية" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    QTest::newRow("ar_EG, 110") << "ar_EG" << 110 << "110 ثوانٍ" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
    QTest::newRow("ar_MA, 9999") << "ar_MA" << 9999 << "9999 ثانية" << ar[0] << ar[1] << ar[2] << Qt::RightToLeft;
}

void TestCatalogues::textsOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, seconds);
    QFETCH(QString, spoken);
    QFETCH(QString, level);
    QFETCH(QString, heading);
    QFETCH(QString, cancel);
    QFETCH(Qt::LayoutDirection, direction);

    // The lookups read whatever translators are installed at that moment, so Install() comes first
    // and the object lives to the end of the row.
    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    QCOMPARE(QCoreApplication::translate("TForm1", "%n seconds", nullptr, seconds), spoken);
    QCOMPARE(QCoreApplication::translate("Levels", "&Super Easy  (3X3)"), level);
    QCOMPARE(QCoreApplication::translate("TWinForm", "Congratulations!!!"), heading);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    // Unless a program sets it, Qt takes the direction from a translated entry in its own
    // catalogue, so this also shows whether Qt's catalogue was held back, as for Hebrew.
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

void TestCatalogues::pictureLettersUniqueInTheirDialog_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("pictures");

    // The pictures of each dialog are entered by hand: one added to a dialog has to be added here
    // to have its letter checked.
    const struct {
        const char* Name;
        const char* Context;
        QStringList Pictures;
    } dialogs[] = {
        {"field size dialog", "TForm3", {QStringLiteral("Ok")}},
        {"hall of fame", "TForm4", {QStringLiteral("Ok"), QStringLiteral("Clear")}},
        {"congratulations", "TWinForm", {QStringLiteral("Ok")}},
        {"about box", "TAboutBox", {QStringLiteral("Ok")}},
    };
    // A new catalogue gets its four rows by matching the name pattern; sorting keeps the row order
    // the same from run to run.
    const QDir folder(CatalogueFolder);
    for (const QString& file : folder.entryList({QStringLiteral("marvolet_*.ts")}, QDir::Files, QDir::Name))
        for (const auto& dialog : dialogs)
            QTest::addRow("%s, %s", qPrintable(file), dialog.Name)
                << folder.filePath(file) << QString::fromLatin1(dialog.Context) << dialog.Pictures;
}

// A picture's word marks one letter where the English one does and none where
// it has none, and in each dialog the letters its pictures underline, and
// those Alt takes while a picture stays English, differ from each other and
// from the dialog's own marked texts.
void TestCatalogues::pictureLettersUniqueInTheirDialog()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QStringList, pictures);

    const TTranslatedWords words = ReadTranslatedWords(file);
    // written gathers the letters as the catalogue file gives them, taken those in force once it
    // is installed. Both start with the dialog's own marked texts.
    QStringList written, taken;
    // Marked holds positions in Text, of which the first is used: 1 in "Exit" gives X. Capitals
    // make the comparison ignore case, as Alt does.
    for (const QString& text : Translations(file, context))
        if (const TUnmarked own = Unmarked(text); !own.Marked.isEmpty())
            written << own.Text.mid(own.Marked.first(), 1).toUpper();
    taken = written;
    // Every art word has its marks counted against the English, whatever the dialog; only this
    // dialog's pictures add a letter.
    for (const TArtWord& word : ArtWords) {
        const QString picture = QString::fromLatin1(word.Picture);
        // A word not yet translated is lupdate's to report; its picture stays English.
        const TUnmarked own = Unmarked(words.Words.value(picture));
        // An absent word gives an empty value with no marks, which would fail here against an
        // English word that has one.
        if (words.Words.contains(picture))
            QCOMPARE(own.Marked.size(), Unmarked(QString::fromLatin1(word.Text)).Marked.size());
        if (pictures.contains(picture) && !own.Marked.isEmpty())
            written << own.Text.mid(own.Marked.first(), 1).toUpper();
    }
    // "marvolet_" is 9 characters long, so marvolet_de.ts gives the locale de.
    TCatalogues catalogues{QLocale(QFileInfo(file).completeBaseName().mid(9))};
    catalogues.Install();
    // Asked only after Install(), since the letter depends on the language in force.
    for (const QString& picture : std::as_const(pictures))
        taken << Letter(PictureMnemonic(picture));
    // A set drops repeats: O, L, O makes a set of 2 from a list of 3 and fails, with the letters
    // in the message.
    for (const QStringList& letters : {written, taken})
        QVERIFY2(QSet<QString>(letters.begin(), letters.end()).size() == letters.size(),
                 qPrintable(letters.join(u' ')));
}

QTEST_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
