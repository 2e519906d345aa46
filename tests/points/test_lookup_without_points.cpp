// After a settlement or a point purchase of unknown result, a lookup of that same member whose
// reply does not say the points shows nothing to weigh paying again on: the buttons that would pay
// again stay off, in the points window and in the purchase window opened from it, until a lookup
// says the points.
#include "points/ServedPointSell.h"
#include "points/ServedPoints.h"
#include <atomic>
#include <memory>

using fakeshop::Reply;
using namespace pointstest;

namespace {

const QString kPhone = QStringLiteral("01012345678");

} // namespace

class LookupWithoutPointsTest : public ServedPointsTest {
protected:
    // Member 1234 as the shop answers for it, on every route that looks it up: with its points
    // while `withPoints` holds, else with every field but them. The settlement and the purchase
    // are answered with `sent`.
    void serve(const Reply& sent)
    {
        for (const QString& p : {kLookup, kByNumber}) {
            server.handle(p, [this](const fakeshop::Request&) {
                return Reply(withPoints->load() ? OneMember({{"pointnumbers", "2500"}})
                                                : OneMember({{"pointnumbers", "-"}}));
            });
        }
        server.handle(pointselltest::kDetail, [this](const fakeshop::Request&) {
            return Reply(withPoints->load() ? pointselltest::Member({{"pointnumbers", "2500"}})
                                            : pointselltest::Member({{"pointnumbers", "-"}}));
        });
        server.reply(kSettle, sent);
        server.reply(pointselltest::kBuy, sent);
    }
    void lookUp(frmMemberSavingUSE& f)
    {
        ASSERT_TRUE(f.isLoaded());
        f.txt번호->setText(kPhone);
        f.CMD_Click(0);
        ASSERT_TRUE(f.memberLoaded());
        ASSERT_EQ(f.m_nums, "1234");
    }
    static bool payOn(const frmMemberSavingUSE& f)
    {
        return f.CMD[1]->enabledFlag() || f.CMD[2]->enabledFlag() || f.CMD[3]->enabledFlag();
    }
    static bool payAllOn(const frmMemberSavingUSE& f)
    {
        return f.CMD[1]->enabledFlag() && f.CMD[2]->enabledFlag() && f.CMD[3]->enabledFlag();
    }
    // Presses the points window's purchase button; in the purchase window that opens, notes
    // whether its buttons act and presses the card purchase of 10,000 points, answering Yes.
    void buy(frmMemberSavingUSE& f)
    {
        purchaseOn = false;
        children.clear();
        childOpen = [this](platform::Form& child) {
            auto& sell = dynamic_cast<frmPointSell&>(child);
            purchaseOn = sell.CMD[0]->enabledFlag() || sell.CMD[1]->enabledFlag();
            sell.txt충전금액->setText("10000");
            answers = {platform::vbYes, platform::vbYes};
            sell.CMD_Click(0);
        };
        answers.clear();
        f.CMD_Click(6);
        childOpen = {};
    }

    std::shared_ptr<std::atomic<bool>> withPoints = std::make_shared<std::atomic<bool>>(true);
    bool purchaseOn = false;
};

TEST_F(LookupWithoutPointsTest, AfterAnUnknownSettlementTheCashAndCardButtonsStayOff)
{
    for (const Reply& unknown : {Reply::Hang(), Reply(500, "<html>완료</html>")}) {
        serve(unknown);
        *withPoints = true;
        frmMemberSavingUSE& f = open(kPhone);
        ASSERT_TRUE(f.memberLoaded());
        ASSERT_TRUE(payAllOn(f));
        answers = {platform::vbYes};
        {
            // The settlement alone waits briefly: every answered request has the whole wait,
            // however busy the machine.
            platform::ScopedHttpLimits limits(shortLimits());
            f.CMD_Click(1);
        }
        ASSERT_EQ(server.count(kSettle), 1);
        ASSERT_TRUE(f.isLoaded());
        ASSERT_TRUE(boxTexts().contains(kSettlementUnknown));
        ASSERT_FALSE(payOn(f));

        // The same member, answered, but without the points: nothing to ask on.
        *withPoints = false;
        ASSERT_NO_FATAL_FAILURE(lookUp(f));
        EXPECT_FALSE(payOn(f));
        answers = {platform::vbYes, platform::vbYes};
        for (int button : {1, 2, 3}) f.CMD_Click(button);
        EXPECT_EQ(server.count(kSettle), 1);

        // With the points the buttons act again (a lookup with them came first and one without
        // them after: the later one counts).
        *withPoints = true;
        ASSERT_NO_FATAL_FAILURE(lookUp(f));
        EXPECT_TRUE(payAllOn(f));
        *withPoints = false;
        ASSERT_NO_FATAL_FAILURE(lookUp(f));
        EXPECT_FALSE(payOn(f));
        f.Unload();
        server.clearRoutes();
        forget();
    }
}

TEST_F(LookupWithoutPointsTest, AfterAnUnknownPurchaseThePurchaseButtonsStayOff)
{
    serve(Reply("실패"));
    frmMemberSavingUSE& f = open(kPhone);
    ASSERT_TRUE(f.CMD[6]->enabledFlag());

    // The purchase goes out, its result unknown; the points window's load of the member after it,
    // and a lookup by "번호조회", answer without the points: the purchase button stays off.
    *withPoints = false;
    buy(f);
    ASSERT_EQ(server.count(pointselltest::kBuy), 1);
    ASSERT_TRUE(boxTexts().contains(pointselltest::kPurchaseUnknown));
    ASSERT_TRUE(f.isLoaded());
    ASSERT_EQ(server.count(kByNumber), 1);
    EXPECT_FALSE(f.CMD[6]->enabledFlag());
    ASSERT_NO_FATAL_FAILURE(lookUp(f));
    EXPECT_FALSE(f.CMD[6]->enabledFlag());
    buy(f);
    EXPECT_TRUE(children.isEmpty());
    EXPECT_EQ(server.count(pointselltest::kBuy), 1);

    // A lookup with the points turns it on; the purchase window it opens loads the member itself,
    // and that load without the points keeps the window's buttons off: nothing is bought.
    *withPoints = true;
    ASSERT_NO_FATAL_FAILURE(lookUp(f));
    ASSERT_TRUE(f.CMD[6]->enabledFlag());
    *withPoints = false;
    buy(f);
    EXPECT_EQ(children, QStringList({"frmPointSell"}));
    EXPECT_FALSE(purchaseOn);
    EXPECT_EQ(server.count(pointselltest::kBuy), 1);
}
