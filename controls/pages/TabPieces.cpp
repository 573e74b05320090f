/*
 * Draws the tab strip's piece pictures and derives the page frame's colours. KeyOf freezes a
 * state's colours into a PieceKey. RenderPieces draws the three images for that key, gradients
 * first and then edge lines. SharedPieces caches the images per thread under their key. Each
 * gradient goes through the shared painter mod_LIBRARY::cls_BLEND, which DrawGradient replaces on
 * every fill.
 */
#include "controls/pages/TabPieces.h"

#include "controls/base/mod_LIBRARY.h"
#include "platform/forms/Units.h"

#include <initializer_list>
#include <map>

namespace cvocx::pages {

using forms::OLE_COLOR;
using mod_LIBRARY::BlendColor;

namespace {
    constexpr int T = forms::kTwipsPerPixel;
    constexpr int kPieceHeight = 345;
    constexpr int kCaptionSurfaceWidth = 4950;
    constexpr int kNormalEdgeWidth = 30;

    // A line in the surface's twips, from `from` towards `to` (not drawn).
    struct TwipsLine {
        OLE_COLOR color;
        QPoint from;
        QPoint to;
    };

    QImage surface(int widthTwips, OLE_COLOR back)
    {
        // Every surface is kPieceHeight tall; only the width varies from piece to piece.
        QImage img(forms::px(widthTwips), forms::px(kPieceHeight), QImage::Format_RGB32);
        img.fill(PixelOf(back));
        return img;
    }

    // A fresh painter in the shared variable for every fill.
    void DrawGradient(QImage& picObj, float Angle, OLE_COLOR Color1, OLE_COLOR Color2)
    {
        // Replacing the painter before each fill means no angle or colour from an earlier fill
        // carries over into this one.
        mod_LIBRARY::cls_BLEND = std::make_unique<clsm_BLEND>();
        mod_LIBRARY::cls_BLEND->setAngle(Angle);
        mod_LIBRARY::cls_BLEND->setColor1(Color1);
        mod_LIBRARY::cls_BLEND->setColor2(Color2);
        mod_LIBRARY::cls_BLEND->Draw(picObj);
    }

    void drawLines(QImage& img, std::initializer_list<TwipsLine> lines)
    {
        // Endpoints are converted from twips to pixels one coordinate at a time, and each colour
        // goes through PixelOf.
        for (const TwipsLine& l : lines)
            clsm_BLEND::DrawLine(img, QPoint(forms::px(l.from.x()), forms::px(l.from.y())),
                QPoint(forms::px(l.to.x()), forms::px(l.to.y())), PixelOf(l.color));
    }
}

QRgb PixelOf(OLE_COLOR c) { return forms::toQColor(c).rgb(); }

namespace {
    // What BlendColor and PixelOf read from a colour: both treat a value that names no colour
    // alike whatever it is.
    OLE_COLOR resolved(OLE_COLOR c) { return forms::translateColor(c).value_or(0xFFFFFFFFu); }
}

PieceKey KeyOf(TabState state, const PieceColors& c)
{
    PieceKey k;
    k.state = state;
    // Resolving the colours now means two controls whose colours resolve alike get equal keys, and
    // so share one drawn set.
    k.CF = resolved(c.CF);
    k.PC = resolved(c.PC);
    k.HL = resolved(c.HL);
    k.BC = resolved(c.BC);
    // The gradient painter resolves only some system colours and takes the channels of any
    // other value as they are.
    k.PCgradient = clsm_BLEND::StoredColor(c.PC);
    k.HLgradient = clsm_BLEND::StoredColor(c.HL);
    return k;
}

OLE_COLOR EdgeColor(TabState state, const PieceColors& c)
{
    // The selected state uses the border colour directly; the other states blend CF with BC at
    // weight 80.
    return state == TabState::Selected ? c.BC : BlendColor(c.CF, c.BC, 80);
}

PieceSet RenderPieces(const PieceKey& key)
{
    const TabState state = key.state;
    const OLE_COLOR CF = key.CF, PC = key.PC, HL = key.HL, BC = key.BC;
    const OLE_COLOR PCg = key.PCgradient, HLg = key.HLgradient;
    // F is computed from the key's already-resolved colours, so drawing at a later time gives the
    // same edge colour.
    const OLE_COLOR F = EdgeColor(state, { CF, PC, HL, BC });
    const bool normal = state == TabState::Normal;
    PieceSet p;
    p.caption = surface(kCaptionSurfaceWidth, CF);
    // Normal edges are kNormalEdgeWidth twips wide. Hover and selected use 2T on the left and 4T
    // on the right.
    p.left = surface(normal ? kNormalEdgeWidth : 2 * T, CF);
    p.right = surface(normal ? kNormalEdgeWidth : 4 * T, CF);

    switch (state) {
    case TabState::Normal:
        DrawGradient(p.caption, 270, BlendColor(CF, PC, 100),
            BlendColor(CF, BlendColor(CF, BlendColor(PC, 0, 240), 10), 150));
        DrawGradient(
            p.left, 90, BlendColor(CF, PC, 122), BlendColor(BlendColor(PC, CF, 121), BC, 210));
        DrawGradient(
            p.right, 90, BlendColor(CF, PC, 122), BlendColor(BlendColor(PC, CF, 122), BC, 210));
        break;
    case TabState::Hover: {
        const OLE_COLOR deep = BlendColor(PC, 0, 250);
        // Hover and selected captions use the gradient-form colours PCg and HLg rather than the
        // resolved ones.
        DrawGradient(p.caption, 90, PCg, HLg);
        DrawGradient(
            p.left, 90, BlendColor(CF, PC, 22), BlendColor(BlendColor(HL, deep, 121), BC, 210));
        DrawGradient(
            p.right, 90, BlendColor(CF, PC, 22), BlendColor(BlendColor(HL, deep, 122), BC, 210));
        break;
    }
    case TabState::Selected:
        DrawGradient(p.caption, 90, PCg, HLg);
        DrawGradient(p.left, 90, PCg, BlendColor(HL, BC, 220));
        DrawGradient(p.right, 90, PCg, BlendColor(HL, BC, 220));
        break;
    }

    // Lines are drawn after the gradients so that they sit on top of them; the caption gets a
    // single top rule in the edge colour.
    drawLines(p.caption, { { F, { 0, 0 }, { 3000, 0 } } });
    drawLines(p.left,
        { { F, { 0, T }, { 0, 345 } }, { F, { T, 0 }, { 1000, 2 * T } },
            { BlendColor(BC, CF, 33), { 0, 0 }, { T, T } },
            { BlendColor(PC, BC, normal ? 50 : 120), { T, T }, { 2 * T, 2 * T } } });
    if (normal) {
        drawLines(p.right,
            { { F, { T, T }, { T, 345 } }, { F, { 0, 0 }, { 15, 0 } },
                { BlendColor(BC, CF, 13), { T, 0 }, { 2 * T, T } },
                { BlendColor(PC, BC, 50), { 0, T }, { T, 2 * T } } });
    } else {
        drawLines(p.right,
            { { F, { T, T }, { T, 395 } }, { F, { 0, 0 }, { T, 0 } },
                { F, { 2 * T, 120 }, { 6 * T, 285 } },
                { BlendColor(BC, CF, 43), { T, 0 }, { 2 * T, T } },
                { BlendColor(PC, BC, 120), { 0, T }, { T, 2 * T } } });
        // Only the selected state adds a BC mark 300 twips down on the right piece.
        if (state == TabState::Selected)
            drawLines(p.right, { { BC, { T, 300 }, { 2 * T, 300 } } });
        // Drawn last, this CF column at x = 2T overwrites any earlier line pixels it crosses.
        drawLines(p.right, { { CF, { 2 * T, T }, { 2 * T, 395 } } });
    }
    return p;
}

std::shared_ptr<const PieceSet> SharedPieces(const PieceKey& key)
{
    // The cache is thread_local, so pictures are shared only within one thread. Its entries are
    // weak, so the cache never keeps a set alive; a set lasts only while some caller holds its
    // shared_ptr.
    thread_local std::map<PieceKey, std::weak_ptr<const PieceSet>> drawn;
    if (const auto it = drawn.find(key); it != drawn.end())
        if (std::shared_ptr<const PieceSet> set = it->second.lock())
            return set;
    // Expired entries are pruned only on a miss, so dead keys don't pile up in the map.
    std::erase_if(drawn, [](const auto& e) { return e.second.expired(); });
    auto set = std::make_shared<const PieceSet>(RenderPieces(key));
    // This also overwrites an expired entry left under the same key.
    drawn[key] = set;
    return set;
}

OLE_COLOR BorderColor(OLE_COLOR colorForm, OLE_COLOR pageColor)
{
    return BlendColor(BlendColor(0, pageColor, 130), colorForm, 162);
}

FrameColors RuleColors(OLE_COLOR CF, OLE_COLOR PC, OLE_COLOR border, OLE_COLOR HL)
{
    FrameColors f;
    f.border = border;
    f.fill = PC;
    // deep is shared by top and top2, which differ only in blend weight (244 against 250).
    const OLE_COLOR deep = BlendColor(PC, 0, 100);
    f.top = BlendColor(CF, deep, 244);
    f.top2 = BlendColor(CF, deep, 250);
    f.leftInsHL = BlendColor(HL, PC, 73);
    f.leftIns = BlendColor(HL, PC, 193);
    // The highlight is used unchanged; by default it is the system colour 0x80000014.
    f.topInsHL = HL;
    return f;
}

} // namespace cvocx::pages
