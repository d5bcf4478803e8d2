#pragma once

#include "DirectionCatalogue.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

// The game's texts in the player's language: its own catalogue for the first
// of the locale's UI languages that has one (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), Qt's own of that language for the standard boxes' buttons, and
// always the English one under them, which holds the English plural forms.
// The windows take the direction of the game's catalogue's language.
// They are read when made, before any application exists, and take effect
// once installed in one, with the font their script needs (ProgramFont);
// the English font comes back when they go.
class TCatalogues {
public:
    // For the UI languages of locale, the system's by default.
    explicit TCatalogues(const QLocale& locale = QLocale());
    TCatalogues(const TCatalogues&) = delete;
    TCatalogues& operator=(const TCatalogues&) = delete;
    ~TCatalogues();

    // Into the application that exists now; the last installed is asked first.
    // The pictures with words are then those of its language, where it has them.
    void Install();

    // The language of the game catalogue installed last ("de_DE"), which the
    // texts speak; empty while none is installed.
    [[nodiscard]] static QString Language();

    // That language as a locale, English while none is installed: its script
    // chooses the windows' font and how they mark mnemonics.
    [[nodiscard]] static QLocale TextLocale();

private:
    static inline const TCatalogues* FInstalled = nullptr;

    QTranslator FEnglish;
    QTranslator FQt;
    QTranslator FGame;
    TDirectionCatalogue FDirection;
    // The language the installed texts speak.
    QLocale FTextLocale{QLocale::English};
};
