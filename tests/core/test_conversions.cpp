// Lenient conversions of reply values and the block count of reply texts.
#include "core/lib_misc.h"
#include "platform/RunError.h"
#include <QVariantMap>
#include <gtest/gtest.h>
#include <climits>
#include "support/QtPrinters.h"

using namespace lib_misc;

TEST(ToLong, TextsTable)
{
    // The run stops at the first character that cannot continue a plain decimal number, so "1e5"
    // is 1 and "1.2.3" is read as 1.2 and rounded to 1. Rounding comes before the range check:
    // 2147483647.5 becomes 2147483648, which does not fit. The answer is then 0, where compat's
    // CLng gives no value.
    struct Case { const char* text; std::int32_t expected; };
    const Case cases[] = {
        // words, any letter case, only when they are the whole text
        {"TRUE", -1}, {"true", -1}, {"False", 0}, {" true", 0}, {"truely", 0},
        // commas go, blanks around are trimmed, the leading run is read
        {"12,345", 12345}, {"1,000원", 1000}, {" 7분", 7}, {"  -12 분", -12}, {"12 34", 12}, {"+5", 5},
        {"abc", 0}, {"", 0}, {"-", 0}, {"--5", 0}, {"1-2", 1}, {"1.2.3", 1}, {"1e5", 1}, {"0x10", 0},
        // only the blank is trimmed, and only ASCII digits count
        {"\t5", 0}, {"７", 0},
        // halves go to the even neighbour
        {"3.7", 4}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"0.5", 0}, {"1.5", 2}, {".5", 0}, {"5.", 5},
        // 32-bit range
        {"2147483647", INT_MAX}, {"2147483648", 0}, {"-2147483648", INT_MIN}, {"-2147483649", 0},
        {"2147483647.5", 0}, {"99999999999999999999", 0}, {"1,2,3", 123},
    };
    for (const auto& c : cases) EXPECT_EQ(ToLong(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(ToLong, OtherValues)
{
    EXPECT_EQ(ToLong(QVariant(true)), -1);
    EXPECT_EQ(ToLong(QVariant(false)), 0);
    EXPECT_EQ(ToLong(QVariant(2.5)), 2);
    // -7.5 lies halfway between -7 and -8, and the even neighbour is -8.
    EXPECT_EQ(ToLong(QVariant(-7.5)), -8);
    EXPECT_EQ(ToLong(QVariant(42)), 42);
    EXPECT_EQ(ToLong(QVariant(qint64(1) << 40)), 0);
    EXPECT_EQ(ToLong(QVariant()), 0);
    EXPECT_EQ(ToLong(QVariant(QVariantMap{{"a", 1}})), 0);   // no text form: 0, nothing raised
    EXPECT_EQ(ToLong("1,000원"), 1000);                       // a literal goes as text
}

TEST(ToBoolean, Table)
{
    // The words count in any letter case but are not trimmed, so " y" is false. Other text is read
    // as a number and rounded with halves to even before the test against zero: 0.5 becomes 0 and
    // is false, 0.6 becomes 1 and is true.
    struct Case { const char* text; bool expected; };
    const Case cases[] = {
        {"True", true}, {"TRUE", true}, {"False", false}, {"yes", true}, {"YES", true}, {"t", true}, {"Y", true},
        {"no", false}, {"n", false}, {"f", false}, {"", false}, {"abc", false},
        {"1", true}, {"0", false}, {"-1", true}, {"2", true}, {"0.4", false}, {"0.6", true}, {"0.5", false},
        {"1,000", true}, {" y", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ToBoolean(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_TRUE(ToBoolean(QVariant(true)));
    EXPECT_FALSE(ToBoolean(QVariant(false)));
    EXPECT_TRUE(ToBoolean(QVariant(-1)));
    EXPECT_FALSE(ToBoolean(QVariant()));
    EXPECT_TRUE(ToBoolean("y"));
}

TEST(ToBoolean, ValueWithoutTextFormRaisesToTheCaller)
{
    // ToLong answers 0 for the same map, while ToBoolean raises error 13, so its callers need a
    // handler.
    try {
        ToBoolean(QVariant(QVariantMap{{"a", 1}}));
        FAIL() << "no error raised";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.number, 13);
    }
}

TEST(CountOf, Table)
{
    // The count comes back as text. An empty text gives "-1" before the delimiter is looked at, so
    // even an empty delimiter gives "-1" there; with a text that is not empty it gives "0".
    struct Case { QString text, delimiter, expected; };
    const Case cases[] = {
        {"", "<menubrrs>", "-1"},
        {"", "", "-1"},
        {"no tag here", "<menubrrs>", "0"},
        {"<menubrrs>a</menubrrs><menubrrs>b</menubrrs>", "<menubrrs>", "2"},
        {"aaaa", "aa", "2"},          // left to right, no overlaps
        {"aaa", "aa", "1"},
        {"AbA", "a", "0"},            // exact comparison
        {"abc", "", "0"},
        {"◈◈◈", "◈", "3"},
        {"가◈◈나◈◈", "◈◈", "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountOf(c.text, c.delimiter), c.expected) << c.text.toStdString() << " / " << c.delimiter.toStdString();
}

TEST(CountOf, LoopOverRecordBlocksRunsOncePerBlockAndNeverForAnEmptyReply)
{
    const QString replies[] = {"", "<r>1</r>", "<r>1</r><r>2</r><r>3</r>"};
    const int expected[] = {0, 1, 3};
    for (int k = 0; k < 3; ++k) {
        int runs = 0;
        // For an empty reply the bound is -1, so 1 <= -1 fails at once and the body never runs.
        // Three blocks give "3", and i goes from 1 to 3.
        for (int i = 1; i <= ToLong(CountOf(replies[k], "<r>")); ++i) ++runs;
        EXPECT_EQ(runs, expected[k]);
    }
}
