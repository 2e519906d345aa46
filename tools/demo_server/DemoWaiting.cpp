// The demo shop's waiting entry window: the load of one entry of the shared waiting list with every
// field the window reads, the state changes, which the board's waiting list follows, and the
// editor's save of party, menu lines and seat wish, which the next load shows.
#include "DemoLists.h"
#include "DemoShop.h"

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

QString EntryText(const WaitingEntry& e)
{
    const qint64 minutes = e.registered.secsTo(QDateTime::currentDateTime()) / 60;
    return Field("regdate", e.registered.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) + Field("names", e.name) +
           Field("phone", e.phone) + Field("timeeffect", QString::number(minutes)) + Field("YN", e.state) +
           Field("paytype", e.paytype) + Field("SelectTable", e.seat) + Field("personcounts", e.party) +
           Field("CheckTable", e.together ? QStringLiteral("Y") : QStringLiteral("N")) + e.menus;
}

// Moves the entry by the word the window posts; false for an unknown word or entry.
bool Change(WaitingEntry& e, const Request& r)
{
    const QString word = r.form.value("msgt");
    if (word == QStringLiteral("호출") || word == QStringLiteral("안내") || word == QStringLiteral("취소") ||
        word == QStringLiteral("noshow")) {
        e.state = word;
        return true;
    }
    if (word == QStringLiteral("완료")) {
        e.state = word;
        if (r.form.contains("table")) e.seat = r.form.value("table");
        return true;
    }
    if (word == QStringLiteral("완료2")) {
        e.state = word;
        e.paytype = r.form.value("paytype");
        return true;
    }
    return false;
}

template <class F>
void Route(fakeshop::FakeShopServer& server, const QString& path, const char* numberField, F answer)
{
    server.handle(path, [numberField, answer](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        OtherLists& l = DemoLists();
        std::lock_guard<std::mutex> lock(l.mutex);
        WaitingEntry* e = l.findWaiting(r.form.value(QString::fromLatin1(numberField)).toInt());
        if (!e) {
            Note(r, "no such entry");
            return Reply(QStringLiteral("주문없음"));
        }
        return answer(*e, r);
    });
}

} // namespace

void InstallDemoWaiting(fakeshop::FakeShopServer& server)
{
    Route(server, QStringLiteral("/Admin/WaittingLoad.php"), "WaitNum", [](WaitingEntry& e, const Request& r) {
        Note(r, "ok");
        return Reply(EntryText(e));
    });
    Route(server, QStringLiteral("/Admin/waitstatechange.php"), "zzimnum", [](WaitingEntry& e, const Request& r) {
        const bool ok = Change(e, r);
        Note(r, ok ? "ok" : "unknown word");
        return Reply(ok ? QStringLiteral("성공") : QStringLiteral("실패"));
    });
    Route(server, QStringLiteral("/vbPHP/Waittingorderedit.php"), "waitnum", [](WaitingEntry& e, const Request& r) {
        const QString party = r.form.value("personcount");
        if (!party.startsWith(QStringLiteral("<persontype>"))) {
            Note(r, "no party");
            return Reply(QStringLiteral("실패"));
        }
        e.party = party;
        e.menus = StoredMenuLines(r.form.value("menu"));
        e.together = r.form.value("table") == QStringLiteral("Y");
        Note(r, "edited");
        return Reply(QStringLiteral("성공"));
    });
}

} // namespace demo
