#include "resources/art/Artwork.h"

#include "resources/art/Canvas.h"
#include "resources/art/Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>

namespace content {

namespace {

    // Positions on the pages are given in twips, 15 to the pixel.
    constexpr qreal px(qreal twips) { return twips / 15.0; }

    const QColor kFrameBlue(0x1E, 0x5A, 0xA8);
    const QColor kSymbolGrey(0x66, 0x66, 0x66);

    // ---------------------------------------------------------------------------------------------
    // The navigation strip.

    void thumbSymbol(QPainter& p, QPointF c, qreal s)
    {
        // A raised thumb drawn in a 40 by 40 box centred at c.
        p.save();
        p.translate(c.x() - 20 * s, c.y() - 21 * s);
        p.scale(s, s);
        p.setPen(Qt::NoPen);
        p.setBrush(kSymbolGrey);
        p.drawRoundedRect(QRectF(2, 17, 8, 21), 2, 2); // cuff
        QPainterPath hand;
        hand.moveTo(13, 18);
        hand.cubicTo(17, 14, 20, 9, 20, 3);
        hand.cubicTo(20, 0, 26, 0, 27, 5);
        hand.cubicTo(28, 9, 26, 13, 25, 16);
        hand.lineTo(35, 16);
        hand.cubicTo(39, 16, 40, 20, 37, 22);
        hand.cubicTo(40, 24, 39, 28, 36, 28);
        hand.cubicTo(38, 30, 37, 34, 34, 34);
        hand.cubicTo(36, 36, 34, 39, 31, 39);
        hand.lineTo(17, 39);
        hand.cubicTo(14, 39, 13, 37, 13, 35);
        hand.closeSubpath();
        p.drawPath(hand);
        p.setPen(QPen(QColor(0xFF, 0xE2, 0x7A), 1.2));
        p.drawLine(QPointF(27, 22), QPointF(36, 22));
        p.drawLine(QPointF(27, 28), QPointF(35, 28));
        p.drawLine(QPointF(27, 34), QPointF(33, 34));
        p.restore();
    }

    void gridSymbol(QPainter& p, QPointF c, int columns, int rows, qreal cell, qreal gap)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kSymbolGrey);
        const qreal w = columns * cell + (columns - 1) * gap;
        const qreal h = rows * cell + (rows - 1) * gap;
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < columns; ++k)
                p.drawRoundedRect(QRectF(c.x() - w / 2 + k * (cell + gap),
                                      c.y() - h / 2 + r * (cell + gap), cell, cell),
                    2, 2);
        p.restore();
    }

    void gearSymbol(QPainter& p, QPointF c, qreal r, const QColor& colour, const QColor& hole)
    {
        p.save();
        QPainterPath gear;
        gear.addEllipse(c, r * 0.74, r * 0.74);
        const int teeth = 8;
        for (int i = 0; i < teeth; ++i) {
            QPainterPath tooth;
            tooth.addRoundedRect(QRectF(-r * 0.2, -r * 1.0, r * 0.4, r * 0.5), r * 0.06, r * 0.06);
            QTransform t;
            t.translate(c.x(), c.y());
            t.rotateRadians(2 * M_PI * i / teeth);
            gear = gear.united(t.map(tooth));
        }
        QPainterPath inner;
        inner.addEllipse(c, r * 0.3, r * 0.3);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(gear.subtracted(inner));
        if (hole.alpha()) {
            p.setBrush(hole);
            p.drawPath(inner);
        }
        p.restore();
    }

    void yellowButton(QPainter& p, QPointF c, qreal r)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(c + QPointF(1.5, 2.5), r, r);
        QRadialGradient face(c - QPointF(r * 0.3, r * 0.35), r * 1.3);
        face.setColorAt(0, QColor(0xFF, 0xF3, 0x9E));
        face.setColorAt(0.6, QColor(0xFF, 0xD5, 0x3E));
        face.setColorAt(1, QColor(0xF4, 0xB4, 0x00));
        p.setBrush(face);
        p.setPen(QPen(QColor(0xD8, 0x96, 0x00), 2));
        p.drawEllipse(c, r, r);
        // A soft shine on the upper half.
        QLinearGradient shine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y()));
        shine.setColorAt(0, QColor(255, 255, 255, 150));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawEllipse(QRectF(c.x() - r * 0.72, c.y() - r * 0.9, r * 1.44, r * 0.9));
        p.restore();
    }

    QImage strip()
    {
        QImage image = newImage(1024, 104);
        QPainter p;
        beginPainting(p, image);
        // The green band, with a lighter fringe of grass along its top.
        QLinearGradient band(0, 0, 0, 85);
        band.setColorAt(0, QColor(0x5C, 0xBF, 0x4F));
        band.setColorAt(1, QColor(0x3C, 0xA0, 0x3C));
        p.fillRect(QRectF(0, 0, 1024, 86), band);
        p.fillRect(QRectF(0, 0, 1024, 2), QColor(0x8E, 0xD8, 0x6E));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4A, 0xA8, 0x40));
        for (int x = 0; x < 1024; x += 9) {
            QPainterPath blade;
            const qreal h = 5 + (x * 7 % 11) * 0.6;
            blade.moveTo(x, 85);
            blade.lineTo(x + 3, 85 - h);
            blade.lineTo(x + 6, 85);
            blade.closeSubpath();
            p.drawPath(blade);
        }
        // The dark blue bar along the lower edge.
        QLinearGradient bar(0, 85, 0, 104);
        bar.setColorAt(0, QColor(0x1B, 0x4F, 0x96));
        bar.setColorAt(1, QColor(0x0B, 0x2E, 0x63));
        p.fillRect(QRectF(0, 85, 1024, 19), bar);
        p.fillRect(QRectF(0, 85, 1024, 1.5), QColor(0x5C, 0x8F, 0xD6));

        // Button faces under the click areas (left, width in twips; all 1275 twips high).
        const qreal cy = px(1275) / 2;
        const QPointF thumb(px(1890 + 1275 / 2.0), cy);
        yellowButton(p, thumb, 36);
        thumbSymbol(p, thumb, 1.15);
        const QPointF home(px(10530 + 1185 / 2.0), cy);
        yellowButton(p, home, 35);
        gridSymbol(p, home, 3, 3, 10, 3.5);
        const QPointF menu(px(11700 + 1185 / 2.0), cy);
        yellowButton(p, menu, 35);
        gridSymbol(p, menu, 3, 2, 12, 4);
        const QPointF about(px(12870 + 1185 / 2.0), cy);
        yellowButton(p, about, 35);
        outlinedText(p, QRectF(about.x() - 30, about.y() - 30, 60, 60), QStringLiteral("?"),
            plainFont(46), kSymbolGrey, QColor(0, 0, 0, 0), 0.1);
        const QPointF settings(px(14040 + 1365 / 2.0), cy);
        yellowButton(p, settings, 35);
        gearSymbol(p, settings, 23, kSymbolGrey, QColor(0, 0, 0, 0));
        p.end();
        return image;
    }

    using Drawer = std::function<ArtPicture(const QList<SubjectTile>&)>;

    struct Entry {
        const char* name;
        Drawer draw;
    };

    const std::vector<Entry>& entries()
    {
        static const std::vector<Entry> list {
            { "strip",
                [](const auto&) {
                    return ArtPicture { strip(), true };
                } },
        };
        return list;
    }

} // namespace

QStringList artworkNames()
{
    QStringList names;
    for (const Entry& e : entries())
        names << QString::fromLatin1(e.name);
    return names;
}

ArtPicture artwork(const QString& name, const QList<SubjectTile>& tiles)
{
    for (const Entry& e : entries())
        if (name == QLatin1String(e.name))
            return e.draw(tiles);
    return {};
}

} // namespace content
