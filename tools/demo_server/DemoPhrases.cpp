// The shop's canned phrases: one list per channel word, replaced by each save and returned in
// order by the next load.
#include "DemoShop.h"
#include <QMap>
#include <memory>
#include <mutex>

namespace demo {

using fakeshop::Reply;
using fakeshop::Request;

namespace {

// Puts the starting phrases into the form the load route returns, one "<text>" block for each, in
// list order. The phrases are not escaped.
QString blocks(const QStringList& phrases)
{
    QString s;
    for (const QString& p : phrases) s += QStringLiteral("<text>") + p + QStringLiteral("</text>");
    return s;
}

// The mutex guards the map while the load and save handlers use it.
struct PhraseStore {
    std::mutex m;
    QMap<QString, QString> lists;   // channel word -> the list as the last save sent it
};

} // namespace

void InstallDemoPhrases(fakeshop::FakeShopServer& server)
{
    // Both handlers hold a share of this store, so it outlives this function and a load sees what
    // a save wrote.
    auto store = std::make_shared<PhraseStore>();
    // The starting lists are filled in without the lock, because no handler has the store yet.
    store->lists[QStringLiteral("포장")] =
        blocks({QStringLiteral("주문하신 메뉴가 준비되었습니다. 매장으로 방문해 주세요."),
                QStringLiteral("재료 소진으로 주문을 받을 수 없습니다. 죄송합니다."),
                QStringLiteral("주문이 많아 조리가 10분 정도 늦어집니다.")});
    store->lists[QStringLiteral("배달")] =
        blocks({QStringLiteral("배달이 20분 정도 늦어질 예정입니다."), QStringLiteral("배달 지역이 아니어서 취소되었습니다.")});
    store->lists[QStringLiteral("웨이팅")] =
        blocks({QStringLiteral("곧 입장 순서입니다. 매장 앞에서 기다려 주세요."), QStringLiteral("영업 종료로 웨이팅이 취소되었습니다.")});
    store->lists[QStringLiteral("예약")] =
        blocks({QStringLiteral("예약이 확정되었습니다. 감사합니다."), QStringLiteral("해당 시간은 예약이 마감되었습니다.")});

    server.handle(QStringLiteral("/program/commentloading.php"), [store](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        std::lock_guard<std::mutex> lock(store->m);
        Note(r, "phrases");
        // A channel word with no list gives an empty answer, and value() adds no entry for it.
        return Reply(store->lists.value(r.form.value(QStringLiteral("selectText"))));
    });
    server.handle(QStringLiteral("/program/commentsave.php"), [store](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        std::lock_guard<std::mutex> lock(store->m);
        // The text is kept as sent, without parsing. A new channel word gets its own entry, and an
        // empty text leaves that channel with an empty list.
        store->lists[r.form.value(QStringLiteral("selectText"))] = r.form.value(QStringLiteral("commentText"));
        Note(r, "phrases saved");
        return Reply(QStringLiteral("저장완료"));
    });
}

} // namespace demo
