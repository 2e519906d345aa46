#pragma once
// The points a purchase earns at a member level's saving rates, as the registration window and the
// shop-join dialog preview them, and the amount box's normalised text. Pure computations on texts.
#include <QString>
#include <QStringList>
#include <optional>

namespace members {

// The payment types, in the order of the windows' payment-type list: "현금", "카드", "현금영수증".
const QStringList& PayWords();
// The saving rate of the payment type at that place of PayWords(); "" for none.
QString RateOfPayment(int payIndex, const QString& cash, const QString& card, const QString& cashCard);

// The points earned on `amount` at a saving rate of `rate` percent, each read as every amount is
// read (compat::ReadAmountChecked): the rate is divided by 100 first, the product taken in double
// precision and rounded down (100 at 57 earns 56). Nothing when either number, or the product,
// lies past the range of a double.
std::optional<double> SavingPoints(const QString& amount, const QString& rate);

// The amount box's text after normalisation: the text of its number ("" gives "0", "0012" gives
// "12", sixteen digits give "1.23456789012346E+15"). Nothing when the number lies past the range
// of a double: the box keeps its text.
std::optional<QString> NormalisedAmount(const QString& text);

// A number as the previews write it: plain decimal text, no grouping, at most 15 significant
// digits, exponent form from 1E+15 on.
QString PointsText(double v);

// The two lines of a preview: the points of this purchase (Label9) and those with the customer's
// past points (the registration window's Label12, the dialog's Label2).
struct PointsPreview {
    QString thisPurchase;
    QString withPast;
};

// The registration window's lines: "적립예정 : N P" + LF and "과거 적립건과 함께 (N + past)P 가 적립예정.".
std::optional<PointsPreview> PreviewForRegistration(const QString& amount, const QString& rate,
                                                    const QString& pastSaving);

// The shop-join dialog's two lines: "적립예정 : N P" and "과거 적립예정 : past P , 도합적립예정 :
// (N + past) P" (the past points shown as the text they are, "0" for none).
std::optional<PointsPreview> PreviewForInvitation(const QString& amount, const QString& rate,
                                                  const QString& pastSaving);
// The dialog's "this purchase" line alone (a rate written by the opener refreshes only that one).
std::optional<QString> InvitationPurchaseLine(const QString& amount, const QString& rate);
// The dialog's past-points line when the opener writes the past points (the amount is "0" then,
// so the past points stand for the total).
QString InvitationPastLine(const QString& pastSaving);

} // namespace members
