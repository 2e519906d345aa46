// The string and number rules the rest of the program relies on.
#include "core/compat.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include "support/QtPrinters.h"

using namespace compat;

TEST(Compat, SplitTrimAndPositions)
{
    // Empty input gives no parts at all rather than one empty part, so a loop over the result runs
    // zero times.
    EXPECT_TRUE(Split("", "◈").isEmpty());
    // Neighbouring and trailing delimiters leave empty parts: three delimiters here make four
    // parts.
    EXPECT_EQ(Split("a◈◈b◈", "◈"), (QStringList{"a", "", "b", ""}));
    EXPECT_EQ(Split("abc", ""), QStringList{"abc"});
    EXPECT_EQ(Split("aXbxc", "x"), (QStringList{"aXb", "c"}));

    // Only the blank is trimmed. The last blank goes, then the tab stops the trimming and stays,
    // with the blank before it.
    EXPECT_EQ(Trim("  a b \t "), QString("a b \t"));
    EXPECT_EQ(Trim("\t a \n"), QString("\t a \n"));
    EXPECT_EQ(LTrim("  a  "), QString("a  "));
    EXPECT_EQ(RTrim("  a  "), QString("  a"));
    EXPECT_EQ(Trim("   "), QString(""));

    // Positions count from 1, and 0 means not found. The answer counts from the beginning of the
    // text, not from start: "c" in "abcabc" from 4 is at 6. An empty needle is found at start
    // itself up to one past the end (4 for "abc"), and 5 gives 0. An empty text gives 0 even for
    // an empty needle.
    struct In { QString hay, needle; int start, expected; };
    const In ins[] = {
        {"abcabc", "c", 1, 3}, {"abcabc", "c", 4, 6}, {"abcabc", "C", 1, 0}, {"abc", "", 2, 2},
        {"abc", "", 4, 4}, {"abc", "", 5, 0}, {"abc", "x", 1, 0}, {"abc", "a", 0, 1}, {"", "a", 1, 0}, {"", "", 1, 0},
        {"가나다", "다", 1, 3},
    };
    for (const auto& c : ins)
        EXPECT_EQ(InStr(c.hay, c.needle, c.start), c.expected) << c.hay.toStdString() << "/" << c.needle.toStdString();
    // The search runs from the right, but the position still counts from the left: the slashes
    // stand at 2 and 4.
    EXPECT_EQ(InStrRev("a/b/c", "/"), 4);
    EXPECT_EQ(InStrRev("abc", "x"), 0);

    EXPECT_EQ(Mid("abcdef", 2, 3), QString("bcd"));
    EXPECT_EQ(Mid("abcdef", 4), QString("def"));
    // A start past the end yields empty text, and a count that is too long is cut to what is
    // there.
    EXPECT_EQ(Mid("abc", 5, 2), QString(""));
    EXPECT_EQ(Mid("abc", 2, 10), QString("bc"));
    EXPECT_EQ(Left("abc", 5), QString("abc"));
    EXPECT_EQ(Left("abc", -1), QString(""));
    EXPECT_EQ(Right("abc", 2), QString("bc"));
    // Matches are taken left to right without overlap: the first two letters become "b" and the
    // single "a" left over stays.
    EXPECT_EQ(Replace("aaa", "aa", "b"), QString("ba"));
    EXPECT_EQ(Replace("abc", "", "x"), QString("abc"));
    EXPECT_EQ(Replace("AaA", "a", "x"), QString("AxA"));

    EXPECT_LT(StrComp("B", "a"), 0);   // by code unit, upper case first
    EXPECT_EQ(StrComp("a", "a"), 0);
    EXPECT_GT(StrComp("가", "z"), 0);
}

TEST(Compat, ValReadsTheLeadingNumber)
{
    // Blanks are skipped even inside a number, so " 1 2 3" is 123. An exponent may be written with
    // e or d, and one without digits is dropped: "1e" is 1. A comma ends the number, and
    // &HFFFFFFFF reads as a positive number, not as -1.
    struct Case { QString text; double expected; };
    const Case cases[] = {
        {"12abc", 12}, {" 1 2 3", 123}, {"\t-5\n", -5}, {"- 5", -5}, {"1.5.2", 1.5}, {".5", 0.5}, {"-.5", -0.5},
        {"1e3", 1000}, {"1E+2x", 100}, {"1e", 1}, {"1d2", 100}, {"abc", 0}, {"", 0}, {"+", 0}, {"1,000", 1},
        {"7분", 7},
        // Hexadecimal and octal texts, up to the first character that is not a digit of theirs.
        {"&H1F", 31}, {"&h1f", 31}, {"&O17", 15}, {"&o17", 15}, {" &H 1F", 31}, {"&H1G", 1}, {"&O18", 1},
        {"&HFFFFFFFF", 4294967295.0}, {"&H", 0}, {"&O", 0}, {"&Hz", 0}, {"&X1", 0}, {"&17", 0}, {"&", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text.toStdString();
}

TEST(Compat, ReadAmountTakesGroupingCommasAndTheWonSign)
{
    // The commas go before the number is read: "1,500원" becomes "1500원", and the sign then ends
    // the number at 1500. Val alone would stop at the comma and give 1.
    struct Case { QString text; double expected; };
    const Case cases[] = {
        {"25,000", 25000}, {"1,500원", 1500}, {" 12,345 원 ", 12345}, {"1,234,567", 1234567}, {"-3,000", -3000},
        {"1,5", 15},        // every comma goes, wherever it stands
        {"3,000원x", 3000}, // then the leading-number rule
        {"원", 0}, {"", 0}, {"abc", 0}, {"0", 0}, {"12.5", 12.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadAmount(c.text), c.expected) << c.text.toStdString();
}

TEST(Compat, ValCheckedTellsANumberPastTheDoubleRange)
{
    // A one with 400 zeros is 1e400, while the largest double is about 1.8e308.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    EXPECT_FALSE(ValChecked(huge).has_value());
    EXPECT_FALSE(ValChecked("-" + huge).has_value());
    EXPECT_FALSE(ValChecked("1e400").has_value());
    // Val answers 0 for a number out of range, so a caller that must tell this from a real zero
    // needs ValChecked.
    EXPECT_EQ(Val(huge), 0.0);
    // Too small for a double is 0, and text that is no number is 0 too: both are in range.
    EXPECT_EQ(ValChecked("1e-400"), std::optional<double>(0.0));
    EXPECT_EQ(ValChecked("abc"), std::optional<double>(0.0));
    EXPECT_EQ(ValChecked(" 12.5원"), std::optional<double>(12.5));
    EXPECT_FALSE(ReadAmountChecked(huge + ",000원").has_value());
    EXPECT_EQ(ReadAmountChecked("1,500원"), std::optional<double>(1500));
    EXPECT_EQ(ReadAmount(huge), 0.0);
}

TEST(Compat, StrictConversions)
{
    // The whole text must be a number, apart from blanks around it and commas. Rounding to the
    // even neighbour comes before the range check: 2147483647.5 becomes 2147483648 and no longer
    // fits, while -2147483648.5 becomes -2147483648 and does.
    struct Case { QString text; std::optional<std::int32_t> expected; };
    const Case cases[] = {
        {"12", 12}, {" 12 ", 12}, {"1,234", 1234}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"1e3", 1000},
        {"12a", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt},
        {"1 2", std::nullopt}, {"2147483647", INT_MAX}, {"2147483648", std::nullopt}, {"-2147483648", INT_MIN},
        {"-2147483648.5", INT_MIN}, {"2147483647.5", std::nullopt}, {"True", -1}, {"false", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CLng(c.text), c.expected) << c.text.toStdString();

    EXPECT_EQ(CDbl("1.25"), 1.25);
    EXPECT_EQ(CDbl("abc"), std::nullopt);
    EXPECT_EQ(CDbl("1e999"), std::nullopt);

    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
}

TEST(Compat, NumberTexts)
{
    // Fifteen significant digits are kept, which turns 0.30000000000000004 into "0.3".
    // 999999999999999 has fifteen digits and stays plain; 1e15 needs sixteen and takes the
    // exponent form, with at least two exponent digits.
    struct Case { double v; QString expected; };
    const Case numbers[] = {
        {0, "0"}, {1234, "1234"}, {0.1 + 0.2, "0.3"}, {-2.5, "-2.5"}, {1e16, "1E+16"}, {123456789012345, "123456789012345"},
        {1e15, "1E+15"}, {1.5e-7, "1.5E-07"}, {-999999999999999, "-999999999999999"},
    };
    for (const auto& c : numbers) EXPECT_EQ(NumberText(c.v), c.expected) << c.v;

    // Halves go away from zero here, unlike RoundHalfEven: 2.5 gives 3 and -2.5 gives -3. A
    // negative value that rounds to zero loses its sign.
    const Case grouped[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"}, {2.5, "3"},
        {-2.5, "-3"}, {0.5, "1"}, {-0.4, "0"}, {1499.5, "1,500"},
    };
    for (const auto& c : grouped) EXPECT_EQ(FormatThousands(c.v), c.expected) << c.v;
}
