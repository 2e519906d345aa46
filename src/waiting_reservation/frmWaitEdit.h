#pragma once
// The waiting entry editor as far as the entry window needs it yet: a window over the entry
// window with the customer's name as its title and a close label.
#include "platform/Form.h"

class QLabel;
namespace platform { class ClickLabel; }

class frmWaitEdit : public platform::Form {
public:
    frmWaitEdit();

    // ---- set by the opener ----
    bool m_FirstActivated = false;
    int g_MemberID = 0;

    QLabel* lblTitle = nullptr;
    platform::ClickLabel* lblTerminate = nullptr;

    void lblTerminate_Click() { Unload(); }

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Load() override;
    void controlsDestroyed() override;
};
