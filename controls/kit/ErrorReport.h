#pragma once

#include <utility>

class QString;

// The general error box: a critical message box over the active window,
// captioned with the application title, with one OK button.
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

// A slot for connect() that runs receiver's handler through ReportErrors.
template <typename TReceiver>
[[nodiscard]] auto ReportingSlot(TReceiver* receiver, void (TReceiver::*handler)())
{
    return [receiver, handler] { ReportErrors([receiver, handler] { (receiver->*handler)(); }); };
}
