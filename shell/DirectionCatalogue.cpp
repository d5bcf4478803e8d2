#include "DirectionCatalogue.h"

#include <QLocale>

#include <cstring>

void TDirectionCatalogue::SetLanguage(const QLocale& language)
{
    FDirection = language.textDirection() == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
}

QString TDirectionCatalogue::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                       int /*n*/) const
{
    // Qt asks for this text, in this context, on every change of language.
    if (!FDirection.isEmpty() && context && sourceText && std::strcmp(context, "QGuiApplication") == 0
        && std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
        return FDirection;
    return {};
}

bool TDirectionCatalogue::isEmpty() const
{
    return FDirection.isEmpty();
}
