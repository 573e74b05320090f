// The program's own window hosting a control array of picture buttons from the real library.
// With LINGOPUP_SCREENSHOT_DIR set it saves a picture of the window showing every look.
#include "shell/pge_PANETEST.h"
#include "support/Screenshots.h"
#include "support/TestProfile.h"

#include <QMouseEvent>
#include <QTest>

class tst_pane_window : public QObject {
    Q_OBJECT
private slots:
    void clicksReachTheWindowWithTheirIndex();
    void showsTheLooks();

private:
    void send(com::HostedControl* c, QEvent::Type t, QPoint at = QPoint(45, 6));
    TestProfile profile;
};

void tst_pane_window::send(com::HostedControl* c, QEvent::Type t, QPoint at)
{
    QWidget* target = c->childAt(at);
    QVERIFY(target);
    const QPoint local = target->mapFrom(c, at);
    const bool press = t == QEvent::MouseButtonPress;
    QMouseEvent e(t, local, target->mapToGlobal(local),
        t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void tst_pane_window::clicksReachTheWindowWithTheirIndex()
{
    pge_PANETEST w;
    w.show();
    QCOMPARE(w.loaded, 5);
    QCOMPARE(w.pneTEST->indexes(), QList<int>({ 0, 1, 2, 3, 4 }));
    for (int i : { 2, 0, 1 }) {
        send(w.pneTEST->item(i), QEvent::MouseButtonPress);
        send(w.pneTEST->item(i), QEvent::MouseButtonRelease);
        QCOMPARE(w.lastClicked, i);
    }
    QCOMPARE(w.lblCLICKED->text(), QStringLiteral("Clicked: pneTEST(1)"));
    // The disabled and the blank button raise nothing.
    for (int i : { 3, 4 }) {
        send(w.pneTEST->item(i), QEvent::MouseButtonPress, QPoint(45, 25));
        send(w.pneTEST->item(i), QEvent::MouseButtonRelease, QPoint(45, 25));
    }
    QCOMPARE(w.lastClicked, 1);
}

void tst_pane_window::showsTheLooks()
{
    pge_PANETEST w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    send(w.pneTEST->item(1), QEvent::MouseMove);
    send(w.pneTEST->item(2), QEvent::MouseButtonPress);
    const QImage shot = w.grab().toImage();
    // Normal, hover and pressed faces differ where the caption doesn't cover them.
    auto faceAt = [&](int i) {
        com::HostedControl* c = w.pneTEST->item(i);
        return shot.pixelColor(c->mapTo(&w, QPoint(45, 6)));
    };
    QVERIFY(faceAt(0) != faceAt(1));
    QVERIFY(faceAt(0) != faceAt(2));
    QVERIFY(faceAt(1) != faceAt(2));
    QCOMPARE(faceAt(4), QColor(250, 220, 103));
    QVERIFY(screenshots::save(shot, QStringLiteral("pge_PANETEST.png")));
    send(w.pneTEST->item(2), QEvent::MouseButtonRelease);
}

QTEST_MAIN(tst_pane_window)
#include "tst_pane_window.moc"
