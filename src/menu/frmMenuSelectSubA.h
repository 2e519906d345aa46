#pragma once
// The item popup of an item without option groups: picture, name, texts, price, quantity and the
// line total; confirm appends the item as one line to the picker's order.
#include "menu/frmMenuSelectSub.h"

class frmMenuSelectSubA : public frmMenuSelectSub {
    Q_OBJECT
public:
    frmMenuSelectSubA();

    // Reads an item's fields from a menu reply without keeping them and starts the quantity at 1;
    // false for a reply without an item block or with a field missing. Nothing calls it.
    bool Parsing(const QString& reply);
};
