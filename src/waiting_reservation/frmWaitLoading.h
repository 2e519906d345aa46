#pragma once
// The waiting-list entry window: one waiting entry of the board, opened over it. The board's
// title stands until the load replaces it with the customer's name.
#include "takeout_delivery/DetailForm.h"

class frmWaitLoading : public DetailForm {
public:
    frmWaitLoading();

    // Asks the server for the order g_MemberID and shows it.
    bool Load_웨이팅데이터();
    bool LoadOrder() override { return Load_웨이팅데이터(); }
};
