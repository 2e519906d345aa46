/*
 * Reads and writes single INI entries with opposite failure rules: a failed read becomes an empty
 * string, a failed write an exception.
 */
#include "core/lib_INI.h"
#include "platform/PrivateProfile.h"
#include "platform/RunError.h"

namespace lib_INI {

QString ReadINI(const QString& section, const QString& key, const QString& file)
{
    try {
        return platform::ReadProfileString(section, key, file).value_or(QString());
    } catch (...) {
        return QString();
    }
}

void WriteINI(const QString& section, const QString& key, const QString& value, const QString& file)
{
    // Filled in by the failing write and added to the error text after the file name.
    QString why;
    if (!platform::WriteProfileString(section, key, value, file, &why))
        throw platform::RunError(75, QStringLiteral("Path/File access error (") + file + QStringLiteral("): ") + why);
}

} // namespace lib_INI
