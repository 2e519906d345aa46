// Closing the settings window: every setting goes to the file (a file that refuses them keeps the
// window open), then the caller display is restarted where the reception program runs on two
// monitors, so it takes up its new placement.
#include "caller_settings/frmSetting.h"
#include "core/ErrorScope.h"
#include "core/lib_INI.h"
#include "core/lib_misc.h"
#include "platform/Dialogs.h"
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

bool frmSetting::CloseSettings()
{
    if (!window()) return false;
    if (!saveAll()) {
        // Closing now would lose what was typed: the window stays with it, and the next close
        // writes it again.
        platform::MsgBox(QStringLiteral("error! 재시도해주세요."));
        return false;
    }
    m_saved = true;
    Unload();
    return true;
}

void frmSetting::Form_Close(platform::CloseCause) { CloseSettings(); }

void frmSetting::Form_Unload()
{
    // The platform runs this once per unload. Closed by the staff, everything is written already;
    // unloaded otherwise (the end of the run), the window cannot stay: a refused write is logged,
    // and no message holds up the end.
    if (!m_saved) saveAll();
    m_saved = false;
    try { restartCallerDisplay(); } catch (...) {}
}

bool frmSetting::saveAll()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Unload"));
    const QString file = SettingsFile();
    auto save = [&](int step, const QString& key, const std::function<QString()>& value) {
        eh.on(step, [&] { lib_INI::WriteINI(QStringLiteral("Set"), key, value(), file); });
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
    return !eh.failed();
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
