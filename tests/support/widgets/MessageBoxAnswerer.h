#pragma once

#include "ModalAnswerer.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

// What a message box showed when it was answered.
struct TSeenBox {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    int ButtonCount = 0;
};

// Answers every message box that comes up while it lives by pressing its OK
// button, and keeps what each one showed, in order. Other modal windows are
// left to other answerers.
class TMessageBoxAnswerer {
public:
    TMessageBoxAnswerer();
    TMessageBoxAnswerer(const TMessageBoxAnswerer&) = delete;
    TMessageBoxAnswerer& operator=(const TMessageBoxAnswerer&) = delete;

    [[nodiscard]] const QList<TSeenBox>& Seen() const { return FSeen; }
    [[nodiscard]] QStringList Texts() const;
    [[nodiscard]] QStringList Captions() const;

private:
    [[nodiscard]] QStringList Each(QString TSeenBox::*field) const;

    QList<TSeenBox> FSeen;
    TModalAnswerer FAnswerer;
};
