#pragma once
// The gradient painter: a linear two-colour gradient at any angle, painted by sweeping a
// one-pixel line, perpendicular to the gradient, across a surface one pixel at a time; each
// position of the line has its own colour, stepping linearly from Color1 to Color2.
//
// Lines are drawn as the platform's line drawing draws them: exact integer coordinates, no
// antialiasing, the end point left out. The sweep itself is a pure function (Lines) so that its
// geometry and colours can be checked apart from any surface.
#include "platform/forms/OleColor.h"

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

class clsm_BLEND {
public:
    struct PointF {
        float x = 0;
        float y = 0;
    };
    // One position of the sweep line, from `from` towards `to` (not drawn).
    struct Line {
        QPoint from;
        QPoint to;
        forms::OLE_COLOR color = 0;
        friend bool operator==(const Line&, const Line&) = default;
    };

    // Degrees, 0 <= angle < 360; a written value is taken into that range (-90 reads back 270,
    // 450 reads back 90). A value that is not a finite number leaves the angle as it was.
    float Angle() const { return sngANGLE; }
    void setAngle(float fData);

    // The ramp of lSteps colours (at least 2) from lColor1 to lColor2 into laRetColors; returns
    // its length, or 0 (laRetColors untouched) when there is no room for it. The step divides by
    // the count, not by the count - 1, so the last colour jumps to lColor2.
    std::int32_t BlendColors(forms::OLE_COLOR lColor1, forms::OLE_COLOR lColor2,
        std::int32_t lSteps, std::vector<forms::OLE_COLOR>& laRetColors) const;

    // The colours of the first and last line. A system colour below index 25 is stored as its
    // current colour; any other value is stored as given (StoredColor).
    static forms::OLE_COLOR StoredColor(forms::OLE_COLOR lData);
    forms::OLE_COLOR Color1() const { return lCOLOR1; }
    void setColor1(forms::OLE_COLOR lData);
    forms::OLE_COLOR Color2() const { return lCOLOR2; }
    void setColor2(forms::OLE_COLOR lData);

    // Paints the gradient over the whole surface; false, with nothing drawn, when the surface is
    // narrower or lower than 2 pixels.
    bool Draw(QImage& picObj) const;

    // The lines that Draw paints on a surface of this size, in the order it paints them.
    std::vector<Line> Lines(std::int32_t width, std::int32_t height) const;

    // Rotates p about c by angle degrees, in place.
    static void RotatePoint(const PointF& c, PointF& p, float angle);

    // One line from `from` towards `to`, clipped to the surface, the end point left out. Only
    // surfaces of one QRgb per pixel (RGB32, ARGB32 and its premultiplied form) are drawn on;
    // others are left as they are.
    static void DrawLine(QImage& surface, QPoint from, QPoint to, QRgb color);

private:
    struct Sweep {
        std::vector<QPoint> points; // two per line: its two ends
        std::vector<forms::OLE_COLOR> colors; // one per line
    };
    static double Divide(double a, double b);
    Sweep MakeSweep(std::int32_t width, std::int32_t height) const;
    // Draws the sweep; returns twice the number of lines drawn.
    std::int32_t DrawLines(QImage& hDC, std::int32_t width, std::int32_t height) const;

    float sngANGLE = 315;
    forms::OLE_COLOR lCOLOR1 = 0xFFFFD0;
    forms::OLE_COLOR lCOLOR2 = 0x400000;
};
