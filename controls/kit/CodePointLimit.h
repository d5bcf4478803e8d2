#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Keeps a line edit's text to at most a number of whole characters, counted as
// Unicode code points, so that a character outside the Basic Multilingual
// Plane counts once and is never cut into half of a surrogate pair (the edit's
// own maximum length counts UTF-16 units). A change that would overflow keeps
// the text around it and loses the end of what it put in, the way a typed
// character past the limit is refused and a long paste is cut.
class TCodePointLimit : public QValidator {
    Q_OBJECT

public:
    // Installs itself on edit, which owns it.
    TCodePointLimit(QLineEdit* edit, int maxCodePoints);

    State validate(QString& input, int& pos) const override;

private:
    int FMaxCodePoints;
    // The text the edit held before the change being validated: the part of
    // the new text that differs from it is what the change put in.
    QString FHeld;
};
