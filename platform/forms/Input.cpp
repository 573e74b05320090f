/*
 * Translates Qt key and mouse events into the runtime's event arguments. KeyCode tries the keypad
 * table first, then F1 to F12, then folds shifted symbols back to their unshifted US key through
 * UsKeyOf before the letter, digit and named-key checks. KeyAscii takes the typed character from
 * the event text. ShiftState and ButtonState pack flags into bit masks. SendKeystroke sends a
 * press and release to the focused widget. None of the helpers keeps state.
 */
#include "platform/forms/Input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

namespace {
    // Shifted punctuation and digits, back to the key that types them on a US keyboard.
    int UsKeyOf(int key)
    {
        // Qt reports the shifted symbol, not the physical key, so Shift+1 arrives as Key_Exclam
        // and becomes '1'; that equals Qt::Key_1 (0x31), so KeyCode gives 49 either way. Unlisted
        // keys pass through unchanged.
        switch (key) {
        case Qt::Key_ParenRight:
            return '0';
        case Qt::Key_Exclam:
            return '1';
        case Qt::Key_At:
            return '2';
        case Qt::Key_NumberSign:
            return '3';
        case Qt::Key_Dollar:
            return '4';
        case Qt::Key_Percent:
            return '5';
        case Qt::Key_AsciiCircum:
            return '6';
        case Qt::Key_Ampersand:
            return '7';
        case Qt::Key_Asterisk:
            return '8';
        case Qt::Key_ParenLeft:
            return '9';
        case Qt::Key_Colon:
            return Qt::Key_Semicolon;
        case Qt::Key_Plus:
            return Qt::Key_Equal;
        case Qt::Key_Less:
            return Qt::Key_Comma;
        case Qt::Key_Underscore:
            return Qt::Key_Minus;
        case Qt::Key_Greater:
            return Qt::Key_Period;
        case Qt::Key_Question:
            return Qt::Key_Slash;
        case Qt::Key_AsciiTilde:
            return Qt::Key_QuoteLeft;
        case Qt::Key_BraceLeft:
            return Qt::Key_BracketLeft;
        case Qt::Key_Bar:
            return Qt::Key_Backslash;
        case Qt::Key_BraceRight:
            return Qt::Key_BracketRight;
        case Qt::Key_QuoteDbl:
            return Qt::Key_Apostrophe;
        default:
            return key;
        }
    }

    int KeypadCode(int key)
    {
        // Keypad digits: Key_5 gives 96 + 5 = 101. The 0 returned for other keys lets KeyCode go
        // on to the ordinary tables.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        // Period and comma both give 110, so the keypad's decimal key has one code whichever
        // separator it types.
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            return 0;
        }
    }
}

int KeyCode(const QKeyEvent& e)
{
    const int qtKey = e.key();
    // Checked first, so keypad operators get their own codes instead of the main-row ones:
    // Key_Plus from the keypad is 107, not 187.
    if (e.modifiers() & Qt::KeypadModifier) {
        if (const int code = KeypadCode(qtKey))
            return code;
    }
    // Qt numbers F1 to F12 consecutively, so F3 gives 112 + 2 = 114; F13 and above get no code
    // here and end as 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    const int key = UsKeyOf(qtKey);
    // Qt's codes for A to Z and 0 to 9 are their ASCII values, which are the key codes themselves,
    // so they return unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    switch (key) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; both are the Tab key.
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return vbKeyShift;
    case Qt::Key_Control:
        return vbKeyControl;
    case Qt::Key_Alt:
        return vbKeyMenu;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Insert:
        return vbKeyInsert;
    case Qt::Key_Delete:
        return vbKeyDelete;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    // After UsKeyOf, Key_Colon has become Key_Semicolon, so ':' and ';' both give 186.
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Slash:
        return 191;
    case Qt::Key_QuoteLeft:
        return 192;
    case Qt::Key_BracketLeft:
        return 219;
    case Qt::Key_Backslash:
        return 220;
    case Qt::Key_BracketRight:
        return 221;
    case Qt::Key_Apostrophe:
        return 222;
    default:
        return 0;
    }
}

int KeyAscii(const QKeyEvent& e)
{
    // Named keys come first because their event text is not relied on for the code; 13, 27 and 8
    // are also their ASCII control characters.
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Delete:
        return 0; // it deletes; X11 still gives it the DEL character as its text
    default:
        break;
    }
    const QString text = e.text();
    // Empty text (a bare modifier, an arrow) or text of more than one UTF-16 unit gives 0.
    if (text.size() != 1)
        return 0;
    // The single unit's value is the code, so a control character in the text comes through as its
    // number.
    const char16_t c = text.front().unicode();
    // Tab moves the focus instead; text beyond Latin-1 has no code.
    return c != u'\t' && c <= 255 ? int(c) : 0;
}

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    // Each modifier sets its own bit: Shift with Ctrl gives 1 | 2 = 3.
    return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0)
        | (modifiers & Qt::ControlModifier ? vbCtrlMask : 0)
        | (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

int ButtonState(Qt::MouseButtons buttons)
{
    // Left with Middle gives 1 | 4 = 5; any other button adds nothing.
    return (buttons & Qt::LeftButton ? vbLeftButton : 0)
        | (buttons & Qt::RightButton ? vbRightButton : 0)
        | (buttons & Qt::MiddleButton ? vbMiddleButton : 0);
}

void SendKeystroke(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    // Focus is read again because the press may move it (Tab, Shift+Tab); the release goes to
    // whichever widget holds focus afterwards, and none is sent if no widget does.
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(now, &release);
    }
}

} // namespace forms
