/*
 * Draws a tool button through the style and then lays its own frame over it. The mouse, show and
 * hide handlers maintain two flags, hover and left button held, and paintEvent chooses between no
 * frame, a sunken one and a raised one from them. FollowPointer corrects the hover flag from the
 * real pointer position when enter and leave events may have been missed.
 */
#include "SoftButt.h"

#include "SoftFrame.h"

#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QHideEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

TSoftButt::TSoftButt(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(35, 25);
}

void TSoftButt::SetGlyph(const QPixmap& picture)
{
    setIcon(QIcon(picture));
    // A picture of 32 × 32 pixels at ratio 2 is shown 16 × 16, not scaled up.
    setIconSize(picture.deviceIndependentSize().toSize());
}

bool TSoftButt::event(QEvent* e)
{
    // A window becomes active again after a modal one closes, which is when the hover flag may be
    // out of date.
    if (e->type() == QEvent::WindowActivate)
        FollowPointer();
    return QToolButton::event(e);
}

void TSoftButt::FollowPointer()
{
    const bool over = isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
    if (over == FHover)
        return;
    FHover = over;
    update();
}

void TSoftButt::enterEvent(QEnterEvent* /*e*/)
{
    FHover = true;
    update();
}

void TSoftButt::leaveEvent(QEvent* /*e*/)
{
    FHover = false;
    update();
}

void TSoftButt::mousePressEvent(QMouseEvent* e)
{
    // Set before the base class, which repaints the pressed button at once.
    if (e->button() == Qt::LeftButton)
        FMouseHeld = true;
    QToolButton::mousePressEvent(e);
}

void TSoftButt::mouseReleaseEvent(QMouseEvent* e)
{
    // Cleared before the base class, whose click handlers may open a modal
    // window or throw.
    if (e->button() == Qt::LeftButton)
        FMouseHeld = false;
    QToolButton::mouseReleaseEvent(e);
}

void TSoftButt::showEvent(QShowEvent* e)
{
    QToolButton::showEvent(e);
    FollowPointer();
}

void TSoftButt::hideEvent(QHideEvent* e)
{
    // A button hidden while held may not get the release, so both flags are cleared here and it
    // does not come back looking pushed.
    FMouseHeld = false;
    FHover = false;
    QToolButton::hideEvent(e);
}

bool TSoftButt::Pushed() const
{
    return FMouseHeld && isDown() && isEnabled();
}

void TSoftButt::paintEvent(QPaintEvent* /*e*/)
{
    {
        // The inner block ends this painter before the next one starts, since a widget takes one
        // active painter at a time.
        QStylePainter base(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // Like a speed button: the picture alone is centred, and a caption goes
        // beside it only when there is one.
        if (option.toolButtonStyle == Qt::ToolButtonIconOnly && !option.text.isEmpty() && !option.icon.isNull())
            option.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
        else if (option.icon.isNull() && !option.text.isEmpty())
            option.toolButtonStyle = Qt::ToolButtonTextOnly;
        base.drawComplexControl(QStyle::CC_ToolButton, option);
    }
    // This test comes before the pushed one, so a flat button without hover has no frame even
    // while held.
    if (autoRaise() && !FHover)
        return;
    QPainter p(this);
    const int w = width(), h = height();
    if (Pushed()) {
        SoftFrame::DrawSunken(p, w, h);
        return;
    }
    // The right and bottom limits are exclusive: at 35 × 25 the dots run from (2, 2) to (31, 21),
    // inside the frame.
    if (FHover && FShowFocusRing)
        SoftFrame::DrawFocusDots(p, 2, 2, w - 3, h - 3);
    SoftFrame::DrawRaised(p, w, h);
}
