#pragma once

#include <QProxyStyle>

// The Fusion style, with menu bar items no taller than the menu bar the
// window's size counts: a script's own font may have taller lines than the
// program font, and an item taller than its bar would be moved out of it.
// In a script whose letters join, the mnemonic letters are not underlined:
// an underlined letter is shaped apart from its word and loses its joins.
// Alt and the letter still press the item.
class TProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    TProgramStyle();

    [[nodiscard]] int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const override;

    [[nodiscard]] QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                         const QWidget* widget) const override;
};
