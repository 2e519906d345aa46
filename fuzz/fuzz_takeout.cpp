// The takeout list reply as the board reads it, down to the rows of its four views.
#include "FuzzInput.h"
#include "board/TakeoutOrders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<takeout::Order> orders = takeout::ReadOrders(fuzz::Text(data, size));
    for (const takeout::Order& o : orders) orderlines::ReadMenuLines(o.menus);
    takeout::SortByDaytimes(orders);
    for (bool oneLine : {false, true}) {
        const orderlines::Views v = takeout::BuildViews(orders, oneLine);
        for (const QStringList& row : v.lines) fuzz::Require(row.size() == 10, "every line row has ten columns");
    }
    return 0;
}
