// The phrase list as it travels, and its load and save requests end to end.
#include "PhraseFixture.h"

using fakeshop::Reply;
using phrasetest::Blocks;
using phrasetest::PhraseTest;

// Covers the phrase list as text first, without a server: ParsePhraseList reads the blocks and
// PhraseListText writes them, each undoing the other as long as no phrase holds a tag. The
// PhraseTest cases then run LoadPhraseList and SavePhraseList against a fake server, whose replies
// must be set before the call. They check the fields sent, the result returned and the log
// entries, and where the line runs between an empty list and no list.
TEST(PhraseListText, ReadsTheBlocksOfAReply)
{
    struct Case {
        const char* name;
        QString reply;
        QStringList phrases;
    };
    const Case cases[] = {
        {"two blocks in order", "<text>A</text><text>B</text>", {"A", "B"}},
        {"empty reply", "", {}},
        {"no block", "목록없음", {}},
        {"text around and between blocks", "head<text>A</text> mid <text>B</text>tail", {"A", "B"}},
        {"unclosed block runs to the next", "<text>A<text>B</text>", {"A", "B"}},
        {"unclosed last block runs to the end", "<text>A</text><text>B tail", {"A", "B tail"}},
        {"empty block", "<text></text><text>B</text>", {"", "B"}},
        {"capital tags open nothing", "<TEXT>A</TEXT><Text>B</Text>", {}},
        {"capital closing tag does not close", "<text>A</TEXT>B", {"A</TEXT>B"}},
        {"line breaks kept", "<text>줄1\r\n줄2</text>", {"줄1\r\n줄2"}},
        {"closing tag alone", "</text>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tags match by exact case, and a block without its closing tag ends at the next opening
        // tag or at the end of the reply. Text outside blocks is dropped.
        EXPECT_EQ(phrases::ParsePhraseList(c.reply), c.phrases);
    }
}

TEST(PhraseListText, WritesTheBlocksBackToBack)
{
    EXPECT_EQ(phrases::PhraseListText({}), QString());
    EXPECT_EQ(phrases::PhraseListText({"A", "B"}), "<text>A</text><text>B</text>");
    // Empty and blank phrases keep their blocks, so the number and order of phrases survive the
    // trip.
    EXPECT_EQ(phrases::PhraseListText({"", " "}), "<text></text><text> </text>");
    // Signs, line breaks and duplicates are written as they are, with no escaping in the text
    // itself.
    const QStringList odd = {"a&b=c%d+e", "줄1\r\n줄2", "같은", "같은"};
    EXPECT_EQ(phrases::ParsePhraseList(phrases::PhraseListText(odd)), odd);
    // A phrase holding a tag does not come back as it went.
    EXPECT_NE(phrases::ParsePhraseList(phrases::PhraseListText({"x<text>y"})), QStringList({"x<text>y"}));
}

TEST_F(PhraseTest, LoadAndSaveSendTheChannelWordAndLogUnderTheirNames)
{
    server.reply("/program/commentloading.php", Blocks({"A", "B"}));
    server.reply("/program/commentsave.php", "저장완료");
    const auto list = phrases::LoadPhraseList("frmCommentLoading", "포장");
    // The list is dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, QStringList({"A", "B"}));
    EXPECT_TRUE(phrases::SavePhraseList("frmComment", "포장", *list));

    const auto load = server.last("/program/commentloading.php");
    EXPECT_EQ(load.body, "ID=shop&PassWord=pw1234&selectText=포장");
    const auto save = server.last("/program/commentsave.php");
    // The whole body is compared, so field names and their order count too. The list travels as
    // one field, the last.
    EXPECT_EQ(save.body, "ID=shop&PassWord=pw1234&selectText=포장&commentText=<text>A</text><text>B</text>");

    const QStringList main = mainLog();
    // One main log entry for each request, in the order they were made.
    ASSERT_EQ(main.size(), 2);
    // The entry joins address and body without a separator and shows the password as ****, though
    // the body sent above carries the real one.
    EXPECT_EQ(main[0], "Load_상용구() ... " + server.url("/program/commentloading.php") +
                           "ID=shop&PassWord=****&selectText=포장");
    EXPECT_EQ(main[1], "Save_상용구() ... " + server.url("/program/commentsave.php") +
                           "ID=shop&PassWord=****&selectText=포장&commentText=<text>A</text><text>B</text>");
    const QStringList xml = xmlLog();
    EXPECT_TRUE(xml.contains("Load_상용구() ... ResponseStr:\r\n<text>A</text><text>B</text>"));
    EXPECT_TRUE(xml.contains("Save_상용구() ... ResponseStr:\r\n저장완료"));
}

TEST_F(PhraseTest, APhraseArrivesWholeWithItsSignsAndLineBreaks)
{
    server.reply("/program/commentsave.php", "ok");
    const QString phrase = "a&b=c%d 50%\r\n둘째 줄+끝";
    ASSERT_TRUE(phrases::SavePhraseList("frmComment", "배달", {phrase, "B"}));
    // Reads the parsed form as well as sending it: an "&" or "=" inside the phrase must not split
    // commentText into further fields.
    const auto save = server.last("/program/commentsave.php");
    EXPECT_EQ(save.form.value("selectText"), "배달");
    // "+" in a raw value reaches the server as a blank, as every request's values do.
    EXPECT_EQ(save.form.value("commentText"), "<text>a&b=c%d 50%\r\n둘째 줄 끝</text><text>B</text>");
}

TEST_F(PhraseTest, AnEmptyListIsSentAsAnEmptyText)
{
    server.reply("/program/commentsave.php", "ok");
    ASSERT_TRUE(phrases::SavePhraseList("frmComment", "예약", {}));
    // The field is still sent with nothing after it, which is how deleting the last phrase reaches
    // the server.
    EXPECT_TRUE(server.last("/program/commentsave.php").body.endsWith("&selectText=예약&commentText="));
}

TEST_F(PhraseTest, NoCompleteReplyIsNoListWhileAnEmptyReplyIsAnEmptyList)
{
    // Set before the table runs, because the hanging reply ends only when the request stops
    // waiting.
    shortWait();
    struct Case {
        const char* name;
        Reply reply;
        // An empty list means a complete reply without blocks; nullopt means no usable reply.
        // Callers can tell an empty category from a failed load by this.
        std::optional<QStringList> list;
        std::optional<QString> replyLine;   // what the reply lines show after "ResponseStr"
    };
    // The status and completeness of a reply decide before its text does: the 500 page and the
    // truncated reply both hold text blocks, yet neither gives a list. The garbage bytes carry an
    // explicit length of 9 because a zero byte sits among them and would otherwise end the array
    // early.
    const Case cases[] = {
        {"empty reply", Reply(""), QStringList(), QStringLiteral(":\r\n")},
        {"refusal text", Reply("로그인 실패"), QStringList(), QStringLiteral(":\r\n로그인 실패")},
        {"garbage", Reply::Bytes(QByteArray("\xff\xfe<te\0xt>", 9)), QStringList(), std::nullopt},
        // An error page is no answer: the reply lines show what came and its status, as every
        // request's do.
        {"server error page", Reply(500, "<text>error</text>"), std::nullopt,
         QStringLiteral(" (500):\r\n<text>error</text>")},
        {"not found page", Reply(404, ""), std::nullopt, QStringLiteral(" (404):\r\n")},
        {"closed", Reply::Close(), std::nullopt, QStringLiteral(":\r\n")},
        {"truncated", Reply::Drop("<text>A</text><text>B</text>"), std::nullopt, QStringLiteral(":\r\n")},
        {"hang", Reply::Hang(), std::nullopt, QStringLiteral(":\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply("/program/commentloading.php", c.reply);
        server.reply("/program/commentsave.php", c.reply);
        // Starts each case with no reply log, so an entry left by an earlier case cannot satisfy
        // the check below.
        QFile::remove(lib_misc::LogFilePath(QStringLiteral("_XmlHttp")));
        EXPECT_EQ(phrases::LoadPhraseList("frmCommentLoading", "포장"), c.list);
        // A save succeeds exactly when a load with the same reply gives a list. The reply's
        // wording is not judged, so the refusal text counts as an answer here too.
        EXPECT_EQ(phrases::SavePhraseList("frmComment", "포장", {"A"}), c.list.has_value());
        if (!c.replyLine) continue;
        // (Compared without the line break that ends an entry.)
        QStringList lines;
        // Both sides are trimmed, so an expected ":\r\n" with no text after it compares as an
        // entry ending in "ResponseStr:".
        for (const QString& l : testenv::LogEntries(testenv::ReadLog(QStringLiteral("_XmlHttp")))) lines << l.trimmed();
        for (const char* procedure : {"Load_상용구", "Save_상용구"})
            EXPECT_TRUE(lines.contains((QString::fromUtf8(procedure) + "() ... ResponseStr" + *c.replyLine).trimmed()))
                << procedure << ": " << lines.join("|").toStdString();
    }
}
