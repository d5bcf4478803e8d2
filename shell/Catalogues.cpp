#include "Catalogues.h"

#include "Art.h"
#include "ProgramFont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>

#include <initializer_list>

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
    if (FGame.load(locale, Name, Separator, Folder)) {
        FTextLocale = QLocale(FGame.language());
        static_cast<void>(FQt.load(FTextLocale, QStringLiteral("qtbase"), Separator,
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        // Qt's catalogue is only recommended: the direction must not depend on it.
        FDirection.SetLanguage(FTextLocale);
    }
}

TCatalogues::~TCatalogues()
{
    // The translators leave the application with this object.
    if (FInstalled == this) {
        FInstalled = nullptr;
        SetArtLanguage({});
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setFont(ProgramFont(QLocale(QLocale::English)));
    }
}

void TCatalogues::Install()
{
    for (QTranslator* catalogue : std::initializer_list<QTranslator*>{&FEnglish, &FQt, &FGame, &FDirection})
        if (!catalogue->isEmpty())
            QCoreApplication::installTranslator(catalogue);
    FInstalled = this;
    // The pictures with words follow the texts.
    SetArtLanguage(Language());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(ProgramFont(FTextLocale));
}

QString TCatalogues::Language()
{
    if (!FInstalled)
        return {};
    return FInstalled->FGame.isEmpty() ? FInstalled->FEnglish.language() : FInstalled->FGame.language();
}

QLocale TCatalogues::TextLocale()
{
    return FInstalled ? FInstalled->FTextLocale : QLocale(QLocale::English);
}
