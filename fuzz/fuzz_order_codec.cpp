// The order's menu lines in their two forms. Neither form escapes markup or the separator inside
// a field, and an empty field beside a separator reads as a longer separator (an option group
// without a title in the token string looks like the start of the next menu line), so the round
// trip is checked for fields that are neither empty nor hold markup or the separator: there, text -> tokens -> text ->
// tokens settles after one pass, a token string the reader produced is one the writer accepts,
// and converting it again gives it back.
#include "FuzzInput.h"
#include "core/lib_MenuAdd.h"
#include <QRegularExpression>

namespace {
// Fields that either form can carry as they are.
bool PlainFields(const QString& tokens)
{
    const QString sep = QStringLiteral("◈");
    return !tokens.contains(QLatin1Char('<')) && !tokens.contains(QLatin1Char('>')) &&
           !tokens.startsWith(sep) && !tokens.endsWith(sep) && !tokens.contains(sep + sep + sep + sep) &&
           !tokens.contains(sep + sep + sep + sep + sep);
}
// No element of the text is empty, nor a price of no digits ("+원", "+": an empty price field).
bool NoEmptyElement(const QString& text)
{
    static const QRegularExpression priceWithoutDigits(QStringLiteral("<subprice>[^<0-9]*</subprice>"));
    return !text.contains(QStringLiteral("></")) && !text.contains(QStringLiteral("<subprice>+원")) &&
           !text.contains(priceWithoutDigits);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lib_MenuAdd;
    const QString in = fuzz::Text(data, size);

    // Read as the server's text.
    const std::optional<QString> tokens = TryTOKEN_Order(in);
    fuzz::Require(TOKEN_Order(in) == tokens.value_or(QString()), "TOKEN_Order agrees with TryTOKEN_Order");
    if (tokens && !tokens->isEmpty() && PlainFields(*tokens) && NoEmptyElement(in) &&
        !in.contains(QStringLiteral("◈"))) {
        const std::optional<QString> text = TryXML_Order(*tokens);
        fuzz::Require(text.has_value() && !text->isEmpty(), "what the reader built, the writer accepts");
        const std::optional<QString> again = TryTOKEN_Order(*text);
        fuzz::Require(again.has_value() && !again->isEmpty(), "what the writer built, the reader accepts");
        const std::optional<QString> text2 = TryXML_Order(*again);
        fuzz::Require(text2.has_value() && TryTOKEN_Order(*text2) == again, "the conversion settles after one pass");
    }

    // Read as a token string: the writer checks only the shape (numbers are written as they
    // stand), so nothing more than agreement is asked of it.
    const std::optional<QString> text = TryXML_Order(in);
    fuzz::Require(XML_Order(in) == text.value_or(QString()), "XML_Order agrees with TryXML_Order");
    return 0;
}
