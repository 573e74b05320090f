// What the control frame hands a control of the keyboard: key codes and Shift masks as the
// runtime reports them (forms/Input.h), keys a handler consumes and keys that go on to the
// container.
#include "controls/base/UserControl.h"

#include <QKeyEvent>
#include <QTest>

namespace {
class KeyControl : public cvocx::UserControl {
public:
    explicit KeyControl(const cvocx::ControlClass& cls)
        : UserControl(cls)
    {
        setFocusPolicy(Qt::StrongFocus);
    }
    void UserControl_KeyDown(int& KeyCode, int Shift) override
    {
        keys << qMakePair(KeyCode, Shift);
        if (KeyCode == 39)
            KeyCode = 0;
    }
    com::HRESULT invokeMember(com::DISPID, std::uint16_t, com::Arguments&, com::Variant*) override
    {
        return com::DISP_E_MEMBERNOTFOUND;
    }
    QList<QPair<int, int>> keys;
};

class Container : public QWidget {
public:
    int passedOn = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++passedOn; }
};
} // namespace

class tst_usercontrol : public QObject {
    Q_OBJECT
private slots:
    void keysReachTheControl_data();
    void keysReachTheControl();
    void consumedKeysStayWithTheControl();
};

void tst_usercontrol::keysReachTheControl_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("shift");
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 9 << 2;
    QTest::newRow("Ctrl+Shift+Tab")
        << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 9 << 3;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 37 << 0;
    QTest::newRow("Shift+left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 37 << 1;
}

void tst_usercontrol::keysReachTheControl()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, keyCode);
    QFETCH(int, shift);
    Container window;
    auto* c = new KeyControl(cvocx::controlTable().front().cls);
    c->setParent(&window);
    window.show();
    c->setFocus();
    QTest::keyClick(c, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The modifier keys go down first and report too (16 Shift, 17 Ctrl).
    QVERIFY(!c->keys.isEmpty());
    QCOMPARE(c->keys.last(), qMakePair(keyCode, shift));
    for (qsizetype i = 0; i + 1 < c->keys.size(); ++i)
        QVERIFY(c->keys[i].first == 16 || c->keys[i].first == 17);
    QCOMPARE(window.passedOn, int(c->keys.size())); // none consumed
}

void tst_usercontrol::consumedKeysStayWithTheControl()
{
    Container window;
    auto* c = new KeyControl(cvocx::controlTable().front().cls);
    c->setParent(&window);
    window.show();
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Right);
    QTest::keyClick(c, Qt::Key_VolumeUp); // no code: the control never sees it
    QCOMPARE(c->keys, (QList<QPair<int, int>> { { 39, 0 } }));
    QCOMPARE(window.passedOn, 1);
}

QTEST_MAIN(tst_usercontrol)
#include "tst_usercontrol.moc"
