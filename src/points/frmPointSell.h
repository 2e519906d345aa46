#pragma once
// The point purchase window, as far as the points window opens it so far: the opener's members,
// the label holding the member's number, and the close label. The purchase itself (the member's
// load, amounts, bonus, payment) grows here.
#include "platform/Form.h"
#include <QString>

class QLabel;
namespace platform {
class ClickLabel;
} // namespace platform

class frmPointSell : public platform::Form {
public:
    frmPointSell();

    // ---- set by the opener ----
    bool m_FirstActivated = false;
    QString m_Caller;

    // ---- controls ----
    QLabel* pht = nullptr;                           // the member's number, below the visible area
    platform::ClickLabel* lblTerminate = nullptr;    // the close label

    void lblTerminate_Click() { Unload(); }

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Activate() override;
    void controlsDestroyed() override;
};
