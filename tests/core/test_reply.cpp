// The readers of the server's replies.
#include "core/Reply.h"
#include "core/lib_misc.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

TEST(Reply, TaggedField)
{
    struct Case {
        QString text, name;
        std::optional<QString> value;
    };
    const Case cases[] = {
        {"ordernum[12]ordernum", "ordernum", "12"},
        {"a[]a", "a", ""},
        {"x[1]xname[김 철수]namey[2]y", "name", "김 철수"},
        {"a[1]a a[2]a", "a", "1"},                          // the first occurrence
        {"a[1 a[2]a", "a", "1 "},                           // no "]a" before the next "a[": up to it
        {"a[open to the end", "a", "open to the end"},
        {"levelnum[5]levelnum", "num", "5]levelnum"},       // plain text: "num[" is found inside "levelnum["
        {"tel[010\r\n1234]tel", "tel", "010\r\n1234"},
        {"nothing here", "a", std::nullopt},
        {"", "a", std::nullopt},
        {"a [1]a", "a", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaggedField(c.text, c.name), c.value) << c.text.toStdString();
        // The record read once for all its fields gives the same, the first occurrence included.
        EXPECT_EQ(TaggedRecord(c.text).field(c.name), c.value) << "indexed: " << c.text.toStdString();
    }
}

// Records made of names, brackets and values: the indexed record answers every name as
// TaggedField does over the whole text.
TEST(Reply, TaggedRecordReadsEveryFieldAsTaggedFieldDoes)
{
    const QStringList pieces = {"num", "levelnum", "day", "daytimes", "[", "]", "]num", "]day", "a", "[]", "12", " ", "한글", "!줄바꿈!"};
    const QStringList names = {"num", "day", "daytimes", "levelnum", "a", "m", ""};
    QRandomGenerator rng(29);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        const int n = int(rng.bounded(0, 14));
        for (int i = 0; i < n; ++i) text += pieces[int(rng.bounded(int(pieces.size())))];
        const TaggedRecord record(text);
        for (const QString& name : names) ASSERT_EQ(record.field(name), TaggedField(text, name)) << text.toStdString() << " / " << name.toStdString();
    }
}

TEST(Reply, RecordBlocksFollowTheOpeningTags)
{
    struct Case {
        QString text;
        QStringList blocks;
    };
    const Case cases[] = {
        {"", {}},
        {"목록없음", {}},
        {"<r>1</r><r>2</r>", {"1", "2"}},
        {"head<r>1</r>mid<r>2</r>tail", {"1", "2"}},
        {"<r>1<r>2</r>", {"1", "2"}},           // a block without its closing tag ends at the next one
        {"<r>1</r>x</r>", {"1"}},               // cut before the first closing tag
        {"<r>a</r><r>", {"a", ""}},
        {"<r><r></r>", {"", ""}},
        {"</r><r>b", {"b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordBlocks(c.text, "<r>", "</r>"), c.blocks) << c.text.toStdString();
        // As many blocks as the count of opening tags that loops run over.
        EXPECT_EQ(RecordBlocks(c.text, "<r>", "</r>").size(), std::max(0, lib_misc::ToLong(lib_misc::CountOf(c.text, "<r>"))))
            << c.text.toStdString();
    }
    EXPECT_EQ(RecordBlocks("<r>1</r>", "", "</r>"), QStringList());
}

TEST(Reply, ResultMarker)
{
    EXPECT_TRUE(ResultMarker("로그인 성공!", "성공"));
    EXPECT_TRUE(ResultMarker("a[알림해라]b", "[알림해라]"));
    EXPECT_FALSE(ResultMarker("실패", "성공"));
    EXPECT_FALSE(ResultMarker("", "성공"));
}

TEST(Reply, BadRepliesGiveNoValueOrFewerBlocksNeverAHang)
{
    QRandomGenerator gen(5);
    QByteArray random(1024 * 1024, '\0');
    for (char& c : random) c = char(gen.bounded(256));
    const QString noise = QString::fromUtf8(random);
    // Tags opened and never closed, many times over: a rescan per block would never finish.
    QString unclosed;
    unclosed.reserve(20 * 1024 * 1024);
    while (unclosed.size() < 20 * 1024 * 1024) unclosed += "<menubrrs>ordernum[1";
    const QString invalid = QString::fromUtf8("\xff<r>\xc3(</r>ordernum[\xe2\x82]ordernum");

    EXPECT_EQ(RecordBlocks(unclosed, "<menubrrs>", "</menubrrs>").size(), unclosed.count("<menubrrs>"));
    EXPECT_EQ(TaggedField(unclosed, "ordernum"), "1<menubrrs>");
    EXPECT_EQ(TaggedField(unclosed, "missing"), std::nullopt);
    (void)RecordBlocks(noise, "<menubrrs>", "</menubrrs>");
    (void)TaggedField(noise, "ordernum");
    EXPECT_EQ(RecordBlocks(invalid, "<r>", "</r>").size(), 1);
    EXPECT_TRUE(TaggedField(invalid, "ordernum").has_value());
}
