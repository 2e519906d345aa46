// The board against a server that answers badly: a poll that is refused, hangs or gets an error
// page changes nothing the board shows (lists, counts, switches, minutes: the same pixels) and
// marks the channel's tab "( -1 )" until an answered poll; the switches and "적 용" act only on what
// an answered poll showed.
#include "ServedBoard.h"
#include "platform/PanelButton.h"
#include <QCoreApplication>
#include <QLineEdit>

using boardtest::Counts;
using boardtest::Gone;
using boardtest::Line;
using boardtest::LookOf;
using boardtest::Record;
using boardtest::ServerGone;
using boardtest::TabCaption;
using boardtest::kListPath;
using fakeshop::Reply;

namespace {

const QString kCheck = QStringLiteral("/Admin/functioncheck.php");
const QString kEdit = QStringLiteral("/Admin/functionedit.php");

// An order, waiting entry, delivery or reservation with the fields each loader reads.
QString Item(const QString& n)
{
    return Record({{"num", n},
                   {"daytimes", "2026-12-10 15:" + n},
                   {"day", "2026-12-10 15:" + n},
                   {"time", "오후 3시 " + n + "분"},
                   {"YN", "Y"},
                   {"timeeffect", "5"},
                   {"requestname", "손님" + n},
                   {"phone", "010-" + n},
                   {"where", "포장"},
                   {"menus", Line("라면" + n, "1")},
                   {"menu", Line("코스" + n, "2")},
                   {"regdates", "2026-12-10"},
                   {"regdates2", "목"},
                   {"regdates3", "15:" + n}});
}

// A channel's list reply with these items; the delivery switch comes with its list.
QString ListOf(int channel, const QStringList& numbers, bool switchOn)
{
    QString s;
    const int n = int(numbers.size());
    if (channel == 0) s = Counts(n, 1);
    if (channel == 1) s = QStringLiteral("allcount[%1]allcountscount[1]scount").arg(n);
    if (channel == 2)
        s = QStringLiteral("DeliveryYN[%1]DeliveryYNallcount[%2]allcountscount[1]scount").arg(switchOn ? "Y" : "N").arg(n);
    for (const QString& num : numbers) s += Item(num);
    return s;
}

// The function check of the takeout and waiting panels.
QString CheckOf(bool switchOn, int minutes)
{
    const QString yn = switchOn ? QStringLiteral("Y") : QStringLiteral("N");
    return "takeoutYN[" + yn + "]takeoutYNTOTime[" + QString::number(minutes) + "]TOTimeWaitYN[" + yn + "]WaitYN" +
           "WaitYN2[" + yn + "]WaitYN2WaitMinute[" + QString::number(minutes) + "]WaitMinute";
}

// The server switches and the preparation-time box ("적 용" button) on each channel's panel.
struct Panel {
    std::vector<int> switches;
    int apply;   // -1: none
};
const Panel kPanels[4] = {{{0}, 6}, {{1, 2}, 7}, {{3}, -1}, {{}, -1}};

QLineEdit* MinutesBox(frmMain& b, int apply) { return apply == 6 ? b.txt최소준비시간 : b.txt팀당준비시간; }

class NoAnswerTest : public boardtest::ServedBoardTest {
protected:
    frmMain& loaded()
    {
        frmMain& b = board();
        if (!b.isLoaded()) load();
        return b;
    }
    // The shop as it stands: the switches, the minutes and the channel's items.
    void shop(int channel, bool switchOn, int minutes, const QStringList& numbers)
    {
        server.reply(kCheck, CheckOf(switchOn, minutes));
        server.reply(kListPath[channel], ListOf(channel, numbers, switchOn));
    }
    // The order numbers of a channel's order list, each once, in list order.
    static QStringList Numbers(const frmMain& b, int channel)
    {
        QStringList s;
        for (const QString& n : boardtest::ColumnOf(b.L2[channel], 0))
            if (!s.contains(n)) s << n;
        return s;
    }
};

} // namespace

TEST_F(NoAnswerTest, APollWithoutAnAnswerChangesNothingAndMarksTheTabUntilAnAnsweredPoll)
{
    frmMain& b = loaded();
    for (int ch = 0; ch < 4; ++ch) {
        for (Gone how : boardtest::kEveryGone) {
            SCOPED_TRACE(testing::Message() << "channel " << ch << ", " << boardtest::NameOf(how));
            const Panel& panel = kPanels[ch];
            // An answered poll: two items, switches on, 25 minutes; the staff picked the second.
            shop(ch, true, 25, {"11", "12"});
            b.CMD_Click(ch);
            ASSERT_EQ(Numbers(b, ch), QStringList({"11", "12"}));
            b.L2[ch]->selectRow(b.L2[ch]->rowCount() - 1);
            ASSERT_EQ(b.CMD[ch]->caption(), TabCaption(ch, 2));
            for (int i : panel.switches) ASSERT_TRUE(b.기능상태[i]) << i;
            if (panel.apply >= 0) {
                ASSERT_EQ(MinutesBox(b, panel.apply)->text(), "25");
            }
            const auto before = LookOf(b, ch);
            const auto switches = b.기능상태;

            // The server gone for a poll.
            {
                ServerGone gone(how);
                forget();
                b.Timer_Refresh_Timer();
                EXPECT_TRUE(LookOf(b, ch) == before);
                EXPECT_EQ(b.기능상태, switches);
                EXPECT_EQ(b.CMD[ch]->caption(), TabCaption(ch, -1));
                // The count poll got no answer either: every channel's count is -1, for the tabs
                // to show at their next refresh.
                EXPECT_EQ(b.ChannelCount, (std::array<int, 4>{-1, -1, -1, -1}));
                EXPECT_TRUE(played.empty());
                // The logs say what came: an error page with its status and body, never "the
                // same as before".
                const QString replies = plainLog("_WinHttp_1");
                EXPECT_FALSE(replies.contains("직전과 동일"));
                if (how == Gone::ErrorPage) {
                    EXPECT_TRUE(replies.contains(" ... ResponseStr (500):\r\n" + boardtest::ErrorPageText() + "\r\n"));
                }
            }
            // A later tick while the server is still gone: still nothing changes.
            {
                ServerGone gone(how);
                b.Timer_Refresh_Timer();
                EXPECT_TRUE(LookOf(b, ch) == before);
                EXPECT_EQ(b.CMD[ch]->caption(), TabCaption(ch, -1));
            }

            // Back, with a third item, switches off and 30 minutes: the next poll shows them.
            shop(ch, false, 30, {"11", "12", "13"});
            forget();
            b.Timer_Refresh_Timer();
            EXPECT_EQ(Numbers(b, ch), QStringList({"11", "12", "13"}));
            EXPECT_EQ(b.CMD[ch]->caption(), TabCaption(ch, 3));
            for (int i : panel.switches) EXPECT_FALSE(b.기능상태[i]) << i;
            if (panel.apply >= 0) {
                EXPECT_EQ(MinutesBox(b, panel.apply)->text(), "30");
            }
            EXPECT_FALSE(LookOf(b, ch) == before);
            // The first answer after a poll without one is logged whole.
            EXPECT_FALSE(plainLog("_WinHttp_1").contains("직전과 동일"));
            // The picked item is picked still.
            EXPECT_EQ(b.L2[ch]->cell(b.L2[ch]->selectedRow(), 0), "12");
        }
    }
}

TEST_F(NoAnswerTest, AFunctionCheckWithoutAnAnswerKeepsTheSwitchesAndMinutesAndMarksTheTab)
{
    frmMain& b = loaded();
    for (int ch : {0, 1}) {
        // Pages of the server other than an answer (a refusal or a hang would cost the list its
        // request too: a server that gave no answer is not asked again in the same turn).
        for (const Reply& failure : {boardtest::ErrorPage(), Reply(404, "")}) {
            SCOPED_TRACE(testing::Message() << "channel " << ch << ", status " << failure.status);
            const Panel& panel = kPanels[ch];
            shop(ch, true, 25, {"11"});
            b.CMD_Click(ch);
            QLineEdit* box = MinutesBox(b, panel.apply);
            std::vector<QImage> before;
            for (int i : panel.switches) before.push_back(b.p기능상태[i]->grab().toImage());
            before.push_back(box->grab().toImage());

            // The functions fail; the list answers with a new item.
            server.reply(kCheck, failure);
            server.reply(kListPath[ch], ListOf(ch, {"11", "12"}, false));
            b.Timer_Refresh_Timer();
            std::vector<QImage> during;
            for (int i : panel.switches) {
                during.push_back(b.p기능상태[i]->grab().toImage());
                EXPECT_TRUE(b.기능상태[i]);
            }
            during.push_back(box->grab().toImage());
            EXPECT_TRUE(during == before);
            EXPECT_EQ(box->text(), "25");
            EXPECT_EQ(box->property("Tag").toString(), "25");
            EXPECT_EQ(Numbers(b, ch), QStringList({"11", "12"}));
            EXPECT_EQ(b.CMD[ch]->caption(), TabCaption(ch, -1));

            // Answered again.
            shop(ch, false, 30, {"11", "12"});
            b.Timer_Refresh_Timer();
            for (int i : panel.switches) EXPECT_FALSE(b.기능상태[i]);
            EXPECT_EQ(box->text(), "30");
            EXPECT_EQ(b.CMD[ch]->caption(), TabCaption(ch, 2));
        }
    }
}

TEST_F(NoAnswerTest, SwitchesAndApplyActOnlyOnWhatAnAnsweredPollShowed)
{
    // The board's first poll gets an error page: no switch state and no minutes were shown.
    frmMain* board = nullptr;
    {
        ServerGone gone(Gone::ErrorPage);
        board = &load();
    }
    frmMain& b = *board;
    EXPECT_EQ(b.CMD[0]->caption(), TabCaption(0, -1));
    EXPECT_EQ(b.L2[0]->rowCount(), 0);
    EXPECT_EQ(b.txt최소준비시간->text(), "");
    EXPECT_TRUE(b.p기능상태[0]->picture().isNull());
    EXPECT_FALSE(b.CMD[6]->enabledFlag());
    EXPECT_FALSE(b.CMD[7]->enabledFlag());

    // Neither the switch nor "적 용" sends anything: there is no value of the shop's to act on.
    server.reply(kEdit, "성공");
    forget();
    b.p기능상태_Click(0);
    b.txt최소준비시간->setText("20");
    b.CMD_Click(6);
    EXPECT_EQ(server.count(kEdit), 0);
    EXPECT_FALSE(b.기능상태[0]);
    EXPECT_TRUE(b.p기능상태[0]->picture().isNull());
    EXPECT_EQ(plainLog(), "CMD_Click Start CMD(6) Enabled := False\r\n");

    // An answered poll showed them: both act, and keep acting on them while later polls fail.
    shop(0, true, 25, {"11"});
    b.Timer_Refresh_Timer();
    EXPECT_TRUE(b.CMD[6]->enabledFlag());
    EXPECT_EQ(b.txt최소준비시간->text(), "25");
    {
        ServerGone gone(Gone::Refused);
        b.Timer_Refresh_Timer();
    }
    EXPECT_TRUE(b.CMD[6]->enabledFlag());
    forget();
    b.p기능상태_Click(0);
    b.CMD_Click(6);
    ASSERT_EQ(server.count(kEdit), 2);
    EXPECT_EQ(server.requests(kEdit)[0].body, "ID=shop&PassWord=pw1234&CheckT1=TO&CheckT2=OFF");
    EXPECT_EQ(server.requests(kEdit)[1].body, "ID=shop&PassWord=pw1234&CheckT1=TOWait&CheckT2=25");
    EXPECT_FALSE(b.기능상태[0]);

    // The waiting and delivery switches wait for their own channel's answered poll.
    forget();
    for (int i : {1, 2, 3}) b.p기능상태_Click(i);
    EXPECT_EQ(server.count(kEdit), 0);
    shop(1, true, 5, {"11"});
    b.CMD_Click(1);
    EXPECT_TRUE(b.CMD[7]->enabledFlag());
    b.p기능상태_Click(1);
    ASSERT_EQ(server.count(kEdit), 1);
    EXPECT_EQ(server.last(kEdit).form["CheckT2"], "OFF");
}
