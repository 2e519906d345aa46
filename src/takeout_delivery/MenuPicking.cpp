#include "takeout_delivery/MenuPicking.h"
#include "core/StartUp.h"
#include "menu/frmMenuSelectMain.h"
#include "platform/Form.h"

namespace menu_picking {

bool PickOrderLines()
{
    frmMenuSelectMain& picker = platform::Forms::get<frmMenuSelectMain>();
    picker.m_FirstActivated = true;
    picker.m_SELECTED = StartUp::g_SelectedOrder;
    // The picker answers just before it hides; one that never answered was not confirmed.
    StartUp::g_OrderChanged = false;
    platform::showModal(picker);
    return StartUp::g_OrderChanged;
}

} // namespace menu_picking
