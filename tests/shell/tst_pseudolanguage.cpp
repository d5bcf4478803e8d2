// Every text a window shows, a screen reader reads or a box asks passes
// through the catalogues: under a pseudo-language that marks and lengthens
// every translated text, the windows hold no text left in English, and every
// text the game asks for is one lupdate found for the catalogues. Halls.dat
// stays the same file in every language.

#include "Boxes.h"
#include "Form1.h"
#include "Game.h"
#include "Halls.h"
#include "ScreenRefusal.h"
#include "WinForm.h"

#include "Form1Fixture.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <set>
#include <utility>

namespace {

using TContextText = std::pair<QString, QString>;

// A translation of every text, 40 % longer and with accents, keeping the
// mnemonic mark and the placeholders: "&Game" becomes "[&Ĝåɱé~~]". It notes
// what it is asked for.
class TPseudoLanguage : public QTranslator {
public:
    [[nodiscard]] bool isEmpty() const override { return false; }

    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                    int /*n*/) const override
    {
        if (!sourceText || !*sourceText)
            return {};
        FAsked.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return Pseudo(QString::fromUtf8(sourceText));
    }

    [[nodiscard]] const std::set<TContextText>& Asked() const { return FAsked; }

    static QString Pseudo(const QString& text)
    {
        static const QString plain = QStringLiteral("AaCcEeGgIiLlNnOoSsTtUuYyZz");
        static const QString marked = QStringLiteral("ÅåÇçÉéĜĝÎîĻļÑñÖöŠšŢţÛûÝýŽž");
        QString result = QStringLiteral("[");
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'%' && i + 1 < text.size()) {
                // %1, %n and %L1 pass whole.
                result += c;
                if (text.at(i + 1) == u'L' && i + 2 < text.size())
                    result += text.at(++i);
                result += text.at(++i);
                continue;
            }
            const qsizetype at = plain.indexOf(c);
            result += at < 0 ? c : marked.at(at);
        }
        result += QString((text.size() * 4 + 9) / 10, u'~');
        return result + u']';
    }

private:
    mutable std::set<TContextText> FAsked;
};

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

bool IsPseudo(const QString& text)
{
    return text.startsWith(u'[') && text.endsWith(u']');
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

using TOpen = std::function<void(TFormFixture&)>;

void Trigger(TFormFixture& form, const char* action)
{
    form->findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

}  // namespace

Q_DECLARE_METATYPE(TOpen)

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

    // The window opens on the way the player opens it; a modal one is read
    // while it is up.
    QTest::newRow("main window") << TOpen([](TFormFixture&) {}) << "TForm1";
    QTest::newRow("field size dialog") << TOpen([](TFormFixture& form) { Trigger(form, "D10"); }) << "TForm3";
    QTest::newRow("hall of fame") << TOpen([](TFormFixture& form) { Trigger(form, "Halloffame1"); }) << "TForm4";
    QTest::newRow("about box") << TOpen([](TFormFixture& form) { Trigger(form, "About1"); }) << "TAboutBox";
    QTest::newRow("help window") << TOpen([](TFormFixture& form) { Trigger(form, "Index1"); }) << "THelpWindow";
    QTest::newRow("congratulations") << TOpen([](TFormFixture& form) {
        TWinForm win(form.Halls(), form.Form());
        win.ShowModalFor(1, 1, 1);
    }) << "TWinForm";
    QTest::newRow("confirm box") << TOpen([](TFormFixture& form) {
        static_cast<void>(Confirm(form.Form(), QCoreApplication::translate("Test", "Sure?")));
    }) << "QMessageBox";
    QTest::newRow("notice") << TOpen([](TFormFixture& form) { form->ShowNotice(ScreenRefusalText); }) << "QMessageBox";
    QTest::newRow("error box") << TOpen([](TFormFixture&) {
        try {
            throw 1;
        } catch (...) {
            ReportCurrentError();
        }
    }) << "QMessageBox";
}

void TestPseudoLanguage::everyTextIsTranslated()
{
    QFETCH(TOpen, open);
    QFETCH(QString, window);

    TFormFixture form;
    form->show();
    QStringList texts;
    const TModalAnswerer answerer([&](QWidget* modal) {
        if (!modal->inherits(qPrintable(window)))
            return false;
        texts = ShownTexts(*modal);
        modal->close();
        return true;
    });
    open(form);
    if (!answerer.Done()) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits(qPrintable(window)))
                texts = ShownTexts(*top);
    }
    QVERIFY2(!texts.isEmpty(), "the window did not open");
    for (const QString& text : std::as_const(texts))
        QVERIFY2(IsPseudo(text) || IsName(text), qPrintable(QStringLiteral("not translated: \"%1\"").arg(text)));
}

// Run after the windows: a text asked for in a context lupdate did not see
// would stay English in every language.
void TestPseudoLanguage::catalogueHoldsEveryText()
{
    const std::set<TContextText> catalogue = CatalogueTexts();
    QVERIFY2(!catalogue.empty(), "the English catalogue cannot be read");
    QVERIFY(!FAsked.empty());
    for (const auto& [context, text] : FAsked) {
        // Qt's own texts are in Qt's catalogues; the test's own in none.
        if (context.startsWith(u'Q') || context == u"Test")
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
