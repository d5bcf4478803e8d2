#pragma once

#include <QtGlobal>

#include <string>

// A text of the hall of fame's for the player, marked QT_TRANSLATE_NOOP("THalls", …),
// in the language of the installed catalogues. What goes into Halls.dat never
// passes through here: the file is the same in every language.
[[nodiscard]] std::string HallsText(const char* text);

// The same for a text with the placeholder %1, or %1 and %2, filled with arguments.
[[nodiscard]] std::string HallsText(const char* text, const std::string& first);
[[nodiscard]] std::string HallsText(const char* text, const std::string& first, const std::string& second);
