#pragma once
// The reservation window: one reservation of the board, opened over it. The board writes its
// title (the reservation's return-visit column) before showing it.
#include "takeout_delivery/DetailForm.h"

class frmZZimLoading : public DetailForm {
public:
    frmZZimLoading();

    // Asks the server for the order g_MemberID and shows it.
    bool Load_예약데이터();
    bool LoadOrder() override { return Load_예약데이터(); }
};
