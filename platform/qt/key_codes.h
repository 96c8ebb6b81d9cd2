#pragma once
// Qt's keyboard and mouse input in the terms of the model: Windows virtual-key codes, the shift
// mask, the character a key types (KeyAscii) and the mouse button numbers.
#include <QKeyEvent>
#include <QMouseEvent>

namespace qthost {

// The virtual-key code of the key, as on a US keyboard; 0 for a key that has none.
// The shifted characters of the digit and punctuation keys report their key ("!" is '1').
int virtualKey(const QKeyEvent& event);

// Shift 1, Ctrl 2, Alt 4.
int shiftMask(Qt::KeyboardModifiers modifiers);

// The character the key types, for KeyPress; 0 when it types none (arrows, Delete, function
// keys, Alt combinations, Ctrl with a digit, text outside the Basic Multilingual Plane). Ctrl with
// a letter types its control character, as on Windows: Ctrl+A is 1, Ctrl+V is 22.
int typedCharacter(const QKeyEvent& event);

// Keys that move the caret or the selection; the focused editor, list or tree carries them out
// itself once the model has seen them.
bool isNavigationKey(int virtualKeyCode);

// The code of one button (left 1, right 2, middle 4; 0 for others) and the mask of those held.
int mouseButton(Qt::MouseButton button);
int mouseButtons(Qt::MouseButtons buttons);

// The code an input method's characters arrive with, as on Windows.
inline constexpr int kImeProcessKey = 229;

}  // namespace qthost
