#include "HallName.h"

#include <QByteArrayView>
#include <QStringDecoder>

std::string CutName(std::string name)
{
    if (name.size() <= HallNameLimit)
        return name;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    std::size_t cut = HallNameLimit;
    if (continuation(cut)) {
        // A character is at most four bytes: its lead byte is at most three back.
        std::size_t lead = cut - 1;
        while (lead > cut - 3 && continuation(lead))
            --lead;
        const unsigned char first = byte(lead);
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (first >= 0xC0 && lead + length > cut)
            cut = lead;
    }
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
