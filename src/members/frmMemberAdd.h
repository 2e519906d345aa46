#pragma once
// The member registration window, as far as the points window opens it so far: the opener's
// members, the phone box it writes the customer's number into, and the close picture. The
// registration itself (levels, phone check, sign-up code, member creation) grows here.
#include "platform/Form.h"
#include <QString>

class QLineEdit;
namespace platform {
class ClickLabel;
} // namespace platform

class frmMemberAdd : public platform::Form {
public:
    frmMemberAdd();

    // ---- set by the opener before the window loads ----
    bool m_FirstActivated = false;
    QString m_Caller;

    // ---- controls ----
    QLineEdit* txt번호 = nullptr;                    // the customer's phone number, digits only
    platform::ClickLabel* picTerminate = nullptr;    // the close picture

    void picTerminate_Click() { Unload(); }

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Activate() override;
    void controlsDestroyed() override;
};
