// The colour button's drop-down panel, driven by real mouse and key events on the offscreen
// windows: where it opens, hover, drag and selection with their events in order, the "More
// colors" strip and its dialog, the shaded layouts, and closing it.
#include "ColorsFixture.h"
#include "support/TestProfile.h"

#include <QLineEdit>
#include <QTest>

using namespace com;
using namespace colorstest;
using cvocx::Colors;

namespace {
// 75 by 23 pixels (the new control's extent) at (450, 100) of a window at the screen's corner.
const QRect kPlace(6750, 1500, 1125, 345);

// The centre of cell i of a grid whose first cell is at (6, 6), column by column.
QPoint cellCentre(int i, int rows, int size, int gap)
{
    const int pitch = size + gap;
    return QPoint(6 + (i / rows) * pitch + size / 2, 6 + (i % rows) * pitch + size / 2);
}
QPoint cell4(int i) { return cellCentre(i, 8, 12, 5); } // the default layout, OP24X8
}

class tst_colors_panel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensBelowWithRightEdgesAligned();
    void panelSize_data();
    void panelSize();
    void stripKeepsItsPlace_data();
    void stripKeepsItsPlace();
    void placesItselfOnTheScreen_data();
    void placesItselfOnTheScreen();
    void hoverReportsNothing();
    void selectionEventsInOrder();
    void chosenCellBecomesTheColour_data();
    void chosenCellBecomesTheColour();
    void dragReportsEachColour();
    void releaseOutsideKeepsTheSelection();
    void pressOutsideCloses_data();
    void pressOutsideCloses();
    void pressOnTheButtonClosesIt();
    void pressOnNoCellAboveTheStrip();
    void moreColorsAccepted();
    void moreColorsCancelled();
    void pressNearTheEdgesBelowTheStripCloses_data();
    void pressNearTheEdgesBelowTheStripCloses();
    void shadedLayoutHasNoStrip();
    void shadedDragRebuildsTheShades();
    void paintsTheCells();
    void keysInTheOpenPanel();

private:
    HostedControl* make(const std::optional<PropertyBag>& bag = std::nullopt, QRect at = kPlace);
    void open(HostedControl* c);

    TestProfile profile;
    std::unique_ptr<QWidget> window;
    EventLog events;
    QStringList notified;
};

void tst_colors_panel::init()
{
    // The whole screen, so that a control can stand at any of its edges.
    window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    events.take();
    notified.clear();
}

void tst_colors_panel::cleanup() { window.reset(); }

HostedControl* tst_colors_panel::make(const std::optional<PropertyBag>& bag, QRect at)
{
    auto* c = HostedControl::create(
        QStringLiteral("cv_ocxcontrols.Colors"), window.get(), at, bag, "clrTEST");
    if (c) {
        events.watch(c);
        connect(
            c, &HostedControl::PropertyChanged, this, [this](const QString& k) { notified << k; });
    }
    return c;
}

void tst_colors_panel::open(HostedControl* c)
{
    QTest::mouseClick(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
    QVERIFY(panelOf(c)->isVisible());
    events.take();
    notified.clear();
}

void tst_colors_panel::opensBelowWithRightEdgesAligned()
{
    HostedControl* c = make();
    QVERIFY(c);
    QWidget* panel = panelOf(c);
    QVERIFY(!panel->isVisible());
    QTest::mouseClick(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
    QVERIFY(panel->isVisible());
    // The pointer arrives first: over the button it reports MouseOut (and MouseMove).
    QCOMPARE(events.take(),
        QStringList({ "MouseOut 0 0 30 10", "MouseDown 1 0 30 10", "MouseUp 1 0 30 10", "Click" }));
    // 6277 by 2777 twips; one pixel below the button, its right edge under the button's.
    QCOMPARE(panel->geometry(), QRect(107, 124, 418, 185));
    QCOMPARE(panel->geometry().right() + 1, c->mapToGlobal(QPoint(c->width(), 0)).x());
    QCOMPARE(
        c->findChild<QWidget*>(QStringLiteral("lblCUSTOM1"))->geometry(), QRect(169, 160, 80, 15));
    QCOMPARE(
        c->findChild<QWidget*>(QStringLiteral("picfraSEPBAR"))->geometry(), QRect(4, 150, 410, 10));
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("shpEDGE"))->geometry(), QRect(0, 0, 418, 185));
    // A second click of the button: the press goes to the panel, outside it, and closes it.
    QTest::mouseClick(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
    QVERIFY(!panel->isVisible());
}

void tst_colors_panel::panelSize_data()
{
    QTest::addColumn<int>("palette");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("strip");
    QTest::newRow("OP8X2") << 0 << QSize(176, 89) << true; // 2647 by 1337 twips
    QTest::newRow("OP24X8") << 4 << QSize(418, 185) << true;
    QTest::newRow("OP24X10") << 5 << QSize(392, 207) << true; // 5887 by 3107
    QTest::newRow("OP8X4X4") << 6 << QSize(104, 76) << false; // 1560 by 1135
    QTest::newRow("OP16X8X6") << 9 << QSize(118, 121) << false; // 1770 by 1810
    QTest::newRow("OP32X8X6") << 11 << QSize(134, 113) << false; // 2010 by 1690
}

void tst_colors_panel::panelSize()
{
    QFETCH(int, palette);
    QFETCH(QSize, size);
    QFETCH(bool, strip);
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(Colors::DISPID_PALETTE, std::int32_t(palette)));
    open(c);
    QCOMPARE(panelOf(c)->size(), size);
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("lblCUSTOM1"))->isVisible(), strip);
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("picfraSEPBAR"))->isVisible(), strip);
}

void tst_colors_panel::stripKeepsItsPlace_data()
{
    // Layouts chosen before the panel first drops down. A plain layout places the strip and its
    // separator; a shaded one leaves them where the last plain layout put them, or at their
    // design places when none was laid out.
    QTest::addColumn<int>("loaded"); // the stored layout, or -1 for a new control
    QTest::addColumn<QList<int>>("palettes");
    QTest::addColumn<QRect>("strip");
    QTest::addColumn<QRect>("separator");
    QTest::addColumn<bool>("shown");
    const QRect strip8x2(48, 64, 80, 15), separator8x2(4, 54, 168, 10);
    QTest::newRow("OP8X2") << -1 << QList<int> { 0 } << strip8x2 << separator8x2 << true;
    QTest::newRow("OP8X2, then OP16X8X6")
        << -1 << QList<int> { 0, 9 } << strip8x2 << separator8x2 << false;
    QTest::newRow("loaded as OP16X8X6")
        << 9 << QList<int> {} << QRect(58, 18, 80, 15) << QRect(3, 7, 188, 10) << false;
    QTest::newRow("loaded as OP16X8X6, then OP8X2")
        << 9 << QList<int> { 0 } << strip8x2 << separator8x2 << true;
}

void tst_colors_panel::stripKeepsItsPlace()
{
    QFETCH(int, loaded);
    QFETCH(QList<int>, palettes);
    QFETCH(QRect, strip);
    QFETCH(QRect, separator);
    QFETCH(bool, shown);
    HostedControl* c
        = loaded < 0 ? make() : make(PropertyBag { { "Palette", std::int32_t(loaded) } });
    QVERIFY(c);
    for (const int palette : palettes)
        QVERIFY(c->put(Colors::DISPID_PALETTE, std::int32_t(palette)));
    open(c);
    QWidget* lblCUSTOM1 = c->findChild<QWidget*>(QStringLiteral("lblCUSTOM1"));
    QWidget* picfraSEPBAR = c->findChild<QWidget*>(QStringLiteral("picfraSEPBAR"));
    QVERIFY(lblCUSTOM1 && picfraSEPBAR);
    QCOMPARE(lblCUSTOM1->geometry(), strip);
    QCOMPARE(picfraSEPBAR->geometry(), separator);
    QCOMPARE(lblCUSTOM1->isVisible(), shown);
    QCOMPARE(picfraSEPBAR->isVisible(), shown);
}

void tst_colors_panel::placesItselfOnTheScreen_data()
{
    // Pixels from the screen's top left; a negative top counts from the screen's bottom.
    QTest::addColumn<QRect>("control");
    QTest::addColumn<int>("palette");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<QRect>("panel");
    // Near the bottom: above the button, its bottom one pixel into the button's top row.
    QTest::newRow("near the bottom")
        << QRect(450, -30, 75, 23) << 4 << true << QRect(107, -30 + 1 - 185, 418, 185);
    // Narrower than a button past the right edge: at the screen's right edge.
    QTest::newRow("narrow panel, right edge")
        << QRect(600, 100, 300, 23) << 0 << true << QRect(624, 124, 176, 89);
    // Left edges aligned.
    QTest::newRow("left edges aligned")
        << QRect(100, 100, 75, 23) << 4 << false << QRect(100, 124, 418, 185);
    // A wide panel under a button near the screen's left edge stays on the screen.
    QTest::newRow("near the left edge")
        << QRect(20, 100, 75, 23) << 4 << true << QRect(0, 124, 418, 185);
    // Left edges aligned near the right edge: kept on the screen too.
    QTest::newRow("left edges aligned, right edge")
        << QRect(700, 100, 75, 23) << 4 << false << QRect(382, 124, 418, 185);
}

void tst_colors_panel::placesItselfOnTheScreen()
{
    QFETCH(QRect, control);
    QFETCH(int, palette);
    QFETCH(bool, rightAligned);
    QFETCH(QRect, panel);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), 800);
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    for (QRect* r : { &control, &panel })
        if (r->y() < 0)
            r->moveTop(screenHeight + r->y());
    HostedControl* c = make(std::nullopt,
        QRect(forms::twips(control.x()), forms::twips(control.y()), forms::twips(control.width()),
            forms::twips(control.height())));
    QVERIFY(c);
    c->Move(c->Left(), c->Top(), forms::twips(control.width()), forms::twips(control.height()));
    QCOMPARE(QRect(c->mapToGlobal(QPoint(0, 0)), c->size()), control);
    QVERIFY(c->put(Colors::DISPID_PALETTE, std::int32_t(palette)));
    QVERIFY(c->put(Colors::DISPID_POSITIONDEFAULT, rightAligned));
    QVERIFY(c->call(Colors::DISPID_SHOWPOPUP));
    QCOMPARE(panelOf(c)->geometry(), panel);
}

void tst_colors_panel::hoverReportsNothing()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QWidget* panel = panelOf(c);
    QTest::mouseMove(panel, cell4(3));
    QTest::mouseMove(panel, cell4(12));
    QCOMPARE(events.take(), QStringList());
    QCOMPARE(c->get(Colors::DISPID_ACTIVECOLOR)->toInt32(), 0);
    QVERIFY(panel->isVisible());
    // The pointer over "More colors" shows the hand.
    QTest::mouseMove(panel, QPoint(209, 167));
    QCOMPARE(panel->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(panel, cell4(3));
    QCOMPARE(panel->cursor().shape(), Qt::ArrowCursor);
}

void tst_colors_panel::selectionEventsInOrder()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QWidget* panel = panelOf(c);
    const int orange = rgb(255, 128, 0); // cell 19
    QTest::mousePress(panel, Qt::LeftButton, {}, cell4(19));
    QCOMPARE(events.take(), QStringList({ QStringLiteral("Change %1").arg(orange) }));
    QCOMPARE(notified, QStringList({ "ACTIVECOLOR", "ACTIVETEXT" }));
    QCOMPARE(c->get(Colors::DISPID_ACTIVETEXT)->toText(), QStringLiteral("ORANGE"));
    QCOMPARE(c->get(Colors::DISPID_ACTIVECOLOR)->toInt32(), orange);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, cell4(19));
    QCOMPARE(events.take(),
        QStringList(
            { "FocusHidden", "FocusHidden", "Click", QStringLiteral("Change %1").arg(orange) }));
    QCOMPARE(notified, QStringList({ "ACTIVECOLOR", "ACTIVETEXT", "SELECTEDCOLOR", "TEXT" }));
    QVERIFY(!panel->isVisible());
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("ORANGE"));
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), orange);
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("shpCOLOR"))->grab().toImage().pixelColor(10, 5),
        QColor(255, 128, 0));

    // The same cell again: the selection doesn't change, nor the active colour.
    open(c);
    QTest::mouseClick(panel, Qt::LeftButton, {}, cell4(19));
    QCOMPARE(events.take(), QStringList({ "FocusHidden", "FocusHidden" }));
}

void tst_colors_panel::chosenCellBecomesTheColour_data()
{
    QTest::addColumn<int>("cell"); // of the default layout, OP24X8
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("color");
    QTest::newRow("orange") << 19 << "ORANGE" << rgb(255, 128, 0);
    // The swatch of a new control already shows pure red while Color is still 0.
    QTest::newRow("pure red, the swatch's design fill") << 3 << "RED" << rgb(255, 0, 0);
}

void tst_colors_panel::chosenCellBecomesTheColour()
{
    QFETCH(int, cell);
    QFETCH(QString, text);
    QFETCH(int, color);
    HostedControl* c = make();
    QVERIFY(c);
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), 0);
    std::optional<std::int32_t> colorInClick;
    c->onEvent(QStringLiteral("Click"), this,
        [&](int, Arguments&) { colorInClick = c->get(Colors::DISPID_COLOR)->toInt32(); });
    open(c);
    QTest::mouseClick(panelOf(c), Qt::LeftButton, {}, cell4(cell));
    QCOMPARE(colorInClick, std::optional<std::int32_t>(color));
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), text);
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), color);
    // Saved and loaded, the swatch shows the choice.
    const PropertyBag bag = c->save();
    QCOMPARE(bag.value(QStringLiteral("FILLCOLOR"))->toInt32(), color);
    HostedControl* loaded = make(bag);
    QVERIFY(loaded);
    QCOMPARE(loaded->get(Colors::DISPID_COLOR)->toInt32(), color);
    QCOMPARE(loaded->get(Colors::DISPID_TEXT)->toText(), text);
    QCOMPARE(
        loaded->findChild<QWidget*>(QStringLiteral("shpCOLOR"))->grab().toImage().pixelColor(10, 5),
        forms::toQColor(forms::OLE_COLOR(color)));
}

void tst_colors_panel::dragReportsEachColour()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QWidget* panel = panelOf(c);
    QTest::mousePress(panel, Qt::LeftButton, {}, cell4(3)); // RED
    QTest::mouseMove(panel, cell4(3) + QPoint(0, 8)); // the gap below it: no cell
    QTest::mouseMove(panel, cell4(4)); // DUSKY RED
    QTest::mouseMove(panel, cell4(11)); // COPPER
    QTest::mouseRelease(panel, Qt::LeftButton, {}, cell4(11));
    const QString red = QStringLiteral("Change %1").arg(rgb(255, 0, 0));
    const QString dusky = QStringLiteral("Change %1").arg(rgb(224, 0, 0));
    const QString copper = QStringLiteral("Change %1").arg(rgb(255, 77, 0));
    QCOMPARE(events.take(),
        QStringList({ red, dusky, copper, "FocusHidden", "FocusHidden", "Click", copper }));
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("COPPER"));
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), rgb(255, 77, 0));
}

void tst_colors_panel::releaseOutsideKeepsTheSelection()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QWidget* panel = panelOf(c);
    QTest::mousePress(panel, Qt::LeftButton, {}, cell4(3));
    QTest::mouseMove(panel, QPoint(500, 300));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(500, 300));
    // EARTH RED, the selection, is reported again after RED was reported as active.
    const std::int32_t earthRed = rgb(85, 0, 0);
    QCOMPARE(events.take(),
        QStringList({ QStringLiteral("Change %1").arg(rgb(255, 0, 0)), "FocusHidden",
            QStringLiteral("Change %1").arg(earthRed) }));
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
    QVERIFY(!panel->isVisible());
}

void tst_colors_panel::pressOutsideCloses_data()
{
    QTest::addColumn<QPoint>("at"); // in the window, which fills the screen
    QTest::addColumn<QStringList>("events");
    QTest::newRow("above it") << QPoint(300, 50) << QStringList({ "FocusHidden" });
    // Below the strip's top the edge test closes it a second time.
    QTest::newRow("below it") << QPoint(700, 450) << QStringList({ "FocusHidden", "FocusHidden" });
}

void tst_colors_panel::pressOutsideCloses()
{
    QFETCH(QPoint, at);
    QFETCH(QStringList, events);
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QWidget* panel = panelOf(c);
    // A press anywhere else reaches the panel, which holds the mouse.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
    QVERIFY(!panel->isVisible());
    QCOMPARE(this->events.take(), events);
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
}

void tst_colors_panel::pressOnTheButtonClosesIt()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QTest::mousePress(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseRelease(buttonOf(c), Qt::LeftButton, {}, QPoint(30, 10));
    QVERIFY(!panelOf(c)->isVisible());
    QCOMPARE(events.take(), QStringList({ "FocusHidden" }));
}

void tst_colors_panel::pressOnNoCellAboveTheStrip()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QWidget* panel = panelOf(c);
    DialogAnswer none(false);
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(200, 143));
    QVERIFY(panel->isVisible());
    QCOMPARE(events.take(), QStringList());
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(200, 143));
    QVERIFY(!panel->isVisible());
    QCOMPARE(events.take(), QStringList({ "FocusHidden" }));
    QVERIFY(!none.seen);
}

void tst_colors_panel::moreColorsAccepted()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QWidget* panel = panelOf(c);
    DialogAnswer answer(true, QColor(10, 20, 30));
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(209, 167));
    QVERIFY(answer.seen);
    QCOMPARE(answer.title, QStringLiteral("Custom"));
    QCOMPARE(answer.startColour, QColor(Qt::white));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(300, 250));
    QVERIFY(!panel->isVisible());
    QCOMPARE(events.take(),
        QStringList({ "FocusHidden", QStringLiteral("ChangeCustom %1").arg(rgb(10, 20, 30)) }));
    // The swatch and Color change; the selection and Text don't, yet both are announced.
    QCOMPARE(notified, QStringList({ "SELECTEDCOLOR", "TEXT" }));
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), rgb(10, 20, 30));
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("EARTH RED"));
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("shpCOLOR"))->grab().toImage().pixelColor(10, 5),
        QColor(10, 20, 30));
}

void tst_colors_panel::moreColorsCancelled()
{
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(Colors::DISPID_COLOR, rgb(1, 2, 3)));
    open(c);
    DialogAnswer answer(false);
    QTest::mousePress(panelOf(c), Qt::LeftButton, {}, QPoint(209, 167));
    QVERIFY(answer.seen);
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(300, 250));
    // Nothing chosen: no swatch change, no ChangeCustom, no notice.
    QCOMPARE(events.take(), QStringList({ "FocusHidden" }));
    QCOMPARE(notified, QStringList());
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), rgb(1, 2, 3));
    QCOMPARE(c->findChild<QWidget*>(QStringLiteral("shpCOLOR"))->grab().toImage().pixelColor(10, 5),
        QColor(1, 2, 3));
}

void tst_colors_panel::pressNearTheEdgesBelowTheStripCloses_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("near the left edge") << QPoint(9, 170);
    QTest::newRow("near the right edge") << QPoint(409, 170);
    QTest::newRow("near the bottom edge") << QPoint(200, 176);
}

void tst_colors_panel::pressNearTheEdgesBelowTheStripCloses()
{
    QFETCH(QPoint, at);
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    DialogAnswer none(false);
    QTest::mousePress(panelOf(c), Qt::LeftButton, {}, at);
    QVERIFY(!panelOf(c)->isVisible());
    QCOMPARE(events.take(), QStringList({ "FocusHidden" }));
    QVERIFY(!none.seen);
}

void tst_colors_panel::shadedLayoutHasNoStrip()
{
    // Loaded straight into a shaded layout, the strip would lie at its design place (top 18),
    // over the cells.
    HostedControl* c = make(PropertyBag { { "Palette", std::int32_t(9) } });
    QVERIFY(c);
    open(c);
    QVERIFY(!c->findChild<QWidget*>(QStringLiteral("lblCUSTOM1"))->isVisible());
    DialogAnswer none(false);
    const QPoint orange = cellCentre(2, 8, 11, 2); // at y 32, below the strip's place
    QTest::mouseClick(panelOf(c), Qt::LeftButton, {}, orange);
    QVERIFY(!none.seen);
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("ORANGE"));
    QVERIFY(!panelOf(c)->isVisible());
}

void tst_colors_panel::shadedDragRebuildsTheShades()
{
    HostedControl* c = make();
    QVERIFY(c);
    QVERIFY(c->put(Colors::DISPID_PALETTE, std::int32_t(9))); // shades of RED, the nearest hue
    open(c);
    QWidget* panel = panelOf(c);
    const QPoint shade0(36 + 5, 6 + 5);
    QCOMPARE(panel->grab().toImage().pixelColor(shade0), QColor(255, 224, 224)); // PASTEL RED
    QTest::mousePress(panel, Qt::LeftButton, {}, cellCentre(12, 8, 11, 2)); // BLUE
    QCOMPARE(panel->grab().toImage().pixelColor(shade0), QColor(224, 224, 255)); // PASTEL BLUE
    // Over a shade cell the grid stays.
    QTest::mouseMove(panel, shade0);
    QCOMPARE(panel->grab().toImage().pixelColor(shade0), QColor(224, 224, 255));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, shade0);
    QCOMPARE(c->get(Colors::DISPID_TEXT)->toText(), QStringLiteral("PASTEL BLUE"));
    QCOMPARE(c->get(Colors::DISPID_COLOR)->toInt32(), rgb(224, 224, 255));
}

void tst_colors_panel::paintsTheCells()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    const QImage shot = panelOf(c)->grab().toImage();
    // Cell 3, RED, at (6, 57)-(18, 69), inside a box one pixel wider on each side in the blend
    // of 150 parts button face and 105 button shadow.
    QCOMPARE(shot.pixelColor(6, 57), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(17, 68), QColor(255, 0, 0));
    const QColor face = forms::toQColor(0x8000000F), shadow = forms::toQColor(0x80000010);
    const QColor border = shot.pixelColor(5, 56);
    QCOMPARE(border, shot.pixelColor(18, 69));
    QCOMPARE(border.red(), qRound((face.red() * 150 + shadow.red() * 105) / 255.0));
    // The gap between swatches shows the panel's back colour; the edge is button shadow.
    QCOMPARE(shot.pixelColor(20, 60), forms::toQColor(0x80000004));
    QCOMPARE(shot.pixelColor(0, 0), shadow);
    QCOMPARE(shot.pixelColor(417, 184), shadow);
}

void tst_colors_panel::keysInTheOpenPanel()
{
    HostedControl* c = make();
    QVERIFY(c);
    open(c);
    QWidget* panel = panelOf(c);
    QCOMPARE(QApplication::focusWidget(), panel);
    // Any typed key, Escape too, reports a release and a loss of focus; the panel stays open.
    QTest::keyClick(panel, Qt::Key_A);
    QTest::keyClick(panel, Qt::Key_Escape);
    QTest::keyClick(panel, Qt::Key_Down);
    QCOMPARE(events.take(),
        QStringList({ "MouseUp 1 0 0 0", "FocusLost", "MouseUp 1 0 0 0", "FocusLost" }));
    QVERIFY(panel->isVisible());
    QVERIFY(c->call(Colors::DISPID_HIDEPOPUP));
    QVERIFY(!panel->isVisible());
    QCOMPARE(events.take(), QStringList({ "FocusHidden" }));
    QCOMPARE(QApplication::focusWidget(), buttonOf(c));
}

QTEST_MAIN(tst_colors_panel)
#include "tst_colors_panel.moc"
