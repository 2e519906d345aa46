/*
 * Reads the text of an option group into title and price pairs, writes option prices as captions
 * and reads them back, and composes the order line of an item with its chosen options. The
 * captions are the link between display and sum: ComposeItemLine gets its prices by parsing
 * caption text, so a change to their format has to be made on both sides. The functions keep no
 * state between calls.
 */
#include "menu/ItemLine.h"
#include "core/compat.h"
#include "core/lib_misc.h"
#include "menu/OrderTokens.h"
#include <limits>

namespace menu {

// Field 0 is ignored, 1 is the group's name, 2 the minimum count, and title and price pairs
// follow. Five fields give one pair, since 5 - 3 = 2; six leave an odd 3 and are malformed. Pairs
// with an empty title are dropped, and a group left with none counts as NoOption.
OptionGroupLayout ReadOptionGroup(const QString& text)
{
    OptionGroupLayout g;
    if (text.isEmpty()) return g;
    const QStringList f = text.split(kFieldSeparator);
    if (f.size() < 3) {
        g.kind = OptionGroupLayout::Malformed;
        return g;
    }
    g.field = f[1];
    g.mincount = f[2];
    if (f.size() <= 4) {
        g.kind = OptionGroupLayout::NoOption;
        return g;
    }
    if ((f.size() - 3) % 2 != 0 || g.field.isEmpty()) {
        g.kind = OptionGroupLayout::Malformed;
        return g;
    }
    for (qsizetype i = 3; i + 1 < f.size(); i += 2)
        if (!f[i].isEmpty()) g.options.append({f[i], f[i + 1]});
    g.kind = g.options.isEmpty() ? OptionGroupLayout::NoOption : OptionGroupLayout::Shown;
    return g;
}

// Index 0 with a minimum of "2" gives "1) ", the name and the minimum note; a minimum below 2 adds
// no note.
QString OptionGroupTitle(int index, const QString& field, const QString& mincount)
{
    QString t = QString::number(index + 1) + QStringLiteral(") ") + field;
    if (lib_misc::ToLong(mincount) >= 2) t += QStringLiteral(" (최소: ") + mincount + QStringLiteral("개 선택)");
    return t;
}

// "+-500" becomes "-500", while "+500" stays as it is.
QString ShownOptionPrice(const QString& signedPrice)
{
    if (signedPrice.startsWith(QStringLiteral("+-"))) return signedPrice.mid(1);
    return signedPrice;
}

// A price that is not a number is shown as it came, with the sign and brackets still added.
QString OptionPriceCaption(const QString& price)
{
    QString shown = price;
    if (const auto v = compat::CDbl(price)) shown = compat::FormatThousands(*v);
    return QStringLiteral("(") + ShownOptionPrice(QStringLiteral("+") + shown) + QStringLiteral(")");
}

std::int32_t OptionPriceOfCaption(const QString& caption)
{
    // A caption written with "+" before a negative amount ("(+-500)") is read as that amount too.
    return lib_misc::ToLong(ShownOptionPrice(caption.startsWith(QLatin1Char('(')) ? caption.mid(1) : caption));
}

// A base of 3000 with one option of 500 and a quantity of 2 gives unit 3500 and total 7000. A
// single-choice group counts its first choice at most and is not held to the minimum. A missed
// minimum clears minimumMet but the line is still composed, so the caller has to look at both
// flags.
ItemLine ComposeItemLine(const QString& name, const QString& priceCaption, const QString& quantity,
                         const QList<ChosenGroup>& groups)
{
    ItemLine out;
    std::int64_t unit = lib_misc::ToLong(priceCaption);
    QList<QStringList> parts;
    for (const ChosenGroup& g : groups) {
        QStringList part{g.field};
        const qsizetype take = g.single ? std::min<qsizetype>(1, g.chosen.size()) : g.chosen.size();
        for (qsizetype i = 0; i < take; ++i) {
            const std::int32_t price = OptionPriceOfCaption(g.chosen[i].price);
            unit += price;
            part << g.chosen[i].title << QString::number(price);
        }
        if (!g.single && take < lib_misc::ToLong(g.mincount)) out.minimumMet = false;
        parts << part;
    }
    const std::int64_t total = unit * std::int64_t(lib_misc::ToLong(quantity));
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // The sums are kept in 64 bits so that this test sees the true values before they are
    // narrowed. Out of range, ok is not set and no line is written.
    if (unit < lo || unit > hi || total < lo || total > hi) return out;
    out.ok = true;
    out.unit = std::int32_t(unit);
    out.total = std::int32_t(total);
    out.line = ComposeLine({name, QStringLiteral("1"), quantity, QString::number(unit), QString::number(total)}, parts);
    return out;
}

} // namespace menu
