#pragma once

#include <QString>

#include <cstddef>
#include <string>

// The longest name the table and the file keep, in bytes.
inline constexpr std::size_t HallNameLimit = 255;

// The name cut to HallNameLimit bytes, never inside a UTF-8 character; a
// name that is not UTF-8 (HallNameText) keeps all the bytes it may.
[[nodiscard]] std::string CutName(std::string name);

// A name as the player reads it. Names typed in the game are UTF-8; a name
// that is not valid UTF-8 comes from an older file written in an 8-bit
// character set, and reads as Windows-1252.
[[nodiscard]] QString HallNameText(const std::string& bytes);
