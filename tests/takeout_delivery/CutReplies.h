#pragma once
// Replies that are not the order though the shop answered 200: a reply cut short where a server
// failing while writing stops (a share of the way through, just after the state word, inside the
// closer of the last field the window reads, without the last menu line's closing marker), and
// one whose state word is empty. Each is made from the window's whole reply. (A cut exactly
// between two elements after the last field a window reads cannot be told from a whole order with
// fewer menu lines: none of these falls there.)
#include "takeout_delivery/WholeOrder.h"
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

namespace detailtest {

// A way to spoil a window's whole reply, given the fields the window's load reads.
struct Spoiled {
    const char* name;
    std::function<QString(const QString& reply, const detail::OrderFields& fields)> make;
};

// The reply up to the end of field `name`'s value: its closer and everything after it lost.
inline QString CutAfterValue(const QString& reply, const QString& name)
{
    const qsizetype at = reply.indexOf(name + QLatin1Char('['));
    if (at < 0) return reply;
    return reply.left(reply.indexOf(QLatin1Char(']') + name, at));
}

// The reply cut two characters into the "]name" closer of the last field of `fields` it holds.
inline QString CutInsideLastField(const QString& reply, const detail::OrderFields& fields)
{
    QStringList names = fields.required + fields.optional;
    names << fields.state;
    qsizetype last = -1;
    for (const QString& name : names) {
        const qsizetype at = reply.indexOf(name + QLatin1Char('['));
        if (at >= 0) last = std::max(last, reply.indexOf(QLatin1Char(']') + name, at));
    }
    return reply.left(last + 2);
}

// The reply with field `name` emptied: name[]name (unchanged without the field).
inline QString Emptied(QString reply, const QString& name)
{
    const qsizetype at = reply.indexOf(name + QLatin1Char('['));
    if (at < 0) return reply;
    const qsizetype start = at + name.size() + 1;
    const qsizetype close = reply.indexOf(QLatin1Char(']') + name, start);
    return close < 0 ? reply : reply.remove(start, close - start);
}

inline std::vector<Spoiled> SpoiledReplies()
{
    return {
        {"cut a third of the way", [](const QString& r, const detail::OrderFields&) { return r.left(r.size() / 3); }},
        {"cut two thirds of the way",
         [](const QString& r, const detail::OrderFields&) { return r.left(r.size() * 2 / 3); }},
        {"cut just after the state word",
         [](const QString& r, const detail::OrderFields& f) { return CutAfterValue(r, f.state); }},
        {"cut inside the last field", [](const QString& r, const detail::OrderFields& f) { return CutInsideLastField(r, f); }},
        {"the last closing marker missing",
         [](const QString& r, const detail::OrderFields&) { return r.left(r.lastIndexOf(QStringLiteral("</menuliner>"))); }},
        {"an empty state word", [](const QString& r, const detail::OrderFields& f) { return Emptied(r, f.state); }},
    };
}

} // namespace detailtest
