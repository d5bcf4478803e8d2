#pragma once

#include <QFont>
#include <QLocale>

// Pixel size of the program's font ("Liberation Sans").
inline constexpr int ProgramFontPixelSize = 11;

// The windows' font for texts in language: Liberation Sans at the program's
// size, which holds Latin, Greek and Cyrillic, and Hebrew through its
// fallbacks. Chinese, Japanese, Korean and Arabic glyphs stand taller than
// its lines, so those scripts take their own face and the size at which the
// 13-px labels hold their ink.
[[nodiscard]] QFont ProgramFont(const QLocale& language);
