/*
 * Builds the library's type description in code and serves it through typeLibrary(). For each of
 * Spin, Pages, Colors and Pane it holds a default dispatch interface, a coclass and an event
 * interface, and two enumerations follow. Server.cpp resolves names and dispatch ids through it,
 * and Registration.cpp writes registry keys from it. Each MemberDesc gives a name, dispatch id,
 * invoke kind, type, parameters and help text; a read-write property appears as a get entry and a
 * put entry sharing one id. The file also yields each control's interface-id resources, the
 * version strings and the 16 by 15 toolbox bitmaps, drawn when a resource image cannot be loaded.
 */
#include "controls/base/TypeLibrary.h"

#include <QFile>
#include <QPainter>
#include <QtEndian>

namespace cvocx {

using namespace com;

namespace {
    // The default interfaces are dual and automation-compatible; the event interfaces are
    // dispatch-only. Both kinds are hidden.
    constexpr std::uint32_t kDefaultInterfaceFlags = TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL
        | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
    constexpr std::uint32_t kEventInterfaceFlags
        = TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FDISPATCHABLE;
    // Coclasses are marked creatable and as controls.
    constexpr std::uint32_t kClassFlags = TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL;

    // Members of each control's default interface and its events, in declared order. The
    // controls other than Pane add theirs as they are built.
    std::vector<MemberDesc> paneMembers()
    {
        // Enabled has a put entry and no get, so reading it through Invoke gives
        // DISP_E_MEMBERNOTFOUND. The ids match Pane's DISPID_ENABLED and DISPID_TEXTCAPTION, and
        // Click's id 1 matches DISPID_CLICK.
        return {
            { "Enabled", 0x68030001, DISPATCH_PROPERTYPUT, VarType::Bool,
                { { "benabled", VarType::Bool } }, {} },
            { "TextCaption", 0x68030000, DISPATCH_PROPERTYGET, VarType::BStr, {}, {} },
            { "TextCaption", 0x68030000, DISPATCH_PROPERTYPUT, VarType::BStr,
                { { "stext", VarType::BStr } }, {} },
        };
    }
    std::vector<MemberDesc> paneEvents()
    {
        return { { "Click", 1, DISPATCH_METHOD, VarType::Empty, {}, {} } };
    }

    // A read-write property: its get and its put (by reference for an object) under one id.
    void addProperty(std::vector<MemberDesc>& members, const char* name, DISPID id, VarType type,
        const char* help, std::uint16_t put = DISPATCH_PROPERTYPUT, const char* param = "value")
    {
        // help goes on both entries. The put entry's single parameter has the property's own type,
        // and for Font or Picture the put kind is DISPATCH_PROPERTYPUTREF, so the object is
        // assigned by reference.
        members.push_back({ name, id, DISPATCH_PROPERTYGET, type, {}, help });
        members.push_back({ name, id, put, type, { { param, type } }, help });
    }

    std::vector<MemberDesc> spinMembers()
    {
        std::vector<MemberDesc> m;
        // The list is alphabetical while the property ids count down from Alignment to
        // ThousandsSeparator; the methods use their own id range.
        addProperty(m, "Alignment", 0x6803000E, VarType::I4,
            "Returns/sets the alignment of a Check box or Option Button, or a control's text.");
        addProperty(m, "AllowArrowKeys", 0x6803000D, VarType::Bool,
            "Returns/sets whether or not the up and down arrow keys or mouse wheel can be used "
            "to increment/decrement the position.");
        addProperty(m, "AllowDecpoint", 0x6803000C, VarType::Bool, "Allow use of Decimal point.");
        addProperty(m, "BackColor", 0x6803000B, VarType::I4,
            "Returns/sets the background color used to display text and graphics in an object.");
        addProperty(m, "BorderStyle", 0x6803000A, VarType::I4,
            "Returns/sets the border style for an object.");
        addProperty(m, "BuddyAlignment", 0x68030009, VarType::I4,
            "Returns the alignment of the up-down control relative to its buddy.");
        m.push_back({ "DecimalpointCheck", 0x6003000F, DISPATCH_METHOD, VarType::I4,
            { { "Number", VarType::BStr } }, {} });
        addProperty(m, "Enabled", 0x68030008, VarType::Bool,
            "Returns/sets a value that determines whether an object can respond to "
            "user-generated events.");
        addProperty(
            m, "Font", -512, VarType::Font, "Returns a Font object.", DISPATCH_PROPERTYPUTREF);
        addProperty(m, "ForeColor", 0x68030007, VarType::I4,
            "Returns/sets the foreground color used to display text and graphics in an object.");
        addProperty(m, "Interval", 0x68030006, VarType::R8, "Returns/sets the amount of change.");
        // Extra_sText is flagged by reference, so Invoke passes a by-reference argument for it
        // through unconverted.
        m.push_back({ "KeyLock", 0x60030010, DISPATCH_METHOD, VarType::UI1,
            { { "KeyAscii", VarType::I4 }, { "Extra_Check", VarType::Bool },
                { "Extra_sText", VarType::BStr, true } },
            {} });
        addProperty(
            m, "Max", 0x68030005, VarType::I4, "Returns/sets the maximum value to change to.");
        addProperty(m, "MaxLength", 0x68030004, VarType::I4,
            "Returns/sets the maximum number of characters that can be entered in a control.");
        addProperty(
            m, "Min", 0x68030003, VarType::I4, "Returns/sets the minimum value for the control.");
        m.push_back({ "Refresh", 0x60030011, DISPATCH_METHOD, VarType::Empty, {},
            "Forces a complete repaint of a object." });
        addProperty(m, "SyncBuddy", 0x68030002, VarType::Bool,
            "Returns/sets whether or not the control synchronizes it's current value with it's "
            "buddy.");
        addProperty(m, "Text", 0x68030001, VarType::BStr,
            "Returns/sets the text contained in the control.");
        addProperty(m, "ThousandsSeparator", 0x68030000, VarType::Bool,
            "Returns/sets whether or not thousands separators are used when setting the buddy's "
            "text.");
        return m;
    }
    // Every argument is passed by reference, so a handler may change it.
    std::vector<MemberDesc> spinEvents()
    {
        // The key and mouse lists are shared by the down, up and move events; each of their
        // parameters is flagged by reference.
        const std::vector<ParamDesc> key { { "KeyCode", VarType::I2, true },
            { "Shift", VarType::I2, true } };
        const std::vector<ParamDesc> mouse { { "Button", VarType::I2, true },
            { "Shift", VarType::I2, true }, { "X", VarType::R4, true },
            { "Y", VarType::R4, true } };
        return {
            { "Change", 1, DISPATCH_METHOD, VarType::Empty, {}, {} },
            { "Click", 2, DISPATCH_METHOD, VarType::Empty, {}, {} },
            { "DblClick", 3, DISPATCH_METHOD, VarType::Empty, {}, {} },
            { "DownClick", 4, DISPATCH_METHOD, VarType::Empty, {}, {} },
            { "KeyDown", 5, DISPATCH_METHOD, VarType::Empty, key, {} },
            { "KeyPress", 6, DISPATCH_METHOD, VarType::Empty, { { "KeyAscii", VarType::I2, true } },
                {} },
            { "KeyUp", 7, DISPATCH_METHOD, VarType::Empty, key, {} },
            { "MouseDown", 8, DISPATCH_METHOD, VarType::Empty, mouse, {} },
            { "MouseMove", 9, DISPATCH_METHOD, VarType::Empty, mouse, {} },
            { "MouseUp", 10, DISPATCH_METHOD, VarType::Empty, mouse, {} },
            { "UpClick", 11, DISPATCH_METHOD, VarType::Empty, {}, {} },
        };
    }

    std::vector<MemberDesc> pagesMembers()
    {
        // Pages' properties carry empty help, so the ordinary put kind has to be spelled out
        // before the parameter name can be given.
        constexpr auto put = DISPATCH_PROPERTYPUT;
        // Pages' methods take no arguments and return nothing.
        auto method = [](std::vector<MemberDesc>& m, const char* name, DISPID id) {
            m.push_back({ name, id, DISPATCH_METHOD, VarType::Empty, {}, {} });
        };
        // OLE colours travel as 32-bit integers.
        std::vector<MemberDesc> m;
        addProperty(m, "ActiveTab", 0x68030008, VarType::I4, "", put, "Index");
        addProperty(m, "ActiveTabs", 0x68030007, VarType::BStr, "", put, "sSTRING");
        m.push_back({ "AddTab", 0x60030009, DISPATCH_METHOD, VarType::Empty,
            { { "sCaption", VarType::BStr } }, {} });
        addProperty(m, "ColorForm", 0x68030004, VarType::I4, "", put, "PropVal");
        method(m, "ImageDis", 0x6003000B);
        method(m, "ImageHLight", 0x6003000C);
        method(m, "ImageSel", 0x6003000D);
        method(m, "ObjectMouseUp", 0x6003001E);
        addProperty(m, "PageColor", 0x68030003, VarType::I4, "", put, "PropVal");
        method(m, "Refresh", 0x60030021);
        addProperty(m, "TabColor", 0x68030002, VarType::BStr, "", put, "PropVal");
        addProperty(m, "TextColor", 0x68030000, VarType::I4, "", put, "PropVal");
        return m;
    }
    // The mouse events hand their arguments by reference.
    std::vector<MemberDesc> pagesEvents()
    {
        const std::vector<ParamDesc> mouse { { "Button", VarType::I2, true },
            { "Shift", VarType::I2, true }, { "X", VarType::R4, true },
            { "Y", VarType::R4, true } };
        // MouseDown adds a fifth by-reference ActiveTab string to the four mouse arguments.
        std::vector<ParamDesc> mouseDown = mouse;
        mouseDown.push_back({ "ActiveTab", VarType::BStr, true });
        // Click's TName is the only argument passed by value.
        return {
            { "Click", 1, DISPATCH_METHOD, VarType::Empty, { { "TName", VarType::BStr } }, {} },
            { "dlbClick", 2, DISPATCH_METHOD, VarType::Empty, {}, {} },
            { "MouseDown", 3, DISPATCH_METHOD, VarType::Empty, mouseDown, {} },
            { "MouseMove", 4, DISPATCH_METHOD, VarType::Empty, mouse, {} },
            { "MouseUp", 5, DISPATCH_METHOD, VarType::Empty, mouse, {} },
            { "Show", 6, DISPATCH_METHOD, VarType::Empty, {}, {} },
        };
    }

    // A read-only property: its get alone.
    void addGet(std::vector<MemberDesc>& members, const char* name, DISPID id, VarType type,
        const char* help = "")
    {
        // Used for Colors' read-only members, which have no put entry for Invoke to find.
        members.push_back({ name, id, DISPATCH_PROPERTYGET, type, {}, help });
    }

    // The members called name, and their arguments, take the values of an enumeration.
    void enumerated(std::vector<MemberDesc>& members, const char* name, const char* enumeration)
    {
        // Every member with that name is matched, get and put alike, and the member and all its
        // parameters are tagged. A name that matches nothing tags nothing, without an error.
        for (MemberDesc& m : members) {
            if (m.name != QLatin1String(name))
                continue;
            m.enumeration = QLatin1String(enumeration);
            for (ParamDesc& p : m.params)
                p.enumeration = m.enumeration;
        }
    }

    // ButtonType and Palette hold the values of the enumerations ButtonTypesdd and
    // enORBENPalette; the colours are OLE colours.
    std::vector<MemberDesc> colorsMembers()
    {
        std::vector<MemberDesc> m;
        addGet(m, "ActiveColor", 0x68030013, VarType::I4, "Return/set the Active Color");
        addGet(m, "ActiveText", 0x68030012, VarType::BStr, "Return/set the active text.");
        addProperty(m, "BackColor", 0x68030011, VarType::I4, "Return/set the back color.");
        addProperty(
            m, "BackcolorCustom", 0x68030010, VarType::Bool, "Return/set the Custom back color.");
        addProperty(m, "bMOUSEPOSLOC", 0x6803000F, VarType::Bool, "");
        addProperty(m, "bPOSITIONDEFAULT", 0x6803000E, VarType::Bool, "");
        addProperty(m, "ButtonType", 0x6803000D, VarType::I4, "Change view of button.");
        // The Caption, Font and ForeColor ids are given as unsigned hex constants cast to DISPID.
        addProperty(m, "Caption", DISPID(0xFFFFFDFA), VarType::BStr, "Set text for button");
        addProperty(m, "Color", 0x6803000C, VarType::I4, "Return/set the set color");
        addProperty(
            m, "Enabled", 0x6803000B, VarType::Bool, "Set the enabled status of the object.");
        addProperty(m, "FocusRect", 0x6803000A, VarType::Bool, "View or hide the focus box.");
        addProperty(m, "Font", DISPID(0xFFFFFE00), VarType::Font, "Return/set the font.",
            DISPATCH_PROPERTYPUTREF);
        addProperty(m, "ForeColor", DISPID(0xFFFFFDFF), VarType::I4, "Return/set the fore color.");
        m.push_back({ "HidePopUp", 0x60030022, DISPATCH_METHOD, VarType::Empty, {}, {} });
        addGet(m, "hWnd", 0x68030009, VarType::I4);
        addProperty(m, "MaskHLightColor", 0x68030008, VarType::I4, "Return/set the mask color.");
        addProperty(m, "MousePosn", 0x68030007, VarType::Bool, "");
        // The new layout is passed by reference.
        const char* palette = "Return/set the dimensions of the color palette to show.";
        addGet(m, "Palette", 0x68030006, VarType::I4, palette);
        // Palette is built by hand because its put takes the new value by reference, which
        // addProperty does not offer.
        m.push_back({ "Palette", 0x68030006, DISPATCH_PROPERTYPUT, VarType::I4,
            { { "value", VarType::I4, true } }, palette });
        addProperty(m, "Picture", 0x68030005, VarType::Picture, "Insert a picture.",
            DISPATCH_PROPERTYPUTREF);
        addProperty(m, "PictureDisabled", 0x68030004, VarType::Picture,
            "Insert a disabled picture.", DISPATCH_PROPERTYPUTREF);
        addProperty(m, "PictureVisible", 0x68030003, VarType::Bool, "Show or hide the picture.");
        addProperty(
            m, "PopupEnabled", 0x68030002, VarType::Bool, "Show or hide the pop-up window.");
        m.push_back({ "SetTheme", 0x6003003E, DISPATCH_METHOD, VarType::Empty, {}, {} });
        addProperty(m, "ShowButtonColor", 0x68030001, VarType::Bool,
            "Show or hide the color on the button.");
        m.push_back({ "ShowPopUp", 0x6003003F, DISPATCH_METHOD, VarType::Empty, {}, {} });
        addGet(m, "Text", 0x68030000, VarType::BStr);
        m.push_back({ "UserControl_Click", 0x60030043, DISPATCH_METHOD, VarType::Empty, {}, {} });
        m.push_back(
            { "UserControl_ExitFocus", 0x60030045, DISPATCH_METHOD, VarType::Empty, {}, {} });
        m.push_back({ "UserControlMouseOut", 0x60030053, DISPATCH_METHOD, VarType::Empty,
            { { "Button", VarType::I2, true }, { "Shift", VarType::I2, true },
                { "X", VarType::R4, true }, { "Y", VarType::R4, true } },
            {} });
        // Runs after the list is complete, so both the get and put entries of each property are
        // tagged.
        enumerated(m, "ButtonType", "ButtonTypesdd");
        enumerated(m, "Palette", "enORBENPalette");
        return m;
    }

    // Every argument goes by reference, so a handler may change it.
    std::vector<MemberDesc> colorsEvents()
    {
        const std::vector<ParamDesc> colour { { "sCOLORCHANGED", VarType::I4, true } };
        const std::vector<ParamDesc> key { { "KeyCode", VarType::I2, true },
            { "Shift", VarType::I2, true } };
        const std::vector<ParamDesc> mouse { { "Button", VarType::I2, true },
            { "Shift", VarType::I2, true }, { "X", VarType::R4, true },
            { "Y", VarType::R4, true } };
        // Events without arguments take the empty default list.
        auto event = [](const char* name, DISPID id, std::vector<ParamDesc> params = {}) {
            return MemberDesc { name, id, DISPATCH_METHOD, VarType::Empty, std::move(params), {} };
        };
        // Event ids run from 1 to 14 in the order listed.
        return { event("Change", 1, colour), event("ChangeCustom", 2, colour), event("Click", 3),
            event("DblClick", 4), event("FocusHidden", 5), event("FocusLost", 6),
            event("KeyDown", 7, key), event("KeyPress", 8, { { "KeyAscii", VarType::I2, true } }),
            event("KeyUp", 9, key), event("MouseDown", 10, mouse), event("MouseMove", 11, mouse),
            event("MouseOut", 12, mouse), event("MouseUp", 13, mouse), event("PopUp", 14) };
    }

    TypeLibDesc makeLibrary()
    {
        TypeLibDesc lib;
        lib.name = QStringLiteral("cv_ocxcontrols");
        lib.help = QStringLiteral("CV OCX Controls");
        lib.libid = guid("{EF90A53A-100F-461D-82DB-5F6D3EDC0054}");
        lib.major = 11;
        lib.minor = 0;
        lib.lcid = 0;
        lib.flags = LIBFLAG_FCONTROL;

        // An unknown name falls back to the table's first row, so a misspelt name repeats that
        // row's types instead of failing. controlTable() must not be empty here.
        auto cls = [](const char* name) -> const ControlClass& {
            for (const ControlRow& row : controlTable())
                if (row.cls.name == QLatin1String(name))
                    return row.cls;
            return controlTable().front().cls;
        };
        auto iface = [](const ControlClass& c, std::vector<MemberDesc> members) {
            TypeDesc t;
            // The default interface is the class name with one leading underscore, e.g. _Pane; the
            // event interface below gets two, __Pane.
            t.name = QLatin1Char('_') + c.name;
            t.kind = TypeKind::Dispatch;
            t.guid = c.iid;
            t.flags = kDefaultInterfaceFlags;
            t.members = std::move(members);
            return t;
        };
        auto coclass = [](const ControlClass& c) {
            TypeDesc t;
            t.name = c.name;
            t.kind = TypeKind::CoClass;
            t.guid = c.clsid;
            t.flags = kClassFlags;
            t.defaultInterface = c.iid;
            t.eventInterface = c.eventIid;
            return t;
        };
        auto events = [](const ControlClass& c, std::vector<MemberDesc> members) {
            TypeDesc t;
            t.name = QStringLiteral("__") + c.name;
            t.kind = TypeKind::Dispatch;
            t.guid = c.eventIid;
            t.flags = kEventInterfaceFlags;
            t.members = std::move(members);
            return t;
        };

        // Order: each control's interface and then its coclass, the four event interfaces, then
        // the enumerations. find looks types up by guid, and Registration walks this list in order
        // when it writes the Interface keys.
        lib.types.push_back(iface(cls("Spin"), spinMembers()));
        lib.types.push_back(coclass(cls("Spin")));
        lib.types.push_back(iface(cls("Pages"), pagesMembers()));
        lib.types.push_back(coclass(cls("Pages")));
        lib.types.push_back(iface(cls("Colors"), colorsMembers()));
        lib.types.push_back(coclass(cls("Colors")));
        lib.types.push_back(iface(cls("Pane"), paneMembers()));
        lib.types.push_back(coclass(cls("Pane")));
        lib.types.push_back(events(cls("Spin"), spinEvents()));
        lib.types.push_back(events(cls("Pages"), pagesEvents()));
        lib.types.push_back(events(cls("Colors"), colorsEvents()));
        lib.types.push_back(events(cls("Pane"), paneEvents()));

        TypeDesc buttonTypes;
        buttonTypes.name = QStringLiteral("ButtonTypesdd");
        buttonTypes.kind = TypeKind::Enum;
        buttonTypes.guid = guid("{D03C85B7-A30D-40B4-B549-266D4A55C3DA}");
        // ButtonTypesdd's values start at 1, while enORBENPalette's below start at 0.
        buttonTypes.values = { { "CButton", 1 }, { "CButton Flat", 2 }, { "Combo Box", 3 },
            { "Combo Box Flat", 4 }, { "Toolbar", 5 }, { "Toolbar Checked", 6 }, { "Hyperlink", 7 },
            { "Hyperlink White", 8 }, { "Spin Button", 9 }, { "Spin Button Pressed", 10 },
            { "Windows XP", 11 }, { "Toolbar Tab Selected", 12 }, { "Toolbar Tab ", 13 },
            { "Windows XP Toolbar", 14 } };
        lib.types.push_back(buttonTypes);

        TypeDesc palette;
        palette.name = QStringLiteral("enORBENPalette");
        palette.kind = TypeKind::Enum;
        palette.guid = guid("{CB68F48B-4C7A-4486-BFDE-5530FC36550C}");
        palette.values = { { "OP8X2", 0 }, { "OP9X3", 1 }, { "OP8X8", 2 }, { "OP16X8", 3 },
            { "OP24X8", 4 }, { "OP24X10", 5 }, { "OP8X4X4", 6 }, { "OP8X8X6", 7 },
            { "OP12X6X6", 8 }, { "OP16X8X6", 9 }, { "OP24X8X6", 10 }, { "OP32X8X6", 11 } };
        lib.types.push_back(palette);
        return lib;
    }

    // Stand-in drawings while the artwork isn't built in.
    QImage drawToolbox(int id)
    {
        // Every icon starts as a white 16 by 15 image, and any id without a case below stays
        // blank.
        QImage img(16, 15, QImage::Format_RGB888);
        img.fill(Qt::white);
        QPainter p(&img);
        switch (id) {
        // Blue bar with the word BTN, for the Pane entry.
        case 30000: {
            p.fillRect(1, 3, 14, 9, QColor(40, 133, 253));
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(6);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRect(1, 3, 14, 9), Qt::AlignCenter, QStringLiteral("BTN"));
            break;
        }
        case 30001: {
            p.setPen(QColor(64, 64, 64));
            p.drawRect(1, 1, 13, 12);
            p.fillRect(2, 2, 12, 2, QColor(220, 0, 0));
            // Six cells three across: cell i sits at x = 3 + (i % 3) * 4 and y = 6 + (i / 3) * 4,
            // so cell 4 lands at (7, 10).
            const QColor cells[6]
                = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
            for (int i = 0; i < 6; ++i)
                p.fillRect(3 + (i % 3) * 4, 6 + (i / 3) * 4, 3, 3, cells[i]);
            break;
        }
        // A tab over a page with three ruled lines, for the Pages entry.
        case 30002:
            p.setPen(QColor(64, 64, 64));
            p.drawRect(1, 4, 13, 9);
            p.drawRect(1, 1, 5, 3);
            for (int y = 7; y <= 11; y += 2)
                p.drawLine(3, y, 12, y);
            break;
        // A number box with two grey buttons on the right, for the Spin entry.
        case 30003:
            p.setPen(QColor(64, 64, 64));
            p.drawRect(0, 2, 15, 10);
            p.drawText(QRect(1, 2, 9, 11), Qt::AlignCenter, QStringLiteral("12"));
            p.fillRect(11, 3, 4, 4, QColor(200, 200, 200));
            p.fillRect(11, 8, 4, 4, QColor(200, 200, 200));
            break;
        default:
            break;
        }
        return img;
    }
}

const TypeLibDesc& typeLibrary()
{
    // Built on the first call and shared after it. makeLibrary reads controlTable(), so that table
    // must be usable by then.
    static const TypeLibDesc lib = makeLibrary();
    return lib;
}

QStringList identityResourceTypes()
{
    QStringList types;
    // Eight names, _IID_ and _SRCIID_ for each of the four controls, in the upper-case form that
    // identityResource compares against.
    for (const char* name : { "SPIN", "PAGES", "COLORS", "PANE" })
        types << QStringLiteral("_IID_%1").arg(QLatin1String(name))
              << QStringLiteral("_SRCIID_%1").arg(QLatin1String(name));
    return types;
}

QByteArray identityResource(const QString& type)
{
    for (const ControlRow& row : controlTable()) {
        const ControlClass& c = row.cls;
        // Names are matched by upper-casing the row's class name, so "_SRCIID_PANE" gives Pane's
        // event interface id.
        const QString upper = c.name.toUpper();
        const Guid* g = type == QStringLiteral("_IID_") + upper ? &c.iid
            : type == QStringLiteral("_SRCIID_") + upper        ? &c.eventIid
                                                                : nullptr;
        if (!g)
            continue;
        // The resource is a four-byte little-endian 16 followed by the guid's bytes. A type
        // matching no row gives an empty array.
        QByteArray data(4, '\0');
        qToLittleEndian<quint32>(16, data.data());
        return data + g->bytes();
    }
    return {};
}

const VersionInfo& versionInfo()
{
    // The strings are built once by the lambda on first use.
    static const VersionInfo info = [] {
        VersionInfo v;
        v.strings = {
            { "Comments", "Corvanta" },
            { "CompanyName", "Corvanta" },
            { "FileDescription", "CV OCX Controls" },
            { "FileVersion", "1.00" },
            { "InternalName", "cvocxctrls" },
            { "OriginalFilename", "cvocxctrls.ocx" },
            { "ProductName", "CV OCX Controls" },
            { "ProductVersion", "1.00" },
            { "OLESelfRegister", "" },
        };
        return v;
    }();
    return info;
}

QImage toolboxBitmap(int id)
{
    static const char* const files[] = { ":/cvocx/toolbox_pane.png", ":/cvocx/toolbox_colors.png",
        ":/cvocx/toolbox_pages.png", ":/cvocx/toolbox_spin.png" };
    // Only ids 30000 to 30003 have pictures; any other id gives a null image.
    if (id < 30000 || id > 30003)
        return {};
    // id - 30000 indexes the files: pane, colors, pages, spin, the same order as the drawn cases.
    QImage img(QString::fromLatin1(files[id - 30000]));
    if (img.isNull())
        img = drawToolbox(id);
    // scaled ignores the aspect ratio by default, so any loaded size ends up exactly 16 by 15
    // before conversion to 24-bit RGB.
    if (img.size() != QSize(16, 15))
        img = img.scaled(16, 15);
    return img.convertToFormat(QImage::Format_RGB888);
}

} // namespace cvocx
