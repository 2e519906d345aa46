// The reservation channel of the board.
#include "board/frmMain.h"

bool frmMain::Load_예약() { return true; }
