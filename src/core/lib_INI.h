#pragma once
// Direct access to an INI file (the configuration file "Quenal.cfg" of the program's folder), the
// same entries the configuration component reads and writes.
#include <QString>

namespace lib_INI {

// The value under the key in the section of the file; "" when absent, empty or unreadable.
// The value is read whole, however long.
QString ReadINI(const QString& section, const QString& key, const QString& file);

// Stores the value, creating the file, the section or the key as needed. A write that fails
// raises RunError to the caller's error handling, so it is logged rather than lost unnoticed.
void WriteINI(const QString& section, const QString& key, const QString& value, const QString& file);

} // namespace lib_INI
