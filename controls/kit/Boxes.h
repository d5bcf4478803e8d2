#pragma once

#include <utility>

class QString;
class QWidget;

// The program's boxes, each centred on the screen of the window it is shown
// over, with one rule for the caption and the icon: a message has the
// application title and no icon, an error the application title and the
// critical icon, a confirmation "Confirm" and the question icon.

// A message the program expects to give, with one OK button, over parent (or
// over no window when parent is null).
void ShowMessage(QWidget* parent, const QString& text);

// Asks before something that cannot be undone, with OK, the default, and
// Cancel, which Escape and the close box also answer. True for OK.
[[nodiscard]] bool Confirm(QWidget* parent, const QString& question);

// The general error box: a critical box over the active window, with one OK
// button.
void ShowErrorBox(const QString& message);

// Shows the exception being handled in the general error box: the text of a
// std::exception, a fixed sentence for anything else. Only for catch blocks.
void ReportCurrentError();

// Runs handler and shows any error that leaves it in the general error box;
// the program goes on with the state the handler had reached. Every handler
// that can fail runs through here, at its connection: an exception must not
// pass through Qt's own frames between a signal and its slot, which are not
// built to be unwound.
template <typename THandler>
void ReportErrors(THandler&& handler)
{
    try {
        std::forward<THandler>(handler)();
    } catch (...) {
        ReportCurrentError();
    }
}

// A slot for connect() that runs receiver's handler through ReportErrors,
// with the signal's arguments.
template <typename TReceiver, typename... TArgs>
[[nodiscard]] auto ReportingSlot(TReceiver* receiver, void (TReceiver::*handler)(TArgs...))
{
    return [receiver, handler](TArgs... args) { ReportErrors([&] { (receiver->*handler)(args...); }); };
}
