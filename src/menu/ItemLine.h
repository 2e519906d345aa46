#pragma once
// The order line an item popup composes, without its window: reading one option group of the menu
// table, the captions of option prices, and the line with its unit price and total. Both popups
// gather what their controls show and hand it here.
#include <QList>
#include <QString>
#include <cstdint>

namespace menu {

struct OptionChoice {
    QString title, price;
};

// One option group as the menu table holds it: no-option flag, name, minimum count, then title and
// price of each option, joined by "◈".
struct OptionGroupLayout {
    enum Kind {
        Empty,       // no text: the slot stays blank
        Malformed,   // fewer than three fields, an option without its price, or a group without a name
        NoOption,    // well formed, but no option to show
        Shown,       // laid out: name, minimum and the options below
    };
    Kind kind = Empty;
    QString field, mincount;
    QList<OptionChoice> options;
    // A minimum of exactly "1" makes a group of option buttons; anything else one of check boxes.
    bool single() const { return mincount == QStringLiteral("1"); }
};
// An option without a title is left out: the order line cannot carry an empty field.
OptionGroupLayout ReadOptionGroup(const QString& text);

// The group's title: (index + 1) + ") " + name, with " (최소: n개 선택)" when the minimum reads 2 or more.
QString OptionGroupTitle(int index, const QString& field, const QString& mincount);
// An option's price as every list of options shows it: the "+" written before every option price
// is dropped where the price carries its own "-" ("+-500원" shows "-500원"); anything else as written.
QString ShownOptionPrice(const QString& signedPrice);
// The caption of an option's price panel: "(+1,000)", "(+0)", "(-500)", "(+)" for an empty price; a
// price that is not a number is shown as written.
QString OptionPriceCaption(const QString& price);
// The amount a price caption stands for, read after its "(": "(-500)" and "(+-500)" give -500,
// "(+1,000)" 1000, "(+)" 0.
std::int32_t OptionPriceOfCaption(const QString& caption);

// A group as the popup shows it when the line is composed: its name, minimum, kind and the chosen
// options in row order (titles, and prices as their captions show them).
struct ChosenGroup {
    QString field, mincount;
    bool single = false;
    QList<OptionChoice> chosen;
};

struct ItemLine {
    bool ok = false;           // false: the unit price or the total leaves 32 bits; nothing else is set
    bool minimumMet = true;    // every multiple-choice group has its minimum of ticks
    std::int32_t unit = 0, total = 0;
    QString line;              // name◈1◈quantity◈unit◈total, then ◈◈group◈title◈price... per group chosen
};
// The line of an item: name and price as shown ("#,##0"), the quantity as shown, and the groups in
// display order. A single-choice group gives its first chosen option only; a group with nothing
// chosen is left out, its name too. minimumMet is set even when the line is not.
ItemLine ComposeItemLine(const QString& name, const QString& priceCaption, const QString& quantity,
                         const QList<ChosenGroup>& groups = {});

} // namespace menu
