// The colour button's face: its layout, the swatch and the disabled look, the pictures and their
// masks, and the keys and mouse on the button, sent the way the platform delivers them.
#include "ColorsFixture.h"
#include "support/TestProfile.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace com;
using namespace colorstest;
using cvocx::Colors;

namespace {
// 1125 by 345 twips is the size a new control settles on, so creation does not resize it.
const QRect kPlace(1500, 1500, 1125, 345); // 75 by 23 pixels at (100, 100)
}

class tst_colors_face : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void swatchAndDisabledLook_data();
    void swatchAndDisabledLook();
    void picturesAreMasked();
    void transparentPartsShowTheBoxColour_data();
    void transparentPartsShowTheBoxColour();
    void pictureBoxSizes();
    void downAndPageDownOpen_data();
    void downAndPageDownOpen();
    void keysInThePanelOpenedByDown_data();
    void keysInThePanelOpenedByDown();
    void escapeOnTheButtonCloses();
    void leftAndUpMoveTheFocusBack();
    void spaceOpensOnItsRelease();
    void keyDownHandlerMayChangeTheKey();
    void popupDisabledRaisesPopUp();
    void rightPressBlocksTheKeyboardUntilALeftClick();
    void pointerTracking();
    void focusLeavingTheControl();

private:
    HostedControl* make(const std::optional<PropertyBag>& bag = std::nullopt);

    TestProfile profile;
    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr; // a control before the button in the focus order
    // Created in make after the control, so it follows the button in the focus order.
    QLineEdit* after = nullptr;
    // take() is called before each step under check, so only that step's events are compared.
    EventLog events;
};

void tst_colors_face::init()
{
    // Frameless at the origin. pointerTracking's window point (175, 123) then falls one past the
    // button at (100, 100), whose size is 75 by 23.
    window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    window->setGeometry(0, 0, 600, 400);
    before = new QLineEdit(window.get());
    before->setGeometry(10, 10, 80, 20);
    window->show();
    // Active, so setFocus and key clicks reach the widgets.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Discards anything logged while the window was set up.
    events.take();
}

void tst_colors_face::cleanup() { window.reset(); }

HostedControl* tst_colors_face::make(const std::optional<PropertyBag>& bag)
{
    auto* c = HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Colors"), window.get(), kPlace, bag, "clrTEST");
    if (c) {
        // From here the control's events go into the log.
        events.watch(c);
        after = new QLineEdit(window.get());
        after->setGeometry(10, 300, 80, 20);
        after->show();
    }
    return c;
}

void tst_colors_face::layout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("swatch");
    QTest::addColumn<QRect>("separator");
    // Worked numbers: the swatch is inset 5 on each side (75 − 10 = 65 wide, 23 − 10 = 13 high).
    // The separator sits at x = width − 1 (74) with height = height − 11 (12). The 120 by 40 row
    // gives 110, 30, 119 and 29.
    QTest::newRow("75 by 23") << QSize(75, 23) << QRect(5, 5, 65, 13) << QRect(74, 5, 2, 12);
    QTest::newRow("120 by 40") << QSize(120, 40) << QRect(5, 5, 110, 30) << QRect(119, 5, 2, 29);
}

void tst_colors_face::layout()
{
    QFETCH(QSize, size);
    QFETCH(QRect, swatch);
    QFETCH(QRect, separator);
    HostedControl* c = make();
    QVERIFY(c);
    // Move takes twips, so the pixel size is converted first.
    c->Move(c->Left(), c->Top(), forms::twips(size.width()), forms::twips(size.height()));
    // The button fills the whole control.
    QCOMPARE(buttonOf(c)->geometry(), QRect(QPoint(0, 0), size));
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("picfraCOLOR"))->geometry(), swatch);
    // The colour shape fills its frame from the frame's origin.
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("shpCOLOR"))->geometry(),
        QRect(QPoint(0, 0), swatch.size()));
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("picsepBAR"))->geometry(), separator);
    // The swatch is drawn with a black border round the colour, over the button.
    const QImage face = c->grab().toImage();
    // The frame's top-left pixel is the black border, and its centre is the new control's red
    // fill.
    QCOMPARE(face.pixelColor(swatch.topLeft()), QColor(Qt::black));
    QCOMPARE(face.pixelColor(swatch.center()), QColor(255, 0, 0));
}

void tst_colors_face::swatchAndDisabledLook_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("showColor");
    // The swatch shows only when both Enabled and ShowButtonColor are true. The disabled outline
    // shows only when disabled with the colour on.
    QTest::addColumn<bool>("swatch");
    QTest::addColumn<bool>("outline");
    QTest::newRow("enabled") << true << true << true << false;
    QTest::newRow("disabled") << false << true << false << true;
    QTest::newRow("disabled, no colour") << false << false << false << false;
    QTest::newRow("enabled, no colour") << true << false << false << false;
}

void tst_colors_face::swatchAndDisabledLook()
{
    QFETCH(bool, enabled);
    QFETCH(bool, showColor);
    QFETCH(bool, swatch);
    QFETCH(bool, outline);
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(Colors::DISPID_SHOWBUTTONCOLOR, showColor));
    QVERIFY(c->put(Colors::DISPID_ENABLED, enabled));
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("shpCOLOR"))->isVisible(), swatch);
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("shpBORDERDIS"))->isVisible(), outline);
    QCOMPARE(buttonOf(c)->isEnabled(), enabled);
    events.take();
    // (30, 10) lies inside the 75 by 23 button.
    QTest::mouseClick(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
    // A disabled button neither opens the panel nor raises Click.
    QCOMPARE(panelOf(c)->isVisible(), enabled);
    QCOMPARE(events.take().contains(QStringLiteral("Click")), enabled);
}

void tst_colors_face::picturesAreMasked()
{
    HostedControl* c = make();
    QVERIFY(c);
    QImage image(18, 18, QImage::Format_RGB32);
    // A magenta ground with one grey and one green pixel.
    image.fill(QColor(255, 0, 255));
    image.setPixelColor(1, 1, QColor(128, 128, 128));
    image.setPixelColor(2, 2, QColor(10, 200, 30));
    const auto picture = makePictureObject(QPixmap::fromImage(image));
    QVERIFY(c->putRef(Colors::DISPID_PICTURE, Variant(picture)));
    QVERIFY(c->putRef(Colors::DISPID_PICTUREDISABLED, Variant(picture)));
    // What was set comes back, not the masked image.
    QCOMPARE(c->get(Colors::DISPID_PICTURE)->toPicture(), picture);
    // System colours resolved to QColor: the button face, and the shadow the disabled box uses.
    const QColor face = forms::toQColor(0x8000000F), shadow = forms::toQColor(0x80000010);
    const QImage shown = c->findChild<QWidget*>(QStringLiteral("picIMAGEBOX"))->grab().toImage();
    // The magenta ground is drawn as the face in the enabled box.
    QCOMPARE(shown.pixelColor(0, 0), face);
    QCOMPARE(shown.pixelColor(1, 1), QColor(128, 128, 128));
    QCOMPARE(shown.pixelColor(2, 2), QColor(10, 200, 30));
    const QImage disabled
        = c->findChild<QWidget*>(QStringLiteral("picIMAGEBOXDIS"))->grab().toImage();
    QCOMPARE(disabled.pixelColor(0, 0), face);
    // In the disabled box, grey becomes the shadow colour while other colours, such as the green,
    // are kept.
    QCOMPARE(disabled.pixelColor(1, 1), shadow);
    QCOMPARE(disabled.pixelColor(2, 2), QColor(10, 200, 30));

    // Which box shows depends on PictureVisible and Enabled.
    QWidget* box = c->findChild<QWidget*>(QStringLiteral("picIMAGEBOX"));
    QWidget* frame = c->findChild<QWidget*>(QStringLiteral("fraIMAGEBOXDIS"));
    // With PictureVisible false, neither box shows.
    QVERIFY(!box->isVisible() && !frame->isVisible());
    QVERIFY(c->put(Colors::DISPID_PICTUREVISIBLE, true));
    QVERIFY(box->isVisible() && !frame->isVisible());
    QVERIFY(c->put(Colors::DISPID_ENABLED, false));
    // Disabling swaps the enabled box for the disabled frame.
    QVERIFY(!box->isVisible() && frame->isVisible());
}

void tst_colors_face::transparentPartsShowTheBoxColour_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("box");
    QTest::newRow("Picture") << int(Colors::DISPID_PICTURE) << "picIMAGEBOX";
    QTest::newRow("PictureDisabled") << int(Colors::DISPID_PICTUREDISABLED) << "picIMAGEBOXDIS";
}

void tst_colors_face::transparentPartsShowTheBoxColour()
{
    QFETCH(int, property);
    QFETCH(QString, box);
    HostedControl* c = make();
    QVERIFY(c);
    // Tall enough to show the picture box.
    c->Move(c->Left(), c->Top(), forms::twips(75), forms::twips(60));
    // A green disc on a transparent ground, with a half-transparent magenta ring round it.
    QImage image(18, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // One half-transparent magenta pixel beside the disc.
    image.setPixelColor(4, 9, QColor(255, 0, 255, 128));
    for (int x = 5; x < 13; ++x)
        for (int y = 5; y < 13; ++y)
            image.setPixelColor(x, y, QColor(10, 200, 30));
    QVERIFY(c->putRef(DISPID(property), Variant(makePictureObject(QPixmap::fromImage(image)))));
    QVERIFY(c->put(Colors::DISPID_PICTUREVISIBLE, true));
    const QColor face = forms::toQColor(0x8000000F);
    const QImage shown = c->findChild<QWidget*>(box)->grab().toImage();
    // Fully transparent corners show the face colour.
    QCOMPARE(shown.pixelColor(0, 0), face);
    QCOMPARE(shown.pixelColor(17, 17), face);
    QCOMPARE(shown.pixelColor(8, 8), QColor(10, 200, 30));
    // Half magenta over the face is no longer the mask colour: it stays as composed.
    const QColor ring = shown.pixelColor(4, 9);
    // Worked example: with a face red of 240, (255 × 128 + 240 × 127) / 255 = 247.5, which rounds
    // to 248. The blended pixel is not the pure mask colour, so it is not replaced.
    QCOMPARE(ring.red(), qRound((255 * 128 + face.red() * 127) / 255.0));
    if (property == Colors::DISPID_PICTURE)
        QCOMPARE(c->grab().toImage().pixelColor(c->findChild<QWidget*>(box)->pos()), face);
}

void tst_colors_face::pictureBoxSizes()
{
    // The picture box is 18 pixels wide: 520 by 300 twips for the disabled box after Picture,
    // 480 by 405 after PictureDisabled.
    HostedControl* c = make();
    QVERIFY(c);
    QWidget* disabledBox = c->findChild<QWidget*>(QStringLiteral("picIMAGEBOXDIS"));
    QVERIFY(c->putRef(Colors::DISPID_PICTURE, Variant(makePictureObject(QPixmap(16, 16)))));
    // Sizes are in twips, converted with forms::px to compare against the widget.
    QCOMPARE(disabledBox->size(), QSize(forms::px(520), forms::px(300)));
    // The disabled frame is 19 pixels high.
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("fraIMAGEBOXDIS"))->height(), 19);
    QVERIFY(c->putRef(Colors::DISPID_PICTUREDISABLED, Variant(makePictureObject(QPixmap(16, 16)))));
    // Setting PictureDisabled changes the disabled box's size again.
    QCOMPARE(disabledBox->size(), QSize(forms::px(480), forms::px(405)));
}

void tst_colors_face::downAndPageDownOpen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    // Only unmodified Down or Page Down open the panel; with Shift or Ctrl held they don't.
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << true;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << true;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << false;
}

void tst_colors_face::downAndPageDownOpen()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    HostedControl* c = make();
    QVERIFY(c);
    buttonOf(c)->setFocus();
    QVERIFY(buttonOf(c)->hasFocus());
    // Only a press is sent, so the panel must open on the press itself.
    QTest::keyPress(buttonOf(c), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(panelOf(c)->isVisible(), opens);
    if (opens)
        QCOMPARE(QApplication::focusWidget(), panelOf(c)); // the panel takes the focus
    else
        QCOMPARE(QApplication::focusWidget(), buttonOf(c)); // Right moves nothing
}

void tst_colors_face::keysInThePanelOpenedByDown_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus"); // where the focus is after the key: panel, before, after
    // Typed keys, Escape and Enter included, keep the panel open; the arrows do nothing there.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "panel";
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "panel";
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << "panel";
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "panel";
    // Tab and Shift+Tab leave it as they would leave the button.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "after";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "before";
}

void tst_colors_face::keysInThePanelOpenedByDown()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    HostedControl* c = make();
    QVERIFY(c);
    buttonOf(c)->setFocus();
    // Opens by Down, which also hands focus to the panel.
    QTest::keyClick(buttonOf(c), Qt::Key_Down);
    QWidget* panel = panelOf(c);
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), panel);
    events.take();
    // The key goes to the panel, which holds the focus.
    QTest::keyClick(panel, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QHash<QString, QWidget*> widgets { { "panel", panel }, { "before", before },
        { "after", after } };
    QCOMPARE(QApplication::focusWidget(), widgets.value(focus));
    QCOMPARE(panel->isVisible(), focus == QLatin1String("panel"));
    if (focus != QLatin1String("panel"))
        QCOMPARE(events.take(), QStringList({ "FocusHidden", "FocusLost" }));
}

void tst_colors_face::escapeOnTheButtonCloses()
{
    HostedControl* c = make();
    QVERIFY(c);
    // Opens and closes by method, so the panel starts out closed.
    QVERIFY(c->call(Colors::DISPID_SHOWPOPUP));
    QVERIFY(c->call(Colors::DISPID_HIDEPOPUP));
    buttonOf(c)->setFocus();
    events.take();
    // Closed already, Escape still reports the panel hidden: once for the key, once for the
    // character it types.
    QTest::keyClick(buttonOf(c), Qt::Key_Escape);
    QCOMPARE(
        events.take(), QStringList({ "FocusHidden", "KeyDown 27 0", "FocusHidden", "KeyUp 27 0" }));
}

void tst_colors_face::leftAndUpMoveTheFocusBack()
{
    HostedControl* c = make();
    QVERIFY(c);
    for (Qt::Key key : { Qt::Key_Left, Qt::Key_Up }) {
        // Focus is reset on each pass, so both Left and Up start from the button.
        buttonOf(c)->setFocus();
        QTest::keyClick(buttonOf(c), key);
        QCOMPARE(QApplication::focusWidget(), before);
        QVERIFY(!panelOf(c)->isVisible());
    }
}

void tst_colors_face::spaceOpensOnItsRelease()
{
    HostedControl* c = make();
    QVERIFY(c);
    buttonOf(c)->setFocus();
    events.take();
    QTest::keyPress(buttonOf(c), Qt::Key_Space);
    // A press alone doesn't open the panel, but it already logs KeyDown, a MouseDown line and
    // FocusHidden.
    QVERIFY(!panelOf(c)->isVisible());
    QCOMPARE(events.take(), QStringList({ "KeyDown 32 0", "MouseDown 1 1 1 1", "FocusHidden" }));
    QTest::keyRelease(buttonOf(c), Qt::Key_Space);
    // Release opens the panel and logs MouseUp, Click and then KeyUp.
    QVERIFY(panelOf(c)->isVisible());
    QCOMPARE(events.take(), QStringList({ "MouseUp 1 1 1 1", "Click", "KeyUp 32 0" }));
}

void tst_colors_face::keyDownHandlerMayChangeTheKey()
{
    HostedControl* c = make();
    QVERIFY(c);
    // The container swallows Space: by reference, the control sees the key it left.
    c->onEvent(QStringLiteral("KeyDown"), this, [](int, Arguments& args) {
        // The first argument is the key code. 32 (Space) is replaced with 0.
        if (args[0].toInt16() == 32)
            args[0].assign(Variant(std::int16_t(0)));
    });
    buttonOf(c)->setFocus();
    events.take();
    QTest::keyClick(buttonOf(c), Qt::Key_Space);
    QVERIFY(!panelOf(c)->isVisible());
    // With the key cleared, no MouseDown line follows.
    QVERIFY(!events.lines.join(u'|').contains(QLatin1String("MouseDown")));
}

void tst_colors_face::popupDisabledRaisesPopUp()
{
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(Colors::DISPID_POPUPENABLED, false));
    events.take();
    QTest::mouseClick(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
    QVERIFY(!panelOf(c)->isVisible());
    const QStringList got = events.take();
    // With PopupEnabled off, the panel stays shut and the log ends with PopUp and then Click.
    QCOMPARE(got.mid(got.size() - 2), QStringList({ "PopUp", "Click" }));
}

void tst_colors_face::rightPressBlocksTheKeyboardUntilALeftClick()
{
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(Colors::DISPID_CAPTION, "&Colour"));
    // A right click doesn't open the panel.
    QTest::mouseClick(buttonOf(c), Qt::RightButton, {}, QPoint(30, 10));
    QVERIFY(!panelOf(c)->isVisible());
    buttonOf(c)->setFocus();
    // After the right click, both Down on the button and Alt+C are ignored.
    QTest::keyClick(buttonOf(c), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    QVERIFY(!panelOf(c)->isVisible());
    // A left click opens the panel again and ends the block.
    QTest::mouseClick(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
    QVERIFY(panelOf(c)->isVisible());
}

void tst_colors_face::pointerTracking()
{
    HostedControl* c = make();
    QVERIFY(c);
    QCOMPARE(c->get(Colors::DISPID_MOUSEPOSN)->toBool(), false);
    QTest::mouseMove(window.get(), QPoint(300, 300));
    events.take();
    // Entering sets MousePosn and logs MouseOut with button 0, shift 0 and the button-relative
    // point (20, 10).
    QTest::mouseMove(buttonOf(c), QPoint(20, 10));
    QCOMPARE(c->get(Colors::DISPID_MOUSEPOSN)->toBool(), true);
    QCOMPARE(events.take(), QStringList({ "MouseOut 0 0 20 10" }));
    // The button keeps the mouse, so the first move outside still reaches it.
    QCOMPARE(QWidget::mouseGrabber(), buttonOf(c));
    QTest::mouseMove(window.get(), QPoint(300, 300));
    QCOMPARE(c->get(Colors::DISPID_MOUSEPOSN)->toBool(), false);
    // (200, 200) is (300, 300) in the window minus the button's origin at (100, 100).
    QCOMPARE(events.take(), QStringList({ "MouseOut 0 0 200 200" }));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // The edge pixel one past the button still counts as over it.
    QTest::mouseMove(buttonOf(c), QPoint(74, 22));
    // (175, 123) in the window is (75, 23) on the button, one past its last pixel at (74, 22).
    QTest::mouseMove(window.get(), QPoint(175, 123));
    QCOMPARE(c->get(Colors::DISPID_MOUSEPOSN)->toBool(), true);
    QTest::mouseMove(window.get(), QPoint(300, 300));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);

    // A right press doesn't arm the button: moves over it are still tracked, and it isn't shown
    // pressed. A left press arms it, and moves are not tracked until its release.
    QTest::mouseMove(buttonOf(c), QPoint(20, 10));
    // The right button is pressed but not released, so the next move happens with it held.
    QTest::mousePress(buttonOf(c), Qt::RightButton, {}, QPoint(20, 10));
    QVERIFY(!buttonOf(c)->isDown());
    events.take();
    QTest::mouseMove(buttonOf(c), QPoint(25, 10));
    // The 2 in the button slot marks the right button held during the move.
    QCOMPARE(events.take(), QStringList({ "MouseOut 2 0 25 10" }));
    QTest::mouseRelease(buttonOf(c), Qt::RightButton, {}, QPoint(25, 10));
    QTest::mousePress(buttonOf(c), Qt::LeftButton, {}, QPoint(25, 10));
    QVERIFY(buttonOf(c)->isDown());
    events.take();
    QTest::mouseMove(buttonOf(c), QPoint(30, 10));
    // While the left button is held, moves log nothing.
    QCOMPARE(events.take(), QStringList());
    QTest::mouseRelease(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
}

void tst_colors_face::focusLeavingTheControl()
{
    HostedControl* c = make();
    QVERIFY(c);
    buttonOf(c)->setFocus();
    QVERIFY(c->call(Colors::DISPID_SHOWPOPUP));
    QVERIFY(c->call(Colors::DISPID_HIDEPOPUP));
    QCOMPARE(QApplication::focusWidget(), buttonOf(c)); // the panel going gives it back
    events.take();
    after->setFocus();
    // With the panel closed, moving the focus away raises only FocusLost.
    QCOMPARE(events.take(), QStringList({ "FocusLost" }));
    // Called as a method with the panel open, it closes it first.
    QVERIFY(c->call(Colors::DISPID_SHOWPOPUP));
    events.take();
    QVERIFY(c->call(Colors::DISPID_USERCONTROL_EXITFOCUS));
    QVERIFY(!panelOf(c)->isVisible());
    // Closing the panel raises FocusHidden before FocusLost.
    QCOMPARE(events.take(), QStringList({ "FocusHidden", "FocusLost" }));
}

QTEST_MAIN(tst_colors_face)
#include "tst_colors_face.moc"
