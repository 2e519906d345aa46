#include "core/IgnoredPresses.h"
#include "core/Log.h"

namespace lib_misc {

namespace {
QString ButtonWord(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return QStringLiteral("왼쪽 단추");
    case Qt::RightButton: return QStringLiteral("오른쪽 단추");
    case Qt::MiddleButton: return QStringLiteral("가운데 단추");
    default: return QStringLiteral("다른 단추");
    }
}
} // namespace

QString IgnoredPressLine(const platform::IgnoredPress& press)
{
    const QString where = press.control.isEmpty() ? press.window : press.window + QStringLiteral("→") + press.control;
    if (!press.firstPressWindow.isEmpty())
        return where + QStringLiteral(" ... 다른 창을 누른 직후의 마우스 누름 무시 (%1 누른 뒤 %2ms, %3)")
                           .arg(press.firstPressWindow)
                           .arg(press.sinceMs)
                           .arg(ButtonWord(press.button));
    return where + QStringLiteral(" ... 창이 닫힌 직후의 마우스 누름 무시 (%1 닫힌 뒤 %2ms, %3)")
                       .arg(press.closedWindow)
                       .arg(press.sinceMs)
                       .arg(ButtonWord(press.button));
}

void IgnorePressesAfterClose(bool on)
{
    if (!on) {
        platform::IgnorePressesAfterClose({});
        return;
    }
    platform::IgnorePressesAfterClose([](const platform::IgnoredPress& press) { WriteLog(IgnoredPressLine(press)); });
}

} // namespace lib_misc
