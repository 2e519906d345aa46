#pragma once
// The reservation list as the board reads it: the reservations of a list reply with their state,
// party, memo, menu and date texts, and the rows of the reservation list L2(3), one per
// reservation number. No widget is touched here; frmMain::Load_예약 puts the rows in place.
#include <QString>
#include <QStringList>
#include <vector>

namespace reservations {

// One reservation record. A field missing from the block is empty: never the previous block's
// value.
struct Reservation {
    int position = 0;   // the block's place in the reply, 1 for the first
    QString num;        // reservation number; empty when the block has none
    QString state;      // state text (see StateText)
    QString name;       // customer name
    QString group;      // group name
    QString table;      // seat, decoded
    QString phone;
    QString party;      // the party in its long form ("총 4명"); empty for an unknown form
    QString memo;       // request text on one line
    QString visits;     // the "checkcount" value, as sent
    QString menu;       // the menu names joined with ","
    QString received;   // "접수": when the reservation came in (see DateText)
    QString when;       // "예약일시": the reserved date and time
    QString staff;      // who took the reservation
};

// "S" 대기, "Y" 확정, "N" 거절, "X" 취소, "noshow" NS, "finish" 완료 (exact words); any other word
// is shown as it came.
QString StateText(const QString& yn);
// The menu names of a decoded menu text, each line decoded once more, joined with "," and no blank.
QString MenuNames(const QString& menu);
// The date without its year, the weekday in brackets, one blank and the time:
// "2020-05-03", "일", "18:00" give "05-03(일) 18:00".
QString DateText(const QString& date, const QString& weekday, const QString& time);
// The memo on one line: each line break, "!줄바꿈!" or CR LF, becomes one blank.
QString MemoText(const QString& memo);

// The number of reservations an answered list reply holds: its "<menubrrs>" blocks, 0 for an
// empty reply (an empty list; -1 on the tab is kept for a poll without an answer).
int RecordCount(const QString& reply);

// Every "<menubrrs>" block of a reply, in reply order. Blocks are not decoded as a whole; only the
// seat and the menu are.
std::vector<Reservation> ReadReservations(const QString& reply);

// The rows of L2(3), fourteen columns: number, NO (position), 접수, 예약일시, 상태, 재방문, 고객명,
// 연락처, 모임명, 인원, 좌석, 메뉴, 요청사항, 접수자. One row per reservation number, in the order
// the numbers first appear, holding the last block's values and position; a block without a number
// has a row of its own.
QList<QStringList> ListRows(const std::vector<Reservation>& reservations);

} // namespace reservations
