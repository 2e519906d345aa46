#pragma once
// Fields of a server reply as the tests write them: name[value]name each, and a reply's default
// fields with one test's changes.
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace replyfields {

// A reply's fields, names with their values, in order.
using FieldList = std::vector<std::pair<QString, QString>>;

// name[value]name for each field, in the given order.
inline QString Tagged(const FieldList& fields)
{
    QString s;
    for (const auto& [k, v] : fields) s += k + QLatin1Char('[') + v + QLatin1Char(']') + k;
    return s;
}

// The default fields with changes: a field named in `changes` takes its new value in its place, a
// new one goes at the end.
inline FieldList Changed(FieldList fields, const FieldList& changes)
{
    for (const auto& [k, v] : changes) {
        auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == k; });
        if (it != fields.end()) it->second = v;
        else fields.emplace_back(k, v);
    }
    return fields;
}

// name[value]name for the default fields with changes, where a change to the value "-" leaves
// its field out of the reply.
inline QString TaggedWith(FieldList fields, const FieldList& changes)
{
    FieldList kept;
    for (auto& kv : Changed(std::move(fields), changes))
        if (kv.second != QStringLiteral("-")) kept.push_back(std::move(kv));
    return Tagged(kept);
}

} // namespace replyfields
