/*
 * Colour translation and per-channel blending, both resting on forms::translateColor, and the
 * storage of the shared gradient painter, one pointer per thread.
 */
#include "controls/base/mod_LIBRARY.h"

#include "platform/basic/Basic.h"

#include <algorithm>

namespace mod_LIBRARY {

thread_local std::unique_ptr<clsm_BLEND> cls_BLEND;

std::int32_t TranslateColor(forms::OLE_COLOR Color, std::intptr_t /*hPal*/)
{
    const std::optional<forms::OLE_COLOR> rgb = forms::translateColor(Color);
    return rgb ? std::int32_t(*rgb) : -1;
}

forms::OLE_COLOR BlendColor(forms::OLE_COLOR Color1, forms::OLE_COLOR Color2, std::int32_t Alpha)
{
    // A weight outside 0..255 would push a channel past its byte into its neighbour's.
    Alpha = std::clamp(Alpha, 0, 255);
    // -1 (no colour) has all three channels at 255: white.
    const auto c1 = forms::OLE_COLOR(TranslateColor(Color1, 0));
    const auto c2 = forms::OLE_COLOR(TranslateColor(Color2, 0));
    auto mix = [Alpha](forms::OLE_COLOR a, forms::OLE_COLOR b, int shift) {
        const std::int32_t ch1 = std::int32_t((a >> shift) & 0xFF);
        const std::int32_t ch2 = std::int32_t((b >> shift) & 0xFF);
        // A weighted sum in doubles. For example, Alpha 128 with channels 100 and 0 gives
        // 12800/255 ≈ 50.2, which rounds to 50.
        const double sum = double(ch1 * Alpha) / 255.0 + double(ch2 * (255 - Alpha)) / 255.0;
        return forms::OLE_COLOR(std::clamp(basic::RoundHalfEven(sum), 0, 255));
    };
    const forms::OLE_COLOR blue = mix(c1, c2, 16);
    const forms::OLE_COLOR green = mix(c1, c2, 8);
    const forms::OLE_COLOR red = mix(c1, c2, 0);
    // Rebuilt as &H00BBGGRR, with red in the low byte and blue in the third. Each channel is
    // already in 0..255, so the sums never carry into a neighbouring byte.
    return red + 256 * green + 65536 * blue;
}

} // namespace mod_LIBRARY
