#include "ModalWatch.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QEvent>

#include <utility>

namespace {

// Closes a modal window whose answer left it open, so that its exec() returns.
void CloseLeftOpen(QWidget& modal)
{
    qWarning() << &modal << "was left open by the answer that took it; closing it";
    if (auto* dialog = qobject_cast<QDialog*>(&modal))
        dialog->reject();
    else
        modal.close();
}

}  // namespace

TModalWatch::TModalWatch(std::function<bool(QWidget*)> answer) : FAnswer(std::move(answer))
{
    qApp->installEventFilter(this);
    OfferLater(nullptr);
}

TModalWatch::~TModalWatch()
{
    qApp->removeEventFilter(this);
}

bool TModalWatch::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal())
            OfferLater(widget);
    }
    return false;
}

void TModalWatch::OfferLater(QWidget* shown)
{
    // A window is a modal one of the application only once show() has
    // returned; the queued call runs after that, and dies with the watch.
    QMetaObject::invokeMethod(
        this, [this, shown = QPointer<QWidget>(shown)] { Offer(shown); }, Qt::QueuedConnection);
}

void TModalWatch::Offer(QPointer<QWidget> shown)
{
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (FDone || FAnswering || !modal || !modal->isVisible() || (shown && shown != modal))
        return;
    FAnswering = true;
    const bool done = FAnswer(modal);
    FAnswering = false;
    if (!done)
        return;
    FDone = true;
    qApp->removeEventFilter(this);
    if (modal && modal->isVisible() && modal == QApplication::activeModalWidget())
        CloseLeftOpen(*modal);
}
