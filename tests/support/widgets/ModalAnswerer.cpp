#include "ModalAnswerer.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QPointer>
#include <QTimer>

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

TModalAnswerer::TModalAnswerer(std::function<bool(QWidget*)> answer) : FPoll(std::make_unique<QTimer>())
{
    QTimer* poll = FPoll.get();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !answer(modal))
            return;
        poll->stop();
        if (modal && modal->isVisible() && modal == QApplication::activeModalWidget())
            CloseLeftOpen(*modal);
    });
    poll->start();
}

TModalAnswerer::TModalAnswerer(TModalAnswerer&&) noexcept = default;
TModalAnswerer& TModalAnswerer::operator=(TModalAnswerer&&) noexcept = default;
TModalAnswerer::~TModalAnswerer() = default;

bool TModalAnswerer::Done() const
{
    return FPoll && !FPoll->isActive();
}
