#pragma once
// Replies of the reservation load, written as the server writes them, and the fixture of the
// reservation window's tests.
#include "takeout_delivery/ServedDetail.h"
#include "waiting_reservation/frmZZimLoading.h"
#include "platform/Panel.h"

namespace detailtest {

// Every field of a reservation in the server's order; a field given in `changes` replaces its
// default, one given with the value "-" is left out.
inline QString ReservationReply(const QString& YN, const std::vector<std::pair<QString, QString>>& changes = {},
                                const QString& menu = MenuLine("코스A", "2", "12000",
                                                               Group("음료", {{"콜라", "500"}})) +
                                                      MenuLine("샐러드", "1", "3000"))
{
    std::vector<std::pair<QString, QString>> f = {
        {"YN", YN},
        {"time", "오후 6시 30분"},
        {"day", "2026-12-24"},
        {"regdate", "2026-12-10 11:20"},
        {"counts", "3"},
        {"yester", "2026-11-02"},
        {"nscount", "1"},
        {"changet", "<checkedit><regdate>2026-12-10</regdate><check>time</check><old>오후 5시 00분</old>"
                    "<new>오후 6시 30분</new><order>점장</order></checkedit>"},
        {"table", "A3"},
        {"xytext", "창가 쪽"},
        {"standshit", "Y"},
        {"personcount", "<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>"},
        {"requestname", "홍길동"},
        {"phone", "010-1234-5678"},
        {"requestoz", "동창회"},
        {"memo", "유아의자!줄바꿈!조용한 자리"},
    };
    return FieldsWith(f, changes) + menu;
}

inline const QString kZZimLoad = QStringLiteral("/Admin/zzimstateload.php");
inline const QString kZZimState = QStringLiteral("/Admin/zzimstatechangeYN.php");
inline const QString kZZimEdit = QStringLiteral("/Admin/zzimedit.php");
inline const QString kZZimTable = QStringLiteral("/Admin/zzimedittable.php");
inline const QString kZZimTime = QStringLiteral("/Admin/zzimedittime.php");

class ReservationTest : public ServedDetailTest {
protected:
    // The window opened on a reservation with this reply, what it sent so far forgotten.
    frmZZimLoading& opened(const QString& reply, int number = 812)
    {
        server.reply(kZZimLoad, reply);
        for (const QString& p : {kZZimState, kZZimEdit, kZZimTable, kZZimTime}) server.reply(p, "성공");
        return openLoaded<frmZZimLoading>(number);
    }
    // Loads the window again with another reply.
    void reload(frmZZimLoading& f, const QString& reply)
    {
        server.reply(kZZimLoad, reply);
        f.Load_예약데이터();
    }
    static bool shown(const platform::Panel* p) { return p && !p->isHidden(); }
};

} // namespace detailtest
