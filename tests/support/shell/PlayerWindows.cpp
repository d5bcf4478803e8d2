/*
 * Holds a table of ways to bring up the game's windows, and the routine that runs one of them and
 * inspects the result. An entry's Open function acts on a fresh fixture, either by triggering a
 * named action or by calling a dialog or box directly. Opened catches a modal window through an
 * answerer and looks for any other among the visible top-level widgets.
 */
#include "PlayerWindows.h"

#include "BoardLayout.h"
#include "Boxes.h"
#include "Form1.h"
#include "ScreenRefusal.h"
#include "WinForm.h"

#include "ModalAnswerer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>

namespace {

void Trigger(TFormFixture& form, const char* action)
{
    form->findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

}  // namespace

const std::vector<TPlayerWindow>& PlayerWindows()
{
    static const std::vector<TPlayerWindow> windows{
        {"main window", [](TFormFixture&) {}, "TForm1", true, MenuBarHeight},
        {"field size dialog", [](TFormFixture& form) { Trigger(form, "D10"); }, "TForm3", true, 0},
        {"hall of fame", [](TFormFixture& form) { Trigger(form, "Halloffame1"); }, "TForm4", true, 0},
        {"about box", [](TFormFixture& form) { Trigger(form, "About1"); }, "TAboutBox", true, 0},
        {"help window", [](TFormFixture& form) { Trigger(form, "Index1"); }, "THelpWindow", true, 0},
        {"congratulations",
         [](TFormFixture& form) {
             // Shown directly with fixed arguments, so that no game has to be won first.
             TWinForm win(form.Halls(), form.Form());
             win.ShowModalFor(1, 1, 1);
         },
         "TWinForm", true, 0},
        {"confirm box",
         [](TFormFixture& form) {
             // The text is looked up in the context of TForm4, so an installed translation applies
             // to it here too; the answer does not matter.
             static_cast<void>(Confirm(
                 form.Form(), QCoreApplication::translate("TForm4", "Do you really want to clear Hall of fame?")));
         },
         "QMessageBox", false, 0},
        {"message box",
         [](TFormFixture& form) {
             ShowMessage(form.Form(),
                         QCoreApplication::translate("TWinForm", "Your time is no longer among the five best."));
         },
         "QMessageBox", false, 0},
        {"notice", [](TFormFixture& form) { form->ShowNotice(ScreenRefusalText); }, "QMessageBox", false, 0},
        {"error box",
         [](TFormFixture&) {
             // The throw makes an exception current, and the report is called inside the handler
             // because it is current only there. An int is not a std::exception, so it carries no
             // message.
             try {
                 throw 1;
             } catch (...) {
                 ReportCurrentError();
             }
         },
         "QMessageBox", false, 0},
    };
    return windows;
}

bool Opened(const TOpen& open, const QString& window, const std::function<void(const QWidget&)>& inspect)
{
    TFormFixture form;
    form->show();
    bool opened = false;
    // Set up before open runs, since opening a modal window may not return until that window
    // closes. Returning false for another class keeps the answerer watching.
    const TModalAnswerer answerer([&](QWidget* modal) {
        if (!modal->inherits(qPrintable(window)))
            return false;
        inspect(*modal);
        opened = true;
        modal->close();
        return true;
    });
    open(form);
    // Not done means no modal window matched: the main window and non-modal ones are still up
    // after open returns, and are found here. Hidden top-level widgets do not count as opened.
    if (!answerer.Done())
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits(qPrintable(window))) {
                inspect(*top);
                opened = true;
            }
    return opened;
}
