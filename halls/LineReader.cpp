/*
 * Cuts the input into lines by scanning a chunk buffer, which Fill reloads once FPos reaches FEnd.
 * The piecewise ReadLine hands on the bytes before the next CR or character 26, and the string
 * version gathers those pieces. FPos and FSkipLf persist between calls, so a line may start
 * mid-chunk.
 */
#include "LineReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

constexpr char EndOfFile = 26;

}  // namespace

// The buffer has at least one byte, since a zero-length read would look like the end of input.
TLineReader::TLineReader(QIODevice& device, std::size_t chunkSize, std::size_t budget)
    : FDevice(device),
      FBuffer(std::max<std::size_t>(chunkSize, 1)),
      FBudget(budget)
{
}

bool TLineReader::Fill()
{
    if (FAtEnd)
        return false;
    if (FBudget == 0) {
        // Only a read that would find more input counts as cut short.
        char probe;
        FOutOfBudget = FDevice.read(&probe, 1) > 0;
        FAtEnd = true;
        return false;
    }
    const std::size_t wanted = std::min(FBuffer.size(), FBudget);
    const qint64 got = FDevice.read(FBuffer.data(), static_cast<qint64>(wanted));
    if (got <= 0) {
        if (got < 0) {
            FFailed = true;
            FError = FDevice.errorString();
        }
        FAtEnd = true;
        return false;
    }
    FPos = 0;
    FEnd = static_cast<std::size_t>(got);
    FBudget -= FEnd;
    return true;
}

void TLineReader::ReadLine(const std::function<void(std::string_view)>& take)
{
    for (;;) {
        if (FPos == FEnd && !Fill())
            return;
        // The LF may arrive only with the next chunk, so this check waits until a byte is
        // available.
        if (FSkipLf) {
            FSkipLf = false;
            if (FBuffer[FPos] == '\n') {
                ++FPos;
                continue;
            }
        }
        const char* begin = FBuffer.data() + FPos;
        const std::size_t left = FEnd - FPos;
        const void* cr = std::memchr(begin, '\r', left);
        const std::size_t span = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - begin) : left;
        // Searched only up to the CR, so a 26 in a later line doesn't end the input early.
        const void* sub = std::memchr(begin, EndOfFile, span);
        const std::size_t piece = sub ? static_cast<std::size_t>(static_cast<const char*>(sub) - begin) : span;
        if (piece > 0)
            take({begin, piece});
        FPos += piece;
        if (sub) {
            FAtEnd = true;
            FPos = FEnd;
            return;
        }
        if (cr) {
            ++FPos;
            FSkipLf = true;
            return;
        }
    }
}

std::string TLineReader::ReadLine(std::size_t keep)
{
    std::string line;
    ReadLine([&](std::string_view piece) {
        // With keep 5, pieces of 3 and 4 bytes add 3 and 2; the rest is dropped but still
        // consumed.
        if (line.size() < keep)
            line.append(piece.substr(0, keep - line.size()));
    });
    return line;
}

bool TLineReader::OutOfBudget() const
{
    return FOutOfBudget;
}

bool TLineReader::Failed() const
{
    return FFailed;
}

QString TLineReader::ErrorString() const
{
    return FError;
}
