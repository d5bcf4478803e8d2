#include "Boxes.h"

#include "Placement.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <exception>

namespace {

// Qt's own words for the standard boxes' buttons, in the game's catalogues
// too, for the languages Qt has no catalogue of. Left untranslated there, Qt's
// own catalogue answers.
[[maybe_unused]] constexpr const char* QtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

// On the screen rather than over the window: at start-up the main window a
// box would otherwise be put over is not shown yet.
void PlaceOnScreen(QMessageBox& box, QWidget* parent)
{
    PlaceOnFirstShow(box, CentredOnScreenOf(parent ? *parent : box));
}

void ShowOkBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    PlaceOnScreen(box, parent);
    box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text)
{
    ShowOkBox(parent, QMessageBox::NoIcon, text);
}

bool Confirm(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Boxes", "Confirm"), question,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    PlaceOnScreen(box, parent);
    return box.exec() == QMessageBox::Ok;
}

void ShowErrorBox(const QString& message)
{
    ShowOkBox(QApplication::activeWindow(), QMessageBox::Critical, message);
}

void ReportCurrentError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QCoreApplication::translate("Boxes", "An unexpected error occurred."));
    }
}
