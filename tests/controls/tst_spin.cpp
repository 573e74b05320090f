// The spin box Spin, created from the real library by its ProgID and driven as a host drives
// it: by dispatch id, through its property bag, and by keys and clicks on its text box and
// arrows, with every event it raises recorded in order.
#include "controls/base/TypeLibrary.h"
#include "controls/base/mod_LIBRARY.h"
#include "controls/spin/UpDown.h"
#include "platform/com/Host.h"
#include "support/TestProfile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

using namespace com;
using cvocx::UpDown;

// Lets Variant be the type of a QTest data column, as in everyPropertyByDispatch_data and
// refusedValuesKeepTheProperty_data; addColumn<Variant> and QFETCH need it.
Q_DECLARE_METATYPE(com::Variant)

namespace {
// Dispatch ids through which put, get, call and idOfName address the control's members;
// typeLibraryDescribesTheControl checks the same values against the type library row by row.
constexpr DISPID kAlignment = 0x6803000E;
constexpr DISPID kAllowArrowKeys = 0x6803000D;
constexpr DISPID kAllowDecpoint = 0x6803000C;
constexpr DISPID kBackColor = 0x6803000B;
constexpr DISPID kBorderStyle = 0x6803000A;
constexpr DISPID kBuddyAlignment = 0x68030009;
// DecimalpointCheck, KeyLock and Refresh are methods, reached with call() rather than put or get.
constexpr DISPID kDecimalpointCheck = 0x6003000F;
constexpr DISPID kEnabled = 0x68030008;
// Unlike the others, Font takes only putRef and not put, so its id is also used to prove that a
// plain put is refused.
constexpr DISPID kFont = -512;
constexpr DISPID kForeColor = 0x68030007;
constexpr DISPID kInterval = 0x68030006;
constexpr DISPID kKeyLock = 0x60030010;
constexpr DISPID kMax = 0x68030005;
constexpr DISPID kMaxLength = 0x68030004;
constexpr DISPID kMin = 0x68030003;
constexpr DISPID kRefresh = 0x60030011;
constexpr DISPID kSyncBuddy = 0x68030002;
constexpr DISPID kText = 0x68030001;
constexpr DISPID kThousandsSeparator = 0x68030000;

// In twips, at 15 twips per pixel: 2805 / 15 = 187 and 555 / 15 = 37. The mouse event coordinates
// below are scaled by the same factor.
const QRect kPlace(1500, 1500, 2805, 555); // the design size, 187 by 37 pixels
// Set as the palette's Button colour in initTestCase; the disabled blend takes its colour from it.
const QColor kButtonFace(212, 208, 200);
// Worked out per channel as face * 140/255 + 255 * 115/255: 212 gives 116.4 + 115 ≈ 231, 208 gives
// 229.2 ≈ 229, and 200 gives 224.8 ≈ 225.
const QColor kDisabledBack(231, 229, 225); // 140/255 of the button face over white

// Indexed by event id, following the ids that typeLibraryDescribesTheControl checks (1 Change
// through 11 UpClick), so slot 0 stays empty.
const char* const kEventNames[] = { "", "Change", "Click", "DblClick", "DownClick", "KeyDown",
    "KeyPress", "KeyUp", "MouseDown", "MouseMove", "MouseUp", "UpClick" };

// Forces a 32-bit Variant so that a plain int literal becomes an I4 value; everyPropertyByDispatch
// compares the type that comes back as well as the value.
Variant i32(std::int32_t v) { return Variant(v); }
} // namespace

// A bag that records the order of the control's reads.
class RecordingBag final : public RefCounted<IPropertyBag> {
public:
    // Answers through queryInterfaces for IPropertyBag, so the control's Load can ask this bag for
    // its property bag interface.
    HRESULT QueryInterface(const Guid& iid, void** out) override
    {
        return queryInterfaces<IPropertyBag>(this, iid, out);
    }
    // Every asked-for name is logged before the lookup, so the log holds keys missing from the bag
    // too. A missing key gives E_INVALIDARG, yet readsInOrderWithTheirDefaults still expects Load
    // to return S_OK and the control to fall back to its defaults.
    HRESULT Read(const QString& name, Variant* value) override
    {
        reads << name;
        // The test stores "backcolor" and "TEXT" while the control asks for "Backcolor" and
        // "Text", so this lookup has to match without regard to case for those values to load.
        const auto v = bag.value(name);
        if (!v)
            return E_INVALIDARG;
        *value = *v;
        return S_OK;
    }
    // Writes are stored but not logged; only the order of reads is checked.
    HRESULT Write(const QString& name, const Variant& value) override
    {
        bag.set(name, value);
        return S_OK;
    }
    PropertyBag bag;
    // Names in the order the control asked for them, repeats included.
    QStringList reads;
};

// init gives each test function a fresh, active window; every control made by make() is its child
// and goes away with it in cleanup.
class tst_spin : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs once; init and cleanup run around every test function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void createdByProgIdAndClassId();
    void typeLibraryDescribesTheControl();
    void eventsPassTheirArgumentsByReference();
    void everyPropertyByDispatch_data();
    void everyPropertyByDispatch();
    void refusedValuesKeepTheProperty_data();
    void refusedValuesKeepTheProperty();
    void methodsByDispatch();
    void fontIsSetByReference();
    void newControlShowsTheDesignValues();
    void bagWithoutKeysGivesTheDefaults();
    void bagRoundTrip();
    void syncBuddyTrueSurvivesSaveAndLoad();
    void readsInOrderWithTheirDefaults();
    void badBagValueLeavesItsPartAndTheRestIsRead();
    void disabledLook();
    void storedDisabledLoadsWithItsStoredColour();
    void layout();
    void keyFilter_data();
    void keyFilter();
    void stepping_data();
    void stepping();
    void steppingUnderDecimalComma_data();
    void steppingUnderDecimalComma();
    void stepByKeyPutsTheCaretAtTheStartAndTheHostSeesTheKey();
    void focusLoss_data();
    void focusLoss();
    void mouseEventsInOrder();
    void wheelStepsOnlyWithArrowKeysAllowed();
    void maxLengthLimitsTypingNotTheControlsOwnWrites();

private:
    // Passing std::nullopt creates a new control with its design values (Tahoma 8.25, system back
    // colour). Passing a bag, even an empty one, loads from it, and missing keys then take the
    // load defaults, such as the container's font.
    HostedControl* make(const std::optional<PropertyBag>& bag = PropertyBag {});
    // The control's own window. Its children (border, frame, strip, arrows, text box) are found by
    // object name.
    QWidget* surface(HostedControl* c) { return c->control()->Window(); }
    QLineEdit* text(HostedControl* c) { return c->findChild<QLineEdit*>("txtUPDOWN"); }
    QWidget* part(HostedControl* c, const char* name) { return c->findChild<QWidget*>(name); }
    // grab() renders the surface together with its children, so the colour returned is what a user
    // sees at that point, not just one widget's own background.
    QColor pixel(HostedControl* c, QPoint at)
    {
        return surface(c)->grab().toImage().pixelColor(at);
    }
    // Presses an arrow of the control as a user does.
    void clickArrow(HostedControl* c, bool up);
    // Keeps only Change and the events ending in "Click" (Click, DblClick, UpClick, DownClick) and
    // drops the key and mouse events, so the stepping rows list only the step itself.
    QStringList stepEvents() const;

    TestProfile profile;
    // Owns every control made in a test, together with elsewhere; reset in cleanup.
    std::unique_ptr<QWidget> window;
    // A second focus target outside the control, so focus can leave it; stepping and focusLoss
    // depend on this.
    QLineEdit* elsewhere = nullptr;
    // One entry per raised event, in order: the name, the text box's text for Change, then each
    // argument as text.
    QStringList events;
    // Property names from PropertyChanged, in the order they were notified.
    QStringList changed;
    // What a host's KeyPress handler puts into KeyAscii (-1: leaves it).
    int hostKeyAscii = -1;
};

void tst_spin::initTestCase()
{
    // Pins the palette so the pixel checks do not depend on the desktop theme: buttons use
    // kButtonFace and the base is white.
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Button, kButtonFace);
    p.setColor(QPalette::Base, Qt::white);
    QApplication::setPalette(p);
}

void tst_spin::init()
{
    // The window is sized large enough for the control at kPlace plus elsewhere at y 250.
    window = std::make_unique<QWidget>();
    window->resize(500, 300);
    elsewhere = new QLineEdit(window.get());
    elsewhere->setGeometry(10, 250, 100, 24);
    window->show();
    // The focus, key and wheel tests need a shown, active window, so setup waits for it to be
    // exposed and then activated.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The recorders are test members, so they are cleared here instead of carrying over from the
    // last test.
    events.clear();
    changed.clear();
    hostKeyAscii = -1;
}

void tst_spin::cleanup()
{
    // Deleting the window deletes the controls too. The locale goes back to C because
    // steppingUnderDecimalComma switches the default to German.
    window.reset();
    QLocale::setDefault(QLocale::c());
}

HostedControl* tst_spin::make(const std::optional<PropertyBag>& bag)
{
    HRESULT hr = E_FAIL;
    // Created under the ProgID with the name udnTEST. hr receives the creation result, and a
    // failure returns nullptr, which each test catches with QVERIFY.
    auto* c = HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Spin"), window.get(), kPlace, bag, "udnTEST", -1, &hr);
    if (!c)
        return nullptr;
    // Formats each event for the events list. A KeyPress for the 5 key gives "KeyPress 53"; a
    // Change after typing 5 after "1" gives "Change 15".
    connect(c, &HostedControl::Event, this, [this, c](int, int id, Arguments* args) {
        QString e = QString::fromLatin1(kEventNames[id]);
        if (id == 1)
            e += QLatin1Char(' ') + text(c)->text();
        for (const Variant& a : *args)
            e += QLatin1Char(' ') + *a.toText();
        events << e;
        // Writing back into argument 0 works only because event arguments come by reference (see
        // eventsPassTheirArgumentsByReference). The value is 16 bits wide because the type library
        // gives KeyAscii as I2.
        if (id == 6 && hostKeyAscii >= 0)
            (*args)[0].assign(Variant(std::int16_t(hostKeyAscii)));
    });
    // Records each property-change notification so tests can check which names were raised and in
    // what order.
    connect(c, &HostedControl::PropertyChanged, this, [this](const QString& k) { changed << k; });
    return c;
}

// Aims at the middle of the arrow column at udnCTRL's right edge, a quarter down for the upper
// arrow and three quarters down for the lower one. With height 33 that gives y 8 or y 24. The
// click goes to the child widget found there, in that child's own coordinates.
void tst_spin::clickArrow(HostedControl* c, bool up)
{
    QWidget* udn = part(c, "udnCTRL");
    const int x = udn->width() - UpDown::kArrowWidth / 2;
    const int y = up ? udn->height() / 4 : udn->height() * 3 / 4;
    QWidget* target = udn->childAt(x, y);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(udn, QPoint(x, y)));
}

QStringList tst_spin::stepEvents() const
{
    QStringList out;
    for (const QString& e : events)
        if (e.startsWith(QLatin1String("Change")) || e.endsWith(QLatin1String("Click")))
            out << e;
    return out;
}

void tst_spin::createdByProgIdAndClassId()
{
    // By ProgID with an empty bag, so it loads defaults.
    QVERIFY(make());
    HRESULT hr = E_FAIL;
    // By class id and with no bag, so the new control shows the design Text "1".
    auto* byId = HostedControl::create(QStringLiteral("{75D3E93A-B635-49FF-9539-7117E1A61569}"),
        window.get(), kPlace, std::nullopt, "udnOTHER", -1, &hr);
    QVERIFY(byId);
    QCOMPARE(hr, S_OK);
    QCOMPARE(byId->clsid(), guid("{75D3E93A-B635-49FF-9539-7117E1A61569}"));
    QCOMPARE(byId->get(kText)->toText(), QStringLiteral("1"));
    std::uint32_t status = 0;
    // The misc status flags are compared as one fixed value.
    QCOMPARE(byId->control()->GetMiscStatus(&status), S_OK);
    QCOMPARE(status, 0x20191u);
}

void tst_spin::typeLibraryDescribesTheControl()
{
    const TypeDesc* spin = cvocx::typeLibrary().find(QStringLiteral("_Spin"));
    QVERIFY(spin);
    QCOMPARE(spin->guid, guid("{42773121-1B8D-4900-B0C3-9E93C163FF7E}"));
    struct Row {
        const char* name;
        DISPID id;
        VarType type;
        const char* help;
    };
    // Each property needs both a get and a put of the same name, type and help string. For Font
    // the setter is a putref, chosen at 467.
    const Row properties[] = {
        { "Alignment", 0x6803000E, VarType::I4,
            "Returns/sets the alignment of a Check box or Option Button, or a control's text." },
        { "AllowArrowKeys", 0x6803000D, VarType::Bool,
            "Returns/sets whether or not the up and down arrow keys or mouse wheel can be used to "
            "increment/decrement the position." },
        { "AllowDecpoint", 0x6803000C, VarType::Bool, "Allow use of Decimal point." },
        { "BackColor", 0x6803000B, VarType::I4,
            "Returns/sets the background color used to display text and graphics in an object." },
        { "BorderStyle", 0x6803000A, VarType::I4, "Returns/sets the border style for an object." },
        { "BuddyAlignment", 0x68030009, VarType::I4,
            "Returns the alignment of the up-down control relative to its buddy." },
        { "Enabled", 0x68030008, VarType::Bool,
            "Returns/sets a value that determines whether an object can respond to "
            "user-generated events." },
        { "Font", -512, VarType::Font, "Returns a Font object." },
        { "ForeColor", 0x68030007, VarType::I4,
            "Returns/sets the foreground color used to display text and graphics in an object." },
        { "Interval", 0x68030006, VarType::R8, "Returns/sets the amount of change." },
        { "Max", 0x68030005, VarType::I4, "Returns/sets the maximum value to change to." },
        { "MaxLength", 0x68030004, VarType::I4,
            "Returns/sets the maximum number of characters that can be entered in a control." },
        { "Min", 0x68030003, VarType::I4, "Returns/sets the minimum value for the control." },
        { "SyncBuddy", 0x68030002, VarType::Bool,
            "Returns/sets whether or not the control synchronizes it's current value with it's "
            "buddy." },
        { "Text", 0x68030001, VarType::BStr, "Returns/sets the text contained in the control." },
        { "ThousandsSeparator", 0x68030000, VarType::Bool,
            "Returns/sets whether or not thousands separators are used when setting the buddy's "
            "text." },
    };
    for (const Row& r : properties) {
        const MemberDesc* get = findMember(*spin, r.id, DISPATCH_PROPERTYGET);
        const std::uint16_t putKind
            = r.type == VarType::Font ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
        const MemberDesc* put = findMember(*spin, r.id, putKind);
        QVERIFY2(get && put, r.name);
        QCOMPARE(get->name, QString::fromLatin1(r.name));
        QCOMPARE(get->type, r.type);
        QCOMPARE(get->help, QString::fromLatin1(r.help));
        // Every setter takes exactly one parameter, of the property's own type.
        QCOMPARE(put->params.size(), std::size_t(1));
        QCOMPARE(put->params[0].type, r.type);
        QCOMPARE(put->help, QString::fromLatin1(r.help));
    }
    // Font has no plain put, which is why put(kFont) fails in fontIsSetByReference.
    QVERIFY(!findMember(*spin, kFont, DISPATCH_PROPERTYPUT));

    const MemberDesc* check = findMember(*spin, QStringLiteral("DecimalpointCheck"));
    QCOMPARE(check->id, 0x6003000F);
    QCOMPARE(check->kind, std::uint16_t(DISPATCH_METHOD));
    QCOMPARE(check->type, VarType::I4);
    QCOMPARE(check->params.size(), std::size_t(1));
    QCOMPARE(check->params[0].type, VarType::BStr);
    QVERIFY(check->help.isEmpty());
    const MemberDesc* lock = findMember(*spin, QStringLiteral("KeyLock"));
    QCOMPARE(lock->id, 0x60030010);
    QCOMPARE(lock->type, VarType::UI1);
    QCOMPARE(lock->params.size(), std::size_t(3));
    QCOMPARE(lock->params[0].type, VarType::I4);
    QCOMPARE(lock->params[1].type, VarType::Bool);
    QCOMPARE(lock->params[2].type, VarType::BStr);
    // KeyLock takes the key code and flag by value but the text by reference; methodsByDispatch
    // checks that the text it gets back is unchanged.
    QCOMPARE(lock->params[0].byRef || lock->params[1].byRef, false);
    QCOMPARE(lock->params[2].byRef, true);
    const MemberDesc* refresh = findMember(*spin, QStringLiteral("Refresh"));
    QCOMPARE(refresh->id, 0x60030011);
    QCOMPARE(refresh->help, QStringLiteral("Forces a complete repaint of a object."));
    // Sixteen properties with a get and a set each, and three methods.
    QCOMPARE(spin->members.size(), std::size_t(35));

    const TypeDesc* events = cvocx::typeLibrary().find(QStringLiteral("__Spin"));
    QCOMPARE(events->guid, guid("{AED87038-98E1-429B-B9D4-D5F8B7B3CF6E}"));
    QStringList names;
    for (const MemberDesc& e : events->members) {
        // Builds a signature such as "6 KeyPress(&KeyAscii)". The trailing space left after the
        // last parameter is trimmed before ')' is added, and an event with no parameters becomes
        // "1 Change()".
        QString sig = QStringLiteral("%1 %2(").arg(e.id).arg(e.name);
        for (const ParamDesc& p : e.params)
            sig += QStringLiteral("%1%2 ").arg(p.byRef ? "&" : "").arg(p.name);
        names << sig.trimmed() + u')';
    }
    QCOMPARE(names,
        QStringList({ "1 Change()", "2 Click()", "3 DblClick()", "4 DownClick()",
            "5 KeyDown(&KeyCode &Shift)", "6 KeyPress(&KeyAscii)", "7 KeyUp(&KeyCode &Shift)",
            "8 MouseDown(&Button &Shift &X &Y)", "9 MouseMove(&Button &Shift &X &Y)",
            "10 MouseUp(&Button &Shift &X &Y)", "11 UpClick()" }));
    // members[7] is MouseDown and its params[2] is X, a single-precision float; members[5] is
    // KeyPress, whose KeyAscii is a 16-bit integer.
    QCOMPARE(events->members[7].params[2].type, VarType::R4);
    QCOMPARE(events->members[5].params[0].type, VarType::I2);
}

void tst_spin::eventsPassTheirArgumentsByReference()
{
    HostedControl* c = make();
    QVERIFY(c);
    bool allByRef = true;
    connect(c, &HostedControl::Event, this, [&](int, int, Arguments* args) {
        for (const Variant& a : *args)
            allByRef = allByRef && a.isByRef();
    });
    QTest::keyClick(text(c), Qt::Key_5);
    QTest::mouseClick(text(c), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(allByRef);
    QVERIFY(events.contains(QStringLiteral("KeyPress 53")));
}

// changedKeys lists the notifications in order. BackColor notifies under the name "Backcolor", and
// turning Enabled off notifies Backcolor first, because disabling changes the back colour.
void tst_spin::everyPropertyByDispatch_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Variant>("value");
    QTest::addColumn<Variant>("expected");
    QTest::addColumn<QStringList>("changedKeys");
    QTest::newRow("Alignment") << int(kAlignment) << i32(1) << i32(1)
                               << QStringList { "Alignment" };
    QTest::newRow("AllowArrowKeys") << int(kAllowArrowKeys) << Variant(false) << Variant(false)
                                    << QStringList { "AllowArrowKeys" };
    QTest::newRow("AllowDecpoint")
        << int(kAllowDecpoint) << Variant(true) << Variant(true) << QStringList { "AllowDecpoint" };
    QTest::newRow("BackColor") << int(kBackColor) << i32(0x00FFEE) << i32(0x00FFEE)
                               << QStringList { "Backcolor" };
    QTest::newRow("BorderStyle") << int(kBorderStyle) << i32(0) << i32(0)
                                 << QStringList { "BorderStyle" };
    QTest::newRow("BuddyAlignment")
        << int(kBuddyAlignment) << i32(2) << i32(2) << QStringList { "BuddyAlignment" };
    QTest::newRow("Enabled") << int(kEnabled) << Variant(false) << Variant(false)
                             << QStringList({ "Backcolor", "Enabled" });
    QTest::newRow("ForeColor") << int(kForeColor) << i32(0x0000FF) << i32(0x0000FF)
                               << QStringList { "ForeColor" };
    QTest::newRow("Interval") << int(kInterval) << Variant(0.5) << Variant(0.5)
                              << QStringList { "Interval" };
    // A text value is converted to the property's R8 type: "2.5" comes back as the double 2.5.
    QTest::newRow("Interval from text")
        << int(kInterval) << Variant("2.5") << Variant(2.5) << QStringList { "Interval" };
    QTest::newRow("Max") << int(kMax) << i32(250) << i32(250) << QStringList { "Max" };
    // Max is not checked against Min: -7 is kept while Min stays 0.
    QTest::newRow("Max below Min") << int(kMax) << i32(-7) << i32(-7) << QStringList { "Max" };
    QTest::newRow("MaxLength") << int(kMaxLength) << i32(4) << i32(4)
                               << QStringList { "MaxLength" };
    QTest::newRow("Min") << int(kMin) << i32(-20) << i32(-20) << QStringList { "Min" };
    QTest::newRow("SyncBuddy") << int(kSyncBuddy) << Variant(false) << Variant(false)
                               << QStringList { "SyncBuddy" };
    QTest::newRow("Text") << int(kText) << Variant("12.5") << Variant("12.5")
                          << QStringList { "Text" };
    // Text takes any string, numeric or not.
    QTest::newRow("Text not a number")
        << int(kText) << Variant("ten") << Variant("ten") << QStringList { "Text" };
    QTest::newRow("ThousandsSeparator") << int(kThousandsSeparator) << Variant(false)
                                        << Variant(false) << QStringList { "ThousandsSeparator" };
}

void tst_spin::everyPropertyByDispatch()
{
    QFETCH(int, id);
    QFETCH(Variant, value);
    QFETCH(Variant, expected);
    QFETCH(QStringList, changedKeys);
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(id, value));
    const auto got = c->get(id);
    QVERIFY(got);
    // Type is compared before value, so a wrong type (an I4 where R8 is due) fails even when the
    // numbers would compare equal.
    QCOMPARE(got->type(), expected.type());
    QVERIFY(*got == expected);
    QCOMPARE(changed, changedKeys);
}

// A value out of range is accepted by put, which returns true, but the property keeps its default
// and the notification is raised anyway.
void tst_spin::refusedValuesKeepTheProperty_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Variant>("value");
    QTest::addColumn<Variant>("kept");
    QTest::addColumn<QString>("changedKey");
    QTest::newRow("alignment 3") << int(kAlignment) << i32(3) << i32(0) << "Alignment";
    // 65537 is 0x10001; its low 16 bits would be 1, a valid alignment. Keeping 0 shows the full
    // 32-bit value is range-checked, not a truncated one.
    QTest::newRow("alignment past 16 bits")
        << int(kAlignment) << i32(65537) << i32(0) << "Alignment";
    QTest::newRow("border style 2") << int(kBorderStyle) << i32(2) << i32(1) << "BorderStyle";
    QTest::newRow("buddy alignment 5")
        << int(kBuddyAlignment) << i32(5) << i32(0) << "BuddyAlignment";
    QTest::newRow("negative max length") << int(kMaxLength) << i32(-1) << i32(0) << "MaxLength";
}

void tst_spin::refusedValuesKeepTheProperty()
{
    QFETCH(int, id);
    QFETCH(Variant, value);
    QFETCH(Variant, kept);
    QFETCH(QString, changedKey);
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(id, value));
    QVERIFY(*c->get(id) == kept);
    QCOMPARE(changed, QStringList({ changedKey }));
}

void tst_spin::methodsByDispatch()
{
    HostedControl* c = make();
    QVERIFY(c);
    // DecimalpointCheck returns 1 when its text holds a '.', and 0 otherwise: for an empty text,
    // for digits only, and for a comma.
    auto check = [&](const QString& n) { return *c->call(kDecimalpointCheck, { n })->toInt32(); };
    QCOMPARE(check(QString()), 0);
    QCOMPARE(check(QStringLiteral("12")), 0);
    QCOMPARE(check(QStringLiteral("1.5")), 1);
    QCOMPARE(check(QStringLiteral(".")), 1);
    QCOMPARE(check(QStringLiteral("1,5")), 0);

    struct Lock {
        std::int32_t key;
        bool extra;
        const char* text;
        int expected;
    };
    // KeyLock returns the key code it lets through, or 0. Digits and 8 pass; '.' passes only when
    // the flag is true and the text has no point yet; '-', letters, 190, 22 and 13 are refused.
    const Lock rows[] = {
        { '7', false, "", '7' },
        { 8, false, "", 8 },
        { '.', false, "", 0 },
        { '.', true, "12", '.' },
        { '.', true, "1.2", 0 },
        { '.', true, "", '.' },
        { '-', true, "", 0 },
        { 'a', true, "", 0 },
        { 190, true, "", 0 },
        { 22, true, "", 0 },
        { 13, false, "", 0 },
    };
    for (const Lock& r : rows) {
        Variant sText { QString::fromLatin1(r.text) };
        const auto v = c->call(kKeyLock, { i32(r.key), Variant(r.extra), Variant::byRef(&sText) });
        QVERIFY(v);
        QCOMPARE(v->type(), VarType::UI1);
        QCOMPARE(int(*v->toByte()), r.expected);
        QCOMPARE(*sText.toText(), QString::fromLatin1(r.text));
    }
    // The text may also come by value.
    QCOMPARE(*c->call(kKeyLock, { i32('.'), Variant(true), Variant("3") })->toByte(), '.');
    // With too few arguments the call fails and yields no value.
    QCOMPARE(c->call(kKeyLock, { i32('.') }), std::nullopt);

    QVERIFY(c->call(kRefresh));
    // Names are resolved without regard to case: "refresh" and "font" find their ids.
    QCOMPARE(c->idOfName(QStringLiteral("refresh")), kRefresh);
    QCOMPARE(c->idOfName(QStringLiteral("Enabled")), kEnabled);
    QCOMPARE(c->idOfName(QStringLiteral("font")), kFont);
}

void tst_spin::fontIsSetByReference()
{
    HostedControl* c = make();
    QVERIFY(c);
    // A combo box kept hidden; it follows the text box's font family, with its size rounded to
    // whole points.
    auto* cbo = c->findChild<QComboBox*>("cboHEIGHT");
    QFont f = text(c)->font();
    f.setFamily(QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(12.5);
    // A font object passed by value is refused, and no change is notified.
    QVERIFY(!c->put(kFont, Variant(makeFontObject(f)))); // an object goes by reference
    QVERIFY(changed.isEmpty());
    QVERIFY(c->putRef(kFont, Variant(makeFontObject(f))));
    QCOMPARE(changed, QStringList({ "Font" }));
    QCOMPARE(text(c)->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(text(c)->font().pointSizeF(), 12.5);
    // The hidden combo follows in family, with its size to the nearest whole point (halves to
    // even).
    QCOMPARE(cbo->font().family(), QStringLiteral("DejaVu Serif"));
    // 12.5 points rounds half to even, giving 12.
    QCOMPARE(cbo->font().pointSize(), 12);
    QVERIFY(!cbo->isVisible());
    // putRef accepts only a font object, so a string is refused.
    QVERIFY(!c->putRef(kFont, Variant("Arial")));

    // Desyncs the combo directly; after the Font read below, the combo shows the text box's family
    // and size again.
    cbo->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    const auto got = c->get(kFont);
    QVERIFY(got && got->toFont());
    QCOMPARE(got->toFont()->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(got->toFont()->font().pointSizeF(), 12.5);
    QCOMPARE(cbo->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(cbo->font().pointSize(), 12);

    // The font read is the text box's own: Spin1.Font.Size = 20 reaches the text box.
    changed.clear();
    // The object returned by get is live: setting its font changes the text box, updates the combo
    // to 20, and raises "Font".
    QFont bigger = got->toFont()->font();
    bigger.setPointSizeF(20);
    got->toFont()->setFont(bigger);
    QCOMPARE(text(c)->font().pointSizeF(), 20.0);
    QCOMPARE(text(c)->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(cbo->font().pointSize(), 20);
    QCOMPARE(changed, QStringList({ "Font" }));
    QCOMPARE(c->get(kFont)->toFont()->font().pointSizeF(), 20.0);
}

void tst_spin::newControlShowsTheDesignValues()
{
    // No bag, so this is a new control with its design values rather than the load defaults.
    HostedControl* c = make(std::nullopt);
    QVERIFY(c);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("1"));
    QCOMPARE(c->get(kInterval)->toDouble(), 1.0);
    QCOMPARE(c->get(kMax)->toInt32(), 10);
    QCOMPARE(c->get(kMin)->toInt32(), 0);
    QCOMPARE(c->get(kAllowDecpoint)->toBool(), false);
    QCOMPARE(c->get(kEnabled)->toBool(), true);
    // The default colours are the high-bit values shown; under the palette from initTestCase the
    // back colour paints white.
    QCOMPARE(c->get(kBackColor)->toInt32(), std::int32_t(0x80000005));
    QCOMPARE(c->get(kForeColor)->toInt32(), std::int32_t(0x80000008));
    QCOMPARE(c->get(kBorderStyle)->toInt32(), 1);
    QCOMPARE(text(c)->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(text(c)->font().pointSizeF(), 8.25);
    auto* cbo = c->findChild<QComboBox*>("cboHEIGHT");
    // The hidden combo's default text.
    QCOMPARE(cbo->currentText(), QStringLiteral("Combo1"));
    QCOMPARE(part(c, "lblBACK")->property("text").toString(), QStringLiteral(" "));
}

void tst_spin::bagWithoutKeysGivesTheDefaults()
{
    // Only the extents are present, so every property read falls back to its load default.
    HostedControl* c = make(PropertyBag { { "_extentx", i32(4948) }, { "_extenty", i32(979) } });
    QVERIFY(c);
    QCOMPARE(c->get(kMax)->toInt32(), 10);
    QCOMPARE(c->get(kMin)->toInt32(), 0);
    QCOMPARE(c->get(kInterval)->toDouble(), 1.0);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("1"));
    QCOMPARE(c->get(kAllowDecpoint)->toBool(), false);
    // Load defaults differ from the design ones here: AllowArrowKeys, ThousandsSeparator and
    // SyncBuddy default to true.
    QCOMPARE(c->get(kAllowArrowKeys)->toBool(), true);
    QCOMPARE(c->get(kThousandsSeparator)->toBool(), true);
    QCOMPARE(c->get(kSyncBuddy)->toBool(), true);
    QCOMPARE(c->get(kBuddyAlignment)->toInt32(), 0);
    QCOMPARE(c->get(kAlignment)->toInt32(), 0);
    QCOMPARE(c->get(kMaxLength)->toInt32(), 0);
    QCOMPARE(c->get(kEnabled)->toBool(), true);
    // The font comes from the container.
    QCOMPARE(text(c)->font().family(), window->font().family());
    // Being the container's, it is not stored: loaded again, the control follows the container.
    const PropertyBag saved = c->save();
    QVERIFY(!saved.contains(QStringLiteral("Font")));
    // Changed after the save, so the reloaded control picks up the new container font because the
    // bag carries none.
    window->setFont(QFont(QStringLiteral("DejaVu Serif"), 15));
    HostedControl* again = make(saved);
    QVERIFY(again);
    QCOMPARE(text(again)->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(text(again)->font().pointSize(), 15);
}

void tst_spin::bagRoundTrip()
{
    HostedControl* c = make();
    QVERIFY(c);
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSizeF(10);
    // A font set by putRef is the control's own, so unlike the container's it is saved.
    QVERIFY(c->putRef(kFont, Variant(makeFontObject(f))));
    const std::pair<DISPID, Variant> puts[] = {
        { kBackColor, i32(0x00CCFF) },
        { kForeColor, i32(0x800000) },
        { kBorderStyle, i32(0) },
        { kAlignment, i32(2) },
        { kAllowArrowKeys, Variant(false) },
        { kBuddyAlignment, i32(1) },
        { kMax, i32(99) },
        { kInterval, Variant(0.5) },
        { kAllowDecpoint, Variant(true) },
        { kMaxLength, i32(6) },
        { kMin, i32(-3) },
        { kSyncBuddy, Variant(false) },
        { kThousandsSeparator, Variant(false) },
        { kText, Variant("7.5") },
    };
    // Every put must succeed, after which the control reports itself dirty.
    for (const auto& [id, v] : puts)
        QVERIFY(c->put(id, v));
    QVERIFY(c->isDirty());
    const PropertyBag saved = c->save();
    QStringList keys;
    for (const auto& [k, v] : saved.entries())
        keys << k;
    // "Enabled" keeps its default, so it is not stored.
    QCOMPARE(keys,
        QStringList({ "_extentx", "_extenty", "Backcolor", "ForeColor", "Font", "BorderStyle",
            "Alignment", "AllowArrowKeys", "BuddyAlignment", "Max", "Interval", "AllowDecpoint",
            "MaxLength", "Min", "SyncBuddy", "ThousandsSeparator", "Text" }));

    HostedControl* back = make(saved);
    QVERIFY(back);
    for (const auto& [id, v] : puts)
        QVERIFY2(*back->get(id) == v, qPrintable(QString::number(id, 16)));
    QCOMPARE(text(back)->font().family(), QStringLiteral("DejaVu Sans Mono"));
    // Alignment 2 shows as horizontal centring in the text box.
    QCOMPARE(text(back)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // A control left at its defaults stores nothing but its extent and its font.
    keys.clear();
    // A new control keeps its design font, Tahoma, and stores it; a control that loaded the
    // container font stores none.
    const PropertyBag fresh = make(std::nullopt)->save();
    for (const auto& [k, v] : fresh.entries())
        keys << k;
    QCOMPARE(keys, QStringList({ "_extentx", "_extenty", "Font" }));
}

void tst_spin::syncBuddyTrueSurvivesSaveAndLoad()
{
    // Each pass loads the opposite value first, so the put really changes something before the
    // save.
    for (const bool value : { true, false }) {
        HostedControl* c = make(PropertyBag { { "SyncBuddy", !value } });
        QVERIFY(c);
        QVERIFY(c->put(kSyncBuddy, Variant(value)));
        const PropertyBag saved = c->save();
        // True is the default both ways: it is left out and still loads as True.
        QCOMPARE(saved.contains(QStringLiteral("SyncBuddy")), !value);
        HostedControl* again = make(saved);
        QCOMPARE(again->get(kSyncBuddy)->toBool(), value);
    }
}

void tst_spin::readsInOrderWithTheirDefaults()
{
    HostedControl* c = make(std::nullopt);
    QVERIFY(c);
    // adopt takes over the single reference from new, so the bag is released when this pointer
    // goes.
    auto bag = ComPtr<RecordingBag>::adopt(new RecordingBag);
    bag->bag.set(QStringLiteral("backcolor"), i32(0x123456));
    bag->bag.set(QStringLiteral("TEXT"), Variant("4"));
    // Loading into an existing control reads all sixteen names, even though the bag holds only
    // two.
    QCOMPARE(c->control()->Load(bag.get()), S_OK);
    QCOMPARE(bag->reads,
        QStringList({ "Font", "ForeColor", "Enabled", "Backcolor", "BorderStyle", "Alignment",
            "AllowArrowKeys", "BuddyAlignment", "Max", "Interval", "AllowDecpoint", "MaxLength",
            "Min", "SyncBuddy", "ThousandsSeparator", "Text" }));
    // Keys match without regard to case; the back colour reaches the frame and the strip.
    QCOMPARE(c->get(kBackColor)->toInt32(), 0x123456);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("4"));
    // The stored colour keeps red in its low byte, so 0x123456 paints as red 0x56, green 0x34,
    // blue 0x12. (2, 18) lies on the frame and (100, 5) on the strip behind the text.
    QCOMPARE(pixel(c, QPoint(2, 18)), QColor(0x56, 0x34, 0x12));
    QCOMPARE(pixel(c, QPoint(100, 5)), QColor(0x56, 0x34, 0x12));
}

void tst_spin::badBagValueLeavesItsPartAndTheRestIsRead()
{
    // Three bad values (text for Max and Interval, an out-of-range BorderStyle) sit among good
    // ones; each bad key keeps its default while Min and Text, read later, still load.
    HostedControl* c = make(PropertyBag { { "Max", Variant("lots") }, { "Min", i32(2) },
        { "Interval", Variant("half") }, { "BorderStyle", i32(7) }, { "Text", Variant("3") } });
    QVERIFY(c);
    QCOMPARE(c->get(kMax)->toInt32(), 10);
    QCOMPARE(c->get(kInterval)->toDouble(), 1.0);
    QCOMPARE(c->get(kBorderStyle)->toInt32(), 1);
    QCOMPARE(c->get(kMin)->toInt32(), 2);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("3"));
}

void tst_spin::disabledLook()
{
    // BorderStyle 0 lets the corner point (0, 0) show the back colour instead of a border.
    HostedControl* c = make(PropertyBag { { "BorderStyle", i32(0) } });
    QVERIFY(c);
    const QPoint textSpot(150, 20), frameSpot(2, 18), stripSpot(100, 5), borderSpot(0, 0);
    // 0x00FFFF has red and green in its two low bytes, so it paints yellow.
    QVERIFY(c->put(kBackColor, i32(0x00FFFF)));
    QCOMPARE(pixel(c, textSpot), QColor(Qt::yellow));
    changed.clear();

    QVERIFY(c->put(kEnabled, Variant(false)));
    QCOMPARE(changed, QStringList({ "Backcolor", "Enabled" }));
    for (QPoint at : { textSpot, frameSpot, stripSpot, borderSpot })
        QCOMPARE(pixel(c, at), kDisabledBack);
    // The button face blended with the window colour at 140 out of 255. It must equal
    // kDisabledBack, and it becomes the BackColor property, so it is also what gets saved.
    const std::int32_t blended = mod_LIBRARY::BlendColor(0x8000000F, 0x80000005, 140);
    QCOMPARE(blended, std::int32_t(forms::fromQColor(kDisabledBack)));
    QCOMPARE(c->get(kBackColor)->toInt32(), blended);
    QCOMPARE(c->get(kEnabled)->toBool(), false);
    QVERIFY(!text(c)->isEnabled());
    QVERIFY(!surface(c)->isEnabled());
    PropertyBag saved = c->save();
    QCOMPARE(saved.value(QStringLiteral("Backcolor"))->toInt32(), blended);
    QCOMPARE(saved.value(QStringLiteral("Enabled"))->toBool(), false);
    // Disabled, neither keys nor arrows change the number.
    QTest::keyClick(text(c), Qt::Key_Up);
    clickArrow(c, true);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("1"));

    // Enabling paints the window background, not the yellow set before.
    QVERIFY(c->put(kEnabled, Variant(true)));
    for (QPoint at : { textSpot, frameSpot, stripSpot, borderSpot })
        QCOMPARE(pixel(c, at), QColor(Qt::white));
    QCOMPARE(c->get(kBackColor)->toInt32(), std::int32_t(0x80000005));
    QVERIFY(!c->save().contains(QStringLiteral("Backcolor")));
    QVERIFY(text(c)->isEnabled());
}

void tst_spin::storedDisabledLoadsWithItsStoredColour()
{
    // Enabled is read before Backcolor (see the read order above). The stored green, not the
    // disabled blend, is what the loaded control paints.
    HostedControl* c = make(PropertyBag {
        { "Enabled", false }, { "Backcolor", i32(0x00FF00) }, { "BorderStyle", i32(0) } });
    QVERIFY(c);
    QCOMPARE(c->get(kEnabled)->toBool(), false);
    QVERIFY(!text(c)->isEnabled());
    QVERIFY(!part(c, "udnCTRL")->isEnabled());
    for (QPoint at : { QPoint(150, 20), QPoint(2, 18), QPoint(0, 0) })
        QCOMPARE(pixel(c, at), QColor(Qt::green));
}

void tst_spin::layout()
{
    HostedControl* c = make();
    QVERIFY(c);
    QCOMPARE(surface(c)->size(), QSize(187, 37));
    QCOMPARE(part(c, "txtBORDER")->geometry(), QRect(0, 0, 187, 37));
    QCOMPARE(part(c, "picfraBOX")->geometry(), QRect(2, 2, 183, 33));
    QCOMPARE(part(c, "udnCTRL")->geometry(), QRect(2, 0, 181, 33));
    // The text is 17 pixels high. At y 10: (555 - 250) / 2 = 152.5 twips, about 10 pixels. Its
    // width is the control's 187 less 24.
    QCOMPARE(text(c)->geometry(), QRect(0, 10, 163, 17)); // (555 - 250) / 2 twips from the top
    QCOMPARE(part(c, "lblBACK")->geometry(), QRect(0, 0, 187, 19));

    // Narrower than the arrows' 360 twips, the text keeps its width.
    c->Move(kPlace.x(), kPlace.y(), 300, 600);
    QCOMPARE(text(c)->width(), 163);
    QCOMPARE(text(c)->y(), 12);
    QCOMPARE(part(c, "udnCTRL")->geometry(), QRect(2, 0, 14, 36));
    QWidget* narrow = part(c, "udnCTRL");
    QVERIFY(narrow->childAt(narrow->width() - 2, 20) != text(c)); // the arrows stay on top
    // 3000 twips is 200 pixels, and the text width becomes 200 - 24 = 176, the same 24-pixel
    // allowance as at 187.
    c->Move(kPlace.x(), kPlace.y(), 3000, 555);
    QCOMPARE(text(c)->width(), 176);
    // The arrows stand at the right edge, above the strip behind the text.
    QWidget* udn = part(c, "udnCTRL");
    QWidget* arrows = udn->childAt(udn->width() - 2, 1);
    QVERIFY(arrows && arrows != part(c, "lblBACK"));
    // The arrows are 16 pixels wide, flush with udnCTRL's right edge and the full height of its 33
    // pixels.
    QCOMPARE(arrows->geometry(), QRect(udn->width() - UpDown::kArrowWidth, 0, 16, 33));
}

void tst_spin::keyFilter_data()
{
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart"); // -1: the caret at the end, no selection
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("hostSets"); // what the host leaves in KeyAscii, -1 for unchanged
    QTest::addColumn<QString>("keyPress"); // the KeyPress event the host sees, if any
    QTest::addColumn<QString>("after");
    // Modifiers are stored as ints in the table and cast back to KeyboardModifiers when sent.
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, keypad = Qt::KeypadModifier;
    QTest::newRow("digit") << false << "1" << -1 << 0 << int(Qt::Key_5) << none << -1
                           << "KeyPress 53"
                           << "15";
    QTest::newRow("keypad digit") << false << "1" << -1 << 0 << int(Qt::Key_0) << keypad << -1
                                  << "KeyPress 48"
                                  << "10";
    QTest::newRow("digit over a selection")
        << false << "123" << 0 << 2 << int(Qt::Key_9) << none << -1 << "KeyPress 57"
        << "93";
    QTest::newRow("backspace") << false << "12" << -1 << 0 << int(Qt::Key_Backspace) << none << -1
                               << "KeyPress 8"
                               << "1";
    // A refused key still raises KeyPress, with KeyAscii already 0, so the host sees the filtered
    // value.
    QTest::newRow("point without decimals")
        << false << "1" << -1 << 0 << int(Qt::Key_Period) << none << -1 << "KeyPress 0"
        << "1";
    QTest::newRow("point with decimals")
        << true << "1" << -1 << 0 << int(Qt::Key_Period) << none << -1 << "KeyPress 46"
        << "1.";
    QTest::newRow("keypad point with decimals")
        << true << "2" << -1 << 0 << int(Qt::Key_Period) << keypad << -1 << "KeyPress 46"
        << "2.";
    QTest::newRow("second point") << true << "1.5" << -1 << 0 << int(Qt::Key_Period) << none << -1
                                  << "KeyPress 0"
                                  << "1.5";
    QTest::newRow("point over the selected point")
        << true << "1.5" << 0 << 3 << int(Qt::Key_Period) << none << -1 << "KeyPress 0"
        << "1.5";
    QTest::newRow("comma") << true << "1" << -1 << 0 << int(Qt::Key_Comma) << none << -1
                           << "KeyPress 0"
                           << "1";
    // Selection start 0 with length 0 puts the caret at the start; even there, minus is refused.
    QTest::newRow("minus") << false << "1" << 0 << 0 << int(Qt::Key_Minus) << none << -1
                           << "KeyPress 0"
                           << "1";
    QTest::newRow("letter") << false << "1" << -1 << 0 << int(Qt::Key_A) << none << -1
                            << "KeyPress 0"
                            << "1";
    QTest::newRow("blank") << false << "1" << -1 << 0 << int(Qt::Key_Space) << none << -1
                           << "KeyPress 0"
                           << "1";
    // keyFilter puts "77" on the clipboard first, so a paste that got through would show in the
    // text.
    QTest::newRow("paste shortcut")
        << false << "1" << -1 << 0 << int(Qt::Key_V) << ctrl << -1 << "KeyPress 0"
        << "1";
    QTest::newRow("select-all shortcut")
        << false << "1" << -1 << 0 << int(Qt::Key_A) << ctrl << -1 << "KeyPress 0"
        << "1";
    QTest::newRow("enter") << false << "1" << -1 << 0 << int(Qt::Key_Return) << none << -1
                           << "KeyPress 0"
                           << "1";
    // Delete raises no KeyPress at all (an empty expectation) and still removes the character
    // after the caret.
    QTest::newRow("delete") << false << "12" << 0 << 0 << int(Qt::Key_Delete) << none << -1 << ""
                            << "2";
    QTest::newRow("host refuses a digit")
        << false << "1" << -1 << 0 << int(Qt::Key_5) << none << 0 << "KeyPress 53"
        << "1";
    QTest::newRow("host turns a digit into another")
        << false << "1" << -1 << 0 << int(Qt::Key_5) << none << int('7') << "KeyPress 53"
        << "17";
    // What the host writes back is applied after the filter and is not filtered again: 'a' arrives
    // as 0, the host sets '4', and "14" results.
    QTest::newRow("host lets a refused letter through as a digit")
        << false << "1" << -1 << 0 << int(Qt::Key_A) << none << int('4') << "KeyPress 0"
        << "14";
    QTest::newRow("host turns a digit into a minus sign")
        << false << "1" << 0 << 0 << int(Qt::Key_2) << none << int('-') << "KeyPress 50"
        << "-1";
    // A backspace put in by the host deletes like a typed one: "12" becomes "1".
    QTest::newRow("host turns a digit into backspace")
        << false << "12" << -1 << 0 << int(Qt::Key_3) << none << 8 << "KeyPress 51"
        << "1";
}

void tst_spin::keyFilter()
{
    QFETCH(bool, decimals);
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, hostSets);
    QFETCH(QString, keyPress);
    QFETCH(QString, after);
    // A paste that slipped through the filter would leave "77" in the text.
    QApplication::clipboard()->setText(QStringLiteral("77"));
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(kAllowDecpoint, Variant(decimals)));
    QVERIFY(c->put(kText, Variant(before)));
    QLineEdit* t = text(c);
    t->setFocus();
    // -1 means the caret at the end with no selection; otherwise the given range is selected.
    if (selStart >= 0)
        t->setSelection(selStart, selLength);
    else
        t->end(false);
    events.clear();
    // Set only after the puts above, so the control's own writes are not affected by the host's
    // handler.
    hostKeyAscii = hostSets;
    // Delete comes with the text X11 gives it, the DEL character.
    if (key == Qt::Key_Delete)
        QTest::sendKeyEvent(QTest::Click, t, Qt::Key_Delete, QStringLiteral("\x7f"), {});
    else
        QTest::keyClick(t, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(t->text(), after);
    QStringList presses;
    for (const QString& e : events)
        if (e.startsWith(QLatin1String("KeyPress")))
            presses << e;
    // Exactly one KeyPress is expected, or none when the row leaves it empty (Delete).
    QCOMPARE(presses, keyPress.isEmpty() ? QStringList() : QStringList({ keyPress }));
    // KeyDown came first and KeyUp last; Change only when the text changed.
    QVERIFY(events.first().startsWith(QLatin1String("KeyDown")));
    QVERIFY(events.last().startsWith(QLatin1String("KeyUp")));
    // "Change <after>" must be present exactly when the text differs from where it started.
    QCOMPARE(events.contains(QStringLiteral("Change ") + after), after != before);
}

void tst_spin::stepping_data()
{
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action"); // a key, or "arrow up" / "arrow down"
    QTest::addColumn<QStringList>("expected"); // the events, each Change with the text it shows
    QTest::addColumn<QString>("after");
    // Lists the events of an upward step, DownClick first, then each Change with its text; down()
    // starts with UpClick. Two Changes mean an overshoot followed by the clamp, as in 10 + 1 = 11
    // shown, then 10.
    auto up = [](std::initializer_list<const char*> texts) {
        QStringList l { "DownClick" };
        for (const char* t : texts)
            l << QStringLiteral("Change %1").arg(QLatin1String(t));
        return l;
    };
    auto down = [](std::initializer_list<const char*> texts) {
        QStringList l { "UpClick" };
        for (const char* t : texts)
            l << QStringLiteral("Change %1").arg(QLatin1String(t));
        return l;
    };
    // clang-format off
    QTest::newRow("whole up below max") << false << 1.0 << 0 << 10 << "9" << "Up" << up({ "10" }) << "10";
    QTest::newRow("whole up at max") << false << 1.0 << 0 << 10 << "10" << "Up" << up({ "11", "10" }) << "10";
    QTest::newRow("whole up past max") << false << 1.0 << 0 << 10 << "15" << "PageUp" << up({ "16", "10" }) << "10";
    QTest::newRow("whole down") << false << 1.0 << 0 << 10 << "5" << "Down" << down({ "4" }) << "4";
    QTest::newRow("whole down at min") << false << 1.0 << 2 << 10 << "2" << "PageDown" << down({ "1", "2" }) << "2";
    // Stepping down does not clamp to Max: 20 - 1 = 19 stays above 10; likewise 1077 does not
    // clamp -7 up to Min.
    QTest::newRow("whole down leaves a high text high") << false << 1.0 << 0 << 10 << "20" << "Down" << down({ "19" }) << "19";
    QTest::newRow("whole up leaves a low text low") << false << 1.0 << 0 << 10 << "-8" << "Up" << up({ "-7" }) << "-7";
    QTest::newRow("negative down") << false << 1.0 << -5 << 10 << "-3" << "Down" << down({ "-4" }) << "-4";
    QTest::newRow("negative down past min") << false << 1.0 << -5 << 10 << "-5" << "Down" << down({ "-6", "-5" }) << "-5";
    // Whole numbers round half to even: 3 + 0.5 = 3.5 gives 4, and 3 - 0.5 = 2.5 gives 2.
    QTest::newRow("whole half steps to even up") << false << 0.5 << 0 << 10 << "3" << "Up" << up({ "4" }) << "4";
    QTest::newRow("whole half steps to even down") << false << 0.5 << 0 << 10 << "3" << "Down" << down({ "2" }) << "2";
    QTest::newRow("whole from a decimal text") << false << 1.0 << 0 << 10 << "1.5" << "Up" << up({ "2" }) << "2";
    QTest::newRow("decimal up") << true << 0.5 << 0 << 10 << "1.0" << "arrow up" << up({ "1.5" }) << "1.5";
    QTest::newRow("decimal down") << true << 0.5 << 0 << 10 << "1.5" << "arrow down" << down({ "1.0" }) << "1.0";
    QTest::newRow("decimal down at min") << true << 1.0 << 2 << 10 << "2.0" << "Down" << down({ "1.0", "2.0" }) << "2.0";
    QTest::newRow("decimal up at max") << true << 0.5 << 0 << 10 << "9.8" << "Up" << up({ "10.3", "10.0" }) << "10.0";
    QTest::newRow("decimal negative up") << true << 0.5 << -5 << 10 << "-0.5" << "Up" << up({ "0.0" }) << "0.0";
    // One decimal place, half to even: 1.0 + 0.25 = 1.25 gives 1.2.
    QTest::newRow("decimal half to even") << true << 0.25 << 0 << 10 << "1.0" << "Up" << up({ "1.2" }) << "1.2";
    // With interval 0 only the rounding works: 1.15 gives 1.2, and the whole-number 2.5 gives 2.
    QTest::newRow("decimal half by its digits") << true << 0.0 << 0 << 10 << "1.15" << "Up" << up({ "1.2" }) << "1.2";
    QTest::newRow("whole half by its digits") << false << 0.0 << 0 << 10 << "2.5" << "Up" << up({ "2" }) << "2";
    QTest::newRow("decimal from a whole text") << true << 1.0 << 0 << 10 << "3" << "Up" << up({ "4.0" }) << "4.0";
    QTest::newRow("empty up is max") << false << 1.0 << 0 << 10 << "" << "Up" << up({ "10" }) << "10";
    QTest::newRow("empty up by arrow is max") << false << 1.0 << 0 << 10 << "" << "arrow up" << up({ "10" }) << "10";
    QTest::newRow("empty decimal up is max") << true << 1.0 << 0 << 10 << "" << "Up" << up({ "10.0" }) << "10.0";
    QTest::newRow("empty decimal down is min") << true << 1.0 << 0 << 10 << "" << "Down" << down({ "0.0" }) << "0.0";
    QTest::newRow("lone point decimal down is min") << true << 1.0 << 1 << 10 << "." << "arrow down" << down({ "1.0" }) << "1.0";
    // An empty text stepped down with Min 0 raises UpClick but no Change and stays empty; with Min
    // 3 it becomes 3.
    QTest::newRow("empty whole down stays") << false << 1.0 << 0 << 10 << "" << "Down" << down({}) << "";
    QTest::newRow("empty whole down under a positive min") << false << 1.0 << 3 << 10 << "" << "Down" << down({ "3" }) << "3";
    QTest::newRow("letters whole down read as 0") << false << 1.0 << 2 << 10 << "abc" << "Down" << down({ "2" }) << "2";
    // Text that starts with a number but is not one is left alone when stepped down, with no
    // Change.
    QTest::newRow("leading number whole down stays") << false << 1.0 << 2 << 10 << "5abc" << "Down" << down({}) << "5abc";
    QTest::newRow("letters up is max") << false << 1.0 << 0 << 10 << "abc" << "Up" << up({ "10" }) << "10";
    QTest::newRow("comma decimal is no number") << true << 1.0 << 0 << 10 << "1,5" << "Up" << up({ "10.0" }) << "10.0";
    // Min above Max is allowed; 6 + 1 = 7 is clamped to Max 5.
    QTest::newRow("min above max up") << false << 1.0 << 8 << 5 << "6" << "Up" << up({ "7", "5" }) << "5";
    QTest::newRow("interval 0 up") << false << 0.0 << 0 << 10 << "4" << "Up" << up({}) << "4";
    // A number too large for a double fails to read like any other text that is no number.
    QTest::newRow("309 digits up is max") << false << 1.0 << 0 << 10 << QString(309, u'9') << "Up" << up({ "10" }) << "10";
    QTest::newRow("309 digits whole down is min") << false << 1.0 << 2 << 10 << QString(309, u'9') << "Down" << down({ "2" }) << "2";
    // clang-format on
}

void tst_spin::stepping()
{
    QFETCH(bool, decimals);
    QFETCH(double, interval);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    QFETCH(QString, after);
    HostedControl* c = make();
    QVERIFY(c);
    // Max is put before Min, and Text last, so the earlier puts cannot rewrite the starting text.
    QVERIFY(c->put(kAllowDecpoint, Variant(decimals)));
    QVERIFY(c->put(kInterval, Variant(interval)));
    QVERIFY(c->put(kMax, i32(max)));
    QVERIFY(c->put(kMin, i32(min)));
    QVERIFY(c->put(kText, Variant(before)));
    elsewhere->setFocus();
    events.clear();
    if (action == QLatin1String("arrow up") || action == QLatin1String("arrow down")) {
        clickArrow(c, action == QLatin1String("arrow up"));
    } else {
        static const QHash<QString, Qt::Key> keys { { "Up", Qt::Key_Up },
            { "PageUp", Qt::Key_PageUp }, { "Down", Qt::Key_Down },
            { "PageDown", Qt::Key_PageDown } };
        // keys.value gives the key for each action name used in the table.
        QTest::keyClick(text(c), keys.value(action));
    }
    QCOMPARE(stepEvents(), expected);
    QCOMPARE(c->get(kText)->toText(), after);
    // Stepping gives the focus to the text.
    QCOMPARE(QApplication::focusWidget(), text(c));
}

// Reuses the stepping table unchanged.
void tst_spin::steppingUnderDecimalComma_data() { stepping_data(); }

// The same table in a locale that writes "1,5": the texts stay exactly as above.
void tst_spin::steppingUnderDecimalComma()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Guards the premise: the default locale really writes a decimal comma.
    QCOMPARE(QLocale().toString(1.5, 'f', 1), QStringLiteral("1,5"));
    stepping();
}

void tst_spin::stepByKeyPutsTheCaretAtTheStartAndTheHostSeesTheKey()
{
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(kText, Variant("5")));
    QLineEdit* t = text(c);
    t->setFocus();
    t->end(false);
    events.clear();
    // The step's DownClick and Change come before the host's KeyDown for PageUp, and the caret
    // ends at the start with no selection.
    QTest::keyClick(t, Qt::Key_PageUp, Qt::ShiftModifier);
    QCOMPARE(t->cursorPosition(), 0);
    QVERIFY(!t->hasSelectedText());
    QCOMPARE(events,
        QStringList({ "KeyDown 16 1", "DownClick", "Change 6", "KeyDown 33 1", "KeyUp 33 1",
            "KeyUp 16 0" }));
    events.clear();
    QTest::keyClick(t, Qt::Key_Down);
    QCOMPARE(events, QStringList({ "UpClick", "Change 5", "KeyDown 40 0", "KeyUp 40 0" }));
    // A key that steps nothing goes to the text box after the host has seen it.
    events.clear();
    QTest::keyClick(t, Qt::Key_End);
    QCOMPARE(t->cursorPosition(), 1);
    // End is handled by the text box after the host's KeyDown, moving the caret past the one
    // character, and raises no Click or Change.
    QCOMPARE(events, QStringList({ "KeyDown 35 0", "KeyUp 35 0" }));
}

void tst_spin::focusLoss_data()
{
    // "text box" leaves from the focused text box; "control" leaves from the control's own
    // surface.
    QTest::addColumn<QString>("leaving"); // "text box" or "control"
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // clang-format off
    QTest::newRow("text box, above max") << "text box" << false << 0 << "15" << "10";
    QTest::newRow("text box, above max, decimals") << "text box" << true << 0 << "15" << "10.0";
    QTest::newRow("text box, below min") << "text box" << false << 2 << "-3" << "2";
    QTest::newRow("text box, within") << "text box" << false << 0 << "7" << "7";
    // An empty or lone-point text becomes Max on leaving the text box, written with one decimal
    // place only when decimals are allowed.
    QTest::newRow("text box, empty") << "text box" << false << 0 << "" << "10";
    QTest::newRow("text box, lone point") << "text box" << true << 0 << "." << "10.0";
    // Leaving from the surface writes one decimal place even though decimals are off, as in "10.0"
    // and "2.0"; a value within range stays "7".
    QTest::newRow("control, above max") << "control" << false << 0 << "15" << "10.0";
    QTest::newRow("control, below min") << "control" << false << 2 << "-3" << "2.0";
    QTest::newRow("control, within") << "control" << false << 0 << "7" << "7";
    QTest::newRow("control, empty") << "control" << false << 0 << "" << "10.0";
    // 308 nines still reads as a double, about 1e308, and clamps to 10; 309 nines is no number and
    // becomes Max, so both rows end the same.
    QTest::newRow("text box, 308 digits") << "text box" << false << 0 << QString(308, u'9') << "10";
    QTest::newRow("text box, 309 digits") << "text box" << false << 0 << QString(309, u'9') << "10";
    QTest::newRow("control, 309 digits") << "control" << false << 0 << QString(309, u'9') << "10.0";
    // clang-format on
}

void tst_spin::focusLoss()
{
    QFETCH(QString, leaving);
    QFETCH(bool, decimals);
    QFETCH(int, min);
    QFETCH(QString, before);
    QFETCH(QString, after);
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(kAllowDecpoint, Variant(decimals)));
    QVERIFY(c->put(kMin, i32(min)));
    QWidget* holder = leaving == QLatin1String("text box") ? text(c) : surface(c);
    holder->setFocus();
    QCOMPARE(QApplication::focusWidget(), holder);
    // Written while focus is inside, and kept verbatim until focus moves to elsewhere.
    QVERIFY(c->put(kText, Variant(before)));
    QCOMPARE(c->get(kText)->toText(), before);
    elsewhere->setFocus();
    QCOMPARE(c->get(kText)->toText(), after);
}

void tst_spin::mouseEventsInOrder()
{
    HostedControl* c = make();
    QVERIFY(c);
    QLineEdit* t = text(c);
    // Events are sent straight to the text box with explicit buttons, held buttons and modifiers,
    // so the order and arguments do not depend on real input.
    auto send = [t](QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held,
                    Qt::KeyboardModifiers mods, QPoint at) {
        QMouseEvent e(type, at, t->mapToGlobal(at), b, held, mods);
        QApplication::sendEvent(t, &e);
    };
    // (10, 4) in the text box is 150 by 60 twips.
    const QPoint at(10, 4);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, at);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {}, Qt::ShiftModifier, at);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, at);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {}, at);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {}, at);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {}, at);
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {}, QPoint(12, 4));
    send(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, Qt::ControlModifier, QPoint(20, 5));
    send(QEvent::MouseButtonRelease, Qt::RightButton, {}, {}, QPoint(20, 5));
    send(QEvent::MouseMove, Qt::NoButton, {}, {}, QPoint(21, 5));
    // Coordinates arrive in twips at 15 per pixel ((12, 4) gives 180 and 60). The button is 1 for
    // left and 2 for right; shift is 1 with Shift and 2 with Control. Click follows MouseUp, and
    // the release after a double-click gives no further Click.
    QCOMPARE(events,
        QStringList({ "MouseDown 1 1 150 60", "MouseUp 1 1 150 60", "Click", "MouseDown 1 0 150 60",
            "MouseUp 1 0 150 60", "Click", "DblClick", "MouseUp 1 0 150 60", "MouseDown 2 0 180 60",
            "MouseMove 2 2 300 75", "MouseUp 2 0 300 75", "MouseMove 0 0 315 75" }));
    // A release outside the text box is no click.
    events.clear();
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, at);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {}, QPoint(-20, 4));
    // -20 pixels gives -300 twips; releasing outside the text box raises MouseUp but not Click.
    QCOMPARE(events, QStringList({ "MouseDown 1 0 150 60", "MouseUp 1 0 -300 60" }));
}

void tst_spin::wheelStepsOnlyWithArrowKeysAllowed()
{
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(kText, Variant("5")));
    QLineEdit* t = text(c);
    // A wheel turned over the text box, which leaves the wheel to the arrows around it.
    auto wheel = [&](int delta) {
        const QPointF at(10, 5);
        QWheelEvent e(at, t->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(t, &e);
    };
    events.clear();
    // One notch of 120 steps up once. -240 is two notches and steps down twice, each with its own
    // UpClick and Change.
    wheel(120);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("6"));
    wheel(-240);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("4"));
    QCOMPARE(stepEvents(),
        QStringList({ "DownClick", "Change 6", "UpClick", "Change 5", "UpClick", "Change 4" }));
    // With AllowArrowKeys off, the wheel no longer steps.
    QVERIFY(c->put(kAllowArrowKeys, Variant(false)));
    wheel(120);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("4"));
    // The arrow keys of the text box step whatever the setting.
    QTest::keyClick(t, Qt::Key_Up);
    QCOMPARE(c->get(kText)->toText(), QStringLiteral("5"));
}

void tst_spin::maxLengthLimitsTypingNotTheControlsOwnWrites()
{
    HostedControl* c = make();
    QVERIFY(c);
    // MaxLength 2 on a text already holding "1", so of the typed "234" only the 2 fits.
    QVERIFY(c->put(kMaxLength, i32(2)));
    QVERIFY(c->put(kMax, i32(1000)));
    QLineEdit* t = text(c);
    t->setFocus();
    t->end(false);
    QTest::keyClicks(t, QStringLiteral("234"));
    QCOMPARE(t->text(), QStringLiteral("12"));
    QVERIFY(c->put(kText, Variant("999")));
    // The control's own step may exceed MaxLength: 999 + 1 writes "1000".
    QTest::keyClick(t, Qt::Key_Up);
    QCOMPARE(t->text(), QStringLiteral("1000"));
    t->end(false);
    QTest::keyClick(t, Qt::Key_Backspace);
    QCOMPARE(t->text(), QStringLiteral("100"));
    // Typing is still held to the limit: "100" already exceeds 2, so the 7 is refused until
    // MaxLength 0 lifts the limit.
    QTest::keyClick(t, Qt::Key_7);
    QCOMPARE(t->text(), QStringLiteral("100"));
    QVERIFY(c->put(kMaxLength, i32(0)));
    QTest::keyClick(t, Qt::Key_7);
    QCOMPARE(t->text(), QStringLiteral("1007"));
}

// A full QApplication is needed here, unlike the shades test, because of the widgets, clipboard,
// palette and focus.
QTEST_MAIN(tst_spin)
#include "tst_spin.moc"
