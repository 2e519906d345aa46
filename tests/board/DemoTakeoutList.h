#pragma once
// Reads the demo shop's takeout list as the board receives it: order number → its "YN" word.
#include <QRegularExpression>
#include <QString>
#include <map>

namespace demotest {

inline std::map<int, QString> Listed(const QString& list)
{
    std::map<int, QString> out;
    static const QRegularExpression record(QStringLiteral("<menubrrs>num\\[(\\d+)\\]num.*?YN\\[([^\\]]*)\\]YN"));
    for (auto it = record.globalMatch(list); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out[m.captured(1).toInt()] = m.captured(2);
    }
    return out;
}

} // namespace demotest
