#pragma once
// File and folder tests and the creation of a folder path level by level.
#include <QString>

namespace lib_File {

// Whether a regular file exists at the path.
bool FileExists(const QString& path);
// Whether a folder exists at the path; a trailing separator is allowed.
bool FolderExists(const QString& path);

// Creates every missing level of the folder path, pausing after each new level so the file system
// settles (500 ms). Gives up after twelve levels, created or failed, in one call; the first failure
// writes its own line to the main log. Always returns "".
QString MakeDirectory(const QString& strPathName);

// Tests shorten the pause after each new level; a negative value restores 500 ms.
void SetMakeDirectoryPauseForTest(double milliseconds);

} // namespace lib_File
