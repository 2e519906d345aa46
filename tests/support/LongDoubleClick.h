#pragma once
// The platform's double-click interval made far longer than any machine takes between a close and
// the press after it, for as long as this lives; the interval it had is given back after.
#include <QGuiApplication>
#include <QStyleHints>

namespace testenv {

class LongDoubleClick {
public:
    static constexpr int kInterval = 600000;

    LongDoubleClick() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(kInterval); }
    ~LongDoubleClick() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_was); }
    LongDoubleClick(const LongDoubleClick&) = delete;
    LongDoubleClick& operator=(const LongDoubleClick&) = delete;

private:
    const int m_was = QGuiApplication::styleHints()->mouseDoubleClickInterval();
};

} // namespace testenv
