#pragma once

#include "Dialog.h"

#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class THalls;
class TSoftButt;

// The congratulations dialog: tells the place a won game earned, asks for the
// player's name and enters the result into the hall of fame. Made once, with
// the main window as owner, and shown again for every ranked win. Only Ok
// with a name, or the window manager's close, ends a showing; the close enters
// nothing and ends it with mrCancel. Enter and Escape do nothing: there is no
// default and no cancel button, and the place would be lost to one key press.
class TWinForm : public TDialogBase {
    Q_OBJECT

public:
    // The window's outer size, frame and caption included: the frame the
    // platform reports is taken out of the client area, so that without one
    // (offscreen, a bare X server) the client area is the whole of it.
    static constexpr int OuterWidth = 266;
    static constexpr int OuterHeight = 204;

    TWinForm(THalls& halls, QWidget* owner);

    // Shows the dialog modally for a game of level 1 … 9 won in the given
    // seconds and returns the modal result. The time is ranked in the file as
    // it reads now; one that earns no place shows nothing and gives mrCancel.
    int ShowModalFor(int level, std::int32_t seconds);
    // The same for a place the caller has just found with THalls::RankPlace.
    int ShowModalFor(int level, std::int32_t seconds, int place);

    // The place the game of the current or last showing earned, 0 for none.
    // Only the tests read it; the player reads it in the label.
    [[nodiscard]] int RankPlace() const { return FRankPlace; }

private slots:
    void SoftButt1Click();

private:
    void FormShow() override;

    QLabel* const Label1;
    QLabel* const Label2;
    QFrame* const Panel1;
    QLabel* const Label3;
    QLineEdit* const Edit1;
    TSoftButt* const SoftButt1;

    THalls& FHalls;
    int FLevel = 0;
    std::int32_t FSeconds = 0;
    // The place lives with the dialog because only its showing reads it: the
    // label tells it. The Ok button ranks again in the file as it is then.
    int FRankPlace = 0;
};
