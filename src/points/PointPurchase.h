#pragma once
// What the point purchase window computes, apart from its widgets: the price, bonus and
// points-after figures of a purchase, and the two amounts a purchase sends or why it is refused.
// frmPointSell puts them into its labels and its request.
#include <QString>
#include <optional>

namespace point_purchase {

// Combo1: the kind of the figure. Combo2: its unit. An index other than these (Combo2 still
// without a selection while the window loads) counts as the other choice of the pair.
enum Kind { Discount = 0 /* "할인" */, Bonus = 1 /* "덤" */ };
enum Unit { Won = 0 /* "원 " */, Percent = 1 /* "% " */ };

// The texts the recalculation reads, as the boxes and labels hold them.
struct Inputs {
    QString amount;   // txt충전금액, the points bought
    QString figure;   // txt추가충전금액, the discount or bonus
    int kind = Discount;
    int unit = Won;
    QString held;     // lbl보유포인트, the member's points as the server sent them
};

// The texts the recalculation writes.
struct Figures {
    QString price;    // lbl결제금액
    QString bonus;    // lbl보너스
    QString after;    // lbl충전후포인트
};

// The price, bonus and points after. With "덤" the price is the amount exactly as typed (leading
// zeros kept, "" for an empty box). A number past the double range gives nothing: the labels keep
// what they show.
std::optional<Figures> Recalculate(const Inputs& in);

// What a purchase sends, computed from the texts at the moment of the purchase.
struct Purchase {
    QString money;      // "&money=": the amount plus the bonus label
    QString moneypay;   // "&moneypay=": the price label as shown
};

// Why a purchase is not sent.
enum class Refusal {
    NoAmount,      // "구매할 금액을 입력해주세요!"
    BadPrice,      // "결제금액이 잘못되었습니다."
};
QString RefusalText(Refusal r);

// The purchase of the current texts, or why it is refused: an empty amount; a price holding "-"
// (a discount larger than the amount); a number past the double range in the boxes or the held
// points (the labels then still show an earlier amount's figures) or in the total.
struct PurchaseOrRefusal {
    std::optional<Purchase> purchase;
    Refusal refusal = Refusal::NoAmount;
};
PurchaseOrRefusal PurchaseOf(const Inputs& in, const QString& priceLabel, const QString& bonusLabel);

// What a purchase's reply says: bought only when it holds "성공" or "완료" and no "실패". Anything
// else ("실패", a page without the server's words, "" for no answer) leaves the points unknown:
// the server may have booked them all the same.
enum class PurchaseResult { Bought, Unknown };
PurchaseResult ReadPurchaseReply(const QString& reply);

} // namespace point_purchase
