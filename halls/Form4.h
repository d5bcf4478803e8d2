#pragma once

#include "Levels.h"

#include <QDialog>

#include <array>
#include <vector>

class QFrame;
class QGroupBox;
class QHideEvent;
class QLabel;
class QShowEvent;
class THalls;
class TSoftButt;

// The hall of fame viewer: all nine tables at once, and the way to clear them.
// The labels of the entries exist only while the viewer is up, so every
// showing reads the table afresh.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(THalls& halls, QWidget* owner = nullptr);

    // Ok: closes with modal result 1.
    void SoftButt1Click();
    // Clear: asks, then resets the whole hall of fame and closes with modal
    // result 1. A failed write, or a file another program keeps locked,
    // throws THallsError and leaves the viewer open.
    void SoftButt2Click();

    // The close box and Escape end the showing with modal result 2.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormShow();
    void ReleaseLabels();

    THalls& FHalls;
    // Clear may wait for another program's lock with the message loop
    // running; a second Clear meanwhile must not start inside it.
    bool FClearing = false;
    QFrame* Panel1;
    std::array<QGroupBox*, HallLevelCount> FGroupBoxes{};
    TSoftButt* SoftButt1;
    TSoftButt* SoftButt2;
    std::vector<QLabel*> FLabels;
};
