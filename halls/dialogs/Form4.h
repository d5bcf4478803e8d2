#pragma once

#include "Dialog.h"
#include "Levels.h"

#include <array>
#include <vector>

class QFrame;
class QGroupBox;
class QHideEvent;
class QLabel;
class TForm4TestDoor;
class THalls;
class TSoftButt;

// The hall of fame viewer: all nine tables at once, and the way to clear them.
// The labels of the entries exist only while the viewer is up, so every
// showing shows the table in memory afresh. The close box and Escape end a
// showing with mrCancel.
class TForm4 : public TDialogBase {
    Q_OBJECT

public:
    explicit TForm4(THalls& halls, QWidget* owner = nullptr);

    // Reads the file, which other copies of the game may have changed since,
    // then shows the viewer modally and returns the modal result; where the
    // file can't be read it shows the table in memory. mrCancel, unshown,
    // when the program was asked to end during the read.
    int ShowModal();

protected:
    void hideEvent(QHideEvent* event) override;

private slots:
    // Ok: closes with mrOk.
    void SoftButt1Click();
    // Clear: asks, then resets the whole hall of fame and closes with mrOk.
    // A failed write, or a file another program keeps locked, throws
    // THallsError and leaves the viewer open.
    void SoftButt2Click();

private:
    friend class TForm4TestDoor;

    void FormShow() override;
    void ReleaseLabels();
    // What a screen reader reads of a row: the name label tells the place,
    // the name and the time, the time label the time in seconds.
    void NameRow(QLabel& name, QLabel& time, int place, const QString& player, int seconds) const;

    THalls& FHalls;
    QFrame* Panel1;
    std::array<QGroupBox*, HallLevelCount> FGroupBoxes{};
    TSoftButt* SoftButt1;
    TSoftButt* SoftButt2;
    std::vector<QLabel*> FLabels;
};
