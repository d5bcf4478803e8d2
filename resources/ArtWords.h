#pragma once

#include <QtGlobal>

#include <array>

// The pictures that show a word, and the catalogue text each word comes from.
// The generator draws a language's own picture from that text's translation,
// with the letter after its "&" underlined, and the soft button showing the
// picture takes Alt and that letter; a language whose word would come out too
// small keeps the English picture and its key.
struct TArtWord {
    const char* Picture;
    const char* Text;
};

inline constexpr char ArtWordsContext[] = "Pictures";

inline constexpr std::array ArtWords{
    //: The word drawn on the small picture (32×22 px) of the button that starts a new game, in big letters.
    //: It takes no & letter: F2 starts a game. Keep it short: a long word is drawn too small and the English
    //: picture stays.
    TArtWord{"Play", QT_TRANSLATE_NOOP("Pictures", "Play")},
    //: The word drawn on the small picture (26×22 px) of the button that closes a dialog, as the desktop's OK.
    //: The letter after & is underlined in the picture and Alt with it presses the button; it must differ from
    //: the other & letters of each dialog showing it (the hall of fame shows it beside "&Clear").
    TArtWord{"Ok", QT_TRANSLATE_NOOP("Pictures", "&Ok")},
    //: The word drawn on the small picture (55×22 px) of the button that clears the whole hall of fame.
    //: The letter after & is underlined in the picture and Alt with it presses the button; it must differ from
    //: the & letter of "&Ok", which stands beside it.
    TArtWord{"Clear", QT_TRANSLATE_NOOP("Pictures", "&Clear")},
};
