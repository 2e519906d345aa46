#pragma once
// Qt's own texts in Korean, whatever the machine's locale: the standard buttons of message boxes
// read 예, 아니요, 확인 and 취소, as staff know them.
#include <QString>

namespace platform {

// The folder of Qt's translation files on this machine.
QString QtTranslationsFolder();

// Installs Qt's Korean translation (qtbase_ko.qm of the folder) for the rest of the run; true when
// it was installed. Without the file (a machine without the qt6-translations-l10n package) a
// critical Qt message names the missing file, which the program's Qt message log writes to the main
// log, and the buttons keep Qt's English texts.
bool LoadQtKorean(const QString& folder = QtTranslationsFolder());

} // namespace platform
