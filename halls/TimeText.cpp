/*
 * Parses a number one character at a time with a state machine whose state, sign and magnitude
 * persist between Feed calls, so a line may be split anywhere. Result judges what has been fed so
 * far. Nothing resets the state, so each line needs a fresh parser.
 */
#include "TimeText.h"

#include <limits>

namespace {

// The magnitude of the most negative value; anything above it is out of range
// whatever the sign, and stays so, which keeps the sum from overflowing.
constexpr std::uint64_t MagnitudeLimit = std::uint64_t{1} << 31;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsDecimal(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

// FMagnitude is at most 2^31 on entry, so even times 16 plus 15 it stays far below the 64-bit
// limit.
void TTimeParser::Add(unsigned digit, unsigned base)
{
    if (FTooLarge)
        return;
    FMagnitude = FMagnitude * base + digit;
    if (FMagnitude > MagnitudeLimit)
        FTooLarge = true;
}

void TTimeParser::Feed(std::string_view text)
{
    for (const char c : text) {
        switch (FState) {
        case TState::Blanks:
            if (c == ' ')
                break;
            if (c == '+' || c == '-') {
                FNegative = c == '-';
                FState = TState::Sign;
                break;
            }
            // Any other character must start the number itself, as after a sign. Blanks are not
            // accepted there, so "- 5" is an error.
            [[fallthrough]];
        case TState::Sign:
            if (c == '$')
                FState = TState::HexStart;
            else if (c == '0')
                FState = TState::Zero;
            else if (IsDecimal(c)) {
                Add(static_cast<unsigned>(c - '0'), 10);
                FState = TState::Decimal;
            } else
                FState = TState::Error;
            break;
        // A lone "0" is already a complete number. Only a lowercase x right after it starts
        // hexadecimal: "0x1F" gives 31, "0X1F" fails.
        case TState::Zero:
            if (c == 'x')
                FState = TState::HexStart;
            else if (IsDecimal(c)) {
                Add(static_cast<unsigned>(c - '0'), 10);
                FState = TState::Decimal;
            } else
                FState = TState::Error;
            break;
        // Both states take the same digits; they differ in Result, which rejects a bare "$" or
        // "0x".
        case TState::HexStart:
        case TState::Hex:
            if (const int digit = HexDigit(c); digit >= 0) {
                Add(static_cast<unsigned>(digit), 16);
                FState = TState::Hex;
            } else
                FState = TState::Error;
            break;
        case TState::Decimal:
            if (IsDecimal(c))
                Add(static_cast<unsigned>(c - '0'), 10);
            else
                FState = TState::Error;
            break;
        case TState::Error:
            return;
        }
    }
}

std::optional<std::int32_t> TTimeParser::Result() const
{
    if (FState != TState::Zero && FState != TState::Decimal && FState != TState::Hex)
        return std::nullopt;
    if (FTooLarge)
        return std::nullopt;
    // Negating in 64 bits lets "-2147483648" through, while the same magnitude without the minus
    // fails the check below.
    if (FNegative)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(FMagnitude));
    if (FMagnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(FMagnitude);
}
