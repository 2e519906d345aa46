// Closing the settings window: every setting goes to the file; a file that refuses them asks
// whether to close without them (nothing is asked at the end of the run), then the caller display is
// restarted where the reception program runs on two monitors, so it takes up its new placement.
#include "caller_settings/frmSetting.h"
#include "core/CloseUnsaved.h"
#include "core/ErrorScope.h"
#include "core/Reply.h"
#include "core/lib_INI.h"
#include "core/lib_misc.h"
#include "platform/Processes.h"
#include "platform/ProgramFolder.h"
#include "platform/Slider.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kCallerDisplay = QStringLiteral("미르칸.exe");
const QString kReception = QStringLiteral("라벤토.exe");

} // namespace

void frmSetting::Form_Close(platform::CloseCause cause)
{
    if (!window()) return;
    const QStringList unsaved = saveAll();
    // A file that refused a setting: the staff choose between keeping the window with what they
    // typed (a later close writes it again) and closing without it; the end of the run only logs.
    if (!unsaved.isEmpty() &&
        !close_unsaved::CloseWithoutSaving(formName(), cause, QStringLiteral("error! 재시도해주세요."),
                                           unsaved.join(QStringLiteral("\r\n"))))
        return;
    m_saved = true;
    Unload();
}

void frmSetting::Form_Unload()
{
    // The platform runs this once per unload. Through the window's close, the settings are dealt
    // with already; unloaded otherwise, the window cannot stay: a refused write is logged, and no
    // message holds up the end.
    if (!m_saved) saveAll();
    m_saved = false;
    try { restartCallerDisplay(); } catch (...) {}
}

QStringList frmSetting::saveAll()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Unload"));
    const QString file = SettingsFile();
    QStringList unsaved;
    auto save = [&](int step, const QString& key, const std::function<QString()>& value) {
        QString v;
        if (!eh.on(step, [&] {
                v = value();
                lib_INI::WriteINI(QStringLiteral("Set"), key, v, file);
            }))
            // One line per setting, as the file would hold it.
            unsaved << key + QLatin1Char('=') + QString(v).replace(QStringLiteral("\r\n"), LineBreakToken);
    };
    auto index = [](const QComboBox* box) { return QString::number(box->currentIndex()); };
    save(1, QStringLiteral("bottomtext"), [&] { return TextOf(Text2); });
    save(2, QStringLiteral("calltext"), [&] { return TextOf(Text3); });
    save(3, QStringLiteral("alramsound"), [&] { return QString::number(Slider1->position()); });
    save(4, QStringLiteral("alramkind"), [&] { return index(Combo4); });
    save(5, QStringLiteral("visiblesb1"), [&] { return index(Combo1); });
    save(6, QStringLiteral("calltime"), [&] { return Combo2->currentIndex() < 0 ? QString() : Combo2->currentText(); });
    save(7, QStringLiteral("visiblesb2"), [&] { return index(Combo3); });
    save(8, QStringLiteral("UseDualMonitor"), [&] { return QString::number(chkUseDualMonitor->isChecked() ? 1 : 0); });
    save(9, QStringLiteral("LeftC"), [&] { return QString::number(lib_misc::ToLong(LeftC->text())); });
    save(10, QStringLiteral("TopC"), [&] { return QString::number(lib_misc::ToLong(TopC->text())); });
    save(11, QStringLiteral("LeftO"), [&] { return QString::number(lib_misc::ToLong(LeftO->text())); });
    save(12, QStringLiteral("TopO"), [&] { return QString::number(lib_misc::ToLong(TopO->text())); });
    return unsaved;
}

void frmSetting::restartCallerDisplay()
{
    if (platform::ProgramFileName().compare(kReception, Qt::CaseInsensitive) != 0) return;
    if (!chkUseDualMonitor || !chkUseDualMonitor->isChecked()) return;
    const QString program = platform::JoinPath(platform::ProgramFolder(), kCallerDisplay);
    if (!lib_misc::IsFileExist(program)) return;

    const std::int32_t pid = lib_misc::IsProcessExist(kCallerDisplay);
    if (pid > 0) {
        lib_misc::KillProcess(pid);
        lib_misc::WriteLog(QStringLiteral("Prepare ... kill 미르칸.exe (PID ") + QString::number(pid) + QStringLiteral(")"));
        // Two caller displays would fight over the screen: the new one starts only once the old
        // one is gone.
        // The window keeps answering while it waits: events run at least once, however long the
        // process list takes to read on a loaded machine.
        const std::int64_t start = lib_misc::GetTick();
        do {
            lib_misc::Delay(20);
        } while (lib_misc::IsProcessExist(kCallerDisplay) == pid && lib_misc::GetTick() - start < s_RestartWaitMs);
        if (lib_misc::IsProcessExist(kCallerDisplay) == pid) {
            lib_misc::WriteLog(QStringLiteral("Prepare ... 미르칸.exe (PID ") + QString::number(pid) +
                               QStringLiteral(") did not end: not started again"));
            return;
        }
    }
    platform::StartDetached(program);
}
