// A window hosting a tab strip from the real library: three tabs, the first selected, the
// second under the mouse. With LINGOPUP_SCREENSHOT_DIR set it saves a picture of the window.
#include "platform/com/Host.h"
#include "support/Screenshots.h"
#include "support/TestProfile.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTest>

using namespace com;

class tst_pages_window : public QObject {
    Q_OBJECT
private slots:
    void showsSelectedHoveredAndNormalTabs();

private:
    TestProfile profile;
};

void tst_pages_window::showsSelectedHoveredAndNormalTabs()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pages"));
    window.resize(420, 200);
    QStringList clicks;
    HostedControl* pgs = HostedControl::create(QStringLiteral("cv_ocxcontrols.Pages"), &window,
        QRect(150, 150, 6000, 2700), std::nullopt, QStringLiteral("pgsTEST"), -1, nullptr,
        [&](HostedControl* c) {
            c->onEvent(QStringLiteral("Click"), &window,
                [&](int, Arguments& args) { clicks << *args[0].toText(); });
        });
    QVERIFY(pgs);
    QVERIFY(pgs->put(QStringLiteral("ActiveTabs"), Variant("Words,Pictures,Sounds")));
    QVERIFY(pgs->put(QStringLiteral("PageColor"), Variant(std::int32_t(0xFFFFFF))));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(clicks, QStringList({ "1", "1" }));

    QWidget* strip = pgs->control()->Window();
    auto piece
        = [&](int i) { return strip->findChild<QWidget*>(QStringLiteral("imgSELCAP(%1)").arg(i)); };
    // The pointer over the second tab: a real move on a display, a delivered one offscreen.
    const QPoint over(piece(2)->width() / 2, 4);
    QCursor::setPos(piece(2)->mapToGlobal(over));
    QMouseEvent move(QEvent::MouseMove, over, piece(2)->mapToGlobal(over), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(piece(2), &move);
    QTest::qWait(50);

    const QImage shot = window.grab().toImage();
    // The caption pieces of the selected and the hovered tab share their gradient; the
    // edges tell all three apart.
    auto at = [&](int i) {
        QWidget* p = strip->findChild<QWidget*>(QStringLiteral("imgSELLEFT(%1)").arg(i));
        return shot.pixelColor(p->mapTo(&window, QPoint(1, 12)));
    };
    QCOMPARE(piece(1)->height(), 23); // the selected tab joins the page
    QCOMPARE(piece(2)->height(), 22);
    QVERIFY(at(1) != at(3));
    QVERIFY(at(2) != at(3));
    QVERIFY(at(1) != at(2));

    QVERIFY(screenshots::save(shot, QStringLiteral("pages_strip.png")));
}

QTEST_MAIN(tst_pages_window)
#include "tst_pages_window.moc"
