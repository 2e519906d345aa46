// The delivery channel of the board.
#include "board/frmMain.h"

bool frmMain::Load_배달() { return true; }
