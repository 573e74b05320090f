/*
 * Turns a picture recipe into a painted picture. A recipe is a line of space-separated words whose
 * first word names the kind: emoji, shape, swatch, number, drawn or letters. checkRecipe validates
 * a recipe and returns an empty string when it is accepted, or a message saying what is wrong. The
 * draw functions index their arguments directly and expect a recipe that checkRecipe has accepted.
 * drawPicture clips to the target rectangle, paints a background chosen from a hash of the seed
 * and, for emoji, from how light the glyphs are, then dispatches on the kind; wordPicture renders
 * this at the fixed picture size. Rectangles much wider than tall are treated as subject tiles and
 * are laid out differently in several places.
 */
#include "resources/art/Pictures.h"

#include "resources/art/Canvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QtMath>

namespace content {

namespace {

    // kind is the first word of the recipe and args are the words after it.
    struct Recipe {
        QString kind;
        QStringList args;
    };

    Recipe parse(const QString& text)
    {
        // Empty parts are skipped, so runs of spaces are harmless; "emoji  a  x3" gives kind
        // "emoji" and args "a", "x3". An empty or all-space recipe gives an empty kind, which
        // checkRecipe reports as unknown.
        QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return {};
        const QString kind = parts.takeFirst();
        return { kind, parts };
    }

    // ---------------------------------------------------------------------------------------------
    // Emoji.

    // The glyphs of an emoji picture, one per object shown: "🐈 x3" gives three cats,
    // "⚽+🏀+🎾" three different balls. Empty when the count is not 1 to 6.
    QStringList emojiGlyphs(const Recipe& r)
    {
        // With no arguments, value(0) is an empty string and the list stays empty, which is
        // rejected below.
        QStringList glyphs = r.args.value(0).split(QLatin1Char('+'), Qt::SkipEmptyParts);
        if (r.args.size() == 2) {
            bool ok = false;
            // mid(1) drops the leading 'x', so "x3" gives 3. Counts outside 1 to 6 are caught by
            // the size check below, since they give a list of that many glyphs.
            const int n = r.args[1].mid(1).toInt(&ok);
            // A count needs exactly one glyph, so "a+b x2" is rejected.
            if (!ok || !r.args[1].startsWith(QLatin1Char('x')) || glyphs.size() != 1)
                return {};
            glyphs = QStringList(n, glyphs.first());
        }
        // This also rejects any recipe with more than two arguments, whichever form it uses.
        if (glyphs.isEmpty() || glyphs.size() > 6 || r.args.size() > 2)
            return {};
        return glyphs;
    }

    QString checkEmoji(const Recipe& r)
    {
        const QStringList glyphs = emojiGlyphs(r);
        if (glyphs.isEmpty())
            return QStringLiteral("\"emoji\" takes a glyph and optionally a count from x1 to x6, "
                                  "or up to six glyphs joined by \"+\"");
        // The font is resolved once and reused for every check.
        static const QRawFont raw = QRawFont::fromFont(QFont(QStringLiteral("Noto Color Emoji")));
        for (const QString& glyph : glyphs) {
            for (const char32_t c : glyph.toUcs4()) {
                // Variation selector 16 and the zero-width joiner only shape how neighbouring
                // characters are shown, so they are not looked up as glyphs of their own.
                if (c == 0xFE0F || c == 0x200D)
                    continue;
                // The code point is written as hex padded to four digits and upper-cased, so 0x41
                // gives "U+0041".
                if (!raw.supportsCharacter(c))
                    return QStringLiteral("Noto Color Emoji has no glyph for U+%1")
                        .arg(quint32(c), 4, 16, QLatin1Char('0'))
                        .toUpper();
            }
            const QImage image = emojiGlyph(glyph);
            // A sequence the font cannot join falls apart into several glyphs side by side.
            if (image.isNull()
                || (glyph.contains(QChar(0x200D)) && image.width() > image.height() * 1.6))
                return QStringLiteral("\"%1\" does not draw as one emoji").arg(glyph);
        }
        return {};
    }

    // The mean lightness (0..255) of the visible pixels of some glyphs.
    int glyphLightness(const QStringList& glyphs)
    {
        // Pixels with alpha of 128 or more count equally, whatever their opacity. With no such
        // pixel the result is the middle value 128.
        double sum = 0, weight = 0;
        for (const QString& g : glyphs) {
            const QImage image = emojiGlyph(g);
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const int a = qAlpha(line[x]);
                    if (a < 128)
                        continue;
                    // Premultiplied: undo it before taking the lightness.
                    const QColor c(qRed(line[x]) * 255 / a, qGreen(line[x]) * 255 / a,
                        qBlue(line[x]) * 255 / a);
                    sum += c.lightness();
                    weight += 1;
                }
            }
        }
        return weight > 0 ? int(sum / weight) : 128;
    }

    // The share of an emoji's box that its visible pixels cover.
    qreal inkFraction(const QImage& image)
    {
        qsizetype ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                ink += qAlpha(line[x]) >= 128;
        }
        // Only pixels of alpha 128 or more count as ink. The share is floored at 0.1 because
        // drawEmojiPicture divides by it inside a square root, and a nearly empty glyph would
        // otherwise be blown up.
        return std::max(qreal(0.1), qreal(ink) / (qreal(image.width()) * image.height()));
    }

    void drawEmojiPicture(QPainter& p, const QRectF& rect, const Recipe& r)
    {
        // The glyph count, 1 to 6 for an accepted recipe, selects the layout below.
        const QStringList glyphs = emojiGlyphs(r);
        const qreal w = rect.width(), h = rect.height();
        // Positions (centre x, centre y, size) in units of the picture's height, back to front.
        struct Spot {
            qreal x, y, s;
        };
        // One list per glyph count; the spots are drawn in list order, so later objects overlap
        // earlier ones.
        static const QList<QList<Spot>> layouts {
            { { 0.5, 0.48, 0.74 } },
            { { 0.27, 0.5, 0.5 }, { 0.73, 0.5, 0.5 } },
            { { 0.3, 0.36, 0.46 }, { 0.7, 0.36, 0.46 }, { 0.5, 0.64, 0.46 } },
            { { 0.3, 0.3, 0.4 }, { 0.7, 0.3, 0.4 }, { 0.3, 0.7, 0.4 }, { 0.7, 0.7, 0.4 } },
            { { 0.2, 0.32, 0.38 }, { 0.5, 0.32, 0.38 }, { 0.8, 0.32, 0.38 }, { 0.33, 0.7, 0.38 },
                { 0.67, 0.7, 0.38 } },
            { { 0.2, 0.3, 0.36 }, { 0.5, 0.3, 0.36 }, { 0.8, 0.3, 0.36 }, { 0.2, 0.7, 0.36 },
                { 0.5, 0.7, 0.36 }, { 0.8, 0.7, 0.36 } },
        };
        const QList<Spot>& spots = layouts[glyphs.size() - 1];
        // Wide, low pictures (the subject tiles) size each object by how much of it shows, so
        // that a slim giraffe weighs about as much as a round ball beside it.
        const bool tile = w > h * 1.45;
        // A word picture is shown large (the big picture of a game, a message) and small (a
        // card, a thumbnail): its objects fill their spots, enlarged past the font's own
        // bitmaps by a filter that keeps them clean, rather than standing small in the middle.
        const qreal maxScale = tile ? 1 : 1.6;
        for (int i = 0; i < spots.size(); ++i) {
            const Spot& s = spots[i];
            const QImage image = emojiGlyph(glyphs[i]);
            if (image.isNull())
                continue;
            // For example, a lone glyph on a 200-high picture gets 0.74 * 200 = 148.
            const qreal size = s.s * h;
            QSizeF box(size, size);
            if (tile) {
                // As large as a round object of the spot's size, larger still when slim.
                const qreal ink = 1.44 * size * size * 0.75;
                const qreal scale
                    = std::sqrt(ink / (inkFraction(image) * image.width() * image.height()));
                // A lone glyph may use most of the tile, but in groups each box is capped at 1.25
                // times its spot, so the 147 box above shrinks to 125.
                const QSizeF room = glyphs.size() == 1 ? QSizeF(w * 0.86, h * 0.9)
                                                       : QSizeF(size * 1.25, size * 1.25);
                box = (QSizeF(image.size()) * scale)
                          .expandedTo(QSizeF(size, size) * 1.2)
                          .boundedTo(room);
            }
            const QPointF centre(rect.left() + s.x * w, rect.top() + s.y * h);
            const QRectF area(centre - QPointF(box.width() / 2, box.height() / 2), box);
            // The size actually shown places the shadow at the object's real bottom edge rather
            // than at the box's edge.
            const QSize shown = sharpSize(image, box, maxScale);
            const qreal bottom = centre.y() + shown.height() / 2.0;
            // The shadow is 84% of the shown width and 12% of the spot size, centred on the bottom
            // edge.
            groundShadow(p,
                QRectF(centre.x() - shown.width() * 0.42, bottom - size * 0.06,
                    shown.width() * 0.84, size * 0.12));
            drawSharp(p, image, area, maxScale);
        }
    }

    // ---------------------------------------------------------------------------------------------
    // Shapes.

    struct ShapeStyle {
        const char* name;
        QColor colour;
    };

    // Names with their colours. shapeNames lists them in this order, and every name here other
    // than the six solids needs a branch in flatShape.
    const ShapeStyle kShapes[] = {
        { "circle", QColor(0xE5, 0x39, 0x35) },
        { "square", QColor(0x1E, 0x88, 0xE5) },
        { "triangle", QColor(0x43, 0xA0, 0x47) },
        { "rectangle", QColor(0xFB, 0x8C, 0x00) },
        { "oval", QColor(0x8E, 0x24, 0xAA) },
        { "star", QColor(0xFD, 0xD0, 0x35) },
        { "heart", QColor(0xEC, 0x40, 0x7A) },
        { "diamond", QColor(0x00, 0xAC, 0xC1) },
        { "cross", QColor(0xD8, 0x1B, 0x60) },
        { "arrow", QColor(0x3F, 0x51, 0xB5) },
        { "crescent", QColor(0xFF, 0xB3, 0x00) },
        { "pentagon", QColor(0x7C, 0xB3, 0x42) },
        { "hexagon", QColor(0xF4, 0x51, 0x1E) },
        { "heptagon", QColor(0x5E, 0x35, 0xB1) },
        { "octagon", QColor(0xE5, 0x39, 0x35) },
        { "parallelogram", QColor(0x00, 0x89, 0x7B) },
        { "rhombus", QColor(0x03, 0x9B, 0xE5) },
        { "trapezium", QColor(0xC0, 0xCA, 0x33) },
        { "semicircle", QColor(0xAB, 0x47, 0xBC) },
        { "cube", QColor(0x1E, 0x88, 0xE5) },
        { "cuboid", QColor(0xFB, 0x8C, 0x00) },
        { "cylinder", QColor(0x43, 0xA0, 0x47) },
        { "cone", QColor(0xE5, 0x39, 0x35) },
        { "sphere", QColor(0x8E, 0x24, 0xAA) },
        { "pyramid", QColor(0xFF, 0xB3, 0x00) },
    };

    const ShapeStyle* findShape(const QString& name)
    {
        // The match is exact and case-sensitive; an unknown name gives nullptr.
        for (const ShapeStyle& s : kShapes)
            if (name == QLatin1String(s.name))
                return &s;
        return nullptr;
    }

    // The outline of a flat shape, fitted in a square box of side 1 centred at 0.
    QPainterPath flatShape(const QString& name)
    {
        // Solid names have no branch here and get an empty path.
        QPainterPath path;
        if (name == QLatin1String("circle")) {
            path.addEllipse(QPointF(0, 0), 0.5, 0.5);
        } else if (name == QLatin1String("square")) {
            path.addRect(-0.45, -0.45, 0.9, 0.9);
        } else if (name == QLatin1String("triangle")) {
            path.moveTo(0, -0.5);
            path.lineTo(0.55, 0.45);
            path.lineTo(-0.55, 0.45);
            path.closeSubpath();
        } else if (name == QLatin1String("rectangle")) {
            path.addRect(-0.7, -0.36, 1.4, 0.72);
        } else if (name == QLatin1String("oval")) {
            path.addEllipse(QPointF(0, 0), 0.68, 0.42);
        } else if (name == QLatin1String("star")) {
            path = starPath(QPointF(0, 0.04), 0.56, 0.24);
        } else if (name == QLatin1String("heart")) {
            path.moveTo(0, 0.48);
            path.cubicTo(-0.2, 0.3, -0.58, 0.08, -0.56, -0.2);
            path.cubicTo(-0.54, -0.5, -0.12, -0.56, 0, -0.26);
            path.cubicTo(0.12, -0.56, 0.54, -0.5, 0.56, -0.2);
            path.cubicTo(0.58, 0.08, 0.2, 0.3, 0, 0.48);
            path.closeSubpath();
        } else if (name == QLatin1String("diamond")) {
            path.moveTo(0, -0.55);
            path.lineTo(0.4, 0);
            path.lineTo(0, 0.55);
            path.lineTo(-0.4, 0);
            path.closeSubpath();
        } else if (name == QLatin1String("rhombus")) {
            // Four equal sides, lying the way a child's book shows it.
            path.moveTo(0, -0.5);
            path.lineTo(0.62, -0.12);
            path.lineTo(0, 0.5);
            path.lineTo(-0.62, 0.12);
            path.closeSubpath();
        } else if (name == QLatin1String("cross")) {
            QPainterPath across;
            path.addRect(-0.16, -0.5, 0.32, 1.0);
            across.addRect(-0.5, -0.16, 1.0, 0.32);
            // Uniting the bars gives one outline, so no edge is stroked across the middle.
            path = path.united(across);
        } else if (name == QLatin1String("arrow")) {
            path.moveTo(-0.62, -0.14);
            path.lineTo(0.12, -0.14);
            path.lineTo(0.12, -0.36);
            path.lineTo(0.64, 0);
            path.lineTo(0.12, 0.36);
            path.lineTo(0.12, 0.14);
            path.lineTo(-0.62, 0.14);
            path.closeSubpath();
        } else if (name == QLatin1String("crescent")) {
            // Boolean operations flatten curves to a fixed tolerance: work at a large scale.
            QPainterPath full, bite;
            // At 500 and 0.001 the full disc ends with radius 0.5 and the bite with radius 0.42
            // centred at (0.22, -0.1).
            full.addEllipse(QPointF(0, 0), 500, 500);
            bite.addEllipse(QPointF(220, -100), 420, 420);
            path = QTransform::fromScale(0.001, 0.001).map(full.subtracted(bite));
        } else if (name == QLatin1String("pentagon")) {
            path = polygonPath(QPointF(0, 0.04), 0.52, 5);
        } else if (name == QLatin1String("hexagon")) {
            path = polygonPath(QPointF(0, 0), 0.52, 6, 0);
        } else if (name == QLatin1String("heptagon")) {
            path = polygonPath(QPointF(0, 0.03), 0.52, 7);
        } else if (name == QLatin1String("octagon")) {
            path = polygonPath(QPointF(0, 0), 0.52, 8, 22.5);
        } else if (name == QLatin1String("parallelogram")) {
            path.moveTo(-0.42, -0.34);
            path.lineTo(0.72, -0.34);
            path.lineTo(0.42, 0.34);
            path.lineTo(-0.72, 0.34);
            path.closeSubpath();
        } else if (name == QLatin1String("trapezium")) {
            path.moveTo(-0.34, -0.36);
            path.lineTo(0.34, -0.36);
            path.lineTo(0.66, 0.36);
            path.lineTo(-0.66, 0.36);
            path.closeSubpath();
        } else if (name == QLatin1String("semicircle")) {
            path.moveTo(-0.62, 0.26);
            // The arc runs over the top half of a circle of radius 0.62 centred at (0, 0.26), so
            // the dome rises to -0.36 and the flat edge lies at 0.26.
            path.arcTo(QRectF(-0.62, -0.36, 1.24, 1.24), 180, -180);
            path.closeSubpath();
        }
        return path;
    }

    void drawFlatShape(QPainter& p, const QRectF& box, const QString& name, const QColor& colour)
    {
        // The shape is scaled by the box's shorter side about its centre. Outlines wider than 1,
        // such as the 1.4-wide rectangle, reach past a square box.
        const qreal s = std::min(box.width(), box.height());
        QTransform t;
        t.translate(box.center().x(), box.center().y());
        t.scale(s, s);
        const QPainterPath path = t.map(flatShape(name));
        const QRectF bounds = path.boundingRect();
        // The save and restore also remove the clip path set for the shine.
        p.save();
        groundShadow(p,
            QRectF(bounds.left() + bounds.width() * 0.1, bounds.bottom() - s * 0.02,
                bounds.width() * 0.8, s * 0.1));
        QLinearGradient fill(bounds.topLeft(), bounds.bottomRight());
        fill.setColorAt(0, colour.lighter(128));
        fill.setColorAt(1, colour.darker(108));
        p.setBrush(fill);
        // The outline is never thinner than 2 pixels.
        p.setPen(QPen(colour.darker(150), std::max(2.0, s * 0.025), Qt::SolidLine, Qt::SquareCap,
            Qt::RoundJoin));
        p.drawPath(path);
        // A small shine near the top left, as on a plastic toy shape.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        // Clipping keeps the shine ellipse inside the shape's outline.
        p.setClipPath(path);
        p.drawEllipse(
            QPointF(bounds.left() + bounds.width() * 0.3, bounds.top() + bounds.height() * 0.25),
            bounds.width() * 0.2, bounds.height() * 0.12);
        p.restore();
    }

    void drawSolidShape(QPainter& p, const QRectF& box, const QString& name, const QColor& colour)
    {
        const qreal s = std::min(box.width(), box.height());
        const QPointF c = box.center();
        const QColor light = colour.lighter(135), mid = colour, dark = colour.darker(145);
        const QPen edge(colour.darker(190), std::max(1.5, s * 0.018), Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin);
        p.save();
        groundShadow(p, QRectF(c.x() - s * 0.42, c.y() + s * 0.4, s * 0.84, s * 0.13));
        p.setPen(edge);
        // The front face, top and right side are drawn in that order, with the top and side offset
        // up and right by the depth d. For s = 100 a cube's front is 36 x 52 and a cuboid's 52 x
        // 40, each with depth 20.
        if (name == QLatin1String("cube") || name == QLatin1String("cuboid")) {
            const qreal w = name == QLatin1String("cube") ? s * 0.36 : s * 0.52;
            const qreal d = s * 0.2, hgt = name == QLatin1String("cube") ? s * 0.52 : s * 0.4;
            // a is the front face's top left. Shifting it by half the depth centres the block
            // horizontally and leaves it 5% of s below centre.
            const QPointF a(c.x() - w / 2 - d / 2, c.y() - hgt / 2 + d / 2 + s * 0.05);
            auto poly = [&](std::initializer_list<QPointF> pts, const QColor& fill) {
                p.setBrush(fill);
                p.drawPolygon(QPolygonF(pts));
            };
            poly({ a, a + QPointF(w, 0), a + QPointF(w, hgt), a + QPointF(0, hgt) }, mid);
            poly({ a, a + QPointF(d, -d), a + QPointF(w + d, -d), a + QPointF(w, 0) }, light);
            poly({ a + QPointF(w, 0), a + QPointF(w + d, -d), a + QPointF(w + d, hgt - d),
                     a + QPointF(w, hgt) },
                dark);
        } else if (name == QLatin1String("cylinder")) {
            const qreal w = s * 0.46, hgt = s * 0.56, e = s * 0.14;
            const QRectF body(c.x() - w / 2, c.y() - hgt / 2, w, hgt);
            QLinearGradient side(body.topLeft(), body.topRight());
            side.setColorAt(0, dark);
            side.setColorAt(0.35, light);
            side.setColorAt(1, dark);
            QPainterPath outline;
            outline.moveTo(body.topLeft());
            outline.lineTo(body.bottomLeft());
            // The outline runs down the left side, round the bottom half of an ellipse of height e
            // and back up the right side.
            outline.arcTo(QRectF(body.left(), body.bottom() - e / 2, w, e), 180, 180);
            outline.lineTo(body.topRight());
            outline.closeSubpath();
            p.setBrush(side);
            p.drawPath(outline);
            p.setBrush(light);
            // The top ellipse is drawn last so that it covers the body's straight top edge.
            p.drawEllipse(QRectF(body.left(), body.top() - e / 2, w, e));
        } else if (name == QLatin1String("cone")) {
            const qreal w = s * 0.52, hgt = s * 0.62, e = s * 0.14;
            const QPointF apex(c.x(), c.y() - hgt / 2 - s * 0.02);
            const QRectF base(c.x() - w / 2, c.y() + hgt / 2 - e / 2, w, e);
            QLinearGradient side(base.topLeft(), base.topRight());
            side.setColorAt(0, dark);
            side.setColorAt(0.35, light);
            side.setColorAt(1, dark);
            QPainterPath outline;
            outline.moveTo(apex);
            outline.lineTo(base.left(), base.center().y());
            // The base arc runs under the cone from its left edge, as with the cylinder's bottom.
            outline.arcTo(base, 180, 180);
            outline.closeSubpath();
            p.setBrush(side);
            p.drawPath(outline);
        } else if (name == QLatin1String("sphere")) {
            const qreal r = s * 0.32;
            // Centring the gradient up and to the left puts the highlight there.
            QRadialGradient ball(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
            ball.setColorAt(0, colour.lighter(175));
            ball.setColorAt(0.45, mid);
            ball.setColorAt(1, dark);
            p.setBrush(ball);
            p.drawEllipse(c, r, r);
        } else if (name == QLatin1String("pyramid")) {
            const QPointF apex(c.x(), c.y() - s * 0.34);
            const QPointF left(c.x() - s * 0.36, c.y() + s * 0.3);
            const QPointF front(c.x() + s * 0.06, c.y() + s * 0.38);
            const QPointF right(c.x() + s * 0.38, c.y() + s * 0.22);
            p.setBrush(mid);
            p.drawPolygon(QPolygonF({ apex, left, front }));
            p.setBrush(dark);
            p.drawPolygon(QPolygonF({ apex, front, right }));
        }
        p.restore();
    }

    bool isSolid(const QString& name)
    {
        // These are the names that drawSolidShape draws; drawShapePicture sends everything else to
        // drawFlatShape.
        static const QStringList solids { QStringLiteral("cube"), QStringLiteral("cuboid"),
            QStringLiteral("cylinder"), QStringLiteral("cone"), QStringLiteral("sphere"),
            QStringLiteral("pyramid") };
        return solids.contains(name);
    }

    QString checkShape(const Recipe& r)
    {
        if (r.args.size() != 1)
            return QStringLiteral("\"shape\" takes one name, or several joined by \"+\"");
        // Empty parts are not skipped, so "circle+" fails with no shape named "".
        for (const QString& name : r.args[0].split(QLatin1Char('+')))
            if (!findShape(name))
                return QStringLiteral("no shape is named \"%1\"").arg(name);
        return {};
    }

    void drawShapePicture(QPainter& p, const QRectF& rect, const Recipe& r)
    {
        // This relies on checkShape, so every name is known and style below is never null.
        const QStringList names = r.args[0].split(QLatin1Char('+'));
        const qreal cellWidth = rect.width() / names.size();
        // For a 400 x 200 rect, two names give cells of 200 and a size of min(180, 140) = 140; one
        // name gives min(248, 140) = 140.
        const qreal size
            = std::min(cellWidth * (names.size() == 1 ? 0.62 : 0.9), rect.height() * 0.7);
        for (int i = 0; i < names.size(); ++i) {
            // Solids fill less of their box than flat shapes: give them a larger one.
            const qreal side
                = isSolid(names[i]) ? std::min(size * 1.4, rect.height() * 0.95) : size;
            const QRectF box(rect.left() + cellWidth * (i + 0.5) - side / 2,
                rect.center().y() - side / 2 - rect.height() * 0.02, side, side);
            const ShapeStyle* style = findShape(names[i]);
            if (isSolid(names[i]))
                drawSolidShape(p, box, names[i], style->colour);
            else
                drawFlatShape(p, box, names[i], style->colour);
        }
    }

    // ---------------------------------------------------------------------------------------------
    // Colour swatches: a splash of paint.

    void drawSwatchPicture(QPainter& p, const QRectF& rect, const Recipe& r)
    {
        // checkRecipe has already required a valid colour name.
        const QColor colour(r.args[0]);
        // Colours lighter than 225 get a bluish grey ground, no white vignette and a grey outline,
        // so that they still show.
        const bool pale = colour.lightness() > 225;
        p.fillRect(rect, pale ? QColor(0xC9, 0xD6, 0xE3) : QColor(0xF7, 0xF3, 0xEA));
        QRadialGradient vignette(rect.center(), rect.width() * 0.7);
        vignette.setColorAt(0, QColor(255, 255, 255, pale ? 0 : 90));
        vignette.setColorAt(1, QColor(0, 0, 0, 18));
        p.fillRect(rect, vignette);

        const qreal s = std::min(rect.width(), rect.height());
        const QPointF c = rect.center() + QPointF(0, -s * 0.02);
        // The splash: a round blob with rounded bumps and a few drops around it, the same for all.
        QPainterPath splash;
        splash.addEllipse(c, s * 0.33, s * 0.31);
        auto addBlob = [&splash](QPointF centre, qreal radius) {
            QPainterPath blob;
            blob.addEllipse(centre, radius, radius);
            splash = splash.united(blob);
        };
        // Each row gives an angle in degrees, a distance and a radius, the last two as fractions
        // of s. The values are fixed, so every swatch has the same splash.
        const qreal bumps[][3] = { { 10, 0.33, 0.09 }, { 62, 0.31, 0.07 }, { 118, 0.34, 0.08 },
            { 170, 0.32, 0.06 }, { 215, 0.33, 0.09 }, { 268, 0.3, 0.07 }, { 320, 0.33, 0.08 } };
        for (const auto& b : bumps) {
            const qreal a = qDegreesToRadians(b[0]);
            // Bumps sit 5% closer vertically than horizontally.
            addBlob(QPointF(c.x() + std::cos(a) * s * b[1], c.y() + std::sin(a) * s * b[1] * 0.95),
                s * b[2]);
        }
        const qreal drops[][3] = { { 35, 0.47, 0.035 }, { 150, 0.46, 0.028 }, { 245, 0.47, 0.04 },
            { 300, 0.5, 0.022 }, { 95, 0.49, 0.025 } };
        for (const auto& d : drops) {
            const qreal a = qDegreesToRadians(d[0]);
            // Drops spread 1.2 times farther horizontally than vertically.
            addBlob(QPointF(c.x() + std::cos(a) * s * d[1] * 1.2, c.y() + std::sin(a) * s * d[1]),
                s * d[2]);
        }
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        // The shadow is the same splash offset slightly down and right in translucent black.
        p.drawPath(splash.translated(s * 0.012, s * 0.02));
        QRadialGradient paint(c - QPointF(s * 0.1, s * 0.12), s * 0.5);
        // lighter() scales brightness, so for black or near-black it would add almost nothing; a
        // fixed grey is used for the highlight instead.
        paint.setColorAt(
            0, colour.lightness() < 40 ? QColor(0x55, 0x55, 0x55) : colour.lighter(118));
        paint.setColorAt(0.7, colour);
        paint.setColorAt(1, colour.darker(112));
        p.setBrush(paint);
        p.setPen(pale ? QPen(QColor(0x9A, 0xA8, 0xB6), 2) : Qt::NoPen);
        p.drawPath(splash);
        // A glossy highlight, so that paint looks wet.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, colour.lightness() < 40 ? 60 : 90));
        p.drawEllipse(c + QPointF(-s * 0.12, -s * 0.14), s * 0.09, s * 0.05);
        p.restore();
    }

    // ---------------------------------------------------------------------------------------------
    // Numbers: the numeral and as many dots, in tens.

    const QColor kTens[] = { QColor(0xE5, 0x39, 0x35), QColor(0x1E, 0x88, 0xE5),
        QColor(0x43, 0xA0, 0x47), QColor(0xFB, 0x8C, 0x00), QColor(0x8E, 0x24, 0xAA),
        QColor(0x00, 0xAC, 0xC1), QColor(0xEC, 0x40, 0x7A), QColor(0x7C, 0xB3, 0x42),
        QColor(0x5E, 0x35, 0xB1), QColor(0xF4, 0x51, 0x1E) };

    void dot(QPainter& p, QPointF c, qreal r, const QColor& colour)
    {
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.35), r * 1.3);
        g.setColorAt(0, colour.lighter(150));
        g.setColorAt(1, colour.darker(110));
        p.setBrush(g);
        p.setPen(QPen(colour.darker(150), std::max(0.8, r * 0.12)));
        p.drawEllipse(c, r, r);
    }

    // A ten-frame: two rows of five cells, the first n filled.
    void tenFrame(QPainter& p, const QRectF& box, int n, const QColor& colour)
    {
        // The cell is the largest square that fits five across and two down, so a 200 x 60 box
        // gives cells of 30 and a centred 150 x 60 frame.
        const qreal cell = std::min(box.width() / 5, box.height() / 2);
        const QRectF frame(
            box.center().x() - cell * 2.5, box.center().y() - cell, cell * 5, cell * 2);
        p.setPen(QPen(QColor(0x5D, 0x6D, 0x7E), std::max(1.0, cell * 0.05)));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRoundedRect(frame, cell * 0.12, cell * 0.12);
        for (int i = 1; i < 5; ++i)
            p.drawLine(QPointF(frame.left() + cell * i, frame.top()),
                QPointF(frame.left() + cell * i, frame.bottom()));
        p.drawLine(
            QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
        // Dots fill row by row, so dot 7 sits in column 2 of the second row. Callers pass at most
        // 10.
        for (int i = 0; i < n; ++i)
            dot(p, QPointF(frame.left() + cell * (i % 5 + 0.5), frame.top() + cell * (i / 5 + 0.5)),
                cell * 0.36, colour);
    }

    void drawNumberPicture(QPainter& p, const QRectF& rect, const Recipe& r)
    {
        const int n = r.args[0].toInt();
        const QString numeral = QString::number(n);
        const qreal w = rect.width(), h = rect.height();
        // The ink colour mixes the units and the tens; 23 gives (3 + 6 + 7) % 10 = 6, and 0 gives
        // 7.
        const QColor ink = kTens[(n % 10 + n / 10 * 3 + 7) % std::size(kTens)];
        // One digit takes 36% of the width, two take 44% and three take 48%; only 100 has three
        // digits.
        const qreal numeralWidth = numeral.size() == 1 ? 0.36 : (numeral.size() == 2 ? 0.44 : 0.48);
        const QRectF left(rect.left() + w * 0.03, rect.top(), w * numeralWidth, h);
        const QRectF right(left.right() + w * 0.02, rect.top() + h * 0.08,
            rect.right() - left.right() - w * 0.05, h * 0.84);
        QFont font
            = handFont(h * (numeral.size() == 3 ? 0.42 : (numeral.size() == 2 ? 0.6 : 0.74)));
        outlinedText(p, left, numeral, font, ink, Qt::white, h * 0.022);

        // A count of 0 shows an empty ten-frame, and 11 to 20 stack a full frame over a second
        // one.
        if (n <= 10) {
            tenFrame(p, right, n, kTens[0]);
        } else if (n <= 20) {
            const QRectF top(right.left(), right.top(), right.width(), right.height() / 2);
            tenFrame(p, top.adjusted(0, 2, 0, -2), 10, kTens[0]);
            tenFrame(
                p, top.translated(0, right.height() / 2).adjusted(0, 2, 0, -2), n - 10, kTens[1]);
        } else {
            // Rows of ten, each ten its own colour.
            const int rows = (n + 9) / 10;
            // Numbers above 20 need 3 to 10 rows. The cell height is divided by at least 5 rows,
            // so few rows do not make the dots huge; n = 34 in a 300 x 150 area gives min(28.8,
            // 30) = 28.8.
            const qreal cell = std::min(right.width() / 10.4, right.height() / std::max(rows, 5));
            const QRectF grid(right.center().x() - cell * 5, right.center().y() - cell * rows / 2.0,
                cell * 10, cell * rows);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 170));
            p.drawRoundedRect(grid.adjusted(-cell * 0.2, -cell * 0.2, cell * 0.2, cell * 0.2),
                cell * 0.4, cell * 0.4);
            // The dot colour changes with each ten: dots 0 to 9 use the first colour, 10 to 19 the
            // second, and so on.
            for (int i = 0; i < n; ++i)
                dot(p,
                    QPointF(
                        grid.left() + cell * (i % 10 + 0.5), grid.top() + cell * (i / 10 + 0.5)),
                    cell * 0.4, kTens[(i / 10) % std::size(kTens)]);
        }
    }

    // ---------------------------------------------------------------------------------------------
    // Drawings of our own, for words no emoji shows.

    // Draws a tapering stroke along points, from width w0 to w1.
    void taperedStroke(
        QPainter& p, const QList<QPointF>& points, qreal w0, qreal w1, const QBrush& brush)
    {
        // Each segment takes its width from its index, so the last segment stops one step short of
        // w1. With 25 points and widths 16 to 22, segment 12 has t = 0.5 and width 19.
        for (int i = 0; i + 1 < points.size(); ++i) {
            const qreal t = qreal(i) / (points.size() - 1);
            p.setPen(QPen(brush, w0 + (w1 - w0) * t, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(points[i], points[i + 1]);
        }
    }

    QPointF bezier(QPointF a, QPointF b, QPointF c, QPointF d, qreal t)
    {
        const qreal u = 1 - t;
        // The cubic Bezier in Bernstein form: t = 0 gives a and t = 1 gives d.
        return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
    }

    void drawSeahorse(QPainter& p, const QRectF& rect)
    {
        // Water, with a few bubbles.
        const QLinearGradient water
            = verticalGradient(rect, QColor(0xCF, 0xEF, 0xFA), QColor(0x8F, 0xD3, 0xEE));
        p.fillRect(rect, water);
        p.save();
        // From here the drawing is in units of 1/100 of the height, with unit 50 at the
        // rectangle's horizontal centre.
        p.translate(rect.center().x() - rect.height() * 0.5, rect.top());
        const qreal u = rect.height() / 100.0;
        p.scale(u, u);
        p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
        p.setBrush(QColor(255, 255, 255, 90));
        for (const QPointF& b :
            { QPointF(28, 22), QPointF(24, 12), QPointF(30, 5), QPointF(86, 70), QPointF(90, 60) })
            p.drawEllipse(b, 2.4, 2.4);
        // Sand and weed.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF3, 0xDE, 0xA8));
        // The sand reaches past the 100-unit square on both sides so that it spans wider pictures;
        // drawPicture's clip trims it.
        p.drawEllipse(QRectF(-40, 92, 180, 20));
        p.setPen(QPen(QColor(0x43, 0xA0, 0x47), 3, Qt::SolidLine, Qt::RoundCap));
        QPainterPath weed;
        weed.moveTo(84, 96);
        weed.cubicTo(78, 82, 92, 74, 84, 58);
        weed.moveTo(90, 96);
        weed.cubicTo(96, 84, 86, 76, 94, 64);
        p.setBrush(Qt::NoBrush);
        p.drawPath(weed);

        const QColor body(0xFF, 0xA7, 0x26), shade(0xF5, 0x7C, 0x00), belly(0xFF, 0xD5, 0x4F);
        // Back fin.
        QPainterPath fin;
        fin.moveTo(66, 38);
        fin.cubicTo(82, 36, 86, 52, 72, 60);
        fin.closeSubpath();
        p.setPen(QPen(QColor(0xE6, 0x8A, 0x00), 0.8));
        p.setBrush(QColor(0xFF, 0xE0, 0x82));
        p.drawPath(fin);
        // The body: a curve from the head down to the curled tail, thick at the belly.
        QList<QPointF> spine;
        const QPointF a(50, 24), b(66, 36), c(66, 62), d(50, 70);
        // The spine takes 25 points along the curve from the head to the start of the tail.
        for (int i = 0; i <= 24; ++i)
            spine << bezier(a, b, c, d, i / 24.0);
        QList<QPointF> tail;
        const QPointF e(50, 70), f(38, 78), g(44, 94), h(56, 88);
        // The tail starts where the spine ends, because e equals d.
        for (int i = 0; i <= 20; ++i)
            tail << bezier(e, f, g, h, i / 20.0);
        const QPointF k(56, 88), l(62, 84), m(58, 78), n(53, 82);
        // This starts at i = 1 because the curl's first point k equals the tail's last point h.
        for (int i = 1; i <= 10; ++i)
            tail << bezier(k, l, m, n, i / 10.0);
        // The body, belly and tail are stroked in that order, so the belly lies over the body, and
        // the head drawn later covers the top of the spine.
        taperedStroke(p, spine, 16, 22, body);
        QList<QPointF> bellyLine;
        for (int i = 4; i <= 20; ++i)
            bellyLine << bezier(a, b, c, d, i / 24.0) + QPointF(-5, 0);
        taperedStroke(p, bellyLine, 6, 10, belly);
        taperedStroke(p, tail, 14, 3, body);
        // Belly rings.
        p.setPen(QPen(shade, 1.1, Qt::SolidLine, Qt::RoundCap));
        // Five rings, at i = 8, 11, 14, 17 and 20.
        for (int i = 8; i <= 22; i += 3) {
            const QPointF s = bezier(a, b, c, d, i / 24.0);
            p.drawLine(s + QPointF(-10, -1), s + QPointF(-3, 1));
        }
        // Head and snout.
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawEllipse(QPointF(50, 20), 10, 9);
        QPainterPath snout;
        snout.moveTo(44, 16);
        snout.lineTo(28, 20);
        snout.quadTo(24, 23, 28, 26);
        snout.lineTo(44, 26);
        snout.closeSubpath();
        p.drawPath(snout);
        // Crown.
        p.setBrush(shade);
        for (const QPointF& s : { QPointF(48, 10), QPointF(53, 9), QPointF(57, 12) }) {
            QPainterPath spike;
            spike.moveTo(s + QPointF(-2.5, 3));
            spike.lineTo(s + QPointF(0, -4));
            spike.lineTo(s + QPointF(2.5, 3));
            spike.closeSubpath();
            p.drawPath(spike);
        }
        // Eye.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(48, 18), 3.6, 3.6);
        p.setBrush(QColor(0x26, 0x1A, 0x12));
        p.drawEllipse(QPointF(47.2, 18.2), 2.2, 2.2);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(46.6, 17.4), 0.7, 0.7);
        p.setBrush(QColor(0xFF, 0x70, 0x70, 120));
        p.drawEllipse(QPointF(52, 24), 2.5, 1.6);
        p.restore();
    }

    void drawXylophone(QPainter& p, const QRectF& rect)
    {
        softBackground(p, rect, pastel(48, 90, 232));
        p.save();
        // Unit 66 is placed at the centre, the middle of the frame's 14 to 118 span.
        p.translate(rect.center().x() - rect.height() * 0.66, rect.top());
        const qreal u = rect.height() / 100.0;
        p.scale(u, u);
        const QColor bars[] = { QColor(0xE5, 0x39, 0x35), QColor(0xFB, 0x8C, 0x00),
            QColor(0xFD, 0xD8, 0x35), QColor(0x7C, 0xB3, 0x42), QColor(0x1E, 0x88, 0xE5),
            QColor(0x3F, 0x51, 0xB5), QColor(0x8E, 0x24, 0xAA), QColor(0xEC, 0x40, 0x7A) };
        groundShadow(p, QRectF(14, 84, 104, 10));
        // The frame's two rails, closer together at the high end.
        p.setPen(QPen(QColor(0x79, 0x4B, 0x2A), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 38), QPointF(118, 48));
        p.drawLine(QPointF(14, 80), QPointF(118, 70));
        for (int i = 0; i < 8; ++i) {
            const qreal x = 16 + i * 13;
            // Each bar is 2.6 units shorter at both ends than the one before, from 58 units long
            // for the first bar to 21.6 for the eighth.
            const qreal top = 30 + i * 2.6, bottom = 88 - i * 2.6;
            QLinearGradient g(QPointF(x, 0), QPointF(x + 10, 0));
            g.setColorAt(0, bars[i].lighter(125));
            g.setColorAt(1, bars[i].darker(110));
            p.setPen(QPen(bars[i].darker(150), 0.9));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(x, top, 10.5, bottom - top), 2.5, 2.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xEE, 0xEE, 0xEE));
            // Two pins, 5 units from each end of the bar.
            p.drawEllipse(QPointF(x + 5.25, top + 5), 1.3, 1.3);
            p.drawEllipse(QPointF(x + 5.25, bottom - 5), 1.3, 1.3);
        }
        // Two mallets.
        auto mallet = [&](QPointF from, QPointF to, const QColor& head) {
            p.setPen(QPen(QColor(0xC8, 0x9B, 0x6A), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, to);
            QRadialGradient g(to - QPointF(1.5, 1.5), 6);
            g.setColorAt(0, head.lighter(140));
            g.setColorAt(1, head);
            p.setPen(QPen(head.darker(140), 0.8));
            p.setBrush(g);
            p.drawEllipse(to, 5, 5);
        };
        mallet(QPointF(60, 98), QPointF(44, 18), QColor(0xE5, 0x39, 0x35));
        mallet(QPointF(84, 98), QPointF(104, 22), QColor(0x1E, 0x88, 0xE5));
        p.restore();
    }

    QString checkDrawing(const Recipe& r)
    {
        // The accepted names come from drawingNames.
        if (r.args.size() != 1 || !drawingNames().contains(r.args[0]))
            return QStringLiteral("\"drawn\" takes one of: %1")
                .arg(drawingNames().join(QStringLiteral(", ")));
        return {};
    }

    // ---------------------------------------------------------------------------------------------
    // Letters (subject tiles).

    void drawLettersPicture(QPainter& p, const QRectF& rect, const Recipe& r)
    {
        // The letters are the picture: groups stand closer than words would, and a row too wide
        // for the picture is narrowed a little before it is made smaller.
        const QString text = r.args.join(QLatin1Char(' '));
        // The letters start at 74% of the picture's height and only shrink from there.
        QFont font = handFont(rect.height() * 0.74);
        const auto width = [&] {
            // Word spacing depends on the pixel size, so it is set again on every call to track
            // the current size.
            font.setWordSpacing(-font.pixelSize() * 0.14);
            return QFontMetricsF(font).horizontalAdvance(text);
        };
        const qreal room = rect.width() * 0.92;
        // Narrowing comes first but never goes below 80%: with 500 of room and a 560-wide row, the
        // stretch becomes 89.
        if (width() > room)
            font.setStretch(std::max(80, int(100 * room / width())));
        // If the row is still too wide, the pixel size shrinks by the remaining factor, but not
        // below 6.
        if (const qreal fit = room / width(); fit < 1)
            font.setPixelSize(std::max(6, int(font.pixelSize() * fit)));
        // This call only sets the word spacing for the final pixel size; its result is not needed.
        width();
        rainbowText(p, rect, text, font, Qt::white, rect.height() * 0.025);
    }

} // namespace

QStringList shapeNames()
{
    QStringList names;
    for (const ShapeStyle& s : kShapes)
        names << QString::fromLatin1(s.name);
    return names;
}

QStringList drawingNames() { return { QStringLiteral("seahorse"), QStringLiteral("xylophone") }; }

// An empty result means the recipe is accepted. For an unknown kind, the message repeats the whole
// recipe.
QString checkRecipe(const QString& recipe)
{
    const Recipe r = parse(recipe);
    if (r.kind == QLatin1String("emoji"))
        return checkEmoji(r);
    if (r.kind == QLatin1String("shape"))
        return checkShape(r);
    if (r.kind == QLatin1String("swatch"))
        return r.args.size() == 1 && QColor::isValidColorName(r.args[0])
            ? QString()
            : QStringLiteral("\"swatch\" takes one colour such as #e53935");
    if (r.kind == QLatin1String("number")) {
        bool ok = false;
        const int n = r.args.value(0).toInt(&ok);
        // The number must be one argument that parses as a whole number from 0 to 100.
        return r.args.size() == 1 && ok && n >= 0 && n <= 100
            ? QString()
            : QStringLiteral("\"number\" takes one whole number from 0 to 100");
    }
    if (r.kind == QLatin1String("drawn"))
        return checkDrawing(r);
    if (r.kind == QLatin1String("letters"))
        return r.args.isEmpty() ? QStringLiteral("\"letters\" takes the letters to show")
                                : QString();
    return QStringLiteral("unknown picture \"%1\"").arg(recipe);
}

void drawPicture(QPainter& p, const QRectF& rect, const QString& recipe, const QString& seed)
{
    const Recipe r = parse(recipe);
    // The save, clip and final restore keep drawing inside rect and leave the painter's state as
    // it was.
    p.save();
    p.setClipRect(rect);
    // Pale things (clouds, teeth, snow) stand on a deeper, cool colour, so that they still show.
    const quint32 hash = stableHash(seed);
    // Only emoji are tested for paleness; every other kind takes the second background.
    const bool pale = r.kind == QLatin1String("emoji") && glyphLightness(emojiGlyphs(r)) >= 195;
    static const int coolHues[] = { 200, 212, 188, 224, 172 };
    // On the subject tiles a deep ground would stand out like a chosen tile: there it only
    // greys a little.
    const bool tile = rect.width() > rect.height() * 1.45;
    // For pale emoji the first argument comes from coolHues by hash, so hash 12 picks 12 % 5 = 2,
    // which is 188. Otherwise it is hash % 360.
    const QColor background = pale
        ? pastel(coolHues[hash % std::size(coolHues)], tile ? 40 : 130, tile ? 196 : 158)
        : pastel(int(hash % 360), 75, 226);
    // Swatches and drawings paint their own backgrounds, so the background chosen above is not
    // used for them.
    if (r.kind == QLatin1String("swatch")) {
        drawSwatchPicture(p, rect, r);
    } else if (r.kind == QLatin1String("drawn") && r.args[0] == QLatin1String("seahorse")) {
        drawSeahorse(p, rect);
    } else if (r.kind == QLatin1String("drawn")) {
        drawXylophone(p, rect);
    } else {
        // A kind not handled below gets only this background.
        softBackground(p, rect, background);
        if (r.kind == QLatin1String("emoji"))
            drawEmojiPicture(p, rect, r);
        else if (r.kind == QLatin1String("shape"))
            drawShapePicture(p, rect, r);
        else if (r.kind == QLatin1String("number"))
            drawNumberPicture(p, rect, r);
        else if (r.kind == QLatin1String("letters"))
            drawLettersPicture(p, rect, r);
    }
    p.restore();
}

QImage wordPicture(const QString& recipe, const QString& seed)
{
    // The picture always has the fixed size kPictureWidth x kPictureHeight, drawn from the origin.
    return painted(kPictureWidth, kPictureHeight, [&](QPainter& p) {
        drawPicture(p, QRectF(0, 0, kPictureWidth, kPictureHeight), recipe, seed);
    });
}

} // namespace content
