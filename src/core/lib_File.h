#pragma once
// File and folder tests and the creation of a folder path level by level.
#include <QString>
#include <functional>

namespace lib_File {

// Whether a regular file exists at the path.
bool FileExists(const QString& path);
// Whether a folder exists at the path; a trailing separator is allowed.
bool FolderExists(const QString& path);

// Creates every missing level of the folder path, pausing after each new level so the file system
// settles (500 ms). Gives up after twelve levels, created or failed, in one call; the first failure
// writes its own line to the main log. Always returns "".
QString MakeDirectory(const QString& strPathName);

// Tests take the pause after each new level (to count it instead of waiting); an empty function
// restores the real wait.
void SetMakeDirectoryPauseForTest(std::function<void(double milliseconds)> pause);

} // namespace lib_File
