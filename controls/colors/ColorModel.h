#pragma once
// The colour button's colour model: hue, saturation and luminance on a 0 to 240 scale, the
// record of one swatch of the drop-down panel, and the conversions between RGB and that scale.
// The arithmetic is fixed to the digit, because the panel's colours and the cell that a colour
// selects follow from it: every rounding sends halves to the even neighbour, products of two
// integers are formed as 32-bit integers and divisions are double divisions in the order written.
#include <QRect>
#include <QString>
#include <concepts>
#include <cstdint>

namespace colors {

// A colour on the 0 to 240 scale: hue 0 red, 40 yellow, 80 green, 120 cyan, 160 blue,
// 200 magenta; saturation 0 is grey; luminance 0 black, 120 the full colour, 240 white.
struct HLSVALUE {
    std::int32_t lHUE = 0;
    std::int32_t lSAT = 0;
    std::int32_t lLUM = 0;

    friend bool operator==(const HLSVALUE&, const HLSVALUE&) = default;
};

// One swatch of the drop-down panel. A default-constructed cell is the empty cell: every field
// zero or empty and bVALID false; lookups that find nothing return it.
struct COLORCELL {
    bool bUSED = false; // a cell of the palette grid, not of the shade grid
    QRect rctCELL; // the swatch in panel pixels; it covers left <= x <= right(), as QRect does
    std::int32_t lRGB = 0; // &H00BBGGRR
    HLSVALUE udtHLS;
    bool bCHROMATIC = false; // coloured, not grey
    QString sNAME; // in capitals: "LIGHT ORANGE", "WHITE"
    bool bVALID = false;

    friend bool operator==(const COLORCELL&, const COLORCELL&) = default;
};

// An RGB value from its channels (each taken modulo 256).
constexpr std::int32_t RGB(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

std::int32_t RGBRed(std::int32_t color);
std::int32_t RGBGreen(std::int32_t color);
std::int32_t RGBBlue(std::int32_t color);

// The largest (smallest) of the values; a later value replaces the current one only when it is
// strictly larger (smaller).
template <std::convertible_to<std::int32_t>... More>
constexpr std::int32_t Max(std::int32_t first, More... more)
{
    std::int32_t result = first;
    ((result = static_cast<std::int32_t>(more) > result ? static_cast<std::int32_t>(more) : result),
        ...);
    return result;
}

template <std::convertible_to<std::int32_t>... More>
constexpr std::int32_t Min(std::int32_t first, More... more)
{
    std::int32_t result = first;
    ((result = static_cast<std::int32_t>(more) < result ? static_cast<std::int32_t>(more) : result),
        ...);
    return result;
}

// One channel on the 0 to 240 scale for a hue (wrapped once into 0..240) between the low and high
// channel values.
std::int32_t HueToRGB(std::int32_t low, std::int32_t high, std::int32_t hue);

// The RGB value of a colour. Channels scale by 256/240, so luminance 120 gives 128 and 240 gives
// 256, clamped to 255.
std::int32_t HLStoRGB(const HLSVALUE& hls);

// The colour of an RGB value. Luminance scales by 240/512, so white gives 239.
HLSVALUE RGBtoHLS(std::int32_t color);

} // namespace colors
