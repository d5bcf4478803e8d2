#pragma once

#include <QList>
#include <QMap>
#include <QString>

// The words the game's catalogues give its pictures, read straight from the
// catalogues' XML, so that drawing the art needs no Qt Linguist tools.

// The pictures' words of one catalogue, i18n/marvolet_<lang>.ts.
struct TTranslatedWords {
    // The language as the file's name gives it: "de", "pt_BR".
    QString Language;
    // The finished translation of each picture's text, by picture name ("Ok"),
    // "&" marks included; a picture without one is absent.
    QMap<QString, QString> Words;
};

// Reads the catalogue file; throws std::runtime_error when it cannot be read
// or parsed.
[[nodiscard]] TTranslatedWords ReadTranslatedWords(const QString& catalogueFile);

// Every catalogue of folder but the English one, whose words are the English
// pictures themselves, in the order of their names.
[[nodiscard]] QList<TTranslatedWords> ReadEveryCatalogue(const QString& folder);

// A text with its "&" marks taken out ("&&" stands for "&" itself), and the
// index in it of each letter a single "&" marks.
struct TUnmarked {
    QString Text;
    QList<qsizetype> Marked;
};
[[nodiscard]] TUnmarked Unmarked(const QString& text);
