#pragma once

#include <QToolButton>

class QEnterEvent;
class QEvent;
class QHideEvent;
class QShowEvent;
class QMouseEvent;
class QPaintEvent;
class QPixmap;

// A picture button with a soft three-dimensional frame: raised, sunken while the
// left mouse button is held on it, and with a dotted rectangle when hovered (if
// ShowFocusRing is on). "Flat" is the toolkit's autoRaise: a flat button shows
// its frame only while hovered. It never takes the keyboard focus; a shortcut
// (the toolkit's, as Alt and a letter) clicks it from the keyboard.
class TSoftButt : public QToolButton {
    Q_OBJECT

public:
    explicit TSoftButt(QWidget* parent = nullptr);

    // Read and written directly: a change shows at the next painting.
    [[nodiscard]] bool ShowFocusRing() const { return FShowFocusRing; }
    void SetShowFocusRing(bool value) { FShowFocusRing = value; }

    // Shows picture at its own device-independent size.
    void SetGlyph(const QPixmap& picture);

protected:
    bool event(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The pushed state: the left mouse button went down on the button and is
    // still held with the pointer inside. Being down through setDown or checked,
    // or being disabled, is not pushed.
    [[nodiscard]] bool Pushed() const;

    // Sets the hover from where the pointer is now. Enter and leave events do
    // not reach a window while a modal one blocks it, so the pointer may have
    // left while the button could not hear of it.
    void FollowPointer();

    bool FShowFocusRing = true;
    bool FHover = false;
    bool FMouseHeld = false;
};
