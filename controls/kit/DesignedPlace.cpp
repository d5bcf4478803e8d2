#include "DesignedPlace.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QStyle>
#include <QWidget>

namespace {

// Lives as long as its widget and watches the widget's parent, whose size
// and direction decide where the designed place lies.
class TDesignedPlace : public QObject {
public:
    TDesignedPlace(QWidget& widget, QWidget& parent) : QObject(&widget), FWidget(widget)
    {
        parent.installEventFilter(this);
    }

    void Set(const QRect& place)
    {
        FPlace = place;
        Place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget moved to another parent keeps the place it was last given.
        if (watched == FWidget.parentWidget()
            && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
            Place();
        return QObject::eventFilter(watched, event);
    }

private:
    void Place()
    {
        const QWidget& parent = *FWidget.parentWidget();
        FWidget.setGeometry(QStyle::visualRect(parent.layoutDirection(), parent.rect(), FPlace));
    }

    QWidget& FWidget;
    QRect FPlace;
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
