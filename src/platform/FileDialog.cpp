/*
 * Asks for a file to open, through the handler when one is set and otherwise through Qt's dialog.
 * Only the real dialog gets the filter converted by DialogFilter; the handler sees it as the
 * caller wrote it.
 */
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace platform {
namespace {
std::function<QString(const FileDialogCall&)>& dialogHook()
{
    static std::function<QString(const FileDialogCall&)> f;
    return f;
}
} // namespace

QString DialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes description and patterns two at a time and drops an unpaired last part:
    // "A|*.x;*.y|B|*.z" becomes "A (*.x *.y);;B (*.z)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns.trimmed() + QStringLiteral(")");
    }
    return out.join(QStringLiteral(";;"));
}

QString OpenFileDialog(QWidget* parent, const QString& filter, const QString& title)
{
    // The window the dialog covered becomes active again when it closes.
    ActivationReturn back;
    if (dialogHook()) return dialogHook()(FileDialogCall{filter, title});
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return QString();
    return QFileDialog::getOpenFileName(parent, title, QString(), DialogFilter(filter));
}

void SetFileDialogHandler(std::function<QString(const FileDialogCall&)> handler) { dialogHook() = std::move(handler); }

} // namespace platform
