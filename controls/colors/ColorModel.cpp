/*
 * Converts between RGB and the 0 to 240 hue, saturation and luminance scale. RGBtoHLS takes
 * luminance from the largest plus the smallest channel, and hue from which channel is largest.
 * HLStoRGB builds the bounds m1 and m2 from luminance and saturation, asks HueToRGB for each
 * channel at hues 80 apart, then scales by 256/240 and clamps.
 */
#include "controls/colors/ColorModel.h"

#include "platform/basic/Basic.h"

namespace colors {

namespace {

    using basic::RoundHalfEven;

    std::int32_t ClampChannel(std::int32_t channel)
    {
        if (channel >= 255)
            return 255;
        if (channel < 0)
            return 0;
        return channel;
    }

    // A channel on the 0 to 240 scale brought to 0 to 256 (not 255).
    std::int32_t ScaleChannel(std::int32_t channel240)
    {
        return RoundHalfEven(static_cast<double>(channel240 * 256) / 240);
    }

} // namespace

std::int32_t RGBRed(std::int32_t color) { return color & 0xFF; }

std::int32_t RGBGreen(std::int32_t color) { return (color & 0xFF00) / 256; }

std::int32_t RGBBlue(std::int32_t color) { return (color & 0xFF0000) / 65536; }

std::int32_t HueToRGB(std::int32_t low, std::int32_t high, std::int32_t hue)
{
    // This wraps only once each way, which covers the h+80 and h-80 that HLStoRGB passes for a hue
    // in 0..240.
    if (hue < 0)
        hue += 240;
    if (hue > 240)
        hue -= 240;
    // On the rising edge, hue 20 with low 0 and high 240 gives (240*20)/240*6 + 0 = 120.
    if (hue < 40)
        return RoundHalfEven(static_cast<double>((high - low) * hue) / 240 * 6 + low);
    if (hue < 120)
        return high;
    if (hue < 160)
        return RoundHalfEven(static_cast<double>((160 - hue) * (high - low)) / 240 * 6 + low);
    return low;
}

std::int32_t HLStoRGB(const HLSVALUE& hls)
{
    const std::int32_t h = hls.lHUE;
    const std::int32_t s = hls.lSAT;
    const std::int32_t l = hls.lLUM;
    std::int32_t red, green, blue;
    if (s == 0) {
        red = green = blue = ScaleChannel(l);
    } else {
        // Worked case: l 120 and s 240 give m2 = 120*480/240 = 240 and m1 = 0. For pure red (h 0),
        // red looks up hue 80 and gets high, 240, which scales to 256 and clamps to 255. Green
        // gets hue 0, giving 0, and blue gets -80, wrapped to 160, giving low, 0.
        const std::int32_t m2 = l <= 120
            ? RoundHalfEven(static_cast<double>(l * (s + 240)) / 240)
            : RoundHalfEven((l + s) - static_cast<double>(l * s) / 240);
        const std::int32_t m1 = 2 * l - m2;
        red = ScaleChannel(HueToRGB(m1, m2, h + 80));
        green = ScaleChannel(HueToRGB(m1, m2, h));
        blue = ScaleChannel(HueToRGB(m1, m2, h - 80));
    }
    return ClampChannel(red) + ClampChannel(green) * 256 + ClampChannel(blue) * 65536;
}

HLSVALUE RGBtoHLS(std::int32_t color)
{
    const std::int32_t r = RGBRed(color);
    const std::int32_t g = RGBGreen(color);
    const std::int32_t b = RGBBlue(color);
    const std::int32_t cMax = Max(r, g, b);
    const std::int32_t cMin = Min(r, g, b);
    const std::int32_t sum = cMax + cMin;
    const std::int32_t delta = cMax - cMin;

    HLSVALUE hls;
    // Black gives 0, and grey 128,128,128 gives 256/512*240 = 120.
    hls.lLUM = RoundHalfEven(static_cast<double>(sum) / 512 * 240);
    if (cMax == cMin)
        return hls; // a grey: no hue, no saturation

    hls.lSAT = hls.lLUM <= 120 ? RoundHalfEven(static_cast<double>(delta) / sum * 240)
                               : RoundHalfEven(static_cast<double>(delta * 240) / (512 - sum));
    const double dR = static_cast<double>(cMax - r) / delta * 240 / 6;
    const double dG = static_cast<double>(cMax - g) / delta * 240 / 6;
    const double dB = static_cast<double>(cMax - b) / delta * 240 / 6;
    if (r == cMax)
        hls.lHUE = RoundHalfEven(dB - dG);
    else if (g == cMax)
        hls.lHUE = RoundHalfEven((dR - dB) + 80);
    else
        hls.lHUE = RoundHalfEven((dG - dR) + 160);
    // Only the red-largest branch can go below zero, when blue exceeds green. For example, r 255,
    // g 0, b 128 gives dB ≈ 19.9 and dG = 40, so about -20, which becomes 220.
    if (hls.lHUE < 0)
        hls.lHUE += 240;
    return hls;
}

} // namespace colors
