#pragma once
// The canned-phrase picker: lists the phrases of one channel and writes the one the staff
// double-click into the reply box(es) of the detail window that opened it; its button opens the
// manager and shows the list again once the manager has closed.
#include "takeout_delivery/PhraseWindow.h"
#include <array>
#include <functional>
#include <optional>

namespace phrases {

// Where a chosen phrase goes: the boxes, in order, of the window of that form name.
struct PhraseTarget {
    QString form;
    QStringList boxes;
    bool operator==(const PhraseTarget&) const = default;
};
// By the channel word and the words "긴급" and "취소" anywhere in the caption; std::nullopt for a
// word other than the four channels'.
std::optional<PhraseTarget> PhraseTargetFor(const QString& caller, const QString& caption);

} // namespace phrases

class frmCommentLoading : public phrases::PhraseWindow {
    Q_OBJECT
public:
    frmCommentLoading();

    std::array<platform::PanelButton*, 1> CMD{};

    void L1_DblClick();
    void CMD_Click(int Index);

    // The opener's part: the picker made afresh with the channel word and the caption (so its load
    // knows both), shown modally by the opener's own way (over its darkened copy), gone once that
    // returns.
    static void Open(const QString& caller, const QString& caption,
                     const std::function<void(frmCommentLoading& picker)>& show);

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Load() override;
    void controlsDestroyed() override;
};
