#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

// Splits a device into the lines of the hall of fame file: a line ends at CR,
// an LF right after that CR belongs to the line end, and a bare LF is an
// ordinary character. Character 26 ends the input; past the end every line is
// empty. The device is read in chunks, so a line of any length costs no more
// memory than one chunk.
class TLineReader {
public:
    static constexpr std::size_t DefaultChunkSize = 64 * 1024;

    explicit TLineReader(QIODevice& device, std::size_t chunkSize = DefaultChunkSize);

    // Hands the next line to take in one or more pieces, none of them holding a
    // line end; an empty line makes no call.
    void ReadLine(const std::function<void(std::string_view)>& take);
    // The next line, of which only the first `keep` bytes are kept.
    [[nodiscard]] std::string ReadLine(std::size_t keep);

    // A read of the device failed; everything from there on read as the end.
    [[nodiscard]] bool Failed() const;
    [[nodiscard]] QString ErrorString() const;

private:
    bool Fill();

    QIODevice& FDevice;
    std::vector<char> FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    bool FAtEnd = false;
    bool FFailed = false;
    bool FSkipLf = false;
    QString FError;
};
