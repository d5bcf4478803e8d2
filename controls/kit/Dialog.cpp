#include "Dialog.h"

#include "AccessibleRole.h"
#include "ModalResult.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShowEvent>

namespace {

bool IsDialogKey(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Cancel) || event.key() == Qt::Key_Escape || event.key() == Qt::Key_Return
           || event.key() == Qt::Key_Enter;
}

}  // namespace

TDialogBase::TDialogBase(QWidget* owner, Qt::WindowFlags flags, TDialogKeys keys) : QDialog(owner, flags), FKeys(keys)
{
    // The dialogs group their contents in plain frames.
    InstallFrameRoles();
}

void TDialogBase::reject()
{
    done(mrCancel);
}

void TDialogBase::FormShow()
{
}

void TDialogBase::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window coming back from the task bar, not a
    // new showing.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TDialogBase::keyPressEvent(QKeyEvent* event)
{
    // Only keys the focused child left unaccepted travel up to here, so an editor that uses Return
    // itself keeps it.
    if (FKeys == dkSwallowed && IsDialogKey(*event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
