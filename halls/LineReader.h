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
// empty. The device is read in chunks, and a line longer than the line limit
// ends the reading there, so neither memory nor time grows with the file.
class TLineReader {
public:
    static constexpr std::size_t DefaultChunkSize = 64 * 1024;
    static constexpr std::size_t DefaultLineLimit = 64 * 1024;

    explicit TLineReader(QIODevice& device, std::size_t chunkSize = DefaultChunkSize,
                         std::size_t lineLimit = DefaultLineLimit);

    // Hands the next line to take in one or more pieces, none of them holding a
    // line end; an empty line makes no call. Of a line past the limit, the
    // pieces up to the limit have been handed over when Overlong() turns true.
    void ReadLine(const std::function<void(std::string_view)>& take);
    // The next line, of which only the first `keep` bytes are kept.
    [[nodiscard]] std::string ReadLine(std::size_t keep);

    // A line ran past the line limit: that line is damaged, and everything
    // after it reads as the end.
    [[nodiscard]] bool Overlong() const;
    // A read of the device failed; everything from there on read as the end.
    [[nodiscard]] bool Failed() const;
    [[nodiscard]] QString ErrorString() const;

private:
    bool Fill();

    QIODevice& FDevice;
    std::vector<char> FBuffer;
    std::size_t FLineLimit;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    bool FAtEnd = false;
    bool FOverlong = false;
    bool FFailed = false;
    bool FSkipLf = false;
    QString FError;
};
