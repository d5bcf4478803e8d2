#include "SoftPann.h"

#include "AccessibleRole.h"
#include "SoftFrame.h"

#include <QPaintEvent>
#include <QPainter>

TSoftPann::TSoftPann(QWidget* parent) : QFrame(parent)
{
    // A screen reader announces a panel by its name; a plain frame would read
    // as a window frame of its own.
    InstallAccessibleRole(staticMetaObject, QAccessible::Pane);
    setAutoFillBackground(true);
    setLineWidth(1);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void TSoftPann::SetBevelOuter(TBevelCut value)
{
    if (value == FBevelOuter)
        return;
    FBevelOuter = value;
    switch (FBevelOuter) {
    case bvNone:
    case bvSpace:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    update();
}

void TSoftPann::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (FBevelOuter == bvNone)
        return;
    QPainter p(this);
    if (FBevelOuter == bvLowered)
        SoftFrame::DrawSunken(p, width(), height());
    else
        SoftFrame::DrawRaised(p, width(), height());
}
