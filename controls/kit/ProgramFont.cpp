#include "ProgramFont.h"

#include <QString>
#include <QStringList>

#include <array>

namespace {

// A script's faces, the first asked first, and their size.
struct TScriptFont {
    QLocale::Script Script;
    const char* Family;
    const char* Fallback;
    int PixelSize;
};

constexpr const char* ProgramFamily = "Liberation Sans";

// Noto Sans CJK's lines are 1.45 em: at 9 px a line, the parentheses of
// its mnemonics and all, stays inside a 13-px label; at 10 px it reaches a
// pixel past it.
constexpr int CjkPixelSize = 9;

// Arabic's marks and tails reach past a 13-px label in DejaVu Sans, which
// Qt falls back to; Noto Naskh Arabic's UI face at 10 px keeps inside it,
// with Latin letters and digits still in the program's face.
constexpr int ArabicPixelSize = 10;

constexpr std::array ScriptFonts{
    TScriptFont{QLocale::SimplifiedHanScript, "Noto Sans CJK SC", nullptr, CjkPixelSize},
    TScriptFont{QLocale::TraditionalHanScript, "Noto Sans CJK TC", nullptr, CjkPixelSize},
    TScriptFont{QLocale::JapaneseScript, "Noto Sans CJK JP", nullptr, CjkPixelSize},
    TScriptFont{QLocale::KoreanScript, "Noto Sans CJK KR", nullptr, CjkPixelSize},
    TScriptFont{QLocale::ArabicScript, ProgramFamily, "Noto Naskh Arabic UI", ArabicPixelSize},
};

}  // namespace

QFont ProgramFont(const QLocale& language)
{
    QStringList families{QString::fromLatin1(ProgramFamily)};
    int pixelSize = ProgramFontPixelSize;
    for (const TScriptFont& choice : ScriptFonts)
        if (language.script() == choice.Script) {
            families = QStringList{QString::fromLatin1(choice.Family)};
            if (choice.Fallback)
                families << QString::fromLatin1(choice.Fallback);
            pixelSize = choice.PixelSize;
            break;
        }
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    return font;
}
