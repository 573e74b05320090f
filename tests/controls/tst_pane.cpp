// The picture button Pane, created from the real library by its ProgID and driven the way the
// games drive it: by dispatch id, through its property bag, the extender and its Click event.
#include "controls/base/Pane.h"
#include "platform/com/Host.h"
#include "support/TestProfile.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <limits>

using namespace com;
using cvocx::Pane;

// Registers com::Variant with the meta-type system so that QTest::addColumn<Variant> and QFETCH in
// blankFaceFromBag can carry it as a data column.
Q_DECLARE_METATYPE(com::Variant)

namespace {
// Dispatch id of the caption property. membersByName checks that the names "textcaption" and
// "TEXTCAPTION" both resolve to it, so look-up by name ignores letter case.
constexpr DISPID kTextCaption = 0x68030000;
// Dispatch id of the Enabled property, which is write-only: a get through this id yields no value.
constexpr DISPID kEnabled = 0x68030001;
// The extender tests read these twips back unchanged (Left 1500, Width 1350), and make() places
// every single control here.
const QRect kPlace(1500, 1500, 1350, 750); // 90 by 50 pixels at (100, 100)
// At this size the caption spans y 13 to 37 (see resizeStretchesPictureAndCentresCaption), so y =
// 6 samples the picture and not the label.
const QPoint kFaceSpot(45, 6); // on the picture, above the caption
// Serves both as the caption's text colour on a disabled pane and as the whole face of a pane
// loaded with Enabled false.
const QColor kYellow(250, 220, 103); // &H67DCFA

// Samples the library's reference picture for a face at the same spot that face() samples on the
// live control. The two match only while the control keeps kPlace's 90 by 50 size, because a
// resize stretches the picture.
QColor faceOf(Pane::Face f) { return Pane::picture(f).toImage().pixelColor(kFaceSpot); }
}

// Each slot tests one behaviour on its own. init gives every test a fresh shown window, and
// cleanup destroys it together with every control parented to it, so controls never outlive the
// test that made them.
class tst_pane : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textCaptionAndEnabledByDispatchId();
    void membersByName();
    void newInstanceShowsTheDesignCaption();
    void bagWithoutCaptionShowsTextval();
    void blankFaceFromBag_data();
    void blankFaceFromBag();
    void storedBackColorIsWrittenBackUnchanged();
    void mouseLooks();
    void doubleClickRaisesTwoClicks();
    void disabledPaneRaisesNoClick();
    void hoverEnds_data();
    void hoverEnds();
    void disabledKeepsItsLookWhenThePointerLeaves();
    void resizeStretchesPictureAndCentresCaption();
    void neverTakesTheFocus();
    void extenderVisibilityAndGeometry();
    void controlArrayClicksCarryTheirIndex();
    void clickHandlerMayCloseTheWindow();
    void handlersBindBeforeTheControlStarts();

private:
    HostedControl* make(const std::optional<PropertyBag>& bag);
    QLabel* caption(HostedControl* c) { return c->findChild<QLabel*>(); }
    QColor face(HostedControl* c) { return c->grab().toImage().pixelColor(kFaceSpot); }
    void mouse(HostedControl* c, QEvent::Type t, QPoint at = QPoint(45, 25));

    TestProfile profile;
    std::unique_ptr<QWidget> window;
    int clicks = 0;
};

// The window is shown and exposed before any control is made, so that grab() paints real pixels
// and mapToGlobal gives screen positions.
void tst_pane::init()
{
    window = std::make_unique<QWidget>();
    window->resize(400, 300);
    window->move(50, 40);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The click counter starts at zero for each test.
    clicks = 0;
    // Parks the real pointer at the screen origin, away from the window placed at (50, 40), so no
    // control starts out under the pointer.
    QCursor::setPos(0, 0);
}

void tst_pane::cleanup() { window.reset(); }

// The control is parented to the window and owned by it, and cleanup frees it. The "pneTEST" name
// and index -1 make it a lone control rather than an array element.
HostedControl* tst_pane::make(const std::optional<PropertyBag>& bag)
{
    HRESULT hr = E_FAIL;
    auto* c = HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Pane"), window.get(), kPlace, bag, "pneTEST", -1, &hr);
    // The handler is bound only when creation succeeded; each test then checks c itself with
    // QVERIFY.
    if (c)
        c->onEvent(QStringLiteral("Click"), this, [this](int, Arguments&) { ++clicks; });
    return c;
}

// The default point (45, 25) is the centre of a 90 by 50 pane, which lands on the caption label;
// kFaceSpot lands on the picture.
void tst_pane::mouse(HostedControl* c, QEvent::Type t, QPoint at)
{
    // childAt picks the deepest child at the point, so the event goes straight to the label or the
    // picture, as a real click would. A failing QVERIFY here returns from this helper only, but
    // the test is still marked as failed.
    QWidget* target = c->childAt(at);
    QVERIFY(target);
    const QPoint local = target->mapFrom(c, at);
    // A move carries no button, while press, double-click and release all name the left button.
    const Qt::MouseButton b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Only press and double-click report the left button as held. After a release, or during a
    // plain move, no button is down.
    const Qt::MouseButtons held
        = t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, local, target->mapToGlobal(local), b, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the control's face, caption colour and click count can
    // be read as soon as mouse() returns.
    QApplication::sendEvent(target, &e);
}

void tst_pane::textCaptionAndEnabledByDispatchId()
{
    HostedControl* c = make(PropertyBag {
        { "backcolor", std::int32_t(0x8000000F) }, { "textcaption", "Yes" }, { "enabled", true } });
    QVERIFY(c);
    // get returns an optional that is empty when the member gives no value (see the Enabled get
    // below); here it is dereferenced.
    QCOMPARE(c->get(kTextCaption)->toText(), QStringLiteral("Yes"));
    QCOMPARE(caption(c)->text(), QStringLiteral("Yes"));
    QVERIFY(c->put(kTextCaption, Variant("Show the word")));
    QCOMPARE(c->get(kTextCaption)->toText(), QStringLiteral("Show the word"));
    QCOMPARE(caption(c)->text(), QStringLiteral("Show the word"));

    // Disabling shows the Pressed picture with yellow caption text, and enabling again restores
    // the Normal picture with black text.
    QCOMPARE(face(c), faceOf(Pane::Face::Normal));
    QVERIFY(c->put(kEnabled, Variant(false)));
    QCOMPARE(face(c), faceOf(Pane::Face::Pressed));
    QCOMPARE(caption(c)->palette().color(QPalette::WindowText), kYellow);
    QVERIFY(c->put(kEnabled, Variant(true)));
    QCOMPARE(face(c), faceOf(Pane::Face::Normal));
    QCOMPARE(caption(c)->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Enabled is write-only; a caption put with no value is refused.
    QVERIFY(!c->get(kEnabled));
    // With no arguments, a property put is refused for its count. An id one past Enabled's is no
    // member at all.
    Arguments none;
    QCOMPARE(c->Invoke(kTextCaption, DISPATCH_PROPERTYPUT, none, nullptr), DISP_E_BADPARAMCOUNT);
    QCOMPARE(c->Invoke(0x68030002, DISPATCH_PROPERTYGET, none, nullptr), DISP_E_MEMBERNOTFOUND);
    Arguments word { Variant("maybe") };
    // The text "maybe" does not convert to a Boolean, whereas a bag entry of "false" does (see
    // blankFaceFromBag).
    QCOMPARE(c->Invoke(kEnabled, DISPATCH_PROPERTYPUT, word, nullptr), DISP_E_TYPEMISMATCH);
    // A text property is set by value only, never by reference.
    QVERIFY(!c->putRef(kTextCaption, Variant("Aa")));
    // The refused putRef leaves the earlier value in place.
    QCOMPARE(c->get(kTextCaption)->toText(), QStringLiteral("Show the word"));
}

void tst_pane::membersByName()
{
    HostedControl* c = make(PropertyBag {});
    QVERIFY(c);
    // Name look-up ignores letter case, so "textcaption" and "Enabled" resolve the same as their
    // stored spellings.
    QCOMPARE(c->idOfName(QStringLiteral("textcaption")), kTextCaption);
    QCOMPARE(c->idOfName(QStringLiteral("Enabled")), kEnabled);
    // Extender members such as Visible resolve through the same look-up as the control's own
    // members.
    QCOMPARE(c->idOfName(QStringLiteral("Visible")), DISPID_EXTENDER_VISIBLE);
    // BackColor is kept in the property bag, but it is no dispatch member, so no id is found.
    QVERIFY(!c->idOfName(QStringLiteral("BackColor")));
    QVERIFY(c->put(QStringLiteral("TextCaption"), Variant("Aa")));
    QCOMPARE(c->get(QStringLiteral("TEXTCAPTION"))->toText(), QStringLiteral("Aa"));
}

void tst_pane::newInstanceShowsTheDesignCaption()
{
    // With no bag at all, the control starts as a new instance. The label shows the design caption
    // "TEST", while the property reads empty until it is written.
    HostedControl* c = make(std::nullopt);
    QVERIFY(c);
    QCOMPARE(caption(c)->text(), QStringLiteral("TEST"));
    QCOMPARE(c->get(kTextCaption)->toText(), QString());
    QCOMPARE(face(c), faceOf(Pane::Face::Normal));
}

void tst_pane::bagWithoutCaptionShowsTextval()
{
    // A bag that holds only an extent still counts as a load. A missing textcaption then shows and
    // reads as "Textval", unlike a new instance.
    HostedControl* c = make(PropertyBag { { "_extentx", std::int32_t(2381) } });
    QVERIFY(c);
    QCOMPARE(caption(c)->text(), QStringLiteral("Textval"));
    QCOMPARE(c->get(kTextCaption)->toText(), QStringLiteral("Textval"));
    QCOMPARE(face(c), faceOf(Pane::Face::Normal)); // no "Enabled": the picture shows
}

void tst_pane::blankFaceFromBag_data()
{
    // Each row is one spelling of false, and every one must give the same blank face.
    QTest::addColumn<Variant>("enabled");
    QTest::newRow("Boolean") << Variant(false);
    QTest::newRow("text in lower case") << Variant("false");
    QTest::newRow("zero") << Variant(std::int32_t(0));
}

void tst_pane::blankFaceFromBag()
{
    QFETCH(Variant, enabled);
    // The key is written in capitals on purpose: bag keys match regardless of letter case.
    HostedControl* c = make(PropertyBag { { "textcaption", "Zz" }, { "ENABLED", enabled } });
    QVERIFY(c);
    // Loaded with Enabled false, the whole face is plain yellow. This differs from putting Enabled
    // false later, which shows the Pressed picture.
    QCOMPARE(face(c), kYellow);
    QVERIFY(caption(c)->isVisible());
    QCOMPARE(caption(c)->text(), QStringLiteral("Zz"));

    // A full move, click and double-click sequence raises no Click and leaves both the face and
    // the black caption unchanged.
    mouse(c, QEvent::MouseMove);
    mouse(c, QEvent::MouseButtonPress);
    mouse(c, QEvent::MouseButtonRelease);
    mouse(c, QEvent::MouseButtonDblClick);
    mouse(c, QEvent::MouseButtonRelease);
    QCOMPARE(clicks, 0);
    QCOMPARE(face(c), kYellow);
    QCOMPARE(caption(c)->palette().color(QPalette::WindowText), QColor(Qt::black));

    QVERIFY(c->put(kTextCaption, Variant("Yy")));
    QCOMPARE(c->get(kTextCaption)->toText(), QStringLiteral("Yy"));
    // The caption can still be changed while the face is blank, and save writes Enabled back as
    // false.
    QCOMPARE(c->save().value(QStringLiteral("Enabled"))->toBool(), false);
}

void tst_pane::storedBackColorIsWrittenBackUnchanged()
{
    HostedControl* c = make(PropertyBag {
        { "backcolor", std::int32_t(0x00FF00) }, { "textcaption", "Check" }, { "enabled", true } });
    QVERIFY(c);
    QCOMPARE(face(c), faceOf(Pane::Face::Normal));
    // save() gives its entries in this fixed order and with its own spelling of each key, whatever
    // spelling the bag that was loaded used.
    const PropertyBag saved = c->save();
    QStringList keys;
    for (const auto& [k, v] : saved.entries())
        keys << k;
    QCOMPARE(keys, QStringList({ "_extentx", "_extenty", "Backcolor", "TextCaption", "Enabled" }));
    // Asking for "BackColor" finds the entry stored as "Backcolor", so value() look-up ignores
    // case. The colour comes back exactly as it was loaded.
    QCOMPARE(saved.value(QStringLiteral("BackColor"))->toInt32(), 0x00FF00);
    // 1350 × 2540 / 1440 = 2381.25, which is kept as 2381.
    QCOMPARE(saved.value(QStringLiteral("_extentx"))->toInt32(), 2381); // 1350 twips
    // Enabled is saved as a Boolean.
    QCOMPARE(saved.value(QStringLiteral("Enabled"))->type(), VarType::Bool);

    // A new instance never stored has nothing but its extent and all three entries.
    HostedControl* fresh = make(std::nullopt);
    // The two extents plus the TextCaption, Backcolor and Enabled entries make 5.
    QCOMPARE(fresh->save().size(), 5);
}

void tst_pane::mouseLooks()
{
    HostedControl* c = make(PropertyBag { { "textcaption", "Play again" } });
    QVERIFY(c);
    QLabel* label = caption(c);
    // Hovering shows the Hover picture and turns the caption text white.
    mouse(c, QEvent::MouseMove, kFaceSpot);
    QCOMPARE(face(c), faceOf(Pane::Face::Hover));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Pressing shows the Pressed picture with black text. Click is raised on release, not on
    // press.
    mouse(c, QEvent::MouseButtonPress);
    QCOMPARE(face(c), faceOf(Pane::Face::Pressed));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(clicks, 0);
    mouse(c, QEvent::MouseButtonRelease);
    // After the release the pointer is still over the pane, so the Hover picture returns, but the
    // caption stays black rather than going white again.
    QCOMPARE(face(c), faceOf(Pane::Face::Hover));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(clicks, 1);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    // The picture reacts the same as the caption.
    mouse(c, QEvent::MouseButtonPress, kFaceSpot);
    mouse(c, QEvent::MouseButtonRelease, kFaceSpot);
    QCOMPARE(clicks, 2);
}

void tst_pane::doubleClickRaisesTwoClicks()
{
    HostedControl* c = make(PropertyBag {});
    QVERIFY(c);
    mouse(c, QEvent::MouseButtonPress);
    mouse(c, QEvent::MouseButtonRelease);
    // Qt sends a double-click in place of a second press. The pane treats it as a press, so its
    // release raises a second Click.
    mouse(c, QEvent::MouseButtonDblClick);
    QCOMPARE(face(c), faceOf(Pane::Face::Pressed));
    mouse(c, QEvent::MouseButtonRelease);
    QCOMPARE(clicks, 2);
    QCOMPARE(face(c), faceOf(Pane::Face::Hover));
    QCOMPARE(caption(c)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void tst_pane::disabledPaneRaisesNoClick()
{
    HostedControl* c = make(PropertyBag {});
    QVERIFY(c);
    QVERIFY(c->put(kEnabled, Variant(false)));
    // While disabled, the pane keeps the Pressed picture through move, press and release, and
    // raises nothing.
    mouse(c, QEvent::MouseMove);
    mouse(c, QEvent::MouseButtonPress);
    mouse(c, QEvent::MouseButtonRelease);
    QCOMPARE(clicks, 0);
    QCOMPARE(face(c), faceOf(Pane::Face::Pressed));
    // Once re-enabled, a press and release click at once, with no fresh move needed.
    QVERIFY(c->put(kEnabled, Variant(true)));
    mouse(c, QEvent::MouseButtonPress);
    mouse(c, QEvent::MouseButtonRelease);
    QCOMPARE(clicks, 1);
}

void tst_pane::hoverEnds_data()
{
    // The pointer relative to the face's top-left pixel; the face is 90 by 50.
    QTest::addColumn<QPoint>("pointer");
    // The face covers x 0 to 89 and y 0 to 49. The rows show that x = 90 and y = 50 still count as
    // inside, while 91 and 51 do not, so the right and bottom limits are taken one pixel wide.
    QTest::addColumn<bool>("inside");
    QTest::newRow("right edge") << QPoint(90, 20) << true;
    QTest::newRow("bottom edge") << QPoint(40, 50) << true;
    QTest::newRow("bottom right corner") << QPoint(90, 50) << true;
    QTest::newRow("top left corner") << QPoint(0, 0) << true;
    QTest::newRow("past the right edge") << QPoint(91, 20) << false;
    QTest::newRow("past the bottom edge") << QPoint(40, 51) << false;
    QTest::newRow("left of it") << QPoint(-1, 20) << false;
    QTest::newRow("above it") << QPoint(40, -1) << false;
}

void tst_pane::hoverEnds()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, inside);
    HostedControl* c = make(PropertyBag { { "textcaption", "Aa" } });
    QVERIFY(c);
    // The real pointer is moved along with the synthetic event. No leave event is ever sent, so
    // after the wait the pointer's actual position is all the control has to go by.
    QCursor::setPos(c->mapToGlobal(kFaceSpot));
    mouse(c, QEvent::MouseMove, kFaceSpot);
    QCOMPARE(face(c), faceOf(Pane::Face::Hover));
    QCursor::setPos(c->mapToGlobal(pointer));
    // If the platform ignores setPos, the test fails here rather than at the face check.
    QCOMPARE(QCursor::pos(), c->mapToGlobal(pointer));
    // The wait gives the control time to notice where the pointer now is before the face is read.
    QTest::qWait(350);
    QCOMPARE(face(c), faceOf(inside ? Pane::Face::Hover : Pane::Face::Normal));
    QCOMPARE(
        caption(c)->palette().color(QPalette::WindowText), QColor(inside ? Qt::white : Qt::black));
}

void tst_pane::disabledKeepsItsLookWhenThePointerLeaves()
{
    HostedControl* c = make(PropertyBag {});
    QVERIFY(c);
    QCursor::setPos(c->mapToGlobal(kFaceSpot));
    mouse(c, QEvent::MouseMove, kFaceSpot);
    // Disabling happens while the pane is in its hover look. Its disabled look must then survive
    // the pointer leaving.
    QVERIFY(c->put(kEnabled, Variant(false)));
    QCursor::setPos(c->mapToGlobal(QPoint(200, 200)));
    QTest::qWait(350);
    QCOMPARE(face(c), faceOf(Pane::Face::Pressed));
    QCOMPARE(caption(c)->palette().color(QPalette::WindowText), kYellow);
}

void tst_pane::resizeStretchesPictureAndCentresCaption()
{
    HostedControl* c = make(PropertyBag {});
    QVERIFY(c);
    QLabel* label = caption(c);
    // Label height 25 px is 375 twips.
    QCOMPARE(label->geometry(), QRect(0, 13, 90, 25)); // (750 - 375) / 2 twips = 12.5 pixels
    // Move takes twips: 3000 by 1500 twips gives 200 by 100 pixels.
    c->Move(1500, 1500, 3000, 1500);
    QCOMPARE(c->size(), QSize(200, 100));
    // (100 − 25) / 2 = 37.5, placed at y 38, and the label spans the full new width.
    QCOMPARE(label->geometry(), QRect(0, 38, 200, 25));
    // A child still covers the far bottom-right pixel, so the picture stretches to the whole new
    // size.
    QCOMPARE(c->childAt(199, 99) != nullptr, true);
}

void tst_pane::neverTakesTheFocus()
{
    HostedControl* c = make(PropertyBag {});
    QVERIFY(c);
    QCOMPARE(c->focusPolicy(), Qt::NoFocus);
    // Every child widget is checked too, so a click on the label or the picture never takes
    // keyboard focus away from the window.
    for (QWidget* w : c->findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
}

void tst_pane::extenderVisibilityAndGeometry()
{
    HostedControl* c = make(PropertyBag {});
    QVERIFY(c);
    QCOMPARE(c->get(DISPID_EXTENDER_VISIBLE)->toBool(), true);
    QVERIFY(c->put(DISPID_EXTENDER_VISIBLE, Variant(false)));
    QVERIFY(c->isHidden());
    QCOMPARE(c->get(QStringLiteral("visible"))->toBool(), false);
    QVERIFY(c->put(DISPID_EXTENDER_VISIBLE, Variant(true)));
    QVERIFY(c->isVisible());
    // Extender geometry is read in twips: 1500 and 1350 are the figures in kPlace.
    QCOMPARE(c->get(DISPID_EXTENDER_LEFT)->toInt32(), 1500);
    QCOMPARE(c->get(DISPID_EXTENDER_WIDTH)->toInt32(), 1350);
    // Top 300 twips comes out as y 20 pixels.
    QVERIFY(c->put(DISPID_EXTENDER_TOP, Variant(std::int32_t(300))));
    QCOMPARE(c->y(), 20);
    // Move is called with only its left and top arguments here.
    QVERIFY(c->call(DISPID_EXTENDER_MOVE, { Variant(std::int32_t(0)), Variant(std::int32_t(0)) }));
    QCOMPARE(c->pos(), QPoint(0, 0));
    QCOMPARE(c->get(DISPID_EXTENDER_NAME)->toText(), QStringLiteral("pneTEST"));
    // The index -1 given by make() leaves Index without a value.
    QVERIFY(!c->get(DISPID_EXTENDER_INDEX)); // not an element of an array

    // A position that is no number is refused as any value that does not convert.
    Arguments nan { Variant(std::numeric_limits<double>::quiet_NaN()) };
    QCOMPARE(
        c->Invoke(DISPID_EXTENDER_LEFT, DISPATCH_PROPERTYPUT, nan, nullptr), DISP_E_TYPEMISMATCH);
    QCOMPARE(c->Invoke(DISPID_EXTENDER_MOVE, DISPATCH_METHOD, nan, nullptr), DISP_E_TYPEMISMATCH);
    QCOMPARE(c->pos(), QPoint(0, 0));
}

void tst_pane::controlArrayClicksCarryTheirIndex()
{
    ControlArray pneCHOOSE(
        QStringLiteral("cv_ocxcontrols.Pane"), QStringLiteral("pneCHOOSE"), window.get());
    // The elements are 1800 by 750 twips, which is 120 by 50 pixels, so (60, 6) is on the picture
    // above the caption.
    for (int i = 0; i < 5; ++i)
        QVERIFY(pneCHOOSE.load(i, QRect(120, 150 + i * 800, 1800, 750),
            PropertyBag { { "textcaption", QStringLiteral("word %1").arg(i) } }));
    // Loading an index that is already loaded fails and changes nothing.
    QVERIFY(!pneCHOOSE.load(3, QRect(0, 0, 100, 100))); // an element that exists
    QList<int> clicked;
    // One handler serves every element and receives the index of the element clicked.
    pneCHOOSE.onEvent(
        QStringLiteral("Click"), this, [&](int index, Arguments&) { clicked << index; });
    mouse(pneCHOOSE[3], QEvent::MouseButtonPress, QPoint(60, 6));
    mouse(pneCHOOSE[3], QEvent::MouseButtonRelease, QPoint(60, 6));
    mouse(pneCHOOSE[0], QEvent::MouseButtonPress, QPoint(60, 6));
    mouse(pneCHOOSE[0], QEvent::MouseButtonRelease, QPoint(60, 6));
    QCOMPARE(clicked, QList<int>({ 3, 0 }));
    QCOMPARE(pneCHOOSE[3]->get(DISPID_EXTENDER_INDEX)->toInt32(), 3);
    QCOMPARE(pneCHOOSE[3]->get(kTextCaption)->toText(), QStringLiteral("word 3"));
    // Unloading removes just that index. The remaining indexes need not run without gaps, and
    // index 7 is loaded next.
    pneCHOOSE.unload(3);
    QCOMPARE(pneCHOOSE.indexes(), QList<int>({ 0, 1, 2, 4 }));
    // Elements loaded after the handler was set report too.
    QVERIFY(pneCHOOSE.load(7, QRect(3000, 150, 1800, 750)));
    mouse(pneCHOOSE[7], QEvent::MouseButtonPress, QPoint(60, 6));
    mouse(pneCHOOSE[7], QEvent::MouseButtonRelease, QPoint(60, 6));
    QCOMPARE(clicked, QList<int>({ 3, 0, 7 }));
}

void tst_pane::clickHandlerMayCloseTheWindow()
{
    HostedControl* c = make(PropertyBag {});
    QVERIFY(c);
    QPointer<QWidget> face = c->childAt(45, 25);
    // The second handler destroys the window, and with it the control, while the control is still
    // handling its own mouse release.
    c->onEvent(QStringLiteral("Click"), this, [this](int, Arguments&) { window.reset(); });
    mouse(c, QEvent::MouseButtonPress);
    mouse(c, QEvent::MouseButtonRelease);
    QVERIFY(!window);
    // The counting handler from make() still ran, so destroying the window from one handler does
    // not stop the others.
    QCOMPARE(clicks, 1);
    // The control's own widgets go once the handler has returned.
    QVERIFY(face);
    QTRY_VERIFY(!face);
}

void tst_pane::handlersBindBeforeTheControlStarts()
{
    std::optional<Variant> captionBeforeLoad;
    bool bound = false;
    // The hook in the last argument runs with the control before the bag is read. onEvent already
    // succeeds there, and the property still reads empty.
    HostedControl* c = HostedControl::create(QStringLiteral("cv_ocxcontrols.Pane"), window.get(),
        kPlace, PropertyBag { { "textcaption", "Yes" } }, "pneTEST", -1, nullptr,
        [&](HostedControl* early) {
            captionBeforeLoad = early->get(kTextCaption);
            bound = early->onEvent(
                QStringLiteral("Click"), this, [this](int, Arguments&) { ++clicks; });
        });
    QVERIFY(c);
    QVERIFY(bound);
    QCOMPARE(captionBeforeLoad->toText(), QString()); // the bag is read after the hook
    QCOMPARE(c->get(kTextCaption)->toText(), QStringLiteral("Yes"));
    mouse(c, QEvent::MouseButtonPress);
    mouse(c, QEvent::MouseButtonRelease);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(tst_pane)
#include "tst_pane.moc"
