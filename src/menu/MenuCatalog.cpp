#include "menu/MenuCatalog.h"
#include "core/ErrorScope.h"
#include "core/Http.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "core/compat.h"
#include "core/lib_misc.h"
#include "menu/OrderTokens.h"
#include <array>

namespace menu {
namespace {

// The tag each column of the menu table is read from: 40 tags, three of them read twice.
constexpr std::array<const char16_t*, kMenuColumns> kMenuTags = {
    u"num", u"title", u"price", u"category", u"type", u"menumin", u"discountt", u"saving", u"round",
    u"add1", u"add2", u"add3", u"add4", u"add5", u"maxYN", u"maxCount", u"soldoutYN", u"SOregdate1",
    u"SOregdate2", u"infotext1", u"infotext2", u"soldoutYN", u"soldoutTO", u"soldoutZZim", u"soldoutWait",
    u"soldoutDelivery", u"SOregdate1", u"SOregdate1num", u"SOregdate1num2", u"SOregdate2", u"SOregdate2num",
    u"SOregdate2num2", u"printtext", u"hallcheck", u"TOMenuYN", u"ZZimMenuYN", u"WaitMenuYN", u"DeliveryMenuYN",
    u"taxcheck", u"poscategorynumber", u"positemnumber", u"QRMenuYN", u"soldoutQR"};

const QString kBlockOpen = QStringLiteral("<menubrr>");
const QString kBlockClose = QStringLiteral("</menubrr>");

// A field written name[value]name; "" when the block lacks it.
QString Tagged(QStringView block, QStringView name)
{
    const QString open = name.toString() + QLatin1Char('[');
    const QString close = QLatin1Char(']') + name.toString();
    return BlockField(block, open, close).value_or(QString());
}

// An element of an option group, "<yn>" ... "</yn>", with its outer blanks removed; "" when missing.
QString Element(QStringView group, const QString& tag)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    return compat::Trim(BlockField(group, open, close).value_or(QString()));
}

// A printtext of exactly three parts at ";" is kept; anything else becomes ";;".
QString PrintText(const QString& value)
{
    return compat::Split(value, QStringLiteral(";")).size() == 3 ? value : QStringLiteral(";;");
}

} // namespace

std::optional<QString> BlockField(QStringView block, QStringView open, QStringView close)
{
    const qsizetype at = block.indexOf(open);
    if (at < 0) return std::nullopt;
    QStringView rest = block.mid(at + open.size());
    const qsizetype end = close.isEmpty() ? -1 : rest.indexOf(close);
    return (end < 0 ? rest : rest.left(end)).toString();
}

OptionGroupString ToOptionGroupString(const OptionGroupText& text)
{
    if (Element(text, QStringLiteral("yn")).isEmpty()) return QString();
    const QString nooption = Element(text, QStringLiteral("nooption"));
    const QString field = Element(text, QStringLiteral("field"));
    const QString mincount = Element(text, QStringLiteral("mincount"));

    static const QString titleOpen = QStringLiteral("<subtitle>"), titleClose = QStringLiteral("</subtitle>");
    static const QString priceOpen = QStringLiteral("<subprice>"), priceClose = QStringLiteral("</subprice>");
    const qsizetype p1 = text.indexOf(titleOpen);
    if (p1 < 0) return QString();
    const qsizetype p2 = text.lastIndexOf(priceClose);
    if (p2 <= p1) return QString();
    // Choices stand between the first title and the last closing price mark; what follows is not one.
    const QStringList pieces = compat::Split(text.mid(p1, p2 - p1), titleOpen);
    QString choices;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        const qsizetype titleEnd = piece.indexOf(titleClose);
        const QString title = lib_MenuAdd::QelDecodeAA(titleEnd < 0 ? piece : piece.left(titleEnd));
        // A choice without a price costs nothing extra: never the price of the choice before it.
        const QString price = BlockField(piece, priceOpen, priceClose).value_or(QString());
        choices += kFieldSeparator + title + kFieldSeparator + price;
    }
    choices.remove(0, 1);
    if (choices.isEmpty()) return QString();
    return nooption + kFieldSeparator + field + kFieldSeparator + mincount + kFieldSeparator + choices;
}

QList<QStringList> ReadMenuCatalog(const MenuCatalogText& reply)
{
    const QList<QStringView> blocks = RecordBlockViews(reply, kBlockOpen, kBlockClose);
    QList<QStringList> table(blocks.size(), QStringList(kMenuColumns));
    qsizetype row = 0;
    for (QStringView block : blocks) {
        // Every field starts empty for each block: a missing one is "".
        QStringList f(kMenuColumns);
        for (int c = 0; c < kMenuColumns; ++c) {
            f[c] = Tagged(block, kMenuTags[c]);
            f[c].replace(QStringLiteral("◈"), QStringLiteral("◇"));
        }
        f[colPrintText] = PrintText(f[colPrintText]);
        for (int c : {colTitle, colCategory, colInfo1, colInfo2}) f[c] = lib_MenuAdd::QelDecodeAA(f[c]);
        if (f[colCategory] == kUncategorised) continue;
        for (int c = colFirstGroup; c <= colLastGroup; ++c) f[c] = ToOptionGroupString(f[c]);
        table[row++] = std::move(f);
    }
    return table;
}

QList<QStringList> ReadCategoryList(const CategoryListText& reply)
{
    QList<QStringList> table;
    for (QStringView block : RecordBlockViews(reply, kBlockOpen, kBlockClose)) {
        // Every field starts empty for each block.
        const QString category = Tagged(block, u"category");
        if (category == kUncategorised) continue;
        const QString fold = Tagged(block, u"foldYN");
        table.append({Tagged(block, u"num"), lib_MenuAdd::QelDecodeAA(category), Tagged(block, u"discount"),
                      Tagged(block, u"saving"),
                      // The leading blank keeps "foldYN[" from being read as the YN mark.
                      BlockField(block, u" YN[", u"]YN").value_or(QString()),
                      fold == QStringLiteral("Y") ? QString() : QStringLiteral("O")});
    }
    return table;
}

} // namespace menu

namespace lib_MenuAdd {
namespace {

// One menu loader's request: the two log lines on the menu channel around the blocking post.
// Returns the answer, std::nullopt when none came (an error page of the server included).
std::optional<QString> PostLogged(ErrorScope& eh, const QString& label, const QString& path, const Params& params)
{
    const QString channel = QStringLiteral("_WinHttp_3");
    QString url, body;
    lib_misc::Exchange exchange;
    eh.on(1, [&] {
        url = StartUp::g_BaseUrl + path;
        body = RequestEnvelope(params);
        lib_misc::WriteLog(RequestLogLine(label, url, body, true), channel);
    });
    eh.on(2, [&] { exchange = lib_misc::ExchangeWinHttp(url, body); });
    eh.on(3, [&] { lib_misc::WriteLog(ReplyLogLine(label, exchange), channel); });
    return exchange.answer;
}

} // namespace

bool Read_메뉴(const QString& category)
{
    ErrorScope eh(QStringLiteral("lib_MenuAdd"), QStringLiteral("Read_메뉴"));
    StartUp::g메뉴.clear();
    const std::optional<QString> reply = PostLogged(eh, QStringLiteral("Read_메뉴()"),
                                                    QStringLiteral("/Admin/menuloading1.php"),
                                                    {{QStringLiteral("category"), category}});
    if (!reply) return false;
    eh.on(4, [&] { StartUp::g메뉴 = menu::ReadMenuCatalog(*reply); });
    return true;
}

bool Read_대분류_전체()
{
    ErrorScope eh(QStringLiteral("lib_MenuAdd"), QStringLiteral("Read_대분류_전체"));
    StartUp::g_CategoryTable.clear();
    const std::optional<QString> reply =
        PostLogged(eh, QStringLiteral("Read_대분류_전체()"), QStringLiteral("/Admin/categoryloading.php"), {});
    if (!reply) return false;
    eh.on(4, [&] { StartUp::g_CategoryTable = menu::ReadCategoryList(*reply); });
    return true;
}

} // namespace lib_MenuAdd
