// Two spin boxes from the real library hosted in a window, used as a user does: by key presses
// and clicks that go through the window, on the text and on the arrows. With
// LINGOPUP_SCREENSHOT_DIR set it saves a picture of the window with one Spin enabled and one
// disabled.
#include "controls/spin/UpDown.h"
#include "platform/com/Host.h"
#include "support/Screenshots.h"
#include "support/TestProfile.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

using namespace com;

namespace {
constexpr DISPID kEnabled = 0x68030008;
constexpr DISPID kText = 0x68030001;
constexpr DISPID kMax = 0x68030005;

// A window with a whole-number Spin (1 to 12) above a one-decimal Spin (0 to 5 by halves).
class SpinTestWindow : public QWidget {
public:
    SpinTestWindow()
    {
        setWindowTitle(QStringLiteral("Spin"));
        resize(330, 170);
        auto* lblWHOLE = new QLabel(QStringLiteral("Whole numbers, 1 to 12"), this);
        lblWHOLE->setGeometry(20, 14, 290, 20);
        udnWHOLE = HostedControl::create(QStringLiteral("cv_ocxcontrols.Spin"), this,
            QRect(300, 540, 2805, 555),
            PropertyBag {
                { "Min", std::int32_t(1) }, { "Max", std::int32_t(12) }, { "Text", "3" } },
            QStringLiteral("udnWHOLE"));
        auto* lblHALVES = new QLabel(QStringLiteral("Halves, 0.0 to 5.0"), this);
        lblHALVES->setGeometry(20, 88, 290, 20);
        udnHALVES = HostedControl::create(QStringLiteral("cv_ocxcontrols.Spin"), this,
            QRect(300, 1650, 2805, 555),
            PropertyBag { { "Max", std::int32_t(5) }, { "Interval", 0.5 },
                { "AllowDecpoint", true }, { "Text", "1.0" } },
            QStringLiteral("udnHALVES"));
    }
    HostedControl* udnWHOLE = nullptr;
    HostedControl* udnHALVES = nullptr;
};
} // namespace

class tst_spin_window : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typingAndArrowKeys();
    void arrowClicksAndTheWheel();
    void leavingTheTextAndTheControl();
    void showsEnabledAndDisabled();

private:
    QLineEdit* text(HostedControl* c) { return c->findChild<QLineEdit*>("txtUPDOWN"); }
    QString value(HostedControl* c) { return *c->get(kText)->toText(); }
    // A point of a control's part in the window's coordinates.
    QPoint at(HostedControl* c, const char* part, QPoint p)
    {
        return c->findChild<QWidget*>(part)->mapTo(w.get(), p);
    }
    QPoint arrow(HostedControl* c, bool up)
    {
        QWidget* udn = c->findChild<QWidget*>("udnCTRL");
        const int x = udn->width() - cvocx::UpDown::kArrowWidth / 2;
        return udn->mapTo(w.get(), QPoint(x, up ? udn->height() / 4 : udn->height() * 3 / 4));
    }
    void click(QPoint p) { QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, p); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(w->windowHandle(), k, m); }

    TestProfile profile;
    std::unique_ptr<SpinTestWindow> w;
};

void tst_spin_window::init()
{
    w = std::make_unique<SpinTestWindow>();
    QVERIFY(w->udnWHOLE && w->udnHALVES);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_spin_window::cleanup() { w.reset(); }

void tst_spin_window::typingAndArrowKeys()
{
    HostedControl* whole = w->udnWHOLE;
    QStringList changes;
    whole->onEvent(
        QStringLiteral("Change"), this, [&](int, Arguments&) { changes << text(whole)->text(); });
    click(at(whole, "txtUPDOWN", QPoint(100, 8)));
    QCOMPARE(QApplication::focusWidget(), text(whole));
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    for (Qt::Key k : { Qt::Key_A, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Space, Qt::Key_8 })
        key(k);
    QCOMPARE(value(whole), QStringLiteral("8"));
    key(Qt::Key_Up);
    QCOMPARE(value(whole), QStringLiteral("9"));
    QCOMPARE(text(whole)->cursorPosition(), 0);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_PageUp);
    QCOMPARE(value(whole), QStringLiteral("12"));
    QCOMPARE(changes, QStringList({ "", "8", "9", "10", "11", "12", "13", "12" }));
    key(Qt::Key_Down);
    QCOMPARE(value(whole), QStringLiteral("11"));

    // Tab goes on to the text of the second Spin, which takes one point.
    key(Qt::Key_Tab);
    HostedControl* halves = w->udnHALVES;
    QCOMPARE(QApplication::focusWidget(), text(halves));
    key(Qt::Key_Home);
    key(Qt::Key_2);
    key(Qt::Key_Period);
    QCOMPARE(value(halves), QStringLiteral("21.0"));
    key(Qt::Key_Up);
    QCOMPARE(value(halves), QStringLiteral("5.0"));
    key(Qt::Key_PageDown);
    key(Qt::Key_Down);
    QCOMPARE(value(halves), QStringLiteral("4.0"));
    text(halves)->selectAll();
    key(Qt::Key_Period);
    key(Qt::Key_5);
    QCOMPARE(value(halves), QStringLiteral("5"));
    key(Qt::Key_Period);
    key(Qt::Key_5);
    QCOMPARE(value(halves), QStringLiteral("5.5"));
    // Shift+Tab back: leaving the text pulls it back under the maximum.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(value(halves), QStringLiteral("5.0"));
    QCOMPARE(QApplication::focusWidget(), text(whole));
}

void tst_spin_window::arrowClicksAndTheWheel()
{
    HostedControl* whole = w->udnWHOLE;
    HostedControl* halves = w->udnHALVES;
    QStringList events;
    for (HostedControl* c : { whole, halves })
        for (const char* e : { "UpClick", "DownClick" })
            c->onEvent(QString::fromLatin1(e), this, [&events, c, e](int, Arguments&) {
                events << c->Name() + QLatin1Char(' ') + QLatin1String(e);
            });
    click(arrow(whole, true));
    QCOMPARE(value(whole), QStringLiteral("4"));
    QCOMPARE(QApplication::focusWidget(), text(whole));
    click(arrow(halves, true));
    click(arrow(halves, true));
    QCOMPARE(value(halves), QStringLiteral("2.0"));
    QCOMPARE(QApplication::focusWidget(), text(halves));
    for (int i = 0; i < 6; ++i)
        click(arrow(halves, false));
    QCOMPARE(value(halves), QStringLiteral("0.0"));
    click(arrow(whole, false));
    QCOMPARE(value(whole), QStringLiteral("3"));
    QCOMPARE(events.size(), 10);
    QCOMPARE(events.first(), QStringLiteral("udnWHOLE DownClick"));
    QCOMPARE(events.last(), QStringLiteral("udnWHOLE UpClick"));

    // Holding an arrow repeats its step.
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, arrow(whole, true));
    QTRY_COMPARE(value(whole), QStringLiteral("12"));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, arrow(whole, true));

    // A click on the strip beside the text gives the text the focus.
    click(at(halves, "udnCTRL", QPoint(5, 3)));
    QCOMPARE(QApplication::focusWidget(), text(halves));

    // Disabled, the arrows do nothing.
    QVERIFY(whole->put(kEnabled, Variant(false)));
    click(arrow(whole, false));
    QCOMPARE(value(whole), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), text(halves));
}

void tst_spin_window::leavingTheTextAndTheControl()
{
    HostedControl* whole = w->udnWHOLE;
    click(at(whole, "txtUPDOWN", QPoint(100, 8)));
    text(whole)->selectAll();
    key(Qt::Key_2);
    key(Qt::Key_0);
    QCOMPARE(value(whole), QStringLiteral("20"));
    // A click on the frame leaves only the text box: the number comes back as a whole number.
    click(at(whole, "txtBORDER", QPoint(1, 18)));
    QCOMPARE(QApplication::focusWidget(), whole->control()->Window());
    QCOMPARE(value(whole), QStringLiteral("12"));
    // Leaving the control itself checks with one decimal.
    QVERIFY(whole->put(kMax, Variant(std::int32_t(10))));
    click(at(w->udnHALVES, "txtUPDOWN", QPoint(100, 8)));
    QCOMPARE(value(whole), QStringLiteral("10.0"));
    QCOMPARE(QApplication::focusWidget(), text(w->udnHALVES));
}

void tst_spin_window::showsEnabledAndDisabled()
{
    QVERIFY(w->udnHALVES->put(kEnabled, Variant(false)));
    QTest::qWait(50);
    const QImage shot = w->grab().toImage();
    const QPoint enabledText = at(w->udnWHOLE, "txtUPDOWN", QPoint(120, 8));
    const QPoint disabledText = at(w->udnHALVES, "txtUPDOWN", QPoint(120, 8));
    QVERIFY(shot.pixelColor(enabledText) != shot.pixelColor(disabledText));
    QVERIFY(screenshots::save(shot, QStringLiteral("spin_window.png")));
}

QTEST_MAIN(tst_spin_window)
#include "tst_spin_window.moc"
