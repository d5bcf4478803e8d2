#pragma once

#include "Glyphs.h"

#include <QString>

// The fonts the pictures are drawn with, loaded on first use. They come from
// the Debian packages fonts-dejavu-core, fonts-liberation2 and fonts-urw-base35,
// and the words of other scripts from fonts-noto-core and fonts-noto-cjk.
[[nodiscard]] const TGlyphs& SansBold();
[[nodiscard]] const TGlyphs& SerifBold();
[[nodiscard]] const TGlyphs& TypewriterBold();

// The bold sans-serif font a word of language is drawn in: the English
// pictures' own where it has every letter, else the first of Debian's Noto
// fonts (fonts-noto-core, fonts-noto-cjk) that has them, a CJK language's own
// forms first. Null when none has them.
[[nodiscard]] const TGlyphs* WordFont(const QString& text, const QString& language);
