#pragma once
// The settings window of the caller display ("미르칸.exe") and the takeout reception program
// ("라벤토.exe"): alert volume and phrase, list sizes, call display time, the call and bottom
// texts, the second-monitor placement of both parts and a picture file. The values live in section
// "Set" of the configuration file, which the companion programs read; the window reads them when
// it opens, writes the volume and the two texts while they are edited and everything when it
// closes, and then restarts the caller display where the reception program runs on two monitors.
// An opener only shows it.
#include "platform/Form.h"
#include <QString>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace platform {
class ClickLabel;
class Panel;
class Slider;
} // namespace platform

class frmSetting : public platform::Form {
public:
    frmSetting();

    // ---- controls ----
    platform::ClickLabel* lblTerminate = nullptr;
    QComboBox* Combo1 = nullptr;   // "호출고객": 5, 10 or 15 parties
    QComboBox* Combo2 = nullptr;   // "호출 표시 시간"
    QComboBox* Combo3 = nullptr;   // "준비중고객"
    QComboBox* Combo4 = nullptr;   // "알림 종류"
    QPlainTextEdit* Text2 = nullptr;   // "하단멘트"
    QPlainTextEdit* Text3 = nullptr;   // "호출멘트"
    platform::Slider* Slider1 = nullptr;
    QCheckBox* chkUseDualMonitor = nullptr;
    QLineEdit* LeftC = nullptr;
    QLineEdit* TopC = nullptr;
    QLineEdit* LeftO = nullptr;
    QLineEdit* TopO = nullptr;
    platform::Panel* fraImage = nullptr;   // the hidden "이미지" panel
    QLineEdit* Text1 = nullptr;
    QPushButton* Command2 = nullptr;

    // ---- event procedures ----
    // The window's one close (Close).
    void lblTerminate_Click();
    void Command2_Click();
    void Slider1_Change();
    // A key typed into the box: the box's text is written once the key has taken effect.
    void Text2_KeyPress(int& KeyAscii);
    void Text3_KeyPress(int& KeyAscii);

    // The configuration file the window reads and writes: "Quenal.cfg" of the program's folder.
    static QString SettingsFile();
    // The text of a multi-line box with the CR LF line ends the shop's programs' text boxes hold.
    static QString TextOf(const QPlainTextEdit* box);
    // The alert phrases of "알림 종류", in the order of their stored index.
    static const QStringList& AlertPhrases();

    // How long closing waits for an ended caller display to be gone before it starts a new one;
    // a negative value restores the 2 seconds.
    static void SetRestartWaitForTest(int milliseconds);
    static constexpr int kRestartWaitMs = 2000;

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void controlsDestroyed() override;
    // Every close (the close label, the window system's close, the end of the run) writes every
    // setting first. When the file refuses one, the staff are told and asked whether to close
    // without saving: No keeps the window with what was typed, Yes closes and logs what was not
    // written. At the end of the run nothing is asked: the refusal is logged and the window closes.
    void Form_Close(platform::CloseCause cause) override;

private:
    void createPanels(platform::FormWindow* w);
    void wireEvents();
    void showDualMonitor();
    // Writes every setting, each as a step of the closing; the settings the file refused, each as
    // key=value (none when all were written).
    QStringList saveAll();
    void restartCallerDisplay();
    // Writes the box's text to the key as the key press's procedure.
    void writeTyped(const QString& procedure, const QString& key, const QPlainTextEdit* box);

    static int s_RestartWaitMs;
    bool m_saved = false;     // this close has dealt with the settings (written, or left by choice)
    // A key typed into 하단멘트 / 호출멘트 whose change is still to be written.
    bool m_bottomKeyPending = false;
    bool m_callKeyPending = false;
};
