#pragma once
// Our INI engine for the configuration file, shared by every reader and writer of it.
//  - Section, key and file name are matched without regard to letter case ("quenal.cfg" and
//    "Quenal.cfg" are one file); the first matching section and key win.
//  - A write replaces the value in place; every other line, comment and the order are kept byte
//    for byte. The file (not its folder) is created by the first write, and replaced as a whole
//    (write to a temporary file, then rename) so a failed write never leaves half a file; only in
//    a folder where no temporary file can be made is it written in place. A file marked read-only
//    (no write permission for its owner) or not writable by this user refuses writes.
//  - Every call reads the file itself: writers through any route are seen at once.
//  - UTF-8; values are read whole, blanks and tabs around them trimmed; line breaks inside a value
//    are stored as "!줄바꿈!" and read back as CR LF.
//  - "\" in a path counts as "/".
#include <QString>
#include <optional>

namespace platform {

// The file a profile path names: an existing file whose name differs only in letter case is used
// in place of a missing exact name.
QString ResolveProfilePath(const QString& file);

// The value under the key, or nullopt when the file, section or key is absent or unreadable.
std::optional<QString> ReadProfileString(const QString& section, const QString& key, const QString& file);

// Stores the value; false (with the reason in *error) when the file cannot be written.
bool WriteProfileString(const QString& section, const QString& key, const QString& value, const QString& file,
                        QString* error = nullptr);

} // namespace platform
