#pragma once

#include <QLocale>
#include <QTranslator>

// The game's texts in the player's language: its own catalogue for the first
// of the locale's UI languages that has one (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), Qt's own of that language for the standard boxes' buttons, and
// always the English one under them, which holds the English plural forms.
// They are read when made, before any application exists, and take effect
// once installed in one.
class TCatalogues {
public:
    // For the UI languages of locale, the system's by default.
    explicit TCatalogues(const QLocale& locale = QLocale());
    TCatalogues(const TCatalogues&) = delete;
    TCatalogues& operator=(const TCatalogues&) = delete;

    // Into the application that exists now; the last installed is asked first.
    void Install();

private:
    QTranslator FEnglish;
    QTranslator FQt;
    QTranslator FGame;
};
