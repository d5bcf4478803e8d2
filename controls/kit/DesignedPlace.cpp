#include "DesignedPlace.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QStyle>
#include <QWidget>

namespace {

// Lives as long as its widget and watches the widget and its parent, whose
// size and direction decide where the designed place lies.
class TDesignedPlace : public QObject {
public:
    TDesignedPlace(QWidget& widget, QWidget& parent) : QObject(&widget), FWidget(widget)
    {
        parent.installEventFilter(this);
        widget.installEventFilter(this);
    }

    void Set(const QRect& place)
    {
        FCorner = place.topLeft();
        Place(place.size());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget that sizes itself (a counter given more digits) keeps the
        // size it took, and the side it starts from; a widget moved to another
        // parent keeps the place it was last given.
        const bool parentChanged =
            watched == FWidget.parentWidget()
            && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange);
        const bool resized = watched == &FWidget && event->type() == QEvent::Resize;
        if (!FPlacing && (parentChanged || resized))
            Place(FWidget.size());
        return QObject::eventFilter(watched, event);
    }

private:
    void Place(QSize size)
    {
        const QWidget& parent = *FWidget.parentWidget();
        FPlacing = true;
        FWidget.setGeometry(QStyle::visualRect(parent.layoutDirection(), parent.rect(), QRect(FCorner, size)));
        FPlacing = false;
    }

    QWidget& FWidget;
    // The designed corner, top left in a left-to-right window.
    QPoint FCorner;
    bool FPlacing = false;
};

}  // namespace

void PlaceAsDesigned(QWidget& widget, const QRect& place)
{
    QWidget* parent = widget.isWindow() ? nullptr : widget.parentWidget();
    if (!parent) {
        widget.setGeometry(place);
        return;
    }
    TDesignedPlace* placed = nullptr;
    for (QObject* child : widget.children())
        if (auto* earlier = dynamic_cast<TDesignedPlace*>(child))
            placed = earlier;
    if (!placed)
        placed = new TDesignedPlace(widget, *parent);
    placed->Set(place);
}
