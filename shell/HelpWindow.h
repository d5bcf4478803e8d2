#pragma once

#include "Dialog.h"

class QPushButton;
class QTextBrowser;
class QUrl;

// Context numbers of the help topics.
enum THelpContext : int {
    hcContents = 1,
    hcRules = 2,
    hcPlaying = 3,
    hcLevels = 4,
    hcHallOfFame = 5,
    hcKeyboard = 6,
};

// The game's own help: pages built into the program, shown in a window that
// stays open beside the game without blocking it.
class THelpWindow : public TDialogBase {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the topic of a context number. A number without a topic is told
    // in a message box; the window then stays as it was. False in that case.
    bool ShowContext(int context);
    void ShowContents();

    // Shows a page of the built-in help by its file name ("rules.html"), in
    // the catalogue's language where that page is translated, else in English.
    // A page that does not exist is told like an unknown context.
    bool ShowPage(const QString& page);

    // The page on display, as its file name; empty before the first one.
    [[nodiscard]] QString CurrentPage() const;

private slots:
    void OpenLink(const QUrl& link);

private:
    bool ShowUrl(const QUrl& url);

    QTextBrowser* FBrowser;
    QPushButton* FContentsButton;
    QPushButton* FBackButton;
    QPushButton* FCloseButton;
};
