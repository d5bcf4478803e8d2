#pragma once

#include <QFont>
#include <QLocale>

// Pixel size of the program's font ("Liberation Sans").
inline constexpr int ProgramFontPixelSize = 11;

// The windows' font for texts in language: Liberation Sans at the program's
// size, which holds Latin, Greek and Cyrillic and, through its fallbacks,
// Arabic and Hebrew. Chinese, Japanese and Korean glyphs stand taller than
// its lines, so those scripts take their own face at the size whose lines
// are no taller than the program font's: the 13-px labels hold their ink.
[[nodiscard]] QFont ProgramFont(const QLocale& language);
