// The readers of the server's replies.
#include "core/Reply.h"
#include "core/TextScan.h"
#include "core/lib_misc.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

TEST(Reply, TaggedField)
{
    using S = FieldStanding;
    struct Case {
        QString text, name;
        std::optional<QString> value;
        FieldStanding standing;   // closed only where the value ends at its "]name"
    };
    const Case cases[] = {
        {"ordernum[12]ordernum", "ordernum", "12", S::Closed},
        {"a[]a", "a", "", S::Closed},
        {"x[1]xname[김 철수]namey[2]y", "name", "김 철수", S::Closed},
        {"a[1]a a[2]a", "a", "1", S::Closed},                   // the first occurrence
        {"a[1 a[2]a", "a", "1 ", S::Open},                      // no "]a" before the next "a[": up to it
        {"a[open to the end", "a", "open to the end", S::Open},
        {"YN[접수]Y", "YN", "접수]Y", S::Open},                  // cut inside the closer
        {"levelnum[5]levelnum", "num", "5]levelnum", S::Open},  // plain text: "num[" is found inside "levelnum["
        {"tel[010\r\n1234]tel", "tel", "010\r\n1234", S::Closed},
        {"nothing here", "a", std::nullopt, S::Missing},
        {"", "a", std::nullopt, S::Missing},
        {"a [1]a", "a", std::nullopt, S::Missing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaggedField(c.text, c.name), c.value) << c.text.toStdString();
        EXPECT_EQ(StandingOf(c.text, c.name), c.standing) << c.text.toStdString();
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

// The vector scans against QStringView's own search and plain loops, over texts of few letters (so
// matches and near-matches are many) and of every length around the 8- and 16-character steps.
TEST(Reply, TextScansFindWhatAPlainSearchFinds)
{
    const QString letters = QStringLiteral("ab<>/[]한");
    QRandomGenerator rng(361);
    auto randomText = [&](int size) {
        QString s;
        for (int i = 0; i < size; ++i) s += letters[int(rng.bounded(int(letters.size())))];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(int(rng.bounded(0, 70)));
        // Half the needles taken from the text itself, so that they are found at every place.
        auto needle = [&] {
            if (text.size() < 3 || rng.bounded(2) == 0) return randomText(int(rng.bounded(0, 6)));
            const int at = int(rng.bounded(int(text.size()) - 2));
            return text.mid(at, int(rng.bounded(3, 7)));
        };
        const QString a = needle(), b = needle();
        const qsizetype from = qsizetype(rng.bounded(-1, int(text.size()) + 3));
        const std::string what = text.toStdString() + " / " + a.toStdString() + " / " + b.toStdString() + " @" + std::to_string(from);

        ASSERT_EQ(FindText(text, a, from), QStringView(text).indexOf(a, from)) << what;

        const qsizetype x = from < 0 ? -1 : QStringView(text).indexOf(a, from);
        const qsizetype y = from < 0 ? -1 : QStringView(text).indexOf(b, from);
        textscan::Found either = textscan::FindEither(text, a, b, from);
        if (from >= 0) {
            const bool aFirst = x >= 0 && (y < 0 || x <= y);
            ASSERT_EQ(either.at, aFirst ? x : y) << what;
            ASSERT_EQ(either.which, x < 0 && y < 0 ? -1 : aFirst ? 0 : 1) << what;
        }

        const QString chars = a.left(3);
        qsizetype next = std::max<qsizetype>(from, 0);
        while (next < text.size() && !chars.contains(text[next])) ++next;
        ASSERT_EQ(textscan::NextOf(text, from, chars), chars.isEmpty() ? text.size() : std::min(next, text.size())) << what;

        const qsizetype pairs = std::min(a.size(), b.size());
        qsizetype pair = std::max<qsizetype>(from, 0);
        auto pairAt = [&](qsizetype i) {
            for (qsizetype j = 0; j < std::min<qsizetype>(pairs, 4); ++j)
                if (text[i] == a[j] && text[i + 1] == b[j]) return true;
            return false;
        };
        while (pair + 1 < text.size() && !pairAt(pair)) ++pair;
        ASSERT_EQ(textscan::NextOfPair(text, from, a, b), pair + 1 < text.size() ? pair : text.size()) << what;

        std::vector<qsizetype> opens, closes, wantOpens, wantCloses;
        textscan::Positions(text, u'[', u']', opens, closes);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'[') wantOpens.push_back(i);
            if (text[i] == u']') wantCloses.push_back(i);
        }
        ASSERT_EQ(opens, wantOpens) << what;
        ASSERT_EQ(closes, wantCloses) << what;
    }
}

// The blocks as the two scans of each block found them: the next opening tag, then the first
// closing tag within. Tags that overlap each other or the text's ends are where a single scan for
// either tag could go wrong.
TEST(Reply, BlocksFromOneScanAreTheBlocksOfTwo)
{
    auto reference = [](QStringView text, QStringView open, QStringView close) {
        QList<QStringView> blocks;
        if (text.isEmpty() || open.isEmpty()) return blocks;
        for (qsizetype at = text.indexOf(open); at >= 0;) {
            const qsizetype start = at + open.size();
            const qsizetype next = text.indexOf(open, start);
            QStringView block = text.mid(start, (next < 0 ? text.size() : next) - start);
            const qsizetype cut = close.isEmpty() ? -1 : block.indexOf(close);
            blocks.append(cut >= 0 ? block.left(cut) : block);
            at = next;
        }
        return blocks;
    };
    const QStringList pieces = {"<r>", "</r>", "<r", "r>", "</", "<", ">", "x", "한", "<r></r>", "<<r>>"};
    const std::pair<QString, QString> tags[] = {{"<r>", "</r>"}, {"<r>", "r>"}, {"</r>", "<r>"}, {"<", ">"},
                                                 {"<r>", ""},    {"r", "</r>"}, {"<r>", "<r>"}};
    QRandomGenerator rng(362);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int n = int(rng.bounded(0, 16));
        for (int i = 0; i < n; ++i) text += pieces[int(rng.bounded(int(pieces.size())))];
        for (const auto& [open, close] : tags) {
            const QList<QStringView> want = reference(text, open, close);
            const QList<QStringView> got = RecordBlockViews(text, open, close);
            ASSERT_EQ(got.size(), want.size()) << text.toStdString() << " " << open.toStdString() << close.toStdString();
            for (qsizetype i = 0; i < got.size(); ++i)
                ASSERT_TRUE(got[i].data() == want[i].data() && got[i].size() == want[i].size())
                    << text.toStdString() << " " << open.toStdString() << close.toStdString() << " block " << i;
        }
    }
}
