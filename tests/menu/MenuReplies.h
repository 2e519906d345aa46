#pragma once
// Pieces of the three menu replies, written as the shop's server writes them, for the menu tests
// (and the picker's tests after them).
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace menutest {

using Fields = std::vector<std::pair<QString, QString>>;

// name[value]name for each field, in the order given.
inline QString Tagged(const Fields& fields)
{
    QString s;
    for (const auto& [k, v] : fields) s += k + QLatin1Char('[') + v + QLatin1Char(']') + k + QLatin1Char(' ');
    return s;
}
// One block of a menu or category list.
inline QString Block(const Fields& fields) { return QStringLiteral("<menubrr>") + Tagged(fields) + QStringLiteral("</menubrr>\r\n"); }

// The 40 tags of a menu item, in the server's order.
inline const QStringList& MenuTags()
{
    static const QStringList tags = {
        "num", "title", "price", "category", "type", "menumin", "discountt", "saving", "round", "add1", "add2", "add3",
        "add4", "add5", "maxYN", "maxCount", "soldoutYN", "SOregdate1", "SOregdate2", "infotext1", "infotext2",
        "soldoutTO", "soldoutZZim", "soldoutWait", "soldoutDelivery", "SOregdate1num", "SOregdate1num2",
        "SOregdate2num", "SOregdate2num2", "printtext", "hallcheck", "TOMenuYN", "ZZimMenuYN", "WaitMenuYN",
        "DeliveryMenuYN", "taxcheck", "poscategorynumber", "positemnumber", "QRMenuYN", "soldoutQR"};
    return tags;
}

// An option group: "<yn>", "<nooption>", "<field>", "<mincount>", then a title and price per choice.
inline QString Group(const QString& yn, const QString& nooption, const QString& field, const QString& mincount,
                     const std::vector<std::pair<QString, QString>>& choices)
{
    QString s = "<yn>" + yn + "</yn><nooption>" + nooption + "</nooption><field>" + field + "</field><mincount>" +
                mincount + "</mincount>";
    for (const auto& [t, p] : choices) s += "<subtitle>" + t + "</subtitle><subprice>" + p + "</subprice>";
    return s;
}

// A menu item with the fields the picker reads; the others hold short fixed values.
inline QString Item(const QString& num, const QString& title, const QString& price, const QString& category,
                    const QStringList& groups = {})
{
    Fields f = {{"num", num}, {"title", title}, {"price", price}, {"category", category}};
    for (int g = 0; g < 5; ++g) f.push_back({"add" + QString::number(g + 1), groups.value(g)});
    f.push_back({"infotext1", title + " 구성"});
    f.push_back({"infotext2", title + " 설명"});
    f.push_back({"printtext", "a;b;c"});
    return Block(f);
}

// One category block; " YN[" stands after a blank, as the server writes it.
inline QString Category(const QString& num, const QString& name, const QString& fold, const QString& yn = "Y")
{
    return "<menubrr>num[" + num + "]num category[" + name + "]category discount[0]discount saving[0]saving YN[" + yn +
           "]YN foldYN[" + fold + "]foldYN</menubrr>\r\n";
}

// One tile entry: name, price, value 1, menu number, text 3, text 5, value 4.
inline QString Entry(const QString& name, const QString& price, const QString& number, const QString& value1 = "v1",
                     const QString& text3 = "t3", const QString& text5 = "t5", const QString& value4 = "v4")
{
    return "<submenuname>" + name + " !!!!" + price + "@@@@ !1!!!" + value1 + "@1@@@ !2!!!" + number + "@2@@@ !3!!!" +
           text3 + "@3@@@ !5!!!" + text5 + "@5@@@ !4!!!" + value4 + "@4@@@</submenuname>";
}
// One category group of the tile reply.
inline QString TileGroup(const QString& name, const QStringList& entries)
{
    return "<mainmenuname>" + name + "</mainmenuname>" + entries.join(QString());
}
// A whole tile reply around its groups.
inline QString TileReply(const QStringList& groups) { return "<menubrr>" + groups.join(QString()) + "</menubrr>"; }
// n entries named prefix + i, numbered from base.
inline QStringList Entries(const QString& prefix, int n, int base = 1)
{
    QStringList out;
    for (int i = 0; i < n; ++i) out << Entry(prefix + QString::number(i + 1), "1000", QString::number(base + i));
    return out;
}

} // namespace menutest
