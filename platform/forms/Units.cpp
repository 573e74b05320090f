/*
 * Converts layout twips to pixels and the screen size to twips; the screen size comes from a
 * test's setting, else the primary screen, else 1024 by 768 pixels.
 */
#include "platform/forms/Units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace forms {

namespace {
    std::optional<QSize>& testScreen()
    {
        static std::optional<QSize> s;
        return s;
    }
    QSize screenPixels()
    {
        if (testScreen())
            return *testScreen();
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return s->geometry().size();
        return QSize(1024, 768);
    }
}

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

// A 1024-pixel-wide screen reports 1024 × 15 = 15360 twips.
int screenWidth() { return twips(screenPixels().width()); }
int screenHeight() { return twips(screenPixels().height()); }
void setScreenSizeForTests(std::optional<QSize> pixels) { testScreen() = pixels; }

} // namespace forms
