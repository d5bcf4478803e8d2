#include "WindowFocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TWindowFocus::TWindowFocus(QWidget& mainWindow) : FMainWindow(mainWindow)
{
    qApp->installEventFilter(this);
}

TWindowFocus::~TWindowFocus()
{
    qApp->removeEventFilter(this);
}

bool TWindowFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow())
        return false;
    if (event->type() == QEvent::Show) {
        if (window == &FMainWindow)
            FMainWindow.activateWindow();
        return false;
    }
    // The dialog has left the screen, and with it the modality that held
    // back the window beneath; menus and tool tips give the focus back by
    // themselves.
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (window->windowType() == Qt::Dialog && owner && owner->isVisible())
        owner->activateWindow();
    return false;
}
