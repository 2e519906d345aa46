#include "core/Reply.h"

std::optional<QString> TaggedField(QStringView text, const QString& name)
{
    const QString open = name + QLatin1Char('[');
    const qsizetype at = text.indexOf(open);
    if (at < 0) return std::nullopt;
    const qsizetype start = at + open.size();
    qsizetype end = text.indexOf(open, start);
    if (end < 0) end = text.size();
    QStringView value = text.mid(start, end - start);
    // Searched within the value only: a missing "]name" must not send the search to the end of a
    // long reply for every field.
    const qsizetype cut = value.indexOf(QString(QLatin1Char(']') + name));
    if (cut >= 0) value = value.left(cut);
    return value.toString();
}

std::optional<QString> TaggedField(const QString& text, const QString& name)
{
    return TaggedField(QStringView(text), name);
}

QList<QStringView> RecordBlockViews(QStringView text, QStringView open, QStringView close)
{
    QList<QStringView> blocks;
    if (text.isEmpty() || open.isEmpty()) return blocks;
    qsizetype at = text.indexOf(open);
    while (at >= 0) {
        const qsizetype start = at + open.size();
        const qsizetype next = text.indexOf(open, start);
        QStringView block = text.mid(start, (next < 0 ? text.size() : next) - start);
        if (!close.isEmpty()) {
            const qsizetype cut = block.indexOf(close);
            if (cut >= 0) block = block.left(cut);
        }
        blocks.append(block);
        at = next;
    }
    return blocks;
}

QStringList RecordBlocks(const QString& text, const QString& open, const QString& close)
{
    QStringList out;
    const QList<QStringView> views = RecordBlockViews(text, open, close);
    out.reserve(views.size());
    for (QStringView v : views) out.append(v.toString());
    return out;
}

bool ResultMarker(const QString& reply, const QString& word) { return !word.isEmpty() && reply.contains(word); }

QString ElementText(const QString& text, const QString& open, const QString& close)
{
    const qsizetype at = text.indexOf(open);
    if (at < 0) return QString();
    const qsizetype start = at + open.size();
    const qsizetype end = text.indexOf(close, start);
    if (end < 0) return QString();
    return text.mid(start, end - start);
}
