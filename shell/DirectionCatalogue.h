#pragma once

#include <QString>
#include <QTranslator>

class QLocale;

// The one text by which Qt lays its windows out, QT_LAYOUT_DIRECTION, told
// for a language: "RTL" for a language written right to left, "LTR" for any
// other. The windows then take the direction of the language the game's texts
// speak even where Qt's own catalogue of it is not installed. Qt's -reverse
// sets the direction outright and is left as it is.
class TDirectionCatalogue : public QTranslator {
    Q_OBJECT

public:
    TDirectionCatalogue() = default;

    // Tells the direction of language from now on.
    void SetLanguage(const QLocale& language);

    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                                    int n = -1) const override;
    [[nodiscard]] bool isEmpty() const override;

private:
    QString FDirection;
};
