#pragma once

#include <vector>

class QAction;
class QPixmap;
class QWidget;
class TAboutBox;
class TForm1;
class TForm3;
class TForm4;
class THelpWindow;
class TWinForm;

// The tests' one way into the main window past what a player reaches: its
// pictures, its level items, and the windows it owns.
class TForm1TestDoor {
public:
    // The picture a set cell shows, or a clear one.
    [[nodiscard]] static const QPixmap& CellPicture(const TForm1& form, bool set);

    // The menu item of a level 1 … 10.
    [[nodiscard]] static QAction* LevelItem(const TForm1& form, int level);

    // The windows the main window owns, made here if the program has not yet
    // needed them, as it makes them on first use.
    [[nodiscard]] static TForm3& FieldSizeDialog(TForm1& form);
    [[nodiscard]] static TWinForm& CongratulationsDialog(TForm1& form);
    [[nodiscard]] static TForm4& HallOfFameViewer(TForm1& form);
    [[nodiscard]] static TAboutBox& AboutBox(TForm1& form);
    [[nodiscard]] static THelpWindow& HelpWindow(TForm1& form);

    // The windows of those made so far, in the order above.
    [[nodiscard]] static std::vector<QWidget*> MadeWindows(const TForm1& form);
};
