#pragma once
// The takeout window's menu edit against the loopback fake shop: order 42 loaded "접수" (김밥 x 2),
// the real menu picker serving the shop's small menu, the save answered "성공" unless a test says
// otherwise, and readers of the list, its total and the mark of an edit the server did not take.
#include "takeout_delivery/PickerDriver.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "platform/ListView.h"
#include "takeout_delivery/frmTOLoading.h"
#include <QLabel>
#include <QStringList>

namespace detailtest {

// The takeout load, the menu save and the state change; the no-answer text.
inline const QString kLoad = QStringLiteral("/Admin/TOstateload.php");
inline const QString kSave = QStringLiteral("/vbPHP/tomenuorderEdit.php");
inline const QString kState = QStringLiteral("/Admin/TOstatechangeYN.php");
inline const QString kNoAnswer = QStringLiteral("error! 재시도해주세요.");

class TakeoutMenuEditTest : public ServedDetailTest {
protected:
    void SetUp() override
    {
        ServedDetailTest::SetUp();
        picker.serveMenu();
        picker.install();
        server.reply(kLoad, TakeoutReply("접수"));
        server.reply(kSave, "성공");
    }
    void TearDown() override
    {
        platform::SetShowModalHandler({});
        ServedDetailTest::TearDown();
    }
    // The window of order 42, loaded and left open, with what the load sent forgotten.
    frmTOLoading& window()
    {
        return openLoaded<frmTOLoading>(42);
    }
    int loads() const { return server.count(kLoad); }
    // The list's rows and the total under it.
    static QStringList listed(const frmTOLoading& f)
    {
        QStringList out;
        for (int r = 0; r < f.L1->rowCount(); ++r)
            out << QStringList{f.L1->cell(r, 0), f.L1->cell(r, 1), f.L1->cell(r, 2)}.join("|");
        return out << f.Label13->text();
    }
    // Whether the list shows the mark of an unsaved edit, with its total in red.
    static bool marked(const frmTOLoading& f)
    {
        const bool shown = f.lbl메뉴미저장.shown();
        EXPECT_EQ(f.Label13->styleSheet().contains("#C00000"), shown);
        return shown;
    }
    // The staff's edit in the picker: 김밥 2 -> 3.
    static void editToThree(frmMenuSelectMain& p)
    {
        p.SetNum_Add_Click(0);
        PickerDriver::confirm(p);
    }
    // The window of order 42 with the staff's edit (x 3) unsaved: its save got `failure`.
    frmTOLoading& withUnsavedEdit(const fakeshop::Reply& failure = fakeshop::Reply(500, "<html>error</html>"))
    {
        frmTOLoading& f = window();
        server.reply(kSave, failure);
        picker.inPicker = editToThree;
        f.Command14_Click();
        EXPECT_EQ(server.count(kSave), 1);
        forget();
        return f;
    }
    // The loaded order (김밥 x 2), and the staff's edit of it (x 3) as the list shows it.
    const QStringList kServerRows{"김밥|x 2|12,500원", "  맛 - 매운맛||+0원", "12,500원"};
    const QStringList kEditRows{"김밥 ( x1 )|x 3|18,750원", "  맛 - 매운맛||+0원", "18,750원"};
    const QString kEditTokens = QStringLiteral("김밥◈1◈3◈6250◈18750◈◈맛◈매운맛◈0");
    // The edit as a server that stores what it was sent gives it back.
    const QString kEditHeld = MenuLine("김밥 ( x1 )", "3", "18750", Group("맛", {{"매운맛", "+0원"}}));

    PickerDriver picker{server};
};

} // namespace detailtest
