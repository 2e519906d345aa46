// The board's own actions against the fake shop: the command panel's log lines and disabled rule,
// channel switching, ready and revert with their requests, log lines and messages, the function
// switches and preparation times, the layout switch with its stripes, the pressed look, the
// selection surviving a refresh, and what a tick or a second click does while an action waits.
#include "ServedBoard.h"
#include "core/lib_misc.h"
#include "platform/ClickLabel.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/SpreadGrid.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

using boardtest::Counts;
using boardtest::Line;
using boardtest::Order;
using fakeshop::Reply;
using platform::MsgIcon;
using platform::PanelButton;

namespace {

const QString kTO = QStringLiteral("/vbPHP/toorderloadtavrel.php");
const QString kEdit = QStringLiteral("/Admin/functionedit.php");
const QString kReady[3] = {QStringLiteral("/Admin/TOstatechangeYN.php"), QStringLiteral("/Admin/waitstatechangeTavrel.php"),
                           QStringLiteral("/Admin/DeliverystatechangeTavrel.php")};
const QString kRevert[3] = {QStringLiteral("/Admin/TOstateOldNew.php"), QStringLiteral("/Admin/waitstateOldNew.php"),
                            QStringLiteral("/Admin/DeliverystateOldNew.php")};

// Takeout orders by number, each with one menu line.
QString Orders(const QStringList& numbers)
{
    QString s = Counts(int(numbers.size()));
    for (const QString& n : numbers)
        s += Order(n, "2026-12-10 15:30", "10", "손님" + n, "010-" + n, "포장", "", Line("라면" + n, "1"));
    return s;
}

// What a reply line shows after "ResponseStr": the status of an error page, then the body of any
// complete reply; nothing for none.
QString ReplyShown(const Reply& r)
{
    const QString body = r.fault == Reply::Fault::None ? QString::fromUtf8(r.body) : QString();
    return (r.fault == Reply::Fault::None && r.status != 200 ? QStringLiteral(" (%1)").arg(r.status) : QString()) +
           QStringLiteral(":\r\n") + body;
}

class ActionsTest : public boardtest::ServedBoardTest {
protected:
    frmMain& loaded()
    {
        frmMain& b = board();
        if (!b.isLoaded()) load();
        return b;
    }
    // Forgets requests, logs (the blocking transport's too) and message boxes.
    void clean()
    {
        forget();
        QFile::remove(lib_misc::LogFilePath(QStringLiteral("_WinHttp")));
        boxes.clear();
    }
    // Puts order rows into a channel's order list and picks the row of the given number.
    void rows(frmMain& b, int ch, const QStringList& numbers, const QString& pick)
    {
        b.L2[ch]->clearRows();
        for (const QString& n : numbers) b.L2[ch]->addRowCells({n});
        for (int r = 0; r < b.L2[ch]->rowCount(); ++r)
            if (b.L2[ch]->cell(r, 0) == pick) b.L2[ch]->selectRow(r);
    }
    // The row picked in the takeout order list: the main row of the order.
    void pickTakeout(frmMain& b, const QString& number)
    {
        for (int r = 0; r < b.L2[0]->rowCount(); ++r)
            if (b.L2[0]->cell(r, 0) == number) return b.L2[0]->selectRow(r);
    }
    QStringList boxTexts() const
    {
        QStringList s;
        for (const auto& c : boxes) s << c.text;
        return s;
    }
};

TEST_F(ActionsTest, ClickLogsBothLinesDisablesWhileRunningAndIgnoresADisabledButton)
{
    frmMain& b = loaded();
    clean();
    b.CMD_Click(4);   // no action of its own
    EXPECT_EQ(plainLog(), "CMD_Click Start CMD(4) Enabled := True\r\nCMD_Click NextStep\r\n");
    EXPECT_TRUE(b.CMD[4]->enabledFlag());

    clean();
    b.CMD[8]->setEnabledFlag(false);
    b.CMD_Click(8);
    EXPECT_EQ(plainLog(), "CMD_Click Start CMD(8) Enabled := False\r\n");
    EXPECT_FALSE(b.CMD[8]->enabledFlag());

    // The button is disabled while its own action runs (here: inside the message box).
    server.reply(kEdit, "성공");
    bool disabledInside = false;
    platform::SetMsgBoxHandler([&](const platform::MsgBoxCall& c) {
        boxes.push_back(c);
        disabledInside = !b.CMD[6]->enabledFlag();
        return int(platform::vbOK);
    });
    b.CMD_Click(6);
    EXPECT_TRUE(disabledInside);
    EXPECT_TRUE(b.CMD[6]->enabledFlag());
}

TEST_F(ActionsTest, AFailingStepHandsOneUpperCaseErrorTextToTheConfigurationComponent)
{
    frmMain& b = loaded();
    server.reply(kEdit, "성공");
    clean();
    platform::ListView* left = b.L1[0];
    b.L1[0] = nullptr;   // the focus step finds no list
    b.CMD_Click(6);
    b.L1[0] = left;
    ASSERT_EQ(StartUp::g_Settings->LoggedTexts().size(), 1);
    EXPECT_EQ(StartUp::g_Settings->LoggedTexts()[0],
              "E)frmMain->CMD_Click[Erl:=5, Eno:=91]\r\n   Object variable not set");
    EXPECT_FALSE(plainLog().contains("E)"));
    EXPECT_TRUE(b.CMD[6]->enabledFlag());
}

TEST_F(ActionsTest, TabsSwitchThePanelStripColoursTitleAndReloadTheChannel)
{
    frmMain& b = loaded();
    for (int ch : {2, 3, 1, 0, 0}) {
        SCOPED_TRACE(ch);
        clean();
        b.CMD_Click(ch);
        EXPECT_EQ(b.JobNO, ch);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(b.picFrame[i]->isVisibleTo(b.window()), i == ch);
            EXPECT_EQ(b.picNum[i]->isVisibleTo(b.window()), i == ch);
            EXPECT_EQ(b.CMD[i]->backColor(), i == ch ? QColor(255, 213, 0) : QColor(231, 231, 231));
        }
        EXPECT_EQ(b.CMD[5]->isVisibleTo(b.window()), ch != 3);
        EXPECT_EQ(b.CMD[12]->isVisibleTo(b.window()), ch != 3);
        const char* titles[4] = {"포장 타브렐", "웨이팅 타브렐", "배달 타브렐", "예약 타브렐"};
        EXPECT_EQ(b.lblTitle->text(), QString::fromUtf8(titles[ch]));
        // The tab runs its channel's loader (its own list, then the count poll), also when the
        // channel is already on show.
        EXPECT_EQ(server.count(boardtest::kListPath[ch]), 2);
    }
}

TEST_F(ActionsTest, ReadySendsThePickedOrderOfTheChannelAndMapsTheReply)
{
    struct Case {
        const char* what;
        int channel;
        Reply reply;
        QString wantBody;   // after the password
        QStringList wantBoxes;
        MsgIcon icon;
    };
    const QString failed = QStringLiteral("작업에 실패했습니다!");
    const Case cases[] = {
        {"takeout done", 0, Reply("처리 성공!"), "&YNt=H&reason=준비완료 되었습니다&zzimnum=102", {}, MsgIcon::None},
        {"waiting done", 1, Reply("성공"), "&zzimnum=102", {}, MsgIcon::None},
        {"delivery refused", 2, Reply("실패"), "&zzimnum=102", {failed}, MsgIcon::Critical},
        {"delivery no answer", 2, Reply::Close(), "&zzimnum=102", {failed}, MsgIcon::Critical},
        // An error page is no answer, whatever words it holds.
        {"takeout error page", 0, boardtest::ErrorPage(), "&YNt=H&reason=준비완료 되었습니다&zzimnum=102", {failed},
         MsgIcon::Critical},
    };
    frmMain& b = loaded();
    server.reply(kTO, Orders({"101", "102", "103"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b.CMD_Click(c.channel);
        if (c.channel == 0) pickTakeout(b, "102");
        else rows(b, c.channel, {"101", "102", "103"}, "102");
        server.reply(kReady[c.channel], c.reply);
        clean();
        b.CMD_Click(5);

        // The blocking transport's own attempts are its business: up to three without an answer.
        ASSERT_EQ(server.count(kReady[c.channel]), c.reply.fault == Reply::Fault::None ? 1 : 3);
        const auto got = server.last(kReady[c.channel]);
        EXPECT_EQ(got.body, "ID=shop&PassWord=pw1234" + c.wantBody);
        EXPECT_EQ(boxTexts(), c.wantBoxes);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].icon, c.icon);
            EXPECT_EQ(boxes[0].title, platform::AppTitle());
        }
        const QString label = QStringLiteral("주문_준비완료(%1) ... ").arg(c.channel);
        const QString request = label + url(kReady[c.channel]) + "?ID=shop&PassWord=****" + c.wantBody;
        EXPECT_TRUE(plainLog().contains(request + "\r\n"));
        EXPECT_EQ(plainLog("_WinHttp"), request + "\r\n" + "주문_준비완료(" + QString::number(c.channel) +
                                            ") ... ResponseStr" + ReplyShown(c.reply) + "\r\n");
        // The channel is loaded again afterwards.
        if (c.channel == 0) {
            EXPECT_EQ(server.count(kTO), 2);   // the loader's list and the count poll
        }
    }
}

TEST_F(ActionsTest, ReadyWithoutAPickedOrderSendsNothing)
{
    frmMain& b = loaded();
    server.reply(kTO, Orders({"101"}));
    struct Case {
        const char* what;
        QStringList rows;
    };
    for (const Case& c : {Case{"empty list", {}}, Case{"rows but none picked", {"101", "102"}}}) {
        SCOPED_TRACE(c.what);
        b.CMD_Click(2);
        rows(b, 2, c.rows, QString());
        clean();
        b.CMD_Click(5);
        EXPECT_EQ(server.count(kReady[2]), 0);
        ASSERT_EQ(boxTexts(), QStringList{"작업 대상이 없습니다!"});
        EXPECT_EQ(boxes[0].icon, MsgIcon::Information);
        EXPECT_FALSE(plainLog().contains("주문_준비완료"));
    }
}

TEST_F(ActionsTest, RevertNamesTheChannelAndMapsTheReply)
{
    struct Case {
        const char* what;
        int channel;
        Reply reply;
        QString checkname;
        QStringList wantBoxes;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"takeout done", 0, Reply("성공"), "포장타브렐", {}, MsgIcon::None},
        {"waiting nothing to revert", 1, Reply("목록없음"), "웨이팅타브렐", {"이전 내용이 없습니다!"}, MsgIcon::Information},
        {"nothing to revert wins over success", 2, Reply("성공 목록없음"), "배달타브렐", {"이전 내용이 없습니다!"},
         MsgIcon::Information},
        {"another text", 2, Reply("무언가"), "배달타브렐", {}, MsgIcon::None},
        {"no answer is a failure", 0, Reply::Close(), "포장타브렐", {"작업에 실패했습니다!"}, MsgIcon::Critical},
        {"an error page is a failure whatever it holds", 1, boardtest::ErrorPage(), "웨이팅타브렐", {"작업에 실패했습니다!"},
         MsgIcon::Critical},
        {"an error page saying nothing is left is a failure too", 2, Reply(500, "목록없음"), "배달타브렐",
         {"작업에 실패했습니다!"}, MsgIcon::Critical},
    };
    frmMain& b = loaded();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b.CMD_Click(c.channel);
        server.reply(kRevert[c.channel], c.reply);
        clean();
        b.CMD_Click(12);
        ASSERT_EQ(server.count(kRevert[c.channel]), 1);
        EXPECT_EQ(server.last(kRevert[c.channel]).body, "ID=shop&PassWord=pw1234&checkname=" + c.checkname);
        EXPECT_EQ(boxTexts(), c.wantBoxes);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].icon, c.icon);
        }
        const QString request =
            "주문_되돌리기() ... " + url(kRevert[c.channel]) + "?ID=shop&PassWord=****&checkname=" + c.checkname;
        EXPECT_TRUE(plainLog().contains(request + "\r\n"));
        EXPECT_TRUE(plainLog("_XmlHttp").contains(request + "\r\n"));
        EXPECT_TRUE(plainLog("_XmlHttp").contains("주문_되돌리기() ... ResponseStr" + ReplyShown(c.reply) + "\r\n"));
        if (c.channel == 0) {
            EXPECT_EQ(server.count(kTO), 2);
        }
    }
}

TEST_F(ActionsTest, SwitchSavesTheFlippedStateAndSaysOnceWhenTheChangeDidNotTake)
{
    struct Case {
        const char* what;
        int index;
        bool before;
        Reply reply;
        QString want;   // CheckT1 and CheckT2
        bool after;
    };
    const Case cases[] = {
        {"on-site waiting off", 1, true, Reply("변경 성공"), "&CheckT1=Wait&CheckT2=OFF", false},
        {"on-site waiting refused", 1, true, Reply("실패"), "&CheckT1=Wait&CheckT2=OFF", true},
        {"app waiting no answer", 2, true, Reply::Close(), "&CheckT1=Wait2&CheckT2=OFF", true},
        {"app waiting error page", 2, false, boardtest::ErrorPage(), "&CheckT1=Wait2&CheckT2=ON", false},
        {"takeout on", 0, false, Reply("성공"), "&CheckT1=TO&CheckT2=ON", true},
        {"takeout no answer in time", 0, true, Reply::Hang(), "&CheckT1=TO&CheckT2=OFF", true},
        {"delivery on", 3, false, Reply("성공"), "&CheckT1=delivery&CheckT2=ON", true},
        {"delivery refused", 3, false, Reply(""), "&CheckT1=delivery&CheckT2=ON", false},
    };
    frmMain& b = loaded();
    // Each switch acts on what an answered poll of its channel showed (here: the load of each).
    b.Load_웨이팅();
    b.Load_배달();
    platform::HttpLimits l;
    l.waitMs = 300;   // the save that gets no answer in time
    platform::ScopedHttpLimits limits(l);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b.기능상태[c.index] = c.before;
        server.reply(kEdit, c.reply);
        clean();
        // A second click on the switch, and a tick, while the message is up do nothing.
        platform::SetMsgBoxHandler([&b, this, index = c.index](const platform::MsgBoxCall& box) {
            boxes.push_back(box);
            b.p기능상태_Click(index);
            b.Timer_Refresh_Timer();
            return int(platform::vbOK);
        });
        b.p기능상태_Click(c.index);
        ASSERT_EQ(server.count(kEdit), 1);
        EXPECT_EQ(server.last(kEdit).body, "ID=shop&PassWord=pw1234" + c.want);
        EXPECT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(b.기능상태[c.index], c.after);
        EXPECT_EQ(b.p기능상태[c.index]->picture().toImage(), b.imgList.image(c.after ? 1 : 2).toImage());
        // A change that took says nothing; one that did not (refused, no answer, an error page)
        // says so once, as "적 용" does.
        const bool took = c.after != c.before;
        EXPECT_EQ(boxTexts(), took ? QStringList() : QStringList{"변경에 실패했습니다!"});
        if (!took) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].icon, MsgIcon::Critical);
        }
        const QString label = QStringLiteral("Save_기능상태(%1) ... ").arg(c.index);
        const QString request = label + url(kEdit) + "?ID=shop&PassWord=****" + c.want;
        EXPECT_TRUE(plainLog().startsWith(request + "\r\n"));
        EXPECT_TRUE(plainLog("_XmlHttp").contains(request + "\r\n"));
        EXPECT_TRUE(plainLog("_XmlHttp").contains(QStringLiteral("Save_기능상태(%1) ... ResponseStr").arg(c.index) +
                                                  ReplyShown(c.reply) + "\r\n"));
    }
}

TEST_F(ActionsTest, SeatHighlightSwitchIsStoredAndRecoloursTheReservationsAtOnce)
{
    frmMain& b = loaded();
    auto* list = b.L2[3];
    list->addRowCells({"1", "1", "", "", "", "", "", "", "", "", "", "메뉴"});          // no seat
    list->addRowCells({"2", "2", "", "", "", "", "", "", "", "", "A-3", "메뉴"});       // a seat
    ASSERT_TRUE(b.기능상태[4]);   // on by default
    clean();
    b.p기능상태_Click(4);          // off
    EXPECT_EQ(server.requests().size(), 0u);
    EXPECT_FALSE(lib_misc::ToBoolean(StartUp::g_Settings->ReadValue("SetBK", "bold_empty_table", "")));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c <= 11; ++c) {
            EXPECT_EQ(list->cellForeColor(r, c), QColor(80, 80, 80));
            EXPECT_FALSE(list->cellBold(r, c));
        }
    b.p기능상태_Click(4);          // on again
    EXPECT_TRUE(lib_misc::ToBoolean(StartUp::g_Settings->ReadValue("SetBK", "bold_empty_table", "")));
    EXPECT_EQ(b.p기능상태[4]->picture().toImage(), b.imgList.image(1).toImage());
    EXPECT_EQ(list->cellForeColor(0, 0), QColor(24, 92, 160));
    EXPECT_FALSE(list->cellBold(0, 0));
    for (int c = 1; c <= 11; ++c) {
        EXPECT_EQ(list->cellForeColor(0, c), QColor(24, 92, 160));
        EXPECT_TRUE(list->cellBold(0, c));
        EXPECT_EQ(list->cellForeColor(1, c), QColor(80, 80, 80));
        EXPECT_FALSE(list->cellBold(1, c));
    }
}

TEST_F(ActionsTest, PreparationTimesSendTheBoxAsANumberAndFallBackToTheLoadedValue)
{
    struct Case {
        const char* what;
        int button;
        QString typed;
        Reply reply;
        QString sent;       // CheckT2
        QString box;        // what the box shows afterwards
        QString message;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"takeout accepted", 6, "15", Reply("성공"), "15", "15", "변경되었습니다.", MsgIcon::Information},
        {"takeout with a unit", 6, "20분", Reply("ok 성공"), "20", "20", "변경되었습니다.", MsgIcon::Information},
        {"takeout empty box", 6, "", Reply("성공"), "0", "0", "변경되었습니다.", MsgIcon::Information},
        {"takeout refused", 6, "40", Reply("실패"), "40", "15", "변경에 실패했습니다!", MsgIcon::Critical},
        {"waiting accepted", 7, "7", Reply("성공"), "7", "7", "변경되었습니다.", MsgIcon::Information},
        {"waiting no answer", 7, "abc", Reply::Close(), "0", "5", "변경에 실패했습니다!", MsgIcon::Critical},
        {"waiting error page", 7, "9", boardtest::ErrorPage(), "9", "5", "변경에 실패했습니다!", MsgIcon::Critical},
    };
    frmMain& b = loaded();
    b.Load_웨이팅();   // "적 용" acts once an answered poll showed the minutes
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b.txt최소준비시간->setProperty("Tag", "15");
        b.txt팀당준비시간->setProperty("Tag", "5");
        QLineEdit* box = c.button == 6 ? b.txt최소준비시간 : b.txt팀당준비시간;
        box->setText(c.typed);
        server.reply(kEdit, c.reply);
        clean();
        b.CMD_Click(c.button);
        const QString check = c.button == 6 ? "TOWait" : "WaitMinute";
        EXPECT_EQ(server.last(kEdit).body, "ID=shop&PassWord=pw1234&CheckT1=" + check + "&CheckT2=" + c.sent);
        EXPECT_EQ(box->text(), c.box);
        ASSERT_EQ(boxTexts(), QStringList{c.message});
        EXPECT_EQ(boxes[0].icon, c.icon);
        EXPECT_TRUE(b.L1[c.button == 6 ? 0 : 1]->hasFocus() || !b.window()->isActiveWindow());
        const QString proc = c.button == 6 ? "Save_포장_최소준비시간()" : "Save_웨이팅_팀당준비시간()";
        const QString request = proc + " ... " + url(kEdit) + "?ID=shop&PassWord=****&CheckT1=" + check + "&CheckT2=" + c.sent;
        EXPECT_TRUE(plainLog().contains(request + "\r\n"));
        EXPECT_TRUE(plainLog("_XmlHttp").contains(request + "\r\n"));
        EXPECT_TRUE(plainLog("_XmlHttp").contains(proc + " ... ResponseStr" + ReplyShown(c.reply) + "\r\n"));
        // No reload follows.
        EXPECT_EQ(server.count(kTO), 0);
    }
}

TEST_F(ActionsTest, LayoutButtonsSwitchBetweenSplitAndWideAndRepaintTheStripes)
{
    frmMain& b = loaded();
    struct Case {
        int ch, button;
    };
    for (const Case& c : {Case{0, 11}, Case{2, 9}}) {
        SCOPED_TRACE(c.ch);
        b.L2[c.ch]->clearRows();
        b.CMD_Click(c.button);
        EXPECT_EQ(b.CMD[c.button]->caption(), "▶");
        EXPECT_EQ(b.L2[c.ch]->geometry(), QRect(15, 45, 993, 542));
        EXPECT_EQ(b.B2[c.ch]->geometry(), QRect(14, 14, 996, 575));
        EXPECT_EQ(b.F2[c.ch]->geometry(), QRect(14, 14, 995, 31));
        EXPECT_EQ(b.LB2[c.ch]->x(), (995 - b.LB2[c.ch]->width()) / 2);
        EXPECT_EQ(b.cob순서[c.ch]->pos(), QPoint(995 - b.LB2[c.ch]->width() - 7, 2));

        // Rows of two orders: the first order's rows carry "Odd".
        const int marker = c.ch == 2 ? 13 : 9;
        for (const char* odd : {"Odd", "Odd", "", "Odd"}) {
            QStringList cells(marker + 1);
            cells[0] = "1";
            cells[marker] = QString::fromUtf8(odd);
            b.L2[c.ch]->addRowCells(cells);
        }
        b.CMD_Click(c.button);
        EXPECT_EQ(b.CMD[c.button]->caption(), "◀");
        EXPECT_EQ(b.L2[c.ch]->geometry(), QRect(340, 45, 668, 542));
        EXPECT_EQ(b.B2[c.ch]->geometry(), QRect(339, 14, 671, 575));
        EXPECT_EQ(b.F2[c.ch]->geometry(), QRect(339, 14, 670, 31));
        const QColor want[4] = {{255, 255, 224}, {255, 255, 224}, {247, 251, 255}, {255, 255, 224}};
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(b.L2[c.ch]->cellBackColor(r, 1), want[r]) << r;
    }
}

TEST_F(ActionsTest, PressedLookOnEnabledButtonsOnly)
{
    frmMain& b = loaded();   // takeout on show
    struct Case {
        int index;
        QColor down, up;
    };
    for (const Case& c : {Case{0, {205, 176, 32}, {255, 213, 0}}, Case{1, {192, 192, 192}, {231, 231, 231}},
                          Case{12, {192, 192, 192}, {231, 231, 231}}}) {
        SCOPED_TRACE(c.index);
        b.CMD_MouseDown(c.index);
        EXPECT_EQ(b.CMD[c.index]->bevel(), PanelButton::Bevel::Flat);
        EXPECT_EQ(b.CMD[c.index]->backColor(), c.down);
        b.CMD_MouseUp(c.index);
        EXPECT_EQ(b.CMD[c.index]->bevel(), PanelButton::Bevel::Raised);
        EXPECT_EQ(b.CMD[c.index]->backColor(), c.up);
    }
    b.CMD[5]->setEnabledFlag(false);
    b.CMD_MouseDown(5);
    EXPECT_EQ(b.CMD[5]->bevel(), PanelButton::Bevel::Raised);
    EXPECT_EQ(b.CMD[5]->backColor(), QColor(231, 231, 231));
}

TEST_F(ActionsTest, PickedOrderSurvivesARefreshAndReadySendsItsNumber)
{
    frmMain& b = loaded();
    server.reply(kTO, Orders({"101", "102", "103"}));
    b.Load_포장();
    pickTakeout(b, "103");   // the third order

    // The next poll has a new order above it.
    server.reply(kTO, Orders({"100", "101", "102", "103"}));
    b.Timer_Refresh_Timer();
    ASSERT_GE(b.L2[0]->selectedRow(), 0);
    EXPECT_EQ(b.L2[0]->cell(b.L2[0]->selectedRow(), 0), "103");
    EXPECT_EQ(b.L2[0]->cell(b.L2[0]->selectedRow(), 5), "main");
    server.reply(kReady[0], "성공");
    clean();
    b.CMD_Click(5);
    EXPECT_EQ(server.last(kReady[0]).form["zzimnum"], "103");

    // The order is gone from the next reply: nothing is picked, and ready sends nothing.
    pickTakeout(b, "103");
    server.reply(kTO, Orders({"100", "101", "102"}));
    b.Timer_Refresh_Timer();
    EXPECT_EQ(b.L2[0]->selectedRow(), -1);
    clean();
    b.CMD_Click(5);
    EXPECT_EQ(server.count(kReady[0]), 0);
    EXPECT_EQ(boxTexts(), QStringList{"작업 대상이 없습니다!"});
}

TEST_F(ActionsTest, RefreshTickIsSkippedWhileASwitchSaveOrARevertWaits)
{
    frmMain& b = loaded();
    struct Case {
        const char* what;
        std::function<void()> act;
        QString path;
    };
    const Case cases[] = {
        {"switch save", [&] { b.p기능상태_Click(0); }, kEdit},
        {"revert", [&] { b.CMD_Click(12); }, kRevert[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.reply(c.path, Reply("성공").after(300));
        clean();
        int ticks = 0, listRequestsInside = -1;
        // Due before the request starts: the wait's event pump runs it. The reply waits for it, so
        // a busy machine cannot let the reply come first.
        const std::function<void()> release = server.holdNext(c.path);
        QTimer::singleShot(0, [&] {
            ++ticks;
            b.Timer_Refresh_Timer();
            listRequestsInside = server.count(kTO);
            release();
        });
        c.act();
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(listRequestsInside, 0);
        EXPECT_EQ(server.count(c.path), 1);
    }
}

TEST_F(ActionsTest, ASecondClickWhileAnActionWaitsSendsNothing)
{
    frmMain& b = loaded();
    server.reply(kTO, Orders({"101"}));
    b.Load_포장();
    struct Case {
        const char* what;
        int button;
        QString path;
    };
    for (const Case& c : {Case{"ready", 5, kReady[0]}, Case{"revert", 12, kRevert[0]}}) {
        SCOPED_TRACE(c.what);
        pickTakeout(b, "101");
        // The second click of a double click reaches the window while the first one's request
        // is out.
        PanelButton* button = b.CMD[c.button];
        server.handle(c.path, [button](const fakeshop::Request&) {
            testenv::PostClick(button);
            return Reply("성공");
        });
        clean();
        b.CMD_Click(c.button);
        QCoreApplication::processEvents();
        EXPECT_EQ(server.count(c.path), 1);
        // The second click arrived and ran nothing (the takeout reload that ends a ready enables
        // the button again before the click's own end does).
        EXPECT_EQ(plainLog().count(QStringLiteral("CMD_Click Start CMD(%1)").arg(c.button)), 2);
        EXPECT_EQ(plainLog().count(QStringLiteral("CMD_Click NextStep")), 1);
        EXPECT_TRUE(b.CMD[c.button]->enabledFlag());
    }

    // A second click on a switch while its save waits is ignored: one request, one flip.
    b.기능상태[0] = false;
    server.reply(kEdit, Reply("성공").after(200));
    clean();
    const std::function<void()> release = server.holdNext(kEdit);
    QTimer::singleShot(0, [&] {
        b.p기능상태_Click(0);
        release();
    });
    b.p기능상태_Click(0);
    EXPECT_EQ(server.count(kEdit), 1);
    EXPECT_TRUE(b.기능상태[0]);
}

TEST_F(ActionsTest, ReadyWithTheGridsInFrontActsOnTheGridsPickOnly)
{
    frmMain& b = loaded();
    server.reply(kTO, Orders({"101", "102", "103"}));
    b.Load_포장();
    pickTakeout(b, "101");   // a pick in the list, before the grids came over it
    b.lblTitle_Click();
    b.lblTitle_Click();
    ASSERT_TRUE(b.gridsInFront());
    server.reply(kReady[0], "성공");

    // Nothing picked in the grid the staff see: the list's stale pick is not sent.
    ASSERT_GE(b.L2[0]->selectedRow(), 0);
    clean();
    b.CMD_Click(5);
    EXPECT_EQ(server.count(kReady[0]), 0);
    EXPECT_EQ(boxTexts(), QStringList{"작업 대상이 없습니다!"});

    // A row of the grid picked: that order.
    platform::SpreadGrid* grid = b.SprR[0];
    int row = 0;
    for (int r = 1; r <= grid->maxRows(); ++r)
        if (grid->cellText(0, r) == "103") row = r;
    ASSERT_GT(row, 0);
    grid->selectRow(row - 1);
    pickTakeout(b, "101");
    clean();
    b.CMD_Click(5);
    ASSERT_EQ(server.count(kReady[0]), 1);
    EXPECT_EQ(server.last(kReady[0]).form["zzimnum"], "103");
    // The grid's pick survives a refresh with an order above it, like the list's.
    server.reply(kTO, Orders({"100", "101", "102", "103"}));
    b.Timer_Refresh_Timer();
    EXPECT_EQ(b.pickedGridOrder(0), "103");
    server.reply(kTO, Orders({"100", "101"}));
    b.Timer_Refresh_Timer();
    EXPECT_EQ(b.pickedGridOrder(0), "");

    // The other channels' grids are empty and hide their lists: nothing to act on there.
    b.CMD_Click(2);
    rows(b, 2, {"201"}, "201");
    clean();
    b.CMD_Click(5);
    EXPECT_EQ(server.count(kReady[2]), 0);
    EXPECT_EQ(boxTexts(), QStringList{"작업 대상이 없습니다!"});

    // The grids behind again: the list's pick counts.
    b.lblTitle_Click();
    ASSERT_FALSE(b.gridsInFront());
    server.reply(kReady[2], "성공");
    rows(b, 2, {"201"}, "201");
    clean();
    b.CMD_Click(5);
    ASSERT_EQ(server.count(kReady[2]), 1);
    EXPECT_EQ(server.last(kReady[2]).form["zzimnum"], "201");
}

TEST_F(ActionsTest, TheBoardIgnoresItsActionControlsWhileARevertWaits)
{
    frmMain& b = loaded();
    server.reply(kTO, Orders({"101"}));
    b.Load_포장();
    pickTakeout(b, "101");
    server.reply(kRevert[0], Reply("목록없음").after(300));
    clean();
    // Each control used inside the revert's wait, which lets window events run; the reply waits
    // for them.
    const std::function<void()> release = server.holdNext(kRevert[0]);
    QStringList inside;
    QTimer::singleShot(0, [&] {
        inside << "tick";
        b.CMD_Click(1);                 // the waiting tab
        b.CMD_Click(6);                 // 적 용
        b.CMD_Click(8);                 // 검 색
        b.CMD_Click(11);                // the takeout layout
        b.CMD_Click(5);                 // ready
        b.p기능상태_Click(0);
        b.p기능상태_Click(4);
        b.L2_DblClick(0);
        b.SprR_DblClick(0, 1, 1);
        b.optTerm[1]->setChecked(true);
        emit b.cob순서[0]->activated(b.cob순서[0]->currentIndex());
        release();
    });
    const bool seatOption = b.기능상태[4];
    b.CMD_Click(12);

    ASSERT_EQ(inside, QStringList{"tick"});
    EXPECT_EQ(b.JobNO, 0);
    EXPECT_TRUE(b.picFrame[0]->isVisibleTo(b.window()));
    EXPECT_FALSE(b.picFrame[1]->isVisibleTo(b.window()));
    EXPECT_EQ(b.CMD[11]->caption(), "◀");
    EXPECT_EQ(b.기능상태[4], seatOption);
    EXPECT_EQ(b.배달기간선택, 0);
    EXPECT_TRUE(b.optTerm[0]->isChecked());
    // Nothing but the revert and its own channel's reload reached the server.
    EXPECT_EQ(server.count(kRevert[0]), 1);
    EXPECT_EQ(server.count(kEdit), 0);
    EXPECT_EQ(server.count(kReady[0]), 0);
    EXPECT_EQ(server.count(boardtest::kListPath[1]), 1);   // the count poll after the reload only
    EXPECT_EQ(server.count(boardtest::kListPath[2]), 1);
    EXPECT_EQ(server.count(kTO), 2);                       // the reload and its count poll
    EXPECT_EQ(boxTexts(), QStringList{"이전 내용이 없습니다!"});
    EXPECT_EQ(plainLog().count("CMD_Click NextStep"), 1);
    for (int i : {1, 5, 6, 8, 11, 12}) EXPECT_TRUE(b.CMD[i]->enabledFlag()) << i;
}

TEST_F(ActionsTest, ClicksQueuedDuringABlockingReadyRunNothingAfterIt)
{
    frmMain& b = loaded();
    server.reply(kTO, Orders({"101"}));
    b.Load_포장();
    pickTakeout(b, "101");
    // Clicks on other controls reach the window while the ready's blocking request holds it.
    server.handle(kReady[0], [&b](const fakeshop::Request&) {
        testenv::PostClick(b.CMD[1]);
        testenv::PostClick(b.CMD[11]);
        return Reply("성공");
    });
    clean();
    b.CMD_Click(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(b.JobNO, 0);
    EXPECT_EQ(b.CMD[11]->caption(), "◀");
    EXPECT_EQ(server.count(boardtest::kListPath[1]), 1);   // the count poll only
    EXPECT_EQ(plainLog().count("CMD_Click NextStep"), 1);
}

} // namespace
