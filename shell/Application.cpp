#include "Application.h"

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

#include <exception>

void ApplyProgramLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(ProgramFontPixelSize);
    QApplication::setFont(font);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    ApplyProgramLook();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

void TApplication::ShowError(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}
