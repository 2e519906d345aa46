#pragma once
// What the canned-phrase picker and manager share: a 670 x 710 window centred over the detail
// window of its channel word, the board's icon, the skin picture, the title and close labels, the
// phrase list box and its load. Both windows find the detail window, and the boxes they write, by
// name, so this library never depends on the windows that open them. Their requests hold the
// window busy (platform::Form's Busy): its own controls and the window system's close wait for them.
#include "platform/Form.h"
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace platform {
class ClickLabel;
class PanelButton;
}

namespace phrases {

// The detail window of a channel word ("포장" frmTOLoading, "웨이팅" frmWaitLoading, "배달"
// frmDeliveryLoading, "예약" frmZZimLoading); "" for any other word.
QString DetailWindowName(const QString& channelWord);
// The window of a loaded form of that name; nullptr when no such form is loaded.
QWidget* LoadedFormWindow(const QString& formName);
// Writes the text, replacing what the box held, into the box of that object name inside the
// window (a one-line or multi-line text box); false when there is no such box.
bool SetBoxText(QWidget* window, const QString& boxName, const QString& text);
// The text of that box inside the window; "" when there is no such box.
QString BoxText(QWidget* window, const QString& boxName);

class PhraseWindow : public platform::Form {
    Q_OBJECT
public:
    // The channel word of the opener: the phrase category and the window the picker centres over.
    QString m_Caller;

    // The window's caption: not painted (the window has no caption bar), but read as data.
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Controls (valid while loaded).
    QLabel* lblTitle = nullptr;
    platform::ClickLabel* lblTerminate = nullptr;
    QListWidget* L1 = nullptr;

    // Empties L1 and fills it with the phrases of m_Caller. Always true; a load that got no answer
    // leaves the list empty and is remembered (loadFailed()).
    bool Load_상용구();
    bool loadFailed() const { return m_loadFailed; }

    void lblTerminate_Click();
    void CMD_MouseDown(platform::PanelButton* button);
    void CMD_MouseUp(platform::PanelButton* button);

protected:
    PhraseWindow(const QString& formName, const QString& title);
    // The window, its title and close labels and its list box at the given place.
    void createFrame(platform::FormWindow* w, const QRect& listGeometry);
    // A panel button of the window with its pressed look wired.
    platform::PanelButton* makeButton(QWidget* parent, int index, const QString& caption, const QRect& geometry,
                                      double points);
    // The load step: icon, size, place over the channel's detail window, skin, then the list.
    void loadStep();
    void Form_Activate() override;
    void controlsDestroyed() override;

    // The selected row, -1 when none.
    int selectedRow() const;
    // The selected row once the staff answered yes to the question, -1 otherwise: nothing is asked
    // while a request runs or with no row chosen, and a row gone meanwhile counts as none. A
    // question whose yes drops text staff wrote (yesDrops) has no as its default, so Enter keeps.
    int confirmedRow(const QString& question, bool yesDrops);

private:
    QString m_title;
    QString m_caption;
    bool m_loadFailed = false;
};

} // namespace phrases
