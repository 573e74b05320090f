// The tab strip Pages, created from the real library by its ProgID and driven as a host drives
// it: by dispatch id, through its property bag, by mouse and keyboard on its pieces, with every
// event it raises recorded in order. The pure parts (caption list, row layout, page frame,
// piece pictures) are checked on their own where a table says more than the control can show.
#include "controls/base/TypeLibrary.h"
#include "controls/base/clsm_BLEND.h"
#include "controls/base/mod_LIBRARY.h"
#include "controls/pages/TabLayout.h"
#include "controls/pages/TabList.h"
#include "controls/pages/TabPieces.h"
#include "platform/com/Host.h"
#include "support/TestProfile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTest>

using namespace com;
using forms::OLE_COLOR;
using forms::RGB;
using mod_LIBRARY::BlendColor;
using namespace cvocx::pages;

// Registered so piecePixels can carry a TabState column.
Q_DECLARE_METATYPE(cvocx::pages::TabState)

namespace {
// Dispatch ids of the Pages members used here; typeLibraryDescribesPages checks the same ids
// against the type library.
constexpr DISPID kTextColor = 0x68030000;
constexpr DISPID kTabColor = 0x68030002;
constexpr DISPID kPageColor = 0x68030003;
constexpr DISPID kColorForm = 0x68030004;
constexpr DISPID kActiveTabs = 0x68030007;
constexpr DISPID kActiveTab = 0x68030008;
constexpr DISPID kAddTab = 0x60030009;
constexpr DISPID kImageSel = 0x6003000D;
constexpr DISPID kObjectMouseUp = 0x6003001E;
constexpr DISPID kRefresh = 0x60030021;
// The button face translates through the palette that initTestCase installs; the highlight colour
// feeds the piece pictures.
constexpr OLE_COLOR kButtonFace = 0x8000000F;
constexpr OLE_COLOR kHighlight = 0x80000014;
const QRect kPlace(300, 300, 6000, 3000); // 400 by 200 pixels

// Installed as Button and Light for the whole test, so the button face translates to a known
// RGB(212, 208, 200).
const QColor kFace(212, 208, 200);
const QColor kLight(250, 246, 232);

// The events that make records for every control it creates.
QStringList eventNames()
{
    return { "Click", "dlbClick", "MouseDown", "MouseMove", "MouseUp", "Show" };
}

// Renders an event as "Name(a,b)", with each argument as text or "?" where it has no text form. An
// event without arguments renders as its bare name.
QString describe(const QString& name, const Arguments& args)
{
    QStringList parts;
    for (const Variant& a : args)
        parts << a.toText().value_or(QStringLiteral("?"));
    return args.empty() ? name : QStringLiteral("%1(%2)").arg(name, parts.join(u','));
}

// Colour properties are put and read as signed I4, so 0x8000000F becomes -2147483633.
std::int32_t asInt(OLE_COLOR c) { return std::int32_t(c); }
} // namespace

class tst_pages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typeLibraryDescribesPages();
    void creationRaisesClickAndShowTwice();
    void creationEventsReachAControlArray();
    void loadingRaisesNothing();
    void strField_data();
    void strField();
    void captionList_data();
    void captionList();
    void rebuildKeepsTheSelectedTab();
    void activeTabNamingNoTab();
    void addTabAndClearAll();
    void addTabStopsAtTheLastIndex();
    void propertyBagRoundTrip();
    void propertyBagOmitsDefaults();
    void savedActiveTabSelectsOnLoad_data();
    void savedActiveTabSelectsOnLoad();
    void colourProperties();
    void keyboardWrap_data();
    void keyboardWrap();
    void layoutTable_data();
    void layoutTable();
    void layoutThroughTheControl();
    void captionPlaces();
    void resizeFrame();
    void resizeOfTheControl();
    void piecePixels_data();
    void piecePixels();
    void pageColorShowsAtOnce();
    void imageSelAloneRedrawsTheSelectedPictures();
    void stripsOfTheSameColoursStayApart();
    void piecesKeepTheSystemColoursOfTheirDrawing();
    void mouseOnTabs();
    void hoverFollowsTheMouse();
    void mouseOnTheControl();

private:
    // Creates a Pages control on the test window from an optional bag, at a place in twips, with
    // an optional caption list.
    HostedControl* make(const std::optional<PropertyBag>& bag = std::nullopt,
        const QRect& place = kPlace, const std::optional<QString>& list = std::nullopt);
    QWidget* pages(HostedControl* c) { return c->control()->Window(); }
    // Piece kind ("imgSELLEFT", "imgSELCAP", "imgSELRIGHT") of tab i, or null.
    QWidget* piece(HostedControl* c, const char* kind, int i);
    int pieceCount(HostedControl* c);
    // The tabs drawn selected (their pieces reach into the page).
    QList<int> selectedTabs(HostedControl* c);
    void mouse(QWidget* target, QEvent::Type t, Qt::MouseButton b = Qt::LeftButton,
        QPoint at = QPoint(4, 4));
    void key(HostedControl* c, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
    QColor pixel(HostedControl* c, QWidget* piece, QPoint at);
    // The tabs' captions in order, read by walking the row with the right arrow.
    QStringList captions(HostedControl* c);

    TestProfile profile;
    std::unique_ptr<QWidget> window;
    // events holds every raised event in order, as describe renders it; changed holds the property
    // names reported through PropertyChanged.
    QStringList events;
    QStringList changed;
    // MouseMove events are recorded only while this is set, since hovering raises many of them.
    bool recordMoves = false;
};

// Sets the palette before any control exists, so every drawing uses the same button face and light
// colour.
void tst_pages::initTestCase()
{
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Button, kFace);
    pal.setColor(QPalette::Light, kLight);
    pal.setColor(QPalette::ButtonText, Qt::black);
    QApplication::setPalette(pal);
}

void tst_pages::init()
{
    // Every test gets a fresh, shown parent window and empty records. cleanup destroys the window,
    // and with it every control made on it.
    window = std::make_unique<QWidget>();
    window->resize(500, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    events.clear();
    changed.clear();
    recordMoves = false;
}

void tst_pages::cleanup() { window.reset(); }

HostedControl* tst_pages::make(
    const std::optional<PropertyBag>& bag, const QRect& place, const std::optional<QString>& list)
{
    // Handlers are attached in the early callback, before the control loads, so the events raised
    // during creation are captured too.
    HostedControl* c = HostedControl::create(QStringLiteral("cv_ocxcontrols.Pages"), window.get(),
        place, bag, QStringLiteral("pgsTEST"), -1, nullptr, [this](HostedControl* early) {
            for (const QString& name : eventNames())
                early->onEvent(name, this, [this, name](int, Arguments& args) {
                    if (name != QLatin1String("MouseMove") || recordMoves)
                        events << describe(name, args);
                });
            connect(early, &HostedControl::PropertyChanged, this,
                [this](const QString& n) { changed << n; });
        });
    // Putting a caption list rebuilds the tabs. The records from that step are dropped, so each
    // test starts from what its own steps raise.
    if (c && list) {
        c->put(kActiveTabs, Variant(*list));
        events.clear();
        changed.clear();
    }
    return c;
}

QWidget* tst_pages::piece(HostedControl* c, const char* kind, int i)
{
    // Pieces are direct children named after their kind and 1-based tab number, for example
    // "imgSELCAP(2)".
    const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(kind)).arg(i);
    return pages(c)->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

int tst_pages::pieceCount(HostedControl* c)
{
    // Each tab owns three named pieces, so three tabs count as 9.
    int n = 0;
    for (QWidget* w : pages(c)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        n += w->objectName().isEmpty() ? 0 : 1; // a removed piece loses its name
    return n;
}

QList<int> tst_pages::selectedTabs(HostedControl* c)
{
    QList<int> out;
    // A selected piece is 23 pixels tall (345 twips, TabHeight of Selected), against 22 for the
    // others. That height is how selection is read from the widgets.
    for (int i = 1; piece(c, "imgSELCAP", i); ++i)
        if (piece(c, "imgSELCAP", i)->height() == 23)
            out << i;
    return out;
}

void tst_pages::mouse(QWidget* target, QEvent::Type t, Qt::MouseButton b, QPoint at)
{
    QVERIFY(target);
    // A move carries no button. Only a press or a double click reports its button as held, so a
    // release reports none held. The event goes straight to the widget through sendEvent,
    // bypassing the window system.
    const Qt::MouseButton button = t == QEvent::MouseMove ? Qt::NoButton : b;
    const Qt::MouseButtons held
        = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ? b : Qt::NoButton;
    QMouseEvent e(t, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void tst_pages::key(HostedControl* c, Qt::Key k, Qt::KeyboardModifiers m)
{
    QTest::keyClick(pages(c), k, m);
}

QColor tst_pages::pixel(HostedControl* c, QWidget* p, QPoint at)
{
    // The whole control is grabbed and the point is shifted by the piece's place in it, so the
    // pixel shows whatever is drawn there.
    return c->grab().toImage().pixelColor(p->geometry().topLeft() + at);
}

QStringList tst_pages::captions(HostedControl* c)
{
    const QStringList before = events;
    events.clear();
    // From ActiveTab 0, Right selects tab 1 and each further Right the next tab, each raising
    // Click with the caption, so one key per tab visits them all. The caller's events are restored
    // afterwards.
    c->put(kActiveTab, Variant(std::int32_t(0)));
    for (int i = 1; piece(c, "imgSELCAP", i); ++i)
        key(c, Qt::Key_Right);
    QStringList out;
    for (const QString& e : std::as_const(events))
        out << e.mid(6, e.size() - 7); // Click(...)
    events = before;
    return out;
}

// ---- interface ----

void tst_pages::typeLibraryDescribesPages()
{
    // Each member is rendered as name, hex id, kind, type and its parameters as name:type, with
    // its help string appended. A property's get and put are separate entries, and the whole list
    // must match in order.
    const TypeLibDesc& lib = cvocx::typeLibrary();
    const TypeDesc* iface = lib.find(QStringLiteral("_Pages"));
    QVERIFY(iface);
    QStringList members;
    for (const MemberDesc& m : iface->members) {
        QStringList params;
        for (const ParamDesc& p : m.params)
            params << QStringLiteral("%1:%2").arg(p.name).arg(int(p.type));
        members << QStringLiteral("%1 %2 %3 %4 (%5)%6")
                       .arg(m.name)
                       .arg(std::uint32_t(m.id), 0, 16)
                       .arg(m.kind)
                       .arg(int(m.type))
                       .arg(params.join(u','), m.help);
    }
    QCOMPARE(members,
        QStringList({
            "ActiveTab 68030008 2 3 ()",
            "ActiveTab 68030008 4 3 (Index:3)",
            "ActiveTabs 68030007 2 8 ()",
            "ActiveTabs 68030007 4 8 (sSTRING:8)",
            "AddTab 60030009 1 0 (sCaption:8)",
            "ColorForm 68030004 2 3 ()",
            "ColorForm 68030004 4 3 (PropVal:3)",
            "ImageDis 6003000b 1 0 ()",
            "ImageHLight 6003000c 1 0 ()",
            "ImageSel 6003000d 1 0 ()",
            "ObjectMouseUp 6003001e 1 0 ()",
            "PageColor 68030003 2 3 ()",
            "PageColor 68030003 4 3 (PropVal:3)",
            "Refresh 60030021 1 0 ()",
            "TabColor 68030002 2 8 ()",
            "TabColor 68030002 4 8 (PropVal:8)",
            "TextColor 68030000 2 3 ()",
            "TextColor 68030000 4 3 (PropVal:3)",
        }));
    // The event interface lists events by id. By-reference parameters carry a leading "&", which
    // is what lets the handler in mouseOnTabs write through MouseDown's arguments.
    const TypeDesc* ev = lib.find(QStringLiteral("__Pages"));
    QVERIFY(ev);
    QStringList evs;
    for (const MemberDesc& m : ev->members) {
        QStringList params;
        for (const ParamDesc& p : m.params)
            params << QStringLiteral("%1%2:%3")
                          .arg(QString(p.byRef ? "&" : ""), p.name)
                          .arg(int(p.type));
        evs << QStringLiteral("%1 %2 (%3)").arg(m.id).arg(m.name, params.join(u','));
    }
    QCOMPARE(evs,
        QStringList({
            "1 Click (TName:8)",
            "2 dlbClick ()",
            "3 MouseDown (&Button:2,&Shift:2,&X:4,&Y:4,&ActiveTab:8)",
            "4 MouseMove (&Button:2,&Shift:2,&X:4,&Y:4)",
            "5 MouseUp (&Button:2,&Shift:2,&X:4,&Y:4)",
            "6 Show ()",
        }));
}

void tst_pages::creationRaisesClickAndShowTwice()
{
    HostedControl* c = make();
    QVERIFY(c);
    // Creation selects tab 1 twice, each time raising Click with its caption and then Show.
    QCOMPARE(events, QStringList({ "Click(1)", "Show", "Click(1)", "Show" }));
    QCOMPARE(c->get(kActiveTab)->toInt32(), 1);
    QCOMPARE(c->get(kActiveTabs)->toText(), QStringLiteral("1,2,3"));
    QCOMPARE(c->get(kPageColor)->toInt32(), 0xFFFFFF);
    QCOMPARE(c->get(kColorForm)->toInt32(), asInt(kButtonFace)); // the first repaint set it
    QCOMPARE(c->get(kTextColor)->toInt32(), 0);
    // TabColor is text: the decimal of the white page colour, 0xFFFFFF = 16777215.
    QCOMPARE(c->get(kTabColor)->toText(), QStringLiteral("16777215"));
    QCOMPARE(captions(c), QStringList({ "1", "2", "3" }));
    QCOMPARE(pieceCount(c), 9);
    // Creation reports the caption list to the container under its bag key TABSTRING.
    QVERIFY(changed.contains(QStringLiteral("TABSTRING")));
}

void tst_pages::creationEventsReachAControlArray()
{
    ControlArray pgsTABS(
        QStringLiteral("cv_ocxcontrols.Pages"), QStringLiteral("pgsTABS"), window.get());
    QStringList heard;
    // Handlers on a control array receive the array index, here the 2 passed to load.
    pgsTABS.onEvent(QStringLiteral("Click"), this, [&](int index, Arguments& args) {
        heard << QStringLiteral("%1:%2").arg(index).arg(*args[0].toText());
    });
    QVERIFY(pgsTABS.load(2, kPlace));
    QCOMPARE(heard, QStringList({ "2:1", "2:1" }));
}

void tst_pages::loadingRaisesNothing()
{
    // Loading from a bag selects tab 2 without raising any event.
    HostedControl* c
        = make(PropertyBag { { "TABSTRING", "Home,Words" }, { "ActiveTab", std::int32_t(2) } });
    QVERIFY(c);
    QCOMPARE(events, QStringList());
    QCOMPARE(c->get(kActiveTab)->toInt32(), 2);
    QCOMPARE(selectedTabs(c), QList<int>({ 2 }));
}

// ---- the tab list ----

void tst_pages::strField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    // StrField counts fields from 1. An index past the end, or 0, gives the text "0"; an empty
    // field gives empty text.
    QTest::newRow("middle") << "a|b|c"
                            << "|" << 2 << "b";
    QTest::newRow("last") << "a|b|c"
                          << "|" << 3 << "c";
    QTest::newRow("first") << "a|b|c"
                           << "|" << 1 << "a";
    QTest::newRow("missing") << "a|b"
                             << "|" << 4 << "0";
    QTest::newRow("no delimiter") << "abc"
                                  << "," << 1 << "abc";
    QTest::newRow("empty field") << "a,,b"
                                 << "," << 2 << "";
    // The delimiter matches case-sensitively, so "aXb" holds one field and field 2 is missing.
    QTest::newRow("other case is no delimiter") << "aXb"
                                                << "x" << 2 << "0";
    QTest::newRow("index 0") << "a,b"
                             << "," << 0 << "0";
}

void tst_pages::strField()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(int, index);
    QFETCH(QString, field);
    QCOMPARE(StrField(text, delimiter[0], index), field);
}

void tst_pages::captionList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("tabs");
    // Captions are trimmed, and an empty or blank one becomes "Tab n", with n its position. A line
    // break separates captions, with or without a dash before it; a dash alone does not.
    QTest::newRow("creation") << "1,2,3" << QStringList { "1", "2", "3" };
    QTest::newRow("spaces dropped") << " Home , Help " << QStringList { "Home", "Help" };
    QTest::newRow("empty caption") << "A,,B" << QStringList { "A", "Tab 2", "B" };
    QTest::newRow("trailing comma") << "A," << QStringList { "A", "Tab 2" };
    QTest::newRow("only a comma") << "," << QStringList { "Tab 1", "Tab 2" };
    QTest::newRow("line break") << "A\r\nB" << QStringList { "A", "B" };
    QTest::newRow("dash and line break") << "A-\r\nB" << QStringList { "A", "B" };
    QTest::newRow("dash alone stays") << "A-B" << QStringList { "A-B" };
    QTest::newRow("blank caption") << "A,   ,B" << QStringList { "A", "Tab 2", "B" };
    // Empty or blank text makes no tabs.
    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("spaces only") << "   " << QStringList {};
}

void tst_pages::captionList()
{
    QFETCH(QString, list);
    QFETCH(QStringList, tabs);
    HostedControl* c = make();
    QVERIFY(c);
    events.clear();
    QVERIFY(c->put(kActiveTabs, Variant(list)));
    // The list reads back exactly as written, untrimmed.
    QCOMPARE(c->get(kActiveTabs)->toText(), list);
    QCOMPARE(events, QStringList()); // a rebuild raises nothing
    QCOMPARE(captions(c), tabs);
    QCOMPARE(pieceCount(c), 3 * int(tabs.size()));
    // StrFieldCount must equal the tab count in every row, so line breaks count as separators and
    // blank text counts as no field.
    QCOMPARE(StrFieldCount(list), std::int32_t(tabs.size()));
}

void tst_pages::rebuildKeepsTheSelectedTab()
{
    HostedControl* c = make();
    QVERIFY(c->put(kActiveTab, Variant(std::int32_t(2))));
    events.clear();
    changed.clear();
    // Rebuilding with new captions keeps index 2 selected without raising Click or Show, but
    // reports both the list and ActiveTab to the container.
    QVERIFY(c->put(kActiveTabs, Variant("x,y,z")));
    QCOMPARE(c->get(kActiveTab)->toInt32(), 2);
    QCOMPARE(selectedTabs(c), QList<int>({ 2 }));
    QCOMPARE(events, QStringList());
    QVERIFY(changed.contains(QStringLiteral("TABSTRING")));
    QVERIFY(changed.contains(QStringLiteral("ActiveTab")));
}

void tst_pages::activeTabNamingNoTab()
{
    HostedControl* c = make();
    events.clear();
    // Zero, negative, one past the three tabs and far beyond: each is stored as given, selects
    // nothing and raises no event, yet each write reports ActiveTab exactly once.
    for (std::int32_t index : { 0, -3, 4, 2000000000 }) {
        changed.clear();
        QVERIFY(c->put(kActiveTab, Variant(index)));
        QCOMPARE(c->get(kActiveTab)->toInt32(), index);
        QCOMPARE(selectedTabs(c), QList<int>());
        QCOMPARE(changed, QStringList({ "ActiveTab" }));
    }
    QCOMPARE(events, QStringList());
}

void tst_pages::addTabAndClearAll()
{
    HostedControl* c = make();
    events.clear();
    // Each AddTab adds three pieces, so five tabs give 15. "  New  " is trimmed, and the empty
    // caption becomes "Tab 5" once the row is laid out.
    QVERIFY(c->call(kAddTab, { Variant("  New  ") }));
    QVERIFY(c->call(kAddTab, { Variant("") }));
    // Added tabs stand where a first tab would until the next layout; the list is unchanged.
    QCOMPARE(pieceCount(c), 15);
    // 8 pixels is 120 twips, the place of the first tab's left piece.
    QCOMPARE(piece(c, "imgSELLEFT", 5)->geometry(), QRect(8, 0, 2, 23));
    QCOMPARE(c->get(kActiveTabs)->toText(), QStringLiteral("1,2,3"));
    QCOMPARE(c->get(kActiveTab)->toInt32(), 1);
    QCOMPARE(events, QStringList());
    // A layout places them after the others.
    QVERIFY(c->put(kActiveTab, Variant(std::int32_t(1))));
    QCOMPARE(captions(c), QStringList({ "1", "2", "3", "New", "Tab 5" }));

    // A rebuild removes every tab, also one added since the last layout.
    QVERIFY(c->put(kActiveTab, Variant(std::int32_t(2))));
    QVERIFY(c->call(kAddTab, { Variant("Stray") }));
    QVERIFY(c->put(kActiveTabs, Variant("a,b")));
    QCOMPARE(pieceCount(c), 6);
    // After "a,b" no tab 3 remains, although "Stray" was added after the last layout.
    QVERIFY(!piece(c, "imgSELCAP", 3));
    QCOMPARE(selectedTabs(c), QList<int>({ 2 }));
    QCOMPARE(c->get(kActiveTab)->toInt32(), 2);
    QCOMPARE(captions(c), QStringList({ "a", "b" }));
    QVERIFY(c->put(kActiveTabs, Variant("")));
    QCOMPARE(pieceCount(c), 0);
}

void tst_pages::addTabStopsAtTheLastIndex()
{
    HostedControl* c = make();
    // 32768 captions: the list gives 32767 tabs, and adding one more does nothing.
    QVERIFY(c->put(kActiveTabs, Variant(QString(32767, u','))));
    QVERIFY(piece(c, "imgSELCAP", 32767));
    QVERIFY(c->call(kAddTab, { Variant("One more") }));
    QVERIFY(!piece(c, "imgSELCAP", 32768));
    QCOMPARE(pieceCount(c), 3 * 32767);
    // Only the tabs within the control show.
    QVERIFY(piece(c, "imgSELCAP", 2)->isVisible());
    QVERIFY(piece(c, "imgSELCAP", 32767)->isHidden());
    QTest::qWait(0); // it paints
}

// ---- the property bag ----

void tst_pages::propertyBagRoundTrip()
{
    HostedControl* c = make();
    QVERIFY(c->put(kActiveTabs, Variant("Home,Words,Help")));
    QVERIFY(c->put(kActiveTab, Variant(std::int32_t(2))));
    QVERIFY(c->put(kColorForm, Variant(asInt(RGB(1, 2, 3)))));
    QVERIFY(c->put(kPageColor, Variant(asInt(RGB(240, 250, 255)))));
    QVERIFY(c->put(kTextColor, Variant(asInt(RGB(0, 0, 128)))));
    // The saved keys come in a fixed order: the two extents first, then the properties.
    const PropertyBag saved = c->save();
    QStringList keys;
    for (const auto& [k, v] : saved.entries())
        keys << k;
    // The caption font is the container's, so it is left out.
    QCOMPARE(keys,
        QStringList({ "_extentx", "_extenty", "ActiveTab", "TABSTRING", "BackColorTAB", "ColorForm",
            "PageColor", "TextColor" }));
    QCOMPARE(saved.value(QStringLiteral("TABSTRING"))->toText(), QStringLiteral("Home,Words,Help"));
    QCOMPARE(saved.value(QStringLiteral("ActiveTab"))->toInt32(), 2);
    QCOMPARE(saved.value(QStringLiteral("ColorForm"))->toInt32(), asInt(RGB(1, 2, 3)));
    QCOMPARE(saved.value(QStringLiteral("BackColorTAB"))->toInt32(), 0); // never set

    events.clear();
    // Loading the saved bag raises no events. The copy answers every tab and colour property as
    // the original does and saves the same entries.
    HostedControl* copy = make(saved);
    QVERIFY(copy);
    QCOMPARE(events, QStringList());
    for (DISPID id : { kActiveTabs, kActiveTab, kColorForm, kPageColor, kTextColor, kTabColor })
        QCOMPARE(copy->get(id), c->get(id));
    QCOMPARE(copy->save().entries(), saved.entries());

    // A caption font of its own is kept.
    QFont big(QStringLiteral("DejaVu Sans"), 15, QFont::Bold);
    PropertyBag withFont = saved;
    // The bag key here is lower-case "font". It saves as "Font", third after the two extents, and
    // the larger bold font widens the caption pieces.
    withFont.set(QStringLiteral("font"), Variant(makeFontObject(big)));
    HostedControl* lettered = make(withFont);
    const PropertyBag again = lettered->save();
    QCOMPARE(again.entries()[2].first, QStringLiteral("Font"));
    QCOMPARE(again.value(QStringLiteral("Font"))->toFont()->font(), big);
    QVERIFY(piece(lettered, "imgSELCAP", 1)->width() > piece(c, "imgSELCAP", 1)->width());
}

void tst_pages::propertyBagOmitsDefaults()
{
    // Keys are read without regard to case; an empty list and no selection are left out.
    HostedControl* c = make(PropertyBag {
        { "tabstring", "" }, { "activetab", "0" }, { "backcolortab", std::int32_t(kButtonFace) } });
    QVERIFY(c);
    QCOMPARE(c->get(kActiveTab)->toInt32(), 0);
    // Loaded this way, TextColor and ColorForm take 0x80000012 and white, whereas a control made
    // without a bag reads 0 and the button face.
    QCOMPARE(c->get(kTextColor)->toInt32(), asInt(0x80000012));
    QCOMPARE(c->get(kColorForm)->toInt32(), 0xFFFFFF);
    const PropertyBag saved = c->save();
    QStringList keys;
    for (const auto& [k, v] : saved.entries())
        keys << k;
    // ActiveTab and TABSTRING are missing from this save.
    QCOMPARE(keys,
        QStringList(
            { "_extentx", "_extenty", "BackColorTAB", "ColorForm", "PageColor", "TextColor" }));
    // The button face was stored as the colour it stood for.
    QCOMPARE(saved.value(QStringLiteral("BackColorTAB"))->toInt32(),
        asInt(RGB(kFace.red(), kFace.green(), kFace.blue())));
    // Loading the tab colour reports BackColorTAB to the container.
    QVERIFY(changed.contains(QStringLiteral("BackColorTAB")));
}

void tst_pages::savedActiveTabSelectsOnLoad_data()
{
    // A saved ActiveTab is restored as stored even when it names no tab; in that case no tab is
    // drawn selected.
    QTest::addColumn<int>("saved");
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("third of three") << 3 << QList<int> { 3 };
    QTest::newRow("beyond the list") << 5 << QList<int> {};
    QTest::newRow("none") << 0 << QList<int> {};
}

void tst_pages::savedActiveTabSelectsOnLoad()
{
    QFETCH(int, saved);
    QFETCH(QList<int>, selected);
    HostedControl* c = make(PropertyBag { { "TABSTRING", "a,b,c" }, { "ActiveTab", saved } });
    QCOMPARE(c->get(kActiveTab)->toInt32(), saved);
    QCOMPARE(selectedTabs(c), selected);
}

void tst_pages::colourProperties()
{
    HostedControl* c = make();
    changed.clear();
    QVERIFY(c->put(kColorForm, Variant(std::int32_t(0))));
    QCOMPARE(c->get(kColorForm)->toInt32(), asInt(kButtonFace)); // 0 means the button face
    QVERIFY(c->put(kTabColor, Variant("anything")));
    QCOMPARE(c->get(kTabColor)->toText(), QStringLiteral("anything"));
    QVERIFY(c->put(kPageColor, Variant(asInt(kButtonFace))));
    // Writing PageColor replaces TabColor's text with the decimal of the written value; 0x8000000F
    // as a signed I4 is -2147483633.
    QCOMPARE(c->get(kTabColor)->toText(), QStringLiteral("-2147483633"));
    QVERIFY(c->put(kTextColor, Variant(asInt(RGB(9, 9, 9)))));
    QCOMPARE(c->get(kTextColor)->toInt32(), asInt(RGB(9, 9, 9)));
    QCOMPARE(changed, QStringList()); // colours don't tell the container
    QVERIFY(c->call(kRefresh));
    QVERIFY(c->call(kObjectMouseUp));
    Arguments none;
    // Refresh is a method, so reading it as a property fails with member not found. Text that is
    // no number cannot go into the I4 PageColor and fails with a type mismatch.
    QCOMPARE(c->Invoke(kRefresh, DISPATCH_PROPERTYGET, none, nullptr), DISP_E_MEMBERNOTFOUND);
    Arguments word { Variant("blue") };
    QCOMPARE(c->Invoke(kPageColor, DISPATCH_PROPERTYPUT, word, nullptr), DISP_E_TYPEMISMATCH);
}

// ---- keyboard ----

void tst_pages::keyboardWrap_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("end");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("notices"); // writes of ActiveTab the container hears of

    // Each row gives a caption list, a starting ActiveTab, a key with its modifiers, the ActiveTab
    // after the key, the captions of the Clicks raised and the count of ActiveTab notices.
    const int right = Qt::Key_Right, left = Qt::Key_Left, tab = Qt::Key_Tab,
              backtab = Qt::Key_Backtab;
    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    const QString abc = QStringLiteral("a,b,c");
    QTest::newRow("right") << abc << 1 << right << 0 << 2 << QStringList { "b" } << 1;
    // The container is told of a wrap twice, and of a plain step once.
    QTest::newRow("right on the last wraps")
        << abc << 3 << right << 0 << 1 << QStringList { "a" } << 2;
    QTest::newRow("Shift+right") << abc << 2 << right << shift << 3 << QStringList { "c" } << 1;
    QTest::newRow("Ctrl+Alt+right")
        << abc << 2 << right << ctrl + alt << 3 << QStringList { "c" } << 1;
    QTest::newRow("left") << abc << 3 << left << 0 << 2 << QStringList { "b" } << 1;
    QTest::newRow("left on the first wraps")
        << abc << 1 << left << 0 << 3 << QStringList { "c" } << 2;
    QTest::newRow("Alt+left") << abc << 2 << left << alt << 1 << QStringList { "a" } << 1;
    QTest::newRow("Ctrl+Tab (2)") << abc << 1 << tab << ctrl << 2 << QStringList { "b" } << 1;
    QTest::newRow("Ctrl+Tab on the last")
        << abc << 3 << tab << ctrl << 1 << QStringList { "a" } << 2;
    QTest::newRow("Ctrl+Shift+Tab (3)")
        << abc << 2 << backtab << ctrl + shift << 1 << QStringList { "a" } << 1;
    QTest::newRow("Ctrl+Shift+Tab on the first")
        << abc << 1 << backtab << ctrl + shift << 3 << QStringList { "c" } << 2;
    // Ctrl+Alt with Tab or Backtab, and Alt+Tab, leave the tab alone and raise nothing, while
    // Ctrl+Alt+Right still moves.
    QTest::newRow("Ctrl+Alt+Tab (6)") << abc << 1 << tab << ctrl + alt << 1 << QStringList {} << 0;
    QTest::newRow("Ctrl+Alt+Shift+Tab (7)")
        << abc << 2 << backtab << ctrl + alt + shift << 2 << QStringList {} << 0;
    QTest::newRow("Alt+Tab (4)") << abc << 2 << tab << alt << 2 << QStringList {} << 0;
    QTest::newRow("other key") << abc << 2 << int(Qt::Key_Down) << 0 << 2 << QStringList {} << 0;
    QTest::newRow("single tab, right") << "a" << 1 << right << 0 << 1 << QStringList { "a" } << 2;
    QTest::newRow("single tab, left") << "a" << 1 << left << 0 << 1 << QStringList { "a" } << 2;
    // From an index that names no tab the keys come back to the row.
    QTest::newRow("right from past the last")
        << abc << 5 << right << 0 << 1 << QStringList { "a" } << 2;
    // From the top of the int range, Ctrl+Tab still comes back to the first tab.
    QTest::newRow("Ctrl+Tab from far past the last")
        << abc << 2147483647 << tab << ctrl << 1 << QStringList { "a" } << 2;
    // From 0, Right gives tab 1 with one notice, while Left reaches tab 3 with two.
    QTest::newRow("right from none") << abc << 0 << right << 0 << 1 << QStringList { "a" } << 1;
    QTest::newRow("left from none") << abc << 0 << left << 0 << 3 << QStringList { "c" } << 2;
    QTest::newRow("left from below the first")
        << abc << -4 << left << 0 << 3 << QStringList { "c" } << 2;
    // From the most negative int, Ctrl+Shift+Tab comes back to the last tab.
    QTest::newRow("Ctrl+Shift+Tab from far below")
        << abc << int(-2147483647 - 1) << backtab << ctrl + shift << 3 << QStringList { "c" } << 2;
    // From outside the row, a key that points away from the tabs moves only one index: 5 with Left
    // gives 4, and -4 with Right gives -3. Neither selects a tab or raises Click.
    QTest::newRow("left from past the last steps towards it")
        << abc << 5 << left << 0 << 4 << QStringList {} << 1;
    QTest::newRow("right from below the first steps towards it")
        << abc << -4 << right << 0 << -3 << QStringList {} << 1;
    // With no tabs, Right still sets 1 and Left leaves 0, each with two notices and no Click.
    QTest::newRow("no tabs, right") << "" << 0 << right << 0 << 1 << QStringList {} << 2;
    QTest::newRow("no tabs, left") << "" << 0 << left << 0 << 0 << QStringList {} << 2;
}

void tst_pages::keyboardWrap()
{
    QFETCH(QString, list);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, end);
    QFETCH(QStringList, clicks);
    QFETCH(int, notices);
    HostedControl* c = make(std::nullopt, kPlace, list);
    QVERIFY(c->put(kActiveTab, Variant(std::int32_t(start))));
    events.clear();
    changed.clear();
    this->key(c, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(c->get(kActiveTab)->toInt32(), end);
    QStringList expected;
    for (const QString& name : clicks)
        expected << QStringLiteral("Click(%1)").arg(name);
    QCOMPARE(events, expected); // never Show
    QCOMPARE(changed.count(QStringLiteral("ActiveTab")), notices);
    // The selection is checked only where end names one of the tabs.
    if (end >= 1 && end <= int(list.count(u',')) + 1 && !list.isEmpty())
        QCOMPARE(selectedTabs(c), QList<int>({ end }));
}

// ---- layout ----

void tst_pages::layoutTable_data()
{
    // For "three plain tabs": left 120, caption 30 later at 150, caption width 600 + 270 = 870,
    // right piece at 150 + 870 = 1020, and the next left 60 later at 1080.
    QTest::addColumn<QStringList>("tabCaptions");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("captionLefts");
    QTest::addColumn<QList<int>>("captionWidths");
    QTest::addColumn<QList<int>>("rights");

    // Every label measures 600 twips.
    QTest::newRow("three plain tabs")
        << QStringList { "One", "Two", "Three" } << 6000 << QList<int> { 120, 1080, 2040 }
        << QList<int> { 150, 1110, 2070 } << QList<int> { 870, 870, 870 }
        << QList<int> { 1020, 1980, 2940 };
    // A caption containing Help moves its tab to 1100 twips before the right edge, 6000 - 1100 =
    // 4900. It widens that caption and every later one by 90, to 960, and More follows at 5890 +
    // 60 = 5950.
    QTest::newRow("Help from the right edge, and every tab after it wider")
        << QStringList { "Home", "Help me", "More" } << 6000 << QList<int> { 120, 4900, 5950 }
        << QList<int> { 150, 4930, 5980 } << QList<int> { 870, 960, 960 }
        << QList<int> { 1020, 5890, 6940 };
    // Video places its tab 2600 twips before the right edge, at 3400.
    QTest::newRow("Video") << QStringList { "Home", "Video" } << 6000 << QList<int> { 120, 3400 }
                           << QList<int> { 150, 3430 } << QList<int> { 870, 960 }
                           << QList<int> { 1020, 4390 };
    // Chalkboard moves its tab 800 past where it would stand: 1080 + 800 = 1880.
    QTest::newRow("Chalkboard moves 800 on")
        << QStringList { "Home", "Chalkboard" } << 6000 << QList<int> { 120, 1880 }
        << QList<int> { 150, 1910 } << QList<int> { 870, 960 } << QList<int> { 1020, 2870 };
    QTest::newRow("Help then Video in one caption: Video wins")
        << QStringList { "Help Video" } << 6000 << QList<int> { 3400 } << QList<int> { 3430 }
        << QList<int> { 960 } << QList<int> { 4390 };
    // Video and Chalkboard together give 3400 + 800 = 4200.
    QTest::newRow("Video Chalkboard")
        << QStringList { "Video Chalkboard" } << 6000 << QList<int> { 4200 } << QList<int> { 4230 }
        << QList<int> { 960 } << QList<int> { 5190 };
    // Only the exact spellings count, so "help" and "VIDEO" are laid out as plain tabs.
    QTest::newRow("words compare exactly")
        << QStringList { "help", "VIDEO" } << 6000 << QList<int> { 120, 1080 }
        << QList<int> { 150, 1110 } << QList<int> { 870, 870 } << QList<int> { 1020, 1980 };
}

void tst_pages::layoutTable()
{
    QFETCH(QStringList, tabCaptions);
    QFETCH(int, clientWidth);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, captionLefts);
    QFETCH(QList<int>, captionWidths);
    QFETCH(QList<int>, rights);
    std::vector<TabInput> in;
    for (const QString& caption : tabCaptions)
        in.push_back({ caption, 600, 195 });
    // Each label is 600 twips wide; 60 is the gap that the lefts show between a right piece and
    // the next left piece.
    const std::vector<TabPlace> row = PositionTabs(in, clientWidth, 60);
    QCOMPARE(row.size(), in.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        QCOMPARE(row[i].left, lefts[qsizetype(i)]);
        QCOMPARE(row[i].captionLeft, captionLefts[qsizetype(i)]);
        QCOMPARE(row[i].captionWidth, captionWidths[qsizetype(i)]);
        QCOMPARE(row[i].rightLeft, rights[qsizetype(i)]);
        // The hidden label sits 6 pixels into the caption piece (and the pad), centred.
        QCOMPARE(row[i].labelLeft, row[i].captionLeft + 90 + (captionWidths[qsizetype(i)] - 870));
        QCOMPARE(row[i].labelTop, 90.0);
    }
}

void tst_pages::layoutThroughTheControl()
{
    HostedControl* c = make(std::nullopt, kPlace, QStringLiteral("Home,Words,Help"));
    // In pixels: the first left piece sits at 8 (120 twips), each side piece is 2 wide (30 twips),
    // and the next tab starts 4 pixels (60 twips) after the previous right piece's left.
    int x = 8;
    for (int i = 1; i <= 2; ++i) {
        QWidget* l = piece(c, "imgSELLEFT", i);
        QWidget* cap = piece(c, "imgSELCAP", i);
        QWidget* r = piece(c, "imgSELRIGHT", i);
        QCOMPARE(l->geometry().left(), x);
        QCOMPARE(l->width(), 2);
        QCOMPARE(cap->geometry().left(), x + 2);
        QVERIFY(cap->width() > 18); // the label's width and 270 twips
        QCOMPARE(r->geometry().left(), cap->geometry().right() + 1);
        QCOMPARE(r->width(), 2);
        x = r->geometry().left() + 4;
    }
    // The control is 6000 twips wide: Help starts 1100 twips before its right edge.
    QCOMPARE(piece(c, "imgSELLEFT", 3)->geometry().left(), 327);
    // Its row follows the control's width.
    c->Move(300, 300, 4500, 3000);
    // 4500 - 1100 = 3400 twips, which is 226.7 pixels and rounds to 227. At 6000 wide, 4900 twips
    // gave 326.7, hence the 327 above.
    QCOMPARE(piece(c, "imgSELLEFT", 3)->geometry().left(), 227);
    QCOMPARE(selectedTabs(c), QList<int>({ 1 }));
    // An unselected tab keeps 22 pixels, the 330 twips of TabHeight for Hover.
    QCOMPARE(piece(c, "imgSELCAP", 2)->height(), 22);
}

void tst_pages::captionPlaces()
{
    // The caption's x is the same in every state. Its y is 95 when selected, 17.5 less for Normal
    // and 10 less again for Hover, with 195 passed in.
    QCOMPARE(CaptionOrigin(TabState::Selected, 195), QPointF(170, 95));
    QCOMPARE(CaptionOrigin(TabState::Normal, 195), QPointF(170, 77.5));
    QCOMPARE(CaptionOrigin(TabState::Hover, 195), QPointF(170, 67.5));
    // 345 and 330 twips are the 23 and 22 pixel heights checked elsewhere.
    QCOMPARE(TabHeight(TabState::Selected), 345);
    QCOMPARE(TabHeight(TabState::Hover), 330);
}

void tst_pages::resizeFrame()
{
    Frame f;
    // At 2000 by 1000, the page starts below the 330-twip tab row and takes the remaining 670. The
    // left rule is 15 wide, with its highlight 160 shorter at 510. The top rule sits just above
    // the page and stops 30 short of the right edge, at 1970.
    ResizeFrame(f, 2000, 1000);
    QCOMPARE(f.shpBORDER, QRect(0, 330, 2000, 670));
    QCOMPARE(f.shpLEFTINS, QRect(0, 330, 15, 670));
    QCOMPARE(f.shpLEFTINSHL, QRect(15, 330, 15, 510));
    QCOMPARE(f.shpTOP, QRect(0, 315, 1970, 15));
    QCOMPARE(f.shpTOP2, QRect(0, 300, 69000, 15));
    QCOMPARE(f.shpTOPINSHL, QRect(45, 3315, 69000, 15));
    // Lower than the tab row: the page keeps its height, the rest still follows.
    ResizeFrame(f, 1500, 200);
    // At height 200 the page keeps the 670 of the previous call, while the top rule follows the
    // new width: 1500 - 30 = 1470.
    QCOMPARE(f.shpBORDER, QRect(0, 330, 1500, 670));
    QCOMPARE(f.shpTOP.width(), 1470);
    QCOMPARE(f.shpLEFTINS.height(), 670);
    QCOMPARE(f.shpLEFTINSHL.height(), 510);
    // Just above the rules' thresholds.
    ResizeFrame(f, 1500, 361);
    // At 361 the page and the left rule take 361 - 330 = 31, while the highlight rule keeps its
    // 510.
    QCOMPARE(f.shpLEFTINS.height(), 31);
    QCOMPARE(f.shpLEFTINSHL.height(), 510);
    QCOMPARE(f.shpBORDER.height(), 31);
}

void tst_pages::resizeOfTheControl()
{
    HostedControl* c = make(std::nullopt, QRect(300, 300, 2000, 1000));
    const OLE_COLOR CF = kButtonFace, PC = 0xFFFFFF;
    // The expected colours are built with the same blend helpers the library exports, so these
    // checks follow its formulas.
    const OLE_COLOR BC = BorderColor(CF, PC);
    const QImage shot = c->grab().toImage();
    // At 15 twips per pixel, 2000 by 1000 twips is 133.3 by 66.7, which gives 133 by 67.
    QCOMPARE(shot.size(), QSize(133, 67));
    auto at = [&](int x, int y) { return shot.pixel(x, y); };
    // The page: its border round a fill of the page colour, from row 22 to the bottom.
    QCOMPARE(at(132, 40), PixelOf(BC));
    QCOMPARE(at(60, 66), PixelOf(BC));
    QCOMPARE(at(60, 40), PixelOf(PC));
    // The left rules over the page's left edge: 670 and 510 twips.
    QCOMPARE(at(0, 40), PixelOf(BlendColor(kHighlight, PC, 193)));
    QCOMPARE(at(1, 40), PixelOf(BlendColor(kHighlight, PC, 73)));
    QCOMPARE(at(1, 22 + 33), PixelOf(BlendColor(kHighlight, PC, 73)));
    QCOMPARE(at(1, 22 + 34), PixelOf(PC));
    // The top rules between the tabs and the page, past the last tab.
    const OLE_COLOR deep = BlendColor(PC, 0, 100);
    QCOMPARE(at(130, 21), PixelOf(BlendColor(CF, deep, 244)));
    QCOMPARE(at(131, 21), PixelOf(CF)); // shpTOP is 2T short of the right edge
    QCOMPARE(at(131, 20), PixelOf(BlendColor(CF, deep, 250)));
    QCOMPARE(at(131, 5), PixelOf(CF));

    // Lower than the tab row: nothing fails, and the page keeps its height.
    c->Move(300, 300, 2000, 200);
    // A height below the tab row keeps the control working; growing it back draws the bottom
    // border at row 66 again.
    QCOMPARE(c->get(kActiveTab)->toInt32(), 1);
    c->Move(300, 300, 2000, 1000);
    QCOMPARE(c->grab().toImage().pixel(60, 66), PixelOf(BC));
}

// ---- pictures ----

namespace {
// What a sampled pixel of a piece should be, by the blends and lines that draw it.
QRgb expectedPixel(
    TabState state, const QString& kind, QPoint p, const QString& what, OLE_COLOR CF, OLE_COLOR PC)
{
    const OLE_COLOR HL = kHighlight;
    const OLE_COLOR BC = BorderColor(CF, PC);
    // The frame colour F is the border colour for a selected tab and a weight-80 blend of form and
    // border colour otherwise.
    const OLE_COLOR F = state == TabState::Selected ? BC : BlendColor(CF, BC, 80);
    const bool normal = state == TabState::Normal;
    if (what == QLatin1String("F"))
        return PixelOf(F);
    if (what == QLatin1String("BC"))
        return PixelOf(BC);
    // Corners blend border and form colour: weight 33 on a left piece, 13 on a normal right piece
    // and 43 on other right pieces.
    if (what == QLatin1String("corner"))
        return PixelOf(kind == QLatin1String("left") ? BlendColor(BC, CF, 33)
                                                     : BlendColor(BC, CF, normal ? 13 : 43));
    // "inner" blends page and border colour at 50 for a normal tab and 120 otherwise.
    if (what == QLatin1String("inner"))
        return PixelOf(BlendColor(PC, BC, normal ? 50 : 120));
    // A gradient row: the painter's line through that row, in the colours of the state.
    OLE_COLOR c1 = 0, c2 = 0;
    // Defaults for the side pieces: a 2 by 23 picture with its gradient at 90 degrees.
    float angle = 90;
    QSize size(2, 23);
    if (kind == QLatin1String("caption")) {
        size = QSize(330, 23);
        // A normal caption runs its gradient at 270, from a blend of form and page colour; other
        // captions run from the page colour to the highlight.
        if (normal) {
            angle = 270;
            c1 = BlendColor(CF, PC, 100);
            c2 = BlendColor(CF, BlendColor(CF, BlendColor(PC, 0, 240), 10), 150);
        } else {
            c1 = PC, c2 = HL;
        }
    } else {
        // The left and right pieces' inner blends differ by one.
        const int inner = kind == QLatin1String("left") ? 121 : 122;
        // Selected and hovered right pieces are drawn 4 wide, normal ones 2.
        if (!normal && kind == QLatin1String("right"))
            size = QSize(4, 23);
        switch (state) {
        case TabState::Normal:
            c1 = BlendColor(CF, PC, 122);
            c2 = BlendColor(BlendColor(PC, CF, inner), BC, 210);
            break;
        case TabState::Hover:
            c1 = BlendColor(CF, PC, 22);
            c2 = BlendColor(BlendColor(HL, BlendColor(PC, 0, 250), inner), BC, 210);
            break;
        case TabState::Selected:
            c1 = PC;
            c2 = BlendColor(HL, BC, 220);
            break;
        }
    }
    // The expected colour is the painter's own line for the sampled row, so the pieces are held to
    // clsm_BLEND's output rather than to fixed numbers.
    clsm_BLEND painter;
    painter.setAngle(angle);
    painter.setColor1(c1);
    painter.setColor2(c2);
    for (const clsm_BLEND::Line& l : painter.Lines(size.width(), size.height()))
        if (l.from.y() == p.y())
            return PixelOf(l.color);
    return 0;
}
} // namespace

void tst_pages::piecePixels_data()
{
    QTest::addColumn<OLE_COLOR>("colorForm");
    QTest::addColumn<OLE_COLOR>("pageColor");
    QTest::addColumn<TabState>("state");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("at"); // from the piece's left, or its right for a caption piece
    QTest::addColumn<QString>("what");

    // Three colour sets, one of them using the system button face itself as ColorForm, each
    // sampled in every state at the same 17 points: 153 rows.
    const struct {
        const char* name;
        OLE_COLOR cf, pc;
    } colourSets[] = {
        { "white page", RGB(212, 208, 200), 0xFFFFFF },
        { "tinted", RGB(90, 120, 200), RGB(255, 240, 200) },
        { "button face", kButtonFace, RGB(230, 255, 230) },
    };
    const struct {
        const char* name;
        TabState state;
    } states[] = {
        { "normal", TabState::Normal },
        { "hover", TabState::Hover },
        { "selected", TabState::Selected },
    };
    const struct {
        const char* kind;
        QPoint at;
        const char* what;
    } samples[] = {
        { "left", { 0, 0 }, "corner" },
        { "left", { 1, 0 }, "F" },
        { "left", { 0, 1 }, "F" },
        { "left", { 0, 21 }, "F" },
        { "left", { 1, 1 }, "inner" },
        { "left", { 1, 9 }, "gradient" },
        { "left", { 1, 21 }, "gradient" },
        { "caption", { 3, 0 }, "F" },
        { "caption", { 3, 1 }, "gradient" },
        { "caption", { 3, 12 }, "gradient" },
        { "caption", { 3, 21 }, "gradient" },
        { "right", { 0, 0 }, "F" },
        { "right", { 1, 0 }, "corner" },
        { "right", { 0, 1 }, "inner" },
        { "right", { 1, 1 }, "F" },
        { "right", { 1, 21 }, "F" },
        { "right", { 0, 10 }, "gradient" },
    };
    // Row names give the colours, state, piece and point, for example "tinted, hover caption
    // (3,12)".
    for (const auto& colours : colourSets)
        for (const auto& s : states)
            for (const auto& sample : samples)
                QTest::addRow("%s, %s %s (%d,%d)", colours.name, s.name, sample.kind, sample.at.x(),
                    sample.at.y())
                    << colours.cf << colours.pc << s.state << QString::fromLatin1(sample.kind)
                    << sample.at << QString::fromLatin1(sample.what);
    // Only a selected tab shows its pictures' bottom row.
    QTest::newRow("selected left bottom") << OLE_COLOR(RGB(212, 208, 200)) << OLE_COLOR(0xFFFFFF)
                                          << TabState::Selected << "left" << QPoint(0, 22) << "F";
    // Only selected pieces are 23 tall, so row 22 exists only for them.
    QTest::newRow("selected caption bottom")
        << OLE_COLOR(RGB(212, 208, 200)) << OLE_COLOR(0xFFFFFF) << TabState::Selected << "caption"
        << QPoint(3, 22) << "gradient";
    // On the selected right piece, the tinted set shows the border colour at (1, 20).
    QTest::newRow("selected right border pixel")
        << OLE_COLOR(RGB(90, 120, 200)) << OLE_COLOR(RGB(255, 240, 200)) << TabState::Selected
        << "right" << QPoint(1, 20) << "BC";
}

void tst_pages::piecePixels()
{
    QFETCH(OLE_COLOR, colorForm);
    QFETCH(OLE_COLOR, pageColor);
    QFETCH(TabState, state);
    QFETCH(QString, kind);
    QFETCH(QPoint, at);
    QFETCH(QString, what);
    // Tab 1 selected, tab 2 hovered, tab 3 normal.
    HostedControl* c = make(std::nullopt, kPlace, QStringLiteral("Home,Words,Sounds"));
    QVERIFY(c->put(kColorForm, Variant(asInt(colorForm))));
    QVERIFY(c->put(kPageColor, Variant(asInt(pageColor))));
    // Moving over tab 2's caption lights it, so one control shows all three states: tab 1 selected
    // by creation, tab 2 hovered and tab 3 normal.
    mouse(piece(c, "imgSELCAP", 2), QEvent::MouseMove);
    const int tab = state == TabState::Selected ? 1 : state == TabState::Hover ? 2 : 3;
    const char* name = kind == QLatin1String("left") ? "imgSELLEFT"
        : kind == QLatin1String("caption")           ? "imgSELCAP"
                                                     : "imgSELRIGHT";
    QWidget* p = piece(c, name, tab);
    QVERIFY(p);
    // Selected pieces are 23 pixels tall, the others 22.
    QCOMPARE(p->height(), state == TabState::Selected ? 23 : 22);
    // For a caption the sample's x counts from the right edge, so the points stay inside captions
    // of any width.
    const QPoint spot = kind == QLatin1String("caption") ? QPoint(p->width() - at.x(), at.y()) : at;
    const QColor got = pixel(c, p, spot);
    const QColor expected
        = QColor::fromRgb(expectedPixel(state, kind, at, what, colorForm, pageColor));
    QCOMPARE(got, expected);
}

void tst_pages::pageColorShowsAtOnce()
{
    HostedControl* c = make(std::nullopt, kPlace, QStringLiteral("Home,Words"));
    QWidget* cap = piece(c, "imgSELCAP", 1);
    const QPoint bottom(cap->width() - 3, 22);
    QVERIFY(c->put(kPageColor, Variant(asInt(RGB(255, 0, 0)))));
    // Writing PageColor also sets TabColor's text; RGB(255, 0, 0) reads as 255.
    QCOMPARE(c->get(kTabColor)->toText(), QStringLiteral("255"));
    // The selected caption piece runs from the page colour at its bottom; the page is filled.
    QCOMPARE(pixel(c, cap, bottom).rgb(),
        expectedPixel(TabState::Selected, QStringLiteral("caption"), QPoint(3, 22),
            QStringLiteral("gradient"), kButtonFace, RGB(255, 0, 0)));
    // (200, 100) lies in the page below the tabs, which takes the new colour at once.
    QCOMPARE(c->grab().toImage().pixelColor(200, 100), QColor(255, 0, 0));
    QCOMPARE(selectedTabs(c), QList<int>({ 1 }));
}

void tst_pages::imageSelAloneRedrawsTheSelectedPictures()
{
    HostedControl* c = make(std::nullopt, kPlace, QStringLiteral("Home,Words"));
    QWidget* cap = piece(c, "imgSELCAP", 1);
    const QColor before = pixel(c, cap, QPoint(cap->width() - 3, 22));
    // Calling ImageSel alone redraws the selected pictures with the same colours and keeps the
    // selection.
    QVERIFY(c->call(kImageSel));
    QCOMPARE(pixel(c, cap, QPoint(cap->width() - 3, 22)), before);
    QCOMPARE(selectedTabs(c), QList<int>({ 1 }));
}

void tst_pages::stripsOfTheSameColoursStayApart()
{
    // Two strips of the same colours show the same pictures; recolouring one leaves the other's
    // as they were, also when the other is drawn again.
    HostedControl* a = make(std::nullopt, kPlace, QStringLiteral("Home,Words"));
    HostedControl* b = make(std::nullopt, kPlace, QStringLiteral("Home,Words"));
    const QImage shotOfB = b->grab().toImage();
    // Both strips start with identical pictures.
    QCOMPARE(a->grab().toImage(), shotOfB);
    const OLE_COLOR tinted = RGB(90, 120, 200);
    QVERIFY(a->put(kColorForm, Variant(asInt(tinted))));
    QCOMPARE(pixel(a, piece(a, "imgSELLEFT", 1), QPoint(1, 0)).rgb(),
        expectedPixel(TabState::Selected, QStringLiteral("left"), QPoint(1, 0), QStringLiteral("F"),
            tinted, 0xFFFFFF));
    // Recolouring a leaves b's grab unchanged, and so does redrawing b with Refresh.
    QCOMPARE(b->grab().toImage(), shotOfB);
    QVERIFY(b->call(kRefresh));
    QCOMPARE(b->grab().toImage(), shotOfB);
    // And back: a shows b's pictures again, b keeps them.
    QVERIFY(a->put(kColorForm, Variant(asInt(kButtonFace))));
    // Once back at the button face, a matches b's grab again.
    QCOMPARE(a->grab().toImage(), shotOfB);
    QCOMPARE(b->grab().toImage(), shotOfB);
}

void tst_pages::piecesKeepTheSystemColoursOfTheirDrawing()
{
    // The pictures show the system colours as they stood when they were drawn, however late
    // they first show; the next drawing takes the colours of the moment.
    HostedControl* c = make(std::nullopt, kPlace, QStringLiteral("Home,Words"));
    // The corner blends the border colour, taken as the frame is recoloured, with ColorForm,
    // the button face, taken as the pictures are drawn.
    auto corner = [&] { return pixel(c, piece(c, "imgSELLEFT", 1), QPoint(0, 0)).rgb(); };
    auto expected = [] {
        return expectedPixel(TabState::Selected, QStringLiteral("left"), QPoint(0, 0),
            QStringLiteral("corner"), kButtonFace, 0xFFFFFF);
    };
    // drawn is the expected corner under the palette that was current when the control drew.
    const QRgb drawn = expected();
    const QPalette before = QApplication::palette();
    // The scope guard restores the palette even when a check fails.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette changed = before;
    changed.setColor(QPalette::Button, QColor(20, 90, 160));
    QApplication::setPalette(changed);
    const QRgb redrawn = expected();
    // The palette change must alter the expectation, or the next checks would prove nothing.
    QVERIFY(drawn != redrawn);
    // Without a redraw the corner keeps the colours of its drawing; after Refresh it takes the new
    // button face.
    QCOMPARE(corner(), drawn);
    QVERIFY(c->call(kRefresh));
    QCOMPARE(corner(), redrawn);
}

// ---- mouse ----

void tst_pages::mouseOnTabs()
{
    HostedControl* c = make(std::nullopt, kPlace, QStringLiteral("Home,Words,Help"));
    // Another tab: Click, Show, then MouseDown with the new tab's caption.
    mouse(piece(c, "imgSELCAP", 2), QEvent::MouseButtonPress);
    mouse(piece(c, "imgSELCAP", 2), QEvent::MouseButtonRelease);
    // A press on an unselected tab raises Click and Show before MouseDown, which then carries the
    // new tab's caption. The release raises MouseUp with button 1.
    QCOMPARE(events,
        QStringList({ "Click(Words)", "Show", "MouseDown(1,0,0,0,Words)", "MouseUp(1,0,0,0)" }));
    QCOMPARE(c->get(kActiveTab)->toInt32(), 2);
    QCOMPARE(selectedTabs(c), QList<int>({ 2 }));
    // The selected tab: MouseDown only.
    events.clear();
    mouse(piece(c, "imgSELCAP", 2), QEvent::MouseButtonPress);
    // On the tab already selected, only MouseDown is raised.
    QCOMPARE(events, QStringList({ "MouseDown(1,0,0,0,Words)" }));
    // Left and right pieces select too; the left piece has no mouse-up.
    events.clear();
    mouse(piece(c, "imgSELLEFT", 3), QEvent::MouseButtonPress);
    mouse(piece(c, "imgSELLEFT", 3), QEvent::MouseButtonRelease);
    mouse(piece(c, "imgSELRIGHT", 1), QEvent::MouseButtonPress);
    mouse(piece(c, "imgSELRIGHT", 1), QEvent::MouseButtonRelease);
    // Tab 3's left piece raises no MouseUp on release, while tab 1's right piece does.
    QCOMPARE(events,
        QStringList({ "Click(Help)", "Show", "MouseDown(1,0,0,0,Help)", "Click(Home)", "Show",
            "MouseDown(1,0,0,0,Home)", "MouseUp(1,0,0,0)" }));
    // A right press on a tab selects nothing and raises nothing.
    events.clear();
    mouse(piece(c, "imgSELCAP", 3), QEvent::MouseButtonPress, Qt::RightButton);
    // A right press raises nothing and leaves tab 1 selected, yet its release raises MouseUp with
    // button 2.
    QCOMPARE(events, QStringList());
    QCOMPARE(c->get(kActiveTab)->toInt32(), 1);
    mouse(piece(c, "imgSELCAP", 3), QEvent::MouseButtonRelease, Qt::RightButton);
    QCOMPARE(events, QStringList({ "MouseUp(2,0,0,0)" }));
    // A double click on a piece.
    events.clear();
    mouse(piece(c, "imgSELCAP", 1), QEvent::MouseButtonDblClick);
    // A double click raises dlbClick only.
    QCOMPARE(events, QStringList({ "dlbClick" }));
    // A handler may write through the by-reference arguments.
    c->onEvent(QStringLiteral("MouseDown"), this, [](int, Arguments& args) {
        args[0].assign(Variant(std::int16_t(7)));
        args[4].assign(Variant("changed"));
    });
    events.clear();
    mouse(piece(c, "imgSELCAP", 2), QEvent::MouseButtonPress);
    // The record still shows the raised values, and tab 2 is selected as before.
    QCOMPARE(events.last(), QStringLiteral("MouseDown(1,0,0,0,Words)"));
    QCOMPARE(c->get(kActiveTab)->toInt32(), 2);
}

void tst_pages::hoverFollowsTheMouse()
{
    HostedControl* c = make(std::nullopt, kPlace, QStringLiteral("Home,Words,Sounds"));
    QWidget* cap2 = piece(c, "imgSELCAP", 2);
    QWidget* cap3 = piece(c, "imgSELCAP", 3);
    // Samples 3 pixels in from each caption's right edge at row 12, where the gradient shows the
    // state.
    const QPoint spot(cap2->width() - 3, 12);
    const QPoint spot3(cap3->width() - 3, 12);
    const QColor normal = pixel(c, cap2, spot);
    // Before any hover, tabs 2 and 3 look alike.
    QCOMPARE(pixel(c, cap3, spot3), normal);
    recordMoves = true;
    mouse(cap2, QEvent::MouseMove);
    // One move raises MouseMove with no button and lights tab 2 only. Tab 2 keeps the 22-pixel
    // height of an unselected tab.
    QCOMPARE(events, QStringList({ "MouseMove(0,0,0,0)" }));
    const QColor lit = pixel(c, cap2, spot);
    QVERIFY(lit != normal);
    QCOMPARE(pixel(c, cap3, spot3), normal);
    QCOMPARE(cap2->height(), 22);
    // Over the selected tab nothing lights, and the hover stays where it is.
    mouse(piece(c, "imgSELCAP", 1), QEvent::MouseMove);
    // Moving over the selected tab lights nothing there and leaves tab 2 lit.
    QCOMPARE(pixel(c, cap2, spot), lit);
    // Leaving the piece ends it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(cap2, &leave);
    QCOMPARE(pixel(c, cap2, spot), normal);
    // So do a move over the background target, the public ObjectMouseUp, a button going up on
    // the piece and the focus coming to the control.
    const auto endings = std::vector<std::function<void()>> {
        [&] { mouse(pages(c), QEvent::MouseMove, Qt::NoButton, QPoint(30, 32)); },
        [&] { QVERIFY(c->call(kObjectMouseUp)); },
        [&] { mouse(cap2, QEvent::MouseButtonRelease); },
        [&] {
            QFocusEvent in(QEvent::FocusIn);
            QApplication::sendEvent(pages(c), &in);
        },
    };
    // Each ending starts from a freshly lit tab 2 and must bring it back to its normal look.
    for (const auto& end : endings) {
        mouse(cap2, QEvent::MouseMove);
        QCOMPARE(pixel(c, cap2, spot), lit);
        end();
        QCOMPARE(pixel(c, cap2, spot), normal);
    }
    // Moving over the control elsewhere reports the buttons held.
    events.clear();
    // A move over the control's own area raises MouseMove; with no button held, the button is 0.
    mouse(pages(c), QEvent::MouseMove, Qt::NoButton, QPoint(200, 150));
    QCOMPARE(events, QStringList({ "MouseMove(0,0,0,0)" }));
}

void tst_pages::mouseOnTheControl()
{
    HostedControl* c = make(std::nullopt, kPlace, QStringLiteral("Home,Words"));
    // Outside the tabs any button reports as the left one, with the selected tab's caption.
    mouse(pages(c), QEvent::MouseButtonPress, Qt::RightButton, QPoint(200, 150));
    mouse(pages(c), QEvent::MouseButtonRelease, Qt::RightButton, QPoint(200, 150));
    mouse(pages(c), QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(200, 150));
    QCOMPARE(events, QStringList({ "MouseDown(1,0,0,0,Home)", "MouseUp(2,0,0,0)", "dlbClick" }));
    QCOMPARE(c->get(kActiveTab)->toInt32(), 1);
    // With no tab selected there is no caption to report, and no MouseDown.
    QVERIFY(c->put(kActiveTab, Variant(std::int32_t(0))));
    events.clear();
    // With ActiveTab 0, a press outside the tabs raises nothing.
    mouse(pages(c), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(200, 150));
    QCOMPARE(events, QStringList());
    // The control takes the keyboard focus when clicked anywhere, on a tab too.
    pages(c)->clearFocus();
    // A real click through QTest runs the focus handling; afterwards the control, not the tab
    // piece, holds the window's focus.
    QTest::mouseClick(piece(c, "imgSELCAP", 2), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(window->focusWidget(), pages(c));
}

QTEST_MAIN(tst_pages)
#include "tst_pages.moc"
