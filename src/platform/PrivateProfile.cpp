#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vector>

namespace platform {
namespace {

const QString kLineBreakToken = QStringLiteral("!줄바꿈!");
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;   // far beyond any real configuration file

struct Line {
    QByteArray content;   // without its line end
    QByteArray eol;       // "\r\n", "\n" or "" for a last line without one
};

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    QString name;    // section name or key
    QString value;   // raw value text of a key line, trimmed
};

QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
    return s.mid(b, e - b);
}

bool sameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

std::vector<Line> splitLines(const QByteArray& bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', start);
        if (nl < 0) {
            lines.push_back({bytes.mid(start), QByteArray()});
            break;
        }
        QByteArray content = bytes.mid(start, nl - start);
        if (content.endsWith('\r')) {
            content.chop(1);
            lines.push_back({content, QByteArrayLiteral("\r\n")});
        } else {
            lines.push_back({content, QByteArrayLiteral("\n")});
        }
        start = nl + 1;
    }
    return lines;
}

Parsed parse(const Line& line, bool first)
{
    QByteArray raw = line.content;
    if (first && raw.startsWith("\xEF\xBB\xBF")) raw.remove(0, 3);
    const QString t = trimBlanks(QString::fromUtf8(raw));
    Parsed p;
    if (t.isEmpty() || t.startsWith(u';')) return p;
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            p.kind = Kind::Section;
            p.name = trimBlanks(t.mid(1, close - 1));
        }
        return p;
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0) return p;
    p.kind = Kind::Key;
    p.name = trimBlanks(t.left(eq));
    p.value = trimBlanks(t.mid(eq + 1));
    return p;
}

// Reads the whole file. nullopt when it is missing, not a regular file, too large or unreadable.
std::optional<QByteArray> readBytes(const QString& path, QString* error)
{
    const QFileInfo fi(path);
    if (!fi.exists()) return QByteArray();
    if (!fi.isFile()) {
        if (error) *error = QStringLiteral("not a file: ") + path;
        return std::nullopt;
    }
    if (fi.size() > kMaxFileSize) {
        if (error) *error = QStringLiteral("file too large: ") + path;
        return std::nullopt;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = f.errorString();
        return std::nullopt;
    }
    return bytes;
}

// Index of the first line of the first matching section's header, or -1.
qsizetype findSection(const std::vector<Line>& lines, const std::vector<Parsed>& parsed, const QString& section)
{
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i)
        if (parsed[i].kind == Kind::Section && sameName(parsed[i].name, section)) return i;
    return -1;
}

QString encodeValue(const QString& value)
{
    QString v = value;
    v.replace(QStringLiteral("\r\n"), kLineBreakToken);
    v.replace(QLatin1Char('\n'), kLineBreakToken);
    v.replace(QLatin1Char('\r'), kLineBreakToken);
    return v;
}

bool hasLineBreak(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

} // namespace

QString ResolveProfilePath(const QString& file)
{
    const QString path = SlashPath(file);
    const QFileInfo fi(path);
    if (fi.exists() || path.isEmpty()) return path;
    QDir dir = fi.dir();
    const QString name = fi.fileName();
    if (name.isEmpty()) return path;
    QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (sameName(e, name)) return dir.filePath(e);
    return path;
}

std::optional<QString> ReadProfileString(const QString& section, const QString& key, const QString& file)
{
    const QString path = ResolveProfilePath(file);
    if (path.isEmpty()) return std::nullopt;
    const auto bytes = readBytes(path, nullptr);
    if (!bytes || bytes->isEmpty()) return std::nullopt;
    const auto lines = splitLines(*bytes);
    bool inSection = false;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const Parsed p = parse(lines[i], i == 0);
        if (p.kind == Kind::Section) {
            if (inSection) return std::nullopt;   // only the first matching section counts
            inSection = sameName(p.name, section);
        } else if (inSection && p.kind == Kind::Key && sameName(p.name, key)) {
            QString v = p.value;
            v.replace(kLineBreakToken, QStringLiteral("\r\n"));
            return v;
        }
    }
    return std::nullopt;
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value, const QString& file,
                        QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString sec = trimBlanks(section), k = trimBlanks(key);
    if (sec.isEmpty() || hasLineBreak(sec) || sec.contains(u']')) return fail(QStringLiteral("invalid section name"));
    if (k.isEmpty() || hasLineBreak(k) || k.contains(u'=') || k.startsWith(u'[') || k.startsWith(u';'))
        return fail(QStringLiteral("invalid key name"));
    const QString path = ResolveProfilePath(file);
    if (path.isEmpty()) return fail(QStringLiteral("no file name"));

    QString why;
    const auto bytes = readBytes(path, &why);
    if (!bytes) return fail(why);   // never replace a file we could not read whole
    // A file marked read-only, or one this user may not write, keeps its contents and its mark:
    // the file is replaced as a whole, so without this check the write would go through (and
    // clear the mark, or take the file over) wherever the folder is writable.
    const QFileInfo existing(path);
    if (existing.exists() && (!(existing.permissions() & QFileDevice::WriteOwner) || !existing.isWritable()))
        return fail(QStringLiteral("read-only file: ") + path);

    std::vector<Line> lines = splitLines(*bytes);
    std::vector<Parsed> parsed;
    parsed.reserve(lines.size());
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) parsed.push_back(parse(lines[i], i == 0));

    QByteArray eol = QByteArrayLiteral("\r\n");
    for (const Line& l : lines)
        if (!l.eol.isEmpty()) { eol = l.eol; break; }

    const QByteArray valueBytes = encodeValue(value).toUtf8();
    auto ensureEol = [&](qsizetype i) {
        if (i >= 0 && i < qsizetype(lines.size()) && lines[i].eol.isEmpty()) lines[i].eol = eol;
    };

    const qsizetype s = findSection(lines, parsed, sec);
    if (s < 0) {
        ensureEol(qsizetype(lines.size()) - 1);
        lines.push_back({"[" + sec.toUtf8() + "]", eol});
        lines.push_back({k.toUtf8() + "=" + valueBytes, eol});
    } else {
        qsizetype end = s + 1;
        while (end < qsizetype(lines.size()) && parsed[end].kind != Kind::Section) ++end;
        qsizetype found = -1, lastFilled = s;
        for (qsizetype i = s + 1; i < end; ++i) {
            if (parsed[i].kind == Kind::Key && sameName(parsed[i].name, k)) { found = i; break; }
            if (!trimBlanks(QString::fromUtf8(lines[i].content)).isEmpty()) lastFilled = i;
        }
        if (found >= 0) {
            // Keep the key as the file spells it, and whatever stood before it on the line.
            const QByteArray& c = lines[found].content;
            const qsizetype eq = c.indexOf('=');
            lines[found].content = c.left(eq + 1) + valueBytes;
        } else {
            ensureEol(lastFilled);
            lines.insert(lines.begin() + lastFilled + 1, Line{k.toUtf8() + "=" + valueBytes, eol});
        }
    }

    QByteArray out;
    for (const Line& l : lines) out += l.content + l.eol;

    // Write through a symbolic link to the file it points at, so the link itself stays.
    QString target = path;
    const QFileInfo fi(path);
    if (fi.isSymLink()) {
        const QString canon = fi.canonicalFilePath();
        if (!canon.isEmpty()) target = canon;
    }
    QSaveFile f(target);
    // A folder the user may not write in that holds a file they may write: the file is written
    // in place rather than the setting lost.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly)) return fail(f.errorString());
    if (f.write(out) != out.size()) {
        f.cancelWriting();
        return fail(f.errorString());
    }
    if (!f.commit()) return fail(f.errorString());
    return true;
}

} // namespace platform
