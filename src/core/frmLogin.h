#pragma once
// The login window: the first window of the run. Restores the saved login, posts the shop ID and
// password to the server, and on success fixes the server address and credentials for the run,
// saves the login and hands over to the order board.
#include "platform/Form.h"
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <array>
#include <functional>

namespace platform { class Toggle; }

// The login button: a label that reports a click, drawn opaque in its colour while disabled and
// transparent over the background picture once enabled.
class LoginButtonLabel : public QLabel {
public:
    explicit LoginButtonLabel(QWidget* parent = nullptr);
    std::function<void()> onClick;
    // Transparent: the background picture shows through (the enabled look).
    void setTransparent(bool on);
    bool isTransparent() const { return m_transparent; }
    // Without a background picture the window draws the caption on the button itself.
    void setFallbackCaption(const QString& text) { m_caption = text; update(); }
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
private:
    bool m_transparent = false;
    bool m_down = false;
    QString m_caption;
};

class frmLogin : public platform::Form {
    Q_OBJECT
public:
    frmLogin();

    // True makes the next activation restore the login (and log in by itself when the saved
    // login asks for it); that activation clears it.
    bool m_FirstActivated = false;

    // Controls (valid while loaded).
    QLineEdit* ID = nullptr;
    QLineEdit* PW = nullptr;
    std::array<platform::Toggle*, 2> chkLoadValue{};
    LoginButtonLabel* lblLogin = nullptr;
    QLabel* picWait = nullptr;
    QLabel* imgWait = nullptr;

    // Event procedures.
    void Form_KeyPress(int& KeyAscii);
    void chkLoadValue_Click(int Index);
    void lblLogin_Click();

    // Window state, for the curious (tests).
    const QStringList& loadedRecord() const { return m_record; }
    int failureCount() const { return m_failures; }
    bool loginRunning() const { return busy(); }

    // The saved login: application "Ovantix", section "Login", key "A".
    static QString ReadLoginRecord();
    static bool WriteLoginRecord(const QString& record);

    // The server host of the configuration file (section "Server", key "Host"), "127.0.0.1" when
    // none is set.
    static QString ServerHost();

    // Tests map the URL an attempt is sent to (the https attempt to a plain loopback server); the
    // logged URL stays the real one. An empty function sends to the real URL.
    static void SetSendUrlMapForTest(std::function<QString(const QString& url)> map);

protected:
    void createControls(platform::FormWindow* w) override;
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_KeyPreview(QKeyEvent* e) override;
    void controlsDestroyed() override;

private:
    // One request of the login: URL, body, request line, reply with its runs of line breaks
    // squeezed, reply line. Returns the reply.
    QString loginAttempt();
    void loginSucceeded();
    void loginFailed();
    void setLoginButtonReady(bool ready);

    QStringList m_record;
    int m_failures = 0;
};
