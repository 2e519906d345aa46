// The board's refresh cycle: the timer's tick, the list request every loader shares, and the count
// poll that ends every loader with the four channel counts and the alert sound.
#include "board/Quietly.h"
#include "board/Reservations.h"
#include "board/frmMain.h"
#include "core/ErrorScope.h"
#include "core/Http.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "core/compat.h"
#include "core/lib_misc.h"
#include "platform/ListView.h"
#include "platform/Memory.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "platform/SpreadGrid.h"
#include <QTimer>
#include <algorithm>

using board::Quietly;

void frmMain::LoadCurrentChannel()
{
    switch (JobNO) {
    case 0: Load_포장(); break;
    case 1: Load_웨이팅(); break;
    case 2: Load_배달(); break;
    case 3: Load_예약(); break;
    default: break;
    }
}

void frmMain::Timer_Refresh_Timer()
{
    // A tick inside a board action's request (it lets window events run) waits for the next one.
    if (busy()) return;
    Quietly([&] { LoadCurrentChannel(); });
}

std::optional<QString> frmMain::OrderListRequest(const QString& label, const QString& url,
                                                 const std::function<QString()>& bodyNow, QString& store)
{
    const std::int64_t start = lib_misc::GetTick();
    // Made again for every attempt: a retry that goes out after midnight asks the period its poll
    // took as the dates given. The log shows the last one sent.
    QString body;
    const lib_misc::Exchange exchange = lib_misc::ExchangeWinHttp(url, [&] { return body = bodyNow(); });
    // A poll after one without an answer is never "the same as before": the log then shows what
    // came back whole, not a line that reads as the failure repeated.
    const auto unanswered = std::find(m_unansweredPhases.begin(), m_unansweredPhases.end(), &store);
    const bool afterNoAnswer = unanswered != m_unansweredPhases.end();
    if (exchange.answer && *exchange.answer == store && !afterNoAnswer) {
        lib_misc::WriteLog(label + QStringLiteral(" ... ResponseStr: 직전과 동일. ") +
                               QString::number(lib_misc::GetTick() - start) + QStringLiteral("ms 걸림."),
                           QStringLiteral("_WinHttp_1"));
    } else {
        // The password never reaches a log file. The main log shows each change of what the phase
        // brought: a new answer, or the first poll of a run without one.
        const QString line = label + QStringLiteral(" ... ") + MaskPassword(url + QLatin1Char('?') + body);
        if (exchange.answer || !afterNoAnswer) lib_misc::WriteLog(line);
        lib_misc::WriteLog(line, QStringLiteral("_WinHttp_1"));
        lib_misc::WriteLog(ReplyLogLine(label, exchange), QStringLiteral("_WinHttp_1"));
    }
    if (!exchange.answer) {
        if (!afterNoAnswer) m_unansweredPhases.push_back(&store);
        return std::nullopt;
    }
    if (afterNoAnswer) m_unansweredPhases.erase(unanswered);
    store = *exchange.answer;
    return exchange.answer;
}

std::optional<QString> frmMain::LoaderRequest(ErrorScope& eh, int step, const QString& label, const QString& path,
                                              QString& store, const std::function<Params()>& params)
{
    std::optional<QString> reply;
    eh.on(step, [&] {
        reply = OrderListRequest(label, StartUp::g_BaseUrl + path,
                                 [&] { return RequestEnvelope(params ? params() : Params{}); }, store);
    });
    return reply;
}

void frmMain::ShowUnanswered(int channel)
{
    ChannelCount.at(std::size_t(channel)) = -1;
    Quietly([&] { Init_CMD(); });
}

void frmMain::Load_Count()
{
    ErrorScope eh(QStringLiteral("frmMain"), QStringLiteral("Load_Count"));
    // Within a loader's poll, the periods its list asked for; alone, its own.
    const OnePoll onePoll(*this);
    int alerts = 0;

    // One section: the request (its failure logged once per section), then the count and the
    // alert marks, whose failures are skipped without a line. A poll without an answer stores -1,
    // the tabs' sign of it, and rings nothing.
    auto section = [&](int step, int channel, const QString& label, const QString& path, auto&& params,
                       QString& store, auto&& storeCount) {
        eh.rearm();
        const std::optional<QString> reply = LoaderRequest(eh, step, label, path, store, params);
        if (!reply) {
            ChannelCount[std::size_t(channel)] = -1;
            return;
        }
        Quietly([&] { storeCount(*reply); });
        Quietly([&] {
            const int marks = lib_misc::ToLong(lib_misc::CountOf(*reply, AlertMarker));
            if (marks >= 1) alerts += marks;
        });
    };
    // "allcount" read leniently; a reply without the field keeps the count.
    auto lenientCount = [&](int channel) {
        return [this, channel](const QString& reply) {
            if (auto v = TaggedField(reply, QStringLiteral("allcount")))
                ChannelCount[std::size_t(channel)] = lib_misc::ToLong(*v);
        };
    };

    section(1, 0, QStringLiteral("Load_포장(Count)"), QStringLiteral("/vbPHP/toorderloadtavrel.php"),
            [] { return Params{}; }, StartUp::g_LastReplyTOCount, lenientCount(0));
    section(2, 1, QStringLiteral("Load_웨이팅(Count)"), QStringLiteral("/vbPHP/waitorderloadtavrel.php"),
            [] { return Params{}; }, StartUp::g_LastReplyWaitCount, lenientCount(1));
    section(
        3, 2, QStringLiteral("Load_배달(Count)"), QStringLiteral("/vbPHP/deliveryorderloadtavrel.php"),
        [&] { return DeliveryListParams(); }, StartUp::g_LastReplyDeliveryCount,
        [this](const QString& reply) {
            // Only a whole number counts; anything else keeps the count.
            if (auto v = TaggedField(reply, QStringLiteral("allcount")))
                if (auto n = compat::CLng(*v)) ChannelCount[2] = *n;
        });
    section(
        4, 3, QStringLiteral("Load_예약(Count)"), QStringLiteral("/vbPHP/zzimorderload.php"),
        [&] { return ReservationListParams(); }, StartUp::g_LastReplyZZimCount,
        [this](const QString& reply) { ChannelCount[3] = reservations::RecordCount(reply); });

    eh.rearm();
    eh.on(5, [&] {
        // Once per cycle however many marks came; a new start cuts off a sound still playing.
        if (alerts >= 1 && !StartUp::g_SoundFolder.isEmpty())
            platform::PlaySoundAsync(platform::JoinPath(StartUp::g_SoundFolder, QStringLiteral("접수.wav")));
    });
    // Every loader ends with this poll, after its lists were rebuilt: when the lists went from
    // thousands of rows to few, the memory they held goes back to the system.
    Quietly([&] {
        std::int64_t rows = 0;
        for (const auto* lists : {&L1, &L2, &L3})
            for (const platform::ListView* l : *lists) rows += l ? l->rowCount() : 0;
        for (const auto* grids : {&SprL, &SprR, &Spr})
            for (const platform::SpreadGrid* g : *grids) rows += g ? g->maxRows() : 0;
        if (m_heldRows.shrank(rows)) platform::GiveBackFreedMemory();
    });
}
