#pragma once
// Keys as staff type them: each goes, as a real key event, to whichever input of the application
// has the keyboard at that moment (the window itself when no input has it), never to an input the
// test names. A test that types, lets a window do something, and types on sees where the keys went.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace staffkeys {

// The widget the next key goes to: the application's focus widget, else the active window's.
inline QWidget* KeysGoTo()
{
    if (QWidget* w = QApplication::focusWidget()) return w;
    QWidget* win = QApplication::activeWindow();
    if (win && win->focusWidget()) return win->focusWidget();
    return win;
}

// Types the text (letters, digits, blanks) key by key.
inline void Type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* w = KeysGoTo();
        if (!w) return;
        QTest::keyClicks(w, QString(c));
    }
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* w = KeysGoTo()) QTest::keyClick(w, key, modifiers);
}

} // namespace staffkeys
