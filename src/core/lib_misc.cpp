#include "core/lib_misc.h"
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/compat.h"
#include "core/lib_File.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/Processes.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace lib_misc {

// ---------------------------------------------------------------- conversions

namespace {

// The text form of a value, as the conversions see it; nullopt when it has none.
std::optional<QString> textOf(const QVariant& value)
{
    if (!value.isValid()) return QString();
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return compat::NumberText(value.toDouble());
    default: break;
    }
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString();
}

} // namespace

std::int32_t ToLong(const QString& value)
{
    const QString lower = value.toLower();
    if (lower == QStringLiteral("true")) return -1;
    if (lower == QStringLiteral("false")) return 0;

    QString t = value;
    t.remove(QLatin1Char(','));
    t = compat::Trim(t);

    QString run;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.') run.append(c);
        else break;
    }

    // Optional sign, digits, optional point and digits; reading stops at the first misfit.
    qsizetype i = 0;
    QString num;
    if (i < run.size() && (run[i] == u'+' || run[i] == u'-')) num.append(run[i++]);
    bool digits = false, point = false;
    while (i < run.size()) {
        const QChar c = run[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9') { digits = true; num.append(c); }
        else if (c == u'.' && !point) { point = true; num.append(c); }
        else break;
        ++i;
    }
    if (!digits) return 0;
    bool ok = false;
    const double v = num.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 0;
    const double r = compat::RoundHalfEven(v);
    if (r < double(std::numeric_limits<std::int32_t>::min()) || r > double(std::numeric_limits<std::int32_t>::max()))
        return 0;
    return std::int32_t(r);
}

std::int32_t ToLong(const QVariant& value)
{
    const auto text = textOf(value);
    return text ? ToLong(*text) : 0;
}

std::int32_t ToLong(const char* value) { return ToLong(QString::fromUtf8(value ? value : "")); }

bool ToBoolean(const QString& value)
{
    const QString lower = value.toLower();
    if (lower == QStringLiteral("true") || lower == QStringLiteral("yes") || lower == QStringLiteral("t") ||
        lower == QStringLiteral("y"))
        return true;
    return ToLong(value) != 0;
}

bool ToBoolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    const auto text = textOf(value);
    if (!text) throw RunError(13, QStringLiteral("Type mismatch"));
    return ToBoolean(*text);
}

bool ToBoolean(const char* value) { return ToBoolean(QString::fromUtf8(value ? value : "")); }

QString CountOf(const QString& text, const QString& delimiter)
{
    if (text.isEmpty()) return QStringLiteral("-1");
    if (delimiter.isEmpty()) return QStringLiteral("0");
    // Non-overlapping, as a split would cut it ("aaaa" holds "aa" twice, not three times).
    int n = 0;
    for (qsizetype at = text.indexOf(delimiter, 0, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(delimiter, at + delimiter.size(), Qt::CaseSensitive))
        ++n;
    return QString::number(n);
}

// ---------------------------------------------------------------- timing

} // namespace lib_misc

std::int64_t lib_Win10::GetTick() { return platform::Tick(); }

namespace lib_misc {

void Delay(double milliseconds)
{
    try {
        // The wait runs while less than the time has passed since its start: a wait of nothing
        // (or of less than nothing) is over at once and lets no event run.
        if (!(milliseconds > 0) || std::isinf(milliseconds)) return;
        platform::Delay(milliseconds);
    } catch (...) {
        // A wait that fails only ends early.
    }
}

// ---------------------------------------------------------------- files and programs

bool IsFileExist(const QString& path) { return lib_File::FileExists(path); }

std::int32_t IsProcessExist(const QString& sExeName)
{
    const QString wanted = sExeName.toLower();
    QString error;
    const auto snapshot = platform::ProcessSnapshot(&error);
    if (!snapshot) {
        WriteLog(QStringLiteral("E)lib_misc->IsProcessExist(sExeName:=") + wanted + QStringLiteral(")[Erl:=10](Eno:=") +
                 QString::number(75) + QStringLiteral(")") + error);
        return 0;
    }
    for (const auto& p : *snapshot) {
        if (lib_config::ConfigFile::TrimAtNull(p.exeName).toLower() == wanted) return p.pid;
    }
    return 0;
}

void KillProcess(std::int32_t processId)
{
    platform::TerminateProcess(processId);   // failures are ignored
}

namespace {

struct Key {
    int code;
    QString text;
};

std::vector<Key> parseKeys(const QString& keys)
{
    std::vector<Key> out;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'{') {
            const qsizetype close = keys.indexOf(u'}', i + 1);
            if (close > i) {
                const QString name = keys.mid(i + 1, close - i - 1).toUpper();
                if (name == QStringLiteral("TAB")) { out.push_back({Qt::Key_Tab, QStringLiteral("\t")}); i = close; continue; }
            }
        }
        const QChar c = keys[i];
        const int code = c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        out.push_back({code, QString(c)});
    }
    return out;
}

} // namespace

void SendKeysShell(const QString& keys, bool wait)
{
    try {
        if (!QApplication::instance()) return;
        QWidget* target = QApplication::focusWidget();
        if (!target && QApplication::activeWindow()) target = QApplication::activeWindow()->focusWidget();
        if (!target) return;
        for (const Key& k : parseKeys(keys)) {
            // The focus may move with each key (a Tab does exactly that): each goes to the widget
            // that has the focus at that moment.
            QWidget* w = QApplication::focusWidget();
            if (!w) w = target;
            if (wait) {
                QPointer<QWidget> guard(w);
                QKeyEvent press(QEvent::KeyPress, k.code, Qt::NoModifier, k.text);
                QApplication::sendEvent(w, &press);
                if (!guard) continue;
                QKeyEvent release(QEvent::KeyRelease, k.code, Qt::NoModifier, k.text);
                QApplication::sendEvent(w, &release);
            } else {
                QApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, k.code, Qt::NoModifier, k.text));
                QApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, k.code, Qt::NoModifier, k.text));
            }
        }
    } catch (...) {
        // Keystrokes that cannot be delivered are dropped.
    }
}

// ---------------------------------------------------------------- daily logs

namespace {

std::function<int(const QString&)>& removeHook()
{
    static std::function<int(const QString&)> f;
    return f;
}

int removeFile(const QString& path)
{
    if (removeHook()) return removeHook()(path);
    // unlink ignores the file's own mode, so read-only logs go too; a folder is refused.
    if (::unlink(QFile::encodeName(path).constData()) != 0) return errno;
    return 0;
}

std::pair<int, QString> runErrorOf(int err)
{
    switch (err) {
    case ENOENT: return {53, QStringLiteral("File not found")};
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY: return {70, QStringLiteral("Permission denied")};
    default: return {75, QStringLiteral("Path/File access error")};
    }
}

void quickSort(QStringList& v, int low, int high)
{
    // Sorts the smaller part by recursion and the larger by looping, so the depth stays small.
    while (low < high) {
        const QString pivot = v[(low + high) / 2];
        int i = low, j = high;
        while (i <= j) {
            while (compat::StrComp(v[i], pivot) < 0) ++i;
            while (compat::StrComp(v[j], pivot) > 0) --j;
            if (i <= j) {
                v.swapItemsAt(i, j);
                ++i;
                --j;
            }
        }
        if (j - low < high - i) {
            quickSort(v, low, j);
            low = i;
        } else {
            quickSort(v, i, high);
            high = j;
        }
    }
}

} // namespace

void QuickSort(QStringList& values, int low, int high)
{
    if (values.isEmpty()) return;
    if (low == -2) low = 0;
    if (high == -2) high = int(values.size()) - 1;
    if (low < 0) low = 0;
    if (high > int(values.size()) - 1) high = int(values.size()) - 1;
    quickSort(values, low, high);
}

bool 로그_파일_삭제(const LogChannel& family, const QDate& today)
{
    ErrorScope eh(QStringLiteral("lib_misc"), QStringLiteral("로그_파일_삭제"));
    const QString folder = platform::ProgramFolder();
    const QString todays = DailyLogName(today, family);
    QStringList names;
    eh.on(1, [&] {
        const QStringList all = QDir(folder).entryList(QDir::Files);
        for (const QString& n : all)
            if (IsDailyLogName(n, family)) names.append(n);
    });
    // Today's file takes its place among the kept ones before it exists: the first line of the
    // family's day must not make it the 22nd.
    if (!names.contains(todays)) names.append(todays);
    constexpr int keep = 21;
    if (names.size() <= keep) return true;
    QuickSort(names);
    for (int i = 0; i < int(names.size()) - keep; ++i) {
        if (names[i] == todays) continue;   // only after a clock set far back
        const QString path = platform::JoinPath(folder, names[i]);
        if (const int err = removeFile(path)) {
            const auto [number, description] = runErrorOf(err);
            eh.fail(4, number, description + QStringLiteral(": ") + names[i]);
        }
    }
    return true;
}

void SetRemoveFileForTest(std::function<int(const QString& path)> remove) { removeHook() = std::move(remove); }

} // namespace lib_misc
