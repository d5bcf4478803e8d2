#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// The application-wide watch behind TModalAnswerer: it sees every modal
// window shown or activated and offers it to the answer once the window's
// showing has finished, from a queued call.
class TModalWatch : public QObject {
public:
    explicit TModalWatch(std::function<bool(QWidget*)> answer);
    ~TModalWatch() override;

    [[nodiscard]] bool Done() const { return FDone; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Offers shown, or the active modal window when shown is null, unless it
    // is no longer the modal window up.
    void Offer(QPointer<QWidget> shown);
    void OfferLater(QWidget* shown);

    std::function<bool(QWidget*)> FAnswer;
    bool FDone = false;
    bool FAnswering = false;
};
