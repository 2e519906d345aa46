#pragma once
// Stand-in for the order board until the board itself is built: a plain window that says the login
// worked. Replaced by the real board.
#include "platform/Form.h"

class frmMain : public platform::Form {
public:
    frmMain();
protected:
    void createControls(platform::FormWindow* w) override;
};
