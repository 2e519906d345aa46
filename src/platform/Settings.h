#pragma once
// The per-user settings store (in place of the registry's program settings): one INI file per
// application in the user's configuration folder under "Ovantix", readable only by the user.
#include <QString>

namespace platform {

// The value of key in section of the application's store; def when absent or unreadable.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& def = QString());
// Stores the value and writes it to disk at once (the program may end right after, without
// running any destructor). Returns false when the file could not be written.
bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

// The folder the stores live in: the user's configuration folder + "/Ovantix".
QString SettingsFolder();
// The file of one application's store.
QString SettingsFile(const QString& appName);
// Tests point the stores at a temporary folder; an empty text restores the user's folder.
void SetSettingsFolderForTest(const QString& folder);

} // namespace platform
