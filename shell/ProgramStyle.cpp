/*
 * Changes two answers of the Fusion style, the shortcut underline hint and the size of menu bar
 * items, and leaves the others to the base style.
 */
#include "ProgramStyle.h"

#include "BoardLayout.h"
#include "Catalogues.h"

#include <QStyleFactory>

#include <algorithm>

TProgramStyle::TProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int TProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    if (hint == SH_UnderlineShortcut && TCatalogues::TextLocale().script() == QLocale::ArabicScript)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize TProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                      const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // Only the height is capped: the width still fits the text, and an item already lower than
    // MenuBarHeight keeps its height.
    if (type == CT_MenuBarItem)
        size.setHeight(std::min(size.height(), MenuBarHeight));
    return size;
}
