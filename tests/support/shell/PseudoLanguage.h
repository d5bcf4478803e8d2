#pragma once

#include <QString>
#include <QTranslator>

#include <set>
#include <utility>

using TContextText = std::pair<QString, QString>;

// A translation of every text, 40 % longer and with accents, keeping the
// mnemonic mark and the placeholders: "&Game" becomes "[&Ĝåɱé~~]". It notes
// what it is asked for.
class TPseudoLanguage : public QTranslator {
public:
    [[nodiscard]] bool isEmpty() const override { return false; }

    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override;

    [[nodiscard]] const std::set<TContextText>& Asked() const { return FAsked; }

    [[nodiscard]] static QString Pseudo(const QString& text);

    // Whether text is one the pseudo-language made.
    [[nodiscard]] static bool IsPseudo(const QString& text);

private:
    mutable std::set<TContextText> FAsked;
};
