#pragma once
// OLE colours (&H00BBGGRR); a value with the high bit set names a system colour by the index in
// its low byte, translated through the one system colour table.
#include <QColor>
#include <array>
#include <cstdint>
#include <optional>

namespace forms {

using OLE_COLOR = std::uint32_t;

inline constexpr OLE_COLOR RGB(int r, int g, int b)
{
    return OLE_COLOR(r & 0xFF) | (OLE_COLOR(g & 0xFF) << 8) | (OLE_COLOR(b & 0xFF) << 16);
}

inline constexpr int kSystemColorCount = 31;
using SystemColorTable = std::array<OLE_COLOR, kSystemColorCount>;

// The current colour (0x00BBGGRR) of system colour index; 0 for an index outside the table.
OLE_COLOR GetSysColor(int index);
// The table in use: built from the application palette, or the one a test installed.
SystemColorTable systemColorTable();
void setSystemColorTableForTests(std::optional<SystemColorTable> table);

// An OLE colour as RGB (0x00BBGGRR), or nothing when it names no colour.
std::optional<OLE_COLOR> translateColor(OLE_COLOR color);
// For painting; an invalid colour paints black.
QColor toQColor(OLE_COLOR color);
OLE_COLOR fromQColor(const QColor& c);

} // namespace forms
