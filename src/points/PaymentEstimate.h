#pragma once
// What the customer pays and earns, as the points window shows it before anything is sent: the
// payment line, the expected points, and which buttons a choice of "no coupon" leaves usable.
// Pure: the window reads its boxes and member record into the input and puts the result in place.
#include <QString>
#include <optional>

namespace points {

struct EstimateInput {
    QString amount;        // the amount box, as typed ("12,000")
    QString points;        // the points to use, as typed
    bool couponChosen = false;   // an entry other than "사용안함"
    QString discount;      // the chosen coupon's discount text ("10%", "1000원"); "0" for none
    QString saving;        // the chosen coupon's saving text ("5%", "500원"); "0" for none
    QString savingShown;   // what the coupon's saving label shows ("" for none)
    QString PointUSE;      // "1": points are earned on the payment, else on the amount
    QString PointUSEYN;    // "Y": the ordinary rates apply also when points or a coupon are used
    QString pcash, pcard, scashcard;   // saving rates in percent
};

struct EstimateResult {
    QString payLine;       // "결제금액 : " + floor(pay) + "원"
    QString savingText;    // the expected points, lines joined by LF, or "적립없음"
};

// The payment: (A − P) − (A − P) × (D ÷ 100) for a coupon in percent, else A − P − D; the saving
// base is the unfloored payment when PointUSE is "1", else A; each line is floor(base × (rate ÷
// 100)), the rate divided first. Numbers are read by their leading number after grouping commas
// and a trailing "원" are dropped, so a text that is no number counts 0. A number past the double
// range, read or reached, gives nothing: the window keeps what it shows.
std::optional<EstimateResult> Estimate(const EstimateInput& in);

// The buttons when "사용안함" is chosen: points to use (1 or more) need the code first.
struct NoCouponButtons {
    bool sendCode;   // CMD(5)
    bool pay;        // CMD(1), (2), (3)
};
NoCouponButtons ButtonsForPoints(const QString& points);

// Whether points are to be used: a text whose number is 1 or more.
bool UsesPoints(const QString& points);

} // namespace points
