#pragma once

#include <QSize>
#include <QStringView>

#include <array>

// The size of every picture under resources/art in device-independent pixels;
// its "@2x" file is twice as large. The generator draws each picture at this
// size, and the program lays its controls out by it without opening a file.
struct TArtSize {
    QStringView Name;
    QSize Size;
};

inline constexpr std::array ArtSizes{
    // The digit strips: ten equal cells side by side.
    TArtSize{u"SMALL", {110, 30}},    TArtSize{u"TRAD", {180, 24}},     TArtSize{u"TYPO", {210, 27}},
    TArtSize{u"LED", {180, 24}},      TArtSize{u"GOLD", {180, 30}},     TArtSize{u"CellSet", {30, 30}},
    TArtSize{u"CellClear", {30, 30}}, TArtSize{u"Play", {32, 22}},      TArtSize{u"Ok", {26, 22}},
    TArtSize{u"Clear", {55, 22}},     TArtSize{u"Icon16", {16, 16}},    TArtSize{u"Icon22", {22, 22}},
    TArtSize{u"Icon", {32, 32}},      TArtSize{u"Icon48", {48, 48}},    TArtSize{u"Icon64", {64, 64}},
    TArtSize{u"Icon128", {128, 128}}, TArtSize{u"Icon256", {256, 256}}, TArtSize{u"Maker", {8, 7}},
};

// The size of the picture called name; an invalid size when there is none.
[[nodiscard]] inline QSize ArtSize(QStringView name)
{
    for (const TArtSize& art : ArtSizes)
        if (art.Name == name)
            return art.Size;
    return {};
}
