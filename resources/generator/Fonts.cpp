/*
 * Builds each font on its first use and returns that same object afterwards; if loading throws,
 * nothing is kept and the next call tries again.
 */
#include "Fonts.h"

#include <QFont>

const TGlyphs& SansBold()
{
    static const TGlyphs glyphs(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
                                QFont::Bold);
    return glyphs;
}

const TGlyphs& SerifBold()
{
    static const TGlyphs glyphs(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"), QFont::Bold);
    return glyphs;
}

const TGlyphs& TypewriterBold()
{
    static const TGlyphs glyphs(QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Bold.otf"),
                                QFont::Bold);
    return glyphs;
}
