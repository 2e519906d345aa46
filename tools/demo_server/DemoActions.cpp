// The demo shop's side of the board's own actions: the function switches and preparation times
// (kept, and read back by the switch check and the order lists), ready on waiting and delivery
// (remembered; takeout's ready is the order window's state change) and revert (takes back the
// channel's last change, "목록없음" when there is none).
#include "DemoShop.h"
#include "DemoTakeout.h"
#include <map>
#include <mutex>
#include <vector>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

std::mutex g_mutex;
Functions g_functions;
std::vector<QString> g_waitingReady, g_deliveryReady;   // numbers marked ready, in order

QString YN(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

// A route for the signed-in shop only.
void Route(fakeshop::FakeShopServer& server, const QString& path, std::function<QString(const Request&)> answer)
{
    server.handle(path, [answer](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        const QString text = answer(r);
        Note(r, text.toUtf8().left(40).constData());
        return Reply(text);
    });
}

QString Edit(const Request& r)
{
    const QString what = r.form.value("CheckT1"), value = r.form.value("CheckT2");
    std::lock_guard<std::mutex> lock(g_mutex);
    static const std::map<QString, bool Functions::*> switches = {
        {"TO", &Functions::takeout}, {"Wait", &Functions::wait}, {"Wait2", &Functions::wait2},
        {"delivery", &Functions::delivery}};
    if (auto it = switches.find(what); it != switches.end()) {
        if (value != "ON" && value != "OFF") return QStringLiteral("실패");
        g_functions.*(it->second) = value == "ON";
        return QStringLiteral("성공");
    }
    bool ok = false;
    const int minutes = value.toInt(&ok);
    if (!ok || minutes < 0 || minutes > 300) return QStringLiteral("실패");
    if (what == "TOWait") g_functions.toTime = minutes;
    else if (what == "WaitMinute") g_functions.waitMinute = minutes;
    else return QStringLiteral("실패");
    return QStringLiteral("성공");
}

QString Ready(std::vector<QString>* remembered, const Request& r)
{
    const QString num = r.form.value("zzimnum");
    if (num.isEmpty()) return QStringLiteral("실패");
    std::lock_guard<std::mutex> lock(g_mutex);
    remembered->push_back(num);
    return QStringLiteral("성공");
}

QString Undo(std::vector<QString>* remembered)
{
    if (!remembered) return DemoTakeoutShop().undo() ? QStringLiteral("성공") : QStringLiteral("목록없음");
    std::lock_guard<std::mutex> lock(g_mutex);
    if (remembered->empty()) return QStringLiteral("목록없음");
    remembered->pop_back();
    return QStringLiteral("성공");
}

} // namespace

Functions CurrentFunctions()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_functions;
}

void InstallDemoActions(fakeshop::FakeShopServer& server)
{
    Route(server, QStringLiteral("/Admin/functioncheck.php"), [](const Request&) {
        const Functions f = CurrentFunctions();
        return QStringLiteral("takeoutYN[%1]takeoutYN TOTime[%2]TOTime WaitYN[%3]WaitYN WaitYN2[%4]WaitYN2 "
                              "WaitMinute[%5]WaitMinute")
            .arg(YN(f.takeout))
            .arg(f.toTime)
            .arg(YN(f.wait), YN(f.wait2))
            .arg(f.waitMinute);
    });
    Route(server, QStringLiteral("/Admin/functionedit.php"), Edit);

    // Ready on waiting and delivery, by number.
    Route(server, QStringLiteral("/Admin/waitstatechangeTavrel.php"), [](const Request& r) { return Ready(&g_waitingReady, r); });
    Route(server, QStringLiteral("/Admin/DeliverystatechangeTavrel.php"),
          [](const Request& r) { return Ready(&g_deliveryReady, r); });

    Route(server, QStringLiteral("/Admin/TOstateOldNew.php"), [](const Request&) { return Undo(nullptr); });
    Route(server, QStringLiteral("/Admin/waitstateOldNew.php"), [](const Request&) { return Undo(&g_waitingReady); });
    Route(server, QStringLiteral("/Admin/DeliverystateOldNew.php"), [](const Request&) { return Undo(&g_deliveryReady); });
}

} // namespace demo
