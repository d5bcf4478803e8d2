/*
 * Builds picture buttons and plain-text labels as named children of a given parent, which then
 * owns them. A button's picture name selects both its image and, through the table of art words,
 * its keyboard shortcut.
 */
#include "FormKit.h"

#include "Art.h"
#include "ArtWords.h"
#include "SoftButt.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

namespace {

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Set before the text, so that characters resembling markup are shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

}  // namespace

// A text of "&Quit" gives Alt+Q; one without an ampersand gives an empty sequence, as does a
// picture absent from the table, and the button then has no shortcut.
QKeySequence PictureMnemonic(const QString& picture)
{
    // The letter the picture underlines is the one its text marks: the
    // translation's where the language has a picture of its own, else the
    // English text's. Play marks none, since F2 starts a game.
    for (const TArtWord& word : ArtWords)
        if (picture == QLatin1String(word.Picture))
            return QKeySequence::mnemonic(ArtFolder(picture).isEmpty()
                                              ? QString::fromUtf8(word.Text)
                                              : QCoreApplication::translate(ArtWordsContext, word.Text));
    return {};
}

TSoftButt* MakeSoftButt(QWidget* parent, const QString& name, const QString& picture, const QRect& place,
                        const QString& accessibleName, const QString& accessibleDescription)
{
    auto* button = new TSoftButt(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->SetGlyph(ArtPixmap(picture));
    button->setShortcut(PictureMnemonic(picture));
    button->setAccessibleName(accessibleName);
    button->setAccessibleDescription(accessibleDescription);
    return button;
}

QLabel* MakeBoxedLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                       Qt::Alignment alignment)
{
    QLabel* label = NewLabel(parent, name, text);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(place);
    // A child added to a parent already on screen stays hidden until it is shown explicitly.
    label->show();
    return label;
}

QLabel* MakeFittedLabel(QWidget* parent, const QString& name, const QPoint& place, const QString& text)
{
    QLabel* label = NewLabel(parent, name, text);
    label->move(place);
    // Needs the text in place, since the size is taken from it; the top-left corner stays where
    // move put it.
    label->adjustSize();
    label->show();
    return label;
}
