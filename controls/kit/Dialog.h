#pragma once

#include <QDialog>

class QKeyEvent;
class QShowEvent;

// What a dialog does with Escape (or the platform's cancel key), Enter and
// Return: leaves them to QDialog, which rejects or presses the default button,
// or swallows them, having neither a default nor a cancel button.
enum TDialogKeys {
    dkAnswered,
    dkSwallowed,
};

// What every dialog of the program shares: a cancelled showing ends with
// mrCancel, the dialog keys are answered or swallowed as the dialog says, and
// FormShow() runs at the start of every showing.
class TDialogBase : public QDialog {
    Q_OBJECT

public:
    explicit TDialogBase(QWidget* owner, Qt::WindowFlags flags, TDialogKeys keys = dkAnswered);

    // Escape, the close box and anything else that gives up on the dialog.
    void reject() override;

protected:
    // Runs on every showing, before the dialog appears; not when it only
    // comes back from the task bar.
    virtual void FormShow();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TDialogKeys FKeys;
};
