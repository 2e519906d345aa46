/*
 * Turns the staff's choice of a canned phrase into text in the opening window's reply boxes,
 * inside a modal list. Open sets the channel word and the caption before the list is shown, and
 * both later decide where a phrase goes. A confirmed double-click writes the phrase and unloads
 * the list. The button instead runs the phrase manager on the same channel and then reloads the
 * list, provided it is still loaded.
 */
#include "takeout_delivery/frmCommentLoading.h"
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/frmComment.h"

namespace phrases {

// A channel without a detail window is turned away before the caption is read. With "포장", a
// caption holding "긴급" gives Text1 alone, and any other caption gives both Text2 and Text3, which
// then receive the same phrase. "웨이팅" ignores the caption.
std::optional<PhraseTarget> PhraseTargetFor(const QString& caller, const QString& caption)
{
    const QString form = DetailWindowName(caller);
    if (form.isEmpty()) return std::nullopt;
    const QString& urgent = QStringLiteral("긴급");
    const QString& cancel = QStringLiteral("취소");
    const QString text1 = QStringLiteral("Text1"), text2 = QStringLiteral("Text2"), text3 = QStringLiteral("Text3");
    if (caller == QStringLiteral("포장"))
        return caption.contains(urgent) ? PhraseTarget{form, {text1}} : PhraseTarget{form, {text2, text3}};
    if (caller == QStringLiteral("웨이팅")) return PhraseTarget{form, {text3}};
    return PhraseTarget{form, {caption.contains(cancel) ? text3 : text2}};
}

} // namespace phrases

frmCommentLoading::frmCommentLoading()
    : phrases::PhraseWindow(QStringLiteral("frmCommentLoading"), QStringLiteral("상용구 선택"))
{
}

void frmCommentLoading::createControls(platform::FormWindow* w)
{
    createFrame(w, QRect(13, 68, 645, 562));
    CMD[0] = makeButton(w, 0, QStringLiteral("상용구 관리"), QRect(13, 640, 645, 55), 18);
    QObject::connect(CMD[0], &platform::PanelButton::clicked, this, [this] {
        try { CMD_Click(0); } catch (...) {}
    });
    QObject::connect(L1, &QListWidget::itemDoubleClicked, this, [this] {
        try { L1_DblClick(); } catch (...) {}
    });
}

void frmCommentLoading::Form_Load() { loadStep(); }

void frmCommentLoading::controlsDestroyed()
{
    CMD = {};
    PhraseWindow::controlsDestroyed();
}

void frmCommentLoading::L1_DblClick()
{
    const std::optional<phrases::PhraseTarget> target = phrases::PhraseTargetFor(m_Caller, caption());
    // The phrase replaces what the boxes hold: over text staff typed, Enter keeps it.
    bool typed = false;
    if (target)
        for (const QString& box : target->boxes)
            typed = typed || !phrases::BoxText(phrases::LoadedFormWindow(target->form), box).isEmpty();
    // Nothing chosen: nothing to write.
    const int row = confirmedRow(QStringLiteral("상용구를 입력하시겠습니까?"), typed);
    if (row < 0) return;
    const QString phrase = L1->item(row)->text();
    if (!target) return;
    // The window is looked up again here, not kept from before the question, so one closed
    // meanwhile is not reached through an old pointer.
    QWidget* win = phrases::LoadedFormWindow(target->form);
    for (const QString& box : target->boxes) phrases::SetBoxText(win, box, phrase);
    Unload();
}

void frmCommentLoading::CMD_Click(int Index)
{
    if (Index != 0 || !CMD[0]) return;
    if (!CMD[0]->enabledFlag()) {
        lib_misc::WriteLog(QStringLiteral("frmCommentLoading→CMD_Click Disabled ... Quit"));
        return;
    }
    if (busy()) return;
    ErrorScope eh(formName(), QStringLiteral("CMD_Click"));
    // Held until the method returns, so another click during the manager's run or the reload stops
    // at the busy test above.
    Busy running(*this);
    auto& manager = platform::Forms::get<frmComment>();
    eh.on(2, [&] {
        // The manager saves its rows under its own m_Caller, so it needs the channel before it is
        // shown.
        manager.m_Caller = m_Caller;
        manager.setCaption(QStringLiteral("상용구 관리 (") + m_Caller + QStringLiteral(")"));
    });
    eh.on(3, [&] {
        platform::showModal(manager);
        // Only the manager's own close saves its list. Its modal loop also ends when it is merely
        // hidden; a manager still loaded then is unloaded here, and nothing it holds is saved.
        manager.Unload();
    });
    // The picker may have been unloaded while the manager ran, and then there is no list to fill.
    if (!isLoaded()) return;
    eh.on(4, [&] { Load_상용구(); });
}

void frmCommentLoading::Open(const QString& caller, const QString& caption,
                             const std::function<void(frmCommentLoading& picker)>& show)
{
    auto& picker = platform::Forms::get<frmCommentLoading>();
    // Every opening starts afresh.
    picker.Unload();
    picker.m_Caller = caller;
    picker.setCaption(caption);
    if (show) show(picker);
    picker.Unload();
}
