// The member detail loaders of the points window: their replies read and put in place.
#include "points/MemberReplies.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

TEST(FoundRatesLine, HoldsAPartPerRateTheReplyNames)
{
    struct Case {
        const char* name;
        QString reply;
        QString line;
    };
    const Case cases[] = {
        {"all three", "pcash[5]pcashpcard[3]pcardscashcard[4]scashcard",
         "현금 : 5% , 카드 : 3% , 현금영수증 : 4% "},
        {"none", "name[A]name", ""},
        {"no answer", "", ""},
        {"card alone", "pcard[2]pcard", "카드 : 2% , "},
        {"cash and receipt", "pcash[1.5]pcashscashcard[]scashcard", "현금 : 1.5% , 현금영수증 : % "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(points::FoundRatesLine(points::ReadMemberDetail(c.reply)), c.line);
    }
}
