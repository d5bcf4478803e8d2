#pragma once

#include "Dialog.h"

#include <QMargins>
#include <QSize>

class QFrame;
class QGroupBox;
class QLabel;
class QResizeEvent;
class TGame;
class TSoftButt;
class TSoftPann;
class TSpinEdit;

// The field size dialog of the custom level. Its edits keep their values
// between showings. Ok takes the size into the game, when the screen can show
// it, and ends the showing with mrOk; the close box is the only other way
// out and ends it with mrCancel, leaving the game alone. Enter and Escape do
// nothing: the dialog has neither a default nor a cancel button.
class TForm3 : public TDialogBase {
    Q_OBJECT

public:
    // The window's size, frame and caption included, on the desktop the
    // layout was made for. The client gets the size that desktop's frame
    // leaves, and every desktop draws its own frame around it; the first
    // placement centres that real frame.
    static constexpr QSize OuterSize{137, 203};
    // The frame of that desktop: a sizeable border all round, the caption
    // above the client.
    static constexpr int DesignBorder = 4;
    static constexpr int DesignCaption = 19;
    static constexpr QMargins DesignFrame{DesignBorder, DesignBorder + DesignCaption, DesignBorder, DesignBorder};
    static constexpr QSize ClientSize = OuterSize.shrunkBy(DesignFrame);

    explicit TForm3(TGame& game, QWidget* owner = nullptr);

    // 1 once the last showing has accepted a size, 0 from the start of a
    // showing. Only the tests read it: the caller goes by the modal result.
    [[nodiscard]] int Tag() const { return FTag; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void SoftButt1Click();

private:
    void FormShow() override;

    TGame& FGame;
    int FTag = 0;
    TSoftPann* SoftPann1;
    QGroupBox* GroupBox2;
    QLabel* Label1;
    TSpinEdit* SpinEdit1;
    QFrame* Bevel1;
    QLabel* Label2;
    TSpinEdit* SpinEdit2;
    TSoftButt* SoftButt1;
};
