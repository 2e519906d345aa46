/*
 * Installs Qt's Korean texts from a given folder into the running application, which must already
 * exist or the load counts as failed.
 */
#include "platform/Translations.h"
#include "platform/ProgramFolder.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

namespace platform {

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool LoadQtKorean(const QString& folder)
{
    const QString file = JoinPath(folder, QStringLiteral("qtbase_ko.qm"));
    QCoreApplication* app = QCoreApplication::instance();
    // The translator lives as long as the application, which owns it.
    auto* translator = new QTranslator(app);
    // Tested left to right, so the translator is installed only once its file has loaded. After
    // any failure it is deleted here rather than left with the application.
    if (!app || !translator->load(file) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        qCritical("Qt's Korean translation could not be loaded (%s): message box buttons read in English",
                  qUtf8Printable(file));
        return false;
    }
    return true;
}

} // namespace platform
