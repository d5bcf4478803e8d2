#pragma once

#include "Dialog.h"
#include "Levels.h"

#include <array>
#include <vector>

class QFrame;
class QGroupBox;
class QHideEvent;
class QLabel;
class THalls;
class TSoftButt;

// The hall of fame viewer: all nine tables at once, and the way to clear them.
// The labels of the entries exist only while the viewer is up, so every
// showing reads the table afresh. The close box and Escape end a showing
// with mrCancel.
class TForm4 : public TDialogBase {
    Q_OBJECT

public:
    explicit TForm4(THalls& halls, QWidget* owner = nullptr);

    // Ok: closes with mrOk.
    void SoftButt1Click();
    // Clear: asks, then resets the whole hall of fame and closes with mrOk.
    // A failed write, or a file another program keeps locked, throws
    // THallsError and leaves the viewer open.
    void SoftButt2Click();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void FormShow() override;
    void ReleaseLabels();

    THalls& FHalls;
    QFrame* Panel1;
    std::array<QGroupBox*, HallLevelCount> FGroupBoxes{};
    TSoftButt* SoftButt1;
    TSoftButt* SoftButt2;
    std::vector<QLabel*> FLabels;
};
