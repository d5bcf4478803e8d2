/*
 * Strips the mnemonic in two passes: first a parenthesised letter with the spaces before it, then
 * the remaining ampersand marks.
 */
#include "Mnemonic.h"

#include <QRegularExpression>

QString WithoutMnemonic(const QString& caption)
{
    // Takes ASCII and full-width parentheses; "(&&)" doesn't match and is left to the loop.
    static const QRegularExpression parenthesised(QStringLiteral("\\s*[(\\x{FF08}]&[^&][)\\x{FF09}]"));
    QString text = caption;
    text.remove(parenthesised);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            // "&&" shows one ampersand; a lone one marks the next letter.
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                shown += text.at(++i);
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}
