#pragma once
// The library's shared colour routines and its one shared gradient painter.
#include "controls/base/clsm_BLEND.h"
#include "platform/forms/OleColor.h"

#include <cstdint>
#include <memory>

namespace mod_LIBRARY {

// The RGB value (&H00BBGGRR) of an OLE colour: a system colour gives its current colour, an RGB
// value gives itself; -1 when the value names no colour. There are no palettes, so hPal is
// accepted and not used.
std::int32_t TranslateColor(forms::OLE_COLOR Color, std::intptr_t hPal = 0);

// Alpha/255 of Color1 plus the rest of Color2, per channel, each rounded to the nearest integer.
// A colour that cannot be translated blends as white. Alpha is clamped to 0..255, so the result
// is always a plain RGB value.
forms::OLE_COLOR BlendColor(forms::OLE_COLOR Color1, forms::OLE_COLOR Color2, std::int32_t Alpha);

// The painter of the tab strip's gradient fills, one per thread; empty until a fill creates one.
extern thread_local std::unique_ptr<clsm_BLEND> cls_BLEND;

} // namespace mod_LIBRARY
