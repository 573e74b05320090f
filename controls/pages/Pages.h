#pragma once
// Pages: the tab strip. A row of tabs above a page rectangle, built from one comma-separated
// caption list (ActiveTabs); the host learns the picked tab through Click and sets the colours.
// Each tab is three pieces (left edge, caption piece, right edge) that show the picture of the
// tab's state (normal, hover, selected).
//
// The pieces and the page frame paint from the control's state in Qt's paint cycle: a tab shows
// the current pictures of the state it was last given, with its caption where that state puts
// it, and its height follows its state; so any change of colour, list or size shows at once.
// The caption labels only measure (they are never shown), and the hover ends when the pointer
// leaves the caption piece rather than through a mouse capture.
#include "controls/base/UserControl.h"
#include "controls/pages/TabLayout.h"
#include "controls/pages/TabPieces.h"

#include <QFont>
#include <array>
#include <memory>
#include <vector>

namespace cvocx {

class Pages : public UserControl {
    Q_OBJECT
public:
    static constexpr com::DISPID DISPID_TEXTCOLOR = 0x68030000;
    static constexpr com::DISPID DISPID_TABCOLOR = 0x68030002;
    static constexpr com::DISPID DISPID_PAGECOLOR = 0x68030003;
    static constexpr com::DISPID DISPID_COLORFORM = 0x68030004;
    static constexpr com::DISPID DISPID_ACTIVETABS = 0x68030007;
    static constexpr com::DISPID DISPID_ACTIVETAB = 0x68030008;
    static constexpr com::DISPID DISPID_ADDTAB = 0x60030009;
    static constexpr com::DISPID DISPID_IMAGEDIS = 0x6003000B;
    static constexpr com::DISPID DISPID_IMAGEHLIGHT = 0x6003000C;
    static constexpr com::DISPID DISPID_IMAGESEL = 0x6003000D;
    static constexpr com::DISPID DISPID_OBJECTMOUSEUP = 0x6003001E;
    static constexpr com::DISPID DISPID_REFRESH = 0x60030021;
    // Events of __Pages.
    static constexpr com::DISPID EVENT_CLICK = 1;
    static constexpr com::DISPID EVENT_DBLCLICK = 2;
    static constexpr com::DISPID EVENT_MOUSEDOWN = 3;
    static constexpr com::DISPID EVENT_MOUSEMOVE = 4;
    static constexpr com::DISPID EVENT_MOUSEUP = 5;
    static constexpr com::DISPID EVENT_SHOW = 6;

    // Tabs are elements 1 to 32767 (the element index is 16-bit).
    static constexpr std::int32_t kMaxTabs = 32767;

    explicit Pages(const ControlClass& cls);
    ~Pages() override;

    // Members of _Pages.
    std::int32_t ActiveTab() const { return lACTIVETAB; }
    void letActiveTab(std::int32_t Index);
    QString ActiveTabs() const { return sTABSTRING; }
    void letActiveTabs(const QString& sSTRING);
    void AddTab(const QString& sCaption);
    forms::OLE_COLOR ColorForm() const { return lCOLORFORM; }
    void letColorForm(forms::OLE_COLOR PropVal);
    forms::OLE_COLOR PageColor() const { return lPAGECOLOR; }
    void letPageColor(forms::OLE_COLOR PropVal);
    forms::OLE_COLOR TextColor() const { return lTEXTCOLOR; }
    void letTextColor(forms::OLE_COLOR PropVal);
    QString TabColor() const { return sTABCOLOR; }
    void letTabColor(const QString& PropVal) { sTABCOLOR = PropVal; }
    void ImageDis();
    void ImageHLight();
    void ImageSel();
    void ObjectMouseUp();
    void Refresh();

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(com::IPropertyBag* bag) override;
    void UserControl_WriteProperties(com::IPropertyBag* bag) override;
    void UserControl_Resize() override;
    void UserControl_KeyDown(int& KeyCode, int Shift) override;
    com::HRESULT invokeMember(
        com::DISPID id, std::uint16_t kind, com::Arguments& args, com::Variant* result) override;

    class TabPiece;
    enum class PieceKind { Left, Caption, Right };

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    friend class TabPiece;

    // One tab: element i of imgSELLEFT, imgSELCAP, imgSELRIGHT and lblCAPTION.
    struct Tab {
        TabPiece* left = nullptr;
        TabPiece* cap = nullptr;
        TabPiece* right = nullptr;
        QString caption; // lblCAPTION(i), which measures it (twips) and stays hidden
        int labelWidth = 0;
        int labelHeight = 0;
        int labelLeft = 0;
        double labelTop = 0;
        // The state whose pictures the tab was last given, and which drawing of them.
        pages::TabState shown = pages::TabState::Selected;
        int shownDrawing = 0;
        bool justAdded = false; // its caption still where AddTab drew it
        bool marked = false; // in markedTabs
    };

    std::int32_t TabCount() const { return lTABCOUNT; }
    std::int32_t highestTab() const { return std::int32_t(tabs.size()) - 1; }
    Tab* tab(std::int32_t i);
    void TabsLoad();
    void TabClearAll();
    void RemoveTab(std::int32_t Index, bool layout = true);
    void TabSelect(std::int32_t NewIndex);
    void PositionTabs();
    void ShowTabs(std::int32_t SelIndex);
    void giveState(std::int32_t i, pages::TabState state);
    void mark(std::int32_t i, Tab& t);
    void MouseOver(std::int32_t Index, QPointF twipsPos, QSizeF scale);
    void letBackColorTAB(forms::OLE_COLOR value);
    void measureLabel(Tab& t) const;
    void setCaptionFont(const QFont& f);

    // Handlers of the pieces and of the control itself.
    void pieceMouseDown(std::int32_t i, Qt::MouseButton button);
    void pieceMouseMove(PieceKind kind, std::int32_t i, Qt::MouseButtons buttons, QPointF pos);
    void pieceMouseUp(PieceKind kind, std::int32_t i, Qt::MouseButton button);
    void pieceLeave(PieceKind kind, std::int32_t i);
    void raiseMouseDown();
    void raiseMouse(com::DISPID event, int button);

    void drawPieces(pages::TabState state);
    const QImage& picture(pages::TabState state, PieceKind kind);
    void paintPiece(QPainter& p, const TabPiece& piece);

    // Fields.
    std::int32_t lACTIVETAB = 0;
    std::int32_t lSAVEDTAB = 0;
    std::int32_t lHOVERTAB = 0;
    std::int32_t lTABCOUNT = 0;
    std::int32_t lTABGAP = 0;
    std::int32_t lSCALEWIDTH = 0;
    std::int32_t lSCALEHEIGHT = 0;
    forms::OLE_COLOR lCOLORFORM = 0;
    forms::OLE_COLOR lPAGECOLOR = 0;
    forms::OLE_COLOR lTEXTCOLOR = 0;
    std::int32_t lBACKCOLORTAB = 0;
    QString sTABCOLOR;
    QString sTABSTRING;
    bool loading = false;

    // Element 0 is the template of each array; tabs are 1..highest.
    std::vector<std::unique_ptr<Tab>> tabs;
    // The tabs that show other than the normal pictures of the latest drawing (selected,
    // hovered, just added): the only ones that giving every tab its state can change.
    std::vector<std::int32_t> markedTabs;
    QFont captionFont; // lblCAPTION(0)'s font, also the caption pieces'

    pages::Frame frame;
    pages::FrameColors frameColors;
    // The nine piece pictures by state, and how often each state's were drawn (a tab that was
    // given the pictures of an older drawing takes the new ones at the next ShowTabs). Drawing
    // takes the key of the pictures; they are painted when first shown, or shared with another
    // control that shows the same. A state never drawn (no drawings) shows no pictures.
    struct Drawn {
        pages::PieceKey key;
        std::shared_ptr<const pages::PieceSet> set; // empty until first shown
    };
    std::array<Drawn, 3> pieces;
    std::array<int, 3> drawings {};
};

} // namespace cvocx
