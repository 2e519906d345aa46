// The payment estimate: what the customer pays and earns, and the buttons of "no coupon".
#include "points/PaymentEstimate.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace points;

namespace {

// Entry 0, the member of the worked example: rates 3, 2 and 1, "Y", saving on the payment.
EstimateInput Base(const QString& amount, const QString& points = {})
{
    // couponChosen and savingShown are not set here, so a plain Base keeps the defaults of
    // EstimateInput; WithCoupon sets both.
    EstimateInput in;
    in.amount = amount;
    in.points = points;
    in.discount = "0";
    in.saving = "0";
    // With "1" the expected points come from the payment: 12000 at the cash rate 3 gives 360. With
    // "0" they come from the whole amount, as onAmount shows below.
    in.PointUSE = "1";
    // With "Y" points are earned even when points are used or a coupon is chosen. With "N" either
    // of these takes the three rate lines away.
    in.PointUSEYN = "Y";
    in.pcash = "3";
    in.pcard = "2";
    in.scashcard = "1";
    return in;
}

// The input is taken by value, so notY can pass through here and still serve as it was for the
// cases without a coupon. A discount of "0" still counts as a chosen coupon, which matters when
// PointUSEYN is "N".
EstimateInput WithCoupon(EstimateInput in, const QString& discount, const QString& saving)
{
    in.couponChosen = true;
    in.discount = discount;
    in.saving = saving;
    in.savingShown = saving;
    return in;
}

// The whole text is compared, with its blanks and line breaks. The arguments follow the rates
// pcash, pcard and scashcard; a case with a coupon saving appends its own line.
QString Lines(const QString& cash, const QString& card, const QString& receipt)
{
    return " - 적립예상 - \n현금시 : " + cash + "P\n카드시 : " + card + "P\n현금영수증시 : " + receipt + "P";
}

} // namespace

TEST(PaymentEstimateTest, PaymentAndExpectedPoints)
{
    struct Case {
        const char* what;
        EstimateInput in;
        QString pay, saving;
    };
    // The customer pays 9000 after the 10 percent coupon but earns 5 percent of the full 10000,
    // which is 500. Earning on the payment would give 450.
    EstimateInput onAmount = Base("10000");
    onAmount.PointUSE = "0";
    onAmount.pcash = "5";
    onAmount.pcard = "3";
    EstimateInput notY = Base("12000");
    notY.PointUSEYN = "N";
    // 0.57 has no exact double, and 0.57 * 100 comes out just under 57, so the floor gives 56.
    // Multiplying before dividing by 100 would give 57, and 29 instead of 28 for the card.
    EstimateInput rate57 = Base("100");
    rate57.pcash = "57";
    rate57.pcard = "29";
    EstimateInput negative = Base("1000", "1500");
    const Case cases[] = {
        {"worked example: no coupon, no points", Base("12,000"), "결제금액 : 12000원", Lines("360", "240", "120")},
        {"percent coupon on the unfloored payment", WithCoupon(Base("12345"), "10%", ""), "결제금액 : 11110원",
         Lines("333", "222", "111")},
        {"points above the amount", negative, "결제금액 : -500원", Lines("-15", "-10", "-5")},
        {"percent coupon after the points", WithCoupon(Base("12000", "2000"), "10%", ""), "결제금액 : 9000원",
         Lines("270", "180", "90")},
        {"amount coupon", WithCoupon(Base("12000", "2000"), "1000원", ""), "결제금액 : 9000원",
         Lines("270", "180", "90")},
        {"a grouped discount counts whole", WithCoupon(Base("12000"), "1,000원", ""), "결제금액 : 11000원",
         Lines("330", "220", "110")},
        {"grouped points count whole", Base("12,000", "1,500"), "결제금액 : 10500원", Lines("315", "210", "105")},
        {"saving on the whole amount", WithCoupon(onAmount, "10%", ""), "결제금액 : 9000원", Lines("500", "300", "100")},
        {"coupon saving in percent of the base", WithCoupon(Base("10000", "1000"), "0", "5%"), "결제금액 : 9000원",
         Lines("270", "180", "90") + "\n쿠폰적립 : 450P"},
        {"coupon saving in points", WithCoupon(Base("10000"), "0", "500원"), "결제금액 : 10000원",
         Lines("300", "200", "100") + "\n쿠폰적립 : 500P"},
        {"the rate is divided first (57 % and 29 % of 100)", rate57, "결제금액 : 100원", Lines("56", "28", "1")},
        {"no amount", Base(""), "결제금액 : 0원", "적립없음"},
        {"not Y, no points, no coupon", notY, "결제금액 : 12000원", Lines("360", "240", "120")},
        {"not Y, points typed (even 0)", [&] { EstimateInput i = notY; i.points = "0"; return i; }(), "결제금액 : 12000원",
         "적립없음"},
        {"not Y, coupon without saving", WithCoupon(notY, "10%", ""), "결제금액 : 10800원", "적립없음"},
        {"not Y, coupon with saving", WithCoupon(notY, "0", "5%"), "결제금액 : 12000원", " - 적립예상 - \n쿠폰적립 : 600P"},
        {"a half payment floors down", WithCoupon(Base("5"), "50%", ""), "결제금액 : 2원", Lines("0", "0", "0")},
        {"-2.5 floors to -3", [] { EstimateInput i = Base("0", "2.5"); return i; }(), "결제금액 : -3원",
         Lines("-1", "-1", "-1")},
        {"words count 0", Base("abc", "xyz"), "결제금액 : 0원", Lines("0", "0", "0")},
        {"a number half typed", Base("12,000", "1,"), "결제금액 : 11999원", Lines("359", "239", "119")},
        {"a rate past the double range that is not shown", [] { EstimateInput i = Base("12000", "1"); i.PointUSEYN = "N"; i.pcash = "1" + QString(400, '0'); return i; }(),
         "결제금액 : 11999원", "적립없음"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<EstimateResult> r = Estimate(c.in);
        // An empty optional must stop the test here, since the next lines dereference it.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->payLine, c.pay);
        EXPECT_EQ(r->savingText, c.saving);
    }
}

TEST(PaymentEstimateTest, ANumberPastTheDoubleRangeGivesNoEstimate)
{
    // This is 1e400, while the largest double is about 1.8e308.
    const QString huge = "1" + QString(400, '0');
    // PointUSEYN is "Y" here, so the huge card rate is needed for a line that is shown. The last
    // case above has such a rate too, but its earnings are not shown and the estimate still comes.
    EstimateInput rate = Base("12000");
    rate.pcard = huge;
    // Both numbers fit a double by themselves. Only the subtraction overflows: 1e308 less -1e308
    // is 2e308.
    EstimateInput reached = Base("1" + QString(308, '0'), "-" + QString("1") + QString(308, '0'));
    const std::pair<const char*, EstimateInput> cases[] = {
        {"amount", Base(huge)},
        {"points", Base("12000", huge)},
        {"discount", WithCoupon(Base("12000"), huge + "원", "")},
        {"coupon saving in percent", WithCoupon(Base("12000"), "0", huge + "%")},
        {"a rate shown", rate},
        {"a payment past the range", reached},
    };
    for (const auto& [what, in] : cases) EXPECT_FALSE(Estimate(in)) << what;
}

// The code is asked for from one point upwards, so 0.5, words and negative numbers leave paying
// open. The two buttons are opposites: where the code has to be sent first, paying is off.
TEST(PaymentEstimateTest, PointsToUseNeedTheCodeFirst)
{
    struct Case { QString points; bool sendCode; };
    const Case cases[] = {{"", false}, {"0", false}, {"0.5", false}, {"abc", false}, {"1", true}, {"2000", true},
                          {"1,500", true}, {"-5", false}};
    for (const Case& c : cases) {
        const NoCouponButtons b = ButtonsForPoints(c.points);
        EXPECT_EQ(b.sendCode, c.sendCode) << c.points.toStdString();
        EXPECT_EQ(b.pay, !c.sendCode) << c.points.toStdString();
    }
}
