#pragma once
// The settings window opened in a fresh program folder, with its configuration file at hand.
#include "caller_settings/frmSetting.h"
#include "core/lib_INI.h"
#include "platform/Panel.h"
#include "platform/Slider.h"
#include "support/TestEnv.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace settingstest {

// What the window shows of the stored settings.
struct Shown {
    int volume;
    int alertKind;     // selected row of Combo4, -1 for none
    int calledTeams;   // Combo1
    QString callTime;  // Combo2's selected row, "" for none
    int preparingTeams;   // Combo3
    QString bottomText;
    QString callText;
};

inline bool operator==(const Shown& a, const Shown& b)
{
    return a.volume == b.volume && a.alertKind == b.alertKind && a.calledTeams == b.calledTeams &&
           a.callTime == b.callTime && a.preparingTeams == b.preparingTeams && a.bottomText == b.bottomText &&
           a.callText == b.callText;
}

inline void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{volume " << s.volume << ", kind " << s.alertKind << ", called " << s.calledTeams << ", time \""
        << s.callTime.toStdString() << "\", preparing " << s.preparingTeams << ", bottom \"" << s.bottomText.toStdString()
        << "\", call \"" << s.callText.toStdString() << "\"}";
}

class SettingsWindowTest : public testenv::ProgramTest {
protected:
    frmSetting& win() { return platform::Forms::get<frmSetting>(); }

    // Opens the window as an opener does: it only shows it.
    frmSetting& open()
    {
        win().Show();
        return win();
    }
    // Closes it with its close label.
    void close() { win().lblTerminate_Click(); }

    QString cfg() const { return path("Quenal.cfg"); }
    QByteArray cfgBytes() const
    {
        QFile f(cfg());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void putCfg(const QByteArray& bytes) const { testenv::WriteFile(cfg(), bytes); }
    // A key of section "Set" as stored now ("" when absent).
    QString stored(const QString& key) const { return lib_INI::ReadINI("Set", key, cfg()); }

    Shown shown()
    {
        frmSetting& f = win();
        return {f.Slider1->position(),   f.Combo4->currentIndex(), f.Combo1->currentIndex(),
                f.Combo2->currentIndex() < 0 ? QString() : f.Combo2->currentText(),
                f.Combo3->currentIndex(), f.Text2->toPlainText(),   f.Text3->toPlainText()};
    }
    QStringList positions()
    {
        frmSetting& f = win();
        return {f.LeftC->text(), f.TopC->text(), f.LeftO->text(), f.TopO->text()};
    }
};

} // namespace settingstest
