#pragma once
// Text that travels between the console and the server: the escaping of free text, and an order's
// menu lines in their two forms, the server's MenuLineText and the in-memory OrderTokenString.
#include <QString>
#include <QStringView>
#include <optional>

// An order's menu lines as the server writes them: per line a "<menuliner>" element holding
// "<mnuname>", "<mnucount>", "<mnuprice>" and per option group a "<menubrr>" element.
using MenuLineText = QString;
// An order's menu lines in memory: "◈" three times between lines, twice between groups, once
// between fields; group 0 is name, multiplier, quantity, unit price and line total, every further
// group an option group title followed by option title and price pairs.
using OrderTokenString = QString;

namespace lib_MenuAdd {

// Escapes, in this order: "+" -> "플랏뚜ㅋ", "&" and "＆" -> "!123!", CR LF -> "!줄바꿈!", a lone LF
// -> "!줄!". A lone CR is kept. Encoding twice changes nothing more.
QString QelEncodeAA(const QString& text);
// Unescapes, in this order: "ccdd!!" and "플랏뚜ㅋ" -> "+", "!123!" -> "＆" (full width), "!줄바꿈!"
// and "!줄!" -> CR LF. Not the inverse of QelEncodeAA: "&" comes back full width, a lone LF as CR LF.
QString QelDecodeAA(const QString& text);
// The same over a view, for readers that decode many small texts: the text itself when it holds no
// escape, else the decoded text written to `buffer` (which it replaces, keeping its memory). The
// result views `text` or `buffer`; `text` must not view `buffer`.
QStringView QelDecodeAA(QStringView text, QString& buffer);

// OrderTokenString -> MenuLineText, one "<menuliner>" element per line, CR LF after every element.
// "" for an empty token string and for a malformed one (a line with fewer than five fields in its
// first group, an empty group, or an option without a price).
MenuLineText XML_Order(const OrderTokenString& tokens);
// MenuLineText (a whole reply may be passed) -> OrderTokenString. "" when the text holds no
// "<menuliner>" and when any line is malformed (quantity or total missing or not a number, a
// quantity of 0, an option group without "<field>", fewer prices than options).
OrderTokenString TOKEN_Order(const MenuLineText& text);

// The same conversions telling a malformed input (std::nullopt) from an empty order (""), so a save
// never sends an empty menu in place of one it failed to convert.
std::optional<MenuLineText> TryXML_Order(const OrderTokenString& tokens);
std::optional<OrderTokenString> TryTOKEN_Order(const MenuLineText& text);

} // namespace lib_MenuAdd

// The order codec is also known under the module that reads replies.
namespace lib_misc {
using lib_MenuAdd::TOKEN_Order;
using lib_MenuAdd::XML_Order;
} // namespace lib_misc
