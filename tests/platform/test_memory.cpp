// When the board hands memory back: only after its lists fell by thousands of rows from the most
// they held since the last time, never on every poll.
#include "platform/Memory.h"
#include <gtest/gtest.h>
#include <vector>

TEST(ShrinkWatch, TellsOnceAfterABigDropFromTheMostSinceItLastTold)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> sizes;
        std::vector<bool> told;
    };
    const Case cases[] = {
        {"short lists stay short", {250, 240, 260, 250}, {false, false, false, false}},
        {"a long list goes short once", {250, 50000, 250, 250, 260}, {false, false, true, false, false}},
        {"a drop by less than the step", {3000, 1200, 1001}, {false, false, false}},
        {"exactly the step", {3000, 1000}, {false, true}},
        {"growing in steps, then short", {250, 1500, 2500, 250}, {false, false, false, true}},
        {"long again after a drop", {50000, 250, 40000, 300}, {false, true, false, true}},
        {"empty lists after a long one", {20000, 0, 0}, {false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ShrinkWatch watch(2000);
        for (std::size_t i = 0; i < c.sizes.size(); ++i) EXPECT_EQ(watch.shrank(c.sizes[i]), c.told[i]) << "at " << i;
    }
}
