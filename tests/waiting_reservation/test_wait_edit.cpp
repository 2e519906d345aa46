// The waiting entry editor: its load (party panel by type, seat wish, phone, lines), the seat
// boxes, the real menu picker and the redraw after it, the save body byte for byte, the refusals
// after a failed load or unreadable lines, no answer (the edit then marked, and a close asking),
// clicks during a slow save and closing during the load.
#include "waiting_reservation/WaitingReplies.h"
#include "core/CloseUnsaved.h"
#include "support/LookGrab.h"
#include "platform/ClickLabel.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/PickerDriver.h"
#include "waiting_reservation/frmWaitEdit.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace detailtest;
using fakeshop::Reply;

namespace {

const QString kEditSave = QStringLiteral("/vbPHP/Waittingorderedit.php");
const QString kNoAnswer = QStringLiteral("error! 재시도해주세요.");
const QString kMenLoaded = QStringLiteral("<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>");
// The default entry's lines as tokens.
const QString kLoadedTokens = QStringLiteral("김치찌개◈1◈2◈6000◈12000◈◈추가◈계란◈500◈◈◈공기밥◈1◈1◈3500◈3500");

class WaitEditTest : public WaitingDetailTest {
protected:
    void SetUp() override
    {
        WaitingDetailTest::SetUp();
        picker.serveMenu();
        picker.install();
        server.reply(kEditSave, "성공");
    }
    void TearDown() override
    {
        platform::SetShowModalHandler({});
        WaitingDetailTest::TearDown();
    }
    // The editor of entry `number`, opened as the entry window opens it and loaded, with what the
    // load sent forgotten.
    frmWaitEdit& editor(int number = 31)
    {
        frmWaitEdit& e = open<frmWaitEdit>(number);
        forget();
        return e;
    }
    // The editor loaded from this reply.
    frmWaitEdit& editorOf(const QString& reply)
    {
        server.reply(kWaitLoad, reply);
        return editor();
    }
    QString visiblePanel(const frmWaitEdit& e) const
    {
        QStringList shown;
        for (const platform::Panel* p : {e.fra총인원, e.fra남여, e.fra대소})
            if (!p->isHidden()) shown << p->objectName();
        return shown.join(",");
    }
    QStringList boxesOf(const frmWaitEdit& e) const
    {
        return {e.Text8->text(), e.Text1->text(), e.Text2->text(), e.Text4->text(), e.Text3->text()};
    }
    QStringList rows(const frmWaitEdit& e) const
    {
        QStringList out;
        for (int r = 0; r < e.L1->rowCount(); ++r)
            out << QStringList{e.L1->cell(r, 0), e.L1->cell(r, 1), e.L1->cell(r, 2), e.L1->cell(r, 3)}.join("|");
        return out;
    }
    // Clicks "수  정" and answers the confirmation with `answer`.
    void save(frmWaitEdit& e, int answer = platform::vbYes)
    {
        answers = {answer};
        e.CMD_Click(1);
    }
    int saves() const { return server.count(kEditSave); }

    PickerDriver picker{server};
};

} // namespace

TEST_F(WaitEditTest, TheDesignState)
{
    frmWaitEdit& e = platform::Forms::get<frmWaitEdit>();
    e.Load();
    EXPECT_EQ(e.window()->windowTitle(), "웨이팅 수정");
    EXPECT_EQ(e.window()->size(), QSize(910, 405));
    EXPECT_EQ(e.lblTerminate->geometry(), QRect(850, 0, 60, 55));
    EXPECT_EQ(e.CMD[0]->caption(), "메뉴 선택");
    EXPECT_EQ(e.CMD[1]->caption(), "수  정");
    EXPECT_EQ(e.CMD[0]->geometry(), QRect(458, 70, 433, 52));
    EXPECT_EQ(e.CMD[1]->geometry(), QRect(20, 330, 873, 62));
    EXPECT_EQ(e.CMD[0]->backColor(), QColor(255, 250, 205));
    for (const platform::Panel* p : {e.fra총인원, e.fra남여, e.fra대소}) EXPECT_EQ(p->geometry(), QRect(20, 140, 420, 90));
    EXPECT_EQ(boxesOf(e), QStringList({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(e.Text1->maxLength(), QLineEdit().maxLength());
    EXPECT_EQ(e.Text1->validator(), nullptr);
    EXPECT_EQ(e.Text8->geometry(), QRect(210, 30, 40, 29));
    EXPECT_EQ(e.Text1->geometry(), QRect(210, 15, 40, 29));
    EXPECT_EQ(e.Text2->geometry(), QRect(210, 50, 40, 29));
    EXPECT_TRUE(e.Check5->isChecked());
    EXPECT_FALSE(e.Check6->isChecked());
    EXPECT_EQ(e.Check5->text(), "붙여서 앉아야 돼요");
    EXPECT_EQ(e.Check6->text(), "떨어져 앉아도 돼요");
    EXPECT_EQ(e.Text6->geometry(), QRect(105, 10, 291, 29));
    // Shown, never sent: it takes no typing.
    EXPECT_TRUE(e.Text6->isReadOnly());
    e.Text6->setFocus();
    QTest::keyClicks(e.Text6, "999");
    EXPECT_EQ(e.Text6->text(), "");
    const platform::ListView* l = e.L1;
    EXPECT_EQ(l->geometry(), QRect(458, 130, 433, 190));
    EXPECT_EQ(l->columnHeading(0), "메뉴");
    for (int c = 0; c < 4; ++c) EXPECT_EQ(l->columnWidthPx(c), (std::array<int, 4>{260, 49, 103, 0}[size_t(c)]));
    // Captions of the panels.
    QStringList captions;
    for (const QLabel* t : e.fra남여->findChildren<QLabel*>()) captions << t->text();
    EXPECT_TRUE(captions.contains("인   원"));
    EXPECT_TRUE(captions.contains("남성 :"));
    EXPECT_TRUE(captions.contains("여성 :"));
}

TEST_F(WaitEditTest, TheLoadShowsThePanelOfThePartyType)
{
    struct Row {
        const char* what;
        QString party;
        QString type;
        QString panel;
        QStringList boxes;   // Text8, Text1, Text2, Text4, Text3
    };
    const std::vector<Row> rows = {
        {"total", "<persontype>0</persontype><totalcount>4</totalcount>", "0", "fra총인원", {"4", "0", "0", "0", "0"}},
        {"men and women", kMenLoaded, "1", "fra남여", {"0", "2", "3", "0", "0"}},
        {"adults and children", "<persontype>2</persontype><big>2</big><small>1</small>", "2", "fra대소",
         {"0", "0", "0", "2", "1"}},
        {"unknown type", "<persontype>5</persontype><totalcount>4</totalcount>", "5", "", {"0", "0", "0", "0", "0"}},
        {"type with a blank", "<persontype> 1</persontype><sexmale>2</sexmale>", " 1", "", {"0", "0", "0", "0", "0"}},
        {"missing count tag", "<persontype>1</persontype><sexmale>2</sexmale>", "1", "fra남여", {"0", "2", "", "0", "0"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        frmWaitEdit& e = editorOf(WaitingReply("대기", {{"personcounts", r.party}}));
        EXPECT_EQ(e.personType(), r.type);
        EXPECT_EQ(visiblePanel(e), r.panel);
        EXPECT_EQ(boxesOf(e), r.boxes);
        EXPECT_EQ(e.Text6->text(), "010-3000-1234");
        e.Unload();
    }
}

TEST_F(WaitEditTest, TheSeatWishIsTickedOnlyForCheckTableY)
{
    const std::pair<const char*, bool> rows[] = {{"Y", true}, {"N", false}, {"y", false}, {"", false}};
    for (const auto& [value, together] : rows) {
        SCOPED_TRACE(value);
        frmWaitEdit& e = editorOf(WaitingReply("대기", {{"CheckTable", value}}));
        EXPECT_FALSE(e.waitingForServer());
        EXPECT_EQ(e.Check5->isChecked(), together);
        EXPECT_EQ(e.Check6->isChecked(), !together);
        e.Unload();
    }
    // Without the field the reader ticks nothing; the editor does not take such a reply as the
    // entry (its save sends the seat wish back) and waits, its boxes as they stood.
    const QString without = WaitingReply("대기", {{"CheckTable", "-"}});
    ASSERT_TRUE(wait_edit::ReadEditEntry(without));
    EXPECT_FALSE(wait_edit::ReadEditEntry(without)->together);
    frmWaitEdit& e = editorOf(without);
    EXPECT_TRUE(e.waitingForServer());
    EXPECT_TRUE(e.Check5->isChecked());
    EXPECT_FALSE(e.Check6->isChecked());
    e.Unload();
}

TEST_F(WaitEditTest, ExactlyOneSeatBoxIsTickedAfterEveryClick)
{
    frmWaitEdit& e = editor();
    ASSERT_TRUE(e.Check5->isChecked());
    e.Check5->click();
    EXPECT_FALSE(e.Check5->isChecked());
    EXPECT_TRUE(e.Check6->isChecked());
    e.Check6->click();
    EXPECT_TRUE(e.Check5->isChecked());
    EXPECT_FALSE(e.Check6->isChecked());
    e.Check6->click();
    EXPECT_FALSE(e.Check5->isChecked());
    EXPECT_TRUE(e.Check6->isChecked());
}

TEST_F(WaitEditTest, TheLoadLogsAndFillsTheListWithoutATotal)
{
    frmWaitEdit& e = open<frmWaitEdit>(31);
    EXPECT_EQ(server.last(kWaitLoad).body, "ID=shop&PassWord=pw1234&WaitNum=31");
    const QStringList main = logEntries();
    EXPECT_TRUE(main.contains("  [frmWaitEdit→Form_Activate] Enter"));
    EXPECT_TRUE(main.contains("Load_웨이팅데이터() ... " + url(kWaitLoad) + "ID=shop&PassWord=****&WaitNum=31"));
    EXPECT_EQ(rows(e), QStringList({"김치찌개|x 2|12,000원|main", "  추가 - 계란||+500원|sub", "공기밥|x 1|3,500원|main"}));
    EXPECT_EQ(StartUp::g_SelectedOrder, kLoadedTokens);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(WaitEditTest, CountsAreSentAsTheNumberTheyBeginWith)
{
    const std::pair<const char*, const char*> counts[] = {
        {"007", "7"}, {"3명", "3"}, {"2.50", "2.5"}, {"-1", "-1"}, {"abc", "0"}, {" 12", "12"}, {"", "0"}, {"-0", "0"},
    };
    for (const auto& [box, sent] : counts) EXPECT_EQ(wait_edit::SentCount(box), sent) << box;

    const wait_edit::CountBoxes boxes{"3명", "2", "x", "2", "1"};
    const std::pair<const char*, QString> parties[] = {
        {"0", "<persontype>0</persontype><totalcount>3</totalcount>"},
        {"1", "<persontype>1</persontype><sexmale>2</sexmale><sexfemale>0</sexfemale>"},
        // Adults from Text4, children from Text3.
        {"2", "<persontype>2</persontype><big>2</big><small>1</small>"},
        {"5", "<persontype>5</persontype>그대로"},
        {"", "<persontype>5</persontype>그대로"},
    };
    for (const auto& [type, text] : parties)
        EXPECT_EQ(wait_edit::PartyToSend(type, boxes, "<persontype>5</persontype>그대로"), text) << type;
}

TEST_F(WaitEditTest, TheSaveBodyByteForByte)
{
    const QString menu = MenuLine("A플랏뚜ㅋB", "2", "12000", Group("맛", {{"매운맛", "+1,000원"}}));
    frmWaitEdit& e = editorOf(WaitingReply("대기", {}, menu));
    e.Text1->setText("3명");
    e.Text2->clear();
    e.Check6->click();
    e.Text6->setText("010-9999-9999");
    save(e);

    ASSERT_EQ(saves(), 1);
    const QString sentMenu =
        "<menuliner>\r\n<mnuname>A플랏뚜ㅋB ( x1 )</mnuname>\r\n<mnucount>2</mnucount>\r\n<mnuprice>12000</mnuprice>\r\n"
        "<menubrr>\r\n<field>맛</field>\r\n<submenu>매운맛</submenu>\r\n<subprice>+1,000원</subprice>\r\n</menubrr>\r\n"
        "</menuliner>\r\n";
    const QString fields = "&waitnum=31&personcount=<persontype>1</persontype><sexmale>3</sexmale><sexfemale>0</sexfemale>"
                           "&menu=" + sentMenu + "&table=N";
    const fakeshop::Request req = server.last(kEditSave);
    EXPECT_EQ(req.body, "ID=shop&PassWord=pw1234" + fields);
    // The server reads the raw "+" before the option price as a blank; the phone is never sent.
    EXPECT_TRUE(req.form["menu"].contains("<subprice> 1,000원</subprice>"));
    EXPECT_FALSE(req.body.contains("9999"));
    ASSERT_EQ(boxTexts(), QStringList({"주문건을 수정하시겠습니까?", "수정완료!"}));
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(logEntries().contains("cmd수정() ... " + url(kEditSave) + "ID=shop&PassWord=****" + fields));
    EXPECT_TRUE(logEntries("_XmlHttp").contains("cmd수정() ... ResponseStr:\r\n성공"));
    EXPECT_FALSE(e.isLoaded());
}

// A negative option price is shown with its own sign; the save sends the lines as it always did,
// the raw "+" in front of every option price included.
TEST_F(WaitEditTest, ANegativeOptionShowsItsSignAloneAndGoesOutAsBefore)
{
    const QString menu = MenuLine("라면", "1", "4500", Group("포장", {{"용기 지참", "+-500원"}}) +
                                                          Group("맵기", {{"매운맛", "+1,000원"}}));
    frmWaitEdit& e = editorOf(WaitingReply("대기", {}, menu));
    EXPECT_EQ(rows(e), QStringList({"라면|x 1|4,500원|main", "  포장 - 용기 지참||-500원|sub",
                                    "  맵기 - 매운맛||+1,000원|sub"}));
    save(e);
    ASSERT_EQ(saves(), 1);
    EXPECT_TRUE(server.last(kEditSave).body.contains("<subprice>+-500원</subprice>"));
    EXPECT_TRUE(server.last(kEditSave).body.contains("<subprice>+1,000원</subprice>"));
}

TEST_F(WaitEditTest, ASaveWithoutChangesSendsWhatWasLoaded)
{
    struct Row {
        const char* what;
        QString party;
        QString sent;
    };
    const Row rows[] = {
        {"men and women", kMenLoaded, kMenLoaded},
        // No panel edits an unknown type: its text goes back as it came.
        {"unknown type", "<persontype>7</persontype><x>1</x>", "<persontype>7</persontype><x>1</x>"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        frmWaitEdit& e = editorOf(WaitingReply("대기", {{"personcounts", r.party}}));
        save(e);
        const fakeshop::Request req = server.last(kEditSave);
        EXPECT_EQ(req.form["personcount"], r.sent);
        EXPECT_EQ(req.form["table"], "Y");
        EXPECT_EQ(req.form["menu"], lib_MenuAdd::XML_Order(kLoadedTokens).replace("+", " "));
        EXPECT_FALSE(e.isLoaded());
    }
}

TEST_F(WaitEditTest, ADeclinedSaveSendsNothingButEmptyBoxesShowZero)
{
    frmWaitEdit& e = editor();
    e.Text1->clear();
    e.Text8->clear();
    save(e, platform::vbNo);
    EXPECT_EQ(saves(), 0);
    ASSERT_TRUE(e.isLoaded());
    EXPECT_EQ(e.Text1->text(), "0");
    EXPECT_EQ(e.Text8->text(), "0");
    // Typed text other than empty stays as typed.
    e.Text2->setText("3명");
    save(e, platform::vbNo);
    EXPECT_EQ(e.Text2->text(), "3명");
}

TEST_F(WaitEditTest, NoAnswerToTheSaveSaysSoAndKeepsTheEditorOpen)
{
    for (const Reply& r : {Reply::Hang(), Reply::Close()}) {
        frmWaitEdit& e = editor();
        server.reply(kEditSave, r);
        e.Text1->setText("4");
        {
            // Only the save waits briefly: the load has the whole wait, however busy the machine.
            platform::ScopedHttpLimits limits(shortLimits());
            save(e);
        }
        EXPECT_EQ(saves(), 1);
        EXPECT_EQ(boxTexts(), QStringList({"주문건을 수정하시겠습니까?", kNoAnswer}));
        ASSERT_TRUE(e.isLoaded());
        EXPECT_EQ(e.Text1->text(), "4");
        e.Unload();
    }
}

// Picked lines whose save got no answer (an error page among them) stay in the editor, and the
// next "수  정" sends them without picking again.
TEST_F(WaitEditTest, PickedLinesWhoseSaveGotNoAnswerGoOutWithTheNextSave)
{
    const std::pair<const char*, Reply> failures[] = {
        {"error page", Reply(500, "<html><body>500 Internal Server Error 성공</body></html>")},
        {"no answer", Reply::Hang()},
    };
    for (const auto& [name, failure] : failures) {
        SCOPED_TRACE(name);
        frmWaitEdit& e = editor();
        picker.inPicker = [&](frmMenuSelectMain& p) {
            PickerDriver::addItem(p, 1);
            PickerDriver::confirm(p);
        };
        e.CMD_Click(0);
        const QStringList picked = rows(e);
        ASSERT_EQ(picked.size(), 5);
        server.reply(kEditSave, failure);
        {
            // Only the save that gets no answer waits briefly; the error page, the loads and the
            // second save have the whole wait, however busy the machine.
            std::optional<platform::ScopedHttpLimits> limits;
            if (failure.fault != Reply::Fault::None) limits.emplace(shortLimits());
            save(e);
        }
        ASSERT_EQ(saves(), 1);
        const QString menu = server.last(kEditSave).form["menu"];
        EXPECT_TRUE(menu.contains("<mnuname>라면 ( x1 )</mnuname>"));
        EXPECT_EQ(boxTexts(), QStringList({"주문건을 수정하시겠습니까?", kNoAnswer}));
        ASSERT_TRUE(e.isLoaded());
        EXPECT_EQ(rows(e), picked);
        server.reply(kEditSave, "성공");
        save(e);
        ASSERT_EQ(saves(), 2);
        EXPECT_EQ(server.last(kEditSave).form["menu"], menu);
        EXPECT_EQ(picker.shown, 1);
        EXPECT_FALSE(e.isLoaded());   // "수정완료!", then closed
        server.clearRequests();
        boxes.clear();
        picker.shown = 0;
    }
}

// A save that got no answer leaves the staff's edit only in the editor: it is marked over the list,
// and a close says so and asks, No by default; No keeps everything, Yes closes and logs what the
// save would have sent. The end of the run asks nothing and logs it.
TEST_F(WaitEditTest, AfterASaveWithoutAnAnswerTheEditIsMarkedAndACloseAsks)
{
    const QString picked = kLoadedTokens + "◈◈◈김밥◈1◈1◈3000◈3000";
    const QString dropped = close_unsaved::UnsavedLine(
        "frmWaitEdit", "waitnum=31&personcount=<persontype>1</persontype><sexmale>4</sexmale><sexfemale>3</sexfemale>"
                       "&table=Y&menu=" + picked);
    const std::pair<const char*, Reply> failures[] = {
        {"error page", Reply(500, "<html><body>500 Internal Server Error</body></html>")},
        {"no answer", Reply::Hang()},
    };
    for (const auto& [name, failure] : failures) {
        SCOPED_TRACE(name);
        frmWaitEdit& e = editor();
        EXPECT_FALSE(e.lbl미저장.shown());
        picker.inPicker = [](frmMenuSelectMain& p) {
            PickerDriver::addItem(p, 0);
            PickerDriver::confirm(p);
        };
        e.CMD_Click(0);
        e.Text1->setText("4");
        const QStringList shown = rows(e);
        // Picked but not yet sent: nothing to mark.
        EXPECT_FALSE(e.lbl미저장.shown());
        server.reply(kEditSave, failure);
        {
            // Only the save waits briefly: the loads have the whole wait, however busy the machine.
            platform::ScopedHttpLimits limits(shortLimits());
            save(e);
        }
        ASSERT_TRUE(e.isLoaded());
        EXPECT_TRUE(e.lbl미저장.label()->isVisible());
        EXPECT_EQ(e.lbl미저장.label()->text(), wait_edit::UnsavedMarkText);
        EXPECT_LE(e.lbl미저장.label()->geometry().bottom(), e.L1->geometry().top());
        EXPECT_EQ(rows(e), shown);
        testenv::SaveWhereAsked(e.window()->grab().toImage(), "LOOK_WAIT_EDIT_UNSAVED_PNG");

        boxes.clear();
        // The mark says what is not saved: the close asks one question, nothing before it.
        answers = {platform::vbNo};
        e.lblTerminate_Click();
        ASSERT_TRUE(e.isLoaded());
        EXPECT_EQ(boxTexts(), QStringList({close_unsaved::Question}));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].defaultNo);
        EXPECT_EQ(rows(e), shown);
        EXPECT_EQ(e.Text1->text(), "4");
        EXPECT_TRUE(e.lbl미저장.shown());
        answers = {platform::vbYes};
        e.lblTerminate_Click();
        EXPECT_FALSE(e.isLoaded());
        EXPECT_TRUE(logEntries().contains(dropped));
        EXPECT_EQ(saves(), 1);
        forget();
    }
    frmWaitEdit& e = editor();
    picker.inPicker = [](frmMenuSelectMain& p) {
        PickerDriver::addItem(p, 0);
        PickerDriver::confirm(p);
    };
    e.CMD_Click(0);
    e.Text1->setText("4");
    server.reply(kEditSave, Reply::Close());
    save(e);
    boxes.clear();
    EXPECT_TRUE(e.Close(platform::CloseCause::EndOfRun));
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(logEntries().contains(dropped));
}

TEST_F(WaitEditTest, PickedLinesAreShownAndGoOutOnlyWithTheSave)
{
    frmWaitEdit& e = editor();
    // Cancel and time-out change nothing.
    for (auto ending : {PickerDriver::cancel, PickerDriver::idle}) {
        picker.inPicker = [&](frmMenuSelectMain& p) {
            PickerDriver::addItem(p, 0);
            ending(p);
        };
        e.CMD_Click(0);
        EXPECT_EQ(StartUp::g_SelectedOrder, kLoadedTokens);
        ASSERT_EQ(rows(e).size(), 3);
        EXPECT_EQ(rows(e)[0], "김치찌개|x 2|12,000원|main");
    }
    EXPECT_EQ(picker.openedWith, kLoadedTokens);
    // Confirmed: the list shows the picks, main prices as plain line totals.
    picker.inPicker = [&](frmMenuSelectMain& p) {
        p.Set_Delete_Click(1);
        PickerDriver::addItem(p, 1);
        PickerDriver::confirm(p);
    };
    e.CMD_Click(0);
    EXPECT_EQ(rows(e), QStringList({"김치찌개 ( x1 )|x 2|12000|main", "  추가 - 계란||+500원|sub",
                                    "라면 ( x1 )|x 1|4500|main", "  맵기 - 매운맛||+500원|sub"}));
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(logEntries().contains("  [frmWaitEdit→Form_Activate] Quit"));
    save(e);
    ASSERT_EQ(saves(), 1);
    EXPECT_EQ(server.last(kEditSave).form["menu"],
              lib_MenuAdd::XML_Order("김치찌개◈1◈2◈6000◈12000◈◈추가◈계란◈500◈◈◈라면◈1◈1◈4500◈4500◈◈맵기◈매운맛◈500")
                  .replace("+", " "));
}

TEST_F(WaitEditTest, ReopeningAfterACloseWithoutSavingLoadsAgain)
{
    frmWaitEdit& e = editor();
    picker.inPicker = [&](frmMenuSelectMain& p) {
        PickerDriver::addItem(p, 0);
        PickerDriver::confirm(p);
    };
    e.CMD_Click(0);
    EXPECT_EQ(rows(e).size(), 4);
    e.Text1->setText("9");
    e.lblTerminate_Click();
    EXPECT_FALSE(e.isLoaded());
    EXPECT_EQ(saves(), 0);
    frmWaitEdit& again = editor();
    EXPECT_EQ(server.count(kWaitLoad), 0);   // forgotten after the reload
    EXPECT_EQ(again.Text1->text(), "2");
    EXPECT_EQ(rows(again).size(), 3);
    EXPECT_EQ(StartUp::g_SelectedOrder, kLoadedTokens);
}

TEST_F(WaitEditTest, NothingIsSentForAnEntryThatDidNotLoad)
{
    struct Row {
        const char* what;
        Reply reply;
    };
    const Row rows[] = {
        {"no answer", Reply::Hang()},
        {"no party in the reply", Reply(WaitingReply("대기", {{"personcounts", "-"}}))},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Another order's lines are still held from before.
        StartUp::g_SelectedOrder = "남의주문◈1◈1◈1000◈1000";
        server.reply(kWaitLoad, r.reply);
        forget();
        // Only the load that gets no answer waits briefly; the answered one has the whole wait.
        std::optional<platform::ScopedHttpLimits> limits;
        if (r.reply.fault != Reply::Fault::None) limits.emplace(shortLimits());
        frmWaitEdit& e = open<frmWaitEdit>(31);
        limits.reset();
        // Said once; the editor waits for the shop.
        EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});
        EXPECT_TRUE(e.waitingForServer());
        forget();
        EXPECT_TRUE(e.Check5->isChecked());
        EXPECT_EQ(visiblePanel(e), "");
        EXPECT_EQ(e.L1->rowCount(), 0);
        save(e);
        e.CMD_Click(0);
        EXPECT_EQ(saves(), 0);
        EXPECT_EQ(picker.shown, 0);
        EXPECT_EQ(boxTexts(), QStringList({kNoAnswer, kNoAnswer}));
        e.Unload();
    }
}

TEST_F(WaitEditTest, UnreadableLinesAreNeverSavedAsNone)
{
    frmWaitEdit& e = editorOf(WaitingReply("대기", {}, MenuLine("김밥", "0", "12500")));
    EXPECT_EQ(e.L1->rowCount(), 1);
    save(e);
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(boxTexts(), QStringList({kNoAnswer}));
    // Once the staff have picked the order anew, it goes out.
    picker.inPicker = [&](frmMenuSelectMain& p) {
        EXPECT_EQ(p.m_SELECTED, "");
        PickerDriver::addItem(p, 0);
        PickerDriver::confirm(p);
    };
    e.CMD_Click(0);
    save(e);
    ASSERT_EQ(saves(), 1);
    EXPECT_TRUE(server.last(kEditSave).form["menu"].contains("<mnuname>김밥 ( x1 )</mnuname>"));
}

TEST_F(WaitEditTest, ClicksDuringASlowSaveSendOnce)
{
    frmWaitEdit& e = editor();
    server.reply(kEditSave, Reply("성공").after(300));
    whileRequested(kEditSave, [&] {
        e.CMD_Click(1);
        e.CMD_Click(0);
    });
    save(e);
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(picker.shown, 0);
    EXPECT_EQ(boxTexts(), QStringList({"주문건을 수정하시겠습니까?", "수정완료!"}));
    EXPECT_FALSE(e.isLoaded());
}

TEST_F(WaitEditTest, TheCloseLabelDuringTheLoadOrTheSaveWaitsForItsEnd)
{
    server.reply(kWaitLoad, Reply(WaitingReply("대기")).after(300));
    whileRequested(kWaitLoad, [&] { platform::Forms::get<frmWaitEdit>().lblTerminate_Click(); });
    frmWaitEdit& e = open<frmWaitEdit>(31);
    ASSERT_TRUE(e.isLoaded());
    e.lblTerminate_Click();
    EXPECT_FALSE(e.isLoaded());

    server.reply(kWaitLoad, WaitingReply("대기"));
    frmWaitEdit& again = editor();
    server.reply(kEditSave, Reply("성공").after(300));
    whileRequested(kEditSave, [&] { again.lblTerminate_Click(); });
    save(again);
    // The save's own end: its result said, then the editor closes.
    EXPECT_FALSE(again.isLoaded());
    EXPECT_EQ(boxTexts(), QStringList({"주문건을 수정하시겠습니까?", "수정완료!"}));
}

TEST_F(WaitEditTest, PressedLook)
{
    frmWaitEdit& e = editor();
    for (int i : {0, 1}) {
        e.CMD_MouseDown(i);
        EXPECT_EQ(e.CMD[size_t(i)]->bevel(), platform::PanelButton::Bevel::Flat);
        EXPECT_EQ(e.CMD[size_t(i)]->backColor(), QColor(240, 230, 140));
        e.CMD_MouseUp(i);
        EXPECT_EQ(e.CMD[size_t(i)]->bevel(), platform::PanelButton::Bevel::Raised);
        EXPECT_EQ(e.CMD[size_t(i)]->backColor(), QColor(255, 250, 205));
    }
}

TEST_F(WaitEditTest, SavedFromTheEntryWindowTheEntryReloads)
{
    frmWaitLoading& f = window(55);
    picker.otherModal = [&](platform::Form& shown) {
        auto& e = dynamic_cast<frmWaitEdit&>(shown);
        EXPECT_EQ(e.Text1->text(), "2");
        e.Text1->setText("5");
        save(e);
    };
    f.cmd수정_Click();
    ASSERT_EQ(saves(), 1);
    EXPECT_EQ(server.last(kEditSave).form["waitnum"], "55");
    EXPECT_EQ(server.last(kEditSave).form["personcount"],
              "<persontype>1</persontype><sexmale>5</sexmale><sexfemale>3</sexfemale>");
    // The editor's load and the entry window's reload after it.
    EXPECT_EQ(loads(), 2);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.picShadow->isVisible());
}
