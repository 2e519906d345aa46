#pragma once
// A window's KeyPress procedure on a text box: every character typed into the box is offered to the
// hook first as its character code (KeyAscii, by reference); a hook that sets it to 0 drops the key.
// Keys that type nothing (arrows, Delete, Home, End, Tab, Backspace's own editing) and shortcuts (a
// paste) are not offered and keep working; text an input method is still composing is dropped, and
// its committed text is offered character by character.
#include <functional>

class QObject;
class QWidget;

namespace platform {

using KeyPressHook = std::function<void(int& KeyAscii)>;

// Installs the hook on the box; the filter lives as long as the box. Returns the filter.
QObject* InstallKeyPress(QWidget* box, KeyPressHook hook);

// The digits-and-Backspace rule of the number boxes: true for '0' to '9' and Backspace (8).
bool DigitKeyPasses(int keyAscii);
// The same as a KeyPress procedure: any other key becomes 0.
void DigitsOnly(int& KeyAscii);

} // namespace platform
