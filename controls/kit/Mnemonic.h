#pragma once

#include <QString>

// A caption as a title shows it, without its mnemonic: "&Easy" gives "Easy",
// "Salt && Pepper" gives "Salt & Pepper", and where a language puts the letter
// in parentheses after the word, as Chinese and Japanese do ("かんたん(&E)"),
// the parentheses go with it.
[[nodiscard]] QString WithoutMnemonic(const QString& caption);
