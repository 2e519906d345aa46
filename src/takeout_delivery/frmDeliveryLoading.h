#pragma once
// The delivery order window: one delivery order of the board, opened over it. The board writes
// its title (the customer number) before showing it.
#include "takeout_delivery/DetailForm.h"

class frmDeliveryLoading : public DetailForm {
public:
    frmDeliveryLoading();

    // Asks the server for the order g_MemberID and shows it.
    bool Load_배달데이터();
    bool LoadOrder() override { return Load_배달데이터(); }
};
