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
// empty. A line may be of any length: it is handed over in pieces and only
// what the caller keeps is kept. The device is read in chunks up to a budget
// for the whole read, so neither memory nor time grows with the file.
class TLineReader {
public:
    static constexpr std::size_t DefaultChunkSize = 64 * 1024;
    static constexpr std::size_t DefaultBudget = 1024 * 1024;

    explicit TLineReader(QIODevice& device, std::size_t chunkSize = DefaultChunkSize,
                         std::size_t budget = DefaultBudget);

    // Hands the next line to take in one or more pieces, none of them holding a
    // line end; an empty line makes no call.
    void ReadLine(const std::function<void(std::string_view)>& take);
    // The next line, of which only the first `keep` bytes are kept.
    [[nodiscard]] std::string ReadLine(std::size_t keep);

    // The budget ran out before the input did: the line being read then was
    // cut there, and everything after it reads as the end.
    [[nodiscard]] bool OutOfBudget() const;
    // A read of the device failed; everything from there on read as the end.
    [[nodiscard]] bool Failed() const;
    [[nodiscard]] QString ErrorString() const;

private:
    bool Fill();

    QIODevice& FDevice;
    std::vector<char> FBuffer;
    std::size_t FBudget;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    bool FAtEnd = false;
    bool FOutOfBudget = false;
    bool FFailed = false;
    bool FSkipLf = false;
    QString FError;
};
