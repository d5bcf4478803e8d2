// Every text a window shows, a screen reader reads or a box asks passes
// through the catalogues: under a pseudo-language that marks and lengthens
// every translated text, the windows hold no text left in English, and every
// text the game asks for is one lupdate found for the catalogues. Halls.dat
// stays the same file in every language.

#include "Form1.h"
#include "Game.h"
#include "Halls.h"

#include "Form1Fixture.h"
#include "PlayerWindows.h"
#include "PseudoLanguage.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <set>
#include <utility>

namespace {

// What a player or a screen reader finds in a window: its title, its labels,
// buttons, group titles and menu items, and every accessible name and description.
QStringList ShownTexts(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<const QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        texts << widget->accessibleName() << widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            texts << box->title();
        for (const QAction* action : widget->actions())
            texts << action->text();
    }
    texts.removeAll(QString());
    return texts;
}

// The game's names and the player's numbers and names are never translated.
bool IsName(const QString& text)
{
    static const QRegularExpression names(QStringLiteral("^(Quenby Marvolet|Marvolet|\\d+|\\d+\\) .*)$"));
    return names.match(text).hasMatch();
}

// The (context, text) pairs lupdate wrote into the English catalogue.
std::set<TContextText> CatalogueTexts()
{
    QFile file(QStringLiteral(MARVOLET_SOURCE_DIR "/i18n/marvolet_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::set<TContextText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            texts.insert({context, xml.readElementText()});
    }
    return texts;
}

QByteArray ReadAll(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestPseudoLanguage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void catalogueHoldsEveryText();
    void hallsFileIsTheSame();

private:
    TPseudoLanguage FPseudo;
    std::set<TContextText> FAsked;
};

void TestPseudoLanguage::init()
{
    QVERIFY(QCoreApplication::installTranslator(&FPseudo));
}

void TestPseudoLanguage::cleanup()
{
    QCoreApplication::removeTranslator(&FPseudo);
    FAsked.insert(FPseudo.Asked().begin(), FPseudo.Asked().end());
}

void TestPseudoLanguage::everyTextIsTranslated_data()
{
    QTest::addColumn<TOpen>("open");
    QTest::addColumn<QString>("window");

    for (const TPlayerWindow& window : PlayerWindows())
        QTest::newRow(window.Name) << window.Open << QString::fromLatin1(window.ClassName);
}

void TestPseudoLanguage::everyTextIsTranslated()
{
    QFETCH(TOpen, open);
    QFETCH(QString, window);

    QStringList texts;
    QVERIFY2(Opened(open, window, [&texts](const QWidget& shown) { texts = ShownTexts(shown); }),
             "the window did not open");
    for (const QString& text : std::as_const(texts))
        QVERIFY2(TPseudoLanguage::IsPseudo(text) || IsName(text),
                 qPrintable(QStringLiteral("not translated: \"%1\"").arg(text)));
}

// Run after the windows: a text asked for in a context lupdate did not see
// would stay English in every language.
void TestPseudoLanguage::catalogueHoldsEveryText()
{
    const std::set<TContextText> catalogue = CatalogueTexts();
    QVERIFY2(!catalogue.empty(), "the English catalogue cannot be read");
    QVERIFY(!FAsked.empty());
    for (const auto& [context, text] : FAsked) {
        // Qt's own texts are in Qt's catalogues.
        if (context.startsWith(u'Q'))
            continue;
        QVERIFY2(catalogue.count({context, text}),
                 qPrintable(QStringLiteral("not in the catalogue: %1 \"%2\"").arg(context, text)));
    }
}

void TestPseudoLanguage::hallsFileIsTheSame()
{
    QByteArray translated;
    {
        TFormFixture form;
        translated = ReadAll(form.HallsPath());
    }
    QCoreApplication::removeTranslator(&FPseudo);
    TFormFixture english;
    QVERIFY(translated.startsWith("Halls of fame\r\n"));
    QVERIFY(translated.contains("\r\nUnknown\r\n"));
    QCOMPARE(translated, ReadAll(english.HallsPath()));
}

MARVOLET_TEST_MAIN(TestPseudoLanguage, taProgram)

#include "tst_pseudolanguage.moc"
