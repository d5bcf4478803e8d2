#pragma once

#include <QSpinBox>

#include <functional>

class QKeyEvent;
class QString;
class TSpinEditTestDoor;

// A numeric edit with up and down arrows that, like a plain edit, lets any
// run of digits be typed: the range is applied when the edit loses the focus
// or is stepped, not while the player types. Enter is no command here: it
// beeps and leaves the text as it stands.
class TSpinEdit : public QSpinBox {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The number the edit holds as typed, with no range applied; text that is
    // not a number reads as the minimum. A number too long for an int reads
    // as the largest int, so that it still counts as too large.
    [[nodiscard]] int TypedValue() const;

protected:
    [[nodiscard]] QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    [[nodiscard]] int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TSpinEditTestDoor;

    // How Enter makes itself heard: the system's beep, unless a test listens.
    std::function<void()> FBeep;
};
