#include "LineReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

constexpr char EndOfFile = 26;

}  // namespace

TLineReader::TLineReader(QIODevice& device, std::size_t chunkSize, std::size_t lineLimit)
    : FDevice(device), FBuffer(std::max<std::size_t>(chunkSize, 1)), FLineLimit(lineLimit)
{
}

bool TLineReader::Fill()
{
    if (FAtEnd)
        return false;
    const qint64 got = FDevice.read(FBuffer.data(), static_cast<qint64>(FBuffer.size()));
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
    return true;
}

void TLineReader::ReadLine(const std::function<void(std::string_view)>& take)
{
    std::size_t length = 0;
    for (;;) {
        if (FPos == FEnd && !Fill())
            return;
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
        const void* sub = std::memchr(begin, EndOfFile, span);
        const std::size_t piece = sub ? static_cast<std::size_t>(static_cast<const char*>(sub) - begin) : span;
        if (piece > FLineLimit - length) {
            if (FLineLimit > length)
                take({begin, FLineLimit - length});
            FOverlong = true;
            FAtEnd = true;
            FPos = FEnd;
            return;
        }
        if (piece > 0)
            take({begin, piece});
        length += piece;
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
        if (line.size() < keep)
            line.append(piece.substr(0, keep - line.size()));
    });
    return line;
}

bool TLineReader::Overlong() const
{
    return FOverlong;
}

bool TLineReader::Failed() const
{
    return FFailed;
}

QString TLineReader::ErrorString() const
{
    return FError;
}
