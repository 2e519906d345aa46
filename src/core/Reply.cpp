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

TaggedRecord::TaggedRecord(QString text) : m_text(std::move(text))
{
    const QStringView t(m_text);
    for (qsizetype at = t.indexOf(u'['); at >= 0; at = t.indexOf(u'[', at + 1)) m_brackets.append(at);
}

std::optional<QStringView> TaggedRecord::view(QStringView name) const
{
    const QStringView t(m_text);
    // "name[" stands where a "[" follows the name.
    auto opensAt = [&](qsizetype bracket) { return bracket >= name.size() && t.mid(bracket - name.size(), name.size()) == name; };
    qsizetype i = 0;
    while (i < m_brackets.size() && !opensAt(m_brackets[i])) ++i;
    if (i == m_brackets.size()) return std::nullopt;
    const qsizetype start = m_brackets[i] + 1;
    qsizetype end = t.size();
    for (++i; i < m_brackets.size(); ++i)
        if (opensAt(m_brackets[i]) && m_brackets[i] - name.size() >= start) {
            end = m_brackets[i] - name.size();
            break;
        }
    QStringView value = t.mid(start, end - start);
    for (qsizetype cut = value.indexOf(u']'); cut >= 0; cut = value.indexOf(u']', cut + 1))
        if (value.mid(cut + 1).startsWith(name)) return value.left(cut);
    return value;
}

std::optional<QString> TaggedRecord::field(QStringView name) const
{
    const auto v = view(name);
    if (!v) return std::nullopt;
    return v->toString();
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

QString WithLineBreaks(QString text, const QString& lineBreak) { return text.replace(LineBreakToken, lineBreak); }

QString ElementText(const QString& text, const QString& open, const QString& close)
{
    const qsizetype at = text.indexOf(open);
    if (at < 0) return QString();
    const qsizetype start = at + open.size();
    const qsizetype end = text.indexOf(close, start);
    if (end < 0) return QString();
    return text.mid(start, end - start);
}
