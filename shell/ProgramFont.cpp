#include "ProgramFont.h"

#include <QString>

#include <array>

namespace {

struct TScriptFont {
    QLocale::Script Script;
    const char* Family;
    int PixelSize;
};

// Noto Sans CJK's lines are 1.45 em: at 9 px a line, the parentheses of
// its mnemonics and all, stays inside a 13-px label; at 10 px it reaches a
// pixel past it.
constexpr int CjkPixelSize = 9;

constexpr std::array ScriptFonts{
    TScriptFont{QLocale::SimplifiedHanScript, "Noto Sans CJK SC", CjkPixelSize},
    TScriptFont{QLocale::TraditionalHanScript, "Noto Sans CJK TC", CjkPixelSize},
    TScriptFont{QLocale::JapaneseScript, "Noto Sans CJK JP", CjkPixelSize},
    TScriptFont{QLocale::KoreanScript, "Noto Sans CJK KR", CjkPixelSize},
};

}  // namespace

QFont ProgramFont(const QLocale& language)
{
    for (const TScriptFont& choice : ScriptFonts)
        if (language.script() == choice.Script) {
            QFont font(QString::fromLatin1(choice.Family));
            font.setPixelSize(choice.PixelSize);
            return font;
        }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(ProgramFontPixelSize);
    return font;
}
