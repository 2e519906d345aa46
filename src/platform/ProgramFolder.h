#pragma once
#include <QString>

namespace platform {

// The folder that holds the program file, without a trailing separator.
QString ProgramFolder();
// Tests (and nothing else) point the program at a temporary folder.
void SetProgramFolder(const QString& folder);
// The file name of the program itself, without its folder ("order-console").
QString ProgramFileName();
// Tests (and nothing else) give the program another file name; an empty name restores the real one.
void SetProgramFileName(const QString& name);
// Joins folder and name with "/"; a name that already starts with "/" or "\" keeps one separator.
QString JoinPath(const QString& folder, const QString& name);
// A path written with "\" separators, as the shop's settings and older code write them, with "/"
// in their place.
QString SlashPath(const QString& path);

} // namespace platform
