// Whether a detail load's reply is the order whole: the state word named, every field the window
// fills there and closed, optional fields closed where they stand, each menu line closed.
#include "takeout_delivery/WholeOrder.h"
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

using detail::OrderFields;
using detail::Wholeness;
using detail::WholeOrder;

// Runs a table of reply texts through WholeOrder and compares the full verdict for each: the
// fault, the field or menu line it is pinned on, and the wording for the log. The replies share
// one small field set and one complete menu line, so rows differ mainly in what is absent or where
// the text stops. Rows keep no state between them, so a new one can go anywhere in the table.
TEST(WholeOrder, TheFirstThingMissingOrCutShortKeepsAReplyFromBeingTheOrder)
{
    using F = Wholeness::Fault;
    // State field, required fields, optional fields: a reply without a is Missing, one without o
    // is whole. An empty b passes, while an empty YN does not.
    const OrderFields fields{"YN", {"a", "b"}, {"o"}};
    const QString line = "<menuliner><mnuname>김밥</mnuname></menuliner>\r\n";
    struct Case {
        const char* what;
        QString reply;
        F fault;
        QString field;
        int line;
        QString log;
    };
    // Several rows have more than one defect and pin which is reported: "YN[]YN b[2" also lacks a
    // and cuts b, yet EmptyState wins.
    const Case cases[] = {
        {"every field and two lines", "YN[S]YN a[1]a b[2]b o[3]o" + line + line, F::None, "", 0, ""},
        {"the optional field left out", "YN[S]YN a[1]a b[2]b" + line, F::None, "", 0, ""},
        {"no menu line: an order may have none", "YN[S]YN a[1]a b[]b", F::None, "", 0, ""},
        {"fields in another order", "b[2]b a[1]a YN[S]YN", F::None, "", 0, ""},
        {"an error page", "<html><body>점검 중입니다</body></html>", F::Missing, "YN", 0, "YN 없음"},
        {"an empty state word", "YN[]YN a[1]a b[2]b" + line, F::EmptyState, "YN", 0, "YN 비어 있음"},
        {"cut just after the state word", "YN[S", F::Open, "YN", 0, "YN 닫히지 않음"},
        {"cut after the state field", "YN[S]YN", F::Missing, "a", 0, "a 없음"},
        {"the first required field missing is named", "YN[S]YN o[3]o", F::Missing, "a", 0, "a 없음"},
        {"cut inside a value", "YN[S]YN a[1]a b[2", F::Open, "b", 0, "b 닫히지 않음"},
        {"cut inside the closer", "YN[S]YN a[1]a b[2]", F::Open, "b", 0, "b 닫히지 않음"},
        {"cut inside the optional field", "YN[S]YN a[1]a b[2]b o[3]", F::Open, "o", 0, "o 닫히지 않음"},
        {"cut inside the last menu line", "YN[S]YN a[1]a b[2]b" + line + "<menuliner><mnuname>라",
         F::OpenMenuLine, "", 2, "메뉴 줄 2 닫히지 않음"},
        {"the last closing marker missing", "YN[S]YN a[1]a b[2]b" + line + "<menuliner><mnuname>라면</mnuname>",
         F::OpenMenuLine, "", 2, "메뉴 줄 2 닫히지 않음"},
        {"a line whose close comes after the next line began", "YN[S]YN a[1]a b[2]b<menuliner>x" + line,
         F::OpenMenuLine, "", 1, "메뉴 줄 1 닫히지 않음"},
        {"the state comes first", "YN[]YN b[2", F::EmptyState, "YN", 0, "YN 비어 있음"},
        // What the window does not read may follow, but the reply ends where an element ends.
        {"a field the window does not read last", "YN[S]YN a[1]a b[2]b x[9]x\r\n", F::None, "", 0, ""},
        {"line breaks written as their escape words last", "YN[S]YN a[1]a b[2]b" + line + "!줄바꿈!!줄! !줄바꿈!",
         F::None, "", 0, ""},
        {"cut inside an escape word", "YN[S]YN a[1]a b[2]b" + line + "!줄바", F::CutEnd, "", 0, "응답 끝이 잘림"},
        {"cut inside a field the window does not read", "YN[S]YN a[1]a b[2]b x[9", F::CutEnd, "", 0, "응답 끝이 잘림"},
        {"cut inside its closer", "YN[S]YN a[1]a b[2]b x[9]", F::CutEnd, "", 0, "응답 끝이 잘림"},
        {"cut inside its name", "YN[S]YN a[1]a b[2]b mnu", F::CutEnd, "", 0, "응답 끝이 잘림"},
        {"cut inside a menu line's opening tag", "YN[S]YN a[1]a b[2]b" + line + "<menuli", F::CutEnd, "", 0,
         "응답 끝이 잘림"},
    };
    for (const Case& c : cases) {
        // The checks below are shared by the whole table, so a failure needs the row's name.
        SCOPED_TRACE(c.what);
        const Wholeness w = WholeOrder(c.reply, fields);
        EXPECT_EQ(w.fault, c.fault);
        EXPECT_EQ(w.whole(), c.fault == F::None);
        EXPECT_EQ(w.field, c.field);
        EXPECT_EQ(w.line, c.line);
        EXPECT_EQ(w.text(), c.log);
    }
}
