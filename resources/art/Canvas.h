#pragma once

// Drawing helpers shared by the artwork and the word pictures: fonts, emoji glyphs, soft
// backgrounds and the landscape of the page backgrounds. Everything is deterministic: the same
// arguments draw the same pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

namespace content {

// A transparent ARGB image of the given size, ready to paint on.
QImage newImage(int width, int height);
// Begins antialiased, smooth-scaling painting on an image.
void beginPainting(QPainter& painter, QImage& image);

// The fonts the pictures are drawn with ("Comic Neue" is the friendly hand, DejaVu the plain).
QFont handFont(qreal pixelSize, bool bold = true);
QFont plainFont(qreal pixelSize, bool bold = true, bool condensed = false);

// A stable 32-bit hash (FNV-1a) of a text, for colours that must not change between runs.
quint32 stableHash(const QString& text);
// A soft pastel of the given hue (0..359).
QColor pastel(int hue, int saturation = 70, int lightness = 228);

// The glyph of an emoji (one grapheme, possibly with selectors and joiners) drawn by Noto
// Color Emoji, trimmed to its visible pixels. Null when the font has no such glyph.
QImage emojiGlyph(const QString& emoji);
// Draws an emoji centred in box, as large as fits but never larger than the font's own bitmap,
// which is all the detail it has: enlarged past it, it would look soft. Returns the rect used.
QRectF drawEmoji(QPainter& painter, const QString& emoji, const QRectF& box);
// The size at which drawSharp() shows image in box: as large as fits, never past maxScale times
// its own size.
QSize sharpSize(const QImage& image, const QSizeF& box, qreal maxScale = 1);
// Draws image centred in box at sharpSize(): resampled once, with a filter made for shrinking or,
// up to maxScale, a bicubic one for enlarging, which keeps the flat shapes of an emoji clean
// where a linear one would blur them; placed on whole pixels where the painter only moves, so
// that it stays crisp.
QRectF drawSharp(QPainter& painter, const QImage& image, const QRectF& box, qreal maxScale = 1);

// A new transparent image of the given size, painted by draw (antialiased, smooth scaling).
QImage painted(int width, int height, const std::function<void(QPainter&)>& draw);
// A gradient from the top of rect to its bottom.
QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom);
// A rounded rectangle raised off the page: a soft shadow below it to the right, then the
// rectangle with its fill and frame.
void raisedRect(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill,
    const QPen& frame, QPointF shadowOffset = QPointF(2, 3), int shadowAlpha = 50);

// A soft, light background: a radial glow of a pastel colour with a faint ground shadow.
void softBackground(QPainter& painter, const QRectF& rect, const QColor& colour);
// A soft shadow ellipse on which something stands.
void groundShadow(QPainter& painter, const QRectF& ellipse);

// Text with a coloured outline and a soft drop shadow, centred in rect.
void outlinedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& fill, const QColor& outline, qreal outlineWidth, int flags = Qt::AlignCenter);
// Text whose letters take turns through a list of bright colours, outlined, centred in rect.
void rainbowText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& outline, qreal outlineWidth);

// A five-pointed star path centred at c.
QPainterPath starPath(QPointF c, qreal outer, qreal inner, qreal rotationDegrees = -90);
// A regular polygon path centred at c, first corner straight up.
QPainterPath polygonPath(QPointF c, qreal radius, int corners, qreal rotationDegrees = -90);

// Landscape of the page backgrounds: the sky over the whole rect, clouds, and rolling green
// hills whose tops lie near horizon. variant (0..n) changes the sky, the hills and what grows
// on them, so that pages differ.
void landscape(QPainter& painter, const QRectF& rect, qreal horizon, int variant);
// A fluffy white cloud in rect.
void cloud(QPainter& painter, const QRectF& rect);

// The product's logo banner ("Wordlark English For Kids", with the lark) in rect; wide
// rects give a banner, square ones a badge.
void logoBanner(QPainter& painter, const QRectF& rect);
// A white box with a blue frame, in which a title label stands.
void titleBox(QPainter& painter, const QRectF& rect);

// Saves an image in the format its path names: an uncompressed PNG (opaque images as 24-bit
// colour), for an opaque image a binary PPM, or the pixels the screen takes
// (resources/art/Pixels.h), which give the same picture as the PNG would. False on failure, and for
// a PPM of an image with transparency, which PPM cannot keep.
bool savePicture(const QImage& image, const QString& path, bool opaque);

} // namespace content
