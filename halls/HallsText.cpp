#include "HallsText.h"

#include <QCoreApplication>
#include <QString>

std::string HallsText(const char* text)
{
    return QCoreApplication::translate("THalls", text).toStdString();
}

std::string HallsText(const char* text, const std::string& first)
{
    return QCoreApplication::translate("THalls", text).arg(QString::fromStdString(first)).toStdString();
}

std::string HallsText(const char* text, const std::string& first, const std::string& second)
{
    // Filled in one pass, so that a placeholder inside an argument stays as it is.
    return QCoreApplication::translate("THalls", text)
        .arg(QString::fromStdString(first), QString::fromStdString(second))
        .toStdString();
}
