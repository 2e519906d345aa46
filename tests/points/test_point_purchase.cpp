// The point purchase window's figures and what a purchase sends, apart from the window.
#include "points/PointPurchase.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace point_purchase;

namespace {

// The number has 401 digits and equals 1e400, too large for a double.
const QString k400Digits = QStringLiteral("1") + QString(400, QLatin1Char('0'));
// This one still fits a double, so the cases that use it fail on the result of the calculation and
// not on reading the number.
const QString k1e308 = QStringLiteral("1") + QString(308, QLatin1Char('0'));

} // namespace

// Each case goes the way of the window: the labels from Recalculate are handed to PurchaseOf. A
// discount lowers only the price, while a bonus raises the points bought. For 250 with a bonus of
// 3 percent the bonus is 7.5, so 257.5 points are bought for 250.
TEST(PointPurchaseFigures, FollowTheKindAndUnitOfTheFigure)
{
    // Combo2 at -1 (no selection yet, while the window loads) counts as "% ".
    struct Case {
        const char* name;
        Inputs in;
        // The label after the purchase is held points plus amount plus bonus. A discount does not
        // reduce it: 10000 with 10 percent off and 500 held gives 10500, though the price is 9000.
        QString price, bonus, after;   // expected labels
        QString money, moneypay;       // expected purchase ("" money: refused)
        // Compared only when money is "", so the default means nothing for a case that is bought.
        Refusal refusal = Refusal::NoAmount;
    };
    // For a bonus the price is the typed text itself, so "00500" stays and an empty amount gives
    // an empty price. Calculated values are written as numbers: the same amount is sent as money
    // 500, and 1000000000000000 becomes 1E+15. A price of 0 is accepted, a negative one is
    // refused.
    const Case cases[] = {
        {"window opening, Combo2 unset", {"", "", Discount, -1, ""}, "0", "0", "0", "", "", Refusal::NoAmount},
        {"both boxes empty, won", {"", "", Discount, Won, ""}, "0", "0", "0", "", "", Refusal::NoAmount},
        {"discount 10 percent", {"10000", "10", Discount, Percent, "500"}, "9000", "0", "10500", "10000", "9000"},
        {"discount in won", {"10000", "1500", Discount, Won, "0"}, "8500", "0", "10000", "10000", "8500"},
        {"bonus in won", {"10000", "1000", Bonus, Won, "200"}, "10000", "1000", "11200", "11000", "10000"},
        {"bonus 3 percent of 250", {"250", "3", Bonus, Percent, "0"}, "250", "7.5", "257.5", "257.5", "250"},
        {"discount 3 percent of 250", {"250", "3", Discount, Percent, ""}, "242.5", "0", "250", "250", "242.5"},
        {"discount larger than the amount", {"5000", "6000", Discount, Won, ""}, "-1000", "0", "5000", "", "",
         Refusal::BadPrice},
        {"discount of 100 percent", {"5000", "100", Discount, Percent, ""}, "0", "0", "5000", "5000", "0"},
        {"leading zeros kept in the price", {"00500", "", Bonus, Won, ""}, "00500", "0", "500", "500", "00500"},
        {"leading zeros, bonus percent", {"00500", "10", Bonus, Percent, ""}, "00500", "50", "550", "550", "00500"},
        {"empty figure counts 0, percent", {"700", "", Discount, Percent, ""}, "700", "0", "700", "700", "700"},
        {"bonus with an empty amount", {"", "1000", Bonus, Won, ""}, "", "1000", "1000", "", "", Refusal::NoAmount},
        {"held points with grouping count whole", {"1000", "", Discount, Won, "1,500"}, "1000", "0", "2500", "1000",
         "1000"},
        {"held points with a trailing 원", {"1000", "", Discount, Won, "2,000원"}, "1000", "0", "3000", "1000", "1000"},
        {"held points not a number", {"1000", "", Discount, Won, "없음"}, "1000", "0", "1000", "1000", "1000"},
        {"large whole numbers in exponent form", {"1000000000000000", "", Bonus, Won, ""}, "1000000000000000", "0",
         "1E+15", "1E+15", "1000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = Recalculate(c.in);
        // Stops before the empty optional would be dereferenced below.
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->price, c.price);
        EXPECT_EQ(f->bonus, c.bonus);
        EXPECT_EQ(f->after, c.after);
        const auto p = PurchaseOf(c.in, f->price, f->bonus);
        if (c.money.isEmpty()) {
            EXPECT_FALSE(p.purchase.has_value());
            EXPECT_EQ(p.refusal, c.refusal);
        } else {
            ASSERT_TRUE(p.purchase.has_value());
            EXPECT_EQ(p.purchase->money, c.money);
            EXPECT_EQ(p.purchase->moneypay, c.moneypay);
        }
    }
}

// No figures at all come back when a number or a result leaves the double range, so the window
// keeps its old labels. PurchaseOf therefore has to find the overflow in the inputs itself and
// cannot rely on the labels it is given.
TEST(PointPurchaseFigures, PastTheDoubleRangeLeaveTheLabelsAndRefuseThePurchase)
{
    struct Case {
        const char* name;
        Inputs in;
    };
    // The last two cases hold only numbers that fit. Their results do not: the sum is 2e308, and
    // 1000 percent of 1e308 is 1e309.
    const Case cases[] = {
        {"amount, discount", {k400Digits, "", Discount, Won, ""}},
        {"amount, bonus keeps the typed price", {k400Digits, "", Bonus, Won, ""}},
        {"figure", {"10000", k400Digits, Bonus, Won, ""}},
        {"held points", {"10000", "", Discount, Won, k400Digits}},
        {"the sum of amount and bonus", {k1e308, k1e308, Bonus, Won, ""}},
        {"the product of amount and percent", {k1e308, "1000", Bonus, Percent, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Recalculate(c.in).has_value());
        // The labels still show an earlier amount's figures, which would pass on their own.
        const auto p = PurchaseOf(c.in, QStringLiteral("9000"), QStringLiteral("0"));
        EXPECT_FALSE(p.purchase.has_value());
        EXPECT_EQ(p.refusal, Refusal::BadPrice);
    }
    // The window shows these sentences in its message box, and test_point_sell.cpp compares the
    // box with the same words, so a new wording has to be changed in both.
    EXPECT_EQ(RefusalText(Refusal::BadPrice), QStringLiteral("결제금액이 잘못되었습니다."));
    EXPECT_EQ(RefusalText(Refusal::NoAmount), QStringLiteral("구매할 금액을 입력해주세요!"));
}

TEST(PointPurchaseFigures, ThePurchaseSendsTheLabelsAsShown)
{
    // The price goes as the label shows it; the total counts the bonus label, not the figure.
    const Inputs in{"10000", "1000", Bonus, Won, ""};
    // The labels are given by hand here instead of coming from Recalculate. The total is the typed
    // 10000 plus the bonus label 1000.
    auto p = PurchaseOf(in, QStringLiteral("10000"), QStringLiteral("1000"));
    ASSERT_TRUE(p.purchase.has_value());
    EXPECT_EQ(p.purchase->money, "11000");
    EXPECT_EQ(p.purchase->moneypay, "10000");
    // An empty amount is refused before the price is looked at.
    p = PurchaseOf(Inputs{"", "", Discount, Won, ""}, QStringLiteral("-5"), QStringLiteral("0"));
    // A price of -5 would otherwise be refused as BadPrice, so this result shows which check comes
    // first.
    EXPECT_EQ(p.refusal, Refusal::NoAmount);
}

// 성공 or 완료 may stand anywhere in the reply, but 실패 anywhere overrules them. That is why the
// sentence with both 실패 and 처리완료 is not read as bought.
TEST(PointPurchaseReply, BoughtOnlyOnTheServersWordsWithoutAFailure)
{
    struct Case {
        const char* name;
        QString reply;
        // Even a plain 실패 is Unknown, not a result of its own: the window then says that the
        // result is unknown and stays open, instead of reporting 구매완료.
        PurchaseResult result;
    };
    const Case cases[] = {
        {"성공", QStringLiteral("성공"), PurchaseResult::Bought},
        {"완료", QStringLiteral("완료"), PurchaseResult::Bought},
        {"실패", QStringLiteral("실패"), PurchaseResult::Unknown},
        {"an HTML page without the words", QStringLiteral("<html><body>잠시 후 다시 시도하세요</body></html>"),
         PurchaseResult::Unknown},
        {"no answer", QString(), PurchaseResult::Unknown},
        {"the word inside the server's sentence", QStringLiteral("포인트 구매 성공했습니다"), PurchaseResult::Bought},
        {"a failure beside the word", QStringLiteral("결제 실패 - 처리완료 안됨"), PurchaseResult::Unknown},
        {"a failure after the word", QStringLiteral("성공실패"), PurchaseResult::Unknown},
        {"blanks only", QStringLiteral("  \r\n"), PurchaseResult::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadPurchaseReply(c.reply), c.result) << c.name;
}
