#include "core/ConfigFile.h"
#include "core/lib_INI.h"
#include "platform/PrivateProfile.h"
#include "platform/RunError.h"
#include <cstdio>

namespace lib_config {

namespace {

void requireBound(const QString& path)
{
    if (path.isEmpty()) throw platform::RunError(91, QStringLiteral("Object variable or With block variable not set"));
}

} // namespace

void ConfigFile::LoadFile(const QString& path) { m_path = path; }

QString ConfigFile::ReadValue(const QString& section, const QString& key, const QString& def) const
{
    requireBound(m_path);
    // An empty value counts as none: a key left blank keeps its default rather than turning a
    // switch that defaults to on into off.
    const auto v = platform::ReadProfileString(section, key, m_path);
    return v && !v->isEmpty() ? *v : def;
}

void ConfigFile::WriteValue(const QString& section, const QString& key, const QString& value)
{
    requireBound(m_path);
    lib_INI::WriteINI(section, key, value, m_path);
}

void ConfigFile::WriteValue(const QString& s, const QString& k, int v) { WriteValue(s, k, QString::number(v)); }

// A truth value is stored as "1" or "0": ToBoolean reads it back as the same truth value, and a
// reader that takes the key as a whole number (the close settings compare with 1) sees 1 for on.
void ConfigFile::WriteValue(const QString& s, const QString& k, bool v)
{
    WriteValue(s, k, v ? QStringLiteral("1") : QStringLiteral("0"));
}

void ConfigFile::LogText(const QString& text, int, int)
{
    // Nothing reads these texts back; they are kept for the run (the last few) and shown on the
    // error stream for whoever watches the program.
    m_logTexts.append(text);
    while (m_logTexts.size() > 100) m_logTexts.removeFirst();
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

QString ConfigFile::TrimAtNull(const QString& text)
{
    qsizetype i = text.indexOf(QChar(0));
    return i < 0 ? text : text.left(i);
}

int ConfigFile::AnsiLength(const QString& text) { return int(text.toUtf8().size()); }

} // namespace lib_config
