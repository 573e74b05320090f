/*
 * Implements the tab strip: each tab is a heap Tab in the tabs vector, with three child TabPiece
 * widgets that paint the current picture of the tab's shown state and pass every mouse event back
 * to the control. A caption list flows through TabsLoad, which calls AddTab once per caption, and
 * then through PositionTabs, which runs Refresh first and then places the pieces in twips.
 * ShowTabs hands out states. It sets only the selected tab, the hovered tab and the tabs in
 * markedTabs, so a tab that already shows the normal pictures is never touched. The drawings
 * counters tell giveState when a state's pictures have been drawn again. Properties come from the
 * property bag and return to it, and scripted calls reach the setters through the members table
 * and invokeMember.
 */
#include "controls/pages/Pages.h"

#include "controls/base/Members.h"
#include "controls/base/mod_LIBRARY.h"
#include "controls/pages/TabList.h"
#include "platform/forms/Input.h"
#include "platform/forms/Units.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace cvocx {

using namespace com;
using forms::OLE_COLOR;
using pages::TabState;

namespace {
    // Positions inside the control are kept in twips; pixels() turns them into widget geometry,
    // and piece mouse positions are multiplied by T to get twips.
    constexpr int T = forms::kTwipsPerPixel;
    // System colours in the OLE_COLOR form: they serve as property defaults, and Refresh puts the
    // button face in place of a zero ColorForm.
    constexpr OLE_COLOR kButtonFace = 0x8000000F;
    constexpr OLE_COLOR kButtonText = 0x80000012;
    constexpr OLE_COLOR k3DHighlight = 0x80000014;
    // tab() accepts only indices from 1 up, so tab(kNoHover) is null and ShowTabs gives no tab the
    // hover state.
    constexpr std::int32_t kNoHover = -99;
    // Where a tab stands until it is first laid out: where element 0 of each array stands.
    constexpr int kTemplateLeft = 8 * T;
    // In twips: AddTab puts the right edge 2 pixels plus 870 twips to the right of the left edge's
    // start.
    constexpr int kTemplateCaptionWidth = 870;
    // The background target: moving the mouse over it ends the hover. It draws nothing.
    constexpr QRect kBackTarget(405, 450, 645, 480);

    // The state's slot in the drawings and pieces arrays.
    int stateIndex(TabState s) { return int(s); }

    // Turns a rectangle given in twips into the pixel rectangle used for geometry and fills.
    QRect pixels(const QRect& twips)
    {
        return forms::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    }
}

// One piece of one tab: it shows the picture of its tab's state and hands the mouse to the
// control.
class Pages::TabPiece : public QWidget {
public:
    // A piece belongs to one tab index for its whole life; its object name follows that index, so
    // Caption with index 3 is named imgSELCAP(3).
    TabPiece(Pages* owner, PieceKind kind, std::int32_t index)
        : QWidget(owner)
        , owner(owner)
        , kind(kind)
        , index(index)
    {
        // Indexed by int(kind), so the order here must match PieceKind: Left, Caption, Right.
        static const char* const names[] = { "imgSELLEFT(%1)", "imgSELCAP(%1)", "imgSELRIGHT(%1)" };
        setObjectName(QString::fromLatin1(names[int(kind)]).arg(index));
        // This is valid because paintPiece fills the whole rectangle before it draws anything.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Moves arrive even with no button held, which hovering over a caption depends on.
        setMouseTracking(true);
        // The keyboard stays with the control, whose UserControl_KeyDown walks the tabs.
        setFocusPolicy(Qt::NoFocus);
    }

    Pages* const owner;
    const PieceKind kind;
    // This stays fixed even after the tab is removed; paintPiece checks that tab(index) still
    // holds this piece.
    const std::int32_t index;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        owner->paintPiece(p, *this);
    }
    // Every button is forwarded, but only the left button selects.
    void mousePressEvent(QMouseEvent* e) override { owner->pieceMouseDown(index, e->button()); }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // The second press of a double click reports as a double click alone.
        if (e->button() == Qt::LeftButton)
            owner->RaiseEvent(EVENT_DBLCLICK);
        else
            owner->pieceMouseDown(index, e->button());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Piece-local pixels become twips, the unit that MouseOver compares against the caption's
        // size.
        owner->pieceMouseMove(kind, index, e->buttons(), e->position() * T);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        owner->pieceMouseUp(kind, index, e->button());
    }
    // pieceLeave acts only for the caption piece of the hovered tab.
    void leaveEvent(QEvent*) override { owner->pieceLeave(kind, index); }
};

Pages::Pages(const ControlClass& cls)
    : UserControl(cls)
{
    // The element stays null, and highestTab leaves it out, so a strip with no tabs reports 0.
    tabs.emplace_back(); // element 0, the template
    // The widget font until setCaptionFont replaces it.
    captionFont = font();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Pages::~Pages() = default;

Pages::Tab* Pages::tab(std::int32_t i)
{
    // Null for 0, for negatives, for anything above the highest element and for a slot RemoveTab
    // emptied in the middle of the row.
    return i >= 1 && i <= highestTab() ? tabs[std::size_t(i)].get() : nullptr;
}

// ---- the tab list ----

void Pages::TabsLoad()
{
    // While loading, lSAVEDTAB already holds the ActiveTab read from the bag. Otherwise the active
    // index is remembered, so with tab 2 active the new list reselects tab 2.
    if (!loading)
        lSAVEDTAB = lACTIVETAB;
    TabClearAll();
    for (const QString& caption : pages::TabCaptions(sTABSTRING))
        AddTab(caption);
    PositionTabs();
    // A list shorter than the saved index leaves no tab drawn as selected.
    letActiveTab(lSAVEDTAB);
}

void Pages::TabClearAll()
{
    // Every element, also tabs added after the last layout; laid out once at the end.
    const bool any = highestTab() >= 1;
    // Removing from the highest tab downwards lets each removal pop the tail. Passing false stops
    // each removal from laying out the row again.
    for (std::int32_t i = highestTab(); i >= 1; --i)
        RemoveTab(i, false);
    // An empty strip skips the layout and the Refresh that comes with it.
    if (any)
        PositionTabs();
}

void Pages::RemoveTab(std::int32_t Index, bool layout)
{
    if (Tab* t = tab(Index)) {
        // A piece may be inside one of its own handlers (a Click that rebuilt the list).
        for (TabPiece* piece : { t->left, t->cap, t->right }) {
            piece->hide();
            piece->setObjectName(QString());
            // Deletion is deferred, so a piece whose own handler led here isn't destroyed while
            // that handler still runs.
            piece->deleteLater();
        }
        // Emptied slots at the tail are popped, so highestTab drops; an emptied slot in the middle
        // stays null, and tab() skips it. Element 0 is always kept.
        tabs[std::size_t(Index)].reset();
        while (tabs.size() > 1 && !tabs.back())
            tabs.pop_back();
    }
    if (layout)
        PositionTabs();
}

void Pages::AddTab(const QString& sCaption)
{
    // Once kMaxTabs tabs exist, later adds are ignored without any sign.
    if (highestTab() >= kMaxTabs)
        return;
    const QString caption = pages::TrimSpaces(sCaption);
    // The new tab goes after the last element; any hole in the middle stays a hole.
    const std::int32_t n = highestTab() + 1;
    auto t = std::make_unique<Tab>();
    // A copy of element 0: where it stands, with the selected pictures it holds.
    t->left = new TabPiece(this, PieceKind::Left, n);
    // The left edge starts at kTemplateLeft, 8 pixels in, and the caption piece starts 2 pixels
    // after it.
    t->left->setGeometry(pixels({ kTemplateLeft, 0, pages::kEdgeWidth, pages::kTabHeight }));
    t->left->show();
    t->cap = new TabPiece(this, PieceKind::Caption, n);
    t->cap->setGeometry(
        pixels({ kTemplateLeft + 2 * T, 0, kTemplateCaptionWidth, pages::kTabHeight }));
    t->cap->show();
    t->right = new TabPiece(this, PieceKind::Right, n);
    t->right->setGeometry(pixels({ kTemplateLeft + 2 * T + kTemplateCaptionWidth, 0,
        pages::kEdgeWidth, pages::kTabHeight }));
    t->right->show();
    t->shown = TabState::Selected;
    // The tab starts like the template, showing the selected pictures of the current drawing.
    t->shownDrawing = drawings[stateIndex(TabState::Selected)];
    // The tab is pushed before ShowTabs runs, so tab(n) finds it there.
    tabs.push_back(std::move(t));

    // This draws tab n as selected and returns the other marked tabs to normal. lACTIVETAB is left
    // as it was, so the next ShowTabs(lACTIVETAB) restores the selection.
    ShowTabs(n);
    Tab& added = *tabs.back();
    // A caption that is empty after trimming becomes "Tab n", so the third tab would read "Tab 3".
    added.caption = caption.isEmpty() ? QStringLiteral("Tab %1").arg(n) : caption;
    measureLabel(added);
    // Until giveState changes its state or drawing, paintPiece draws the caption at
    // kAddedCaptionOrigin.
    added.justAdded = true;
    mark(n, added);
    // The caption was set after ShowTabs painted the piece, so it is repainted with the text.
    added.cap->update();
}

void Pages::measureLabel(Tab& t) const
{
    const QFontMetrics fm(captionFont);
    // Both sizes are in twips and feed pages::PositionTabs and CaptionOrigin.
    t.labelWidth = forms::twips(fm.horizontalAdvance(t.caption));
    t.labelHeight = forms::twips(fm.height());
}

void Pages::TabSelect(std::int32_t NewIndex)
{
    // Selecting the active tab again raises neither Click nor Show.
    if (NewIndex == lACTIVETAB)
        return;
    // The page frame always paints beneath the tabs, its rules over the page rectangle.
    if (Tab* t = tab(NewIndex))
        for (TabPiece* piece : { t->left, t->cap, t->right })
            piece->raise();
    if (Tab* t = tab(lACTIVETAB))
        for (TabPiece* piece : { t->left, t->cap, t->right })
            piece->lower();
    // States are given before lACTIVETAB changes, and the layout comes after, so PositionTabs
    // reads each tab's new height.
    ShowTabs(NewIndex);
    lACTIVETAB = NewIndex;
    PositionTabs();
    if (Tab* t = tab(NewIndex))
        RaiseEvent(EVENT_CLICK, { Variant(t->caption) });
    RaiseEvent(EVENT_SHOW);
}

// ---- properties ----

void Pages::letActiveTab(std::int32_t Index)
{
    // Any index is taken; one that names no tab leaves no tab drawn as selected.
    ShowTabs(Index);
    // PositionTabs runs Refresh, which counts a new drawing of every state. The second ShowTabs
    // therefore gives the selected and hovered tabs the new pictures.
    lACTIVETAB = Index;
    PositionTabs();
    ShowTabs(lACTIVETAB);
    PropertyChanged(QStringLiteral("ActiveTab"));
}

void Pages::letActiveTabs(const QString& sSTRING)
{
    sTABSTRING = sSTRING;
    TabsLoad();
    // This recomputes the frame for the current size and lays the new row out again.
    UserControl_Resize();
    PositionTabs();
    Refresh();
    ShowTabs(lACTIVETAB);
    PropertyChanged(QStringLiteral("TABSTRING"));
}

void Pages::letColorForm(OLE_COLOR PropVal)
{
    // The value is stored as given; Refresh later replaces 0 with the button face.
    lCOLORFORM = PropVal;
    PositionTabs();
    Refresh();
    ShowTabs(lACTIVETAB);
}

void Pages::letPageColor(OLE_COLOR PropVal)
{
    lPAGECOLOR = PropVal;
    // The layout's Refresh carries the new colour into the frame and the pictures.
    PositionTabs();
}

void Pages::letTextColor(OLE_COLOR PropVal)
{
    lTEXTCOLOR = PropVal;
    PositionTabs();
    ShowTabs(lACTIVETAB);
}

void Pages::letBackColorTAB(OLE_COLOR value)
{
    // The value is stored as TranslateColor returns it, and WriteProperties saves it in that form.
    lBACKCOLORTAB = mod_LIBRARY::TranslateColor(value, 0);
    PropertyChanged(QStringLiteral("BackColorTAB"));
    PositionTabs();
}

void Pages::setCaptionFont(const QFont& f)
{
    captionFont = f;
    // The labels are not measured again here, so existing tabs keep their widths until they are
    // added anew.
    setFont(f);
    update();
}

// ---- drawing ----

void Pages::Refresh()
{
    // The border is taken before a zero ColorForm is replaced, so BorderColor sees the 0.
    const OLE_COLOR border = pages::BorderColor(lCOLORFORM, lPAGECOLOR);
    // The field itself changes, so ColorForm then reads back the button face.
    if (lCOLORFORM == 0)
        lCOLORFORM = kButtonFace;
    frameColors = pages::RuleColors(lCOLORFORM, lPAGECOLOR, border, k3DHighlight);
    // The page colour in decimal, so 0xFFFFFF gives "16777215"; this overwrites whatever
    // letTabColor stored.
    sTABCOLOR = QString::number(std::int32_t(lPAGECOLOR));
    ImageDis();
    ImageSel();
    ImageHLight();
    update();
}

void Pages::drawPieces(TabState state)
{
    // The colours are taken now, the pixels when a piece first shows them.
    const auto i = std::size_t(state);
    Drawn& d = pieces[i];
    const pages::PieceKey key
        = pages::KeyOf(state, { lCOLORFORM, lPAGECOLOR, k3DHighlight, frameColors.border });
    // The pixels are dropped only when the colours change or the state was never drawn. Otherwise
    // the existing set is kept.
    if (drawings[i] == 0 || key != d.key) {
        d.key = key;
        d.set.reset();
    }
    // The count rises on every call, and giveState compares it with shownDrawing to decide whether
    // a tab must resize and repaint.
    ++drawings[i];
    update();
}

void Pages::ImageDis() { drawPieces(TabState::Normal); }
void Pages::ImageHLight() { drawPieces(TabState::Hover); }
void Pages::ImageSel() { drawPieces(TabState::Selected); }

const QImage& Pages::picture(TabState state, PieceKind kind)
{
    const auto i = std::size_t(stateIndex(state));
    // A state never drawn yields a null image, and drawing that shows nothing.
    if (drawings[i] == 0) {
        static const QImage none;
        return none;
    }
    Drawn& d = pieces[i];
    if (!d.set)
        d.set = pages::SharedPieces(d.key);
    return kind == PieceKind::Left   ? d.set->left
        : kind == PieceKind::Caption ? d.set->caption
                                     : d.set->right;
}

void Pages::paintPiece(QPainter& p, const TabPiece& piece)
{
    // Filling first is what the opaque-paint attribute relies on.
    p.fillRect(piece.rect(), pages::PixelOf(lCOLORFORM));
    const Tab* t = tab(piece.index);
    // A piece waiting for deleteLater whose slot is now empty or reused, say tab 3 removed and a
    // new tab 3 added, shows only the fill.
    if (!t || (t->left != &piece && t->cap != &piece && t->right != &piece))
        return;
    p.drawImage(0, 0, picture(t->shown, piece.kind));
    if (piece.kind != PieceKind::Caption)
        return;
    // Both origins are in twips; a shown state places the caption according to the measured label
    // height.
    const QPointF origin = t->justAdded ? pages::kAddedCaptionOrigin
                                        : pages::CaptionOrigin(t->shown, t->labelHeight);
    p.setFont(captionFont);
    p.setPen(forms::toQColor(lTEXTCOLOR));
    const QFontMetricsF fm(captionFont);
    p.drawText(
        QPointF(std::round(origin.x() / T), std::round(origin.y() / T) + fm.ascent()), t->caption);
}

void Pages::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), pages::PixelOf(lCOLORFORM));
    const QRect page = pixels(frame.shpBORDER);
    if (page.width() > 0 && page.height() > 0) {
        p.fillRect(page, pages::PixelOf(frameColors.fill));
        const QRgb edge = pages::PixelOf(frameColors.border);
        // A one-pixel outline in the border colour; QRect's bottom() and right() are the last
        // pixel rows inside the page.
        p.fillRect(QRect(page.left(), page.top(), page.width(), 1), edge);
        p.fillRect(QRect(page.left(), page.bottom(), page.width(), 1), edge);
        p.fillRect(QRect(page.left(), page.top(), 1, page.height()), edge);
        p.fillRect(QRect(page.right(), page.top(), 1, page.height()), edge);
    }
    // The rules are one pixel thick: each shows as a line in its colour.
    const std::pair<const QRect*, OLE_COLOR> rules[] = {
        { &frame.shpTOP2, frameColors.top2 },
        { &frame.shpTOP, frameColors.top },
        { &frame.shpLEFTINSHL, frameColors.leftInsHL },
        { &frame.shpLEFTINS, frameColors.leftIns },
        { &frame.shpTOPINSHL, frameColors.topInsHL },
    };
    for (const auto& [shape, color] : rules) {
        const QRect r = pixels(*shape);
        // Empty shapes, such as those before the first resize, draw nothing.
        if (r.width() > 0 && r.height() > 0)
            p.fillRect(r, pages::PixelOf(color));
    }
}

// ---- layout ----

void Pages::PositionTabs()
{
    // Running Refresh first brings colour changes from the setters into the frame and pictures. As
    // a result, every layout counts a new drawing of each state.
    Refresh();
    // Counts the highest element, so holes are included.
    lTABCOUNT = highestTab();
    std::vector<pages::TabInput> inputs;
    std::vector<Tab*> laid;
    inputs.reserve(tabs.size());
    laid.reserve(tabs.size());
    // Holes are skipped; laid keeps the tab for each input, so row[k] belongs to laid[k].
    for (std::int32_t i = 1; i <= lTABCOUNT; ++i)
        if (Tab* t = tab(i)) {
            inputs.push_back({ t->caption, t->labelWidth, t->labelHeight });
            laid.push_back(t);
        }
    const std::vector<pages::TabPlace> row
        = pages::PositionTabs(inputs, forms::twips(width()), lTABGAP);
    for (std::size_t k = 0; k < row.size(); ++k) {
        Tab& t = *laid[k];
        const pages::TabPlace& place = row[k];
        // The height comes from the state the tab shows, the same height giveState gives it.
        const int h = pages::TabHeight(t.shown);
        t.labelLeft = place.labelLeft;
        t.labelTop = place.labelTop;
        t.left->setGeometry(pixels({ place.left, 0, 2 * T, h }));
        t.cap->setGeometry(pixels({ place.captionLeft, 0, place.captionWidth, h }));
        t.right->setGeometry(pixels({ place.rightLeft, 0, pages::kEdgeWidth, h }));
        // Pieces beyond the client area can't be seen or reached; hidden, they cost nothing
        // when the control paints, however long the row.
        for (TabPiece* piece : { t.left, t.cap, t.right })
            piece->setVisible(piece->geometry().intersects(rect()));
    }
}

void Pages::mark(std::int32_t i, Tab& t)
{
    // A tab is added once, and only while it shows the selected or hover pictures or is just
    // added.
    if (!t.marked && (t.shown != TabState::Normal || t.justAdded)) {
        t.marked = true;
        markedTabs.push_back(i);
    }
}

void Pages::giveState(std::int32_t i, TabState state)
{
    Tab* t = tab(i);
    // Indices with no tab, such as 0 or kNoHover, change nothing.
    if (!t)
        return;
    const int drawing = drawings[std::size_t(stateIndex(state))];
    if (t->shown != state || t->shownDrawing != drawing) {
        t->shown = state;
        t->shownDrawing = drawing;
        // The caption moves from the AddTab spot to the origin of its state.
        t->justAdded = false;
        const int h = forms::px(pages::TabHeight(state));
        for (TabPiece* piece : { t->left, t->cap, t->right }) {
            // Only the height changes here; the positions wait for the next PositionTabs.
            piece->resize(piece->width(), h);
            piece->update();
        }
    }
    mark(i, *t);
}

void Pages::ShowTabs(std::int32_t SelIndex)
{
    // Every other tab takes the normal pictures; those that show them already keep them.
    std::vector<std::int32_t> before;
    // The list is taken out and its flags cleared, so giveState and mark rebuild it from what each
    // tab now shows.
    before.swap(markedTabs);
    for (std::int32_t i : before)
        if (Tab* t = tab(i))
            t->marked = false;
    // For example, with {2, 5} marked, SelIndex 3 and tab 5 hovered: tabs 2 and 5 go normal, tab 3
    // selected, then tab 5 hover, leaving {3, 5} marked.
    for (std::int32_t i : before)
        if (i != SelIndex)
            giveState(i, TabState::Normal);
    giveState(SelIndex, TabState::Selected);
    // When the mouse is over the selected tab, that tab stays drawn as selected.
    if (SelIndex == lHOVERTAB)
        return;
    if (Tab* h = tab(lHOVERTAB)) {
        giveState(lHOVERTAB, TabState::Hover);
        h->left->lower();
    }
}

void Pages::UserControl_Resize()
{
    lSCALEWIDTH = forms::twips(width());
    lSCALEHEIGHT = forms::twips(height());
    // The frame shapes are recomputed in twips from the new size.
    pages::ResizeFrame(frame, lSCALEWIDTH, lSCALEHEIGHT);
    PositionTabs();
    ShowTabs(lACTIVETAB);
    update();
}

// ---- mouse and keyboard ----

void Pages::MouseOver(std::int32_t Index, QPointF pos, QSizeF scale)
{
    // The position is in twips within the caption piece, and the edges count as inside; pieceLeave
    // passes (-1, -1) to end the hover.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() > scale.width() || pos.y() > scale.height())
        lHOVERTAB = kNoHover;
    else
        lHOVERTAB = Index;
    ShowTabs(ActiveTab());
}

void Pages::ObjectMouseUp()
{
    // Ends any hover; the host can also call this as a method.
    lHOVERTAB = kNoHover;
    ShowTabs(ActiveTab());
}

void Pages::raiseMouseDown()
{
    // The selected tab's caption; with no tab selected there is none, and no event.
    const Tab* t = tab(lACTIVETAB);
    if (!t)
        return;
    // The button, shift and coordinates are fixed values; what a handler writes through the
    // references is not read afterwards.
    Variant button { std::int16_t(1) }, shift { std::int16_t(0) }, x { 0.0f }, y { 0.0f },
        name { t->caption };
    RaiseEvent(EVENT_MOUSEDOWN,
        { Variant::byRef(&button), Variant::byRef(&shift), Variant::byRef(&x), Variant::byRef(&y),
            Variant::byRef(&name) });
}

void Pages::raiseMouse(DISPID event, int buttonMask)
{
    // Only the button mask varies; shift and coordinates are always 0.
    Variant button { std::int16_t(buttonMask) }, shift { std::int16_t(0) }, x { 0.0f }, y { 0.0f };
    RaiseEvent(event,
        { Variant::byRef(&button), Variant::byRef(&shift), Variant::byRef(&x),
            Variant::byRef(&y) });
}

void Pages::pieceMouseDown(std::int32_t i, Qt::MouseButton button)
{
    // Only the left button selects and raises MouseDown; every press ends the hover.
    if (button == Qt::LeftButton) {
        TabSelect(i);
        raiseMouseDown();
    }
    lHOVERTAB = kNoHover;
    ShowTabs(ActiveTab());
}

void Pages::pieceMouseMove(PieceKind kind, std::int32_t i, Qt::MouseButtons buttons, QPointF pos)
{
    raiseMouse(EVENT_MOUSEMOVE, forms::ButtonState(buttons));
    // Moving over the active tab's caption, or over any edge piece, changes no hover.
    if (kind != PieceKind::Caption || i == lACTIVETAB)
        return;
    if (const Tab* t = tab(i))
        MouseOver(i, pos, QSizeF(forms::twips(t->cap->width()), forms::twips(t->cap->height())));
}

void Pages::pieceLeave(PieceKind kind, std::int32_t i)
{
    // The hovered caption piece follows the mouse until it leaves; leaving is its last move.
    if (kind != PieceKind::Caption || i != lHOVERTAB)
        return;
    // A leave event carries no buttons, so the current ones are asked of the application.
    raiseMouse(EVENT_MOUSEMOVE, forms::ButtonState(QGuiApplication::mouseButtons()));
    MouseOver(i, QPointF(-1, -1), QSizeF());
}

void Pages::pieceMouseUp(PieceKind kind, std::int32_t i, Qt::MouseButton button)
{
    // A left edge raises no MouseUp; the caption of a tab that isn't active also ends the hover.
    if (kind == PieceKind::Left)
        return;
    raiseMouse(EVENT_MOUSEUP, forms::ButtonState(button));
    if (kind == PieceKind::Caption && i != lACTIVETAB)
        ObjectMouseUp();
}

// A press on the background raises MouseDown with the active tab's caption.
void Pages::mousePressEvent(QMouseEvent*) { raiseMouseDown(); }

void Pages::mouseMoveEvent(QMouseEvent* e)
{
    // kBackTarget is in twips; inside it the hover ends and no MouseMove is raised.
    if (pixels(kBackTarget).contains(e->position().toPoint()))
        ObjectMouseUp();
    else
        raiseMouse(EVENT_MOUSEMOVE, forms::ButtonState(e->buttons()));
}

void Pages::mouseReleaseEvent(QMouseEvent* e)
{
    raiseMouse(EVENT_MOUSEUP, forms::ButtonState(e->button()));
}

void Pages::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        RaiseEvent(EVENT_DBLCLICK);
    else
        raiseMouseDown();
}

void Pages::focusInEvent(QFocusEvent* e)
{
    UserControl::focusInEvent(e);
    lHOVERTAB = kNoHover;
    ShowTabs(lACTIVETAB);
}

void Pages::UserControl_KeyDown(int& KeyCode, int Shift)
{
    const pages::TabKey key = pages::TabKeyOf(KeyCode, Shift);
    if (key == pages::TabKey::None)
        return;
    // From an index that names no tab the key comes back to the row instead of walking off.
    if (key == pages::TabKey::Next) {
        // Next from the last tab, or from beyond it, goes through 0 to 1: with 3 tabs and tab 3
        // active it reaches 1. Previous from 1 or below goes through TabCount + 1 to the last tab.
        if (ActiveTab() >= TabCount())
            letActiveTab(0);
        letActiveTab(ActiveTab() + 1);
    } else {
        if (ActiveTab() <= 1)
            letActiveTab(TabCount() + 1);
        letActiveTab(ActiveTab() - 1);
    }
    // Click carries the new caption, but unlike TabSelect no Show is raised.
    if (const Tab* t = tab(lACTIVETAB))
        RaiseEvent(EVENT_CLICK, { Variant(t->caption) });
    lHOVERTAB = kNoHover;
    ShowTabs(lACTIVETAB);
    // Set to 0 through the reference once the key has moved the selection.
    KeyCode = 0;
}

// ---- lifecycle ----

void Pages::UserControl_InitProperties()
{
    lHOVERTAB = kNoHover;
    lTABGAP = 4 * T;
    if (const ComPtr<IFontObject> f = Ambient(DISPID_AMBIENT_FONT).toFont())
        setCaptionFont(f->font());
    letActiveTabs(QStringLiteral("1,2,3"));
    letActiveTab(1);
    letPageColor(0xFFFFFF);
    letPageColor(0xFFFFFF);
    UserControl_Resize();
    // This clears the active index so TabSelect(1) isn't ignored as a reselect. After its Click
    // and Show, another Click and Show follow for tab 1.
    lACTIVETAB = 0;
    TabSelect(1);
    if (const Tab* t = tab(1))
        RaiseEvent(EVENT_CLICK, { Variant(t->caption) });
    RaiseEvent(EVENT_SHOW);
}

void Pages::UserControl_ReadProperties(IPropertyBag* bag)
{
    // Makes TabsLoad keep the ActiveTab read from the bag instead of the current one.
    loading = true;
    lTABGAP = 4 * T;
    lHOVERTAB = kNoHover;
    letActiveTab(1);
    const Variant containerFont = Ambient(DISPID_AMBIENT_FONT);
    // The container's font is the default; the entry applies only when ReadProperty returns a
    // value.
    if (const auto v = ReadProperty(bag, QStringLiteral("Font"), containerFont, VarType::Font))
        setCaptionFont(v->toFont()->font());
    if (const auto v
        = ReadProperty(bag, QStringLiteral("TextColor"), std::int32_t(kButtonText), VarType::I4)) {
        letTextColor(OLE_COLOR(*v->toInt32()));
        lTEXTCOLOR = OLE_COLOR(*v->toInt32());
    }
    if (const auto v = ReadProperty(bag, QStringLiteral("TABSTRING"), "", VarType::BStr))
        sTABSTRING = *v->toText();
    if (const auto v = ReadProperty(bag, QStringLiteral("ActiveTab"), "0", VarType::I4))
        lSAVEDTAB = *v->toInt32();
    // The raw value is stored here; letBackColorTAB below translates it.
    if (const auto v
        = ReadProperty(bag, QStringLiteral("BackColorTAB"), std::int32_t(kButtonFace), VarType::I4))
        lBACKCOLORTAB = *v->toInt32();
    if (const auto v
        = ReadProperty(bag, QStringLiteral("ColorForm"), std::int32_t(0xFFFFFF), VarType::I4))
        lCOLORFORM = OLE_COLOR(*v->toInt32());
    if (const auto v
        = ReadProperty(bag, QStringLiteral("PageColor"), std::int32_t(0xFFFFFF), VarType::I4))
        lPAGECOLOR = OLE_COLOR(*v->toInt32());
    letPageColor(lPAGECOLOR);
    letPageColor(lPAGECOLOR);
    // Rebuilds the list from TABSTRING and selects the saved index.
    TabsLoad();
    letColorForm(lCOLORFORM);
    letBackColorTAB(OLE_COLOR(lBACKCOLORTAB));
    UserControl_Resize();
    PositionTabs();
    Refresh();
    lHOVERTAB = kNoHover;
    ShowTabs(lACTIVETAB);
    lHOVERTAB = kNoHover;
    // Later list changes again save the current active tab.
    loading = false;
}

void Pages::UserControl_WriteProperties(IPropertyBag* bag)
{
    // The container hands out a new font object each time: compare the fonts themselves.
    const ComPtr<IFontObject> container = Ambient(DISPID_AMBIENT_FONT).toFont();
    // An equal font saves the container's object; any other saves a new font object made from
    // captionFont.
    const bool containerFont = container && container->font() == captionFont;
    WriteProperty(bag, QStringLiteral("Font"),
        containerFont ? Variant(container) : Variant(makeFontObject(captionFont)),
        container ? std::optional<Variant>(Variant(container)) : std::nullopt);
    // The defaults match the ones ReadProperties uses.
    WriteProperty(bag, QStringLiteral("ActiveTab"), Variant(ActiveTab()), Variant("0"));
    WriteProperty(bag, QStringLiteral("TABSTRING"), Variant(sTABSTRING), Variant(""));
    WriteProperty(bag, QStringLiteral("BackColorTAB"), Variant(lBACKCOLORTAB));
    WriteProperty(bag, QStringLiteral("ColorForm"), Variant(std::int32_t(lCOLORFORM)));
    WriteProperty(bag, QStringLiteral("PageColor"), Variant(std::int32_t(lPAGECOLOR)));
    WriteProperty(bag, QStringLiteral("TextColor"), Variant(std::int32_t(lTEXTCOLOR)));
}

namespace {
    // Each entry gives a DISPID with a getter and setter for a property, or a runner for a method;
    // methods have no getter or setter.
    const Member<Pages> members[] = {
        { Pages::DISPID_ACTIVETAB, [](Pages& p) { return Variant(p.ActiveTab()); },
            [](Pages& p, const Variant& v) { p.letActiveTab(*v.toInt32()); } },
        { Pages::DISPID_ACTIVETABS, [](Pages& p) { return Variant(p.ActiveTabs()); },
            [](Pages& p, const Variant& v) { p.letActiveTabs(*v.toText()); } },
        { Pages::DISPID_TABCOLOR, [](Pages& p) { return Variant(p.TabColor()); },
            [](Pages& p, const Variant& v) { p.letTabColor(*v.toText()); } },
        { Pages::DISPID_COLORFORM, [](Pages& p) { return colorValue(p.ColorForm()); },
            [](Pages& p, const Variant& v) { p.letColorForm(colorOf(v)); } },
        { Pages::DISPID_PAGECOLOR, [](Pages& p) { return colorValue(p.PageColor()); },
            [](Pages& p, const Variant& v) { p.letPageColor(colorOf(v)); } },
        { Pages::DISPID_TEXTCOLOR, [](Pages& p) { return colorValue(p.TextColor()); },
            [](Pages& p, const Variant& v) { p.letTextColor(colorOf(v)); } },
        { Pages::DISPID_ADDTAB, nullptr, nullptr,
            [](Pages& p, Arguments& args, Variant*) {
                p.AddTab(*args[0].toText());
                return S_OK;
            } },
        { Pages::DISPID_IMAGEDIS, nullptr, nullptr, runMethod<Pages, &Pages::ImageDis> },
        { Pages::DISPID_IMAGEHLIGHT, nullptr, nullptr, runMethod<Pages, &Pages::ImageHLight> },
        { Pages::DISPID_IMAGESEL, nullptr, nullptr, runMethod<Pages, &Pages::ImageSel> },
        { Pages::DISPID_OBJECTMOUSEUP, nullptr, nullptr, runMethod<Pages, &Pages::ObjectMouseUp> },
        { Pages::DISPID_REFRESH, nullptr, nullptr, runMethod<Pages, &Pages::Refresh> },
    };
} // namespace

HRESULT Pages::invokeMember(DISPID id, std::uint16_t kind, Arguments& args, Variant* result)
{
    // Looks id up in members and runs the getter, setter or method that the entry gives.
    return dispatchMember(*this, members, id, kind, args, result);
}

} // namespace cvocx
