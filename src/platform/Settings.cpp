#include "platform/Settings.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>

namespace platform {
namespace {

QString& folderOverride() { static QString f; return f; }

QString keyPath(const QString& section, const QString& key)
{
    // Section and key become one path; a "/" inside either would open a sub-group, so it is
    // replaced to keep one value per (section, key).
    QString s = section, k = key;
    s.replace('/', '_').replace('\\', '_');
    k.replace('/', '_').replace('\\', '_');
    return s + QLatin1Char('/') + k;
}

// The folder holds the saved login, so nobody else may even list it.
bool ensurePrivateFolder(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return true;
}

} // namespace

QString SettingsFolder()
{
    if (!folderOverride().isEmpty()) return folderOverride();
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Ovantix");
}

QString SettingsFile(const QString& appName)
{
    QString name = appName;
    name.replace('/', '_').replace('\\', '_');
    if (name.isEmpty()) name = QStringLiteral("_");
    return SettingsFolder() + QLatin1Char('/') + name + QStringLiteral(".conf");
}

void SetSettingsFolderForTest(const QString& folder) { folderOverride() = folder; }

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& def)
{
    const QString file = SettingsFile(appName);
    if (!QFileInfo::exists(file)) return def;
    QSettings s(file, QSettings::IniFormat);
    const QVariant v = s.value(keyPath(section, key));
    if (!v.isValid()) return def;
    return v.toString();
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    const QString file = SettingsFile(appName);
    if (!ensurePrivateFolder(QFileInfo(file).absolutePath())) return false;
    {
        // A store that cannot be read any more holds nothing usable: it is started afresh rather
        // than refusing every later value.
        bool garbled = false;
        {
            QSettings probe(file, QSettings::IniFormat);
            probe.allKeys();   // the file is read on first use
            garbled = probe.status() == QSettings::FormatError;
        }
        if (garbled && !QFile::remove(file)) return false;
        QSettings s(file, QSettings::IniFormat);
        s.setValue(keyPath(section, key), value);
        s.sync();
        if (s.status() != QSettings::NoError) return false;
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace platform
