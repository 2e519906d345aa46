// The picker and the option-groups popup as the staff see them, with the demo shop's catalogue. Each
// grab is saved as a PNG where an environment variable names the file (LOOK_PICKER_PNG,
// LOOK_ITEM_POPUP_PNG), to be looked at; the test checks only that the grab shows the window.
#include "DemoShop.h"
#include "ServedPopup.h"
#include "support/LookGrab.h"
#include <QImage>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using namespace menutest;
using testenv::Colours;
using testenv::SaveWhereAsked;

namespace {

class LookTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        server.clearRoutes();
        demo::InstallDemoMenu(server);
        // Pictures for the first tiles of the demo catalogue, so the grab shows some.
        const QColor colours[] = {QColor(214, 69, 45), QColor(235, 140, 40), QColor(160, 40, 30), QColor(200, 170, 90),
                                  QColor(150, 60, 40)};
        for (int i = 0; i < 5; ++i) {
            QImage img(245, 163, QImage::Format_RGB32);
            img.fill(colours[i]);
            QPainter p(&img);
            p.setBrush(colours[i].lighter(140));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRect(60, 20, 125, 125));
            p.end();
            img.save(StartUp::g_MenuImgFolder + "/" + QString::number(101 + i) + ".png");
        }
    }
};

} // namespace

TEST_F(LookTest, PickerAndOptionGroupsPopup)
{
    const QString order = "떡볶이◈1◈2◈6000◈12000◈◈맵기◈매운맛◈0◈◈토핑◈치즈◈500◈계란◈500◈◈◈김밥◈1◈1◈3000◈3000";
    open(order, [&](frmMenuSelectMain& p) {
        const QImage shot = p.window()->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(1024, 768));
        EXPECT_GT(Colours(shot), 20);
        SaveWhereAsked(shot, "LOOK_PICKER_PNG");
        clickTile<frmMenuSelectSubB>(p, "101", [&](frmMenuSelectSubB& b) {
            b.AddMenu_Price0_Click(1);
            b.AddMenu_Price2_Click(0);
            b.AddMenu_Price2_Click(2);
            b.SetNum_Add_Click(1);
            QCoreApplication::processEvents();   // the scroll bars of the groups' rows settle
            const QImage popup = b.window()->grab().toImage();
            EXPECT_EQ(popup.size(), QSize(805, 748));
            EXPECT_GT(Colours(popup), 20);
            SaveWhereAsked(popup, "LOOK_ITEM_POPUP_PNG");
            // The eight toppings' group scrolled to its end: its last options in view.
            for (QScrollArea* rows : b.AddMenu_Rows) rows->verticalScrollBar()->setValue(rows->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            SaveWhereAsked(b.window()->grab().toImage(), "LOOK_ITEM_POPUP_SCROLLED_PNG");
            b.CmdLabel_Click(0);
        });
        p.CmdLabel_Click(6);
    });
}
