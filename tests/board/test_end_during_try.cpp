// The end of the run (a stop from outside: TERM, INT, HUP) while a detail window the board opened
// waits on a quiet try: the window closes at once, its try's request ends and says so before the
// program ends, and the board, which closes next, asks the shop nothing more on the way: a shop
// that does not answer cannot hold the end for a poll.
#include "ServedBoard.h"
#include "takeout_delivery/DetailForm.h"
#include <QTimer>
#include <map>

using boardtest::kListPath;
using fakeshop::Reply;

namespace {

const QString kDeliveryLoad = QStringLiteral("/Admin/deliveryorderload.php");
const QString kAbandoned = QStringLiteral("<중단>: 기다리던 창이 닫힘");

class EndDuringTryTest : public boardtest::ServedBoardTest {};

} // namespace

TEST_F(EndDuringTryTest, TheEndOfTheRunDuringAQuietTryLogsItsEndAndPollsNoMore)
{
    frmMain& b = board();
    b.Show();
    b.Timer_Refresh->stop();
    b.JobNO = 2;
    QStringList order(14);
    order[0] = QStringLiteral("301");
    order[12] = QStringLiteral("D-3");
    b.L2[2]->clearRows();
    b.L2[2]->addRowsCells({order});
    b.L2[2]->selectRow(0);
    // The opening's load gets no answer: the window waits for the shop.
    server.queue(kDeliveryLoad, {Reply::Close()});

    int abandonedAtTheEnd = -1;
    platform::SetEndProgramHandler([&] {
        ++ended;
        abandonedAtTheEnd = testenv::LogEntries(testenv::ReadLog("_XmlHttp")).filter(kAbandoned).size();
    });
    bool closedDuringTheTry = false;
    // What the board had asked for its lists when the stop came (its own start may still be asking
    // on a slow machine): it asks nothing more after.
    std::map<QString, int> listsAtTheStop;
    platform::SetShowModalHandler([&](platform::Form& shown) {
        auto& d = dynamic_cast<DetailForm&>(shown);
        ASSERT_TRUE(testenv::WaitUntil([&] { return d.waitingForServer(); }));
        forget();
        // The try's request is in and its reply held: the stop comes now.
        const std::function<void()> answer = server.holdNext(kDeliveryLoad);
        QTimer stop;
        stop.setInterval(2);
        QObject::connect(&stop, &QTimer::timeout, [&] {
            if (server.count(kDeliveryLoad) < 1) return;
            stop.stop();
            for (const QString& list : kListPath) listsAtTheStop[list] = server.count(list);
            platform::Forms::endRun();
        });
        stop.start();
        d.Timer_Reload_Timer();
        answer();
        closedDuringTheTry = !d.isLoaded();
    });
    b.L2_DblClick(2);
    platform::SetShowModalHandler({});
    ASSERT_TRUE(testenv::WaitUntil([&] { return ended > 0; }));

    EXPECT_TRUE(closedDuringTheTry);
    EXPECT_EQ(abandonedAtTheEnd, 1);
    EXPECT_EQ(server.count(kDeliveryLoad), 1);
    ASSERT_FALSE(listsAtTheStop.empty());
    for (const QString& list : kListPath) EXPECT_EQ(server.count(list), listsAtTheStop[list]) << list.toStdString();
    EXPECT_FALSE(b.isLoaded());
    EXPECT_TRUE(plainLog().contains("frmMain→Form_Close ... 프로그램 종료 (종료 신호, JobNO=2)"));
    EXPECT_EQ(ended, 1);
}
