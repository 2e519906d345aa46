// Paying again after a settlement or a point purchase of unknown result: only an answered lookup of
// that same member turns its buttons on again, and the next request for that member first asks,
// showing the points then and now, with No as the default.
#include "points/ServedPointSell.h"
#include "points/ServedPoints.h"
#include <atomic>
#include <memory>
#include <optional>

using fakeshop::Reply;
using namespace pointstest;

namespace {

const QString kPhoneX = QStringLiteral("01012345678");
const QString kPhoneY = QStringLiteral("01056785678");
const QString kShared = QStringLiteral("0212345678");   // both members share it

QString MemberY() { return OneMember({{"nums", "5678"}, {"name", "김철수"}, {"phone", "010-5678-5678"}, {"pointnumbers", "900"}}); }

QString Question(bool purchase, const QString& then, const QString& now)
{
    return (purchase ? QStringLiteral("직전 포인트 구매의 결과를 확인할 수 없었습니다.")
                     : QStringLiteral("직전 결제의 결과를 확인할 수 없었습니다.")) +
           QStringLiteral("\r\n보유포인트 : ") + then + QStringLiteral(" → ") + now +
           QStringLiteral("\r\n다시 보내시겠습니까?");
}

} // namespace

class PayAgainTest : public ServedPointsTest {
protected:
    // The shop: member X (1234) whose points the settlement and the purchase change, member Y
    // (5678), and a number both share. The first settlement or purchase is booked and answered
    // with `first`; any later one is answered with the server's words.
    void serve(const Reply& first)
    {
        server.handle(kLookup, [this](const fakeshop::Request& r) {
            const QString phone = r.form.value("phonet");
            if (phone == kPhoneX) return Reply(memberX());
            if (phone == kPhoneY) return Reply(MemberY());
            return Reply(ListedMember("1234", "홍길동", "010-1234-5678") + ListedMember("5678", "김철수", "010-5678-5678"));
        });
        server.handle(kByNumber, [this](const fakeshop::Request& r) {
            if (r.form.value("phonet") == "5678") return Reply(MemberY());
            if (dropNextByNumber->exchange(false)) return Reply::Close();
            return Reply(memberX());
        });
        server.handle(pointselltest::kDetail, [this](const fakeshop::Request&) {
            return Reply(pointselltest::Member({{"pointnumbers", QString::number(held->load())}}));
        });
        server.handle(kSettle, [this, first](const fakeshop::Request&) {
            if (sent->fetch_add(1) > 0) return Reply("완료");
            *held -= 1200;
            return first;
        });
        server.handle(pointselltest::kBuy, [this, first](const fakeshop::Request& r) {
            if (sent->fetch_add(1) > 0) return Reply("성공");
            *held += r.form.value("money").toInt();
            return first;
        });
    }
    QString memberX() const { return OneMember({{"pointnumbers", QString::number(held->load())}}); }

    // A lookup by the phone box, as "번호조회" runs it.
    void lookUp(frmMemberSavingUSE& f, const QString& phone)
    {
        ASSERT_TRUE(f.isLoaded());
        f.txt번호->setText(phone);
        f.CMD_Click(0);
    }
    // The member of the shared number's list chosen by "선  택".
    void choose(frmMemberSavingUSE& f, int row)
    {
        ASSERT_NO_FATAL_FAILURE(lookUp(f, kShared));
        ASSERT_EQ(f.L2->rowCount(), 2);
        f.L2->selectRow(row);
        f.CMD_Click(9);
    }

    std::shared_ptr<std::atomic<int>> held = std::make_shared<std::atomic<int>>(2500);
    std::shared_ptr<std::atomic<int>> sent = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> dropNextByNumber = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(PayAgainTest, OnlyTheSameMembersLookupTurnsTheButtonsOnAndPayingAgainAsksWithNoAsTheDefault)
{
    struct Case {
        const char* what;
        bool purchase;
        int button;     // the pay button of the points window, or the purchase window's
        Reply first;    // the answer to the request that is booked
    };
    const Case cases[] = {
        {"cash settlement hanging", false, 1, Reply::Hang()},
        {"card settlement cut off", false, 2, Reply::Close()},
        {"cash receipt without the server's words", false, 3, Reply("<html>잠시 후 다시 시도하세요</html>")},
        {"card purchase answered 실패", true, 0, Reply("실패")},
        {"cash purchase hanging", true, 1, Reply::Hang()},
        {"card purchase answered by a page without the words", true, 0, Reply("<html><body>처리중</body></html>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *held = 2500;
        *sent = 0;
        serve(c.first);
        const QString sendPath = c.purchase ? pointselltest::kBuy : kSettle;
        frmMemberSavingUSE& f = open(kPhoneX);
        ASSERT_TRUE(f.memberLoaded());
        forget();

        // The buttons that would send it again, as they stand; a press of them (the purchase
        // window opened and its button pressed), answering the boxes in turn.
        const auto buttonsOn = [&] {
            if (!f.isLoaded()) return false;
            if (c.purchase) return f.CMD[6]->enabledFlag();
            return f.CMD[1]->enabledFlag() && f.CMD[2]->enabledFlag() && f.CMD[3]->enabledFlag();
        };
        const auto buttonsOff = [&] {
            if (!f.isLoaded()) return false;
            if (c.purchase) return !f.CMD[6]->enabledFlag();
            return !f.CMD[1]->enabledFlag() && !f.CMD[2]->enabledFlag() && !f.CMD[3]->enabledFlag();
        };
        bool purchaseButtonsOn = false;
        const auto press = [&](std::deque<int> given) {
            children.clear();
            purchaseButtonsOn = false;
            childOpen = [&, given](platform::Form& child) {
                auto& sell = dynamic_cast<frmPointSell&>(child);
                purchaseButtonsOn = sell.CMD[0]->enabledFlag() && sell.CMD[1]->enabledFlag();
                sell.txt충전금액->setText("10000");
                answers = given;
                sell.CMD_Click(c.button);
            };
            answers = given;
            f.CMD_Click(c.purchase ? 6 : c.button);
        };

        // The request goes out and is booked; its result is unknown. A purchase's window closes,
        // and the points window's load of the member gets no answer.
        dropNextByNumber->store(c.purchase);
        {
            // Only these wait briefly; every answered request has the whole wait, however busy
            // the machine.
            platform::ScopedHttpLimits limits(shortLimits());
            press({platform::vbYes});
        }
        ASSERT_EQ(server.count(sendPath), 1);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_TRUE(boxTexts().contains(c.purchase ? pointselltest::kPurchaseUnknown : kSettlementUnknown));
        EXPECT_TRUE(buttonsOff());

        // A lookup that names another member, by "번호조회" or chosen from a shared number's list:
        // the buttons stay off, and nothing is sent.
        for (int by = 0; by < 2; ++by) {
            SCOPED_TRACE(by == 0 ? "번호조회" : "the list");
            forget();
            if (by == 0) ASSERT_NO_FATAL_FAILURE(lookUp(f, kPhoneY));
            else ASSERT_NO_FATAL_FAILURE(choose(f, 1));
            ASSERT_TRUE(f.memberLoaded());
            EXPECT_EQ(f.m_nums, "5678");
            EXPECT_EQ(f.lbl보유->text(), "보유 : 900");
            EXPECT_TRUE(buttonsOff());
            press({platform::vbYes, platform::vbYes, platform::vbYes});
            EXPECT_EQ(server.count(sendPath), 0);
            EXPECT_TRUE(children.isEmpty());
            ASSERT_TRUE(f.isLoaded());
        }

        // A lookup of the same member (by "번호조회", then from the list): the buttons act again.
        const QString now = QString::number(held->load());
        for (int by = 0; by < 2; ++by) {
            forget();
            if (by == 0) ASSERT_NO_FATAL_FAILURE(lookUp(f, kPhoneX));
            else ASSERT_NO_FATAL_FAILURE(choose(f, 0));
            EXPECT_EQ(f.m_nums, "1234");
            EXPECT_EQ(f.lbl보유->text(), "보유 : " + now);
            EXPECT_TRUE(buttonsOn()) << by;
        }

        // A press asks first, with the points then and now; No, as Enter gives, sends nothing.
        forget();
        press({platform::vbNo});
        EXPECT_TRUE(purchaseButtonsOn || !c.purchase);   // the purchase window opened again acts
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, Question(c.purchase, "2500", now));
        EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_TRUE(boxes[0].defaultNo);
        EXPECT_EQ(server.count(sendPath), 0);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_TRUE(buttonsOn());

        // Asked again at the next press (a purchase window opened again included); Yes sends
        // exactly one request.
        forget();
        press({platform::vbYes, platform::vbYes});
        EXPECT_EQ(server.count(sendPath), 1);
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, Question(c.purchase, "2500", now));
        EXPECT_TRUE(boxes[0].defaultNo);
        EXPECT_FALSE(boxes[1].defaultNo);
        if (c.purchase) {
            EXPECT_EQ(boxes.back().text, "구매완료");
            // The purchase was bought: the next one asks nothing.
            ASSERT_TRUE(f.isLoaded());
            EXPECT_FALSE(f.unknownPurchase().has_value());
            EXPECT_TRUE(buttonsOn());
            f.Unload();
        } else {
            EXPECT_FALSE(f.isLoaded());   // settled: the window closes
        }
        server.clearRoutes();
        forget();
        childOpen = {};
    }
}

// The purchase counts as sent from the moment it goes out: while it waits, and when the purchase
// window is gone before any reply came, the points window still loads the member again, and the
// purchase's result is unknown there.
TEST_F(PayAgainTest, APurchaseCountsAsSentBeforeItsReply)
{
    // The purchase alone waits briefly: the load after it has the whole wait, however busy the
    // machine (a request takes its limits when it goes out).
    std::optional<platform::ScopedHttpLimits> shortWait;
    const HeldPoints held(3500);
    held.serve(server);
    server.handle(pointselltest::kDetail, [held](const fakeshop::Request&) {
        return Reply(pointselltest::Member({{"pointnumbers", QString::number(held.points())}}));
    });
    server.handle(pointselltest::kBuy, [held](const fakeshop::Request& r) {
        held.add(r.form.value("money").toInt());
        return Reply::Hang();
    });
    frmMemberSavingUSE& f = open();
    forget();
    bool sentWhileWaiting = false;
    childOpen = [&](platform::Form& child) {
        auto& sell = dynamic_cast<frmPointSell&>(child);
        sell.txt충전금액->setText("10000");
        whileRequested(pointselltest::kBuy, [&sell, &sentWhileWaiting, &shortWait] {
            shortWait.reset();
            sentWhileWaiting = sell.purchaseSent();
            sell.Unload();
        });
        answers = {platform::vbYes};
        shortWait.emplace(shortLimits());
        sell.CMD_Click(0);
    };
    f.CMD_Click(6);
    EXPECT_EQ(server.count(pointselltest::kBuy), 1);
    EXPECT_TRUE(sentWhileWaiting);
    ASSERT_EQ(server.count(kByNumber), 1);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.lbl보유->text(), "보유 : 13500");
    ASSERT_TRUE(f.unknownPurchase().has_value());
    EXPECT_EQ(f.unknownPurchase()->pointsThen, "3500");
    EXPECT_EQ(f.unknownPurchase()->pointsNow, "13500");
}
