/*
 * Turns source texts into marked, lengthened ones and records which context and text pairs were
 * requested. The record is a set, so a repeated request adds nothing, and it is mutable because
 * translate is const.
 */
#include "PseudoLanguage.h"

QString TPseudoLanguage::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                   int /*n*/) const
{
    if (!sourceText || !*sourceText)
        return {};
    FAsked.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
    return Pseudo(QString::fromUtf8(sourceText));
}

QString TPseudoLanguage::Pseudo(const QString& text)
{
    // The two strings run in parallel: a letter's index in plain picks its accented form in
    // marked, so they must keep equal length and order.
    static const QString plain = QStringLiteral("AaCcEeGgIiLlNnOoSsTtUuYyZz");
    static const QString marked = QStringLiteral("ÅåÇçÉéĜĝÎîĻļÑñÖöŠšŢţÛûÝýŽž");
    QString result = QStringLiteral("[");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size()) {
            // %1, %n and %L1 pass whole.
            result += c;
            if (text.at(i + 1) == u'L' && i + 2 < text.size())
                result += text.at(++i);
            result += text.at(++i);
            continue;
        }
        const qsizetype at = plain.indexOf(c);
        result += at < 0 ? c : marked.at(at);
    }
    // Four tenths of the length, rounded up: "%1 cells" has 8 characters, (32 + 9) / 10 gives 4,
    // and the result is "[%1 çéļļš~~~~]".
    result += QString((text.size() * 4 + 9) / 10, u'~');
    return result + u']';
}

bool TPseudoLanguage::IsPseudo(const QString& text)
{
    return text.startsWith(u'[') && text.endsWith(u']');
}
