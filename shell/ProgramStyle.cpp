#include "ProgramStyle.h"

#include "BoardLayout.h"

#include <QStyleFactory>

#include <algorithm>

TProgramStyle::TProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QSize TProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                      const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_MenuBarItem)
        size.setHeight(std::min(size.height(), MenuBarHeight));
    return size;
}
