// Colour buttons of three layouts hosted in a test window, opened by clicks. With
// LINGOPUP_SCREENSHOT_DIR set it saves pictures of the closed buttons and of each open panel: of
// the whole screen where the platform can take one (a virtual display), else of the window with
// the panel laid over it.
#include "ColorsFixture.h"
#include "support/Screenshots.h"
#include "support/TestProfile.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>

using namespace com;
using namespace colorstest;
using cvocx::Colors;

namespace {

// A window with a caption over each of its colour buttons.
class ColorsTestWindow : public QWidget {
public:
    ColorsTestWindow()
    {
        setWindowTitle(QStringLiteral("Colour buttons"));
        setGeometry(40, 40, 720, 420);
        const struct {
            int palette;
            int left;
            std::int32_t color;
        } buttons[] = { { 0, 600, rgb(128, 0, 0) }, { 4, 3600, rgb(64, 160, 224) },
            { 9, 7800, rgb(0, 128, 0) } };
        for (const auto& b : buttons) {
            auto* label = new QLabel(QStringLiteral("Palette %1").arg(b.palette), this);
            label->move(forms::px(b.left), 20);
            HostedControl* c = HostedControl::create(QStringLiteral("cv_ocxcontrols.Colors"), this,
                QRect(b.left, 900, 1500, 450), std::nullopt,
                QStringLiteral("clrPALETTE%1").arg(b.palette));
            if (!c)
                continue;
            c->Move(b.left, 900, 1500, 450); // 100 by 30 pixels
            c->put(Colors::DISPID_COLOR, b.color);
            c->put(Colors::DISPID_PALETTE, std::int32_t(b.palette)); // shades of the colour's hue
            controls << c;
        }
        // The middle one tall enough to show its picture, a disc on a transparent ground.
        if (controls.size() == 3) {
            controls[1]->Move(3600, 900, 1500, 900);
            controls[1]->putRef(Colors::DISPID_PICTURE, com::Variant(makePictureObject(disc())));
            controls[1]->put(Colors::DISPID_PICTUREVISIBLE, true);
        }
    }
    static QPixmap disc()
    {
        QImage image(18, 18, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 160));
        p.drawEllipse(QRectF(1, 1, 16, 16));
        return QPixmap::fromImage(image);
    }
    QList<HostedControl*> controls;
};

// The screen as it shows, or the window with the open panel laid over it.
QImage picture(QWidget* window, QWidget* panel)
{
    if (QScreen* screen = window->screen()) {
        const QImage shot = screen->grabWindow(0).toImage();
        if (!shot.isNull() && shot.pixelColor(window->geometry().center()).alpha() != 0
            && QGuiApplication::platformName() != QLatin1String("offscreen"))
            return shot;
    }
    QImage canvas(
        window->geometry().united(panel && panel->isVisible() ? panel->geometry() : QRect()).size(),
        QImage::Format_RGB32);
    canvas.fill(Qt::darkGray);
    QPainter p(&canvas);
    const QPoint origin = window->geometry().united(panel->geometry()).topLeft();
    p.drawImage(window->geometry().topLeft() - origin, window->grab().toImage());
    if (panel && panel->isVisible())
        p.drawImage(panel->geometry().topLeft() - origin, panel->grab().toImage());
    return canvas;
}

} // namespace

class tst_colors_window : public QObject {
    Q_OBJECT
private slots:
    void closedButtonsShowTheirColours();
    void openPanel_data();
    void openPanel();

private:
    TestProfile profile;
};

void tst_colors_window::closedButtonsShowTheirColours()
{
    ColorsTestWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.controls.size(), 3);
    const QImage shot = w.grab().toImage();
    const QColor expected[] = { QColor(128, 0, 0), QColor(64, 160, 224), QColor(0, 128, 0) };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(shot.pixelColor(w.controls[i]->mapTo(&w, QPoint(50, 15))), expected[i]);
    // The picture's transparent corners show the button face, its disc its own colour.
    QWidget* box = w.controls[1]->findChild<QWidget*>(QStringLiteral("picIMAGEBOX"));
    QVERIFY(box && box->isVisible());
    const QPoint corner = box->mapTo(&w, QPoint(0, 0));
    QCOMPARE(shot.pixelColor(corner), forms::toQColor(0x8000000F));
    QCOMPARE(shot.pixelColor(corner + QPoint(9, 9)), QColor(30, 60, 160));
    QTest::qWait(200);
    QVERIFY(screenshots::save(
        picture(&w, panelOf(w.controls[0])), QStringLiteral("colors_closed.png")));
}

void tst_colors_window::openPanel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("firstCell"); // the colour of cell 0 at (6, 6)
    QTest::newRow("OP8X2") << 0 << QSize(176, 89) << QColor(255, 0, 0);
    QTest::newRow("OP24X8") << 1 << QSize(418, 185) << QColor(255, 224, 224); // PASTEL RED
    QTest::newRow("OP16X8X6") << 2 << QSize(118, 121) << QColor(255, 0, 0);
    // (its shade grid shows greens)
}

void tst_colors_window::openPanel()
{
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(QColor, firstCell);
    ColorsTestWindow w;
    w.show();
    w.activateWindow(); // a virtual display may have no window manager to do it
    QVERIFY(QTest::qWaitForWindowActive(&w));
    HostedControl* c = w.controls.value(index);
    QVERIFY(c);
    QWidget* panel = panelOf(c);
    QTest::mouseClick(buttonOf(c), Qt::LeftButton, {}, QPoint(50, 15));
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(panel->size(), size);
    // Below the button, right edges aligned (or kept on the screen).
    QCOMPARE(panel->y(), c->mapToGlobal(QPoint(0, c->height())).y() + 1);
    const QImage drawn = panel->grab().toImage();
    QCOMPARE(drawn.pixelColor(6, 6), firstCell);
    QTest::qWait(200);
    QVERIFY(screenshots::save(
        picture(&w, panel), QStringLiteral("colors_open_%1.png").arg(QTest::currentDataTag())));
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(700, 400));
    QVERIFY(!panel->isVisible());
}

QTEST_MAIN(tst_colors_window)
#include "tst_colors_window.moc"
