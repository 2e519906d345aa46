// The readers of the member search replies.
#include "MemberReplies.h"
#include "members/MemberSearch.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace membertest;
using member_search::MemberRow;

namespace {

// Joins the five fields with bars so that whole lists compare in one step and a failure prints
// readable text. An empty field leaves two bars side by side: member 9 without a phone reads
// "9|이바다||1985-11-02|남".
QStringList flat(const QList<MemberRow>& rows)
{
    QStringList out;
    for (const MemberRow& r : rows) out << r.num + "|" + r.name + "|" + r.phone + "|" + r.birthday + "|" + r.sex;
    return out;
}

} // namespace

TEST(MemberRows, EachBlockIsOneRowWithItsOwnFieldsOnly)
{
    const QString two = MemberBlock(Member("7", "김하늘", "010-1111-2222", "1990-03-15", "여")) +
                        MemberBlock(Member("9", "이바다", "010-3333-4444", "1985-11-02", "남"));
    struct Case {
        const char* name;
        QString reply;
        QStringList rows;
    };
    // The cut-off case drops the last 30 characters, which end inside the birthday of member 9.
    // The reader keeps what stands before the cut, "1985-11-0", and leaves the sex empty, so a
    // broken tail costs fields and not the row. Rows with the same number are both kept, in the
    // order of the reply.
    const Case cases[] = {
        {"two blocks", two, {"7|김하늘|010-1111-2222|1990-03-15|여", "9|이바다|010-3333-4444|1985-11-02|남"}},
        {"text around the blocks", "검색결과\r\n" + two + "끝", {"7|김하늘|010-1111-2222|1990-03-15|여",
                                                            "9|이바다|010-3333-4444|1985-11-02|남"}},
        {"a block without phone shows none, not the block before's",
         MemberBlock(Member("7", "김하늘", "010-1111-2222", "1990-03-15", "여")) +
             MemberBlock({{"num", "9"}, {"name", "이바다"}, {"birthday", "1985-11-02"}, {"sex", "남"}}),
         {"7|김하늘|010-1111-2222|1990-03-15|여", "9|이바다||1985-11-02|남"}},
        {"the first block without phone", MemberBlock({{"num", "3"}, {"name", "박"}}), {"3|박|||"}},
        {"the same number twice", MemberBlock(Member("5", "가", "1", "", "")) + MemberBlock(Member("5", "나", "2", "", "")),
         {"5|가|1||", "5|나|2||"}},
        {"no blocks", "목록없음", {}},
        {"empty", "", {}},
        {"cut off inside the last block", two.left(two.size() - 30), {"7|김하늘|010-1111-2222|1990-03-15|여", "9|이바다|010-3333-4444|1985-11-0|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flat(member_search::ReadMemberRows(c.reply)), c.rows);
    }
}

TEST(MemberRows, AFiveMegabyteReplyIsReadWhole)
{
    QString reply;
    const QString block = MemberBlock(Member("1", "이름", "010-0000-0000", "2000-01-01", "남"));
    // A QString character takes two bytes, hence the doubled size. The division rounds down, so
    // one more block brings the reply past five megabytes.
    const int n = int(5 * 1024 * 1024 / (block.size() * 2)) + 1;
    // The cast makes the product a qsizetype before it is multiplied, and the one reservation
    // spares the loop repeated growing.
    reply.reserve(qsizetype(n) * block.size());
    for (int i = 0; i < n; ++i) reply += block;
    const auto rows = member_search::ReadMemberRows(reply);
    // Stops the test on a wrong count, since last() below must not be called on an empty list.
    ASSERT_EQ(rows.size(), n);
    EXPECT_EQ(rows.last().phone, QString("010-0000-0000"));
}

TEST(MemberDetail, EveryTagGoesToItsOwnFieldAndMissingOnesAreEmpty)
{
    // Tagged text has the form name[value]name, as in the literal at the end of the flag test.
    const auto full = member_search::ReadMemberDetail(replyfields::Tagged(FullDetail()));
    EXPECT_EQ(QStringList({full.name, full.sex, full.birthday, full.phone, full.pointnumbers, full.snspoint,
                           full.finishpointnumber, full.buypoint, full.firstregdate, full.lastregdate, full.couponnumber,
                           full.finishcouponnumber, full.level}),
              QStringList({"김하늘", "여", "1990-03-15", "010-1234-5678", "12,500", "300", "0", "5000", "2024-01-02",
                           "2026-12-01", "2", "1", "VIP"}));
    // The reader keeps the line break as "\r\n". The memo box of the window gives the same text
    // back with "\n" alone, so the two tests expect different strings.
    EXPECT_EQ(full.memo, QString("매운 것 싫어함\r\n창가 자리"));
    EXPECT_EQ(std::vector<bool>({full.snsi, full.snsf, full.snsb, full.snse}), std::vector<bool>({true, false, true, false}));

    // An empty reply still gives a usable result. A null and an empty QString compare equal, so
    // these checks hold for either.
    const auto none = member_search::ReadMemberDetail("");
    EXPECT_EQ(none.name, QString());
    EXPECT_EQ(none.memo, QString());
    EXPECT_FALSE(none.snsi || none.snsf || none.snsb || none.snse);

    // Tags missing: those fields are empty, the others read as they stand.
    const auto some = member_search::ReadMemberDetail(
        replyfields::Tagged({{"name", "이바다"}, {"level", "일반"}, {"snse", "Y"}}));
    EXPECT_EQ(some.name, QString("이바다"));
    EXPECT_EQ(some.phone, QString());
    EXPECT_EQ(some.level, QString("일반"));
    EXPECT_TRUE(some.snse);
    EXPECT_FALSE(some.snsi);
}

TEST(MemberDetail, AFlagIsSetOnlyByAnUpperCaseY)
{
    // The whole value is compared: "YES" shows that a leading Y is not enough, " Y" that blanks
    // are not trimmed, and "y" that case counts.
    const std::pair<QString, bool> cases[] = {{"Y", true}, {"y", false}, {"N", false}, {"", false}, {"YES", false}, {" Y", false}};
    for (const auto& [value, ticked] : cases) {
        EXPECT_EQ(member_search::ReadMemberDetail(replyfields::Tagged({{"snsi", value}})).snsi, ticked)
            << value.toStdString();
    }
    // A reply without the tag at all leaves the flag off, just as an empty value does.
    EXPECT_FALSE(member_search::ReadMemberDetail("name[x]name").snsi);
}
