/*
 * Turns Qt key and mouse events into the integer codes and bit masks the model works with, keeping
 * no state between calls. A key event is read in two independent ways: virtualKey identifies the
 * key by trying the keypad, then the letter, digit and function ranges, then a table, while
 * typedCharacter works out the character from the event's text and modifiers. Zero stands for no
 * code, no character or no button.
 */
#include "platform/qt/key_codes.h"

#include <utility>

#include "platform/forms/types.h"

namespace qthost {
namespace {

// Searched from the top and the first match wins, so a Qt key belongs here once, though several
// may share a code: Tab and Backtab both give 9.
constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},     {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},        {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},        {Qt::Key_Up, 38},         {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},     {Qt::Key_Meta, 91},
    {Qt::Key_NumLock, 144},    {Qt::Key_ScrollLock, 145},
    // the digit keys' shifted characters
    {Qt::Key_ParenRight, '0'}, {Qt::Key_Exclam, '1'},    {Qt::Key_At, '2'},        {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},   {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},
    // punctuation keys, both characters of each
    {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},     {Qt::Key_Equal, 187},     {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},      {Qt::Key_Minus, 189},     {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},   {Qt::Key_Slash, 191},     {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},       {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

// The keypad with NumLock on: VK_NUMPAD0.. and its operators.
int keypadKey(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        // Zero sends the key on to virtualKey's general lookup: keypad Enter still gives 13 and
        // Home, with NumLock off, 36.
        default: return 0;
    }
}

}  // namespace

int virtualKey(const QKeyEvent& event) {
    const int key = event.key();
    // Qt gives keypad and main keys the same key value, so the modifier has to be tested first:
    // keypad 5 is 101 here, but would come out as 53 below.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const int vk = keypadKey(key)) return vk;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    for (const auto& [qt, vk] : kKeys)
        if (qt == key) return vk;
    return 0;
}

int shiftMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= forms::kShiftMask;
    if (modifiers & Qt::ControlModifier) mask |= forms::kCtrlMask;
    if (modifiers & Qt::AltModifier) mask |= forms::kAltMask;
    return mask;
}

int typedCharacter(const QKeyEvent& event) {
    // Tested before Ctrl, so Ctrl+Alt+A gives 0 and not 1.
    if (event.modifiers() & Qt::AltModifier) return 0;
    // Ctrl with a letter types its control character whatever text the desktop attached (X gives
    // it, other sources give the letter); with another key it types a control character or nothing.
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    if (ctrl && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    // The length counts UTF-16 units: a surrogate pair has two and is dropped, as is empty text.
    if (text.size() != 1) return 0;
    const char16_t ch = text.front().unicode();
    if (ch == 0x7F) return 0;  // Delete types nothing
    // Ctrl+1 carrying the text "1" (49) stops here, while a text of 13 passes.
    if (ctrl && ch >= 32) return 0;
    return ch;
}

// Takes a result of virtualKey, not a Qt key: 33 to 40 runs from Page Up through Down.
bool isNavigationKey(int vk) { return vk >= 33 && vk <= 40; }

int mouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return forms::kLeftButton;
        case Qt::RightButton: return forms::kRightButton;
        case Qt::MiddleButton: return forms::kMiddleButton;
        default: return 0;
    }
}

int mouseButtons(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= forms::kLeftButton;
    if (buttons & Qt::RightButton) mask |= forms::kRightButton;
    if (buttons & Qt::MiddleButton) mask |= forms::kMiddleButton;
    return mask;
}

}  // namespace qthost
