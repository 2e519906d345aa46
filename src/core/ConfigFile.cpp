#include "core/ConfigFile.h"

// Placeholder bodies until the INI engine lands.
namespace lib_config {

void ConfigFile::LoadFile(const QString& path) { m_path = path; }
QString ConfigFile::ReadValue(const QString&, const QString&, const QString& def) const { return def; }
void ConfigFile::WriteValue(const QString&, const QString&, const QString&) {}
void ConfigFile::WriteValue(const QString& s, const QString& k, int v) { WriteValue(s, k, QString::number(v)); }
void ConfigFile::WriteValue(const QString& s, const QString& k, bool v) { WriteValue(s, k, v ? QStringLiteral("True") : QStringLiteral("False")); }
void ConfigFile::LogText(const QString&, int, int) {}
QString ConfigFile::TrimAtNull(const QString& text)
{
    qsizetype i = text.indexOf(QChar(0));
    return i < 0 ? text : text.left(i);
}
int ConfigFile::AnsiLength(const QString& text) { return int(text.toUtf8().size()); }

} // namespace lib_config
