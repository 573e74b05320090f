#pragma once
// Colors: the colour drop-down button. A push button whose face is a swatch of the chosen colour.
// A click drops down a panel of colour cells in one of twelve layouts, the shaded ones with a grid
// of shades beside the cells, the plain ones with a "More colors" strip that opens the colour
// dialog. While the left button is held over the cells the control reports the colour under the
// pointer as the active colour (Change); releasing it over a cell selects that cell (Click,
// Change). The keyboard opens the panel (Down, Page Down, Space, the access key of the Caption),
// closes it (Escape on the button; Tab and Shift+Tab in the panel, which move the focus on as
// from the button) and leaves the button (Left and Up move the focus back). An access key that
// other controls of the window share only moves the focus, each press to its next owner.
//
// One class in three files: Colors.cpp holds the interface, the state, the property bag and the
// reports of a new active or selected colour; ColorsPanel.cpp the drop-down panel; ColorsFace.cpp
// the button face and its input. The panel is a top-level popup owned by the control; it holds
// the mouse while open, so a press anywhere else reaches it and closes it.
#include "controls/base/Members.h"
#include "controls/base/UserControl.h"
#include "controls/colors/Palette.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Units.h"

#include <QPointer>
#include <array>

class clsm_TIMER;
class QFrame;
class QPainter;
class QPushButton;
class QShortcut;

namespace cvocx {

namespace colorsdetail {
    class DropDownPanel;
}

// The access key of a caption: the lower-cased character after its first "&" that isn't part of
// "&&" (after a leading "&&", the character after the next "&"), or "" when there is none.
QString AccessKeysOf(const QString& caption);

// The 32-bit handle a caller sees for a native window id: its low 32 bits.
std::int32_t WindowHandle32(quintptr id);

class Colors : public UserControl {
    Q_OBJECT
public:
    // Members of _Colors by dispatch id.
    enum Member : com::DISPID {
        DISPID_TEXT = 0x68030000,
        DISPID_SHOWBUTTONCOLOR = 0x68030001,
        DISPID_POPUPENABLED = 0x68030002,
        DISPID_PICTUREVISIBLE = 0x68030003,
        DISPID_PICTUREDISABLED = 0x68030004,
        DISPID_PICTURE = 0x68030005,
        DISPID_PALETTE = 0x68030006,
        DISPID_MOUSEPOSN = 0x68030007,
        DISPID_MASKHLIGHTCOLOR = 0x68030008,
        DISPID_HWND = 0x68030009,
        DISPID_FOCUSRECT = 0x6803000A,
        DISPID_ENABLED = 0x6803000B,
        DISPID_COLOR = 0x6803000C,
        DISPID_BUTTONTYPE = 0x6803000D,
        DISPID_POSITIONDEFAULT = 0x6803000E,
        DISPID_MOUSEPOSLOC = 0x6803000F,
        DISPID_BACKCOLORCUSTOM = 0x68030010,
        DISPID_BACKCOLOR = 0x68030011,
        DISPID_ACTIVETEXT = 0x68030012,
        DISPID_ACTIVECOLOR = 0x68030013,
        DISPID_CAPTION = -518,
        DISPID_FONT = -512,
        DISPID_FORECOLOR = -513,
        DISPID_HIDEPOPUP = 0x60030022,
        DISPID_SETTHEME = 0x6003003E,
        DISPID_SHOWPOPUP = 0x6003003F,
        DISPID_USERCONTROL_CLICK = 0x60030043,
        DISPID_USERCONTROL_EXITFOCUS = 0x60030045,
        DISPID_USERCONTROLMOUSEOUT = 0x60030053,
    };
    // Events of __Colors.
    enum Event : com::DISPID {
        EVENT_CHANGE = 1,
        EVENT_CHANGECUSTOM,
        EVENT_CLICK,
        EVENT_DBLCLICK,
        EVENT_FOCUSHIDDEN,
        EVENT_FOCUSLOST,
        EVENT_KEYDOWN,
        EVENT_KEYPRESS,
        EVENT_KEYUP,
        EVENT_MOUSEDOWN,
        EVENT_MOUSEMOVE,
        EVENT_MOUSEOUT,
        EVENT_MOUSEUP,
        EVENT_POPUP,
    };

    explicit Colors(const ControlClass& cls);
    ~Colors() override;

    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(com::IPropertyBag* bag) override;
    void UserControl_WriteProperties(com::IPropertyBag* bag) override;
    void UserControl_Resize() override;
    void UserControl_Terminate() override;
    com::HRESULT invokeMember(
        com::DISPID id, std::uint16_t kind, com::Arguments& args, com::Variant* result) override;
    // The keys arrive at the button (the control's focus goes there) and come here from it.
    void UserControl_KeyDown(int& KeyCode, int Shift) override;

    // Public methods of _Colors.
    void ShowPopUp();
    void HidePopUp();
    void SetTheme();
    void UserControl_Click();
    void UserControl_ExitFocus();
    void UserControlMouseOut(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class colorsdetail::DropDownPanel;

    // The system colours the control draws with.
    static constexpr forms::OLE_COLOR kMenu = 0x80000004;
    static constexpr forms::OLE_COLOR kWindowBackground = 0x80000005;
    static constexpr forms::OLE_COLOR kWindowText = 0x80000008;
    static constexpr forms::OLE_COLOR kButtonFace = 0x8000000F;
    static constexpr forms::OLE_COLOR kButtonShadow = 0x80000010;
    static constexpr forms::OLE_COLOR kButtonText = 0x80000012;

    // ---- state and reports (Colors.cpp) ----
    static Members<Colors> members();
    void AccessKeysUpdate();
    void ChangeActive(const colors::COLORCELL& cell);
    void ChangeSelected(const colors::COLORCELL& cell);
    com::HRESULT letPalette(std::int32_t value);
    void letBackColor(forms::OLE_COLOR value);
    void letColor(std::int32_t value);
    void letEnabled(bool value);
    void letFont(com::ComPtr<com::IFontObject> value);
    void letPopupEnabled(bool value);
    void letShowButtonColor(bool value);
    static void setBack(QWidget* w, forms::OLE_COLOR c);
    void setControlBackColor(forms::OLE_COLOR c);
    void setSwatchFill(forms::OLE_COLOR c);
    void setControlForeColor(forms::OLE_COLOR c);
    void setExtent(int widthTwips, int heightTwips);
    void raise(Event e) { RaiseEvent(e); }
    void raiseColor(Event e, std::int32_t color);
    void raiseMouse(Event e, std::int16_t button, std::int16_t shift, float x, float y);

    // ---- the drop-down panel (ColorsPanel.cpp) ----
    void buildPanel();
    void buildPanelParts();
    void layoutPanelParts();
    void destroyPanel();
    void ResizePanel();
    void PaintCells(QPainter& p) const;
    void PaintShades(QPainter& p) const;
    void picDROPDOWNPANEL_Paint(QPainter& p);
    void picDROPDOWNPANEL_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void picDROPDOWNPANEL_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void picDROPDOWNPANEL_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void picDROPDOWNPANEL_KeyPress(std::int16_t KeyAscii);
    void picDROPDOWNPANEL_LostFocus();
    void lblCUSTOM_Click();
    void lblCUSTOM_MouseMove();
    void cls_TIMER_OnTimer();
    QRect panelClient() const;
    bool panelShown() const;
    QWidget* panelWindow() const;
    bool stripShown() const;
    void repaintShades();

    // ---- the button face (ColorsFace.cpp) ----
    void buildFace();
    void ColorSwatchShow();
    void PicBoxesUpdate();
    void letPicture(com::ComPtr<com::IPictureObject> pic);
    void letPictureDisabled(com::ComPtr<com::IPictureObject> pic);
    void letPictureVisible(bool value);
    void MaskPicture(forms::PictureBox* pic, const QPixmap& picture);
    void MaskPictureDisabled(forms::PictureBox* pic, const QPixmap& picture);
    void cmdMAINBTN_Click();
    void UserControl_DblClick();
    void UserControl_KeyPress(std::int16_t KeyAscii);
    void UserControl_KeyUp(std::int16_t KeyCode, std::int16_t Shift);
    void UserControl_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void UserControl_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void UserControl_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void UserControl_LostFocus();
    void UserControl_AccessKeyPress();
    void ReleaseCapture();
    bool owns(const QWidget* w) const;
    void focusChanged(QWidget* old, QWidget* now);

    // Constituents of the face.
    QPushButton* cmdMAINBTN;
    forms::PictureBox* picfraCOLOR;
    forms::Shape* shpCOLOR;
    forms::Shape* shpBORDERDIS;
    forms::PictureBox* picsepBAR;
    forms::Shape* lneSHADOW;
    forms::PictureBox* picIMAGEBOX;
    forms::PictureBox* fraIMAGEBOXDIS;
    forms::PictureBox* picIMAGEBOXDIS;
    // Constituents of the panel. The panel window is made with the control; the parts inside it
    // only as it first shows (buildPanelParts), since most buttons never drop down.
    colorsdetail::DropDownPanel* picDROPDOWNPANEL;
    QFrame* picfraSEPBAR = nullptr;
    forms::PictureBox* lblCUSTOM1 = nullptr;
    forms::Label* lblCUSTOM = nullptr;
    forms::Shape* shpEDGE = nullptr;
    forms::Shape* shpBORDER = nullptr;

    clsm_TIMER* cls_TIMER = nullptr;
    std::vector<QShortcut*> accessKeyShortcuts;

    // Fields. The cell grids and their geometry (lPALETTE, udtCELLS, udtSHADES, udtBASE, bSHADES,
    // lCOLS, ...) live in grid.
    colors::PaletteGrid grid;
    colors::COLORCELL udtACTIVE;
    colors::COLORCELL udtHOVER;
    colors::COLORCELL udtSELECTED;
    bool bBACKCOLORCUSTOM = false;
    bool bBUTTONDOWN = false;
    bool bENABLED = false;
    bool bFOCUSRECT = false;
    bool bPANELMOVED = false;
    bool bPOPUPENABLED = false;
    bool bPICTUREVISIBLE = false;
    bool bMOUSEPOS = false;
    bool bPOSDEFAULT = false;
    bool bSHOWBUTTONCOLOR = false;
    std::int32_t lBUTTONTYPE = 0;
    std::int32_t lBUTTON = 0;
    std::int32_t lKEYCODE = 0;
    forms::OLE_COLOR lBACKCOLOR = 0;
    std::int32_t lCOLOR = 0;
    forms::OLE_COLOR lFORECOLOR = 0;
    std::array<forms::OLE_COLOR, 4> lMASKCOLORS {};
    forms::OLE_COLOR lMASKHLIGHT = 0;
    com::ComPtr<com::IFontObject> fntFONT;
    QString sCAPTION;
    QString sTOOLTIP;
    forms::OLE_COLOR lTHEMECOLOR = 0;
    QString accessKeys; // the control's access keys, from sCAPTION
    forms::OLE_COLOR swatchFill = 0x0000FF; // shpCOLOR's fill: pure red at design

    // The control's own colours, as the framework keeps them for the window.
    forms::OLE_COLOR ucBackColor = 0x8000000F;
    forms::OLE_COLOR ucForeColor = 0x80000012;
    bool holdControlColors = false; // set while they change during UserControl_Initialize
    // The pictures as set, before masking.
    com::ComPtr<com::IPictureObject> picPICTURE;
    com::ComPtr<com::IPictureObject> picPICTUREDISABLED;
    // The panel's size in twips, as ResizePanel computes it.
    int lPANELWIDTH = 0;
    int lPANELHEIGHT = 0;
    // Where ResizePanel puts the separator, the strip and the edge (panel pixels), kept for the
    // parts while they are not built. The separator and the strip start at their design places;
    // the edge has none until the panel is sized.
    QRect sepPlace { 3, 7, 188, 10 };
    QRect stripPlace = forms::twipsRect(forms::twips(58), forms::twips(18), 1200, 225);
    QRect edgePlace;
};

} // namespace cvocx
