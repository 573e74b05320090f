#include "platform/forms/OleColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <utility>

namespace forms {

namespace {
    std::optional<SystemColorTable>& testTable()
    {
        static std::optional<SystemColorTable> t;
        return t;
    }

    SystemColorTable fromPalette(const QPalette& p)
    {
        auto c = [&](QPalette::ColorGroup g, QPalette::ColorRole r) {
            return fromQColor(p.color(g, r));
        };
        constexpr auto A = QPalette::Active, I = QPalette::Inactive, D = QPalette::Disabled;
        SystemColorTable t {};
        t[0] = c(A, QPalette::Base); // scroll bar
        t[1] = c(A, QPalette::Window); // desktop
        t[2] = c(A, QPalette::Highlight); // active caption
        t[3] = c(I, QPalette::Highlight); // inactive caption
        t[4] = c(A, QPalette::Window); // menu
        t[5] = c(A, QPalette::Base); // window
        t[6] = c(A, QPalette::Dark); // window frame
        t[7] = c(A, QPalette::WindowText); // menu text
        t[8] = c(A, QPalette::Text); // window text
        t[9] = c(A, QPalette::HighlightedText); // caption text
        t[10] = c(A, QPalette::Mid); // active border
        t[11] = c(I, QPalette::Mid); // inactive border
        t[12] = c(A, QPalette::Dark); // application workspace
        t[13] = c(A, QPalette::Highlight);
        t[14] = c(A, QPalette::HighlightedText);
        t[15] = c(A, QPalette::Button); // button face
        t[16] = c(A, QPalette::Dark); // button shadow
        t[17] = c(D, QPalette::Text); // grey text
        t[18] = c(A, QPalette::ButtonText);
        t[19] = c(I, QPalette::HighlightedText); // inactive caption text
        t[20] = c(A, QPalette::Light); // button highlight
        t[21] = c(A, QPalette::Shadow); // 3D dark shadow
        t[22] = c(A, QPalette::Midlight); // 3D light
        t[23] = c(A, QPalette::ToolTipText);
        t[24] = c(A, QPalette::ToolTipBase);
        t[25] = c(A, QPalette::Window); // unused slot
        t[26] = c(A, QPalette::Link); // hot light
        t[27] = c(A, QPalette::Highlight); // gradient active caption
        t[28] = c(I, QPalette::Highlight); // gradient inactive caption
        t[29] = c(A, QPalette::Highlight); // menu highlight
        t[30] = c(A, QPalette::Window); // menu bar
        return t;
    }
}

SystemColorTable systemColorTable()
{
    if (testTable())
        return *testTable();
    // Built again only when the application palette changes: every colour blend asks for it,
    // and a copy of the same palette compares equal by a pointer test.
    thread_local std::optional<std::pair<QPalette, SystemColorTable>> built;
    const QPalette p = QGuiApplication::palette();
    if (!built || !(built->first == p))
        built.emplace(p, fromPalette(p));
    return built->second;
}
void setSystemColorTableForTests(std::optional<SystemColorTable> table) { testTable() = table; }

OLE_COLOR GetSysColor(int index)
{
    if (index < 0 || index >= kSystemColorCount)
        return 0;
    return systemColorTable()[std::size_t(index)];
}

std::optional<OLE_COLOR> translateColor(OLE_COLOR color)
{
    switch (color >> 24) {
    case 0x00:
        return color;
    case 0x80:
        if ((color & 0x00FFFF00u) != 0 || (color & 0xFF) >= kSystemColorCount)
            return std::nullopt;
        return GetSysColor(int(color & 0xFF));
    default:
        return std::nullopt;
    }
}

QColor toQColor(OLE_COLOR color)
{
    const OLE_COLOR c = translateColor(color).value_or(0);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

OLE_COLOR fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace forms
