#pragma once

#include "Dialog.h"

class QFrame;
class QLabel;
class TSoftButt;

// The about box: the program's name, version and maker's notice. Ok ends a
// showing with mrOk, the close box and Escape with mrCancel.
class TAboutBox : public TDialogBase {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

private slots:
    void SoftButt1Click();

private:
    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    // The maker's notice: one line with the small picture set into it.
    QLabel* Copyright = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Comments = nullptr;
    TSoftButt* SoftButt1 = nullptr;
};
