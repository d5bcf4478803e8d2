/*
 * Finds help pages among the program's resources and shows them in a browser with Contents, Back
 * and Close buttons. A context number becomes a file name, PageUrl turns that name into an address
 * in the catalogue's language or in English, and ShowUrl checks that the page exists before the
 * browser gets it. Followed links pass the same check, while Back uses the browser's own history.
 */
#include "HelpWindow.h"

#include "Boxes.h"
#include "Catalogues.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A number without a row here is told as a missing topic by ShowContext, so a new context needs a
// row and a larger array size.
constexpr std::array<std::pair<int, const char*>, 6> Topics{{
    {hcContents, "contents.html"},
    {hcRules, "rules.html"},
    {hcPlaying, "playing.html"},
    {hcLevels, "levels.html"},
    {hcHallOfFame, "halloffame.html"},
    {hcKeyboard, "keyboard.html"},
}};

const QString HelpRoot = QStringLiteral("qrc:/help/");

// A page in the catalogue's language where it has one ("pt_BR/", then "pt/"),
// else the English page, so that a partly translated help still reads whole.
QUrl PageUrl(const QString& page)
{
    const QString language = TCatalogues::Language();
    if (!language.isEmpty()) {
        // QLocale fills in a territory when the language has none: "de" gives "de_DE", so de_DE/
        // is tried first and then de/.
        const QString name = QLocale(language).name();
        for (const QString& folder : {name, name.section(QLatin1Char('_'), 0, 0)}) {
            const QString path = QStringLiteral("/help/") + folder + QLatin1Char('/') + page;
            // QFile takes a resource path after ":", the browser takes the same path after "qrc:".
            if (QFile::exists(QLatin1Char(':') + path))
                return QUrl(QStringLiteral("qrc:") + path);
        }
    }
    return QUrl(HelpRoot + page);
}

void TellMissingTopic(QWidget* parent)
{
    ShowMessage(parent, THelpWindow::tr("This help topic cannot be found."));
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent)
    : TDialogBase(parent, Qt::Dialog),
      FBrowser(new QTextBrowser(this)),
      FContentsButton(new QPushButton(tr("&Contents"), this)),
      FBackButton(new QPushButton(tr("&Back"), this)),
      FCloseButton(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Marvolet Help"));
    setModal(false);
    resize(520, 440);

    // Links are followed here so that a link to a missing page is told
    // instead of leaving an empty page behind.
    FBrowser->setOpenLinks(false);
    connect(FBrowser, &QTextBrowser::anchorClicked, this, ReportingSlot(this, &THelpWindow::OpenLink));

    // There is no history yet; backwardAvailable switches the button from here on.
    FBackButton->setEnabled(false);
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBackButton, &QPushButton::setEnabled);
    connect(FBackButton, &QPushButton::clicked, FBrowser, &QTextBrowser::backward);
    connect(FContentsButton, &QPushButton::clicked, this, ReportingSlot(this, &THelpWindow::ShowContents));
    connect(FCloseButton, &QPushButton::clicked, this, &THelpWindow::close);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of them.
    for (QPushButton* button : {FContentsButton, FBackButton, FCloseButton})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FContentsButton);
    buttons->addWidget(FBackButton);
    buttons->addStretch();
    buttons->addWidget(FCloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(FBrowser);
}

bool THelpWindow::ShowContext(int context)
{
    const auto topic =
        std::find_if(Topics.begin(), Topics.end(), [context](const auto& entry) { return entry.first == context; });
    if (topic == Topics.end()) {
        // While the help window is hidden, the message belongs to its parent instead.
        TellMissingTopic(isVisible() ? this : parentWidget());
        return false;
    }
    return ShowPage(QString::fromLatin1(topic->second));
}

void THelpWindow::ShowContents()
{
    ShowContext(hcContents);
}

bool THelpWindow::ShowPage(const QString& page)
{
    return ShowUrl(PageUrl(page));
}

QString THelpWindow::CurrentPage() const
{
    return FBrowser->source().fileName();
}

void THelpWindow::OpenLink(const QUrl& link)
{
    // A link between pages is a page's name, found again in the language,
    // so that an English page standing in for a missing one leads back into it.
    const QUrl target = FBrowser->source().resolved(link);
    // The link is tested as written, because the resolved target already has a scheme.
    // "rules.html#top" looks up rules.html again and gets its fragment "top" back; a link with a
    // folder or a scheme of its own goes to ShowUrl as resolved.
    if (target.scheme() == QLatin1String("qrc") && link.isRelative() && !link.path().contains(QLatin1Char('/'))) {
        QUrl page = PageUrl(target.fileName());
        page.setFragment(target.fragment());
        ShowUrl(page);
        return;
    }
    ShowUrl(target);
}

bool THelpWindow::ShowUrl(const QUrl& url)
{
    // The path leaves out the fragment, so "#top" doesn't disturb the file test. Failing before
    // setSource keeps the current page and the history as they were.
    if (url.scheme() != QLatin1String("qrc") || !QFile::exists(QLatin1Char(':') + url.path())) {
        TellMissingTopic(isVisible() ? this : parentWidget());
        return false;
    }
    FBrowser->setSource(url);
    show();
    raise();
    activateWindow();
    return true;
}
