// The demo shop's order details: what each detail window loads when the staff open an order (the
// takeout order's and the delivery's loads live with their state changes in DemoTakeout.cpp and
// DemoDelivery.cpp, the waiting entry's in DemoWaiting.cpp). The reservations are made up from
// their numbers, the same every time, so any number the list gives opens an order with every
// field the window reads.
#include "DemoShop.h"
#include <QDate>
#include <QStringList>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

QString Field(const QString& name, const QString& value) { return name + QLatin1Char('[') + value + QLatin1Char(']') + name; }

// Made-up orders of the other channels, from their numbers.
const char* const kNames[] = {"한가람", "오세훈", "신예린", "조민혁", "배수지", "문태오"};
const char* const kMemos[] = {"", "창가 자리 부탁드려요", "유모차 있어요", "", "아기 의자 필요해요"};

QString Pick(const char* const* list, int size, int num) { return QString::fromUtf8(list[num % size]); }

QString MenuLine(const QString& name, int count, int price, const QString& option = QString())
{
    QString s = QStringLiteral("<menuliner>\r\n<mnuname>") + name + QStringLiteral("</mnuname>\r\n<mnucount>") +
                QString::number(count) + QStringLiteral("</mnucount>\r\n<mnuprice>") + QString::number(count * price) +
                QStringLiteral("</mnuprice>\r\n");
    if (!option.isEmpty())
        s += QStringLiteral("<menubrr>\r\n<field>추가</field>\r\n<submenu>") + option +
             QStringLiteral("</submenu>\r\n<subprice>+500원</subprice>\r\n</menubrr>\r\n");
    return s + QStringLiteral("</menuliner>\r\n");
}

QString Menus(int num)
{
    return MenuLine(QStringLiteral("김치찌개"), 1 + num % 2, 9000, num % 3 ? QStringLiteral("계란") : QString()) +
           MenuLine(QStringLiteral("공기밥"), 1 + num % 3, 1000);
}

QString Today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

QString ReservationDetail(int num)
{
    return Field("YN", QStringLiteral("Y")) + Field("time", QStringLiteral("오후 6 30")) + Field("day", Today()) +
           Field("regdate", Today() + QStringLiteral(" 09:12")) + Field("counts", QString::number(1 + num % 5)) +
           Field("yester", QString()) + Field("nscount", QStringLiteral("0")) + Field("changet", QString()) +
           Field("table", QStringLiteral("%1번").arg(1 + num % 8)) + Field("xytext", QStringLiteral("창가")) +
           Field("standshit", num % 2 ? QStringLiteral("Y") : QStringLiteral("N")) +
           Field("personcount", QStringLiteral("<persontype>0</persontype><totalcount>%1</totalcount>").arg(2 + num % 6)) +
           Field("requestname", Pick(kNames, int(std::size(kNames)), num)) +
           Field("phone", QStringLiteral("010-2000-%1").arg(1000 + num % 9000)) +
           Field("requestoz", QStringLiteral("가족 모임")) + Field("memo", Pick(kMemos, int(std::size(kMemos)), num)) +
           Menus(num);
}

void Detail(fakeshop::FakeShopServer& server, const QString& path, const QString& numberField,
            QString (*detail)(int))
{
    server.handle(path, [numberField, detail](const Request& r) {
        if (!SignedIn(r)) {
            Note(r, "refused");
            return Reply(QStringLiteral("로그인 실패"));
        }
        bool ok = false;
        const int num = r.form.value(numberField).toInt(&ok);
        if (!ok || num <= 0) {
            Note(r, "no such order");
            return Reply(QStringLiteral("주문없음"));
        }
        Note(r, "ok");
        return Reply(detail(num));
    });
}

} // namespace

void InstallDemoDetails(fakeshop::FakeShopServer& server)
{
    Detail(server, QStringLiteral("/Admin/zzimstateload.php"), QStringLiteral("zzimnum"), ReservationDetail);
}

} // namespace demo
