// Key codes, character codes and button masks as controls report them, and the keystroke sender.
#include "platform/forms/Input.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// Builds key events and modifier and button flags by hand and checks the numbers forms reports for
// them, then sends a real keystroke to a window.
class tst_input : public QObject {
    Q_OBJECT
private slots:
    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ascii");
        // Each row gives a Qt key, its modifiers and the text the event carries; code is what
        // KeyCode must report and ascii what KeyAscii must report.
        const int shift = Qt::ShiftModifier, pad = Qt::KeypadModifier, none = 0;
        QTest::newRow("a") << int(Qt::Key_A) << none << "a" << 65 << 97;
        QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << "A" << 65 << 65;
        // Ctrl+A carries control character 1 as its text, which KeyAscii reports while KeyCode
        // stays 65.
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << 65 << 1;
        QTest::newRow("1") << int(Qt::Key_1) << none << "1" << 49 << 49;
        // Shift+1 arrives as Key_Exclam; KeyCode maps it back to the 1 key, 49, while the
        // character is '!', 33.
        QTest::newRow("Shift+1 types !") << int(Qt::Key_Exclam) << shift << "!" << 49 << 33;
        QTest::newRow("Shift+0 types )") << int(Qt::Key_ParenRight) << shift << ")" << 48 << 41;
        // With the keypad modifier, 7 and + get key codes of their own, 103 and 107, apart from
        // the 55 and 43 they type.
        QTest::newRow("keypad 7") << int(Qt::Key_7) << pad << "7" << 103 << 55;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << pad << "+" << 107 << 43;
        // The same Key_Plus under Shift without the keypad reports 187, the code of the = key that
        // is pressed.
        QTest::newRow("Shift+= types +") << int(Qt::Key_Plus) << shift << "+" << 187 << 43;
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << 188 << 44;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << " " << 32 << 32;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << 13 << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << pad << "\r" << 13 << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << 27 << 27;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << 8;
        // Tab has code 9 but character code 0, unlike Enter, Escape and Backspace, whose code and
        // character code agree.
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << 9 << 0;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << "" << 34 << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << "" << 40 << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << 37 << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << 38 << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "" << 46 << 0;
        // A Delete event carrying 0x7f as its text still has no character code.
        QTest::newRow("Delete with its X11 text")
            << int(Qt::Key_Delete) << none << "\x7f" << 46 << 0;
        QTest::newRow("F5") << int(Qt::Key_F5) << none << "" << 116 << 0;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << "" << 16 << 0;
        // A Latin-1 letter with no key code reports 0 as its code and its Latin-1 value, 233, as
        // the character; beyond Latin-1, as with the euro sign, both are 0.
        QTest::newRow("e acute") << int(Qt::Key_Eacute) << none << "\u00e9" << 0 << 233;
        QTest::newRow("beyond Latin-1") << int(Qt::Key_unknown) << none << "\u20ac" << 0 << 0;
    }

    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(int, ascii);
        const QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(forms::KeyCode(e), code);
        QCOMPARE(forms::KeyAscii(e), ascii);
    }

    void masks()
    {
        // ShiftState sets 1 for Shift, 2 for Ctrl and 4 for Alt, so Shift+Alt is 5, and the keypad
        // flag adds nothing.
        QCOMPARE(forms::ShiftState(Qt::NoModifier), 0);
        QCOMPARE(forms::ShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
        QCOMPARE(forms::ShiftState(Qt::ControlModifier | Qt::KeypadModifier), 2);
        // ButtonState sets 1 for left, 2 for right and 4 for middle, so right plus middle is 6;
        // other buttons such as Back add nothing.
        QCOMPARE(forms::ButtonState(Qt::LeftButton), 1);
        QCOMPARE(forms::ButtonState(Qt::RightButton | Qt::MiddleButton), 6);
        QCOMPARE(forms::ButtonState(Qt::BackButton), 0);
    }

    void shiftTabMovesTheFocusBack()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        // The focus must already have moved back from second to first when the call returns, with
        // no wait on the event loop.
        forms::SendKeystroke(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(first->hasFocus());
        // The keystroke moves the focus only and must not reach the line edit as text.
        QCOMPARE(first->text(), QString()); // moved the focus, typed nothing
    }
};

QTEST_MAIN(tst_input)
#include "tst_input.moc"
