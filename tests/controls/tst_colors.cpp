// The colour button Colors, created from the real library by its ProgID and driven by dispatch
// id: its start values, every property, the layouts, the access keys and its property bag.
#include "controls/base/TypeLibrary.h"
#include "controls/colors/Colors.h"
#include "platform/com/Host.h"
#include "platform/forms/OleColor.h"
#include "support/TestProfile.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace com;
using cvocx::Colors;

Q_DECLARE_METATYPE(com::Variant)

namespace {
// The button-face colour in its stored form with the high bit set. Raw stored values are compared
// against it, while GetSysColor(15) gives the resolved RGB that some paths return instead.
constexpr std::int32_t kButtonFace = std::int32_t(0x8000000F);
// Left, top, width and height in twips. newControl shows that the control reports 1125 by 345
// after creation, not this 1500 by 450.
const QRect kPlace(1500, 1500, 1500, 450); // 100 by 30 pixels at (100, 100)

// Packs the channels with forms::RGB and casts the result to the signed 32-bit form that toInt32
// returns, so comparisons never mix signed and unsigned values.
std::int32_t rgb(int r, int g, int b) { return std::int32_t(forms::RGB(r, g, b)); }

// Collects the bag's keys in entry order, so one list comparison checks both which keys a save
// writes and the order it writes them in.
QStringList keysOf(const PropertyBag& bag)
{
    QStringList keys;
    for (const auto& [k, v] : bag.entries())
        keys << k;
    return keys;
}
}

class tst_colors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typeLibraryDescribesTheControl();
    void newControl();
    void storedControlWithOnlyItsExtent();
    void everyProperty_data();
    void everyProperty();
    void readOnlyMembers();
    void colorChangesTheSwatchNotTheText();
    void customBackColorTakesTheButtonFace();
    void paletteForEveryLayout_data();
    void paletteForEveryLayout();
    void paletteOutsideTheLayoutsIsRefused();
    void accessKeys_data();
    void accessKeys();
    void accessKeyOpensThePanel();
    void sharedAccessKeyMovesTheFocus_data();
    void sharedAccessKeyMovesTheFocus();
    void bagRoundTrip();
    void bagWritesKeysInOrder();
    void selectionByTwoIsNotStored();
    void textFromSelectedColorColorFromFillColor();
    void windowHandleIsItsLowHalf();
    void mouseOutByReference();

private:
    // Creates a Colors control by ProgID, loads it from bag when one is given, and records each
    // PropertyChanged key in notified. It returns null when creation fails.
    HostedControl* make(const std::optional<PropertyBag>& bag = std::nullopt);

    TestProfile profile;
    // The window that parents every control a test makes. It is replaced in init and dropped in
    // cleanup, so each test starts with an empty one.
    std::unique_ptr<QWidget> window;
    // Property keys from PropertyChanged, in the order they arrive. Tests clear it just before the
    // write under check, so notices raised during creation don't count.
    QStringList notified;
};

void tst_colors::init()
{
    window = std::make_unique<QWidget>();
    window->resize(500, 400);
    window->move(50, 40);
    window->show();
    // Waits for exposure so that grab() in the swatch checks paints real pixels instead of an
    // unshown widget.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    notified.clear();
}

void tst_colors::cleanup() { window.reset(); }

HostedControl* tst_colors::make(const std::optional<PropertyBag>& bag)
{
    HRESULT hr = E_FAIL;
    auto* c = HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Colors"), window.get(), kPlace, bag, "clrTEST", -1, &hr);
    // Connects only on success, so a failed create reaches the caller's QVERIFY as null.
    if (c)
        connect(
            c, &HostedControl::PropertyChanged, this, [this](const QString& k) { notified << k; });
    return c;
}

void tst_colors::typeLibraryDescribesTheControl()
{
    const TypeLibDesc& lib = cvocx::typeLibrary();
    const TypeDesc* iface = lib.find(QStringLiteral("_Colors"));
    QVERIFY(iface);
    // One entry per property get and per let or set, in the interface's order.
    QStringList names;
    // A name is skipped only when it equals the last one kept. Each name therefore appears once
    // only if the accessors of one property sit next to each other.
    for (const MemberDesc& m : iface->members)
        if (names.isEmpty() || names.last() != m.name)
            names << m.name;
    // The 29 expected names are in case-insensitive alphabetical order, which is why bMOUSEPOSLOC
    // follows BackcolorCustom and hWnd follows HidePopUp.
    QCOMPARE(names,
        QStringList({ "ActiveColor", "ActiveText", "BackColor", "BackcolorCustom", "bMOUSEPOSLOC",
            "bPOSITIONDEFAULT", "ButtonType", "Caption", "Color", "Enabled", "FocusRect", "Font",
            "ForeColor", "HidePopUp", "hWnd", "MaskHLightColor", "MousePosn", "Palette", "Picture",
            "PictureDisabled", "PictureVisible", "PopupEnabled", "SetTheme", "ShowButtonColor",
            "ShowPopUp", "Text", "UserControl_Click", "UserControl_ExitFocus",
            "UserControlMouseOut" }));
    // Looks up the accessor by dispatch id and invoke kind, which singles out the put of Palette
    // from its get.
    const MemberDesc* palette = findMember(*iface, Colors::DISPID_PALETTE, DISPATCH_PROPERTYPUT);
    QVERIFY(palette);
    QCOMPARE(
        palette->help, QStringLiteral("Return/set the dimensions of the color palette to show."));
    // Palette's put takes its argument by reference.
    QVERIFY(palette->params.at(0).byRef);
    // The lookup ignores case, so "caption" finds the Caption member and its library-assigned id.
    QCOMPARE(findMember(*iface, QStringLiteral("caption"))->id, DISPID(0xFFFFFDFA));
    QCOMPARE(findMember(*iface, QStringLiteral("ActiveColor"))->help,
        QStringLiteral("Return/set the Active Color"));
    // Text has no put, Font has a putref, and Picture has no plain put. This matches
    // everyProperty, which sets objects by reference only.
    QVERIFY(!findMember(*iface, Colors::DISPID_TEXT, DISPATCH_PROPERTYPUT));
    QVERIFY(findMember(*iface, Colors::DISPID_FONT, DISPATCH_PROPERTYPUTREF));
    QVERIFY(!findMember(*iface, Colors::DISPID_PICTURE, DISPATCH_PROPERTYPUT));
    // UserControlMouseOut takes four parameters, the same four that mouseOutByReference passes by
    // reference.
    QCOMPARE(findMember(*iface, Colors::DISPID_USERCONTROLMOUSEOUT, DISPATCH_METHOD)->params.size(),
        std::size_t(4));
    // ButtonType and Palette take the values of the library's enumerations, as 32-bit integers.
    for (const auto& [id, enumeration] : { std::pair { Colors::DISPID_BUTTONTYPE, "ButtonTypesdd" },
             std::pair { Colors::DISPID_PALETTE, "enORBENPalette" } }) {
        const MemberDesc* get = findMember(*iface, id, DISPATCH_PROPERTYGET);
        const MemberDesc* put = findMember(*iface, id, DISPATCH_PROPERTYPUT);
        QCOMPARE(get->enumeration, QLatin1String(enumeration));
        QCOMPARE(get->type, VarType::I4);
        QCOMPARE(put->params.at(0).enumeration, QLatin1String(enumeration));
        QCOMPARE(put->params.at(0).type, VarType::I4);
        // The enumeration named on the accessor must itself exist in the library as an enum type.
        QCOMPARE(lib.find(get->enumeration)->kind, TypeKind::Enum);
    }
    // Color carries no enumeration; it is a plain colour value.
    QVERIFY(findMember(*iface, Colors::DISPID_COLOR, DISPATCH_PROPERTYGET)->enumeration.isEmpty());

    const TypeDesc* events = lib.find(QStringLiteral("__Colors"));
    QStringList eventNames;
    for (const MemberDesc& m : events->members) {
        // Event ids run 1, 2, 3 and so on in the listed order, so the member at index i must carry
        // id i + 1.
        QCOMPARE(m.id, DISPID(eventNames.size() + 1));
        // Every event parameter is by reference, so a handler can change what the control sees
        // afterwards, as mouseOutByReference and keyDownHandlerMayChangeTheKey rely on.
        for (const ParamDesc& p : m.params)
            QVERIFY(p.byRef);
        eventNames << m.name;
    }
    QCOMPARE(eventNames,
        QStringList(
            { "Change", "ChangeCustom", "Click", "DblClick", "FocusHidden", "FocusLost", "KeyDown",
                "KeyPress", "KeyUp", "MouseDown", "MouseMove", "MouseOut", "MouseUp", "PopUp" }));
    // Index 9 is MouseDown. Counting from Change at 0 gives ChangeCustom 1, Click 2, DblClick 3,
    // FocusHidden 4, FocusLost 5, KeyDown 6, KeyPress 7, KeyUp 8, MouseDown 9. Its third parameter
    // is a 4-byte float.
    QCOMPARE(events->members[9].params.at(2).type, VarType::R4);
    // Change passes the new colour in its first parameter.
    QCOMPARE(events->members[0].params.at(0).name, QStringLiteral("sCOLORCHANGED"));
}

void tst_colors::newControl()
{
    HostedControl* c = make();
    QVERIFY(c);
    // The control sizes itself on creation: 1125 by 345 twips is 75 by 23 pixels, against the 100
    // by 30 asked for by kPlace.
    QCOMPARE(c->Width(), 1125);
    QCOMPARE(c->Height(), 345);
    // Palette 4 is the layout listed as OP24X8 in paletteForEveryLayout_data.
    QCOMPARE(c->get(Colors::DISPID_PALETTE)->toInt32(), 4);
    // The cell nearest the colour value 2 (red 2, green 0, blue 0).
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), 0);
    // A new control's caption has three leading spaces. The one loaded in
    // storedControlWithOnlyItsExtent has none.
    QCOMPARE(c->get(Colors::DISPID_CAPTION)->toText(), QStringLiteral("   Button"));
    QCOMPARE(c->get(Colors::DISPID_POPUPENABLED)->toBool(), true);
    QCOMPARE(c->get(Colors::DISPID_SHOWBUTTONCOLOR)->toBool(), true);
    QCOMPARE(c->get(Colors::DISPID_ENABLED)->toBool(), true);
    QCOMPARE(c->get(Colors::DISPID_FOCUSRECT)->toBool(), true);
    QCOMPARE(c->get(Colors::DISPID_BUTTONTYPE)->toInt32(), 1);
    QCOMPARE(c->get(Colors::DISPID_BACKCOLOR)->toInt32(), kButtonFace); // stored untranslated
    // ForeColor comes back resolved through GetSysColor(18), unlike BackColor, which keeps the
    // high-bit form.
    QCOMPARE(c->get(Colors::DISPID_FORECOLOR)->toInt32(), std::int32_t(forms::GetSysColor(18)));
    QCOMPARE(c->get(Colors::DISPID_POSITIONDEFAULT)->toBool(), true);
    QCOMPARE(c->get(Colors::DISPID_ACTIVETEXT)->toText(), QString());
    // The swatch keeps its design fill, pure red, while Color is 0.
    QWidget* swatch = c->findChild<QWidget*>(QStringLiteral("shpCOLOR"));
    QVERIFY(swatch && swatch->isVisible());
    // Pixel (10, 5) lies inside the swatch, so it shows the fill colour and not the border.
    QCOMPARE(swatch->grab().toImage().pixelColor(10, 5), QColor(255, 0, 0));
    // Saved untouched, it stores none of the entries that hold their default (layout, pop-up,
    // pictures; ENABLED comes from its second write, which names none).
    QCOMPARE(keysOf(c->save()),
        QStringList({ "_extentx", "_extenty", "FONT", "SELECTEDCOLOR", "Backcolor", "FORECOLOR",
            "MASKHLIGHTCOLOR", "BUTTONTYPE", "TOOLTIP", "TEXT", "ENABLED", "FOCUSRECT",
            "SHOWPICTURE", "FILLCOLOR", "BackcolorCUST", "ShowButtonCLR" }));

    // By its class identity as well as by its ProgID.
    HostedControl* byClsid
        = HostedControl::create(QStringLiteral("{EEE17B89-4055-4EDF-9C93-0AA96ED4DFF2}"),
            window.get(), kPlace, std::nullopt, "clrCLSID");
    QVERIFY(byClsid);
    // Creation by the CLSID string and by the ProgID yield the same class identity and the same
    // starting Text.
    QCOMPARE(byClsid->clsid(), c->clsid());
    QCOMPARE(byClsid->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
}

void tst_colors::storedControlWithOnlyItsExtent()
{
    // Only the extent is stored, so every other value comes from the load path's defaults. The
    // checks below show these differ from a new control's: Color, BackColor and Caption all
    // change.
    HostedControl* c = make(
        PropertyBag { { "_extentx", std::int32_t(2646) }, { "_extenty", std::int32_t(794) } });
    QVERIFY(c);
    const auto face = std::int32_t(forms::GetSysColor(15));
    QCOMPARE(c->get(Colors::DISPID_PALETTE)->toInt32(), 4);
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
    QCOMPARE(c->get(Colors::DISPID_CAPTION)->toText(), QStringLiteral("Button"));
    // After a load Color is the resolved button face, where a new control has 0.
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), face);
    QCOMPARE(c->get(Colors::DISPID_BACKCOLOR)->toInt32(), face);
    // MaskHLightColor keeps the high-bit form even though Color and BackColor are resolved.
    QCOMPARE(c->get(Colors::DISPID_MASKHLIGHTCOLOR)->toInt32(), kButtonFace);
    QCOMPARE(c->get(Colors::DISPID_PICTUREVISIBLE)->toBool(), false);
}

void tst_colors::everyProperty_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Variant>("value");
    QTest::addColumn<int>("readBack"); // the member to read it back from
    // The PropertyChanged keys expected after the write, in order. The list is empty for members
    // that raise none.
    QTest::addColumn<QStringList>("notices");
    auto row = [](const char* name, DISPID id, const Variant& v, DISPID readBack,
                   const QStringList& notices) {
        QTest::newRow(name) << int(id) << v << int(readBack) << notices;
    };
    row("BackColor", Colors::DISPID_BACKCOLOR, rgb(1, 2, 3), Colors::DISPID_BACKCOLOR,
        { "Backcolor" });
    row("BackcolorCustom", Colors::DISPID_BACKCOLORCUSTOM, true, Colors::DISPID_BACKCOLORCUSTOM,
        { "BackcolorCUST" });
    // bMOUSEPOSLOC and MousePosn are read back through each other, so the two ids share one value.
    // Neither raises a notice.
    row("bMOUSEPOSLOC", Colors::DISPID_MOUSEPOSLOC, true, Colors::DISPID_MOUSEPOSN, {});
    row("MousePosn", Colors::DISPID_MOUSEPOSN, true, Colors::DISPID_MOUSEPOSLOC, {});
    row("bPOSITIONDEFAULT", Colors::DISPID_POSITIONDEFAULT, false, Colors::DISPID_POSITIONDEFAULT,
        {});
    row("ButtonType", Colors::DISPID_BUTTONTYPE, std::int32_t(13), Colors::DISPID_BUTTONTYPE,
        { "BUTTONTYPE" });
    // Caption reports its change under TEXT, the key it is saved under, not under CAPTION.
    row("Caption", Colors::DISPID_CAPTION, "&Red", Colors::DISPID_CAPTION, { "TEXT" });
    // Color reports FILLCOLOR, the bag key for the swatch colour.
    row("Color", Colors::DISPID_COLOR, rgb(0, 255, 0), Colors::DISPID_COLOR, { "FILLCOLOR" });
    row("Enabled", Colors::DISPID_ENABLED, false, Colors::DISPID_ENABLED, { "ENABLED" });
    row("FocusRect", Colors::DISPID_FOCUSRECT, false, Colors::DISPID_FOCUSRECT, { "FOCUSRECT" });
    row("ForeColor", Colors::DISPID_FORECOLOR, rgb(9, 8, 7), Colors::DISPID_FORECOLOR,
        { "FORECOLOR" });
    row("MaskHLightColor", Colors::DISPID_MASKHLIGHTCOLOR, std::int32_t(0x123456),
        Colors::DISPID_MASKHLIGHTCOLOR, { "MASKHLIGHTCOLOR" });
    // Palette 9 is OP16X8X6, one of the shaded layouts.
    row("Palette", Colors::DISPID_PALETTE, std::int32_t(9), Colors::DISPID_PALETTE, { "Palette" });
    row("PictureVisible", Colors::DISPID_PICTUREVISIBLE, true, Colors::DISPID_PICTUREVISIBLE,
        { "PICTUREVisible" });
    row("PopupEnabled", Colors::DISPID_POPUPENABLED, false, Colors::DISPID_POPUPENABLED,
        { "POPUPENABLED" });
    row("ShowButtonColor", Colors::DISPID_SHOWBUTTONCOLOR, false, Colors::DISPID_SHOWBUTTONCOLOR,
        { "ShowButtonCLR" });
    // Font and the two pictures are object values. everyProperty checks that a plain put refuses
    // them before setting them with putRef.
    row("Font", Colors::DISPID_FONT, Variant(makeFontObject(QFont(QStringLiteral("DejaVu Sans")))),
        Colors::DISPID_FONT, { "FONT" });
    row("Picture", Colors::DISPID_PICTURE, Variant(makePictureObject(QPixmap(18, 18))),
        Colors::DISPID_PICTURE, { "PICTURE" });
    row("PictureDisabled", Colors::DISPID_PICTUREDISABLED,
        Variant(makePictureObject(QPixmap(11, 11))), Colors::DISPID_PICTUREDISABLED,
        { "PICTUREDISABLED" });
}

void tst_colors::everyProperty()
{
    QFETCH(int, id);
    QFETCH(Variant, value);
    QFETCH(int, readBack);
    QFETCH(QStringList, notices);
    HostedControl* c = make();
    QVERIFY(c);
    // Drops any notices raised while the control was created.
    notified.clear();
    // Objects are set by reference, and only so.
    const bool object = value.type() == VarType::Font || value.type() == VarType::Picture;
    if (object)
        QVERIFY(!c->put(DISPID(id), value));
    QVERIFY(object ? c->putRef(DISPID(id), value) : c->put(DISPID(id), value));
    const auto read = c->get(DISPID(readBack));
    QVERIFY(read);
    // The value must match and so must its variant type, so a put may not store a boolean as an
    // integer or similar.
    QVERIFY(*read == value);
    QCOMPARE(read->type(), value.type());
    QCOMPARE(notified, notices);
}

void tst_colors::readOnlyMembers()
{
    HostedControl* c = make();
    QVERIFY(c);
    // None of these four has a put, so each write fails whatever the value.
    for (DISPID id : { Colors::DISPID_ACTIVECOLOR, Colors::DISPID_ACTIVETEXT, Colors::DISPID_TEXT,
             Colors::DISPID_HWND })
        QVERIFY(!c->put(id, Variant(std::int32_t(1))));
    Arguments none;
    // A put with no argument is refused with DISP_E_BADPARAMCOUNT.
    QCOMPARE(
        c->Invoke(Colors::DISPID_COLOR, DISPATCH_PROPERTYPUT, none, nullptr), DISP_E_BADPARAMCOUNT);
    Arguments word { Variant("red") };
    // A string where Color expects a number is refused with DISP_E_TYPEMISMATCH, not converted.
    QCOMPARE(
        c->Invoke(Colors::DISPID_COLOR, DISPATCH_PROPERTYPUT, word, nullptr), DISP_E_TYPEMISMATCH);
    // By name, as late binding calls them.
    QVERIFY(c->put(QStringLiteral("caption"), Variant("x")));
    // Written as "caption" and read as "CAPTION": name matching ignores case in both directions.
    QCOMPARE(c->get(QStringLiteral("CAPTION"))->toText(), QStringLiteral("x"));
    // A Caption write leaves Text, the colour's name, unchanged.
    QCOMPARE(c->get(QStringLiteral("Text"))->toText(), QStringLiteral("EARTH RED"));
}

void tst_colors::colorChangesTheSwatchNotTheText()
{
    HostedControl* c = make();
    QVERIFY(c);
    // Writing Color repaints the swatch but does not recompute the name, so Text stays EARTH RED.
    QVERIFY(c->put(Colors::DISPID_COLOR, rgb(0, 255, 0)));
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), rgb(0, 255, 0));
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
    QWidget* swatch = c->findChild<QWidget*>(QStringLiteral("shpCOLOR"));
    // The same pixel that newControl found red is now green.
    QCOMPARE(swatch->grab().toImage().pixelColor(10, 5), QColor(0, 255, 0));
}

void tst_colors::customBackColorTakesTheButtonFace()
{
    HostedControl* c = make();
    QVERIFY(c);
    // With BackcolorCustom on, a BackColor write is replaced by the resolved face colour
    // GetSysColor(15), not by the value given.
    QVERIFY(c->put(Colors::DISPID_BACKCOLORCUSTOM, true));
    QVERIFY(c->put(Colors::DISPID_BACKCOLOR, rgb(1, 2, 3)));
    QCOMPARE(c->get(Colors::DISPID_BACKCOLOR)->toInt32(), std::int32_t(forms::GetSysColor(15)));
    QVERIFY(c->put(Colors::DISPID_BACKCOLORCUSTOM, false));
    // With BackcolorCustom off, the value given is kept and also reaches the main button's
    // palette.
    QVERIFY(c->put(Colors::DISPID_BACKCOLOR, rgb(1, 2, 3)));
    QCOMPARE(c->get(Colors::DISPID_BACKCOLOR)->toInt32(), rgb(1, 2, 3));
    QCOMPARE(
        c->findChild<QPushButton*>(QStringLiteral("cmdMAINBTN"))->palette().color(QPalette::Button),
        QColor(1, 2, 3));
}

void tst_colors::paletteForEveryLayout_data()
{
    // The selection RGB(60, 90, 120) (hue 140, saturation 80, luminance 84) moves to the nearest
    // cell of each layout; in the shaded layouts the shades of the cell of nearest hue count too.
    QTest::addColumn<int>("palette");
    QTest::addColumn<QString>("text");
    // Layouts are numbered 0 to 11, one row each. 12 is the first value that
    // paletteOutsideTheLayoutsIsRefused shows refused.
    QTest::newRow("OP8X2") << 0 << "GRAY";
    QTest::newRow("OP9X3") << 1 << "CHARCOAL";
    QTest::newRow("OP8X8") << 2 << "DARK GRAY";
    QTest::newRow("OP16X8") << 3 << "DARK GRAY";
    QTest::newRow("OP24X8") << 4 << "DEEP AZURE";
    QTest::newRow("OP24X10") << 5 << "DEEP AZURE";
    QTest::newRow("OP8X4X4") << 6 << "DARK CYAN";
    QTest::newRow("OP8X8X6") << 7 << "DEEP CYAN";
    QTest::newRow("OP12X6X6") << 8 << "DEEP TEAL";
    QTest::newRow("OP16X8X6") << 9 << "DEEP TEAL";
    QTest::newRow("OP24X8X6") << 10 << "DEEP AZURE";
    QTest::newRow("OP32X8X6") << 11 << "DEEP AZURE";
}

void tst_colors::paletteForEveryLayout()
{
    QFETCH(int, palette);
    QFETCH(QString, text);
    HostedControl* c = make();
    QVERIFY(c);
    // The colour is chosen first. Switching the layout then derives Text again from the new
    // layout's cells, while Color keeps the exact value.
    QVERIFY(c->put(Colors::DISPID_COLOR, rgb(60, 90, 120)));
    // Clears the Color notice so that only the Palette write is counted.
    notified.clear();
    QVERIFY(c->put(Colors::DISPID_PALETTE, std::int32_t(palette)));
    QCOMPARE(c->get(Colors::DISPID_PALETTE)->toInt32(), palette);
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), text);
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), rgb(60, 90, 120));
    // Exactly one notice arrives; re-deriving Text raises nothing of its own.
    QCOMPARE(notified, QStringList({ "Palette" }));
}

void tst_colors::paletteOutsideTheLayoutsIsRefused()
{
    HostedControl* c = make();
    QVERIFY(c);
    // Starts from 9, not the default 4, so a refused write shows up as the value staying 9.
    QVERIFY(c->put(Colors::DISPID_PALETTE, std::int32_t(9)));
    // Each value lies outside 0 to 11. Every put fails and the layout does not move.
    for (std::int32_t bad : { -1, 12, 1000 }) {
        QVERIFY(!c->put(Colors::DISPID_PALETTE, bad));
        QCOMPARE(c->get(Colors::DISPID_PALETTE)->toInt32(), 9);
    }
    // A stored one keeps the layout a load would otherwise choose.
    HostedControl* stored = make(PropertyBag { { "Palette", std::int32_t(77) } });
    QVERIFY(stored);
    // 77 is out of range, so the load falls back to layout 4 and its default name.
    QCOMPARE(stored->get(Colors::DISPID_PALETTE)->toInt32(), 4);
    QCOMPARE(stored->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
}

void tst_colors::accessKeys_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    // A single & marks the next character, returned in lower case.
    QTest::newRow("&Red") << "&Red"
                          << "r";
    // && is a literal ampersand and marks nothing.
    QTest::newRow("R&&D") << "R&&D" << QString();
    // The literal && is skipped first, and then &c marks c.
    QTest::newRow("A&&B&c") << "A&&B&c"
                            << "c";
    QTest::newRow("A&&B&&c") << "A&&B&&c" << QString();
    // An & with nothing after it marks nothing, whether alone or at the end of the caption.
    QTest::newRow("lone &") << "&" << QString();
    QTest::newRow("lone x") << "x" << QString();
    QTest::newRow("& at the end") << "Red&" << QString();
    QTest::newRow("&& then & at the end") << "R&&D&" << QString();
    QTest::newRow("empty") << "" << QString();
}

void tst_colors::accessKeys()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    // AccessKeysOf is a free function, tested here without any control.
    QCOMPARE(cvocx::AccessKeysOf(caption), key);
}

void tst_colors::accessKeyOpensThePanel()
{
    HostedControl* c = make();
    QVERIFY(c);
    QWidget* panel = c->findChild<QWidget*>(QStringLiteral("picDROPDOWNPANEL"));
    QVERIFY(panel);
    // The window must be active before Alt shortcuts reach it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(c->put(Colors::DISPID_CAPTION, "A&&B&c"));
    // B follows the literal &&, so Alt+B is not a key and the panel stays shut.
    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(!panel->isVisible());
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    QVERIFY(panel->isVisible());
    // HidePopUp closes the panel that Alt+C opened.
    QVERIFY(c->call(Colors::DISPID_HIDEPOPUP));
    QVERIFY(!panel->isVisible());
    // "R&&D" has no key, so Alt+D does nothing. Alt+C, the old key, no longer opens the panel
    // either.
    QVERIFY(c->put(Colors::DISPID_CAPTION, "R&&D"));
    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    QVERIFY(!panel->isVisible());
}

void tst_colors::sharedAccessKeyMovesTheFocus_data()
{
    // The second owner's caption. A "push button " prefix selects a plain QPushButton instead of a
    // second control.
    QTest::addColumn<QString>("other"); // the second owner of Alt+R
    QTest::newRow("two colour buttons") << "&Rose";
    QTest::newRow("a colour button and a push button") << "push button &Rename";
}

void tst_colors::sharedAccessKeyMovesTheFocus()
{
    QFETCH(QString, other);
    HostedControl* red = make();
    QVERIFY(red);
    QVERIFY(red->put(Colors::DISPID_CAPTION, "&Red"));
    QWidget* redButton = red->findChild<QPushButton*>(QStringLiteral("cmdMAINBTN"));
    QWidget* otherButton = nullptr;
    HostedControl* rose = nullptr;
    int pushed = 0;
    if (other.startsWith(QLatin1String("push button"))) {
        // mid(12) drops the 12 characters of "push button ", leaving "&Rename".
        auto* push = new QPushButton(other.mid(12), window.get());
        push->setGeometry(10, 10, 80, 24);
        push->show();
        connect(push, &QPushButton::clicked, this, [&pushed] { ++pushed; });
        otherButton = push;
    } else {
        // The second colour button sits 1500 twips lower than the first, so the two don't overlap.
        rose = HostedControl::create(QStringLiteral("cv_ocxcontrols.Colors"), window.get(),
            QRect(1500, 3000, 1500, 450), std::nullopt, "clrROSE");
        QVERIFY(rose);
        QVERIFY(rose->put(Colors::DISPID_CAPTION, other));
        otherButton = rose->findChild<QPushButton*>(QStringLiteral("cmdMAINBTN"));
    }
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Each press moves the focus to the next owner of the key; neither acts on it.
    QWidget* previous = nullptr;
    // Four presses with two owners: focus must alternate on each press and never stay on the
    // previous widget, whichever one it starts on.
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(now == redButton || now == otherButton, qPrintable(QString::number(press)));
        QVERIFY(now != previous);
        previous = now;
    }
    // Neither colour button opened its panel, and the push button was never clicked.
    for (HostedControl* c : { red, rose })
        if (c)
            QVERIFY(!c->findChild<QWidget*>(QStringLiteral("picDROPDOWNPANEL"))->isVisible());
    QCOMPARE(pushed, 0);
}

void tst_colors::bagRoundTrip()
{
    HostedControl* c = make();
    QVERIFY(c);
    // Each value set here differs from the default, so the save must write it.
    QVERIFY(c->put(Colors::DISPID_PALETTE, std::int32_t(9)));
    QVERIFY(c->put(Colors::DISPID_COLOR, rgb(255, 128, 128)));
    QVERIFY(c->put(Colors::DISPID_CAPTION, "&Red"));
    QVERIFY(c->put(Colors::DISPID_MASKHLIGHTCOLOR, std::int32_t(0x123456)));
    QVERIFY(c->put(Colors::DISPID_BUTTONTYPE, std::int32_t(7)));
    QVERIFY(c->put(Colors::DISPID_FORECOLOR, rgb(10, 20, 30)));
    QVERIFY(c->put(Colors::DISPID_BACKCOLOR, rgb(200, 210, 220)));
    QVERIFY(c->put(Colors::DISPID_POPUPENABLED, false));
    QVERIFY(c->put(Colors::DISPID_SHOWBUTTONCOLOR, false));
    QVERIFY(c->put(Colors::DISPID_FOCUSRECT, false));
    QVERIFY(c->putRef(Colors::DISPID_PICTURE, Variant(makePictureObject(QPixmap(18, 18)))));
    const PropertyBag first = c->save();

    // Loading the first save must restore the set values.
    HostedControl* loaded = make(first);
    QVERIFY(loaded);
    QCOMPARE(loaded->get(Colors::DISPID_MASKHLIGHTCOLOR)->toInt32(), 0x123456);
    QCOMPARE(loaded->get(Colors::DISPID_PALETTE)->toInt32(), 9);
    QCOMPARE(loaded->get(Colors::DISPID_CAPTION)->toText(), QStringLiteral("&Red"));
    QCOMPARE(loaded->get(Colors::DISPID_COLOR)->toInt32(), rgb(255, 128, 128));
    const PropertyBag second = loaded->save();
    // Both saves write the same keys in the same order.
    QCOMPARE(keysOf(second), keysOf(first));
    // The extent is the container's: the loaded control stands where the test put it.
    for (std::size_t i = 2; i < first.entries().size(); ++i) {
        const auto& [key, value] = first.entries()[i];
        QVERIFY2(second.entries()[i].second == value, qPrintable(key));
        // The variant type must survive the round trip as well as the value.
        QCOMPARE(second.entries()[i].second.type(), value.type());
    }
}

void tst_colors::bagWritesKeysInOrder()
{
    HostedControl* c = make();
    QVERIFY(c);
    // 2 differs from the default 4, so Palette is written, between FORECOLOR and MASKHLIGHTCOLOR.
    QVERIFY(c->put(Colors::DISPID_PALETTE, std::int32_t(2)));
    const PropertyBag bag = c->save();
    // Defaults named by the first writes are left out (Palette 2 isn't one, nor the mask colour
    // 0 of a new control); the second writes of FONT, Backcolor, FORECOLOR and ENABLED replace the
    // first in place.
    QCOMPARE(keysOf(bag),
        QStringList({ "_extentx", "_extenty", "FONT", "SELECTEDCOLOR", "Backcolor", "FORECOLOR",
            "Palette", "MASKHLIGHTCOLOR", "BUTTONTYPE", "TOOLTIP", "TEXT", "ENABLED", "FOCUSRECT",
            "SHOWPICTURE", "FILLCOLOR", "BackcolorCUST", "ShowButtonCLR" }));
    // The stored Backcolor keeps the high-bit face form.
    QCOMPARE(bag.value(QStringLiteral("Backcolor"))->toInt32(), kButtonFace);
    // ENABLED is stored as a boolean variant.
    QCOMPARE(bag.value(QStringLiteral("ENABLED"))->type(), VarType::Bool);
    QCOMPARE(bag.value(QStringLiteral("TEXT"))->toText(), QStringLiteral("   Button"));
    // A new control's swatch colour 0 is still written as FILLCOLOR.
    QCOMPARE(bag.value(QStringLiteral("FILLCOLOR"))->toInt32(), 0);
    QCOMPARE(bag.value(QStringLiteral("FONT"))->type(), VarType::Font);
    QCOMPARE(bag.value(QStringLiteral("MASKHLIGHTCOLOR"))->toInt32(), 0);
}

void tst_colors::selectionByTwoIsNotStored()
{
    HostedControl* c = make();
    QVERIFY(c);
    // The value 2 is the selection a new control starts with, whose nearest cell is EARTH RED.
    // Saving it therefore leaves SELECTEDCOLOR out.
    QVERIFY(c->put(Colors::DISPID_COLOR, std::int32_t(2)));
    const PropertyBag bag = c->save();
    QVERIFY(!bag.contains(QStringLiteral("SELECTEDCOLOR")));
    HostedControl* loaded = make(bag);
    // After loading, Text comes from the default selection and Color comes back as 2.
    QCOMPARE(loaded->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
    QCOMPARE(loaded->get(Colors::DISPID_COLOR)->toInt32(), 2);
}

void tst_colors::textFromSelectedColorColorFromFillColor()
{
    HostedControl* c = make(PropertyBag {
        { "SELECTEDCOLOR", rgb(255, 0, 0) }, { "FILLCOLOR", rgb(0, 0, 255) }, { "palette", 0 } });
    QVERIFY(c);
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("RED"));
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), rgb(0, 0, 255));
    // Saving writes the swatch's colour as the selection.
    QCOMPARE(c->save().value(QStringLiteral("SELECTEDCOLOR"))->toInt32(), rgb(0, 0, 255));
}

void tst_colors::windowHandleIsItsLowHalf()
{
    // Only the low 32 bits are kept: 0x180000001 becomes 0x80000001, which reads as a negative
    // int32.
    QCOMPARE(cvocx::WindowHandle32(0), 0);
    QCOMPARE(cvocx::WindowHandle32(0x2A00007), 0x2A00007);
    QCOMPARE(cvocx::WindowHandle32(quintptr(0x180000001ull)), std::int32_t(0x80000001u));
    HostedControl* c = make();
    QVERIFY(c);
    QWidget* w = c->control()->Window();
    // Before winId() is called, the handle follows internalWinId().
    QCOMPARE(c->get(Colors::DISPID_HWND)->toInt32(), cvocx::WindowHandle32(w->internalWinId()));
    const WId id = w->winId(); // now a native window of its own
    // After winId() makes the window native, the handle follows the new id.
    QCOMPARE(c->get(Colors::DISPID_HWND)->toInt32(), cvocx::WindowHandle32(id));
}

void tst_colors::mouseOutByReference()
{
    HostedControl* c = make();
    QVERIFY(c);
    QList<float> seen;
    c->onEvent(QStringLiteral("MouseOut"), this, [&](int, Arguments& args) {
        // -99 marks a value that failed to convert to float.
        seen << args[2].toFloat().value_or(-99);
        // Writing through the reference changes x in the caller.
        args[2].assign(Variant(float(7.5))); // the caller's X comes back changed
    });
    // Locals passed byRef, so the handler's write to the third argument lands in x.
    Variant button(std::int16_t(0)), shift(std::int16_t(0)), x(float(-5)), y(float(3));
    QVERIFY(c->call(Colors::DISPID_USERCONTROLMOUSEOUT,
        { Variant::byRef(&button), Variant::byRef(&shift), Variant::byRef(&x),
            Variant::byRef(&y) }));
    // The handler ran once and saw the caller's -5.
    QCOMPARE(seen, QList<float>({ -5.0f }));
    QCOMPARE(x.toFloat(), 7.5f);
    // After the call MousePosn reads false.
    QCOMPARE(c->get(Colors::DISPID_MOUSEPOSN)->toBool(), false);
    Variant text("not a number");
    // A string in the first slot makes the whole call fail.
    QVERIFY(!c->call(Colors::DISPID_USERCONTROLMOUSEOUT,
        { Variant::byRef(&text), Variant::byRef(&shift), Variant::byRef(&x), Variant::byRef(&y) }));
}

QTEST_MAIN(tst_colors)
#include "tst_colors.moc"
