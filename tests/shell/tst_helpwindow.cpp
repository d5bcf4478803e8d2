/*
 * Drives the help window by context number, by page name and by its links, and checks which page
 * ends up on display. Links are followed by emitting the browser's anchorClicked signal, as a
 * click on the page would, and the page is compared right after, so the window has to handle the
 * signal at once. Failed lookups are judged by the message boxes that an answerer collects. For
 * the language tests a catalogue is installed first, and the browser's source then tells which
 * folder the page came from.
 */
#include "HelpWindow.h"

#include "Catalogues.h"

#include "FindChild.h"
#include "MessageBoxAnswerer.h"
#include "TestMain.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <set>

namespace {

// The links of the page on display, as written in it.
std::set<QString> Links(const QTextBrowser& browser)
{
    // A block is split into fragments wherever the format changes, so a link that is partly bold
    // comes up twice with one address. The set keeps it once, and its fixed order makes the
    // comparison with an expected set independent of the page's layout.
    std::set<QString> links;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QString href = it.fragment().charFormat().anchorHref(); !href.isEmpty())
                links.insert(href);
    return links;
}

}  // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which runs once for each
// row. The test bodies build their own window, so no page or history carries over.
class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void contexts_data();
    void contexts();
    void unknownContext_data();
    void unknownContext();
    void contentsLinksEveryTopic();
    void linksOfEveryPageLead_data();
    void linksOfEveryPageLead();
    void missingLinkIsTold();
    void backReturns();
    void pagesInTheLanguage_data();
    void pagesInTheLanguage();
    void linksFindTheLanguageAgain_data();
    void linksFindTheLanguageAgain();
};

void TestHelpWindow::contexts_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    // The constant is cast because the column is declared as int, and the test library checks the
    // type of what is streamed into a row.
    QTest::newRow("contents") << int(hcContents) << "contents.html"
                              << "Marvolet Help";
    QTest::newRow("rules") << int(hcRules) << "rules.html"
                           << "Game Rules";
    QTest::newRow("playing") << int(hcPlaying) << "playing.html"
                             << "How to Play";
    QTest::newRow("levels") << int(hcLevels) << "levels.html"
                            << "Difficulty Levels";
    QTest::newRow("hall of fame") << int(hcHallOfFame) << "halloffame.html"
                                  << "Hall Of Fame";
    QTest::newRow("keyboard") << int(hcKeyboard) << "keyboard.html"
                              << "Keyboard";
}

void TestHelpWindow::contexts()
{
    QFETCH(int, context);
    QFETCH(QString, page);
    QFETCH(QString, title);
    THelpWindow help;
    QVERIFY(help.ShowContext(context));
    QVERIFY(help.isVisible());
    // The help window must not be modal, or the game could not be played beside it.
    QVERIFY(!help.isModal());
    QCOMPARE(help.CurrentPage(), page);
    const QTextBrowser* browser = Child<QTextBrowser>(help);
    if (!browser)
        return;
    QCOMPARE(browser->documentTitle(), title);
    // A page with a title and next to no text would pass the checks above; more than 100
    // characters rule that out.
    QVERIFY(browser->toPlainText().size() > 100);
}

void TestHelpWindow::unknownContext_data()
{
    QTest::addColumn<int>("context");
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("-2") << -2;
}

void TestHelpWindow::unknownContext()
{
    QFETCH(int, context);
    THelpWindow help;
    // Has to be in place before the call, because the box comes up inside it and waits for an
    // answer.
    TMessageBoxAnswerer boxes;
    QVERIFY(!help.ShowContext(context));
    QCOMPARE(boxes.Captions(), QStringList{QStringLiteral("Quenby Marvolet")});
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("This help topic cannot be found.")});
    QCOMPARE(boxes.Seen()[0].Icon, QMessageBox::NoIcon);
    QVERIFY(!help.isVisible());
    // The window is new, so an unknown context must leave it both hidden and without a page.
    QVERIFY(help.CurrentPage().isEmpty());
}

void TestHelpWindow::contentsLinksEveryTopic()
{
    THelpWindow help;
    help.ShowContents();
    // Compared as a whole: a missing topic fails, and so does an extra link, such as one from the
    // contents to itself.
    const std::set<QString> expected{"rules.html", "playing.html", "levels.html", "halloffame.html", "keyboard.html"};
    const QTextBrowser* browser = Child<QTextBrowser>(help);
    if (!browser)
        return;
    QCOMPARE(Links(*browser), expected);
}

void TestHelpWindow::linksOfEveryPageLead_data()
{
    QTest::addColumn<int>("context");
    // Relies on the contexts being consecutive numbers from hcContents to hcKeyboard. A context
    // added outside that range would not be tested here.
    for (int context = hcContents; context <= hcKeyboard; ++context)
        QTest::newRow(qPrintable(QString::number(context))) << context;
}

void TestHelpWindow::linksOfEveryPageLead()
{
    QFETCH(int, context);
    THelpWindow help;
    QVERIFY(help.ShowContext(context));
    const QString from = help.CurrentPage();
    QTextBrowser* browser = Child<QTextBrowser>(help);
    if (!browser)
        return;
    const std::set<QString> links = Links(*browser);
    // In a set the count is 0 or 1, so this asks whether the link is there at all, however often
    // the page repeats it.
    if (context != hcContents)
        QVERIFY2(links.count(QStringLiteral("contents.html")) == 1, "every topic leads back to the contents");
    for (const QString& link : links) {
        // The link before this one led to another page, so each is followed from the starting page
        // again.
        QVERIFY(help.ShowPage(from));
        emit browser->anchorClicked(QUrl(link));
        QCOMPARE(help.CurrentPage(), link);
    }
}

void TestHelpWindow::missingLinkIsTold()
{
    THelpWindow help;
    QVERIFY(help.ShowContext(hcRules));
    QTextBrowser* browser = Child<QTextBrowser>(help);
    if (!browser)
        return;
    TMessageBoxAnswerer boxes;
    const QString missing = QStringLiteral("This help topic cannot be found.");
    emit browser->anchorClicked(QUrl(QStringLiteral("scoring.html")));
    QCOMPARE(boxes.Texts(), QStringList{missing});
    // A link that leads nowhere must not blank the browser or change the current page.
    QCOMPARE(help.CurrentPage(), QStringLiteral("rules.html"));
    QVERIFY(!browser->toPlainText().isEmpty());

    // An address outside the help gets the same message as a missing page. The answerer's list
    // grows, so two texts are expected now.
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    // The extra parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(boxes.Texts(), (QStringList{missing, missing}));
    QCOMPARE(help.CurrentPage(), QStringLiteral("rules.html"));
}

void TestHelpWindow::backReturns()
{
    THelpWindow help;
    help.ShowContents();
    QTextBrowser* browser = Child<QTextBrowser>(help);
    if (!browser)
        return;
    emit browser->anchorClicked(QUrl(QStringLiteral("levels.html")));
    QCOMPARE(help.CurrentPage(), QStringLiteral("levels.html"));
    QVERIFY(browser->isBackwardAvailable());
    // This is the browser's own step back, made without ShowPage, so the window has to learn of
    // the change from the browser for CurrentPage to be right.
    browser->backward();
    QCOMPARE(help.CurrentPage(), QStringLiteral("contents.html"));
}

void TestHelpWindow::pagesInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("folder");
    // Folders follow the language and not the country, so Austrian German shares "de", while
    // Chinese has a folder with the country in its name. English and the C locale read from the
    // root.
    const std::pair<const char*, const char*> languages[] = {
        {"de_DE", "qrc:/help/de/"},
        {"de_AT", "qrc:/help/de/"},
        {"ja_JP", "qrc:/help/ja/"},
        {"ar_EG", "qrc:/help/ar/"},
        {"zh_CN", "qrc:/help/zh_CN/"},
        {"en_US", "qrc:/help/"},
        {"C", "qrc:/help/"},
        // The game has no catalogue of Dutch, so no pages either.
        {"nl_NL", "qrc:/help/"},
    };
    // Eight locales by six pages make 48 rows, each named after its locale and page.
    for (const auto& [locale, folder] : languages)
        for (const char* page :
             {"contents.html", "rules.html", "playing.html", "levels.html", "halloffame.html", "keyboard.html"})
            QTest::addRow("%s, %s", locale, page) << locale << page << folder;
}

void TestHelpWindow::pagesInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QFETCH(QString, folder);
    // Installed before the window is made, so its pages are looked up in that language. Declared
    // first, it also outlives the window.
    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    THelpWindow help;
    QVERIFY(help.ShowPage(page));
    QTextBrowser* browser = Child<QTextBrowser>(help);
    if (!browser)
        return;
    QCOMPARE(browser->source().toString(), folder + page);
    // Links must stay in the folder: from the German rules page, "contents.html" has to give the
    // contents page under "de" and not the English one.
    for (const QString& link : Links(*browser)) {
        QVERIFY(help.ShowPage(page));
        emit browser->anchorClicked(QUrl(link));
        QCOMPARE(browser->source().toString(), folder + link);
    }
}

// Esperanto, the test's own, has its contents page only.
void TestHelpWindow::linksFindTheLanguageAgain_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");
    QTest::newRow("to a page the language lacks") << "eo"
                                                  << "contents.html"
                                                  << "rules.html"
                                                  << "qrc:/help/rules.html";
    // Esperanto has no rules page, so the English one stands in from the root folder. Resolved
    // against that page, "contents.html" would stay in the root; it must be looked up in the
    // language again and give the page under "eo".
    QTest::newRow("from an English stand-in back into the language") << "eo"
                                                                     << "rules.html"
                                                                     << "contents.html"
                                                                     << "qrc:/help/eo/contents.html";
    QTest::newRow("from a stand-in to another") << "eo"
                                                << "playing.html"
                                                << "levels.html"
                                                << "qrc:/help/levels.html";
    QTest::newRow("German") << "de_DE"
                            << "playing.html"
                            << "levels.html"
                            << "qrc:/help/de/levels.html";
    QTest::newRow("English") << "en_GB"
                             << "rules.html"
                             << "contents.html"
                             << "qrc:/help/contents.html";
}

void TestHelpWindow::linksFindTheLanguageAgain()
{
    QFETCH(QString, locale);
    QFETCH(QString, from);
    QFETCH(QString, link);
    QFETCH(QString, shown);
    TCatalogues catalogues{QLocale(locale)};
    catalogues.Install();
    THelpWindow help;
    QVERIFY(help.ShowPage(from));
    QTextBrowser* browser = Child<QTextBrowser>(help);
    if (!browser)
        return;
    // Makes sure the page really offers the link, or the signal below would stand for a click
    // nobody can make.
    QVERIFY(Links(*browser).count(link) == 1);
    TMessageBoxAnswerer boxes;
    emit browser->anchorClicked(QUrl(link));
    QCOMPARE(boxes.Texts(), QStringList());
    QCOMPARE(browser->source().toString(), shown);
    // The current page is the bare file name, whichever folder it was read from.
    QCOMPARE(help.CurrentPage(), link);
}

MARVOLET_TEST_MAIN(TestHelpWindow, taToolkit)

#include "tst_helpwindow.moc"
