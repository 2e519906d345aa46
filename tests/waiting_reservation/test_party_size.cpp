// The party size text: reading the three forms and what is not one of them, both display forms,
// and the tagged text built back from counts.
#include "support/QtPrinters.h"
#include "waiting_reservation/PartySizeText.h"
#include <gtest/gtest.h>

namespace {

// The reading test walks one table in which each row gives a tagged text, the raw fields
// PartySizeText::Read must take from it, and both display strings. The second test goes the other
// way, from counts to tagged text, and then reads that text back, which holds reader and builder
// to the same tags. Everything is compared as exact strings, blanks included.
struct ReadCase {
    const char* what;
    QString text;
    // What first and second hold depends on type: the total and nothing for "0", men and women for
    // "1", adults and children for "2".
    QString type, first, second;
    QString longForm, shortForm;
};

// The type has to match exactly: " 1" and "01" are kept as read but count as unknown, so both
// counts stay empty even where their tags are present. Under a known type a missing or unclosed
// count tag empties only that count, so women 3 without men shows as "/3".
const ReadCase kReads[] = {
    {"total", "<persontype>0</persontype><totalcount>4</totalcount>", "0", "4", "", "총 4명", "4"},
    {"men and women", "<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>", "1", "2", "3",
     "남 : 2명, 여: 3명", "2/3"},
    {"adults and children", "<persontype>2</persontype><big>3</big><small>0</small>", "2", "3", "0",
     "대 : 3명, 소: 0명", "3/0"},
    {"tags in another order", "<small>1</small><big>2</big><persontype>2</persontype>", "2", "2", "1",
     "대 : 2명, 소: 1명", "2/1"},
    {"counts are taken as they come", "<persontype>1</persontype><sexmale> 2명</sexmale><sexfemale>x</sexfemale>", "1",
     " 2명", "x", "남 :  2명명, 여: x명", " 2명/x"},
    {"first of a repeated tag", "<persontype>0</persontype><totalcount>5</totalcount><totalcount>9</totalcount>", "0",
     "5", "", "총 5명", "5"},
    {"missing count tag", "<persontype>1</persontype><sexfemale>3</sexfemale>", "1", "", "3", "남 : 명, 여: 3명", "/3"},
    {"unclosed count tag", "<persontype>0</persontype><totalcount>4", "0", "", "", "총 명", ""},
    {"counts of another type are not read", "<persontype>0</persontype><sexmale>2</sexmale><big>1</big>", "0", "", "",
     "총 명", ""},
    {"unknown type", "<persontype>5</persontype><totalcount>4</totalcount>", "5", "", "", "", ""},
    {"type with a blank", "<persontype> 1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>", " 1", "", "", "",
     ""},
    {"type with a leading zero", "<persontype>01</persontype><sexmale>2</sexmale>", "01", "", "", "", ""},
    {"no type tag", "<totalcount>4</totalcount>", "", "", "", "", ""},
    {"empty text", "", "", "", "", "", ""},
    {"garbage", "<persontype>1<persontype></sexmale>", "", "", "", "", ""},
};

} // namespace

TEST(PartySizeTextTest, ReadsEveryFormAndShowsItInBothForms)
{
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(c.what);
        const PartySizeText p = PartySizeText::Read(c.text);
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.second, c.second);
        EXPECT_EQ(p.LongForm(), c.longForm);
        EXPECT_EQ(p.ShortForm(), c.shortForm);
        // Only the type decides known(): the unclosed "<totalcount>4" row has no count, yet its
        // type "0" still makes it known.
        EXPECT_EQ(p.known(), c.type == "0" || c.type == "1" || c.type == "2");
    }
}

TEST(PartySizeTextTest, TextsBuiltFromCountsReadBackTheSame)
{
    struct Case {
        PartySizeText party;
        QString text;
    };
    const Case cases[] = {
        {PartySizeText::Total("4"), "<persontype>0</persontype><totalcount>4</totalcount>"},
        {PartySizeText::MenWomen("2", "3"), "<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>"},
        {PartySizeText::AdultsChildren("2", "1"), "<persontype>2</persontype><big>2</big><small>1</small>"},
        // Counts go in exactly as given: the reservation window sends what the staff typed.
        {PartySizeText::Total("3명"), "<persontype>0</persontype><totalcount>3명</totalcount>"},
        {PartySizeText::MenWomen("", "0"), "<persontype>1</persontype><sexmale></sexmale><sexfemale>0</sexfemale>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.party.Text(), c.text);
        // Reading starts from the literal, not from party.Text(), so a mistake in building cannot
        // cancel out the same mistake in reading.
        const PartySizeText back = PartySizeText::Read(c.text);
        EXPECT_EQ(back.type, c.party.type);
        EXPECT_EQ(back.first, c.party.first);
        EXPECT_EQ(back.second, c.party.second);
    }
    // A total has no second count, whatever the struct holds.
    EXPECT_EQ((PartySizeText{"0", "4", "9"}).Text(), "<persontype>0</persontype><totalcount>4</totalcount>");
    // The stray "9" must not turn the short form into "4/9".
    EXPECT_EQ((PartySizeText{"0", "4", "9"}).ShortForm(), "4");
    // No known type: nothing to build.
    EXPECT_EQ((PartySizeText{"3", "1", "2"}).Text(), "");
    // A default-constructed value falls under the same rule as the unknown type "3".
    EXPECT_EQ(PartySizeText{}.Text(), "");
}
