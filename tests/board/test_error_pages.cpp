// One table over the console's request families: each row opens its window on answered requests,
// as its own folder's fixture does, then sends the one request under test, which the server
// answers with an error page (status 500, an HTML body holding "완료", "성공" and "있음") or does
// not answer at all (the connection closed); a detail window's load is also answered with its
// order cut short just after the state word (a 200 from a server that failed while writing). The
// staff must not tell these apart: the same messages, nothing said or shown as done, the window
// still open, and everything it showed and everything typed as before, but for what the row says
// no answer changes.
#include "ServedBoard.h"
#include "members/ServedRegistration.h"
#include "points/ServedPointSell.h"
#include "points/ServedPoints.h"
#include "takeout_delivery/CutReplies.h"
#include "takeout_delivery/DeliveryReplies.h"
#include "takeout_delivery/PickerDriver.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include "core/lib_INI.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/frmWaitEdit.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gmock/gmock.h>
#include <functional>
#include <map>
#include <string>

using fakeshop::Reply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Matcher;

namespace {

const QString kNoAnswer = QStringLiteral("error! 재시도해주세요.");
// The code requests' own failure message, without the full stop.
const QString kCodeFailed = QStringLiteral("error! 재시도해주세요");

// What the staff read when a request went through: none may follow a request without an answer.
bool IsDoneText(const QString& text)
{
    for (const char* done : {"상태변경완료!", "수정완료!", "적립완료!", "생성완료!", "구매완료", "변경되었습니다.",
                             // a point-use or sign-up code taken as sent before
                             "이미 전송내역이 있습니다.",
                             // points offered for an order taken as finished
                             "적립을 하시겠습니까?"})
        if (text.startsWith(QString::fromUtf8(done))) return true;
    return false;
}

// After money was sent without an answer the window says that the result is unknown: neither
// done nor a plain "try again", which could pay twice.
MATCHER(TellsTheResultIsUnknown, "says the result is not known")
{
    return !arg.isEmpty() && !arg.contains(QStringLiteral("재시도")) && !IsDoneText(arg);
}

// ---- what a window shows ----

// One control as the staff see it.
struct Shown {
    QString value;   // its text, choice, tick or rows
    bool hidden = false;
    bool enabled = true;
    bool operator==(const Shown&) const = default;
};
QString Describe(const Shown& s)
{
    return '"' + s.value + '"' + (s.hidden ? QStringLiteral(" hidden") : QString()) +
           (s.enabled ? QString() : QStringLiteral(" disabled"));
}
// Every named control of a window by its name (a repeated name gets "#2", "#3" ...).
using Look = std::map<QString, Shown>;

QString RowsOf(const QAbstractItemView* view)
{
    const QAbstractItemModel* m = view->model();
    if (!m) return {};
    QStringList rows;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n'));
}

// What a control shows: a panel only whether it shows.
Shown ShownOf(QWidget* w)
{
    Shown s;
    s.hidden = w->isHidden();
    s.enabled = w->isEnabled();
    if (auto* b = qobject_cast<platform::PanelButton*>(w)) {
        s.value = b->caption();
        s.enabled = b->enabledFlag();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        s.value = l->text();
    } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
        s.value = t->text();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        s.value = m->toPlainText();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        s.value = c->currentText();
    } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
        s.value = d->date().toString(Qt::ISODate);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        s.value = QString::number(int(box->checkState()));   // 0 off, 1 grey, 2 ticked
    } else if (auto* a = qobject_cast<QAbstractButton*>(w)) {
        s.value = a->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        s.value = RowsOf(v);
    }
    return s;
}

Look LookOf(const platform::Form& form)
{
    Look look;
    QWidget* window = form.isLoaded() ? form.window() : nullptr;
    if (!window) return look;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
        for (int n = 2; look.count(name); ++n) name = w->objectName() + QStringLiteral("#%1").arg(n);
        look[name] = ShownOf(w);
    }
    // The board's switches show as pictures: their states. Its clock shows the time whatever the
    // server does, and its half-second tick may first fill it during a slow run's request.
    if (const auto* board = dynamic_cast<const frmMain*>(&form)) {
        for (size_t i = 0; i < board->기능상태.size(); ++i)
            look[QStringLiteral("기능상태(%1)").arg(i)] = {board->기능상태[i] ? QStringLiteral("on") : QStringLiteral("off")};
        look.erase(QStringLiteral("lblClock"));
    }
    return look;
}

// The controls whose look differs, each as "name: expected → seen".
QStringList Differences(const Look& expected, const Look& seen)
{
    QStringList d;
    for (const auto& [name, e] : expected) {
        const auto it = seen.find(name);
        if (it == seen.end()) d << name + QStringLiteral(": ") + Describe(e) + QStringLiteral(" → gone");
        else if (!(it->second == e)) d << name + QStringLiteral(": ") + Describe(e) + QStringLiteral(" → ") + Describe(it->second);
    }
    for (const auto& [name, s] : seen)
        if (!expected.count(name)) d << name + QStringLiteral(": none → ") + Describe(s);
    return d;
}

// A change that no answer makes to what a window shows: a load hides the panels that would change
// an order of unknown state, a poll's tab reads "( -1 )", money of unknown result cannot be paid.
struct Change {
    QString name;
    std::function<void(Shown&)> apply;
};
Change Hidden(const char* name) { return {QString::fromUtf8(name), [](Shown& s) { s.hidden = true; }}; }
Change Disabled(const char* name) { return {QString::fromUtf8(name), [](Shown& s) { s.enabled = false; }}; }
Change Appears(const char* name) { return {QString::fromUtf8(name), [](Shown& s) { s.hidden = false; }}; }
Change Shows(const char* name, const QString& value)
{
    return {QString::fromUtf8(name), [value](Shown& s) { s.value = value; }};
}
using Changes = std::vector<Change>;

// ---- the rows ----

// What one run of a row saw.
struct Seen {
    QStringList said;   // the message boxes from the click on
    bool open = false;  // the window still loaded afterwards
    Look before, after;
    int sent = 0;       // requests to the path under test
};

struct Row {
    const char* id;
    std::function<Seen(const Reply& fault)> run;
    Matcher<const QStringList&> said;   // what no answer says
    Changes becomes;                     // what no answer changes of the window's look
    QStringList ignored;                 // controls a closed connection may leave otherwise than an error page
    // A detail window's load: the order it loads and the fields the load reads. That order cut
    // short is one more fault.
    QString order;
    const detail::OrderFields* fields = nullptr;
};
Row Loading(Row row, const QString& order, const detail::OrderFields& fields)
{
    row.order = order;
    row.fields = &fields;
    return row;
}
void PrintTo(const Row& r, std::ostream* os) { *os << r.id; }

// A fixture of a test folder run inside a row: set up and torn down by the row's run.
template <class Fixture>
class Rig : public Fixture {
public:
    void TestBody() override {}
    void up() { Fixture::SetUp(); }
    void down() { Fixture::TearDown(); }
    using Fixture::answers;
    using Fixture::boxes;
    using Fixture::path;
    using Fixture::server;

    // A setting of section "Set" in the configuration file.
    void setIni(const char* key, const char* value)
    {
        lib_INI::WriteINI(QStringLiteral("Set"), QString::fromUtf8(key), QString::fromUtf8(value), path("Quenal.cfg"));
    }
    // Loads the window as its opener does, its first activation (and so its load) still to come.
    template <class F>
    F& unshown(const std::function<void(F&)>& set)
    {
        F& f = platform::Forms::get<F>();
        f.Load();
        f.m_FirstActivated = true;
        set(f);
        return f;
    }
};

struct DetailRig : Rig<detailtest::WaitingDetailTest> {
    using detailtest::ServedDetailTest::openLoaded;
    using detailtest::WaitingDetailTest::settings;
};
struct ReservationRig : Rig<detailtest::ReservationTest> {
    using detailtest::ReservationTest::opened;
};
struct PointsRig : Rig<pointstest::ServedPointsTest> {
    using pointstest::ServedPointsTest::openMember;
    using pointstest::ServedPointsTest::prepare;
};
struct SaleRig : Rig<pointselltest::ServedPointSellTest> {
    using pointselltest::ServedPointSellTest::enter;
    using pointselltest::ServedPointSellTest::openLoaded;
    using pointselltest::ServedPointSellTest::prepared;
};
struct RegistrationRig : Rig<membertest::ServedRegistrationTest> {
    using membertest::ServedRegistrationTest::open;
    using membertest::ServedRegistrationTest::revealed;
};
struct BoardRig : Rig<boardtest::ServedBoardTest> {
    using boardtest::BoardFixture::load;
};

// A row: `open` opens the window on answered requests (and types what the staff type), `act` sends
// the request to `path`, which the server then answers with the row's fault.
template <class R, class F>
Row MakeRow(const char* id, const QString& path, std::function<F&(R&)> open, std::function<void(R&, F&)> act,
            Matcher<const QStringList&> said, Changes becomes = {}, QStringList ignored = {})
{
    auto run = [=](const Reply& fault) {
        Seen seen;
        R rig;
        rig.up();
        F& f = open(rig);
        // What the opening left to the event loop (an estimate, a deferred enable) is done first.
        QCoreApplication::processEvents();
        rig.server.reply(path, fault);
        rig.server.clearRequests();
        rig.boxes.clear();
        seen.before = LookOf(f);
        act(rig, f);
        for (const auto& b : rig.boxes) seen.said << b.text;
        seen.open = f.isLoaded();
        seen.after = LookOf(f);
        seen.sent = rig.server.count(path);
        rig.down();
        return seen;
    };
    return Row{id, run, std::move(said), std::move(becomes), std::move(ignored), {}, nullptr};
}

Matcher<const QStringList&> Said(const QStringList& texts) { return ::testing::Eq(texts); }

// ---- takeout ----

const QString kTOLoad = QStringLiteral("/Admin/TOstateload.php");
const QString kTOState = QStringLiteral("/Admin/TOstatechangeYN.php");

// The order's window on a load answered with `reply`, closing after a change, its two answers
// typed.
template <class F>
F& DetailOpened(DetailRig& r, const QString& loadPath, const QString& reply, const char* closeKey, int number)
{
    r.server.reply(loadPath, reply);
    r.setIni(closeKey, "1");
    F& f = r.openLoaded<F>(number);
    EXPECT_TRUE(f.CloseAfterChange()) << "an answered change would close the window";
    f.Text2->setText(QStringLiteral("바로 준비합니다"));
    f.Text3->setText(QStringLiteral("재료 소진"));
    return f;
}

frmTOLoading& Takeout(DetailRig& r, const char* YN)
{
    return DetailOpened<frmTOLoading>(r, kTOLoad, detailtest::TakeoutReply(QString::fromUtf8(YN)), "AutoCancelTO", 501);
}

Row TakeoutRow(const char* id, const char* YN, const QString& path, std::function<void(DetailRig&, frmTOLoading&)> act,
               const QStringList& said = {kNoAnswer}, Changes becomes = {})
{
    return MakeRow<DetailRig, frmTOLoading>(
        id, path, [YN](DetailRig& r) -> frmTOLoading& { return Takeout(r, YN); }, std::move(act), Said(said),
        std::move(becomes));
}
Row TakeoutClick(const char* id, const char* YN, void (frmTOLoading::*click)(), const QString& path = kTOState)
{
    return TakeoutRow(id, YN, path, [click](DetailRig&, frmTOLoading& f) { (f.*click)(); });
}

// ---- delivery ----

using detailtest::kDeliveryLoad;
using detailtest::kDeliveryState;

frmDeliveryLoading& Delivery(DetailRig& r, const char* YN)
{
    return DetailOpened<frmDeliveryLoading>(r, kDeliveryLoad, detailtest::DeliveryReply(QString::fromUtf8(YN)),
                                            "AutoCancelDe", 77);
}
Row DeliveryClick(const char* id, const char* YN, void (frmDeliveryLoading::*click)())
{
    return MakeRow<DetailRig, frmDeliveryLoading>(
        id, kDeliveryState, [YN](DetailRig& r) -> frmDeliveryLoading& { return Delivery(r, YN); },
        [click](DetailRig&, frmDeliveryLoading& f) { (f.*click)(); }, Said({kNoAnswer}));
}

// ---- waiting list ----

// The entry, closing after a change, with seats on: its cancel answer and seat typed.
frmWaitLoading& Waiting(DetailRig& r)
{
    r.settings("1", "Y");
    frmWaitLoading& f = r.openLoaded<frmWaitLoading>(31);
    EXPECT_TRUE(f.CloseAfterChange()) << "an answered change would close the window";
    f.Text3->setText(QStringLiteral("가게 사정"));
    f.txt좌석->setText(QStringLiteral("7"));
    return f;
}
Row WaitingRow(const char* id, std::function<void(DetailRig&, frmWaitLoading&)> act, const QStringList& said,
               const QString& path = detailtest::kWaitState, Changes becomes = {})
{
    return MakeRow<DetailRig, frmWaitLoading>(id, path, Waiting, std::move(act), Said(said), std::move(becomes));
}
Row WaitingClick(const char* id, void (frmWaitLoading::*click)(), const char* question = nullptr)
{
    QStringList said = {kNoAnswer};
    if (question) said.prepend(QString::fromUtf8(question));
    return WaitingRow(
        id,
        [click](DetailRig& r, frmWaitLoading& f) {
            r.answers = {platform::vbYes};
            (f.*click)();
        },
        said);
}

// The editor on the entry, a count and the seat wish changed.
frmWaitEdit& WaitEditor(DetailRig& r)
{
    frmWaitEdit& e = r.openLoaded<frmWaitEdit>(31);
    e.Text1->setText(QStringLiteral("4"));
    e.Check6->click();
    return e;
}

// ---- reservations ----

// The reservation in this state, closing after a change, with what the row types into it and the
// answers and table typed for a change.
Row ReservationRow(const char* id, const char* YN, const QString& path, std::function<void(frmZZimLoading&)> type,
                   void (frmZZimLoading::*click)(), const QStringList& said = {kNoAnswer})
{
    return MakeRow<ReservationRig, frmZZimLoading>(
        id, path,
        [YN, type](ReservationRig& r) -> frmZZimLoading& {
            r.setIni("AutoCancelWait", "1");
            frmZZimLoading& f = r.opened(detailtest::ReservationReply(QString::fromUtf8(YN)));
            EXPECT_TRUE(f.CloseAfterChange()) << "an answered change would close the window";
            f.Text1->setText(QStringLiteral("B7"));
            f.Text2->setText(QStringLiteral("확인했습니다"));
            f.Text3->setText(QStringLiteral("재료 소진"));
            if (type) type(f);
            return f;
        },
        [click](ReservationRig& r, frmZZimLoading& f) {
            r.answers = {platform::vbYes};
            (f.*click)();
        },
        Said(said));
}
Row ReservationEdit(const char* id, std::function<void(frmZZimLoading&)> type, void (frmZZimLoading::*click)(),
                    const QString& path = detailtest::kZZimEdit)
{
    return ReservationRow(id, "Y", path, std::move(type), click);
}

// ---- the points window ----

// A settlement by its pay button for the member a lookup found, answered Yes: the result is not
// known, and no pay button works until a lookup shows the points the server now holds.
Row Settlement(const char* id, int button, const char* question)
{
    return MakeRow<PointsRig, frmMemberSavingUSE>(
        id, pointstest::kSettle, [](PointsRig& r) -> frmMemberSavingUSE& { return r.openMember(); },
        [button](PointsRig& r, frmMemberSavingUSE& f) {
            r.answers = {platform::vbYes};
            f.CMD_Click(button);
        },
        ElementsAre(QString::fromUtf8(question), TellsTheResultIsUnknown()),
        {Disabled("CMD(1)"), Disabled("CMD(2)"), Disabled("CMD(3)")});
}

// ---- member registration ----

// The creation of a member with a name, a birthday and the amount of "바로적립" ("0": no saving).
Row Creation(const char* id, const char* amount, Matcher<const QStringList&> said, Changes becomes = {})
{
    return MakeRow<RegistrationRig, frmMemberAdd>(
        id, membertest::kCreate,
        [amount](RegistrationRig& r) -> frmMemberAdd& {
            frmMemberAdd& f = r.revealed();
            f.txt고객명->setText(QStringLiteral("이름"));
            f.txt생년월일->setText(QStringLiteral("20000101"));
            f.Text5->setText(QString::fromUtf8(amount));
            return f;
        },
        [](RegistrationRig& r, frmMemberAdd& f) {
            r.answers = {platform::vbYes};
            f.CMD_Click(2);
        },
        std::move(said), std::move(becomes));
}

// ---- the board ----

const QString kCheck = QStringLiteral("/Admin/functioncheck.php");
const QString kTabWord[4] = {QStringLiteral("포  장"), QStringLiteral("웨이팅"), QStringLiteral("배  달"),
                             QStringLiteral("예  약")};

// The board on this channel after an answered poll of every list, each with an order.
frmMain& Board(BoardRig& r, int channel)
{
    using namespace boardtest;
    r.server.reply(kListPath[0], Counts(1, 1) + Order("11", "2026-12-10 15:30", "10", "손님", "010-1111-2222", "포장",
                                                      "빨리요", Line("라면", "1", Group("맵기", {"매운맛"}))));
    r.server.reply(kListPath[1], "allcount[1]allcount" +
                                     Record({{"num", "21"}, {"day", "2026-12-10 15:30"}, {"timeeffect", "7"},
                                             {"phone", "010-3333-4444"},
                                             {"personcount", "<persontype>0</persontype><totalcount>2</totalcount>"},
                                             {"SelectTable", "A1"}, {"menus", Line("김치찌개", "2")}}));
    r.server.reply(kListPath[2], "allcount[1]allcount" + Record({{"num", "31"}, {"paytype", "1"},
                                                                  {"menus", Line("치킨", "1")}}));
    r.server.reply(kListPath[3], Record({{"num", "601"}, {"YN", "S"}, {"requestname", "홍길동"},
                                         {"regdates", "2026-12-04"}}));
    frmMain& b = r.load();
    if (channel != 0) b.CMD_Click(channel);
    // The tabs of the channels not shown get their counts one cycle late: one more cycle, and every
    // tab shows what the server holds.
    b.Timer_Refresh_Timer();
    return b;
}
// The refresh tick on a channel whose poll of `path` gets no answer: the board keeps what it showed,
// and the channel's tab reads "( -1 )". A closed connection leaves the server unasked for the rest
// of the tick, so the other tabs' counts are not the row's.
Row BoardPoll(const char* id, int channel, const QString& path)
{
    QStringList otherTabs;
    for (int i = 0; i < 4; ++i)
        if (i != channel) otherTabs << QStringLiteral("CMD(%1)").arg(i);
    const QByteArray tab = QStringLiteral("CMD(%1)").arg(channel).toUtf8();
    return MakeRow<BoardRig, frmMain>(
        id, path, [channel](BoardRig& r) -> frmMain& { return Board(r, channel); },
        [](BoardRig&, frmMain& b) { b.Timer_Refresh_Timer(); }, Said({}),
        {Shows(tab.constData(), kTabWord[channel] + QStringLiteral("\r\n( -1 )"))}, otherTabs);
}
Row BoardAction(const char* id, int button, const QString& path)
{
    return MakeRow<BoardRig, frmMain>(
        id, path,
        [](BoardRig& r) -> frmMain& {
            frmMain& b = Board(r, 0);
            for (int row = 0; row < b.L2[0]->rowCount(); ++row)
                if (b.L2[0]->cell(row, 0) == QStringLiteral("11")) b.L2[0]->selectRow(row);
            return b;
        },
        [button](BoardRig&, frmMain& b) { b.CMD_Click(button); }, Said({QStringLiteral("작업에 실패했습니다!")}), {},
        // The channel is loaded again afterwards: after a blocking request that got no answer its
        // polls wait for the next tick (a poll without an answer), after an error page they go out.
        {QStringLiteral("CMD(0)"), QStringLiteral("CMD(1)"), QStringLiteral("CMD(2)"), QStringLiteral("CMD(3)")});
}

// ---- the table ----

std::vector<Row> Rows()
{
    using detailtest::kWaitLoad;
    using detailtest::kZZimEdit;
    using detailtest::kZZimLoad;
    using detailtest::kZZimTable;
    using detailtest::kZZimTime;
    const auto yes = [](auto& r) { r.answers = {platform::vbYes}; };
    return {
        // Takeout: the first load, a load over what the window shows, each state change, each edit.
        // Nothing is offered on a state not known: the message box and the in-progress buttons stay
        // disabled.
        Loading(MakeRow<DetailRig, frmTOLoading>(
                    "TakeoutFirstLoad", kTOLoad,
                    [](DetailRig& r) -> frmTOLoading& {
                        return r.unshown<frmTOLoading>([](frmTOLoading& f) { f.g_MemberID = 501; });
                    },
                    [](DetailRig&, frmTOLoading& f) { f.Show(); }, Said({kNoAnswer}),
                    {Disabled("Text1"), Disabled("Command2"), Disabled("Command5"), Appears("lblWaitServer")}),
                detailtest::TakeoutReply("접수"), takeout_detail::LoadFields),
        Loading(TakeoutRow("TakeoutLoad", "접수", kTOLoad, [](DetailRig&, frmTOLoading& f) { f.Load_포장데이터(); },
                           {kNoAnswer},
                           {Hidden("frLayer(11)"), Disabled("Text1"), Disabled("Command2"), Disabled("Command5"),
                            Hidden("Command14"), Appears("lblWaitServer")}),
                detailtest::TakeoutReply("접수"), takeout_detail::LoadFields),
        TakeoutClick("TakeoutAccept", "대기", &frmTOLoading::Command4_Click),
        TakeoutClick("TakeoutReject", "대기", &frmTOLoading::Command3_Click),
        TakeoutClick("TakeoutPickup", "접수", &frmTOLoading::Command2_Click),
        TakeoutClick("TakeoutReady", "접수", &frmTOLoading::Command9_Click),
        TakeoutClick("TakeoutCancel", "접수", &frmTOLoading::Command6_Click),
        MakeRow<DetailRig, frmTOLoading>(
            "TakeoutNoShow", kTOState,
            [](DetailRig& r) -> frmTOLoading& {
                frmTOLoading& f = Takeout(r, "접수");
                f.Check1->setChecked(true);
                return f;
            },
            [](DetailRig&, frmTOLoading& f) { f.Command6_Click(); }, Said({kNoAnswer})),
        TakeoutRow("TakeoutBackToWaiting", "취소", kTOState,
                   [yes](DetailRig& r, frmTOLoading& f) {
                       yes(r);
                       f.Command7_Click();
                   },
                   {QStringLiteral("주문건을 대기처리 하시겠습니까?"), kNoAnswer}),
        TakeoutClick("TakeoutPaid", "접수", &frmTOLoading::Command5_Click),
        TakeoutClick("TakeoutPickupTime", "접수", &frmTOLoading::Command15_Click, QStringLiteral("/Admin/TOTimeEditAdmin.php")),
        TakeoutRow("TakeoutMessage", "접수", QStringLiteral("/Admin/to119msg.php"),
                   [yes](DetailRig& r, frmTOLoading& f) {
                       f.Text1->setText(QStringLiteral("곧 나와요"));
                       yes(r);
                       f.Command10_Click();
                   },
                   {QStringLiteral("메세지를 전송 하시겠습니까?"), kNoAnswer}, {Shows("Text1", QStringLiteral("곧 나와요"))}),
        TakeoutRow("TakeoutPayment", "접수", QStringLiteral("/Admin/toeditpay.php"),
                   [](DetailRig&, frmTOLoading& f) {
                       f.Combo1->setCurrentIndex(2);
                       f.Command11_Click();
                   },
                   {kNoAnswer}, {Shows("Combo1", QStringLiteral("기타"))}),
        TakeoutRow("TakeoutPlace", "접수", QStringLiteral("/Admin/toeditwhere.php"),
                   [](DetailRig&, frmTOLoading& f) {
                       f.Combo2->setCurrentIndex(2);
                       f.Command12_Click();
                   },
                   {kNoAnswer}, {Shows("Combo2", QStringLiteral("드라이브쓰루"))}),
        TakeoutRow("TakeoutMenu", "접수", QStringLiteral("/vbPHP/tomenuorderEdit.php"),
                   [](DetailRig& r, frmTOLoading& f) {
                       detailtest::PickerDriver picker(r.server);
                       picker.serveMenu();
                       picker.install();
                       picker.inPicker = [](frmMenuSelectMain& p) {
                           p.SetNum_Add_Click(0);   // 김밥 2 -> 3
                           detailtest::PickerDriver::confirm(p);
                       };
                       f.Command14_Click();
                       platform::SetShowModalHandler({});
                   },
                   // The edit stays on screen, marked as not saved, to be sent again.
                   {kNoAnswer},
                   {Shows("L1", QStringLiteral("김밥 ( x1 )|x 3|18,750원|main\n  맛 - 매운맛||+0원|sub")),
                    Shows("Label13", QStringLiteral("18,750원")), Appears("lbl메뉴미저장")}),

        // Delivery.
        Loading(MakeRow<DetailRig, frmDeliveryLoading>(
                    "DeliveryFirstLoad", kDeliveryLoad,
                    [](DetailRig& r) -> frmDeliveryLoading& {
                        return r.unshown<frmDeliveryLoading>([](frmDeliveryLoading& f) { f.g_MemberID = 77; });
                    },
                    [](DetailRig&, frmDeliveryLoading& f) { f.Show(); }, Said({kNoAnswer}), {Appears("lblWaitServer")}),
                detailtest::DeliveryReply("수락"), delivery_detail::LoadFields),
        Loading(MakeRow<DetailRig, frmDeliveryLoading>(
                    "DeliveryLoad", kDeliveryLoad, [](DetailRig& r) -> frmDeliveryLoading& { return Delivery(r, "수락"); },
                    [](DetailRig&, frmDeliveryLoading& f) { f.Load_배달데이터(); }, Said({kNoAnswer}),
                    {Hidden("fra취소"), Appears("lblWaitServer")}),
                detailtest::DeliveryReply("수락"), delivery_detail::LoadFields),
        DeliveryClick("DeliveryAccept", "대기", &frmDeliveryLoading::Command4_Click),
        DeliveryClick("DeliveryReject", "대기", &frmDeliveryLoading::Command3_Click),
        DeliveryClick("DeliveryDepart", "수락", &frmDeliveryLoading::Command2_Click),
        DeliveryClick("DeliveryComplete", "수락", &frmDeliveryLoading::Command5_Click),
        DeliveryClick("DeliveryCancel", "수락", &frmDeliveryLoading::Command6_Click),

        // The waiting list and its editor.
        Loading(MakeRow<DetailRig, frmWaitLoading>(
                    "WaitingFirstLoad", kWaitLoad,
                    [](DetailRig& r) -> frmWaitLoading& {
                        r.settings("1", "Y");
                        return r.unshown<frmWaitLoading>([](frmWaitLoading& f) { f.g_MemberID = 31; });
                    },
                    [](DetailRig&, frmWaitLoading& f) { f.Show(); }, Said({kNoAnswer}), {Appears("lblWaitServer")}),
                detailtest::WaitingReply("대기"), waiting_detail::LoadFields),
        Loading(WaitingRow("WaitingLoad", [](DetailRig&, frmWaitLoading& f) { f.Load_웨이팅데이터(); }, {kNoAnswer},
                           kWaitLoad, {Hidden("frLayer(6)"), Hidden("frLayer(11)"), Appears("lblWaitServer")}),
                detailtest::WaitingReply("대기"), waiting_detail::LoadFields),
        WaitingClick("WaitingCall", &frmWaitLoading::Command9_Click),
        WaitingClick("WaitingNotice", &frmWaitLoading::cmd안내_Click),
        WaitingClick("WaitingSeated", &frmWaitLoading::cmd입장완료_Click, "호출 메세지를 전송하고, 입장완료 처리 하시겠습니까?"),
        WaitingClick("WaitingSettled", &frmWaitLoading::cmd계산완료_Click, "계산완료 처리하시겠습니까?"),
        WaitingClick("WaitingCancel", &frmWaitLoading::Command6_Click),
        Loading(MakeRow<DetailRig, frmWaitEdit>(
                    "WaitEditorLoad", kWaitLoad,
                    [](DetailRig& r) -> frmWaitEdit& {
                        return r.unshown<frmWaitEdit>([](frmWaitEdit& e) { e.g_MemberID = 31; });
                    },
                    [](DetailRig&, frmWaitEdit& e) { e.Show(); }, Said({kNoAnswer}), {Appears("lblWaitServer")}),
                detailtest::WaitingReply("대기"), wait_edit::LoadFields),
        MakeRow<DetailRig, frmWaitEdit>(
            "WaitEditorSave", QStringLiteral("/vbPHP/Waittingorderedit.php"), WaitEditor,
            [yes](DetailRig& r, frmWaitEdit& e) {
                yes(r);
                e.CMD_Click(1);
            },
            Said({QStringLiteral("주문건을 수정하시겠습니까?"), kNoAnswer}),
            // The save writes 0 into the empty count boxes before it asks, answered or not; what the
            // editor holds is marked as not saved.
            {Shows("Text8", QStringLiteral("0")), Shows("Text3", QStringLiteral("0")), Shows("Text4", QStringLiteral("0")),
             Appears("lbl미저장")}),

        // Reservations: loads, state changes, field edits, the persons and date panels.
        Loading(MakeRow<ReservationRig, frmZZimLoading>(
                    "ReservationFirstLoad", kZZimLoad,
                    [](ReservationRig& r) -> frmZZimLoading& {
                        r.setIni("AutoCancelWait", "1");
                        return r.unshown<frmZZimLoading>([](frmZZimLoading& f) { f.g_MemberID = 812; });
                    },
                    [](ReservationRig&, frmZZimLoading& f) { f.Show(); }, Said({kNoAnswer}), {Appears("lblWaitServer")}),
                detailtest::ReservationReply("Y"), zzim_detail::LoadFields),
        Loading(MakeRow<ReservationRig, frmZZimLoading>(
                    "ReservationLoad", kZZimLoad,
                    [](ReservationRig& r) -> frmZZimLoading& { return r.opened(detailtest::ReservationReply("Y")); },
                    [](ReservationRig&, frmZZimLoading& f) { f.Load_예약데이터(); }, Said({kNoAnswer}),
                    {Hidden("fra취소_계산완료"), Appears("lblWaitServer")}),
                detailtest::ReservationReply("Y"), zzim_detail::LoadFields),
        ReservationRow("ReservationAccept", "S", detailtest::kZZimState, {}, &frmZZimLoading::Command4_Click),
        ReservationRow("ReservationReject", "S", detailtest::kZZimState, {}, &frmZZimLoading::Command3_Click),
        ReservationRow("ReservationFinish", "Y", detailtest::kZZimState, {}, &frmZZimLoading::Command22_Click),
        ReservationRow("ReservationCancel", "Y", detailtest::kZZimState, {}, &frmZZimLoading::Command6_Click,
                       {QStringLiteral("주문건을 취소하시곘습니까?"), kNoAnswer}),
        ReservationRow("ReservationNoShow", "Y", detailtest::kZZimState, [](frmZZimLoading& f) { f.Check1->setChecked(true); },
                       &frmZZimLoading::Command6_Click),
        ReservationRow("ReservationBackToStandby", "X", detailtest::kZZimState, {}, &frmZZimLoading::Command7_Click),
        ReservationEdit("ReservationSeatStyle", [](frmZZimLoading& f) { f.Combo1->setCurrentIndex(1); },
                        &frmZZimLoading::Command10_Click),
        ReservationEdit("ReservationName", [](frmZZimLoading& f) { f.Text4->setText(QStringLiteral("김철수")); },
                        &frmZZimLoading::Command11_Click),
        ReservationEdit("ReservationPhone", [](frmZZimLoading& f) { f.Text5->setText(QStringLiteral("01099998888")); },
                        &frmZZimLoading::Command12_Click),
        ReservationEdit("ReservationGroup", [](frmZZimLoading& f) { f.Text6->setText(QStringLiteral("새 모임")); },
                        &frmZZimLoading::Command13_Click),
        ReservationEdit("ReservationRequests", [](frmZZimLoading& f) { f.Text7->setPlainText(QStringLiteral("창가 자리")); },
                        &frmZZimLoading::Command15_Click),
        ReservationEdit("ReservationLocation", [](frmZZimLoading& f) { f.Text13->setText(QStringLiteral("입구 옆")); },
                        &frmZZimLoading::Command24_Click),
        ReservationEdit("ReservationTable", [](frmZZimLoading& f) { f.Text1->setText(QStringLiteral("C1")); },
                        &frmZZimLoading::Command2_Click, kZZimTable),
        ReservationEdit("ReservationPersons",
                        [](frmZZimLoading& f) {
                            f.Command14_Click();
                            f.Text9->setText(QStringLiteral("4"));
                            f.Text10->setText(QStringLiteral("1"));
                        },
                        &frmZZimLoading::Command18_Click),
        ReservationEdit("ReservationDate",
                        [](frmZZimLoading& f) {
                            f.Command5_Click();
                            f.Combo3->setCurrentIndex(20);
                            f.Combo4->setCurrentIndex(3);
                        },
                        &frmZZimLoading::Command9_Click, kZZimTime),

        // The points window: its lookup, the settlements, the point-use code.
        MakeRow<PointsRig, frmMemberSavingUSE>(
            "PointsLookup", pointstest::kLookup, [](PointsRig& r) -> frmMemberSavingUSE& { return r.prepare(); },
            [](PointsRig&, frmMemberSavingUSE& f) { f.Show(); }, Said({kNoAnswer})),
        Settlement("PointsCash", 1, "현금으로 계산하시겠습니까?"),
        Settlement("PointsCard", 2, "카드로 계산하시겠습니까?"),
        Settlement("PointsReceipt", 3, "현금영수증으로 계산하시겠습니까?"),
        MakeRow<PointsRig, frmMemberSavingUSE>(
            "PointsUseCode", pointstest::kSendCode,
            [](PointsRig& r) -> frmMemberSavingUSE& {
                frmMemberSavingUSE& f = r.openMember();
                f.txt보유금액->setText(QStringLiteral("2000"));   // points to use ask for the code
                f.Combo1->setCurrentIndex(0);
                emit f.Combo1->activated(0);
                return f;
            },
            [yes](PointsRig& r, frmMemberSavingUSE& f) {
                yes(r);
                f.CMD_Click(5);
            },
            Said({QStringLiteral("인증번호를 전송하시겠습니까?"), kCodeFailed})),

        // The point sale: its member load and the purchase.
        MakeRow<SaleRig, frmPointSell>(
            "PointSaleMemberLoad", pointselltest::kDetail, [](SaleRig& r) -> frmPointSell& { return r.prepared(); },
            [](SaleRig&, frmPointSell& f) { f.Show(); }, Said({kNoAnswer})),
        MakeRow<SaleRig, frmPointSell>(
            "PointPurchase", pointselltest::kBuy,
            [](SaleRig& r) -> frmPointSell& {
                frmPointSell& f = r.openLoaded();
                SaleRig::enter(f, QStringLiteral("10000"), QStringLiteral("1000"), 1, 0);
                return f;
            },
            [yes](SaleRig& r, frmPointSell& f) {
                yes(r);
                f.CMD_Click(0);
            },
            // Nothing is loaded and nothing more is bought from this opening.
            ElementsAre(QStringLiteral("포인트를 카드결제 하시겠습니까?"), TellsTheResultIsUnknown()),
            {Disabled("CMD(0)"), Disabled("CMD(1)")}),

        // Member registration: its levels, the sign-up code, the creation.
        MakeRow<RegistrationRig, frmMemberAdd>(
            "RegistrationLevels", membertest::kLevels,
            [](RegistrationRig&) -> frmMemberAdd& {
                // The level load is the timer's first tick: the row runs it, not the clock. The
                // timer is put off before any event can run (the first activation lets them run),
                // so the load cannot come before the row's fault is in place.
                frmMemberAdd& f = platform::Forms::get<frmMemberAdd>();
                f.m_FirstActivated = true;
                f.m_Caller = QStringLiteral("포장");
                f.Load();
                f.Timer1->start(3600 * 1000);
                f.txt번호->setText(QStringLiteral("01012345678"));
                f.Show();
                return f;
            },
            [](RegistrationRig&, frmMemberAdd& f) { f.Timer1_Timer(); }, Said({kNoAnswer})),
        MakeRow<RegistrationRig, frmMemberAdd>(
            "RegistrationSignUpCode", membertest::kSendCode, [](RegistrationRig& r) -> frmMemberAdd& { return r.revealed(); },
            [yes](RegistrationRig& r, frmMemberAdd& f) {
                yes(r);
                f.CMD_Click(1);
            },
            // Creation waits for a code that was sent.
            Said({QStringLiteral("인증번호를 전송하시겠습니까?"), kCodeFailed}), {Disabled("CMD(2)")}),
        Creation("RegistrationCreate", "0", Said({QStringLiteral("회원을 생성하시겠습니까?"), kNoAnswer})),
        // A creation carrying a saving is money: the member and the saving may have been booked.
        Creation("RegistrationCreateWithSaving", "15000",
                 ElementsAre(QStringLiteral("회원을 생성하시겠습니까?"), TellsTheResultIsUnknown()),
                 {Disabled("CMD(2)")}),

        // The board: the four polls, the function check, ready and revert.
        BoardPoll("BoardTakeoutPoll", 0, boardtest::kListPath[0]),
        BoardPoll("BoardWaitingPoll", 1, boardtest::kListPath[1]),
        BoardPoll("BoardDeliveryPoll", 2, boardtest::kListPath[2]),
        BoardPoll("BoardReservationPoll", 3, boardtest::kListPath[3]),
        BoardPoll("BoardFunctionCheck", 0, kCheck),
        BoardAction("BoardReady", 5, QStringLiteral("/Admin/TOstatechangeYN.php")),
        BoardAction("BoardRevert", 12, QStringLiteral("/Admin/TOstateOldNew.php")),
    };
}

// The error page a web server sends when the shop's script fails, with the words the windows look
// for in an answer; and a server that closes the connection without a word.
const Reply kErrorPage(500, QStringLiteral("<html><head><title>500 Internal Server Error</title></head><body>"
                                           "<h1>요청을 완료할 수 없습니다</h1><p>성공 여부 확인 필요: 오류 기록 있음</p>"
                                           "</body></html>"));

Look Expected(Look before, const Row& row)
{
    for (const Change& c : row.becomes) {
        const auto it = before.find(c.name);
        if (it == before.end()) ADD_FAILURE() << "no control named " << c.name.toStdString();
        else c.apply(it->second);
    }
    for (const QString& name : row.ignored) before.erase(name);
    return before;
}
Look Without(Look look, const QStringList& names)
{
    for (const QString& name : names) look.erase(name);
    return look;
}

class ErrorPages : public ::testing::TestWithParam<Row> {};

} // namespace

TEST_P(ErrorPages, GiveWhatNoAnswerGives)
{
    const Row& row = GetParam();
    std::vector<std::pair<const char*, Reply>> faults = {{"connection closed", Reply::Close()}, {"error page", kErrorPage}};
    if (row.fields) faults.push_back({"the order cut short", Reply(detailtest::CutAfterValue(row.order, row.fields->state))});
    std::vector<Seen> runs;
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        const Seen seen = row.run(fault);
        EXPECT_GE(seen.sent, 1) << "the request under test was not sent";
        EXPECT_THAT(seen.said, row.said);
        for (const QString& text : seen.said) EXPECT_FALSE(IsDoneText(text)) << text.toStdString();
        EXPECT_TRUE(seen.open) << "the window closed";
        EXPECT_THAT(Differences(Expected(seen.before, row), Without(seen.after, row.ignored)), IsEmpty());
        runs.push_back(seen);
    }
    ASSERT_EQ(runs.size(), faults.size());
    for (size_t i = 1; i < runs.size(); ++i) {
        SCOPED_TRACE(faults[i].first);
        EXPECT_EQ(runs[0].said, runs[i].said);
        EXPECT_THAT(Differences(Without(runs[0].after, row.ignored), Without(runs[i].after, row.ignored)), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Families, ErrorPages, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.id); });
