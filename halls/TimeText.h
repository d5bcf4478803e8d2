#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a time line of the hall of fame file as a signed 32-bit integer:
// leading blanks, at most one "+" or "-", then decimal digits, or "$" or "0x"
// followed by hexadecimal digits, and nothing after the digits. A line of any
// length is taken piece by piece, so nothing of it has to be kept.
class TTimeParser {
public:
    void Feed(std::string_view text);
    // Empty for a conversion error: no digits, any other character, or a value
    // outside the signed 32-bit range (hexadecimal digits included).
    [[nodiscard]] std::optional<std::int32_t> Result() const;

private:
    enum class TState { Blanks, Sign, Zero, HexStart, Decimal, Hex, Error };
    void Add(unsigned digit, unsigned base);

    TState FState = TState::Blanks;
    bool FNegative = false;
    bool FTooLarge = false;
    std::uint64_t FMagnitude = 0;
};
