/*
 * Paints the program's pictures in code and serves them by name. Each picture function hands a
 * size and a drawing lambda to painted. The pages' pictures are built from shared pieces such as
 * raised faces, plates, buttons and symbols, placed from positions measured in twips on the pages.
 * The control pictures instead set single pixels. entries() binds each name to a drawer and a flag
 * in ArtPicture; artworkNames lists the names in that order, and artwork runs the drawer whose
 * name matches, passing the subject tiles through to the one picture that uses them.
 */
#include "resources/art/Artwork.h"

#include "resources/art/Canvas.h"
#include "resources/art/Pictures.h"

#include <QLinearGradient>
#include <QMap>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace content {

namespace {

    // Positions on the pages are given in twips, 15 to the pixel.
    constexpr qreal px(qreal twips) { return twips / 15.0; }

    // Outline colour of the picture frames and panels on the game pages.
    const QColor kFrameBlue(0x1E, 0x5A, 0xA8);
    // Fill of the grey symbols on the yellow buttons.
    const QColor kSymbolGrey(0x66, 0x66, 0x66);

    // ---------------------------------------------------------------------------------------------
    // The navigation strip.

    void thumbSymbol(QPainter& p, QPointF c, qreal s)
    {
        // A raised thumb drawn in a 40 by 40 box centred at c.
        p.save();
        // Moves the box so that c falls on its 20, 21 point, then scales; all later numbers are
        // box units, so s of 1.15 draws the shape about 46 pixels wide.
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
        // Three light strokes of 9, 8 and 6 units across the right part of the shape.
        p.setPen(QPen(QColor(0xFF, 0xE2, 0x7A), 1.2));
        p.drawLine(QPointF(27, 22), QPointF(36, 22));
        p.drawLine(QPointF(27, 28), QPointF(35, 28));
        p.drawLine(QPointF(27, 34), QPointF(33, 34));
        p.restore();
    }

    // Lays out a columns by rows grid of rounded squares centred at c. The width is the cells plus
    // the gaps between them: 3 cells of 10 with gaps of 3.5 span 37 pixels, so the first cell
    // starts 18.5 left of c.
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

    // The body is a disc of 0.74 r joined with eight teeth that reach from 0.5 r out to r. Each
    // tooth is the same rectangle rotated about c in 45-degree steps, and the 0.3 r hole is cut
    // out. The hole is filled only when its colour has any alpha, so a transparent colour leaves
    // whatever lies beneath showing through.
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

    // A raised round face: its shadow, then a gradient from light at the top left through mid to
    // dark at the rim, and the rim.
    void roundFace(QPainter& p, QPointF c, qreal r, const QColor& light, const QColor& mid,
        const QColor& dark, const QPen& rim)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        // The shadow is the same circle moved 1.5 right and 2.5 down and drawn first, so the face
        // covers all of it but its lower right edge.
        p.drawEllipse(c + QPointF(1.5, 2.5), r, r);
        // The gradient's centre lies up and left of c and its radius is 1.3 r, so the dark colour
        // falls on the rim away from the highlight.
        QRadialGradient face(c - QPointF(r * 0.3, r * 0.35), r * 1.3);
        face.setColorAt(0, light);
        face.setColorAt(0.6, mid);
        face.setColorAt(1, dark);
        p.setBrush(face);
        p.setPen(rim);
        p.drawEllipse(c, r, r);
        p.restore();
    }

    // A yellow round button of radius r at c: roundFace gives the shadow, body and rim, then a
    // white ellipse over the upper part fades from alpha 150 to clear at c's height.
    void yellowButton(QPainter& p, QPointF c, qreal r)
    {
        p.save();
        roundFace(p, c, r, QColor(0xFF, 0xF3, 0x9E), QColor(0xFF, 0xD5, 0x3E),
            QColor(0xF4, 0xB4, 0x00), QPen(QColor(0xD8, 0x96, 0x00), 2));
        // A soft shine on the upper half.
        QLinearGradient shine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y()));
        shine.setColorAt(0, QColor(255, 255, 255, 150));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawEllipse(QRectF(c.x() - r * 0.72, c.y() - r * 0.9, r * 1.44, r * 0.9));
        p.restore();
    }

    // The 1024 by 104 navigation strip: a green band down to 85, grass blades along its top, a
    // blue bar below it, and yellow buttons whose centres come from the click areas measured in
    // twips.
    QImage strip()
    {
        return painted(1024, 104, [&](QPainter& p) {
            // The green band, with a lighter fringe of grass along its top.
            QLinearGradient band(0, 0, 0, 85);
            band.setColorAt(0, QColor(0x5C, 0xBF, 0x4F));
            band.setColorAt(1, QColor(0x3C, 0xA0, 0x3C));
            // The band runs to 86; the bar drawn later from 85 covers the extra row.
            p.fillRect(QRectF(0, 0, 1024, 86), band);
            p.fillRect(QRectF(0, 0, 1024, 2), QColor(0x8E, 0xD8, 0x6E));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x4A, 0xA8, 0x40));
            for (int x = 0; x < 1024; x += 9) {
                QPainterPath blade;
                // Blade heights follow a fixed pattern from 5 to 11: at x 9, 63 mod 11 is 8,
                // giving 9.8. Every run draws the same strip.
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
            // 1890 plus half of 1275 twips is 2527.5 twips, which puts the thumb button's centre
            // at 168.5 pixels.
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
            // The second colour is fully transparent, leaving only the grey mark.
            outlinedText(p, QRectF(about.x() - 30, about.y() - 30, 60, 60), QStringLiteral("?"),
                plainFont(46), kSymbolGrey, QColor(0, 0, 0, 0), 0.1);
            const QPointF settings(px(14040 + 1365 / 2.0), cy);
            yellowButton(p, settings, 35);
            // A transparent hole colour leaves the gear's centre open to the yellow face.
            gearSymbol(p, settings, 23, kSymbolGrey, QColor(0, 0, 0, 0));
        });
    }

    // ---------------------------------------------------------------------------------------------
    // Page backgrounds.

    // The logo banner at the top left of the home menu and the game pages (pixels), under the
    // games' close area; beside it the box that frames the title label, which stands at 6030,
    // 270 twips, 6405 by 915 on those pages.
    const QRectF kPageBanner(8, 6, 284, 84);
    // In pixels: 402 less 8 on the left and 427 plus 16 wide, so the box spans 394 to 837 and
    // leaves 8 pixels either side of the label.
    const QRectF kTitleBox(px(6030) - 8, 6, px(6405) + 16, 70);
    // The game menu: banner at the top centre, the title box around its label below it.
    const QRectF kMenuBanner(512 - 165, 2, 330, 78);
    // 4500 and 1350 twips are 300 and 90 pixels, so the box starts at 292, 84 and is 62 high.
    const QRectF kMenuTitleBox(px(4500) - 8, px(1350) - 6, px(6405) + 16, 62);

    // The landscape covers the whole page first, so the banner and the title box drawn after it
    // stand on top.
    QImage homeBackground()
    {
        return painted(1024, 603, [&](QPainter& p) {
            landscape(p, QRectF(0, 0, 1024, 603), 430, 0);
            logoBanner(p, kPageBanner);
            titleBox(p, kTitleBox);
        });
    }

    // A twips rectangle of a page, in pixels.
    QRectF pageRect(qreal left, qreal top, qreal width, qreal height)
    {
        return QRectF(px(left), px(top), px(width), px(height));
    }

    // A dark blue plate under white or yellow text that would otherwise stand on pale sky.
    void textPlate(QPainter& p, const QRectF& r, qreal radius = 8)
    {
        raisedRect(p, r, radius,
            verticalGradient(r, QColor(0x1D, 0x6F, 0xC4), QColor(0x0D, 0x4A, 0x94)),
            QPen(QColor(0xFF, 0xFF, 0xFF), 2), QPointF(1.5, 2), 70);
    }

    // A yellow plate under a game's name, as under the game pictures of the game menu.
    void namePlate(QPainter& p, const QRectF& r)
    {
        raisedRect(p, r, 10,
            verticalGradient(r, QColor(0xFF, 0xEB, 0x6E), QColor(0xFF, 0xC8, 0x1E)),
            QPen(QColor(0xD8, 0x96, 0x00), 2), QPointF(1.5, 2.5), 50);
    }

    // A round green button with a white arrow pointing left or right.
    void arrowButton(QPainter& p, const QRectF& r, bool right)
    {
        p.save();
        const QPointF c = r.center();
        // A 70-pixel square area gives a radius of 32, leaving 3 pixels of the area outside the
        // face.
        const qreal radius = std::min(r.width(), r.height()) / 2 - 3;
        roundFace(p, c, radius, QColor(0x9C, 0xE0, 0x6E), QColor(0x4C, 0xAF, 0x3A),
            QColor(0x2E, 0x7D, 0x24), QPen(Qt::white, 2.5));
        // d flips every horizontal offset, so one path serves both directions. a is half the
        // radius, and the arrow runs from -0.95 a to 1.05 a, one radius across.
        const qreal d = right ? 1 : -1;
        const qreal a = radius * 0.5;
        QPainterPath arrow;
        arrow.moveTo(c + QPointF(d * a * 1.05, 0));
        arrow.lineTo(c + QPointF(-d * a * 0.15, -a * 0.95));
        arrow.lineTo(c + QPointF(-d * a * 0.15, -a * 0.4));
        arrow.lineTo(c + QPointF(-d * a * 0.95, -a * 0.4));
        arrow.lineTo(c + QPointF(-d * a * 0.95, a * 0.4));
        arrow.lineTo(c + QPointF(-d * a * 0.15, a * 0.4));
        arrow.lineTo(c + QPointF(-d * a * 0.15, a * 0.95));
        arrow.closeSubpath();
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x24), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(arrow);
        p.restore();
    }

    // A grey triangle (or two) pointing left or right, centred at c.
    void playSymbol(QPainter& p, QPointF c, qreal size, bool right, int count = 1)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kSymbolGrey);
        const qreal d = right ? 1 : -1;
        // The triangles are spaced 0.75 size apart and centred as a group: for size 14 and count
        // 2, step is 10.5 and they sit 5.25 either side of c.
        const qreal step = size * 0.75;
        const qreal first = -(count - 1) * step / 2;
        for (int i = 0; i < count; ++i) {
            const QPointF m = c + QPointF(d * (first + i * step), 0);
            p.drawPolygon(QPolygonF(
                { m + QPointF(d * size * 0.55, 0), m + QPointF(-d * size * 0.45, -size * 0.6),
                    m + QPointF(-d * size * 0.45, size * 0.6) }));
        }
        p.restore();
    }

    // The deck games' parts of the background: the frame of the big picture between the two
    // blocks of thumbnails and the arrows either side of it (the click areas imgPREV and imgNEXT
    // lie over them), the speaker under imgPLAY, and the plate under the run label with the
    // level bar beside it.
    void deckGame(QPainter& p, const QRectF& speaker, const QRectF& runPlate)
    {
        // 4515 by 3435 twips at 5430, 2250 is 301 by 229 pixels at 362, 150; the white frame is 5
        // pixels larger all round.
        const QRectF picture = pageRect(5430, 2250, 4515, 3435);
        raisedRect(p, picture.adjusted(-5, -5, 5, 5), 6, QColor(0xFF, 0xFF, 0xFF),
            QPen(kFrameBlue, 2), QPointF(2, 3), 60);
        // The squares either side of the picture are 1050 twips, 70 pixels, which gives arrow
        // buttons of radius 32.
        arrowButton(p, pageRect(4155, 3435, 1050, 1050), false);
        arrowButton(p, pageRect(10140, 3435, 1050, 1050), true);
        // The button fits the speaker area's shorter side less 2 pixels, whatever the area's
        // shape.
        yellowButton(p, speaker.center(), std::min(speaker.width(), speaker.height()) / 2 - 2);
        drawEmoji(p, QStringLiteral("🔊"), speaker.adjusted(10, 10, -10, -10));
        textPlate(p, runPlate);
    }

    // The listening game: under the big picture the plate of the first sound and the light panel
    // of the word (with the speaker and the "Play again" button), below the panel the picture-box
    // buttons Back, slide show, Next and new question, which show these faces; the level bar with
    // the run label in the room that the short rows of the right block leave, and the game's name
    // under the left block.
    void listeningGame(QPainter& p)
    {
        // Shrunk 4 pixels on each side, with a corner radius of 14 instead of the default 8.
        textPlate(p, pageRect(2700, 5760, 3900, 1860).adjusted(4, 4, -4, -4), 14);
        raisedRect(p, pageRect(6675, 5745, 4785, 960), 12, QColor(255, 255, 255, 215),
            QPen(kFrameBlue, 2), QPointF(1.5, 2), 50);
        // The speaker's place differs between the two deck games, so each caller passes its own;
        // the run-label plate is the same in both.
        deckGame(p, pageRect(10650, 5850, 750, 750),
            pageRect(11475, 6375, 1185, 450).adjusted(2, -1, -2, 1));
        namePlate(p, pageRect(210, 6915, 2430, 600));
        const QRectF level = pageRect(11790, 4800, 555, 1545);
        raisedRect(p, level.adjusted(-3, -3, 3, 3), 3, QColor(0xFF, 0xFF, 0xFF),
            QPen(kFrameBlue, 2), QPointF(1.5, 2), 60);
        // 750 twips are 50 pixels, so each of the four buttons has radius 23. centre() puts them
        // in a row at y 482, with centres 68 pixels apart.
        const qreal r = px(750) / 2 - 2;
        const auto centre = [](qreal left) { return QPointF(px(left + 375), px(6855 + 375)); };
        yellowButton(p, centre(7125), r);
        // From left to right the faces show one left triangle, two right triangles, one right
        // triangle and a question mark.
        playSymbol(p, centre(7125), 17, false);
        yellowButton(p, centre(8145), r);
        playSymbol(p, centre(8145), 14, true, 2);
        yellowButton(p, centre(9165), r);
        playSymbol(p, centre(9165), 17, true);
        yellowButton(p, centre(10185), r);
        outlinedText(p, QRectF(centre(10185) - QPointF(r, r), QSizeF(2 * r, 2 * r)),
            QStringLiteral("?"), plainFont(30), kSymbolGrey, QColor(0, 0, 0, 0), 0.1);
    }

    // The flash-card game: a light panel under the green question above the card, the speaker
    // beside "Show the word" under the card, the plate of the run label and the game's name under
    // the left block.
    void flashCardsGame(QPainter& p)
    {
        raisedRect(p, pageRect(5430, 1485, 4515, 660), 12, QColor(255, 255, 255, 215),
            QPen(kFrameBlue, 2), QPointF(1.5, 2), 50);
        deckGame(p, pageRect(9000, 5850, 750, 750),
            pageRect(11475, 6375, 1185, 450).adjusted(2, -1, -2, 1));
        namePlate(p, pageRect(210, 6915, 2430, 600));
    }

    // The plate under a game's white run label at its place in twips.
    QRectF labelPlate(qreal left, qreal top, qreal width, qreal height)
    {
        // Widens a label's place by 14 pixels each side and 4 above and below: 12000, 6930, 1500,
        // 450 twips becomes 786, 458, 128, 38.
        return QRectF(px(left) - 14, px(top) - 4, px(width) + 28, px(height) + 8);
    }

    // Background of game n from 1 to 6: landscape, banner and title box are common, then come the
    // parts that only some games have; game 4 gets none.
    QImage gameBackground(int game)
    {
        return painted(1024, 603, [&](QPainter& p) {
            landscape(p, QRectF(0, 0, 1024, 603), 440, game);
            logoBanner(p, kPageBanner);
            titleBox(p, kTitleBox);
            // A dark plate under the memory game's white attempts label (13950, 5670 twips),
            // which would otherwise stand on pale sky.
            if (game == 3) {
                // The same margins as labelPlate, written out.
                textPlate(p, QRectF(px(13950) - 14, px(5670) - 4, px(690) + 28, px(405) + 8));
            }
            if (game == 1)
                listeningGame(p);
            if (game == 2)
                flashCardsGame(p);
            if (game == 5)
                textPlate(p, labelPlate(12000, 6930, 1500, 450));
            if (game == 6)
                textPlate(p, labelPlate(10335, 3465, 900, 405));
        });
    }

    // The picture buttons of the letter games (1650 by 840 twips): a round symbol and a word on
    // a raised face.
    QImage gameButton(const QString& word, const QString& symbol, const QColor& colour)
    {
        // A 110 by 56 picture: the round symbol takes the face's left 44 pixels and the word the
        // rest. Every shade comes from the one colour through lighter and darker.
        return painted(110, 56, [&](QPainter& p) {
            const QRectF face(2, 2, 104, 49);
            raisedRect(p, face, 10, verticalGradient(face, colour.lighter(135), colour),
                QPen(colour.darker(150), 1.5), QPointF(1.5, 2.5), 60);
            const QPointF c(face.left() + 24, face.center().y());
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(colour.darker(125));
            p.drawEllipse(c, 17, 17);
            outlinedText(p, QRectF(c.x() - 17, c.y() - 18, 34, 34), symbol, handFont(24), Qt::white,
                colour.darker(170), 0.8);
            outlinedText(p, QRectF(face.left() + 44, face.top(), face.width() - 48, face.height()),
                word, handFont(22), Qt::white, colour.darker(170), 1.2);
        });
    }

    // ---------------------------------------------------------------------------------------------
    // The subject tiles picture.

    // The home menu's grid of click areas (twips, relative to the page): ten column edges, three
    // row tops, every area 1095 by 1725. The picture is placed at 540, 1890 and shown 5430 high.
    constexpr qreal kColumns[] = { 1710, 2880, 4140, 5310, 6480, 7740, 8910, 10080, 11340, 12510 };
    constexpr qreal kRows[] = { 1710, 3510, 5310 };
    constexpr qreal kPictureLeft = 540, kPictureTop = 1890, kShownHeight = 5430;

    // A rectangle given in twips relative to the page, in the picture's own pixels.
    QRectF inSubjectsPicture(qreal left, qreal top, qreal width, qreal height)
    {
        // The picture is shown 5430 twips (362 pixels) high but painted 380 high, so vertical
        // positions are stretched by 380/362, about 1.05, while horizontal ones keep their scale.
        const qreal stretch = 380.0 / px(kShownHeight);
        // Both axes are first made relative to the picture's corner at 540, 1890 twips. For tile
        // 23 the card at 6510, 5520 twips lands at x 398 and y about 254.
        return QRectF(px(left - kPictureLeft), px(top - kPictureTop) * stretch, px(width),
            px(height) * stretch);
    }

    QImage subjects(const QList<SubjectTile>& tiles)
    {
        return painted(920, 380, [&](QPainter& p) {
            // The ground is the colour of the filled rectangle that lies behind the picture.
            p.fillRect(QRectF(0, 0, 920, 380), QColor(0x00, 0x53, 0xA5));
            // At most 28 tiles: ten in each of the first two rows and eight in the third.
            for (int i = 0; i < tiles.size() && i < 28; ++i) {
                const int row = i < 10 ? 0 : (i < 20 ? 1 : 2);
                // The third row starts one column in: tile 20 goes to column 1 and tile 27 to
                // column 8.
                const int column = i < 20 ? i % 10 : i - 20 + 1;
                const qreal left = kColumns[column], top = kRows[row];
                // Within the 1095 by 1725 click area: the card from 210 to 1680, the printed name
                // (two lines at most) over its top, the photo from 750 to 1335, the score below it.
                const QRectF card = inSubjectsPicture(left + 30, top + 210, 1035, 1470);
                const QRectF photo = inSubjectsPicture(left + 60, top + 750, 975, 585);
                const QRectF score = inSubjectsPicture(left + 90, top + 1365, 915, 285);
                raisedRect(p, card, 7,
                    verticalGradient(card, QColor(0x1D, 0x6F, 0xC4), QColor(0x0D, 0x4A, 0x94)),
                    QPen(QColor(0x6F, 0xA8, 0xE6), 1), QPointF(1.5, 2), 70);
                // The clip keeps the photo within its rounded corners; restore drops it before the
                // white border is drawn over the edge.
                p.save();
                QPainterPath clip;
                clip.addRoundedRect(photo, 5, 5);
                p.setClipPath(clip);
                drawPicture(p, photo, tiles[i].picture, tiles[i].subject);
                p.restore();
                p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(photo, 5, 5);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x08, 0x33, 0x6B));
                // A half-height radius rounds the score pill's ends fully; nothing is written on
                // it here.
                p.drawRoundedRect(score, score.height() / 2, score.height() / 2);
            }
        });
    }

    // ---------------------------------------------------------------------------------------------
    // The game menu.

    // A small picture card with an emoji, turned by angle degrees.
    void pictureCard(QPainter& p, QPointF centre, QSizeF size, qreal angle, const QString& emoji,
        const QColor& ground = QColor(0xFF, 0xFF, 0xFF))
    {
        // Rotation is about the card's centre, so angle turns it in place; the emoji fills the
        // card less margins of 14% on each side.
        p.save();
        p.translate(centre);
        p.rotate(angle);
        const QRectF r(-size.width() / 2, -size.height() / 2, size.width(), size.height());
        raisedRect(p, r, 6, ground, QPen(QColor(0xC9, 0xD3, 0xDE), 1.2));
        if (!emoji.isEmpty())
            drawEmoji(p, emoji,
                r.adjusted(size.width() * 0.14, size.height() * 0.14, -size.width() * 0.14,
                    -size.height() * 0.14));
        p.restore();
    }

    // The back of a memory card: blue with a pattern of small stars.
    void cardBack(QPainter& p, const QRectF& r)
    {
        p.save();
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(0x42, 0x9B, 0xF0));
        g.setColorAt(1, QColor(0x1E, 0x5A, 0xA8));
        raisedRect(p, r, 6, g, QPen(Qt::white, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawPath(starPath(r.center(), r.width() * 0.26, r.width() * 0.11));
        p.restore();
    }

    // A button like the library's picture button, with a word on it.
    void wordButton(QPainter& p, const QRectF& r, const QString& word, bool chosen = false)
    {
        p.save();
        const QLinearGradient g
            = verticalGradient(r, chosen ? QColor(55, 217, 255) : QColor(33, 180, 239),
                chosen ? QColor(83, 187, 255) : QColor(40, 133, 253));
        raisedRect(p, r, 6, g, QPen(QColor(37, 117, 229), 1.5), QPointF(1.5, 2), 45);
        p.setFont(handFont(r.height() * 0.62));
        // A chosen button uses the lighter pair of blues with white text; the others get dark
        // text.
        p.setPen(chosen ? Qt::white : QColor(0x10, 0x20, 0x40));
        p.drawText(r, Qt::AlignCenter, word);
        p.restore();
    }

    // A letter tile, as on a word game board.
    void letterTile(
        QPainter& p, const QRectF& r, const QString& letter, const QColor& colour, qreal angle = 0)
    {
        p.save();
        // Drawing in a frame centred on r lets angle tilt the tile about its middle.
        p.translate(r.center());
        p.rotate(angle);
        const QRectF t(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        const QLinearGradient g = verticalGradient(t, colour.lighter(125), colour);
        raisedRect(p, t, 5, g, QPen(colour.darker(140), 1.5), QPointF(1.5, 2.5), 50);
        outlinedText(p, t, letter, handFont(r.height() * 0.72), Qt::white, colour.darker(160), 1.2);
        p.restore();
    }

    // A green check when right and a red cross otherwise, both white strokes 0.32 r wide on a disc
    // of radius r.
    void tick(QPainter& p, QPointF c, qreal r, bool right)
    {
        p.save();
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(right ? QColor(0x43, 0xA0, 0x47) : QColor(0xE5, 0x39, 0x35));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(Qt::white, r * 0.32, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (right) {
            p.drawPolyline(QPolygonF({ c + QPointF(-r * 0.45, 0), c + QPointF(-r * 0.1, r * 0.38),
                c + QPointF(r * 0.5, -r * 0.35) }));
        } else {
            p.drawLine(c + QPointF(-r * 0.38, -r * 0.38), c + QPointF(r * 0.38, r * 0.38));
            p.drawLine(c + QPointF(-r * 0.38, r * 0.38), c + QPointF(r * 0.38, -r * 0.38));
        }
        p.restore();
    }

    // The six game pictures, each drawn in its own area.
    void listeningPicture(QPainter& p, const QRectF& r)
    {
        const qreal h = r.height();
        // A loudspeaker with sound waves, and three pictures to choose from.
        drawEmoji(
            p, QStringLiteral("🔊"), QRectF(r.left() + 6, r.top() + h * 0.12, h * 0.62, h * 0.62));
        const QString animals[] = { QStringLiteral("🐈"), QStringLiteral("🐕"), QStringLiteral("🐄") };
        // Cards step right by 0.17 of the width, alternate high and low, and are tilted -6, 0 and
        // 6 degrees.
        for (int i = 0; i < 3; ++i)
            pictureCard(p,
                QPointF(
                    r.left() + r.width() * (0.5 + i * 0.17), r.top() + h * (0.36 + (i % 2) * 0.3)),
                QSizeF(h * 0.42, h * 0.36), -6 + i * 6, animals[i]);
        // The tick sits above the first card.
        tick(p, QPointF(r.left() + r.width() * 0.5 + h * 0.16, r.top() + h * 0.2), h * 0.09, true);
    }

    void wordQuizPicture(QPainter& p, const QRectF& r)
    {
        const qreal h = r.height();
        // Flash cards: a card with a picture, its word under it, and yes and no.
        pictureCard(p, QPointF(r.center().x() - h * 0.22, r.center().y()),
            QSizeF(h * 0.62, h * 0.78), -8, {}, QColor(0xFF, 0xF3, 0xC4));
        pictureCard(p, QPointF(r.center().x() - h * 0.08, r.center().y() - h * 0.02),
            QSizeF(h * 0.62, h * 0.78), 4, QStringLiteral("🍎"));
        wordButton(p, QRectF(r.center().x() - h * 0.36, r.bottom() - h * 0.3, h * 0.56, h * 0.2),
            QStringLiteral("apple"), true);
        tick(p, QPointF(r.right() - h * 0.32, r.top() + h * 0.34), h * 0.13, true);
        tick(p, QPointF(r.right() - h * 0.32, r.top() + h * 0.68), h * 0.13, false);
    }

    void memoryPicture(QPainter& p, const QRectF& r)
    {
        // A grid of cards: most face down, a matching pair turned over.
        const qreal cw = r.width() / 4.4, ch = r.height() / 2.3;
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 4; ++col) {
                const QRectF c(r.left() + r.width() * 0.04 + col * cw * 1.08,
                    r.top() + r.height() * 0.04 + row * ch * 1.1, cw, ch);
                if ((row == 0 && col == 1) || (row == 1 && col == 3))
                    pictureCard(p, c.center(), c.size(), 0, QStringLiteral("🐸"));
                else
                    cardBack(p, c);
            }
        }
    }

    void findWordPicture(QPainter& p, const QRectF& r)
    {
        const qreal h = r.height();
        pictureCard(p, QPointF(r.left() + h * 0.42, r.center().y()), QSizeF(h * 0.74, h * 0.74), -4,
            QStringLiteral("🐶"));
        const QString words[]
            = { QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("cow") };
        for (int i = 0; i < 3; ++i)
            wordButton(p,
                QRectF(r.left() + h * 0.9, r.top() + h * (0.1 + i * 0.29), r.width() - h * 0.98,
                    h * 0.22),
                words[i], i == 1);
    }

    void hiddenWordsPicture(QPainter& p, const QRectF& r)
    {
        const qreal h = r.height();
        pictureCard(p, QPointF(r.center().x(), r.top() + h * 0.3), QSizeF(h * 0.62, h * 0.5), 0,
            QStringLiteral("🦊"));
        // The word, one letter found, the others still stars.
        const qreal s = h * 0.3;
        // Tiles start 1.6 widths left of centre and step 1.1 widths, so the middle tile is centred
        // exactly and the gaps are 0.1 width.
        const QString letters[] = { QStringLiteral("✱"), QStringLiteral("o"), QStringLiteral("✱") };
        const QColor colours[]
            = { QColor(0x8E, 0x24, 0xAA), QColor(0xFB, 0x8C, 0x00), QColor(0x8E, 0x24, 0xAA) };
        for (int i = 0; i < 3; ++i)
            letterTile(p,
                QRectF(r.center().x() - s * 1.6 + i * s * 1.1, r.bottom() - s * 1.15, s, s),
                letters[i], colours[i]);
        drawEmoji(p, QStringLiteral("🔍"),
            QRectF(r.right() - h * 0.4, r.top() + h * 0.08, h * 0.34, h * 0.34));
    }

    void mixedUpPicture(QPainter& p, const QRectF& r)
    {
        const qreal h = r.height();
        pictureCard(p, QPointF(r.left() + h * 0.3, r.top() + h * 0.36), QSizeF(h * 0.5, h * 0.5),
            -6, QStringLiteral("🐈"));
        // The letters of the word, shuffled.
        const qreal s = h * 0.3;
        const QString letters[] = { QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("c") };
        const QColor colours[]
            = { QColor(0xE5, 0x39, 0x35), QColor(0x1E, 0x88, 0xE5), QColor(0x43, 0xA0, 0x47) };
        // Each tile gets its own tilt, and every second tile sits 0.24 of the height lower.
        const qreal angles[] = { -12, 8, -4 };
        for (int i = 0; i < 3; ++i)
            letterTile(p,
                QRectF(r.left() + h * 0.62 + i * s * 1.15, r.top() + h * (0.18 + (i % 2) * 0.24), s,
                    s),
                letters[i], colours[i], angles[i]);
        // A curved arrow: put them in order.
        p.save();
        QPainterPath arrow;
        const QPointF a(r.left() + h * 0.7, r.bottom() - h * 0.16),
            b(r.right() - h * 0.16, r.bottom() - h * 0.16);
        arrow.moveTo(a);
        // The control point dips below both ends, so the arrow sags; its head is a separate
        // polygon at b in the same orange.
        arrow.quadTo(QPointF((a.x() + b.x()) / 2, r.bottom() + h * 0.02), b);
        p.setPen(QPen(QColor(0xFB, 0x8C, 0x00), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
        p.setBrush(QColor(0xFB, 0x8C, 0x00));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({ b + QPointF(4, -9), b + QPointF(8, 5), b + QPointF(-7, 3) }));
        p.restore();
    }

    QImage menuBackground()
    {
        return painted(1024, 619, [&](QPainter& p) {
            landscape(p, QRectF(0, 0, 1024, 619), 400, 6);
            logoBanner(p, kMenuBanner);
            titleBox(p, kMenuTitleBox);
            // The six click areas (twips): each game's picture over its yellow name plate. Two
            // areas are narrower or wider than the others, but the selection frame that marks
            // the game under the pointer is 3255 by 2535 from each area's corner: the picture
            // is drawn in the frame.
            const QSizeF frame(3255, 2535);
            // Each area's corner in twips, the name printed under it and the function that paints
            // its picture.
            const struct {
                qreal left, top;
                const char* name;
                void (*draw)(QPainter&, const QRectF&);
            } games[] = {
                { 1800, 2300, "listening quiz", listeningPicture },
                { 1800, 5160, "word quiz", wordQuizPicture },
                { 6030, 2300, "picture memory", memoryPicture },
                { 6030, 5160, "find the word", findWordPicture },
                { 10350, 2300, "hidden words", hiddenWordsPicture },
                { 10260, 5160, "mixed up words", mixedUpPicture },
            };
            for (const auto& g : games) {
                // Every area uses the same 3255 by 2535 twip frame, 217 by 169 pixels.
                const QRectF area(px(g.left), px(g.top), px(frame.width()), px(frame.height()));
                // The card leaves 40 pixels below for the 30-pixel name plate, which starts 38
                // above the area's bottom.
                const QRectF card = area.adjusted(6, 6, -6, -40);
                const QRectF plate
                    = QRectF(area.left() + 12, area.bottom() - 38, area.width() - 24, 30);
                const QLinearGradient sky
                    = verticalGradient(card, QColor(0xFF, 0xFF, 0xFF), QColor(0xE3, 0xF2, 0xFD));
                raisedRect(p, card, 12, sky, QPen(kFrameBlue, 3), QPointF(2, 3), 45);
                p.save();
                // The clip keeps every picture 3 pixels inside the card's edge, so a picture that
                // overruns its area cannot cover the frame.
                p.setClipRect(card.adjusted(3, 3, -3, -3));
                g.draw(p, card.adjusted(10, 8, -10, -8));
                p.restore();
                // The yellow name plate.
                namePlate(p, plate);
                p.setPen(QColor(0x14, 0x3C, 0x78));
                p.setFont(handFont(21));
                p.drawText(plate, Qt::AlignCenter, QString::fromLatin1(g.name));
            }
        });
    }

    // ---------------------------------------------------------------------------------------------
    // Small pictures.

    QImage web()
    {
        return painted(140, 99, [&](QPainter& p) {
            const QRectF card(4, 4, 132, 91);
            const QLinearGradient g
                = verticalGradient(card, QColor(0x6F, 0xC8, 0xFA), QColor(0x1E, 0x88, 0xE5));
            raisedRect(p, card, 16, g, QPen(Qt::white, 3));
            drawEmoji(p, QStringLiteral("🌍"), QRectF(10, 12, 58, 58));
            outlinedText(p, QRectF(64, 14, 70, 40), QStringLiteral("www"), handFont(28), Qt::white,
                QColor(0x0D, 0x47, 0xA1), 2);
            outlinedText(p, QRectF(10, 66, 120, 24), QStringLiteral("visit us"), handFont(18),
                QColor(0xFF, 0xEB, 0x3B), QColor(0x0D, 0x47, 0xA1), 1.6);
        });
    }

    QImage congrats()
    {
        return painted(300, 228, [&](QPainter& p) {
            QRadialGradient night(QPointF(150, 100), 220);
            night.setColorAt(0, QColor(0x5E, 0x35, 0xB1));
            night.setColorAt(1, QColor(0x1A, 0x23, 0x7E));
            p.fillRect(QRectF(0, 0, 300, 228), night);
            // Coloured stars all over, the same every time.
            const QColor colours[] = { QColor(0xFF, 0xD5, 0x4F), QColor(0xFF, 0x70, 0x43),
                QColor(0x66, 0xBB, 0x6A), QColor(0x4F, 0xC3, 0xF7), QColor(0xF0, 0x62, 0x92),
                QColor(0xBA, 0x68, 0xC8), QColor(0xFF, 0xF1, 0x76) };
            // A linear congruential generator from a fixed seed, so the stars come out the same on
            // every run; (state >> 8) divided by 2^24 gives a value in [0, 1).
            quint32 state = 20240611u;
            auto rnd = [&state] {
                state = state * 1664525u + 1013904223u;
                return (state >> 8) / double(1 << 24);
            };
            for (int i = 0; i < 34; ++i) {
                // Centres keep at least 8 pixels from every edge.
                const QPointF c(8 + 284 * rnd(), 8 + 212 * rnd());
                const qreal size = 6 + 14 * rnd();
                const QColor colour = colours[i % std::size(colours)];
                p.setPen(QPen(colour.darker(140), 1));
                p.setBrush(colour);
                p.drawPath(starPath(c, size, size * 0.45, -90 + 40 * rnd()));
            }
            // Two big stars and the word on a ribbon.
            for (const auto& [c, size] :
                { std::pair { QPointF(58, 52), 34.0 }, std::pair { QPointF(244, 176), 30.0 } }) {
                p.setPen(QPen(QColor(0xE6, 0x8A, 0x00), 2));
                QRadialGradient gold(c - QPointF(size * 0.3, size * 0.3), size * 1.3);
                gold.setColorAt(0, QColor(0xFF, 0xF5, 0x9D));
                gold.setColorAt(1, QColor(0xFF, 0xB3, 0x00));
                p.setBrush(gold);
                p.drawPath(starPath(c, size, size * 0.46));
            }
            const QRectF ribbon(4, 90, 292, 50);
            QPainterPath band;
            band.moveTo(ribbon.left(), ribbon.top());
            // Both long edges bow up by 14 at the middle, so the band curves while staying 50
            // high.
            band.quadTo(QPointF(150, ribbon.top() - 14), QPointF(ribbon.right(), ribbon.top()));
            band.lineTo(ribbon.right(), ribbon.bottom());
            band.quadTo(
                QPointF(150, ribbon.bottom() - 14), QPointF(ribbon.left(), ribbon.bottom()));
            band.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            // The shadow is the band moved 2 right and 3 down in translucent black, drawn before
            // the red band.
            p.drawPath(band.translated(2, 3));
            const QLinearGradient red
                = verticalGradient(ribbon, QColor(0xEF, 0x53, 0x50), QColor(0xC6, 0x28, 0x28));
            p.setBrush(red);
            p.setPen(QPen(QColor(0xFF, 0xD5, 0x4F), 2));
            p.drawPath(band);
            QFont font = plainFont(30, true, true);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
            // Shrinks the font only when the word would be wider than 272 pixels: an advance of
            // 340 gives fit 0.8 and a size of 24; a narrower word keeps 30.
            const qreal fit
                = 272.0 / QFontMetricsF(font).horizontalAdvance(QStringLiteral("CONGRATULATIONS"));
            font.setPixelSize(int(30 * std::min<qreal>(1, fit)));
            outlinedText(p, ribbon.adjusted(0, -6, 0, -4), QStringLiteral("CONGRATULATIONS"), font,
                Qt::white, QColor(0x7F, 0x00, 0x00), 1.6);
        });
    }

    QImage socialIcon(bool friends)
    {
        return painted(50, 50, [&](QPainter& p) {
            const QRectF r(2, 2, 46, 46);
            const QLinearGradient g
                = verticalGradient(r, friends ? QColor(0x5C, 0x8D, 0xE8) : QColor(0x4F, 0xC3, 0xF7),
                    friends ? QColor(0x2F, 0x5F, 0xC0) : QColor(0x03, 0x9B, 0xE5));
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(g);
            p.drawRoundedRect(r, 10, 10);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            if (friends) {
                // Two friends, side by side.
                p.setBrush(QColor(255, 255, 255, 170));
                p.drawEllipse(QPointF(32, 18), 6, 6);
                p.drawRoundedRect(QRectF(22, 26, 20, 14), 7, 7);
                p.setBrush(Qt::white);
                p.drawEllipse(QPointF(20, 19), 7, 7);
                p.drawRoundedRect(QRectF(8, 28, 24, 14), 8, 8);
            } else {
                // A speech bubble with three dots: a short message.
                QPainterPath bubble;
                bubble.addRoundedRect(QRectF(9, 11, 32, 22), 9, 9);
                QPainterPath tail;
                tail.moveTo(15, 30);
                tail.lineTo(12, 40);
                tail.lineTo(24, 32);
                tail.closeSubpath();
                p.drawPath(bubble.united(tail));
                p.setBrush(QColor(0x03, 0x9B, 0xE5));
                for (int i = 0; i < 3; ++i)
                    p.drawEllipse(QPointF(17 + i * 8, 22), 2.6, 2.6);
            }
        });
    }

    QImage logo()
    {
        return painted(200, 200, [&](QPainter& p) { logoBanner(p, QRectF(3, 3, 193, 193)); });
    }

    QImage settingsButton()
    {
        return painted(139, 37, [&](QPainter& p) {
            const QRectF r(1, 1, 136, 34);
            const QLinearGradient g
                = verticalGradient(r, QColor(33, 180, 239), QColor(40, 133, 253));
            raisedRect(p, r, 17, g, QPen(Qt::white, 2), QPointF(1, 1.5), 60);
            gearSymbol(p, QPointF(21, 18), 11, Qt::white, QColor(40, 150, 245));
            outlinedText(p, QRectF(34, 2, 100, 32), QStringLiteral("settings"), handFont(21),
                Qt::white, QColor(0x0D, 0x47, 0xA1), 1.4);
        });
    }

    // ---------------------------------------------------------------------------------------------
    // The control library's pictures: drawn pixel by pixel, without smoothing.

    struct Bevel {
        QColor faceTop, faceBottom, top, bottom, left, right;
    };

    QImage paneFace(const Bevel& b)
    {
        // 90 by 50 with a 4-pixel frame. t runs from 0 at the first inner row, y 4, to 1 at the
        // last, y 45, over 41 steps; frame rows clamp to the end colours.
        const int w = 90, h = 50, edge = 4;
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            const qreal t = qreal(y - edge) / (h - 2 * edge - 1);
            const qreal u = std::clamp<qreal>(t, 0, 1);
            const QColor face
                = QColor::fromRgbF(b.faceTop.redF() + (b.faceBottom.redF() - b.faceTop.redF()) * u,
                    b.faceTop.greenF() + (b.faceBottom.greenF() - b.faceTop.greenF()) * u,
                    b.faceTop.blueF() + (b.faceBottom.blueF() - b.faceTop.blueF()) * u);
            for (int x = 0; x < w; ++x) {
                // Mitred corners: each frame pixel belongs to the nearest edge.
                const int dTop = y, dBottom = h - 1 - y, dLeft = x, dRight = w - 1 - x;
                // Ties go to top, then bottom, then left: pixel 0, 0 is top, and at x 1, y 2 the
                // left edge is nearest.
                const int nearest = std::min({ dTop, dBottom, dLeft, dRight });
                QColor c = face;
                if (nearest < edge) {
                    if (dTop == nearest)
                        c = b.top;
                    else if (dBottom == nearest)
                        c = b.bottom;
                    else if (dLeft == nearest)
                        c = b.left;
                    else
                        c = b.right;
                }
                image.setPixelColor(x, y, c);
            }
        }
        return image;
    }

    // Six colours per bevel: face top and bottom, then the top, bottom, left and right frame
    // edges.
    const Bevel kPaneNormal { QColor(33, 180, 239), QColor(40, 133, 253), QColor(55, 190, 240),
        QColor(37, 117, 229), QColor(53, 160, 242), QColor(37, 144, 225) };
    const Bevel kPaneHover { QColor(55, 217, 255), QColor(83, 187, 255), QColor(73, 225, 255),
        QColor(75, 166, 230), QColor(70, 212, 255), QColor(72, 178, 238) };

    // A 16 by 15 bitmap from 15 rows of 16 characters; each character names a colour.
    QImage pixelArt(const char* const rows[15], const QMap<char, QColor>& colours)
    {
        // Characters missing from the map, such as '.', become white; every row must hold at least
        // 16 characters.
        QImage image(16, 15, QImage::Format_RGB32);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                image.setPixelColor(x, y, colours.value(rows[y][x], Qt::white));
        return image;
    }

    QImage toolboxPane()
    {
        static const char* const rows[15] = {
            "................",
            "................",
            "................",
            ".dddddddddddddd.",
            "dbbbbbbbbbbbbbbd",
            "dbwwbbwwwbwbbwbd",
            "dbwbwbbwbbwwbwbd",
            "dbwwbbbwbbwbwwbd",
            "dbwbwbbwbbwbbwbd",
            "dbwwbbbwbbwbbwbd",
            "dbbbbbbbbbbbbbbd",
            ".dddddddddddddd.",
            "................",
            "................",
            "................",
        };
        return pixelArt(rows,
            { { 'd', QColor(0x1B, 0x4F, 0x9C) }, { 'b', QColor(0x2A, 0x7F, 0xE8) },
                { 'w', Qt::white } });
    }

    QImage toolboxColors()
    {
        static const char* const rows[15] = {
            "................",
            ".gggggggggggggg.",
            ".grrrrrrrrrrrrg.",
            ".grrrrrrrrrrrrg.",
            ".g............g.",
            ".g.111.222.333g.",
            ".g.111.222.333g.",
            ".g.111.222.333g.",
            ".g............g.",
            ".g.444.555.666g.",
            ".g.444.555.666g.",
            ".g.444.555.666g.",
            ".g............g.",
            ".gggggggggggggg.",
            "................",
        };
        return pixelArt(rows,
            { { 'g', QColor(0x60, 0x60, 0x60) }, { 'r', QColor(0xD3, 0x2F, 0x2F) },
                { '1', QColor(0xE5, 0x39, 0x35) }, { '2', QColor(0xFD, 0xD8, 0x35) },
                { '3', QColor(0x43, 0xA0, 0x47) }, { '4', QColor(0x1E, 0x88, 0xE5) },
                { '5', QColor(0x8E, 0x24, 0xAA) }, { '6', QColor(0xFB, 0x8C, 0x00) } });
    }

    QImage toolboxPages()
    {
        static const char* const rows[15] = {
            "................",
            ".kkkkk..........",
            ".kyyyk..........",
            ".kyyyykkkkkkkkk.",
            ".kyyyyyyyyyyyyk.",
            ".kyyyyyyyyyyyyk.",
            ".kyllllllllyyyk.",
            ".kyyyyyyyyyyyyk.",
            ".kyllllllyyyyyk.",
            ".kyyyyyyyyyyyyk.",
            ".kylllllllllyyk.",
            ".kyyyyyyyyyyyyk.",
            ".kyyyyyyyyyyyyk.",
            ".kkkkkkkkkkkkkk.",
            "................",
        };
        return pixelArt(rows,
            { { 'k', QColor(0xA6, 0x7C, 0x00) }, { 'y', QColor(0xFF, 0xE0, 0x82) },
                { 'l', QColor(0x6D, 0x5A, 0x3A) } });
    }

    QImage toolboxSpin()
    {
        static const char* const rows[15] = {
            "................",
            "................",
            "kkkkkkkkkkkkkkkk",
            "k.........kbbbbk",
            "k..t..ttt.kbbwbk",
            "k.tt....t.kbwwwk",
            "k..t..ttt.kbbbbk",
            "k..t..t...kkkkkk",
            "k..t..t...kbbbbk",
            "k.ttt.ttt.kbwwwk",
            "k.........kbbwbk",
            "k.........kbbbbk",
            "kkkkkkkkkkkkkkkk",
            "................",
            "................",
        };
        return pixelArt(rows,
            { { 'k', QColor(0x50, 0x50, 0x50) }, { 't', QColor(0x10, 0x10, 0x10) },
                { 'b', QColor(0x2A, 0x7F, 0xE8) }, { 'w', Qt::white } });
    }

    using Drawer = std::function<ArtPicture(const QList<SubjectTile>&)>;

    struct Entry {
        const char* name;
        Drawer draw;
    };

    // The list is built once, on the first call, and its order is the order artworkNames returns.
    const std::vector<Entry>& entries()
    {
        // opaque and clear wrap a plain drawing function into a Drawer that ignores the tiles and
        // sets ArtPicture's second value to true or false.
        auto opaque = [](QImage (*draw)()) {
            return [draw](const QList<SubjectTile>&) { return ArtPicture { draw(), true }; };
        };
        auto clear = [](QImage (*draw)()) {
            return [draw](const QList<SubjectTile>&) { return ArtPicture { draw(), false }; };
        };
        // game(n) works like opaque over gameBackground(n).
        auto game = [](int n) {
            return [n](const QList<SubjectTile>&) {
                return ArtPicture { gameBackground(n), true };
            };
        };
        // pane_pressed reuses the normal face flipped top to bottom, which swaps the top and
        // bottom frame edges and reverses the gradient.
        static const std::vector<Entry> list {
            { "strip", opaque(strip) },
            { "home_background", opaque(homeBackground) },
            { "subjects",
                [](const QList<SubjectTile>& tiles) {
                    return ArtPicture { subjects(tiles), true };
                } },
            { "menu_background", opaque(menuBackground) },
            { "game_background_1", game(1) },
            { "game_background_2", game(2) },
            { "game_background_3", game(3) },
            { "game_background_4", game(4) },
            { "game_background_5", game(5) },
            { "game_background_6", game(6) },
            { "button_hint",
                clear([] { return gameButton("Hint", "?", QColor(0xF5, 0x9E, 0x0B)); }) },
            { "button_spell",
                clear([] { return gameButton("Spell", "a", QColor(0x7E, 0x57, 0xC2)); }) },
            { "button_skip",
                clear([] { return gameButton("Skip", ">", QColor(0x2E, 0x9D, 0x4E)); }) },
            { "web", clear(web) },
            { "congrats", opaque(congrats) },
            { "social_facebook", clear([] { return socialIcon(true); }) },
            { "social_twitter", clear([] { return socialIcon(false); }) },
            { "logo", clear(logo) },
            { "settings_button", clear(settingsButton) },
            { "pane_normal", opaque([] { return paneFace(kPaneNormal); }) },
            { "pane_hover", opaque([] { return paneFace(kPaneHover); }) },
            { "pane_pressed", opaque([] { return paneFace(kPaneNormal).mirrored(false, true); }) },
            { "toolbox_pane", opaque(toolboxPane) },
            { "toolbox_colors", opaque(toolboxColors) },
            { "toolbox_pages", opaque(toolboxPages) },
            { "toolbox_spin", opaque(toolboxSpin) },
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

// A linear search by exact, case-sensitive name; an unknown name gives a default ArtPicture. Only
// the subjects drawer uses tiles.
ArtPicture artwork(const QString& name, const QList<SubjectTile>& tiles)
{
    for (const Entry& e : entries())
        if (name == QLatin1String(e.name))
            return e.draw(tiles);
    return {};
}

} // namespace content
