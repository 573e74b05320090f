// What a label raises for the mouse buttons pressed and released over it, in order: MouseUp
// with its button for every release, before the Click that a left release over it makes.
#include "platform/forms/Controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// A step of the user: "L" / "R" / "M" press and release over the label, "L>" a left press over
// it released outside, "LL" a left double click.
void act(forms::Label* label, const QString& step)
{
    const QPoint inside(5, 5);
    const Qt::MouseButton button = step.startsWith(u'R') ? Qt::RightButton
        : step.startsWith(u'M')                          ? Qt::MiddleButton
                                                         : Qt::LeftButton;
    if (step == u"LL") {
        // As the window system delivers it: press, release, double click, release.
        const auto send = [&](QEvent::Type type) {
            QMouseEvent e(type, QPointF(inside), label->mapToGlobal(QPointF(inside)), button,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
            QApplication::sendEvent(label, &e);
        };
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease })
            send(type);
        return;
    }
    QTest::mousePress(label, button, {}, inside);
    QTest::mouseRelease(label, button, {}, step.endsWith(u'>') ? QPoint(-20, -20) : inside);
}

} // namespace

class tst_labelmouse : public QObject {
    Q_OBJECT

private slots:
    void raisesMouseUpThenClick_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("raised");
        QTest::newRow("left click") << "L" << QStringList { "up left", "click" };
        QTest::newRow("right click") << "R" << QStringList { "up right" };
        QTest::newRow("middle click") << "M" << QStringList { "up middle" };
        QTest::newRow("left press released outside") << "L>" << QStringList { "up left" };
        QTest::newRow("right press released outside") << "R>" << QStringList { "up right" };
        QTest::newRow("left double click")
            << "LL" << QStringList { "up left", "click", "double", "up left" };
    }
    void raisesMouseUpThenClick()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, raised);

        QWidget window;
        window.resize(200, 100);
        auto* label = new forms::Label(&window, 3);
        label->setGeometry(40, 20, 100, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList seen;
        QList<int> indexes;
        connect(label, &forms::Label::MouseUp, this, [&](int index, Qt::MouseButton b) {
            indexes << index;
            seen << (b == Qt::LeftButton    ? "up left"
                    : b == Qt::RightButton  ? "up right"
                    : b == Qt::MiddleButton ? "up middle"
                                            : "up other");
        });
        connect(label, &forms::Label::Click, this, [&] { seen << "click"; });
        connect(label, &forms::Label::DblClick, this, [&] { seen << "double"; });
        act(label, step);
        QCOMPARE(seen, raised);
        for (int index : indexes)
            QCOMPARE(index, 3);
    }
};

QTEST_MAIN(tst_labelmouse)
#include "tst_labelmouse.moc"
