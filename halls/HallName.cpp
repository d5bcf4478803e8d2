#include "HallName.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <string_view>

namespace {

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes of a UTF-8 character from its lead byte; 0 for a byte that can't lead one.
std::size_t CharacterLength(char byte)
{
    const auto lead = static_cast<unsigned char>(byte);
    return lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

// Whether the name reads as UTF-8, its last character possibly cut short
// where only the start of a long line was read.
bool IsUtf8(std::string_view name)
{
    std::size_t last = name.size();
    // A character is at most four bytes: its lead byte is at most three back.
    while (last > 0 && name.size() - last < 3 && IsContinuation(name[last - 1]))
        --last;
    if (last > 0 && CharacterLength(name[last - 1]) > name.size() - last + 1)
        name = name.substr(0, last - 1);
    return QByteArrayView(name.data(), static_cast<qsizetype>(name.size())).isValidUtf8();
}

}  // namespace

std::string CutName(std::string name)
{
    if (name.size() <= HallNameLimit)
        return name;
    // A name that is not UTF-8 reads as Windows-1252, one byte a character, so
    // any byte may end it.
    std::size_t cut = HallNameLimit;
    if (IsUtf8(name))
        while (IsContinuation(name[cut]))
            --cut;
    name.resize(cut);
    return name;
}

QString HallNameText(const std::string& bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A leading byte-order mark is part of the name as typed, so it is kept.
    if (view.isValidUtf8())
        return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom).decode(view);
    return QStringDecoder("windows-1252").decode(view);
}
