#pragma once
// A window's KeyPress procedure on a text box: every character typed into the box is offered to the
// hook first as its character code (KeyAscii, by reference); a hook that sets it to 0 drops the key.
// Keys that type nothing (arrows, Delete, Home, End, Tab, and Enter and Backspace unless asked for)
// and shortcuts (a paste) are not offered and keep working; an input method's committed text is
// offered character by character (what it is still composing is dropped unless asked for).
#include <functional>

class QObject;
class QWidget;

namespace platform {

using KeyPressHook = std::function<void(int& KeyAscii)>;

// Which keys a text box's hook sees beyond the characters typed.
enum class KeyPressKeys {
    Typed,                  // characters only; text still being composed is dropped (number boxes)
    TypedEnterBackspace,    // Enter (13) and Backspace (8) too; text being composed shows (text boxes)
};

// Installs the hook on the box; the filter lives as long as the box. Returns the filter.
QObject* InstallKeyPress(QWidget* box, KeyPressHook hook, KeyPressKeys keys = KeyPressKeys::Typed);

// The digits-and-Backspace rule of the number boxes: true for '0' to '9' and Backspace (8).
bool DigitKeyPasses(int keyAscii);
// The same as a KeyPress procedure: any other key becomes 0.
void DigitsOnly(int& KeyAscii);

} // namespace platform
