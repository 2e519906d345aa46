#pragma once
// The reservation's edit history: one row per change the server recorded (when, what, old and new
// value, who), from the text the reservation window kept at its last load. It sends nothing.
#include "platform/Form.h"
#include <QString>
#include <vector>

class QLabel;
namespace platform {
class ClickLabel;
class ListView;
class Panel;
} // namespace platform

namespace zzim_detail {

struct EditHistoryRow {
    QString regdate, check, old, now, order;
    bool operator==(const EditHistoryRow&) const = default;
};
// One row per "<checkedit>" … "</checkedit>" block in order; each element by its own tags, in any
// order; an element the block lacks is "" and is counted in `missing`. Text outside the blocks is
// ignored; a last block without its closing tag runs to the end.
std::vector<EditHistoryRow> ReadEditHistory(const QString& text, int* missing = nullptr);

} // namespace zzim_detail

class frmZZimEditList : public platform::Form {
public:
    frmZZimEditList();

    bool m_FirstActivated = false;

    QLabel* lblTitle = nullptr;
    platform::ClickLabel* lblTerminate = nullptr;
    platform::ListView* L1 = nullptr;
    platform::Panel* B1 = nullptr;
    QLabel* EditCaption = nullptr;   // hidden: the history text from the opener

    void lblTerminate_Click() { Close(); }
    bool Load_수정내역();

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Load() override;
    void Form_Activate() override;
    void controlsDestroyed() override;
};
