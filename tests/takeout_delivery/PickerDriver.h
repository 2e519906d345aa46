#pragma once
// The real menu picker opened from a detail window against the loopback fake shop: a small menu
// (김밥 without options, 라면 with a group of options) served on the picker's three routes, and
// the modal hook that lets a test act inside the picker and its item popups while they are shown.
#include "menu/ServedPicker.h"
#include "menu/frmMenuSelectMain.h"
#include "menu/frmMenuSelectSubA.h"
#include "menu/frmMenuSelectSubB.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "support/FakeShopServer.h"
#include <functional>

namespace detailtest {

class PickerDriver {
public:
    explicit PickerDriver(fakeshop::FakeShopServer& server) : m_server(server) {}

    // The shop's menu: tile 0 김밥 (3000), tile 1 라면 (4000, a group "맵기").
    void serveMenu()
    {
        namespace m = menutest;
        m_server.reply(m::kMenuPath, m::Item("1", "김밥", "3000", "식사") +
                                         m::Item("2", "라면", "4000", "식사",
                                                 {m::Group("Y", "N", "맵기", "1", {{"보통", "0"}, {"매운맛", "500"}})}));
        m_server.reply(m::kCategoryPath, m::Category("1", "식사", "N"));
        m_server.reply(m::kTilePath, m::TileReply({m::TileGroup(
                                         "식사", {m::Entry("김밥", "3000", "1"), m::Entry("라면", "4000", "2")})}));
    }

    // From now on the picker runs `inPicker` while it is shown, and an item popup `inPopup`;
    // any other modal window runs `otherModal`.
    void install()
    {
        platform::SetShowModalHandler([this](platform::Form& f) {
            if (f.formName() == QStringLiteral("frmMenuSelectMain")) {
                auto& p = static_cast<frmMenuSelectMain&>(f);
                ++shown;
                openedWith = p.m_SELECTED;
                if (inPicker) inPicker(p);
            } else if (f.formName().startsWith(QStringLiteral("frmMenuSelectSub"))) {
                if (inPopup) inPopup(f);
            } else if (otherModal) {
                otherModal(f);
            }
        });
    }

    // What the staff do in the picker.
    static void confirm(frmMenuSelectMain& p) { p.CmdLabel_Click(7); }
    static void cancel(frmMenuSelectMain& p) { p.CmdLabel_Click(6); }
    static void idle(frmMenuSelectMain& p)
    {
        platform::AdvanceTickForTest(30500);
        p.Timer3_Timer();
    }
    // A click on the item's tile; the popup adds its line (see inPopup).
    static void addItem(frmMenuSelectMain& p, int tile) { p.picMenu_Click(tile); }

    // The staff in the item popup: 김밥 as it comes, 라면 with "매운맛" (+500) chosen; then confirm,
    // which appends the line to the picker's order.
    std::function<void(platform::Form&)> inPopup = [](platform::Form& f) {
        if (auto* b = dynamic_cast<frmMenuSelectSubB*>(&f)) b->AddMenu_Price0_Click(1);
        if (auto* popup = dynamic_cast<frmMenuSelectSub*>(&f)) popup->CmdLabel_Click(3);
    };
    std::function<void(frmMenuSelectMain&)> inPicker;
    std::function<void(platform::Form&)> otherModal;
    int shown = 0;             // times the picker was shown
    QString openedWith;        // its m_SELECTED when it was last shown

private:
    fakeshop::FakeShopServer& m_server;
};

} // namespace detailtest
