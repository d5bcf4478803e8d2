#include "Catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString Name = QStringLiteral("marvolet");
const QString Separator = QStringLiteral("_");

}  // namespace

TCatalogues::TCatalogues(const QLocale& locale)
{
    static_cast<void>(FEnglish.load(Name + Separator + QStringLiteral("en"), Folder));
    static_cast<void>(
        FQt.load(locale, QStringLiteral("qtbase"), Separator, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    static_cast<void>(FGame.load(locale, Name, Separator, Folder));
}

void TCatalogues::Install()
{
    for (QTranslator* catalogue : {&FEnglish, &FQt, &FGame})
        if (!catalogue->isEmpty())
            QCoreApplication::installTranslator(catalogue);
}
