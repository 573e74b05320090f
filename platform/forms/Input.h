#pragma once
// Keyboard and mouse input as the runtime's event arguments give it: key codes (the physical key,
// as on a US keyboard), character codes, the Shift and Button bit masks; and a keystroke sent to
// the focused control as if typed.
#include <Qt>

class QKeyEvent;

namespace forms {

// Key codes of the keys that controls test by name.
enum KeyCodeConstants : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
};

// Bits of the Shift argument and of the Button argument.
enum ShiftConstants : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
enum MouseButtonConstants : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The key code of a key event: letters 65 to 90 and digits 48 to 57 whatever the Shift state,
// the keypad 96 to 111, F1 to F12 112 to 123, the punctuation keys 186 to 222; 0 for a key with
// no code.
int KeyCode(const QKeyEvent& e);
// The character code a key press types (Enter 13, Escape 27, Backspace 8, Ctrl+A 1), 0 when it
// types none or moves the focus (Tab).
int KeyAscii(const QKeyEvent& e);
int ShiftState(Qt::KeyboardModifiers modifiers);
int ButtonState(Qt::MouseButtons buttons);

// A press and a release of key with modifiers, sent to the control that has the keyboard focus
// (Shift+Tab moves the focus to the previous control). Nothing when no control has it.
void SendKeystroke(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace forms
