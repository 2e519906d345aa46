// The demo shop's reservation window: the load of one reservation from the shared lists (with an
// edit history for some of them), its state changes and its field edits, which the board's next
// poll and the reservation's edit history show.
#include "DemoLists.h"
#include "DemoShop.h"
#include <QDate>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <optional>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

// "오후 6시 30분": the three words of the reservation's time.
QString TimeWords(const QTime& t)
{
    const QString half = t.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후");
    return half + QStringLiteral(" %1시 %2분").arg(t.hour() % 12).arg(t.minute() / 10 * 10, 2, 10, QLatin1Char('0'));
}

QString Change(const QString& when, const QString& what, const QString& before, const QString& after, const QString& who)
{
    return QStringLiteral("<checkedit><regdate>") + when + QStringLiteral("</regdate><check>") + what +
           QStringLiteral("</check><old>") + before + QStringLiteral("</old><new>") + after +
           QStringLiteral("</new><order>") + who + QStringLiteral("</order></checkedit>");
}

// A made-up history for every third reservation: a moved time and a new table.
QString History(const Reservation& z)
{
    if (z.num % 3 != 0) return QString();
    const QString day = z.received.date().toString(QStringLiteral("yyyy-MM-dd"));
    return Change(day + QStringLiteral(" 10:02"), QStringLiteral("예약일시"), TimeWords(z.when.time().addSecs(-3600)),
                  TimeWords(z.when.time()), QStringLiteral("점장")) +
           Change(day + QStringLiteral(" 10:05"), QStringLiteral("좌석"), QStringLiteral("홀 2"), z.table,
                  QStringLiteral("직원"));
}

QString Load(const Reservation& z, int noshows)
{
    const QString day = z.when.date().toString(QStringLiteral("yyyy-MM-dd"));
    return Field("YN", z.YN) + Field("time", TimeWords(z.when.time())) + Field("day", day) +
           Field("regdate", z.received.toString(QStringLiteral("yyyy-MM-dd HH:mm"))) +
           Field("counts", QString::number(z.visits + 1)) +
           Field("yester", z.visits ? z.when.date().addDays(-30).toString(QStringLiteral("yyyy-MM-dd")) : QString()) +
           Field("nscount", QString::number(noshows)) + Field("changet", z.edits) + Field("table", z.table) +
           Field("xytext", z.xytext) + Field("standshit", z.seat) +
           Field("personcount", z.party) + Field("requestname", z.name) + Field("phone", z.phone) +
           Field("requestoz", z.group) + Field("memo", z.memo) + z.menus;
}

int Number(const Request& r)
{
    bool ok = false;
    const int num = r.form.value(QStringLiteral("zzimnum")).toInt(&ok);
    return ok ? num : 0;
}

// "오후 6시 30분" back to a time of day; invalid for anything else.
QTime TimeOfWords(const QString& words)
{
    static const QRegularExpression re(QStringLiteral("^(오전|오후) (\\d{1,2})시 (\\d{2})분$"));
    const QRegularExpressionMatch m = re.match(words);
    if (!m.hasMatch()) return {};
    int hour = m.captured(2).toInt();
    if (m.captured(1) == QStringLiteral("오후") && hour < 12) hour += 12;
    return QTime(hour, m.captured(3).toInt());
}

QString DayAndTime(const QDateTime& when)
{
    return when.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + TimeWords(when.time());
}

QString Between(const QString& text, const QString& tag)
{
    const QString open = '<' + tag + '>', close = "</" + tag + '>';
    const qsizetype from = text.indexOf(open);
    if (from < 0) return QString();
    const qsizetype start = from + open.size();
    const qsizetype end = text.indexOf(close, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

// A party as the staff read it in the reservation window ("총 4명", "남 : 2명, 여: 1명",
// "대 : 2명, 소: 1명"); a text of no known form as it was sent.
QString PartyWords(const QString& party)
{
    const QString type = Between(party, QStringLiteral("persontype"));
    if (type == QStringLiteral("0")) return "총 " + Between(party, QStringLiteral("totalcount")) + "명";
    if (type == QStringLiteral("1"))
        return "남 : " + Between(party, QStringLiteral("sexmale")) + "명, 여: " + Between(party, QStringLiteral("sexfemale")) + "명";
    if (type == QStringLiteral("2"))
        return "대 : " + Between(party, QStringLiteral("big")) + "명, 소: " + Between(party, QStringLiteral("small")) + "명";
    return party;
}

// Records an edit made through the console in the reservation's history.
void Edited(Reservation& z, const QString& what, const QString& before, const QString& after)
{
    z.edits += Change(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), what, before, after,
                      QStringLiteral("매장"));
}

// A seat style as the reservation window's list names it.
QString SeatWords(const QString& seat)
{
    if (seat.isEmpty()) return QStringLiteral("미선택");
    if (seat == QStringLiteral("N")) return QStringLiteral("좌식");
    if (seat == QStringLiteral("Y")) return QStringLiteral("입식");
    return seat;
}

QString AsSent(const QString& value) { return value; }

// A field of a reservation that "checks1" names, with what the edit history calls it and how it
// shows its values: in the reservation window's words, never in the codes and tags they travel in.
struct EditedField {
    QString* value;
    QString word;
    QString (*shown)(const QString&);
};

// None for a name the shop does not know.
std::optional<EditedField> FieldOf(Reservation& z, const QString& name)
{
    if (name == QStringLiteral("standshit")) return EditedField{&z.seat, QStringLiteral("좌석종류"), SeatWords};
    if (name == QStringLiteral("requestname")) return EditedField{&z.name, QStringLiteral("고객명"), AsSent};
    if (name == QStringLiteral("phone")) return EditedField{&z.phone, QStringLiteral("연락처"), AsSent};
    if (name == QStringLiteral("requestoz")) return EditedField{&z.group, QStringLiteral("모임명"), AsSent};
    if (name == QStringLiteral("memo")) return EditedField{&z.memo, QStringLiteral("요청사항"), AsSent};
    if (name == QStringLiteral("xytext")) return EditedField{&z.xytext, QStringLiteral("위치설명"), AsSent};
    if (name == QStringLiteral("personcount")) return EditedField{&z.party, QStringLiteral("인원"), PartyWords};
    return std::nullopt;
}

// The route of an edit: signed in, the reservation found, then the change itself.
void EditRoute(fakeshop::FakeShopServer& server, const QString& path,
               std::function<bool(Reservation&, const Request&)> change)
{
    server.handle(path, [change](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        OtherLists& l = DemoLists();
        std::lock_guard lock(l.mutex);
        Reservation* z = l.findReservation(Number(r));
        if (!z || !change(*z, r)) {
            Note(r, "refused");
            return Reply(QStringLiteral("실패"));
        }
        Note(r, "changed");
        return Reply(QStringLiteral("성공"));
    });
}

} // namespace

void InstallDemoReservation(fakeshop::FakeShopServer& server)
{
    {
        OtherLists& l = DemoLists();
        std::lock_guard lock(l.mutex);
        for (Reservation& z : l.reservations)
            if (z.edits.isEmpty()) z.edits = History(z);
    }
    server.handle(QStringLiteral("/Admin/zzimstateload.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        OtherLists& l = DemoLists();
        std::lock_guard lock(l.mutex);
        const Reservation* z = l.findReservation(Number(r));
        if (!z) {
            Note(r, "no such reservation");
            return Reply(QStringLiteral("주문없음"));
        }
        int noshows = 0;
        for (const Reservation& o : l.reservations)
            if (o.phone == z->phone && o.YN == QStringLiteral("noshow")) ++noshows;
        Note(r, "ok");
        return Reply(Load(*z, noshows));
    });
    server.handle(QStringLiteral("/Admin/zzimstatechangeYN.php"), [](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        static const QStringList states = {"S", "Y", "N", "X", "noshow", "finish"};
        const QString YNt = r.form.value(QStringLiteral("YNt"));
        OtherLists& l = DemoLists();
        std::lock_guard lock(l.mutex);
        Reservation* z = l.findReservation(Number(r));
        if (!z || !states.contains(YNt)) {
            Note(r, "refused");
            return Reply(QStringLiteral("실패"));
        }
        z->YN = YNt;
        if (r.form.contains(QStringLiteral("table"))) z->table = r.form.value(QStringLiteral("table"));
        Note(r, "changed");
        return Reply(QStringLiteral("성공"));
    });
    EditRoute(server, QStringLiteral("/Admin/zzimedit.php"), [](Reservation& z, const Request& r) {
        const std::optional<EditedField> field = FieldOf(z, r.form.value(QStringLiteral("checks1")));
        if (!field) return false;
        const QString before = *field->value;
        *field->value = r.form.value(QStringLiteral("checks2"));
        Edited(z, field->word, field->shown(before), field->shown(*field->value));
        return true;
    });
    EditRoute(server, QStringLiteral("/Admin/zzimedittable.php"), [](Reservation& z, const Request& r) {
        const QString before = z.table;
        z.table = r.form.value(QStringLiteral("table"));
        Edited(z, QStringLiteral("좌석"), before, z.table);
        return true;
    });
    EditRoute(server, QStringLiteral("/Admin/zzimedittime.php"), [](Reservation& z, const Request& r) {
        const QDate day = QDate::fromString(r.form.value(QStringLiteral("day")), QStringLiteral("yyyy-MM-dd"));
        const QTime time = TimeOfWords(r.form.value(QStringLiteral("time")));
        if (!day.isValid() || !time.isValid()) return false;
        const QString before = DayAndTime(z.when);
        z.when = QDateTime(day, time);
        Edited(z, QStringLiteral("예약일시"), before, DayAndTime(z.when));
        return true;
    });
}

} // namespace demo
