/*
 * Hands out the bold fonts the pictures are drawn with, loading each one on the first call that
 * needs it and keeping it until the program ends. References and pointers to them can therefore be
 * held by pictures that are painted much later. WordFont tries SansBold first and then a list of
 * candidates through Loaded, which caches them, so a font further down the list is not read until
 * those before it have failed to cover a text.
 */
#include "Fonts.h"

#include <QFont>
#include <QHash>
#include <QStringList>

#include <memory>

const TGlyphs& SansBold()
{
    // A local static, because loading a font needs the QGuiApplication that main creates; at
    // namespace scope it would be built before that.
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

namespace {

const QString Noto = QStringLiteral("/usr/share/fonts/truetype/noto/");

// The face of the CJK collection whose forms the language writes.
QString CjkFamily(const QString& language)
{
    if (language.startsWith(QLatin1String("ja")))
        return QStringLiteral("Noto Sans CJK JP");
    if (language.startsWith(QLatin1String("ko")))
        return QStringLiteral("Noto Sans CJK KR");
    if (language == QLatin1String("zh_TW"))
        return QStringLiteral("Noto Sans CJK TC");
    if (language == QLatin1String("zh_HK"))
        return QStringLiteral("Noto Sans CJK HK");
    // Every other language ends here too, so for "de" the collection is still tried, with this
    // face.
    return QStringLiteral("Noto Sans CJK SC");
}

// A font of the candidates, loaded the first time a word asks for it.
const TGlyphs& Loaded(const QString& file, const QString& family = {})
{
    static QHash<QString, std::shared_ptr<const TGlyphs>> loaded;
    // The key holds the family as well, since one collection file gives a separate font for each
    // face. This reference is good only until the next insertion, which may move the entries; the
    // font it points to stays where it is.
    std::shared_ptr<const TGlyphs>& glyphs = loaded[file + u'|' + family];
    if (!glyphs)
        glyphs = std::make_shared<const TGlyphs>(file, QFont::Bold, family);
    return *glyphs;
}

}  // namespace

const TGlyphs* WordFont(const QString& text, const QString& language)
{
    if (SansBold().Covers(text))
        return &SansBold();
    const std::pair<QString, QString> candidates[] = {
        {QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"), CjkFamily(language)},
        {Noto + QStringLiteral("NotoSans-Bold.ttf"), {}},
        {Noto + QStringLiteral("NotoSansArabic-Bold.ttf"), {}},
        {Noto + QStringLiteral("NotoSansHebrew-Bold.ttf"), {}},
        {Noto + QStringLiteral("NotoSansThai-Bold.ttf"), {}},
    };
    for (const auto& [file, family] : candidates)
        if (const TGlyphs& glyphs = Loaded(file, family); glyphs.Covers(text))
            return &glyphs;
    return nullptr;
}
