// A settlement or purchase of unknown result: which lookups let it be sent again, and the
// question asked before it is.
#include "points/UnknownRequest.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace points;

// The steps of this test share one request, so their order matters: each lookup replaces what the
// one before it found.
TEST(UnknownRequest, OnlyAnAnsweredLookupOfTheSameMemberWithItsPointsLetsItBeSentAgain)
{
    // With no request outstanding, a lookup must not create one, and nothing is held back.
    std::optional<UnknownRequest> none;
    NoteLookup(none, QStringLiteral("1234"), QStringLiteral("900"));
    EXPECT_FALSE(none.has_value());
    EXPECT_FALSE(HoldsBack(none));

    // Lookups in turn after one request of unknown result for member 1234 holding 2500.
    struct Step {
        const char* what;
        QString member;
        std::optional<QString> points;
        bool holdsBack;
        std::optional<QString> pointsNow;
    };
    // The "12" step pins that member numbers are compared whole, not by their beginning. The step
    // for "5678" after the match checks that a foreign lookup takes the permission away again:
    // pointsNow goes from "1,100" back to empty, and only another lookup of 1234 restores it.
    // Points are kept as the text received, comma included.
    const Step steps[] = {
        {"another member", QStringLiteral("5678"), QStringLiteral("900"), true, std::nullopt},
        {"a number that only begins alike", QStringLiteral("12"), QStringLiteral("1300"), true, std::nullopt},
        {"the member, its points left out", QStringLiteral("1234"), std::nullopt, true, std::nullopt},
        {"the member", QStringLiteral("1234"), QStringLiteral("1300"), false, QStringLiteral("1300")},
        {"the member again, later points", QStringLiteral("1234"), QStringLiteral("1,100"), false,
         QStringLiteral("1,100")},
        {"another member after it", QStringLiteral("5678"), QStringLiteral("900"), true, std::nullopt},
        {"no member number", QString(), QStringLiteral("1300"), true, std::nullopt},
        {"the member once more", QStringLiteral("1234"), QStringLiteral("1300"), false, QStringLiteral("1300")},
    };
    // The empty pointsNow is what holds the request back before any lookup has come.
    std::optional<UnknownRequest> u = UnknownRequest{QStringLiteral("1234"), QStringLiteral("2500"), std::nullopt};
    EXPECT_TRUE(HoldsBack(u));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        NoteLookup(u, s.member, s.points);
        // An ASSERT, because the lines below dereference u.
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(HoldsBack(u), s.holdsBack);
        EXPECT_EQ(u->pointsNow, s.pointsNow);
        EXPECT_EQ(u->member, QStringLiteral("1234"));
        EXPECT_EQ(u->pointsThen, QStringLiteral("2500"));
    }
}

TEST(UnknownRequest, TheQuestionShowsThePointsThenAndNow)
{
    // pointsNow is filled here, as after a matching lookup; the expected texts show it to the
    // right of the arrow.
    const UnknownRequest u{QStringLiteral("1234"), QStringLiteral("2500"), QStringLiteral("1300")};
    EXPECT_EQ(ResendQuestion(Resend::Settlement, u),
              QStringLiteral("직전 결제의 결과를 확인할 수 없었습니다.\r\n보유포인트 : 2500 → 1300\r\n다시 보내시겠습니까?"));
    EXPECT_EQ(ResendQuestion(Resend::Purchase, u),
              QStringLiteral("직전 포인트 구매의 결과를 확인할 수 없었습니다.\r\n보유포인트 : 2500 → 1300\r\n다시 보내시겠습니까?"));
}
