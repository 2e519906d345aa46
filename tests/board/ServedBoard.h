#pragma once
// A board test against the loopback fake shop: the logged-in shop, a sound folder with the alert
// sound, sounds recorded instead of played, a fixed clock, and readers of the day's logs without
// their time stamps.
#include "board/frmMain.h"
#include "core/ConfigFile.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/Sound.h"
#include "support/FakeShopServer.h"
#include "support/ReplyFields.h"
#include "support/TestEnv.h"
#include <QComboBox>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace boardtest {

// The list each channel's loader asks for: 0 takeout, 1 waiting, 2 delivery, 3 reservations.
inline const QString kListPath[4] = {QStringLiteral("/vbPHP/toorderloadtavrel.php"),
                                     QStringLiteral("/vbPHP/waitorderloadtavrel.php"),
                                     QStringLiteral("/vbPHP/deliveryorderloadtavrel.php"),
                                     QStringLiteral("/vbPHP/zzimorderload.php")};

// Pieces of a takeout list reply, written as the server writes them.
inline QString Group(const QString& field, const QStringList& options)
{
    QString s = QStringLiteral("<menubrr>\r\n<field>") + field + QStringLiteral("</field>\r\n");
    for (const QString& o : options)
        s += QStringLiteral("<submenu>") + o + QStringLiteral("</submenu>\r\n<subprice>+500원</subprice>\r\n");
    return s + QStringLiteral("</menubrr>\r\n");
}
inline QString Line(const QString& name, const QString& count, const QString& groups = QString())
{
    return QStringLiteral("<menuliner>\r\n<mnuname>") + name + QStringLiteral("</mnuname>\r\n<mnucount>") + count +
           QStringLiteral("</mnucount>\r\n<mnuprice>9000</mnuprice>\r\n") + groups + QStringLiteral("</menuliner>\r\n");
}
// A record's fields, names with their values, in order.
using Fields = replyfields::FieldList;
// A record of the given fields in the given order: name[value]name each.
inline QString Record(const Fields& fields)
{
    return QStringLiteral("<menubrrs>") + replyfields::Tagged(fields) + QStringLiteral("</menubrrs>");
}
// A record of the default fields with changes: a field given in `changes` replaces its default, a
// new one goes at the end.
inline QString RecordWith(Fields fields, const Fields& changes)
{
    return Record(replyfields::Changed(std::move(fields), changes));
}
// A takeout record with every field.
inline QString Order(const QString& num, const QString& daytimes, const QString& timeeffect, const QString& name,
                     const QString& phone, const QString& where, const QString& memo, const QString& menus)
{
    return Record({{"num", num}, {"daytimes", daytimes}, {"YN", "Y"}, {"timeeffect", timeeffect}, {"requestname", name},
                   {"phone", phone}, {"where", where}, {"memo", memo}, {"menus", menus}});
}
inline QString Counts(int all, int s = 0, int y = 0, int p = 0, int sb = 0, int f = 0)
{
    return QStringLiteral("allcount[%1]allcountscount[%2]scountycount[%3]ycountpcount[%4]pcountsbcount[%5]sbcount"
                          "fcount[%6]fcount")
        .arg(all).arg(s).arg(y).arg(p).arg(sb).arg(f);
}

// A list's row as the texts of all its columns, and a column as the texts of all its rows.
inline QStringList RowOf(const platform::ListView* l, int r)
{
    QStringList s;
    for (int c = 0; c < l->columnCount(); ++c) s << l->cell(r, c);
    return s;
}
inline QStringList ColumnOf(const platform::ListView* l, int c)
{
    QStringList s;
    for (int r = 0; r < l->rowCount(); ++r) s << l->cell(r, c);
    return s;
}
// A list holds exactly these rows, in this order.
inline void ExpectRows(const platform::ListView* l, const QList<QStringList>& rows)
{
    ASSERT_EQ(l->rowCount(), int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) EXPECT_EQ(RowOf(l, r), rows[r]) << l->objectName().toStdString() << " row " << r;
}
// The background and text colours of a list cell (invalid: the list's own).
inline QColor BackOf(const platform::ListView* l, int r, int c) { return l->cellBackColor(r, c); }
inline QColor TextOf(const platform::ListView* l, int r, int c) { return l->cellForeColor(r, c); }

// The ways the shop's server fails a poll or an action.
enum class Gone {
    Refused,     // nothing listens: the connection is refused
    Hangs,       // the request is taken and never answered (past short limits)
    ErrorPage,   // every request is answered with ErrorPage()
};
inline const char* NameOf(Gone g)
{
    switch (g) {
    case Gone::Refused: return "refused";
    case Gone::Hangs: return "hangs";
    default: return "error page";
    }
}
inline constexpr Gone kEveryGone[] = {Gone::Refused, Gone::Hangs, Gone::ErrorPage};

// An error page of the shop's web server: status 500 and a page that holds the words replies are
// judged by ("완료" as in "요청을 완료할 수 없습니다", "성공", "있음"), the alert mark and a field of
// every reply the board reads (switches, minutes, counts, a record of each list), so a board that
// read it as an answer would show it.
inline QString ErrorPageText()
{
    return QStringLiteral("<html><body><h1>500</h1><p>요청을 완료할 수 없습니다. 성공 여부를 알 수 있음.</p>[알림해라]"
                          "takeoutYN[N]takeoutYNTOTime[0]TOTimeWaitYN[N]WaitYNWaitYN2[N]WaitYN2WaitMinute[0]WaitMinute"
                          "DeliveryYN[N]DeliveryYNallcount[77]allcountscount[7]scount"
                          "<menubrrs>num[999]numphone[500]phonemenus[<menuliner><mnuname>오류</mnuname>"
                          "<mnucount>1</mnucount></menuliner>]menus</menubrrs></body></html>");
}
inline fakeshop::Reply ErrorPage() { return fakeshop::Reply(500, ErrorPageText()); }

// For its lifetime the shop's server fails every request in one way: the base URL points at a
// stand-in that refuses, hangs under short limits, or answers every path with the error page. The
// base URL comes back when it goes.
class ServerGone {
public:
    explicit ServerGone(Gone how) : m_saved(StartUp::g_BaseUrl)
    {
        platform::HttpLimits l;
        l.resolveMs = l.connectMs = l.sendMs = l.receiveMs = l.waitMs = 300;
        m_limits.emplace(l);
        m_server = std::make_unique<fakeshop::FakeShopServer>();
        if (how == Gone::Hangs) m_server->fallback([](const fakeshop::Request&) { return fakeshop::Reply::Hang(); });
        if (how == Gone::ErrorPage) m_server->fallback([](const fakeshop::Request&) { return ErrorPage(); });
        StartUp::g_BaseUrl = m_server->baseUrl();
        if (how == Gone::Refused) m_server->stop();   // nothing listens on its port any more
    }
    ~ServerGone()
    {
        m_server->stop();
        StartUp::g_BaseUrl = m_saved;
        platform::NoAnswerThisTurn::clear();
    }
    ServerGone(const ServerGone&) = delete;
    ServerGone& operator=(const ServerGone&) = delete;

    // What the stand-in got (nothing when it refuses).
    const fakeshop::FakeShopServer& server() const { return *m_server; }

private:
    QString m_saved;
    std::optional<platform::ScopedHttpLimits> m_limits;
    std::unique_ptr<fakeshop::FakeShopServer> m_server;
};

// Runs the loader of a channel: 0 takeout, 1 waiting, 2 delivery, 3 reservations.
inline void RunLoader(frmMain& b, int channel)
{
    switch (channel) {
    case 0: b.Load_포장(); break;
    case 1: b.Load_웨이팅(); break;
    case 2: b.Load_배달(); break;
    case 3: b.Load_예약(); break;
    default: break;
    }
}

// What the staff see of a channel apart from its tab, as pixels: the channel's panel (lists,
// grids, switches, preparation time) and its count strip. No text box holds the focus meanwhile,
// so no blinking cursor takes part.
struct ChannelLook {
    QImage panel, counts;
    bool operator==(const ChannelLook& o) const { return panel == o.panel && counts == o.counts; }
};
inline ChannelLook LookOf(frmMain& b, int channel)
{
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    return {b.picFrame[std::size_t(channel)]->grab().toImage(), b.picNum[std::size_t(channel)]->grab().toImage()};
}

// The caption of a channel's tab as Init_CMD writes it for a count.
inline QString TabCaption(int channel, int count)
{
    static const char* const words[4] = {"포  장", "웨이팅", "배  달", "예  약"};
    return QString::fromUtf8(words[channel]) + QStringLiteral("\r\n( %1 )").arg(count);
}

// A board in a temporary program folder with its configuration file and a fixed clock.
class BoardFixture : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 12, 10), QTime(15, 7, 45)); });
        StartUp::g_Settings = std::make_shared<lib_config::ConfigFile>();
        StartUp::g_Settings->LoadFile(path("Quenal.cfg"));
    }

    frmMain& board() { return platform::Forms::get<frmMain>(); }
    frmMain& load()
    {
        board().Load();
        return board();
    }
};

class ServedBoardTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        StartUp::g_BaseUrl = server.baseUrl();
        StartUp::g_ShopID = QStringLiteral("shop");
        StartUp::g_Password = QStringLiteral("pw1234");
        QDir(folder()).mkdir(QStringLiteral("sound"));
        StartUp::g_SoundFolder = path(QStringLiteral("sound"));
        testenv::WriteFile(path(QStringLiteral("sound/접수.wav")), QByteArray("RIFF"));
        platform::SetPlaySoundHookForTest([this](const QString& p) { played.push_back(p); });
        // A quiet shop until a test says otherwise.
        server.reply("/Admin/functioncheck.php", "takeoutYN[Y]takeoutYNTOTime[15]TOTime");
        server.reply("/vbPHP/toorderloadtavrel.php", Counts(0));
        server.reply("/vbPHP/waitorderloadtavrel.php", "allcount[0]allcount");
        server.reply("/vbPHP/deliveryorderloadtavrel.php", "allcount[0]allcount");
        server.reply("/vbPHP/zzimorderload.php", "목록없음");
    }
    void TearDown() override
    {
        platform::SetPlaySoundHookForTest({});
        ProgramTest::TearDown();
    }

    // Forgets what the server got and what was logged so far.
    void forget()
    {
        server.clearRequests();
        for (const QString& ch : {QString(), QStringLiteral("_WinHttp_1"), QStringLiteral("_XmlHttp")})
            QFile::remove(lib_misc::LogFilePath(ch));
        played.clear();
    }
    // The day's log of a channel with the time stamps taken off every line.
    QString plainLog(const QString& channel = QString()) const
    {
        const QStringList entries = testenv::LogEntries(testenv::ReadLog(channel));
        return entries.isEmpty() ? QString() : entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    QString url(const QString& p) const { return server.url(p); }

    fakeshop::FakeShopServer server;
    std::vector<QString> played;
};

// A board whose channel loaders run against a list reply of a test's choosing.
class ChannelTest : public ServedBoardTest {
protected:
    // Loads the board (its first load runs against a quiet shop), chooses the sort entry of the
    // takeout box (0 "남은시간순", 1 "주문순") without a reload, then runs the channel's loader
    // against the reply.
    frmMain& run(int channel, const fakeshop::Reply& reply, int sortEntry = 1)
    {
        frmMain& b = board();
        if (!b.isLoaded()) load();
        b.로딩중 = true;   // choosing the entry must not reload by itself
        b.cob순서[0]->setCurrentIndex(sortEntry);
        b.로딩중 = false;
        server.reply(kListPath[channel], reply);
        forget();
        RunLoader(b, channel);
        return b;
    }

    // A reply the loader must survive: the rows of L2(channel) it leaves.
    struct BadReply {
        const char* what;
        QString reply;
        int rows;
    };
    // Each bad reply after a good one: the channel's line list holds the reply's rows only, the
    // count poll still ran, nothing was logged as an error and the board's buttons are enabled.
    // Empty, garbage and a lone opening tag are always among them.
    void expectSaneAfterBadReplies(int channel, const QString& good, std::vector<BadReply> cases)
    {
        cases.insert(cases.begin(),
                     {{"empty", "", 0},
                      {"garbage", "<<>>]]allcount[[menubrrs>\x01\x02 ]menus personcount[<persontype>totalprice[", 0},
                      // A lone block is a reservation without fields; the other lists show no line.
                      {"an opening tag alone", "<menubrrs>", channel == 3 ? 1 : 0}});
        frmMain& b = board();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            run(channel, good);
            ASSERT_GT(b.L2[channel]->rowCount(), 0);
            run(channel, c.reply);
            EXPECT_EQ(b.L2[channel]->rowCount(), c.rows);
            EXPECT_EQ(server.count(kListPath[3]), channel == 3 ? 2 : 1);   // the count poll still ran
            EXPECT_FALSE(plainLog().contains("e)"));
            EXPECT_TRUE(b.CMD[5]->enabledFlag());
            EXPECT_TRUE(b.CMD[12]->enabledFlag());
        }
    }
};

} // namespace boardtest
