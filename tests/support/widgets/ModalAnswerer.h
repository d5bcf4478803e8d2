#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class TModalWatch;

// Answers the modal windows that come up while it lives: each time a modal
// window is shown or activated, and once for one already up when the answerer
// is made, it hands the window to the answer from a queued call, inside the
// window's own event loop, until the answer says it is done. Going out of
// scope stops it, so no answer outlives the test that set it up.
//
// An answer never runs inside itself, so a modal window that comes up while an
// answer runs needs an answerer of its own.
class TModalAnswerer {
public:
    // answer returns true once it is done; false, for a window it leaves to
    // others or when it means to answer more, keeps it watching.
    explicit TModalAnswerer(std::function<bool(QWidget*)> answer);
    TModalAnswerer(TModalAnswerer&&) noexcept;
    TModalAnswerer& operator=(TModalAnswerer&&) noexcept;
    ~TModalAnswerer();

    // Whether an answer has said it was done.
    [[nodiscard]] bool Done() const;

private:
    std::unique_ptr<TModalWatch> FWatch;
};

// Answers the first modal window of type TWindow once with act. Should act
// leave the window open, as a failed check inside it does, the window is
// closed so that the test goes on to report the failure instead of hanging.
template <class TWindow = QWidget, class TAct>
[[nodiscard]] TModalAnswerer AnswerModal(TAct act)
{
    return TModalAnswerer([act = std::move(act)](QWidget* modal) mutable {
        auto* window = qobject_cast<TWindow*>(modal);
        if (!window)
            return false;
        act(window);
        return true;
    });
}
