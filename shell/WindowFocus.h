#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Without a window manager nobody hands the keyboard focus to a window, so
// the program's windows take it themselves: the main window when it is
// shown, and the window a dialog was opened over when the dialog closes.
// Under a window manager these requests ask for what the manager does anyway.
class TWindowFocus : public QObject {
    Q_OBJECT

public:
    explicit TWindowFocus(QWidget& mainWindow);
    ~TWindowFocus() override;
    TWindowFocus(const TWindowFocus&) = delete;
    TWindowFocus& operator=(const TWindowFocus&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FMainWindow;
};
