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
    // Qt's catalogue follows the game's: in a language the game has none of,
    // the boxes keep their English words and the windows their direction.
    if (FGame.load(locale, Name, Separator, Folder))
        static_cast<void>(FQt.load(QLocale(FGame.language()), QStringLiteral("qtbase"), Separator,
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

void TCatalogues::Install()
{
    for (QTranslator* catalogue : {&FEnglish, &FQt, &FGame})
        if (!catalogue->isEmpty())
            QCoreApplication::installTranslator(catalogue);
}
