#pragma once
// Geometry in twips (15 to a pixel, as on the screens the layouts were drawn for) and the screen.
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
// Places a control by its layout numbers in twips.
void place(QWidget* w, int left, int top, int width, int height);

// The screen in twips: the primary screen, or the size a test set.
int screenWidth();
int screenHeight();
void setScreenSizeForTests(std::optional<QSize> pixels);

} // namespace forms
