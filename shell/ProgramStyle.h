#pragma once

#include <QProxyStyle>

// The Fusion style, with menu bar items no taller than the menu bar the
// window's size counts: a script's own font may have taller lines than the
// program font, and an item taller than its bar would be moved out of it.
class TProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    TProgramStyle();

    [[nodiscard]] QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                         const QWidget* widget) const override;
};
