#pragma once
// The shop's menu for the tests that open the menu picker from the board: one category "식사" of
// twenty items at 1000 without options, on one page of tiles.
#include "menu/MenuReplies.h"
#include "support/FakeShopServer.h"

namespace boardtest {

inline void ServeTwentyItemMenu(fakeshop::FakeShopServer& server)
{
    QString menu;
    QStringList tiles;
    for (int i = 1; i <= 20; ++i) {
        const QString n = QString::number(i);
        menu += menutest::Item(n, "메뉴" + n, "1000", "식사");
        tiles << menutest::Entry("메뉴" + n, "1000", n);
    }
    server.reply(QStringLiteral("/Admin/menuloading1.php"), menu);
    server.reply(QStringLiteral("/Admin/categoryloading.php"), menutest::Category("1", "식사", "N"));
    server.reply(QStringLiteral("/shop/menuloading3.php"), menutest::TileReply({menutest::TileGroup("식사", tiles)}));
}

} // namespace boardtest
