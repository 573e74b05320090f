// Colors: its interface, its state, its property bag and the reports of a new active or selected
// colour. The panel is in ColorsPanel.cpp, the face in ColorsFace.cpp.
#include "controls/colors/Colors.h"

#include "controls/base/clsm_TIMER.h"
#include "controls/base/mod_LIBRARY.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <initializer_list>

namespace cvocx {

using namespace com;
using colors::COLORCELL;
using mod_LIBRARY::BlendColor;
using mod_LIBRARY::TranslateColor;

namespace {
    constexpr std::int32_t kStartSelection = 2; // a near-black: red 2, green 0, blue 0

    // A picture or font property reads and saves empty while none is set.
    template <class Object> Variant orEmpty(const ComPtr<Object>& object)
    {
        return object ? Variant(object) : Variant();
    }

    struct RoleColor {
        QPalette::ColorRole role;
        QColor color;
    };

    // Gives w's own palette these colours. Setting a palette resolves it against the inherited
    // one even when nothing changes, and a control sets its colours again and again as it
    // starts: a palette of its own that already holds them is left as it is.
    void SetOwnColors(QWidget* w, std::initializer_list<RoleColor> colors)
    {
        QPalette p = w->palette();
        const auto holds = [&p](const RoleColor& c) {
            const QBrush brush(c.color);
            // A role counts as held only when it is set explicitly in every colour group with the
            // same brush. setColor below writes every group at once.
            for (int g = 0; g < QPalette::NColorGroups; ++g) {
                const auto group = QPalette::ColorGroup(g);
                if (!p.isBrushSet(group, c.role) || p.brush(group, c.role) != brush)
                    return false;
            }
            return true;
        };
        if (std::all_of(colors.begin(), colors.end(), holds))
            return;
        for (const RoleColor& c : colors)
            p.setColor(c.role, c.color);
        w->setPalette(p);
    }
}

// Returns the lower-cased character after the first single "&". "&Button" gives "b", and "Save &&
// &Exit" gives "e".
QString AccessKeysOf(const QString& caption)
{
    if (caption.size() < 2)
        return {};
    const qsizetype p = caption.indexOf(u'&');
    if (p < 0 || p == caption.size() - 1)
        return {};
    if (caption[p + 1] != u'&')
        return caption.mid(p + 1, 1).toLower();
    // "&&" stands for a plain "&"; the key is after the next single "&".
    const qsizetype q = caption.indexOf(u'&', p + 2);
    // Only one "&&" pair is stepped over: "A&&B&&C" gives no key, as does a caption whose key "&"
    // is its last character.
    if (q < 0 || q == caption.size() - 1 || caption[q + 1] == u'&')
        return {};
    return caption.mid(q + 1, 1).toLower();
}

// Keeps the low 32 bits of the window id, read as signed, so an id of 0x80000001 reads as
// -2147483647.
std::int32_t WindowHandle32(quintptr id) { return std::int32_t(std::uint32_t(id & 0xFFFFFFFFu)); }

// The face and the panel exist before any property is set. Colors::focusChanged hears every focus
// move in the application, not only those touching this control.
Colors::Colors(const ControlClass& cls)
    : UserControl(cls)
{
    setFont(forms::makeFont(QStringLiteral("Tahoma"), 8.25));
    buildFace();
    buildPanel();
    connect(qApp, &QApplication::focusChanged, this, &Colors::focusChanged);
}

Colors::~Colors()
{
    // What the widget's own teardown sets off (focus moves, the popup hiding) must not reach
    // the handlers of a control that is gone.
    disconnect(qApp, nullptr, this, nullptr);
    // The button is a child, and the widget base deletes it only after this body. Without this
    // line, its events during that teardown would still reach this control's filter.
    cmdMAINBTN->removeEventFilter(this);
    destroyPanel();
}

void Colors::UserControl_Initialize()
{
    // The control's own colours change three times before anyone can see them, and each change
    // resolves the palette of every part again: they take effect once, before the BackColor
    // property (whose notice the container hears) is set.
    holdControlColors = true;
    bPOSDEFAULT = true;
    picIMAGEBOX->hide();
    fraIMAGEBOXDIS->hide();
    bBUTTONDOWN = false;
    lBUTTON = 1;
    SetTheme();
    // The panel is already a top-level popup in pixels (buildPanel).
    cls_TIMER = new clsm_TIMER(this);
    connect(cls_TIMER, &clsm_TIMER::OnTimer, this, &Colors::cls_TIMER_OnTimer);
    // The interval is set first, then the timer is disabled. The timer starts disabled, so neither
    // call enters the polling loop and neither blocks here.
    cls_TIMER->setInterval(450);
    cls_TIMER->setEnabled(false);
    lBUTTON = 1;
    SetTheme();
    bBUTTONDOWN = false;
    // The face is laid out with bBUTTONDOWN false; the flag turns true only after the layout.
    UserControl_Resize();
    bBUTTONDOWN = true;
    // Stored as the RGB value TranslateColor gives for kButtonFace, not as kButtonFace itself.
    const auto face = forms::OLE_COLOR(TranslateColor(kButtonFace));
    setControlBackColor(face);
    // From here colour changes apply at once. The fore and back colours set while held reach the
    // palette together, in one SetOwnColors call.
    holdControlColors = false;
    const QColor back = forms::toQColor(ucBackColor);
    SetOwnColors(this,
        { { QPalette::WindowText, forms::toQColor(ucForeColor) }, { QPalette::Window, back },
            { QPalette::Button, back } });
    // letBackColor then passes the colour on to lBACKCOLOR, the main button and SetTheme, and
    // reports Backcolor to the container.
    letBackColor(face);
    fraIMAGEBOXDIS->setBackColor(face);
}

// Defaults for a newly placed control: a 1125 by 345 twip extent, the OP24X8 layout, the start
// selection matched in that grid, popup and button colour shown, and the caption "   Button".
void Colors::UserControl_InitProperties()
{
    // Resizes the widget and asks the container, through its extender, to keep the same extent.
    setExtent(1125, 345);
    bPOSDEFAULT = true;
    picIMAGEBOX->hide();
    fraIMAGEBOXDIS->hide();
    bFOCUSRECT = true;
    fntFONT = makeFontObject(font());
    lBUTTONTYPE = 1;
    lBACKCOLOR = forms::GetSysColor(15);
    lFORECOLOR = forms::GetSysColor(18);
    // The container's ambient font, when it offers one, replaces Tahoma. fntFONT is taken again
    // below so that it follows.
    if (const ComPtr<IFontObject> ambient = Ambient(DISPID_AMBIENT_FONT).toFont())
        setFont(ambient->font());
    grid.lPALETTE = colors::OP24X8;
    grid.InitPalette();
    ResizePanel();
    // The selected cell is whatever the freshly built grid holds for kStartSelection, so it
    // depends on the layout set just above.
    udtSELECTED = grid.MatchColor(kStartSelection);
    udtACTIVE.bVALID = false;
    udtHOVER.bVALID = false;
    bENABLED = true;
    bFOCUSRECT = true;
    fntFONT = makeFontObject(font());
    lBUTTONTYPE = 1;
    lBACKCOLOR = forms::GetSysColor(15);
    lFORECOLOR = forms::GetSysColor(18);
    bBUTTONDOWN = true;
    letPopupEnabled(true);
    letShowButtonColor(true);
    sCAPTION = QStringLiteral("   Button");
    bENABLED = true;
    letBackColor(kButtonFace);
}

void Colors::UserControl_ReadProperties(IPropertyBag* bag)
{
    auto read = [bag](const char* key, const Variant& def, VarType type) {
        return ReadProperty(bag, QString::fromLatin1(key), def, type);
    };
    // FONT is read twice. The first read has an empty default and goes to letFont, which reports
    // and resizes. The second has the current font as default and sets both fntFONT and the widget
    // font.
    if (const auto v = read("FONT", Variant(), VarType::Font))
        letFont(v->toFont());
    if (const auto v = read("FONT", Variant(makeFontObject(font())), VarType::Font)) {
        fntFONT = v->toFont();
        setFont(fntFONT->font());
    }
    // A stored value that names no layout keeps the one the control has.
    if (const auto v = read("Palette", std::int32_t(colors::OP24X8), VarType::I4);
        v && colors::IsPaletteLayout(*v->toInt32()))
        grid.lPALETTE = *v->toInt32();
    if (const auto v = read("POPUPENABLED", true, VarType::Bool))
        bPOPUPENABLED = *v->toBool();
    // Stays 0 when the read yields nothing.
    std::int32_t selected = 0;
    if (const auto v = read("SELECTEDCOLOR", kStartSelection, VarType::I4))
        selected = *v->toInt32();
    // The palette is built before the shade grid, whose base cell MatchHue takes from the selected
    // colour. ResizePanel then sizes the panel for the grid that results.
    grid.InitPalette();
    if (grid.bSHADES) {
        grid.udtBASE = grid.MatchHue(selected);
        grid.InitShades();
    }
    ResizePanel();
    if (const auto v = read("BackcolorCUST", false, VarType::Bool))
        bBACKCOLORCUSTOM = *v->toBool();
    // Matched only after the grid is rebuilt, so the cell comes from the layout just read.
    udtSELECTED = grid.MatchColor(selected);
    udtACTIVE.bVALID = false;
    udtHOVER.bVALID = false;
    if (const auto v = read("ShowButtonCLR", true, VarType::Bool))
        bSHOWBUTTONCOLOR = *v->toBool();
    if (const auto v = read("PICTURE", Variant(), VarType::Picture))
        letPicture(v->toPicture());
    if (const auto v = read("PICTUREDISABLED", Variant(), VarType::Picture))
        letPictureDisabled(v->toPicture());
    if (const auto v = read("MASKHLIGHTCOLOR", colorValue(kButtonFace), VarType::I4))
        lMASKHLIGHT = colorOf(*v);
    if (const auto v = read("BUTTONTYPE", std::int32_t(1), VarType::I4))
        lBUTTONTYPE = *v->toInt32();
    if (const auto v = read("TEXT", "Button", VarType::BStr))
        sCAPTION = *v->toText();
    if (const auto v = read("TOOLTIP", "", VarType::BStr))
        sTOOLTIP = *v->toText();
    if (const auto v = read("ENABLED", true, VarType::Bool))
        bENABLED = *v->toBool();
    fraIMAGEBOXDIS->setVisible(!bENABLED);
    // Without a stored colour the container's own back colour.
    if (const auto v = read("Backcolor", Ambient(DISPID_AMBIENT_BACKCOLOR), VarType::I4))
        setControlBackColor(colorOf(*v));
    if (const auto v = read("FOCUSRECT", true, VarType::Bool))
        bFOCUSRECT = *v->toBool();
    if (const auto v = read("SHOWPICTURE", false, VarType::Bool))
        letPictureVisible(*v->toBool());
    // The same Backcolor key is read again, now into lBACKCOLOR, with GetSysColor(15) as its
    // default. With nothing stored, lBACKCOLOR and the control's own back colour can therefore
    // differ.
    if (const auto v = read("Backcolor", colorValue(forms::GetSysColor(15)), VarType::I4))
        lBACKCOLOR = colorOf(*v);
    if (const auto v = read("FORECOLOR", colorValue(forms::GetSysColor(18)), VarType::I4))
        lFORECOLOR = colorOf(*v);
    // FILLCOLOR is read as a plain integer, not through colorOf. The stored value becomes the
    // swatch fill, the selected cell's RGB and the Color property unchanged.
    if (const auto v = read("FILLCOLOR", colorValue(forms::GetSysColor(15)), VarType::I4))
        lCOLOR = *v->toInt32();
    setBack(cmdMAINBTN, ucBackColor);
    setSwatchFill(forms::OLE_COLOR(lCOLOR));
    // The matched cell keeps its name while its RGB is replaced by the fill colour.
    udtSELECTED.lRGB = lCOLOR;
    letColor(lCOLOR);
    // FORECOLOR is read a second time, now with kButtonText as default, for the control's own text
    // colour.
    if (const auto v = read("FORECOLOR", colorValue(kButtonText), VarType::I4))
        setControlForeColor(colorOf(*v));

    SetTheme();
    AccessKeysUpdate();
    ReleaseCapture();
    bMOUSEPOS = false;
    // The panel frame gets 140/255 of the button face and the rest of the window background.
    picfraCOLOR->setBackColor(BlendColor(kButtonFace, kWindowBackground, 140));
}

void Colors::UserControl_WriteProperties(IPropertyBag* bag)
{
    auto write = [bag](const char* key, const Variant& value,
                     const std::optional<Variant>& def = std::nullopt) {
        WriteProperty(bag, QString::fromLatin1(key), value, def);
    };
    const Variant font = orEmpty(fntFONT);
    const Variant picture = orEmpty(picPICTURE);
    const Variant pictureDisabled = orEmpty(picPICTUREDISABLED);
    // Entries that name a default are left out when they hold it; four keys are written twice,
    // and the later entry is the one the bag keeps.
    write("FONT", font, Variant());
    write("SELECTEDCOLOR", udtSELECTED.lRGB, kStartSelection);
    write("Backcolor", colorValue(ucBackColor), colorValue(kWindowBackground));
    write("FORECOLOR", colorValue(ucForeColor), colorValue(kButtonText));
    // This first ENABLED comes from the widget's forced-disabled attribute. The later one, from
    // bENABLED, is the entry the bag keeps.
    write("ENABLED", !testAttribute(Qt::WA_ForceDisabled), true);
    write("Palette", grid.lPALETTE, std::int32_t(colors::OP24X8));
    write("POPUPENABLED", bPOPUPENABLED, true);
    write("MASKHLIGHTCOLOR", colorValue(lMASKHLIGHT), colorValue(kButtonFace));
    write("PICTURE", picture, Variant());
    write("PICTUREDISABLED", pictureDisabled, Variant());
    // From here no default is named, so each of these keys is written every time.
    write("BUTTONTYPE", lBUTTONTYPE);
    write("TOOLTIP", sTOOLTIP);
    write("TEXT", sCAPTION);
    write("ENABLED", bENABLED);
    write("FONT", font);
    write("FOCUSRECT", bFOCUSRECT);
    write("SHOWPICTURE", bPICTUREVISIBLE);
    // Backcolor is written again, this time from lBACKCOLOR, replacing the ucBackColor written
    // above. When read back, both the control colour and lBACKCOLOR come from this one value.
    write("Backcolor", colorValue(lBACKCOLOR));
    write("FORECOLOR", colorValue(lFORECOLOR));
    // Written as the plain integer that ReadProperties reads it back as.
    write("FILLCOLOR", lCOLOR);
    write("BackcolorCUST", bBACKCOLORCUSTOM);
    write("ShowButtonCLR", bSHOWBUTTONCOLOR);
}

void Colors::UserControl_Terminate()
{
    // The popup is closed and the mouse released before the timer goes. The timer is deleted here
    // and its pointer cleared, so later calls see no timer.
    HidePopUp();
    ReleaseCapture();
    delete cls_TIMER;
    cls_TIMER = nullptr;
}

void Colors::AccessKeysUpdate()
{
    accessKeys = AccessKeysOf(sCAPTION);
    // The old shortcuts are deleted first, so a changed caption leaves no key of the previous
    // caption active.
    qDeleteAll(accessKeyShortcuts);
    accessKeyShortcuts.clear();
    // AccessKeysOf gives at most one character, so at most one shortcut exists at a time.
    for (const QChar key : accessKeys) {
        auto* shortcut = new QShortcut(
            QKeySequence(QStringLiteral("Alt+") + key.toUpper()), this, nullptr, nullptr);
        connect(shortcut, &QShortcut::activated, this, &Colors::UserControl_AccessKeyPress);
        // A key that another control of the window shares only brings the focus here, as it
        // does to a push button; the next press takes it on to the next owner.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this] {
            setFocus(Qt::ShortcutFocusReason);
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
        });
        accessKeyShortcuts.push_back(shortcut);
    }
}

void Colors::ChangeActive(const COLORCELL& cell)
{
    // Compared by RGB only: a cell with another name but the same colour changes nothing and
    // raises nothing.
    if (cell.lRGB == udtACTIVE.lRGB)
        return;
    udtACTIVE = cell;
    PropertyChanged(QStringLiteral("ACTIVECOLOR"));
    PropertyChanged(QStringLiteral("ACTIVETEXT"));
    raiseColor(EVENT_CHANGE, udtACTIVE.lRGB);
}

void Colors::ChangeSelected(const COLORCELL& cell)
{
    // Click is raised only when the RGB actually changes. Change is raised as well whenever the
    // selection differs from the active colour.
    const bool changed = cell.lRGB != udtSELECTED.lRGB;
    if (changed)
        udtSELECTED = cell;
    const bool differs = udtSELECTED.lRGB != udtACTIVE.lRGB;
    // Worked case: with 255 selected and 0 active, the same cell chosen again gives changed false
    // and differs true. Only Change fires, carrying 255.
    if (!changed && !differs)
        return;
    if (changed) {
        PropertyChanged(QStringLiteral("SELECTEDCOLOR"));
        PropertyChanged(QStringLiteral("TEXT"));
        if (swatchFill != forms::OLE_COLOR(udtSELECTED.lRGB))
            setSwatchFill(forms::OLE_COLOR(udtSELECTED.lRGB));
        // Also when the swatch already showed it: a new control shows pure red with Color 0.
        lCOLOR = udtSELECTED.lRGB;
        raise(EVENT_CLICK);
    }
    // In both paths cell.lRGB equals udtSELECTED.lRGB here.
    raiseColor(EVENT_CHANGE, cell.lRGB);
}

HRESULT Colors::letPalette(std::int32_t value)
{
    // A value that names no layout would leave a panel without cells.
    if (!colors::IsPaletteLayout(value))
        return E_INVALIDARG;
    // The grid is rebuilt for the new layout. The selection is matched again by RGB, and the
    // active and hover cells are cleared because they were cells of the old grid.
    grid.lPALETTE = value;
    grid.InitPalette();
    if (grid.bSHADES) {
        grid.udtBASE = grid.MatchHue(udtSELECTED.lRGB);
        grid.InitShades();
    }
    ResizePanel();
    udtSELECTED = grid.MatchColor(udtSELECTED.lRGB);
    udtACTIVE.bVALID = false;
    udtHOVER.bVALID = false;
    PropertyChanged(QStringLiteral("Palette"));
    return S_OK;
}

void Colors::letBackColor(forms::OLE_COLOR value)
{
    // With BackcolorCUST set, the value passed in is ignored and the translated button face is
    // used instead.
    lBACKCOLOR = bBACKCOLORCUSTOM ? forms::OLE_COLOR(TranslateColor(kButtonFace)) : value;
    setControlBackColor(lBACKCOLOR);
    fraIMAGEBOXDIS->setBackColor(lBACKCOLOR);
    setBack(cmdMAINBTN, lBACKCOLOR);
    SetTheme();
    PropertyChanged(QStringLiteral("Backcolor"));
    UserControl_Resize();
}

void Colors::letColor(std::int32_t value)
{
    lCOLOR = value;
    udtSELECTED.lRGB = value; // the selected cell keeps its name
    setSwatchFill(forms::OLE_COLOR(value));
    SetTheme();
    PropertyChanged(QStringLiteral("FILLCOLOR"));
    UserControl_Resize();
}

void Colors::letEnabled(bool value)
{
    bENABLED = value;
    // The disabled overlay frame covers a disabled control; the swatch and pictures are then
    // redrawn for the new state.
    fraIMAGEBOXDIS->setVisible(!value);
    ColorSwatchShow();
    PicBoxesUpdate();
    PropertyChanged(QStringLiteral("ENABLED"));
}

void Colors::letFont(ComPtr<IFontObject> value)
{
    fntFONT = std::move(value);
    PropertyChanged(QStringLiteral("FONT"));
    UserControl_Resize();
}

void Colors::letPopupEnabled(bool value)
{
    bPOPUPENABLED = value;
    PropertyChanged(QStringLiteral("POPUPENABLED"));
}

void Colors::letShowButtonColor(bool value)
{
    bSHOWBUTTONCOLOR = value;
    ColorSwatchShow();
    PropertyChanged(QStringLiteral("ShowButtonCLR"));
    UserControl_Resize();
}

void Colors::setBack(QWidget* w, forms::OLE_COLOR c)
{
    // Auto fill makes the widget paint its Window colour. Button is set too, so the button parts
    // show the same colour.
    w->setAutoFillBackground(true);
    const QColor q = forms::toQColor(c);
    SetOwnColors(w, { { QPalette::Window, q }, { QPalette::Button, q } });
}

void Colors::setControlBackColor(forms::OLE_COLOR c)
{
    ucBackColor = c;
    // While colours are held, only the fill flag is set. The palette gets the colour once
    // Initialize ends the hold.
    if (holdControlColors)
        setAutoFillBackground(true);
    else
        setBack(this, c);
}

void Colors::setControlForeColor(forms::OLE_COLOR c)
{
    ucForeColor = c;
    // While held, only ucForeColor records the colour, and Initialize applies it with the back
    // colour.
    if (!holdControlColors)
        SetOwnColors(this, { { QPalette::WindowText, forms::toQColor(c) } });
}

void Colors::setSwatchFill(forms::OLE_COLOR c)
{
    // swatchFill mirrors the shape's fill, so ChangeSelected can skip a setFill that would change
    // nothing.
    swatchFill = c;
    shpCOLOR->setFill(c);
}

void Colors::setExtent(int widthTwips, int heightTwips)
{
    resize(forms::px(widthTwips), forms::px(heightTwips));
    // The container keeps the extent: ask it through its extender.
    const ComPtr<IDispatch> extender = Extender();
    if (!extender)
        return;
    for (const auto& [name, value] :
        { std::pair { "Width", widthTwips }, std::pair { "Height", heightTwips } }) {
        // A name the extender does not know is skipped, and the other name is still tried.
        DISPID id = DISPID_UNKNOWN;
        if (FAILED(extender->GetIDOfName(QString::fromLatin1(name), &id)))
            continue;
        Arguments args { Variant(std::int32_t(value)) };
        extender->Invoke(id, DISPATCH_PROPERTYPUT, args, nullptr);
    }
}

void Colors::raiseColor(Event e, std::int32_t color)
{
    // The colour goes to the event by reference to this local copy, so whatever a handler writes
    // there stays local.
    Variant c(color);
    RaiseEvent(e, { Variant::byRef(&c) });
}

void Colors::raiseMouse(Event e, std::int16_t button, std::int16_t shift, float x, float y)
{
    Variant b(button), s(shift), vx(x), vy(y);
    RaiseEvent(
        e, { Variant::byRef(&b), Variant::byRef(&s), Variant::byRef(&vx), Variant::byRef(&vy) });
}

// The members of _Colors. A write with a key is heard by the container under it.
Members<Colors> Colors::members()
{
    // Each row holds an id, a getter, a setter taking the value, a handler taking the raw
    // arguments, and a key. Rows without a getter or setter leave that access out, and method rows
    // have only the handler.
    static const cvocx::Member<Colors> rows[] = {
        { DISPID_ACTIVECOLOR, [](Colors& c) { return Variant(c.udtACTIVE.lRGB); } },
        { DISPID_ACTIVETEXT, [](Colors& c) { return Variant(c.udtACTIVE.sNAME); } },
        { DISPID_BACKCOLOR, [](Colors& c) { return colorValue(c.lBACKCOLOR); },
            [](Colors& c, const Variant& v) { c.letBackColor(colorOf(v)); } },
        { DISPID_BACKCOLORCUSTOM, [](Colors& c) { return Variant(c.bBACKCOLORCUSTOM); },
            [](Colors& c, const Variant& v) {
                // Only the flag and the layout change here. lBACKCOLOR keeps its value until the
                // next letBackColor applies the button face.
                c.bBACKCOLORCUSTOM = *v.toBool();
                c.UserControl_Resize();
            },
            nullptr, "BackcolorCUST" },
        { DISPID_MOUSEPOSLOC, [](Colors& c) { return Variant(c.bMOUSEPOS); },
            [](Colors& c, const Variant& v) { c.bMOUSEPOS = *v.toBool(); } },
        { DISPID_MOUSEPOSN, [](Colors& c) { return Variant(c.bMOUSEPOS); },
            [](Colors& c, const Variant& v) { c.bMOUSEPOS = *v.toBool(); } },
        { DISPID_POSITIONDEFAULT, [](Colors& c) { return Variant(c.bPOSDEFAULT); },
            [](Colors& c, const Variant& v) { c.bPOSDEFAULT = *v.toBool(); } },
        { DISPID_BUTTONTYPE, [](Colors& c) { return Variant(c.lBUTTONTYPE); },
            [](Colors& c, const Variant& v) {
                c.lBUTTONTYPE = *v.toInt32();
                c.UserControl_Resize();
            },
            nullptr, "BUTTONTYPE" },
        { DISPID_CAPTION, [](Colors& c) { return Variant(c.sCAPTION); },
            [](Colors& c, const Variant& v) {
                c.sCAPTION = *v.toText();
                // The access key follows the new caption at once, before the face is laid out
                // again.
                c.AccessKeysUpdate();
                c.UserControl_Resize();
            },
            nullptr, "TEXT" },
        { DISPID_COLOR, [](Colors& c) { return Variant(c.lCOLOR); },
            [](Colors& c, const Variant& v) { c.letColor(*v.toInt32()); } },
        { DISPID_ENABLED, [](Colors& c) { return Variant(c.bENABLED); },
            [](Colors& c, const Variant& v) { c.letEnabled(*v.toBool()); } },
        { DISPID_FOCUSRECT, [](Colors& c) { return Variant(c.bFOCUSRECT); },
            [](Colors& c, const Variant& v) {
                c.bFOCUSRECT = *v.toBool();
                c.UserControl_Resize();
            },
            nullptr, "FOCUSRECT" },
        { DISPID_FONT, [](Colors& c) { return orEmpty(c.fntFONT); },
            [](Colors& c, const Variant& v) { c.letFont(v.toFont()); } },
        { DISPID_FORECOLOR, [](Colors& c) { return colorValue(c.lFORECOLOR); },
            [](Colors& c, const Variant& v) {
                c.lFORECOLOR = colorOf(v);
                c.SetTheme();
                c.UserControl_Resize();
            },
            nullptr, "FORECOLOR" },
        { DISPID_HWND, [](Colors& c) { return Variant(WindowHandle32(c.internalWinId())); } },
        { DISPID_MASKHLIGHTCOLOR, [](Colors& c) { return colorValue(c.lMASKHLIGHT); },
            [](Colors& c, const Variant& v) {
                c.lMASKHLIGHT = colorOf(v);
                c.UserControl_Resize();
            },
            nullptr, "MASKHLIGHTCOLOR" },
        // Written by reference: the caller's variable may hold anything.
        { DISPID_PALETTE, [](Colors& c) { return Variant(c.grid.lPALETTE); }, nullptr,
            [](Colors& c, Arguments& args, Variant*) {
                // deref reads through a by-reference argument. A value that does not convert to a
                // 32-bit integer gives a type mismatch, and a number that names no layout gives
                // E_INVALIDARG from letPalette.
                if (const auto v = args[0].deref().toInt32())
                    return c.letPalette(*v);
                return DISP_E_TYPEMISMATCH;
            } },
        { DISPID_PICTURE, [](Colors& c) { return orEmpty(c.picPICTURE); },
            [](Colors& c, const Variant& v) { c.letPicture(v.toPicture()); } },
        { DISPID_PICTUREDISABLED, [](Colors& c) { return orEmpty(c.picPICTUREDISABLED); },
            [](Colors& c, const Variant& v) { c.letPictureDisabled(v.toPicture()); } },
        { DISPID_PICTUREVISIBLE, [](Colors& c) { return Variant(c.bPICTUREVISIBLE); },
            [](Colors& c, const Variant& v) { c.letPictureVisible(*v.toBool()); } },
        { DISPID_POPUPENABLED, [](Colors& c) { return Variant(c.bPOPUPENABLED); },
            [](Colors& c, const Variant& v) { c.letPopupEnabled(*v.toBool()); } },
        { DISPID_SHOWBUTTONCOLOR, [](Colors& c) { return Variant(c.bSHOWBUTTONCOLOR); },
            [](Colors& c, const Variant& v) { c.letShowButtonColor(*v.toBool()); } },
        { DISPID_TEXT, [](Colors& c) { return Variant(c.udtSELECTED.sNAME); } },
        { DISPID_HIDEPOPUP, nullptr, nullptr, runMethod<Colors, &Colors::HidePopUp> },
        { DISPID_SETTHEME, nullptr, nullptr, runMethod<Colors, &Colors::SetTheme> },
        { DISPID_SHOWPOPUP, nullptr, nullptr, runMethod<Colors, &Colors::ShowPopUp> },
        { DISPID_USERCONTROL_CLICK, nullptr, nullptr,
            runMethod<Colors, &Colors::UserControl_Click> },
        { DISPID_USERCONTROL_EXITFOCUS, nullptr, nullptr,
            runMethod<Colors, &Colors::UserControl_ExitFocus> },
        // By reference: the arguments are the caller's variables, of any type.
        { DISPID_USERCONTROLMOUSEOUT, nullptr, nullptr,
            [](Colors& c, Arguments& args, Variant*) {
                const auto b = args[0].toInt16(), s = args[1].toInt16();
                const auto vx = args[2].toFloat(), vy = args[3].toFloat();
                // All four arguments must convert before anything is called. After the call, the
                // values, which UserControlMouseOut may have changed, are written back into the
                // caller's variables.
                if (!b || !s || !vx || !vy)
                    return DISP_E_TYPEMISMATCH;
                std::int16_t button = *b, shift = *s;
                float x = *vx, y = *vy;
                c.UserControlMouseOut(button, shift, x, y);
                args[0].assign(button);
                args[1].assign(shift);
                args[2].assign(x);
                args[3].assign(y);
                return S_OK;
            } },
    };
    // The table is built once, on first use, and shared by every control of the class.
    return rows;
}

HRESULT Colors::invokeMember(DISPID id, std::uint16_t kind, Arguments& args, Variant* result)
{
    // Every dispatch call to the control goes through the one table above.
    return dispatchMember(*this, members(), id, kind, args, result);
}

} // namespace cvocx
