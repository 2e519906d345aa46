#pragma once
// The item popups opened as the staff open them: the picker against the loopback fake shop, a
// catalogue of the test's own items on one page of tiles, and a tile click that runs the test's
// steps while the popup is shown.
#include "ServedPicker.h"
#include "menu/frmMenuSelectSubA.h"
#include "menu/frmMenuSelectSubB.h"
#include "platform/ClickLabel.h"
#include "platform/PanelButton.h"
#include <vector>

namespace menutest {

// An item of the test catalogue: its option groups as the server writes them ("" for none).
struct TestItem {
    QString num, title, price;
    QStringList groups;
};

// A group the server sends: yn "Y", no-option flag "N".
inline QString Options(const QString& field, const QString& mincount,
                       const std::vector<std::pair<QString, QString>>& choices)
{
    return Group("Y", "N", field, mincount, choices);
}

class PopupTest : public PickerTest {
protected:
    // Serves the items as the menu table and as tiles of one category "식사".
    void serveItems(const std::vector<TestItem>& items)
    {
        QString menu;
        QStringList tiles;
        for (const TestItem& it : items) {
            menu += Item(it.num, it.title, it.price, "식사", it.groups);
            tiles << Entry(it.title, it.price, it.num);
        }
        server.reply(kMenuPath, menu);
        server.reply(kCategoryPath, Category("1", "식사", "N"));
        server.reply(kTilePath, TileReply({TileGroup("식사", tiles)}));
    }

    // Clicks the tile of the item on the picker's page and runs `during` while its popup is shown.
    template <class Popup = frmMenuSelectSub>
    void clickTile(frmMenuSelectMain& p, const QString& num, std::function<void(Popup&)> during)
    {
        int tile = -1;
        for (int k = 0; k < 20; ++k)
            if (p.picMenuTag[k] == num) tile = k;
        ASSERT_GE(tile, 0) << "no tile for " << num.toStdString();
        whilePopup = [&](platform::Form& f) {
            auto* popup = dynamic_cast<Popup*>(&f);
            ASSERT_NE(popup, nullptr) << "opened " << f.formName().toStdString();
            if (during) during(*popup);
        };
        p.picMenu_Click(tile);
        whilePopup = {};
    }

    // Opens the picker on the order, clicks the tile of the item and runs `during` while the popup
    // is shown. Returns the picker's order after the popup has closed.
    template <class Popup = frmMenuSelectSub>
    QString openItem(const QString& num, std::function<void(Popup&)> during, const QString& order = QString())
    {
        QString after;
        open(order, [&](frmMenuSelectMain& p) {
            clickTile<Popup>(p, num, during);
            after = p.m_SELECTED;
            p.CmdLabel_Click(6);
        });
        return after;
    }

    // The check box or option button of row r of group g.
    static QAbstractButton* choice(frmMenuSelectSubB& b, int g, int r)
    {
        if (b.groupSingle(g)) return b.AddMenu_Option(g).at(r);
        return b.AddMenu_Check(g).at(r);
    }
};

} // namespace menutest
