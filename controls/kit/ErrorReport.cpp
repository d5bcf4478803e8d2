/*
 * Reports errors in a modal critical box, rethrowing the current exception to learn its type.
 */
#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <exception>

void ShowErrorBox(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

void ReportCurrentError()
{
    try {
        // With no exception being handled, this would call std::terminate.
        throw;
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("An unexpected error occurred."));
    }
}
