#include "takeout_delivery/PhraseList.h"
#include "core/ErrorScope.h"
#include "core/Http.h"
#include "core/Log.h"
#include "core/Reply.h"
#include "core/StartUp.h"

namespace phrases {

namespace {

const QString kOpen = QStringLiteral("<text>");
const QString kClose = QStringLiteral("</text>");

// One request of the phrase list: request line, the exchange, reply line. The reply line is every
// request's: what came, with the status of an error page (which counts as no answer). The answer,
// std::nullopt when no complete reply with status 200 came.
std::optional<QString> exchange(const QString& module, const QString& procedure, const QString& path,
                                const Params& params)
{
    ErrorScope eh(module, procedure);
    const QString label = procedure + QStringLiteral("()");
    QString url, body;
    lib_misc::Exchange e;
    eh.on(2, [&] {
        url = StartUp::g_BaseUrl + path;
        body = RequestEnvelope(params);
    });
    eh.on(3, [&] { lib_misc::WriteLog(RequestLogLine(label, url, body, false)); });
    eh.on(4, [&] { e = lib_misc::ExchangeXmlHttp(url, body); });
    eh.on(5, [&] { lib_misc::WriteLog(ReplyLogLine(label, e), QStringLiteral("_XmlHttp")); });
    return std::move(e.answer);
}

} // namespace

QStringList ParsePhraseList(const QString& reply) { return RecordBlocks(reply, kOpen, kClose); }

QString PhraseListText(const QStringList& phrases)
{
    qsizetype size = 0;
    for (const QString& p : phrases) size += p.size() + kOpen.size() + kClose.size();
    QString text;
    text.reserve(size);
    for (const QString& p : phrases) text += kOpen + p + kClose;
    return text;
}

std::optional<QStringList> LoadPhraseList(const QString& module, const QString& category)
{
    const std::optional<QString> reply = exchange(module, QStringLiteral("Load_상용구"),
                                                  QStringLiteral("/program/commentloading.php"),
                                                  {{QStringLiteral("selectText"), category}});
    if (!reply) return std::nullopt;
    return ParsePhraseList(*reply);
}

bool SavePhraseList(const QString& module, const QString& category, const QStringList& phrases)
{
    return exchange(module, QStringLiteral("Save_상용구"), QStringLiteral("/program/commentsave.php"),
                    {{QStringLiteral("selectText"), category}, {QStringLiteral("commentText"), PhraseListText(phrases)}})
        .has_value();
}

} // namespace phrases
