/*
 * Draws the program's artwork into images of fixed pixel size. newImage, beginPainting and painted
 * give a transparent premultiplied image and an antialiased painter, and the other helpers paint
 * onto that painter: shapes, outlined and rainbow text, emoji, landscapes, the logo and a title
 * box. drawSharp fits an image into a box with a scale capped by maxScale. It shrinks with
 * QImage's smooth scaling or enlarges with a two-pass bicubic filter, then snaps the position to
 * whole device pixels. Emoji glyphs are rendered once, trimmed to their visible pixels and kept in
 * a static cache. savePicture writes a finished image as .pixels, PPM or uncompressed PNG.
 */
#include "resources/art/Canvas.h"

#include "resources/art/Pixels.h"

#include <QFile>
#include <QFontInfo>
#include <QImageWriter>
#include <QLinearGradient>
#include <QMap>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace content {

// Filled with transparency because a new QImage's pixels are undefined; any pixel no drawing
// touches stays fully transparent.
QImage newImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The image must stay alive until painting ends; the caller must end the painter, directly or by
// destroying it.
void beginPainting(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// The painter is ended before returning, so every drawn pixel is in the returned image.
QImage painted(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image = newImage(width, height);
    QPainter painter;
    beginPainting(painter, image);
    draw(painter);
    painter.end();
    return image;
}

// The gradient runs from the rect's top edge to its bottom edge in the painter's logical
// coordinates; above and below that span it keeps the end colours.
QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// The shadow is the same rounded rect, moved by shadowOffset and filled with black at shadowAlpha.
// The face is drawn over it, so only the offset strip of shadow shows. save/restore hands the
// caller back its pen and brush.
void raisedRect(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill,
    const QPen& frame, QPointF shadowOffset, int shadowAlpha)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, shadowAlpha));
    painter.drawRoundedRect(rect.translated(shadowOffset), radius, radius);
    painter.setBrush(fill);
    painter.setPen(frame);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

// QFont pixel sizes are whole numbers, so the size is rounded; for example 46 × 1.3 = 59.8 becomes
// 60. Hinting is turned off so glyph shapes scale evenly between sizes.
QFont handFont(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("Comic Neue"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Same rounding and hinting as handFont; condensed only narrows the letters' stretch.
QFont plainFont(qreal pixelSize, bool bold, bool condensed)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    if (condensed)
        font.setStretch(QFont::Condensed);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// XORs each UTF-8 byte into the state and then multiplies. The result depends only on the text's
// bytes, so it is the same on every run.
quint32 stableHash(const QString& text)
{
    quint32 h = 2166136261u;
    for (const char c : text.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return h;
}

QColor pastel(int hue, int saturation, int lightness)
{
    // Wraps any hue, negative ones too, into 0..359; for example -30 % 360 = -30, +360 = 330, %
    // 360 = 330.
    return QColor::fromHsl(((hue % 360) + 360) % 360, saturation, lightness);
}

QImage emojiGlyph(const QString& emoji)
{
    // Keyed by the emoji string. Results are cached even when they are null, so a string that
    // draws nothing is not rendered again.
    static QMap<QString, QImage> cache;
    const auto found = cache.constFind(emoji);
    if (found != cache.constEnd())
        return *found;

    QFont font(QStringLiteral("Noto Color Emoji"));
    // The font's bitmaps are 136 by 128 pixels at 109 pixels: drawn at that size they stay sharp.
    font.setPixelSize(109);
    // The canvas is larger than the 136 × 128 bitmap, so a centred glyph is not clipped before
    // trimming.
    QImage canvas = newImage(320, 240);
    {
        // The painter lives in this block so that its destructor ends painting before the scan
        // reads the pixels.
        QPainter painter;
        beginPainting(painter, canvas);
        painter.setFont(font);
        painter.drawText(canvas.rect(), Qt::AlignCenter, emoji);
    }
    // The box starts inverted; right stays -1 when no pixel passes the test, which marks an empty
    // glyph.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        // Reading each row as QRgb works because the canvas is 32-bit ARGB. Alpha has the same
        // value whether or not colours are premultiplied.
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // The alpha > 8 threshold drops the faintest antialiasing fringe from the trimmed
            // bounds.
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    QImage glyph;
    // With no visible pixel the glyph stays a null image.
    if (right >= 0)
        glyph = canvas.copy(left, top, right - left + 1, bottom - top + 1);
    cache.insert(emoji, glyph);
    return glyph;
}

QSize sharpSize(const QImage& image, const QSizeF& box, qreal maxScale)
{
    if (image.isNull())
        return {};
    // The smallest of the fit-width scale, the fit-height scale and maxScale keeps the aspect
    // ratio. For example, a 136 × 128 glyph in a 64 × 64 box gives min(0.47, 0.5, maxScale) ≈
    // 0.47, which is 64 × 60. Each side is at least 1 pixel.
    const qreal scale
        = std::min({ box.width() / image.width(), box.height() / image.height(), maxScale });
    return QSize(
        std::max(1, qRound(image.width() * scale)), std::max(1, qRound(image.height() * scale)));
}

namespace {

    // The Catmull-Rom weights of the four source samples around a point at fraction t past the
    // second of them.
    std::array<float, 4> cubicWeights(float t)
    {
        // The four weights sum to 1 for every t, and at t = 0 they are (0, 1, 0, 0), so source
        // pixels are reproduced exactly. The outer weights go negative, which can overshoot past 0
        // or 255 near edges.
        const float t2 = t * t, t3 = t2 * t;
        return { (-t3 + 2 * t2 - t) / 2, (3 * t3 - 5 * t2 + 2) / 2, (-3 * t3 + 4 * t2 + t) / 2,
            (t3 - t2) / 2 };
    }

    // One pass of the bicubic enlargement, along x (or along y when vertical), on premultiplied
    // channels; each result is clamped to what premultiplied colour allows.
    QImage cubicPass(const QImage& source, int length, bool vertical)
    {
        // Only the resampled axis changes to length; the other axis keeps the source's size.
        const int w = vertical ? source.width() : length;
        const int h = vertical ? length : source.height();
        const int from = vertical ? source.height() : source.width();
        QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
        // Source pixels per output pixel; this is below 1 when enlarging.
        const qreal step = qreal(from) / length;
        for (int i = 0; i < length; ++i) {
            // Maps the centre of output pixel i into source coordinates. For example, 100 → 200
            // gives step 0.5; for i = 0, at = -0.25, base = -1 and t = 0.75.
            const qreal at = (i + 0.5) * step - 0.5;
            const int base = int(std::floor(at));
            const std::array<float, 4> weight = cubicWeights(float(at - base));
            for (int j = 0; j < (vertical ? w : h); ++j) {
                float sum[4] = { 0, 0, 0, 0 };
                for (int k = 0; k < 4; ++k) {
                    // Samples past either end repeat the edge pixel, so the borders do not fade
                    // toward black.
                    const int s = std::clamp(base - 1 + k, 0, from - 1);
                    const QRgb px = vertical ? source.pixel(j, s) : source.pixel(s, j);
                    sum[0] += weight[std::size_t(k)] * float(qAlpha(px));
                    sum[1] += weight[std::size_t(k)] * float(qRed(px));
                    sum[2] += weight[std::size_t(k)] * float(qGreen(px));
                    sum[3] += weight[std::size_t(k)] * float(qBlue(px));
                }
                // Alpha is clamped to 0..255, and each colour channel to 0..a, because a
                // premultiplied channel above its alpha is not a valid pixel. Overshoot from the
                // negative weights would otherwise produce one.
                const int a = std::clamp(int(std::lround(sum[0])), 0, 255);
                const auto channel = [a](float v) { return std::clamp(int(std::lround(v)), 0, a); };
                const QRgb out = qRgba(channel(sum[1]), channel(sum[2]), channel(sum[3]), a);
                if (vertical)
                    result.setPixel(j, i, out);
                else
                    result.setPixel(i, j, out);
            }
        }
        return result;
    }

    QImage enlarged(const QImage& image, QSize size)
    {
        // Converted first so the sums weight each colour by its alpha. The width pass runs before
        // the height pass.
        const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return cubicPass(cubicPass(source, size.width(), false), size.height(), true);
    }
}

QRectF drawSharp(QPainter& painter, const QImage& image, const QRectF& box, qreal maxScale)
{
    const QSize size = sharpSize(image, box.size(), maxScale);
    if (size.isEmpty())
        return {};
    // QImage's smooth scaling averages every source pixel when it shrinks; the painter's
    // filter would only sample a few of them. It enlarges linearly, which blurs edges.
    const QImage shown = size == image.size() ? image
        : size.width() > image.width()
        ? enlarged(image, size)
        : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Centres the scaled image in the box.
    QPointF topLeft = box.center() - QPointF(size.width() / 2.0, size.height() / 2.0);
    const QTransform& t = painter.worldTransform();
    // Only for identity or pure translation transforms, the top-left is rounded to whole device
    // pixels and mapped back. The painter then copies pixels without resampling them again. Scaled
    // or rotated transforms keep the unrounded position.
    if (t.type() <= QTransform::TxTranslate) {
        const QPointF device = t.map(topLeft);
        topLeft = t.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
    }
    painter.drawImage(topLeft, shown);
    // Returns the rect actually covered, in logical coordinates, or an empty rect when nothing was
    // drawn.
    return QRectF(topLeft, QSizeF(size));
}

QRectF drawEmoji(QPainter& painter, const QString& emoji, const QRectF& box)
{
    // An emoji that rendered nothing gives a null glyph, so nothing is drawn and the result is
    // empty.
    return drawSharp(painter, emojiGlyph(emoji), box);
}

void softBackground(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    painter.save();
    painter.fillRect(rect, colour);
    // The glow is centred 12% of the height above the middle, with a radius of 0.62 of the longer
    // side. For an 800 × 600 rect that is 72 pixels up with a radius of 496. Past the radius it
    // pads with the darker end colour.
    QRadialGradient glow(rect.center() - QPointF(0, rect.height() * 0.12),
        std::max(rect.width(), rect.height()) * 0.62);
    glow.setColorAt(0, colour.lighter(112));
    glow.setColorAt(0.55, colour.lighter(104));
    glow.setColorAt(1, colour.darker(104));
    painter.fillRect(rect, glow);
    painter.restore();
}

void groundShadow(QPainter& painter, const QRectF& ellipse)
{
    painter.save();
    QRadialGradient shade(ellipse.center(), ellipse.width() / 2);
    shade.setColorAt(0, QColor(0, 0, 0, 46));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.translate(ellipse.center());
    // The gradient and circle are round, so squashing the y axis by height/width turns the circle
    // into the ellipse; a 100 × 20 ellipse scales y by 0.2.
    painter.scale(1, ellipse.height() / ellipse.width());
    painter.drawEllipse(QPointF(0, 0), ellipse.width() / 2, ellipse.width() / 2);
    painter.restore();
}

namespace {

    QPainterPath textPath(const QRectF& rect, const QString& text, const QFont& font, int flags)
    {
        QPainterPath path;
        // addText at the origin puts the baseline at y = 0. The path's bounding box is the visible
        // ink, so centring ignores font ascent and descent.
        path.addText(0, 0, font, text);
        const QRectF bounds = path.boundingRect();
        qreal x = rect.center().x() - bounds.center().x();
        qreal y = rect.center().y() - bounds.center().y();
        // Vertical placement is always centred. Of the flags, only AlignLeft and AlignRight change
        // anything, and they line up the ink's edge with the rect's edge.
        if (flags & Qt::AlignLeft)
            x = rect.left() - bounds.left();
        if (flags & Qt::AlignRight)
            x = rect.right() - bounds.right();
        return path.translated(x, y);
    }

    // The letter colours that rainbowText cycles through.
    const QColor kBright[]
        = { QColor(0xE5, 0x39, 0x35), QColor(0xFB, 0x8C, 0x00), QColor(0xFD, 0xD8, 0x35),
              QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5), QColor(0x8E, 0x24, 0xAA) };

} // namespace

void outlinedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& fill, const QColor& outline, qreal outlineWidth, int flags)
{
    const QPainterPath path = textPath(rect, text, font, flags);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Three layers are drawn in this order. First comes a translucent dark stroke shifted down and
    // right as a shadow. Next is the outline stroke, whose width is twice outlineWidth because
    // half of it falls inside the glyph. The fill goes last and covers that inner half. With
    // outlineWidth 2, the outline reaches 2 pixels outside the glyph and the shadow is shifted by
    // 2.2.
    painter.setPen(QPen(
        QColor(0, 0, 0, 60), outlineWidth * 2 + 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(outlineWidth * 0.6 + 1, outlineWidth * 0.6 + 1));
    painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void rainbowText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& outline, qreal outlineWidth)
{
    // Lay the whole text out once, then colour it letter by letter.
    const QPainterPath whole = textPath(rect, text, font, Qt::AlignCenter);
    QPainterPath probe;
    probe.addText(0, 0, font, text);
    // The difference between the placed and unplaced bounds is the translation textPath applied.
    // Single letters built at the origin are moved by the same amount.
    const QPointF shift = whole.boundingRect().topLeft() - probe.boundingRect().topLeft();

    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(
        QColor(0, 0, 0, 60), outlineWidth * 2 + 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(whole.translated(outlineWidth * 0.6 + 1, outlineWidth * 0.6 + 1));
    painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(whole);
    painter.setPen(Qt::NoPen);
    const QFontMetricsF metrics(font);
    qreal x = 0;
    int colour = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QString letter = text.mid(i, 1);
        // Whitespace letters are not drawn and do not use up a colour, so the colour sequence
        // follows the visible letters.
        if (!letter.trimmed().isEmpty()) {
            QPainterPath one;
            one.addText(x, 0, font, letter);
            painter.setBrush(kBright[colour++ % std::size(kBright)]);
            painter.drawPath(one.translated(shift));
        }
        // The next letter starts at the advance of the whole prefix, measured together rather than
        // summed letter by letter.
        x = metrics.horizontalAdvance(text.left(i + 1));
    }
    painter.restore();
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner, qreal rotationDegrees)
{
    QPainterPath path;
    // Ten points alternate outer and inner radius every 36 degrees. Angle 0 points right, and with
    // y growing downward the angles turn clockwise; -90 puts the first tip straight up.
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2) ? inner : outer;
        const qreal a = qDegreesToRadians(rotationDegrees + i * 36.0);
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath polygonPath(QPointF c, qreal radius, int corners, qreal rotationDegrees)
{
    QPainterPath path;
    // Corners are spaced evenly around the circle; with zero corners the loop never runs and the
    // path stays empty.
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(rotationDegrees + i * 360.0 / corners);
        const QPointF p(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void cloud(QPainter& painter, const QRectF& r)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    const qreal h = r.height();
    const QRectF puffs[] = { QRectF(r.left(), r.top() + h * 0.38, r.width() * 0.42, h * 0.62),
        QRectF(r.left() + r.width() * 0.18, r.top() + h * 0.08, r.width() * 0.42, h * 0.8),
        QRectF(r.left() + r.width() * 0.42, r.top(), r.width() * 0.36, h * 0.75),
        QRectF(r.left() + r.width() * 0.58, r.top() + h * 0.3, r.width() * 0.42, h * 0.7) };
    QPainterPath puff;
    puff.addRoundedRect(
        QRectF(r.left() + r.width() * 0.12, r.top() + h * 0.5, r.width() * 0.78, h * 0.5), h * 0.25,
        h * 0.25);
    // The puffs are merged into one outline, so the translucent shadow is not darker where they
    // overlap.
    for (const QRectF& e : puffs) {
        QPainterPath one;
        one.addEllipse(e);
        puff = puff.united(one);
    }
    painter.setBrush(QColor(120, 160, 200, 40));
    // The shadow goes first, offset by (2, 3), and the white-to-pale-blue body is drawn over it.
    painter.drawPath(puff.translated(2, 3));
    const QLinearGradient white = verticalGradient(r, QColor(255, 255, 255), QColor(232, 241, 250));
    painter.setBrush(white);
    painter.drawPath(puff);
    painter.restore();
}

namespace {

    // One colour and decoration set for a landscape; landscape picks one by variant.
    struct LandscapeStyle {
        QColor skyTop, skyBottom, farHill, nearHill, frontHill;
        bool sun;
        int trees; // 0 none, 1 round trees, 2 pines
        int flowers; // how many flowers dot the front hill
    };

    // Eight styles, chosen by variant modulo the count.
    const LandscapeStyle kStyles[] = {
        { QColor(0x6E, 0xC6, 0xF5), QColor(0xD9, 0xF2, 0xFF), QColor(0xA5, 0xD8, 0x7A),
            QColor(0x7C, 0xC5, 0x55), QColor(0x5A, 0xB0, 0x3C), true, 1, 14 },
        { QColor(0x5B, 0xB4, 0xEE), QColor(0xE3, 0xF4, 0xFF), QColor(0xB6, 0xDD, 0x86),
            QColor(0x86, 0xC9, 0x5C), QColor(0x4F, 0xA6, 0x3A), false, 2, 6 },
        { QColor(0x79, 0xC9, 0xF0), QColor(0xFF, 0xF3, 0xD9), QColor(0xAC, 0xD9, 0x86),
            QColor(0x8C, 0xCB, 0x60), QColor(0x64, 0xB5, 0x45), true, 0, 20 },
        { QColor(0x4F, 0xA9, 0xE8), QColor(0xDC, 0xF0, 0xFF), QColor(0x9F, 0xCF, 0x8E),
            QColor(0x70, 0xBB, 0x5F), QColor(0x49, 0x9E, 0x44), false, 1, 10 },
        { QColor(0x84, 0xB7, 0xF0), QColor(0xFF, 0xE9, 0xD6), QColor(0xB9, 0xD9, 0x7E),
            QColor(0x93, 0xC8, 0x55), QColor(0x6A, 0xB1, 0x3D), true, 2, 12 },
        { QColor(0x67, 0xC0, 0xEB), QColor(0xF1, 0xFA, 0xE6), QColor(0xC5, 0xDE, 0x85),
            QColor(0xA4, 0xCF, 0x5A), QColor(0x7F, 0xB8, 0x3E), false, 1, 16 },
        { QColor(0x5F, 0xBD, 0xF2), QColor(0xE8, 0xF7, 0xFF), QColor(0xA9, 0xDA, 0x80),
            QColor(0x80, 0xC6, 0x58), QColor(0x58, 0xAE, 0x3F), true, 0, 8 },
        { QColor(0x72, 0xBF, 0xEE), QColor(0xEA, 0xF6, 0xFF), QColor(0xB0, 0xDB, 0x88),
            QColor(0x84, 0xC8, 0x5E), QColor(0x5C, 0xB0, 0x44), false, 2, 10 },
    };

    // A rolling hill line across rect at the given height, as a closed path to the bottom.
    QPainterPath hill(const QRectF& r, qreal top, qreal amplitude, qreal waves, qreal phase)
    {
        QPainterPath path;
        path.moveTo(r.left(), r.bottom());
        const int steps = 64;
        for (int i = 0; i <= steps; ++i) {
            const qreal x = r.left() + r.width() * i / steps;
            const qreal t = qreal(i) / steps;
            // The two sines carry weights 0.6 and 0.4, which sum to 1, so the line stays within
            // top ± amplitude. phase slides the waves so that hills drawn with different random
            // phases differ.
            const qreal y = top
                - amplitude
                    * (0.6 * std::sin(2 * M_PI * (waves * t + phase))
                        + 0.4 * std::sin(2 * M_PI * (waves * 1.7 * t + phase * 2.3)));
            path.lineTo(x, y);
        }
        // Closing down to the bottom corners makes the hill a filled shape.
        path.lineTo(r.right(), r.bottom());
        path.closeSubpath();
        return path;
    }

    void roundTree(QPainter& painter, QPointF foot, qreal size)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x8D, 0x5B, 0x36));
        // foot is the point where the trunk meets the ground. The leaves are three overlapping
        // ellipses above it that share one gradient.
        painter.drawRoundedRect(
            QRectF(foot.x() - size * 0.08, foot.y() - size * 0.55, size * 0.16, size * 0.58), 2, 2);
        QRadialGradient leaves(foot + QPointF(-size * 0.12, -size * 0.95), size * 0.6);
        leaves.setColorAt(0, QColor(0x7E, 0xD3, 0x5A));
        leaves.setColorAt(1, QColor(0x2E, 0x8B, 0x3A));
        painter.setBrush(leaves);
        painter.drawEllipse(QPointF(foot.x(), foot.y() - size * 0.82), size * 0.42, size * 0.4);
        painter.drawEllipse(
            QPointF(foot.x() - size * 0.22, foot.y() - size * 0.66), size * 0.26, size * 0.24);
        painter.drawEllipse(
            QPointF(foot.x() + size * 0.24, foot.y() - size * 0.64), size * 0.26, size * 0.24);
    }

    void pineTree(QPainter& painter, QPointF foot, qreal size)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x7A, 0x4E, 0x2D));
        painter.drawRect(
            QRectF(foot.x() - size * 0.06, foot.y() - size * 0.22, size * 0.12, size * 0.24));
        // The layers are drawn bottom first, each one higher, narrower and lighter, so each upper
        // layer overlaps the one below.
        for (int i = 0; i < 3; ++i) {
            const qreal w = size * (0.42 - i * 0.09);
            const qreal base = foot.y() - size * (0.18 + i * 0.26);
            QPainterPath layer;
            layer.moveTo(foot.x() - w, base);
            layer.lineTo(foot.x(), base - size * 0.42);
            layer.lineTo(foot.x() + w, base);
            layer.closeSubpath();
            painter.setBrush(QColor(0x2F + i * 10, 0x8A + i * 12, 0x48 + i * 6));
            painter.drawPath(layer);
        }
    }

    void flower(QPainter& painter, QPointF c, qreal r, const QColor& petals)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(petals);
        // Five petals 72 degrees apart, the first straight up; the centre is drawn last, over
        // their inner ends.
        for (int i = 0; i < 5; ++i) {
            const qreal a = qDegreesToRadians(i * 72.0 - 90);
            painter.drawEllipse(
                QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)), r * 0.75, r * 0.75);
        }
        painter.setBrush(QColor(0xFF, 0xD5, 0x4F));
        painter.drawEllipse(c, r * 0.7, r * 0.7);
    }

} // namespace

void landscape(QPainter& painter, const QRectF& rect, qreal horizon, int variant)
{
    // variant is converted to size_t first, so a negative value still picks a valid style; -1
    // gives index 7.
    const LandscapeStyle& s = kStyles[std::size_t(variant) % std::size(kStyles)];
    // The seed depends only on variant, so each variant draws the same picture every time.
    const quint32 seed = quint32(variant) * 2654435761u + 12345u;
    auto rnd = [state = seed]() mutable {
        state = state * 1664525u + 1013904223u;
        // Uses the top 24 bits of the state, so the result lies in [0, 1). Every later call draws
        // the next value in order, so adding or removing a call moves every placement after it.
        return (state >> 8) / double(1 << 24);
    };
    painter.save();
    QLinearGradient sky(rect.topLeft(), QPointF(rect.left(), horizon));
    sky.setColorAt(0, s.skyTop);
    sky.setColorAt(1, s.skyBottom);
    painter.fillRect(rect, sky);

    if (s.sun) {
        // Only styles with a sun use up this random value.
        const QPointF sunCentre(rect.left() + rect.width() * (0.62 + 0.25 * rnd()),
            rect.top() + (horizon - rect.top()) * 0.45);
        QRadialGradient glow(sunCentre, 90);
        glow.setColorAt(0, QColor(255, 246, 190, 200));
        glow.setColorAt(1, QColor(255, 246, 190, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(sunCentre, 90, 90);
        painter.setBrush(QColor(0xFF, 0xE0, 0x66));
        painter.drawEllipse(sunCentre, 30, 30);
    }
    for (int i = 0; i < 5; ++i) {
        const qreal w = 90 + 70 * rnd();
        // One cloud per fifth of the width, jittered inside its fifth.
        const qreal x = rect.left() + rect.width() * (i + 0.15 + 0.6 * rnd()) / 5 - w / 2;
        const qreal y = rect.top() + (horizon - rect.top()) * (0.12 + 0.55 * rnd());
        cloud(painter, QRectF(x, y, w, w * 0.42));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(s.farHill);
    // The near hill sits 38 below the far hill and the front hill 82 below the horizon; they are
    // painted back to front so each one hides the one before.
    painter.drawPath(hill(rect, horizon, 22, 1.6, rnd()));
    painter.setBrush(s.nearHill);
    painter.drawPath(hill(rect, horizon + 38, 18, 1.2, rnd()));

    // Trees stand on the near hill, near the edges, where pages leave the background free.
    if (s.trees) {
        for (int i = 0; i < 6; ++i) {
            const bool left = i % 2 == 0;
            // Even i stand on the left and odd i on the right; each pair moves 60 further from the
            // edge.
            const qreal x = left ? rect.left() + 18 + 60 * (i / 2) + 20 * rnd()
                                 : rect.right() - 18 - 60 * (i / 2) - 20 * rnd();
            const qreal size = 58 + 26 * rnd();
            const QPointF foot(x, horizon + 52 + 10 * rnd());
            if (s.trees == 1)
                roundTree(painter, foot, size);
            else
                pineTree(painter, foot, size);
        }
    }

    QLinearGradient front(QPointF(rect.left(), horizon + 60), rect.bottomLeft());
    front.setColorAt(0, s.frontHill.lighter(108));
    front.setColorAt(1, s.frontHill.darker(112));
    painter.setBrush(front);
    painter.drawPath(hill(rect, horizon + 82, 14, 0.9, rnd()));

    const QColor petals[] = { QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x8A, 0xB5),
        QColor(0xFF, 0xEB, 0x3B), QColor(0xB3, 0x9D, 0xDB), QColor(0xFF, 0xAB, 0x40) };
    for (int i = 0; i < s.flowers; ++i) {
        // Flowers fall between 100 below the horizon and 10 above the rect's bottom.
        const QPointF c(rect.left() + rect.width() * rnd(),
            horizon + 100 + (rect.bottom() - horizon - 110) * rnd());
        flower(painter, c, 3 + 2.5 * rnd(), petals[i % std::size(petals)]);
    }
    painter.restore();
}

namespace {

    // The lark of the logo: a round, friendly songbird with a crest, facing right.
    void lark(QPainter& painter, const QRectF& box)
    {
        painter.save();
        // The bird is drawn on a 100 × 100 grid, scaled by the smaller side of box and centred in
        // it, so it keeps its proportions.
        const qreal s = std::min(box.width(), box.height()) / 100.0;
        painter.translate(box.center().x() - 50 * s, box.center().y() - 50 * s);
        painter.scale(s, s);
        painter.setPen(Qt::NoPen);

        // Tail feathers.
        QPainterPath tail;
        tail.moveTo(24, 60);
        tail.cubicTo(8, 62, 2, 72, 4, 80);
        tail.cubicTo(12, 76, 20, 74, 30, 70);
        tail.closeSubpath();
        painter.setBrush(QColor(0x8A, 0x5A, 0x2E));
        painter.drawPath(tail);

        // Body and head.
        QRadialGradient body(QPointF(46, 52), 44);
        body.setColorAt(0, QColor(0xE8, 0xB0, 0x6A));
        body.setColorAt(1, QColor(0xB0, 0x74, 0x38));
        painter.setBrush(body);
        painter.drawEllipse(QRectF(18, 36, 58, 48));
        painter.drawEllipse(QRectF(44, 18, 40, 38));
        // Crest.
        QPainterPath crest;
        crest.moveTo(56, 22);
        crest.cubicTo(52, 8, 58, 4, 62, 2);
        crest.cubicTo(62, 10, 64, 14, 66, 19);
        crest.cubicTo(68, 8, 74, 6, 78, 6);
        crest.cubicTo(74, 12, 72, 18, 72, 24);
        crest.closeSubpath();
        painter.setBrush(QColor(0x9C, 0x64, 0x30));
        painter.drawPath(crest);
        // Cream breast.
        painter.setBrush(QColor(0xFF, 0xEB, 0xC6));
        painter.drawEllipse(QRectF(46, 44, 28, 34));
        // Speckles on the breast.
        painter.setBrush(QColor(0xB8, 0x80, 0x48));
        for (const QPointF& p :
            { QPointF(56, 54), QPointF(63, 58), QPointF(55, 64), QPointF(64, 67), QPointF(60, 72) })
            painter.drawEllipse(p, 1.6, 1.6);
        // Wing.
        QPainterPath wing;
        wing.moveTo(26, 50);
        wing.cubicTo(36, 40, 52, 46, 54, 58);
        wing.cubicTo(50, 70, 34, 74, 22, 68);
        wing.cubicTo(26, 64, 24, 56, 26, 50);
        painter.setBrush(QColor(0x94, 0x5C, 0x2A));
        painter.drawPath(wing);
        painter.setPen(QPen(QColor(0x6E, 0x42, 0x1C), 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(32, 58), QPointF(46, 56));
        painter.drawLine(QPointF(30, 64), QPointF(44, 63));
        painter.setPen(Qt::NoPen);
        // Beak, open as if singing.
        painter.setBrush(QColor(0xFF, 0xA7, 0x26));
        QPainterPath beak;
        beak.moveTo(82, 32);
        beak.lineTo(96, 30);
        beak.lineTo(83, 37);
        beak.closeSubpath();
        painter.drawPath(beak);
        QPainterPath lower;
        lower.moveTo(82, 38);
        lower.lineTo(93, 41);
        lower.lineTo(81, 42);
        lower.closeSubpath();
        painter.setBrush(QColor(0xF5, 0x8F, 0x12));
        painter.drawPath(lower);
        // Eye and cheek.
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(71, 31), 6.5, 6.5);
        painter.setBrush(QColor(0x26, 0x1A, 0x12));
        painter.drawEllipse(QPointF(72.5, 31.5), 4, 4);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(74, 30), 1.4, 1.4);
        painter.setBrush(QColor(0xFF, 0x8A, 0x80, 150));
        painter.drawEllipse(QPointF(72, 42), 4.5, 3);
        // Feet.
        painter.setPen(QPen(QColor(0xF5, 0x8F, 0x12), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(44, 82), QPointF(42, 92));
        painter.drawLine(QPointF(54, 82), QPointF(54, 92));
        painter.drawLine(QPointF(38, 93), QPointF(46, 93));
        painter.drawLine(QPointF(50, 93), QPointF(58, 93));
        painter.restore();
    }

} // namespace

void logoBanner(QPainter& painter, const QRectF& rect)
{
    painter.save();
    // A box taller than 0.6 of its width gets the stacked badge layout; for example 200 × 180 is a
    // badge and 400 × 120 is a banner.
    const bool badge = rect.height() > rect.width() * 0.6;
    const QColor frame(0x1E, 0x5A, 0xA8);
    // The card.
    const qreal radius = std::min(rect.width(), rect.height()) * (badge ? 0.16 : 0.28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // The offset copy behind the card acts as its shadow.
    painter.drawRoundedRect(rect.adjusted(3, 4, 1, 2), radius, radius);
    const QLinearGradient card
        = verticalGradient(rect, QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF4, 0xCF));
    painter.setBrush(card);
    painter.setPen(QPen(frame, badge ? 6 : 3.5));
    painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), radius, radius);

    const QString name = QStringLiteral("Wordlark");
    const QString line = QStringLiteral("English For Kids");
    if (badge) {
        // The badge is laid out on a 200-wide grid, with the bird on top and the two text lines
        // below it.
        const qreal u = rect.width() / 200.0;
        lark(painter, QRectF(rect.left() + 50 * u, rect.top() + 12 * u, 100 * u, 94 * u));
        rainbowText(painter, QRectF(rect.left(), rect.top() + 104 * u, rect.width(), 50 * u), name,
            handFont(46 * u), Qt::white, 3.2 * u);
        outlinedText(painter, QRectF(rect.left(), rect.top() + 150 * u, rect.width(), 30 * u), line,
            handFont(23 * u), frame, Qt::white, 1.5 * u);
    } else {
        // The banner is sized by its height: the bird takes a square at the left, and the words
        // start one height from the left edge.
        const qreal h = rect.height();
        lark(painter, QRectF(rect.left() + h * 0.08, rect.top() + h * 0.06, h * 0.9, h * 0.9));
        const QRectF words(
            rect.left() + h * 1.0, rect.top() + h * 0.06, rect.width() - h * 1.08, h * 0.88);
        rainbowText(painter,
            QRectF(words.left(), words.top(), words.width(), words.height() * 0.62), name,
            handFont(h * 0.48), Qt::white, h * 0.035);
        outlinedText(painter,
            QRectF(words.left(), words.top() + words.height() * 0.6, words.width(),
                words.height() * 0.36),
            line, handFont(h * 0.24), frame, Qt::white, h * 0.018);
    }
    painter.restore();
}

void titleBox(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 36));
    // Shadow first, then a white card with a blue border, then a thin light line inset 7 pixels.
    painter.drawRoundedRect(rect.adjusted(3, 4, 3, 4), 12, 12);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0x1E, 0x5A, 0xA8), 4));
    painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), 12, 12);
    painter.setPen(QPen(QColor(0x8C, 0xC4, 0xF0), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(7, 7, -7, -7), 8, 8);
    painter.restore();
}

bool savePicture(const QImage& image, const QString& path, bool opaque)
{
    // Opaque pictures drop alpha in RGB888; the others keep it, unpremultiplied, in ARGB32.
    const QImage out = opaque ? image.convertToFormat(QImage::Format_RGB888)
                              : image.convertToFormat(QImage::Format_ARGB32);
    if (path.endsWith(QLatin1String(".pixels"))) {
        QFile file(path);
        const QByteArray bytes = toPixels(out, opaque);
        // Fails when the file cannot be opened or fewer bytes are written than the data holds.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    if (path.endsWith(QLatin1String(".ppm"))) {
        QImageWriter writer(path, "ppm");
        // PPM is written only for opaque pictures; otherwise this returns false without writing.
        return opaque && writer.write(out);
    }
    // Stored without compression: the resource compiler compresses the program's resources
    // better still, and an uncompressed PNG decodes much faster when the program starts.
    QImageWriter writer(path, "png");
    writer.setCompression(0);
    return writer.write(out);
}

} // namespace content
