// Server text escaping and the order menu codec.
#include "core/StartUp.h"
#include "core/lib_MenuAdd.h"
#include "support/TestEnv.h"
#include <QRandomGenerator>

using namespace lib_MenuAdd;

namespace {
// Both line-break escapes decode to this pair, so "!줄!", which stands for a lone LF, does not come
// back as the single character it was made from.
const QString CRLF = QStringLiteral("\r\n");
// Both this full-width ampersand and the plain "&" encode to "!123!", and decoding yields this
// one.
const QString FWAMP = QString(QChar(0xFF06));
}

// Gives each test the same separator before it runs, because the token strings below are written
// out with it: one "◈" parts two fields, two open an option group and three open the next menu
// line.
class Codec : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the separator assigned after it is the one the test sees.
        ProgramTest::SetUp();
        StartUp::g_TokenSeparator = QStringLiteral("◈");
    }
};

TEST_F(Codec, MarkerWordsAreTheExactCharacters)
{
    // The expected words are spelled as UTF-16 code units, so this check does not depend on how
    // the compiler reads Korean literals in a source file, as the other tests do.
    EXPECT_EQ(QelEncodeAA("+"), QString::fromUtf16(u"\uD50C\uB78F\uB69C\u314B"));
    EXPECT_EQ(QelEncodeAA("\r\n"), QString::fromUtf16(u"!\uC904\uBC14\uAFC8!"));
    EXPECT_EQ(QelEncodeAA("\n"), QString::fromUtf16(u"!\uC904!"));
    EXPECT_EQ(QelDecodeAA("!123!"), QString::fromUtf16(u"\uFF06"));
}

TEST_F(Codec, QelEncodeAA)
{
    // The pair CR LF becomes one marker, while a CR with no LF directly after it stays: in
    // "\r\r\n" the first CR is kept and the other two characters turn into "!줄바꿈!".
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"plain 한글 text", "plain 한글 text"},
        {"a+b&c", "a플랏뚜ㅋb!123!c"},
        {"x" + FWAMP + "y", "x!123!y"},
        {"1\r\n2\n3", "1!줄바꿈!2!줄!3"},
        {"\r\r\n", "\r!줄바꿈!"},
        {"lone\rcr", "lone\rcr"},
        {"++&&\n\n", "플랏뚜ㅋ플랏뚜ㅋ!123!!123!!줄!!줄!"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(QelEncodeAA(in), out) << in.toStdString();
        // This holds because no marker word contains "+", either ampersand or a line feed, so a
        // second pass finds nothing to replace.
        EXPECT_EQ(QelEncodeAA(out), out) << "encoding is idempotent: " << in.toStdString();
    }
}

TEST_F(Codec, QelDecodeAA)
{
    // Plus has two spellings here: "ccdd!!" is accepted when decoding, though the encoder writes
    // only "플랏뚜ㅋ". A marker cut short, such as the final "플랏뚜", stays as plain text.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"no marker here + & \n", "no marker here + & \n"},
        {"a플랏뚜ㅋb!123!c", "a+b" + FWAMP + "c"},
        {"ccdd!!", "+"},
        {"1!줄바꿈!2!줄!3", "1" + CRLF + "2" + CRLF + "3"},
        {"lone\rcr", "lone\rcr"},
        // Order matters: "ccdd!!" takes the marks before "!123!" is looked for ...
        {"ccdd!!123!", "+123!"},
        // ... and "!123!" before "!줄!".
        {"!줄!123!", "!줄" + FWAMP},
        {"플랏뚜ㅋ플랏뚜", "+플랏뚜"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(QelDecodeAA(in), out) << in.toStdString();
}

namespace {
// The escapes as five whole-text replacements, one after the other: what the one-pass codec must give.
QString InTurn(QString s, const std::vector<std::pair<QString, QString>>& steps)
{
    // Each step works on the result of the one before it, so the order of the list decides which
    // escape wins a shared character.
    for (const auto& [find, with] : steps) s.replace(find, with);
    return s;
}
// CR LF has to come before the lone LF. The other way round, "\r\n" would end as "\r!줄!" instead
// of "!줄바꿈!".
const std::vector<std::pair<QString, QString>> kEncodeSteps = {
    {"+", "플랏뚜ㅋ"}, {"&", "!123!"}, {FWAMP, "!123!"}, {CRLF, "!줄바꿈!"}, {"\n", "!줄!"}};
// The last three escapes begin and end with "!", so one mark can belong to two of them and the
// earlier step takes it. With "!줄!" ahead of "!줄바꿈!", the text "!줄!줄바꿈!" would give a line break
// followed by "줄바꿈!".
const std::vector<std::pair<QString, QString>> kDecodeSteps = {
    {"ccdd!!", "+"}, {"플랏뚜ㅋ", "+"}, {"!123!", FWAMP}, {"!줄바꿈!", CRLF}, {"!줄!", CRLF}};
} // namespace

// Escapes that share a character are settled by the order of the replacements, whichever comes
// first in the text; texts made of escapes and their pieces give what the replacements in turn give.
TEST_F(Codec, OnePassGivesWhatTheReplacementsInTurnGive)
{
    const std::pair<QString, QString> shared[] = {
        {"!줄바꿈!123!", "!줄바꿈" + FWAMP},   // "!123!" goes before "!줄바꿈!" though it starts later
        {"!줄!줄바꿈!", "!줄" + CRLF},          // "!줄바꿈!" goes before "!줄!"
        {"!123!줄!", FWAMP + "줄!"},
        {"!123!123!", FWAMP + "123!"},          // one kind: left to right, without overlap
        {"!줄!줄!", CRLF + "줄!"},
        {"!줄!123!줄바꿈!", "!줄" + FWAMP + "줄바꿈!"},
        {"ccdd!!줄!", "+줄!"},
    };
    for (const auto& [in, out] : shared) {
        EXPECT_EQ(QelDecodeAA(in), out) << in.toStdString();
        // The reference is checked against hand-written results too, since the random rounds below
        // trust it as the expected answer.
        EXPECT_EQ(InTurn(in, kDecodeSteps), out) << "the reference itself: " << in.toStdString();
    }

    // Whole escapes are mixed with fragments that can join into one, such as "ccdd" followed by
    // "!!", or "!", "123" and "!". This produces overlaps that a list of complete markers alone
    // would miss.
    const QStringList pieces = {"ccdd!!", "플랏뚜ㅋ", "!123!", "!줄바꿈!", "!줄!", "!", "!!", "c", "ccdd", "dd!", "123",
                                "줄", "바꿈", "플랏", "뚜ㅋ", "\r", "\n", CRLF, "+", "&", FWAMP, "x", "한글"};
    // The fixed seed gives the same sequence of texts on each run, so a failing text can be
    // reproduced.
    QRandomGenerator rng(36);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // The upper bound is exclusive, so a text has one to eight pieces.
        const int n = int(rng.bounded(1, 9));
        for (int i = 0; i < n; ++i) text += pieces[int(rng.bounded(int(pieces.size())))];
        ASSERT_EQ(QelDecodeAA(text), InTurn(text, kDecodeSteps)) << text.toStdString();
        ASSERT_EQ(QelEncodeAA(text), InTurn(text, kEncodeSteps)) << text.toStdString();
    }
}

TEST_F(Codec, DecodeUndoesEncodeOnlyWithoutAmpersandsLoneLineFeedsAndMarkerWords)
{
    // Loss comes from two inputs sharing one output. For example, "a&b" encodes to "a!123!b", and
    // decoding cannot tell that from an encoded full-width ampersand.
    const std::pair<QString, QString> cases[] = {
        {"a+b\r\nc", "a+b\r\nc"},                // round trip
        {"a&b", "a" + FWAMP + "b"},               // "&" comes back full width
        {"a\nb", "a\r\nb"},                       // a lone LF comes back as CR LF
        {"\r\r\n", "\r\r\n"},                     // a lone CR passes both ways
        {"say !123! now", "say " + FWAMP + " now"},  // a marker word typed as text is decoded too
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(QelDecodeAA(QelEncodeAA(in)), out) << in.toStdString();
}

namespace {
// Builds MenuLineText as XML_Order writes it: one element per line.
QString Lines(std::initializer_list<QString> elements)
{
    QString s;
    // The last element gets a line break as well, so an expected text built here ends in CR LF.
    for (const QString& e : elements) s += e + CRLF;
    return s;
}
} // namespace

TEST_F(Codec, GoldenPairsConvertBothWays)
{
    struct Case {
        const char* name;
        QString tokens;
        QString text;
    };
    // The five leading fields are name, multiplier, quantity, unit price and total. The text has
    // no element for the unit price, so reading computes it: the first line gives 8000 / 2 = 4000.
    // The multiplier takes no part, as the line with x2 shows: 4500 / 3 = 1500.
    const Case cases[] = {
        {"one line, one option group",
         "N◈1◈2◈4000◈8000◈◈G◈a◈1500◈b◈0",
         Lines({"<menuliner>", "<mnuname>N ( x1 )</mnuname>", "<mnucount>2</mnucount>", "<mnuprice>8000</mnuprice>",
                "<menubrr>", "<field>G</field>", "<submenu>a</submenu>", "<subprice>+1,500원</subprice>",
                "<submenu>b</submenu>", "<subprice>+0원</subprice>", "</menubrr>", "</menuliner>"})},
        {"no option group", "김치찌개◈1◈1◈9000◈9000",
         Lines({"<menuliner>", "<mnuname>김치찌개 ( x1 )</mnuname>", "<mnucount>1</mnucount>",
                "<mnuprice>9000</mnuprice>", "</menuliner>"})},
        {"two lines, two groups, a group without options",
         "A◈2◈3◈1500◈4500◈◈맵기◈보통◈0◈◈추가◈치즈◈1000◈계란◈500◈◈포장◈◈◈B◈1◈1◈1234567◈1234567",
         Lines({"<menuliner>", "<mnuname>A ( x2 )</mnuname>", "<mnucount>3</mnucount>", "<mnuprice>4500</mnuprice>",
                "<menubrr>", "<field>맵기</field>", "<submenu>보통</submenu>", "<subprice>+0원</subprice>", "</menubrr>",
                "<menubrr>", "<field>추가</field>", "<submenu>치즈</submenu>", "<subprice>+1,000원</subprice>",
                "<submenu>계란</submenu>", "<subprice>+500원</subprice>", "</menubrr>", "<menubrr>",
                "<field>포장</field>", "</menubrr>", "</menuliner>", "<menuliner>", "<mnuname>B ( x1 )</mnuname>",
                "<mnucount>1</mnucount>", "<mnuprice>1234567</mnuprice>", "</menuliner>"})},
        {"empty order", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XML_Order(c.tokens), c.text);
        EXPECT_EQ(TOKEN_Order(c.text), c.tokens);
        // An empty order must come back as an optional holding an empty string, not as nullopt,
        // which the tests further down reserve for malformed input.
        EXPECT_EQ(TryXML_Order(c.tokens), std::optional<QString>(c.text));
        EXPECT_EQ(TryTOKEN_Order(c.text), std::optional<QString>(c.tokens));
        // The function of the same name in lib_misc has to agree with the one tested above.
        EXPECT_EQ(lib_misc::TOKEN_Order(c.text), c.tokens);
    }
}

TEST_F(Codec, TokensToTextAndBackIsNotExactOutsideTheCanonicalForm)
{
    // A canonical record has a unit price equal to total / quantity: 12000 / 2 = 6000 replaces the
    // 9999 given. In the last case the text reads "A ( x3 ) B ( x1 )"; the first suffix is taken
    // as the multiplier and the written one is left in the name.
    const std::pair<QString, QString> cases[] = {
        // The unit price is recomputed as total / quantity.
        {"A◈1◈3◈3000◈10000", "A◈1◈3◈3333.33333333333◈10000"},
        {"A◈1◈2◈9999◈12000", "A◈1◈2◈6000◈12000"},
        // A fractional option price comes back whole; a grouped one plain.
        {"A◈1◈1◈100◈100◈◈G◈o◈1500.5◈p◈2,500", "A◈1◈1◈100◈100◈◈G◈o◈1501◈p◈2500"},
        // Marker words come back decoded.
        {"A플랏뚜ㅋ!123!◈1◈1◈100◈100", "A+" + FWAMP + "◈1◈1◈100◈100"},
        // A name holding the suffix loses it, and its number becomes the multiplier.
        {"A ( x3 ) B◈1◈1◈100◈100", "A B ( x1 )◈3◈1◈100◈100"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TOKEN_Order(XML_Order(in)), out) << in.toStdString();
}

TEST_F(Codec, TextToTokensReadsLooseServerText)
{
    struct Case {
        const char* name;
        QString text;
        QString tokens;
    };
    // Quantity and total are parsed for the division but copied out unchanged: " 2 " and "1,000"
    // give 500 while keeping their space and comma. Option prices are normalised instead, so "+
    // 1,500 원" becomes 1500. Without a suffix holding digits the multiplier is 1, and it does not
    // carry over from the line before.
    const Case cases[] = {
        {"other tags and spacing between elements",
         "<order no=1>\n <menuliner> <x/><mnuname>N</mnuname>\t<mnucount>2</mnucount><note>hi</note>"
         "<mnuprice>8000</mnuprice> <menubrr><field>G</field><submenu>a</submenu><subprice>+ 1,500 원</subprice>"
         "</menubrr></menuliner>trailer",
         "N◈1◈2◈4000◈8000◈◈G◈a◈1500"},
        {"multiplier of each line read from that line alone",
         "<menuliner><mnuname>A ( x3 )</mnuname><mnucount>1</mnucount><mnuprice>10</mnuprice></menuliner>"
         "<menuliner><mnuname>B</mnuname><mnucount>1</mnucount><mnuprice>20</mnuprice></menuliner>",
         "A◈3◈1◈10◈10◈◈◈B◈1◈1◈20◈20"},
        {"the suffix is taken from the middle of a name too",
         "<menuliner><mnuname>A ( x2 ) B</mnuname><mnucount>1</mnucount><mnuprice>10</mnuprice></menuliner>",
         "A B◈2◈1◈10◈10"},
        {"empty multiplier stays in the name",
         "<menuliner><mnuname>A ( x )</mnuname><mnucount>2</mnucount><mnuprice>10</mnuprice></menuliner>",
         "A ( x )◈1◈2◈5◈10"},
        {"escaped text is decoded per line",
         "<menuliner><mnuname>A플랏뚜ㅋB!줄!C</mnuname><mnucount>1</mnucount><mnuprice>10</mnuprice>"
         "<menubrr><field>메모!123!</field></menubrr></menuliner>",
         "A+B\r\nC◈1◈1◈10◈10◈◈메모" + FWAMP},
        {"quantity and total kept as written", "<menuliner><mnuname>A</mnuname><mnucount> 2 </mnucount>"
         "<mnuprice>1,000</mnuprice></menuliner>",
         "A◈1◈ 2 ◈500◈1,000"},
        {"a line without a name", "<menuliner><mnucount>1</mnucount><mnuprice>10</mnuprice></menuliner>",
         "◈1◈1◈10◈10"},
        {"a line whose closing tag is missing ends at the next line",
         "<menuliner><mnuname>A</mnuname><mnucount>1</mnucount><mnuprice>10</mnuprice>"
         "<menuliner><mnuname>B</mnuname><mnucount>2</mnucount><mnuprice>30</mnuprice></menuliner>",
         "A◈1◈1◈10◈10◈◈◈B◈1◈2◈15◈30"},
        {"no menu line at all", "<menubrr><field>x</field></menubrr>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TryTOKEN_Order(c.text), std::optional<QString>(c.tokens));
    }
    // And written back in the canonical layout.
    EXPECT_EQ(XML_Order(TOKEN_Order(cases[0].text)),
              Lines({"<menuliner>", "<mnuname>N ( x1 )</mnuname>", "<mnucount>2</mnucount>", "<mnuprice>8000</mnuprice>",
                     "<menubrr>", "<field>G</field>", "<submenu>a</submenu>", "<subprice>+1,500원</subprice>",
                     "</menubrr>", "</menuliner>"}));
}

TEST_F(Codec, MalformedTextGivesNoOrderAndIsToldApartFromAnEmptyOne)
{
    // A valid line placed before a bad one shows that a single bad line rejects the whole text,
    // with no partial order returned.
    const QString good = "<menuliner><mnuname>A</mnuname><mnucount>1</mnucount><mnuprice>10</mnuprice></menuliner>";
    // Quantity and total must both be numbers, and the quantity must not be 0 because the total is
    // divided by it. Each option needs its own price, and a group needs its title, while a missing
    // name is accepted by the test above.
    const std::pair<const char*, QString> cases[] = {
        {"no <mnucount>", "<menuliner><mnuname>A</mnuname><mnuprice>10</mnuprice></menuliner>"},
        {"no <mnuprice>", "<menuliner><mnuname>A</mnuname><mnucount>1</mnucount></menuliner>"},
        {"quantity not a number", "<menuliner><mnucount>two</mnucount><mnuprice>10</mnuprice></menuliner>"},
        {"total empty", "<menuliner><mnucount>1</mnucount><mnuprice></mnuprice></menuliner>"},
        {"quantity empty", "<menuliner><mnucount></mnucount><mnuprice>10</mnuprice></menuliner>"},
        {"total not a number", "<menuliner><mnucount>1</mnucount><mnuprice>만원</mnuprice></menuliner>"},
        {"quantity without its closing tag", "<menuliner><mnucount>1<mnuprice>10</mnuprice></menuliner>"},
        {"quantity 0", "<menuliner><mnucount>0</mnucount><mnuprice>10</mnuprice></menuliner>"},
        {"quantity 0 in a later line", good + "<menuliner><mnucount>0</mnucount><mnuprice>0</mnuprice></menuliner>"},
        {"option group without <field>",
         "<menuliner><mnucount>1</mnucount><mnuprice>10</mnuprice><menubrr><submenu>a</submenu>"
         "<subprice>1</subprice></menubrr></menuliner>"},
        {"fewer prices than options",
         "<menuliner><mnucount>1</mnucount><mnuprice>10</mnuprice><menubrr><field>G</field><submenu>a</submenu>"
         "<subprice>1</subprice><submenu>b</submenu></menubrr></menuliner>"},
        {"opened and never closed", "<menuliner><mnuname>A<mnucount>1<mnuprice>10<menubrr><field>G"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Qt treats a null and an empty string as equal, so this line cannot tell failure from an
        // empty order; the optional checked next can.
        EXPECT_EQ(TOKEN_Order(text), QString());
        EXPECT_EQ(TryTOKEN_Order(text), std::nullopt);
    }
    EXPECT_EQ(TryTOKEN_Order(""), std::optional<QString>(""));
    // Text with no menu line counts as an empty order, not as a malformed one.
    EXPECT_EQ(TryTOKEN_Order("목록없음"), std::optional<QString>(""));
}

TEST_F(Codec, MalformedTokensGiveNoTextAndAreToldApartFromAnEmptyOrder)
{
    // A line needs its five leading fields, and a group is a title followed by option and price
    // pairs, so its field count must be odd: "G◈a◈100◈b" has four and fails.
    const std::pair<const char*, QString> cases[] = {
        {"four fields in group 0", "A◈1◈2◈4000"},
        {"a later line short of fields", "A◈1◈1◈1◈1◈◈◈B◈1◈1"},
        {"last option without a price", "A◈1◈1◈1◈1◈◈G◈a◈100◈b"},
        {"option group title only, then one field", "A◈1◈1◈1◈1◈◈G◈a"},
        {"an empty line", "◈◈◈A◈1◈1◈1◈1"},
        {"an empty option group", "A◈1◈1◈1◈1◈◈◈◈"},
    };
    for (const auto& [name, tokens] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(XML_Order(tokens), QString());
        EXPECT_EQ(TryXML_Order(tokens), std::nullopt);
    }
    // A price that is present but empty is still a field: the trailing "◈" after "b" in the next
    // check yields "+원" rather than an error.
    EXPECT_EQ(TryXML_Order(""), std::optional<QString>(""));
    // Prices that are not numbers are written as they are.
    EXPECT_TRUE(XML_Order("A◈1◈1◈1◈1◈◈G◈a◈무료◈b◈").contains("<subprice>+무료원</subprice>\r\n<submenu>b</submenu>\r\n"
                                                            "<subprice>+원</subprice>"));
}

TEST_F(Codec, BadInputNeverBreaksTheCodec)
{
    QRandomGenerator gen(11);
    QByteArray random(256 * 1024, '\0');
    for (char& c : random) c = char(gen.bounded(256));
    QString unclosed;
    // Even rounds open a menu line and odd rounds an option group, 100,000 of each, and none of
    // the tags is closed. A search for a closing tag therefore finds none anywhere in the text.
    for (int i = 0; i < 200000; ++i) unclosed += (i % 2) ? "<menubrr><field>" : "<menuliner><mnucount>1<mnuprice>2";
    // Here the quantity and total are complete, but neither the line nor its 100,000 groups are
    // closed, so the line can still be read, unlike the input above.
    QString manyGroups = "<menuliner><mnucount>1</mnucount><mnuprice>2</mnuprice>";
    for (int i = 0; i < 100000; ++i) manyGroups += "<menubrr><field>g</field><submenu>s</submenu><subprice>+1원</subprice>";
    // The last input is about 1.9 million "<" characters, of which only the final one begins a
    // real tag. The invalid bytes in the second become replacement characters in fromUtf8.
    const QString inputs[] = {
        QString::fromUtf8(random),
        QString::fromUtf8("\xff\xfe<menuliner>\xc3(<mnucount>1</mnucount><mnuprice>\xe2\x82</mnuprice>"),
        unclosed,
        manyGroups,
        QString(20 * 1024 * 1024 / 11, QChar('<')) + "menuliner>",
    };
    // Results are dropped because the point is that each call returns, whichever direction the
    // input was meant for.
    for (const QString& in : inputs) {
        (void)TOKEN_Order(in);
        (void)XML_Order(in);
        (void)QelDecodeAA(in);
        (void)QelEncodeAA(in);
    }
    EXPECT_EQ(TOKEN_Order(unclosed), QString());
    // A reply of 20 MB of orders converts whole, both ways.
    const QString line = "<menuliner>\r\n<mnuname>김치찌개 ( x1 )</mnuname>\r\n<mnucount>2</mnucount>\r\n"
                         "<mnuprice>18000</mnuprice>\r\n<menubrr>\r\n<field>추가</field>\r\n<submenu>치즈</submenu>\r\n"
                         "<subprice>+1,000원</subprice>\r\n</menubrr>\r\n</menuliner>\r\n";
    // The size is measured in UTF-8 bytes, where Korean letters take three each, and the extra
    // line carries the total past 20 MB.
    const qsizetype lines = 20 * 1024 * 1024 / line.toUtf8().size() + 1;
    const QString big = line.repeated(lines);
    const QString tokens = TOKEN_Order(big);
    // The separator stands between lines only, so there is one fewer than there are lines.
    EXPECT_EQ(tokens.count("◈◈◈"), lines - 1);
    EXPECT_TRUE(tokens.startsWith("김치찌개◈1◈2◈9000◈18000◈◈추가◈치즈◈1000◈◈◈김치찌개"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of this size.
    EXPECT_TRUE(XML_Order(tokens) == big);
    // Many groups that are never closed still convert: each runs to the next one.
    EXPECT_TRUE(TOKEN_Order(manyGroups).startsWith("◈1◈1◈2◈2◈◈g◈s◈1◈◈g◈s◈1"));
    EXPECT_EQ(log(""), QString());  // nothing of this is an error worth a line
}

// The decoding over a view into a kept buffer, as the readers use it: texts long enough for the
// scan's 8- and 16-character steps, escapes at every place around them, and one buffer for all
// (what the last text left in it never shows in the next).
TEST_F(Codec, DecodingIntoAKeptBufferGivesWhatTheReplacementsInTurnGive)
{
    const QStringList pieces = {"ccdd!!", "플랏뚜ㅋ", "!123!", "!줄바꿈!", "!줄!", "!", "c", "플", "!1", "!줄", "x", "한글 ", "<a>"};
    QRandomGenerator rng(363);
    // Declared outside the loop so that each round starts with whatever the previous one left in
    // it.
    QString buffer;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // Zero pieces is possible here, which covers the empty text; the largest count is 23.
        const int n = int(rng.bounded(0, 24));
        for (int i = 0; i < n; ++i) text += pieces[int(rng.bounded(int(pieces.size())))];
        const QString want = InTurn(text, kDecodeSteps);
        // The result may point into the text or into the buffer, so both must stay alive and
        // unchanged while the view is read. The next round reuses the buffer, hence the comparison
        // is made at once.
        const QStringView got = QelDecodeAA(QStringView(text), buffer);
        ASSERT_EQ(got.toString(), want) << text.toStdString();
        // The text itself when nothing was decoded: no copy.
        if (want == text && !text.isEmpty()) {
            // Equal content proves that nothing was decoded, since each escape is longer than what
            // replaces it. The view must then start at the original characters. Empty text is left
            // out of this pointer check.
            ASSERT_EQ(got.data(), text.constData()) << text.toStdString();
        }
        ASSERT_EQ(QelDecodeAA(text), want) << text.toStdString();
    }
}

// What the readers rely on to read a decoded record's fields without decoding them again: what
// the decoding gives holds no escape, so decoding it again changes nothing.
TEST_F(Codec, DecodingADecodedTextChangesNothing)
{
    // Fragments are included to see whether leftovers could join into a new escape. They cannot,
    // because a replacement puts "+", the full-width ampersand or CR LF between them, and no
    // escape contains those characters: "ccdd!!123!" gives "+123!", which holds no marker.
    const QStringList pieces = {"ccdd!!", "플랏뚜ㅋ", "!123!", "!줄바꿈!", "!줄!", "!", "!!", "c", "cc", "ccdd", "dd!", "123",
                                "줄", "바꿈", "플랏", "뚜ㅋ", "!1", "!줄", "\r", "\n", "+", "&", "x"};
    QRandomGenerator rng(364);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int n = int(rng.bounded(1, 12));
        for (int i = 0; i < n; ++i) text += pieces[int(rng.bounded(int(pieces.size())))];
        const QString once = QelDecodeAA(text);
        ASSERT_EQ(QelDecodeAA(once), once) << text.toStdString();
    }
}
