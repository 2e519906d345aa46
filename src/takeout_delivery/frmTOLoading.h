#pragma once
// The takeout order window: one takeout order of the board, opened over it.
#include "takeout_delivery/DetailForm.h"

class frmTOLoading : public DetailForm {
public:
    frmTOLoading();

    // Asks the server for the order g_MemberID and shows it.
    bool Load_포장데이터();
    bool LoadOrder() override { return Load_포장데이터(); }
};
