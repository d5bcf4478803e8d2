#include "HelpWindow.h"

#include "Boxes.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, const char*>, 6> Topics{{
    {hcContents, "contents.html"},
    {hcRules, "rules.html"},
    {hcPlaying, "playing.html"},
    {hcLevels, "levels.html"},
    {hcHallOfFame, "halloffame.html"},
    {hcKeyboard, "keyboard.html"},
}};

const QString HelpRoot = QStringLiteral("qrc:/help/");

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

    FBackButton->setEnabled(false);
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBackButton, &QPushButton::setEnabled);
    connect(FBackButton, &QPushButton::clicked, FBrowser, &QTextBrowser::backward);
    connect(FContentsButton, &QPushButton::clicked, this, ReportingSlot(this, &THelpWindow::ShowContents));
    connect(FCloseButton, &QPushButton::clicked, this, &THelpWindow::close);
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
    return ShowUrl(QUrl(HelpRoot + page));
}

QString THelpWindow::CurrentPage() const
{
    return FBrowser->source().fileName();
}

void THelpWindow::OpenLink(const QUrl& link)
{
    ShowUrl(FBrowser->source().resolved(link));
}

bool THelpWindow::ShowUrl(const QUrl& url)
{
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
