/*
 * Forwards calls from tests to the main window's own members, keeping no state here. The dialog
 * accessors go through the form's accessors of the same names, while MadeWindows reads the stored
 * pointers directly and so makes nothing.
 */
#include "Form1TestDoor.h"

#include "AboutBox.h"
#include "Form1.h"
#include "Form3.h"
#include "Form4.h"
#include "HelpWindow.h"
#include "WinForm.h"

#include <QAction>
#include <QPixmap>

#include <initializer_list>

const QPixmap& TForm1TestDoor::CellPicture(const TForm1& form, bool set)
{
    return set ? form.Image1 : form.Image2;
}

QAction* TForm1TestDoor::LevelItem(const TForm1& form, int level)
{
    return form.LevelItem(level);
}

TForm3& TForm1TestDoor::FieldSizeDialog(TForm1& form)
{
    return form.FieldSizeDialog();
}

TWinForm& TForm1TestDoor::CongratulationsDialog(TForm1& form)
{
    return form.CongratulationsDialog();
}

TForm4& TForm1TestDoor::HallOfFameViewer(TForm1& form)
{
    return form.HallOfFameViewer();
}

TAboutBox& TForm1TestDoor::AboutBox(TForm1& form)
{
    return form.AboutBox();
}

THelpWindow& TForm1TestDoor::HelpWindow(TForm1& form)
{
    return form.HelpWindow();
}

std::vector<QWidget*> TForm1TestDoor::MadeWindows(const TForm1& form)
{
    std::vector<QWidget*> made;
    // The list type is spelled out because the pointers differ in class and a braced list could
    // not deduce a common one. Converting them to QWidget* needs the full class definitions. A
    // null pointer is a window not yet made and is left out.
    for (QWidget* window : std::initializer_list<QWidget*>{form.FFieldSizeDialog, form.FCongratulationsDialog,
                                                           form.FHallOfFameViewer, form.FAboutBox, form.FHelpWindow})
        if (window)
            made.push_back(window);
    return made;
}
