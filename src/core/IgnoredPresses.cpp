/*
 * Puts each mouse press that the platform's rule drops into the main log as one line. Switching
 * the rule on hands the platform a callback; for each dropped press it builds the text from place,
 * reason and button, then writes it. Nothing is kept here between presses.
 */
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

// Why, and what the press was weighed against: "<why> (<what> <when> Nms, <button>)".
QString Reason(const platform::IgnoredPress& p)
{
    using platform::PressDrop;
    const QString button = ButtonWord(p.button);
    // Fills %1, %2, %3 in that order: an `other` of "A", 120 ms and the left button give "(A 열린 뒤
    // 120ms, 왼쪽 단추)" for OpenedWindow.
    const auto against = [&](const char* text) { return QString::fromUtf8(text).arg(p.other).arg(p.sinceMs).arg(button); };
    switch (p.why) {
    case PressDrop::Late: return QStringLiteral("늦게 받은 마우스 누름 무시 (누른 뒤 %1ms 지나 받음, %2)").arg(p.sinceMs).arg(button);
    case PressDrop::OpenedWindow: return against("창이 열린 직후의 마우스 누름 무시 (%1 열린 뒤 %2ms, %3)");
    case PressDrop::ClosedWindow: return against("창이 닫힌 직후의 마우스 누름 무시 (%1 닫힌 뒤 %2ms, %3)");
    case PressDrop::FirstDropped: return against("무시한 누름에 이어진 마우스 누름 무시 (%1 누른 뒤 %2ms, %3)");
    case PressDrop::OtherWindow: return against("다른 창을 누른 직후의 마우스 누름 무시 (%1 누른 뒤 %2ms, %3)");
    case PressDrop::OtherControl: return against("다른 곳을 누른 직후의 마우스 누름 무시 (%1 누른 뒤 %2ms, %3)");
    case PressDrop::AfterRequest: return against("요청을 보낸 누름에 이어진 마우스 누름 무시 (%1 누른 뒤 %2ms, %3)");
    }
    // Reached only by a value outside the cases above; the line then ends after " ... ".
    return {};
}
} // namespace

QString IgnoredPressLine(const platform::IgnoredPress& press)
{
    const QString where = press.control.isEmpty() ? press.window : press.window + QStringLiteral("→") + press.control;
    return where + QStringLiteral(" ... ") + Reason(press);
}

void ApplyPressRule(bool on)
{
    if (!on) {
        platform::ApplyPressRule({});
        return;
    }
    // The callback captures nothing, so it can outlive this call.
    platform::ApplyPressRule([](const platform::IgnoredPress& press) { WriteLog(IgnoredPressLine(press)); });
}

} // namespace lib_misc
