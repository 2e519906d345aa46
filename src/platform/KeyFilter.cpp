/*
 * Runs a hook on typed characters before the text box handles them, by sitting on the box as an
 * event filter. Key presses and committed input-method text both end in dropKey, and its true
 * result makes Qt withhold the event from the box.
 */
#include "platform/KeyFilter.h"
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace platform {

namespace {

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(KeyPressHook hook, KeyPressKeys keys, QObject* parent)
        : QObject(parent), m_hook(std::move(hook)), m_keys(keys)
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        try {
            if (e->type() == QEvent::KeyPress) {
                const auto* k = static_cast<QKeyEvent*>(e);
                // A shortcut (Ctrl+V, Ctrl+A) types nothing itself.
                if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
                return dropKey(k->text());
            }
            if (e->type() == QEvent::InputMethod) {
                const auto* im = static_cast<QInputMethodEvent*>(e);
                const bool composing = !im->preeditString().isEmpty() && m_keys == KeyPressKeys::Typed;
                return composing || dropKey(im->commitString());
            }
        } catch (...) {
            // Qt does not support exceptions leaving an event handler, so a throwing hook ends
            // here and its key is dropped.
            return true;
        }
        return false;
    }

private:
    bool dropKey(const QString& text)
    {
        bool typesSomething = false;
        for (QChar c : text)
            if (offered(c.unicode())) typesSomething = true;
        if (!typesSomething || !m_hook) return false;
        for (QChar c : text) {
            // The hook gets a copy: a value other than 0 changes nothing in the text, while a
            // single 0 drops the whole text of the event.
            int KeyAscii = c.unicode();
            m_hook(KeyAscii);
            if (KeyAscii == 0) return true;
        }
        return false;
    }
    bool offered(char16_t c) const
    {
        // Other control codes stay unoffered in both modes, for example Tab (9) and Escape (27).
        if (c == u'\r' || c == u'\b') return m_keys == KeyPressKeys::TypedEnterBackspace;
        return c >= 32 && c != 127;
    }
    KeyPressHook m_hook;
    KeyPressKeys m_keys;
};

} // namespace

QObject* InstallKeyPress(QWidget* box, KeyPressHook hook, KeyPressKeys keys)
{
    if (!box) return nullptr;
    auto* filter = new KeyPressFilter(std::move(hook), keys, box);
    box->installEventFilter(filter);
    return filter;
}

bool DigitKeyPasses(int keyAscii) { return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8; }

void DigitsOnly(int& KeyAscii)
{
    if (!DigitKeyPasses(KeyAscii)) KeyAscii = 0;
}

} // namespace platform
