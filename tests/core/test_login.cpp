#include "core/ConfigFile.h"
#include "core/StartUp.h"
#include "core/WindowUtils.h"
#include "core/frmLogin.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/Toggle.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

using fakeshop::FakeShopServer;
using fakeshop::Reply;
using testenv::ProgramTest;

namespace {
const QString kLogin = QStringLiteral("/program/logins.php");
}

class LoginTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // No login test is about a limit: long ones, so that a loaded machine never turns a slow
        // answer into a failed login.
        platform::HttpLimits limits;
        limits.resolveMs = limits.connectMs = limits.sendMs = limits.receiveMs = limits.waitMs = 30000;
        platform::SetHttpLimitsForTest(limits);
        StartUp::g_LoginSeparator = QStringLiteral("◈");
        StartUp::g_TokenSeparator = QStringLiteral("◈");
        StartUp::g_Settings = std::make_shared<lib_config::ConfigFile>();
        StartUp::g_Settings->LoadFile(path("Quenal.cfg"));
        StartUp::g_Settings->WriteValue("Server", "Host", server.host());
        StartUp::g_ShowBoard = [this] {
            ++boardShown;
            shopAtBoard = StartUp::g_ShopID;
        };
    }
    void TearDown() override
    {
        frmLogin::SetSendUrlMapForTest({});
        platform::SetHttpLimitsForTest(std::nullopt);
        ProgramTest::TearDown();
    }

    // Starts the login window as start-up does, with a saved login when one is given.
    frmLogin& open(const std::optional<QString>& record = std::nullopt)
    {
        if (record) {
            EXPECT_TRUE(frmLogin::WriteLoginRecord(*record));
        }
        auto& f = platform::Forms::get<frmLogin>();
        f.m_FirstActivated = true;
        f.Show();
        return f;
    }
    // A fresh run of the window (its failure count starts again).
    void restart()
    {
        platform::Forms::clear();
        boxes.clear();
        boardShown = 0;
        server.clearRequests();
    }
    // The https attempt goes to a second plain server, so tests can script what "https" answers.
    FakeShopServer& httpsSide()
    {
        if (!m_https) {
            m_https = std::make_unique<FakeShopServer>();
            const QString from = "https://" + server.host();
            const QString to = m_https->baseUrl();
            frmLogin::SetSendUrlMapForTest([from, to](const QString& url) {
                return url.startsWith(from) ? to + url.mid(from.size()) : url;
            });
        }
        return *m_https;
    }
    void typeLogin(frmLogin& f, const QString& id, const QString& pw)
    {
        f.ID->setText(id);
        f.PW->setText(pw);
    }
    QString allLogs() const
    {
        QString all;
        for (const QString& name : QDir(folder()).entryList({"*.log"}, QDir::Files)) all += testenv::ReadFile(path(name));
        return all;
    }

    FakeShopServer server;
    int boardShown = 0;
    QString shopAtBoard;

private:
    std::unique_ptr<FakeShopServer> m_https;
};

TEST_F(LoginTest, HttpsFailsHttpSucceedsAndTheRunIsSetUp)
{
    server.reply(kLogin, "로그인 성공");
    auto& f = open();
    ASSERT_TRUE(f.lblLogin->isEnabled());
    typeLogin(f, "shop1", "s3cret");
    QTest::mouseClick(f.chkLoadValue[0], Qt::LeftButton);
    QTest::mouseClick(f.lblLogin, Qt::LeftButton);

    EXPECT_EQ(StartUp::g_BaseUrl, "http://" + server.host());
    EXPECT_EQ(StartUp::g_ShopID, QString("shop1"));
    EXPECT_EQ(StartUp::g_Password, QString("s3cret"));
    EXPECT_EQ(boardShown, 1);
    EXPECT_EQ(shopAtBoard, QString("shop1"));   // credentials are set before the board opens
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(frmLogin::ReadLoginRecord(), QString("True◈False◈shop1◈s3cret"));

    ASSERT_EQ(server.count(kLogin), 1);
    const auto req = server.last(kLogin);
    EXPECT_EQ(req.method, QString("POST"));
    EXPECT_EQ(req.form["ID"], QString("shop1"));
    EXPECT_EQ(req.form["PassWord"], QString("s3cret"));

    const QString host = server.host();
    const QString winHttp = log("_WinHttp");
    const QStringList lines = winHttp.split("\r\n");
    ASSERT_GE(lines.size(), 6) << winHttp.toStdString();
    auto text = [](const QString& line) { return line.mid(QString("[260304-050607.007]").size()); };
    EXPECT_EQ(text(lines[0]), "logins() ... https://" + host + "/program/logins.php?ID=shop1&PassWord=****");
    EXPECT_EQ(text(lines[1]), QString("logins() ... ResponseStr:"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(text(lines[3]), "logins() ... http://" + host + "/program/logins.php?ID=shop1&PassWord=****");
    EXPECT_EQ(text(lines[4]), QString("logins() ... ResponseStr:"));
    EXPECT_EQ(lines[5], QString("로그인 성공"));
    // The password is in no log at all, the transport's failure lines included.
    EXPECT_FALSE(allLogs().contains("s3cret"));
    EXPECT_TRUE(log("_XmlHttp").contains("GetWinHttp ... <실패2>"));
}

TEST_F(LoginTest, CredentialsWithAmpersandAndPercentArriveWhole)
{
    server.reply(kLogin, "성공");
    auto& f = open();
    typeLogin(f, "가게&ID=x", "p%26&PassWord=y");
    f.lblLogin_Click();
    ASSERT_EQ(server.count(kLogin), 1);
    const auto req = server.last(kLogin);
    EXPECT_EQ(req.fields.size(), 2u);
    EXPECT_EQ(req.form["ID"], QString("가게&ID=x"));
    EXPECT_EQ(req.form["PassWord"], QString("p%26&PassWord=y"));
    EXPECT_EQ(StartUp::g_Password, QString("p%26&PassWord=y"));
    EXPECT_FALSE(allLogs().contains("p%26")) << allLogs().toStdString();
}

TEST_F(LoginTest, WhatTheHttpsReplyDecides)
{
    // A transfer that fails is tried three times over https before the one http attempt.
    struct Case { const char* name; Reply httpsReply; bool retried; bool success; int httpsAttempts = 1; };
    const Case cases[] = {
        {"blanks only are no answer", Reply("   "), true, true},
        {"empty body is no answer", Reply(""), true, true},
        {"connection closed without an answer", Reply::Close(), true, true, 3},
        {"line breaks are an answer", Reply("\r\n\r\n"), false, false},
        {"a tab is an answer", Reply("\t"), false, false},
        {"success anywhere in the text", Reply("xx로그인성공했어요"), false, true},
        {"success among line breaks", Reply("\r\n성공\r\n"), false, true},
        {"an error page is no answer, even one holding the word", Reply(500, "성공"), true, true},
        {"a refusal", Reply("아이디 또는 비밀번호 오류"), false, false},
        {"bytes that are no text", Reply::Bytes(QByteArray("\xff\xfe\x00\x80\xc3", 5)), false, false},
        {"half of a success word", Reply::Bytes(QByteArray("\xec\x84\xb1")), false, false},
    };
    for (const auto& c : cases) {
        restart();
        httpsSide().clearRequests();
        httpsSide().reply(kLogin, c.httpsReply);
        server.reply(kLogin, "성공");
        auto& f = open();
        typeLogin(f, "shop", "pw");
        f.lblLogin_Click();
        EXPECT_EQ(httpsSide().count(kLogin), c.httpsAttempts) << c.name;
        EXPECT_EQ(server.count(kLogin), c.retried ? 1 : 0) << c.name;
        EXPECT_EQ(StartUp::g_BaseUrl, (c.retried ? "http://" : "https://") + server.host()) << c.name;
        EXPECT_EQ(boardShown, c.success ? 1 : 0) << c.name;
        EXPECT_EQ(f.isLoaded(), !c.success) << c.name;
        EXPECT_EQ(boxes.size(), c.success ? 0u : 1u) << c.name;
    }
}

TEST_F(LoginTest, RunsOfLineBreaksInTheReplyAreSqueezedBeforeLogging)
{
    httpsSide().reply(kLogin, Reply(QString("a\r\r\r\rb\n\n\nc\r\n\r\nd")));
    auto& f = open();
    typeLogin(f, "shop", "pw");
    f.lblLogin_Click();
    EXPECT_TRUE(log("_WinHttp").contains("logins() ... ResponseStr:\r\na\rb\nc\r\n\r\nd\r\n")) << log("_WinHttp").toStdString();
}

TEST_F(LoginTest, ThirdFailureOfTheRunEndsTheProgram)
{
    server.reply(kLogin, "실패");
    auto& f = open();
    typeLogin(f, "shop", "wrong");
    for (int i = 1; i <= 2; ++i) {
        f.lblLogin_Click();
        ASSERT_EQ(boxes.size(), size_t(i));
        EXPECT_EQ(boxes.back().text, QString("로그인에 실패했습니다."));
        EXPECT_EQ(boxes.back().icon, platform::MsgIcon::None);
        EXPECT_EQ(boxes.back().buttons, platform::MsgButtons::OK);
        EXPECT_EQ(f.failureCount(), i);
        EXPECT_TRUE(f.ID->isEnabled());
        EXPECT_TRUE(f.PW->isEnabled());
        EXPECT_TRUE(f.lblLogin->isEnabled());
        EXPECT_TRUE(f.lblLogin->isTransparent());
        EXPECT_FALSE(f.picWait->isVisible());
        EXPECT_EQ(ended, 0);
    }
    f.lblLogin_Click();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes.back().text, QString("로그인에 3번 실패하여 종료합니다."));
    EXPECT_EQ(boxes.back().icon, platform::MsgIcon::Critical);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(boardShown, 0);
    // Every attempt started over https again, and fell back to http once.
    EXPECT_EQ(log("_WinHttp").count("logins() ... https://" + server.host()), 3);
    EXPECT_EQ(log("_WinHttp").count("logins() ... http://" + server.host()), 3);
    EXPECT_TRUE(StartUp::g_ShopID.isEmpty());
    EXPECT_TRUE(frmLogin::ReadLoginRecord().isEmpty());   // nothing saved by a failure
}

TEST_F(LoginTest, NoAnswerOverHttpsAndHttpIsAFailedLogin)
{
    struct Case { const char* name; Reply https, http; };
    const Case cases[] = {
        {"both close without a word", Reply::Close(), Reply::Close()},
        {"both answer blanks", Reply("  "), Reply("   ")},
        {"an error page without the word", Reply::Close(), Reply(500, "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        httpsSide().reply(kLogin, c.https);
        server.reply(kLogin, c.http);
        auto& f = open();
        typeLogin(f, "shop", "pw");
        f.lblLogin_Click();
        EXPECT_GE(server.count(kLogin), 1);   // http was tried after https said nothing
        EXPECT_EQ(f.failureCount(), 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QString("로그인에 실패했습니다."));
        EXPECT_EQ(boardShown, 0);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_TRUE(f.lblLogin->isEnabled());
        EXPECT_TRUE(StartUp::g_ShopID.isEmpty());
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(LoginTest, ThirdFailureThatIsAnAutomaticLoginEndsTheProgram)
{
    server.reply(kLogin, "실패");
    auto& f = open();
    typeLogin(f, "shop", "wrong");
    f.lblLogin_Click();
    f.lblLogin_Click();
    ASSERT_EQ(f.failureCount(), 2);
    EXPECT_EQ(ended, 0);
    // The window shown again with a saved automatic login: its activation logs in by itself.
    ASSERT_TRUE(frmLogin::WriteLoginRecord(QString("True◈True◈shop◈wrong")));
    f.Unload();
    f.m_FirstActivated = true;
    f.Show();
    EXPECT_EQ(server.count(kLogin), 3);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes.back().text, QString("로그인에 3번 실패하여 종료합니다."));
    EXPECT_EQ(boxes.back().icon, platform::MsgIcon::Critical);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(boardShown, 0);
}

TEST_F(LoginTest, SavedLoginsThatAreMissingOrMalformedCountAsNone)
{
    const std::optional<QString> cases[] = {std::nullopt, QString("True◈True◈shop"), QString("True◈True◈a◈b◈c"),
                                            QString("아무거나"), QString("")};
    for (const auto& record : cases) {
        restart();
        auto& f = open(record);
        const QString name = record ? *record : QString("(none)");
        EXPECT_EQ(f.loadedRecord(), QStringList({"False", "False", "", ""})) << name.toStdString();
        EXPECT_FALSE(f.chkLoadValue[0]->value()) << name.toStdString();
        EXPECT_FALSE(f.chkLoadValue[1]->value()) << name.toStdString();
        EXPECT_TRUE(f.ID->text().isEmpty()) << name.toStdString();
        EXPECT_TRUE(f.PW->text().isEmpty()) << name.toStdString();
        EXPECT_TRUE(f.lblLogin->isEnabled()) << name.toStdString();
        EXPECT_EQ(server.count(kLogin), 0) << name.toStdString();
        EXPECT_TRUE(StartUp::g_BaseUrl.isEmpty());
    }
}

TEST_F(LoginTest, RememberedLoginFillsTheBoxesAndWaits)
{
    auto& f = open(QString("True◈False◈가게7◈pw7"));
    EXPECT_EQ(f.ID->text(), QString("가게7"));
    EXPECT_EQ(f.PW->text(), QString("pw7"));
    EXPECT_TRUE(f.chkLoadValue[0]->value());
    EXPECT_FALSE(f.chkLoadValue[1]->value());
    EXPECT_TRUE(f.ID->isEnabled());
    EXPECT_TRUE(f.lblLogin->isEnabled());
    EXPECT_TRUE(f.lblLogin->isTransparent());
    QTest::qWait(150);
    EXPECT_EQ(server.count(kLogin), 0);
    EXPECT_TRUE(log().contains("  [frmLogin→Form_Activate] Enter"));
    // A later activation restores nothing.
    f.Activate();
    EXPECT_TRUE(log().contains("  [frmLogin→Form_Activate] Quit"));
}

TEST_F(LoginTest, AutomaticLoginRunsAfterTheFirstActivationWithTheBoxesLocked)
{
    server.reply(kLogin, "성공");
    bool lockedMeanwhile = false;
    // While the 100 ms wait runs: the boxes and the button are disabled, and Enter in the password
    // box does nothing. Looked at from the wait's first pass on, however late a busy machine runs it.
    QTimer during;
    during.setInterval(2);
    QObject::connect(&during, &QTimer::timeout, [&] {
        auto& f = platform::Forms::get<frmLogin>();
        if (!f.isLoaded() || f.ID->isEnabled()) return;   // the wait has not begun
        during.stop();
        lockedMeanwhile = !f.ID->isEnabled() && !f.PW->isEnabled() && !f.lblLogin->isEnabled() &&
                          !f.lblLogin->isTransparent() && f.isLoaded() && server.count(kLogin) == 0 &&
                          f.ID->text() == "shop9" && f.PW->text() == "pw9";
        int key = 13;
        f.PW->setEnabled(true);
        f.PW->setFocus();
        f.Form_KeyPress(key);
        f.PW->setEnabled(false);
    });
    during.start();
    auto& f = open(QString("True◈True◈shop9◈pw9"));
    EXPECT_TRUE(lockedMeanwhile);
    EXPECT_EQ(server.count(kLogin), 1);
    EXPECT_EQ(server.last(kLogin).form["ID"], QString("shop9"));
    EXPECT_EQ(boardShown, 1);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(frmLogin::ReadLoginRecord(), QString("True◈True◈shop9◈pw9"));
}

TEST_F(LoginTest, AutomaticLoginWithoutRememberSendsEmptyCredentialsAndCountsAFailure)
{
    server.reply(kLogin, "실패");
    auto& f = open(QString("False◈True◈◈"));
    EXPECT_TRUE(f.ID->text().isEmpty());
    ASSERT_EQ(server.count(kLogin), 1);
    EXPECT_EQ(server.last(kLogin).form["ID"], QString(""));
    EXPECT_EQ(server.last(kLogin).form["PassWord"], QString(""));
    EXPECT_EQ(f.failureCount(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString("로그인에 실패했습니다."));
    EXPECT_TRUE(f.ID->isEnabled());
    EXPECT_TRUE(f.lblLogin->isEnabled());
    // The toggles show the record as read: remember off, automatic on.
    EXPECT_FALSE(f.chkLoadValue[0]->value());
    EXPECT_TRUE(f.chkLoadValue[1]->value());
}

TEST_F(LoginTest, SuccessWithoutRememberSavesFlagsAndEmptyFields)
{
    server.reply(kLogin, "성공");
    auto& f = open(QString("True◈False◈old◈oldpw"));
    QTest::mouseClick(f.chkLoadValue[0], Qt::LeftButton);   // remember off
    ASSERT_FALSE(f.chkLoadValue[0]->value());
    typeLogin(f, "new", "newpw");
    f.lblLogin_Click();
    EXPECT_EQ(frmLogin::ReadLoginRecord(), QString("False◈False◈◈"));
    EXPECT_EQ(StartUp::g_ShopID, QString("new"));

    restart();
    auto& g = open();
    EXPECT_TRUE(g.ID->text().isEmpty());
    EXPECT_TRUE(g.PW->text().isEmpty());
    EXPECT_FALSE(g.chkLoadValue[0]->value());
    EXPECT_FALSE(g.chkLoadValue[1]->value());
}

TEST_F(LoginTest, AutomaticLoginToggleAlwaysSwitchesRememberOn)
{
    auto& f = open();
    auto* remember = f.chkLoadValue[0];
    auto* automatic = f.chkLoadValue[1];
    QTest::mouseClick(automatic, Qt::LeftButton);
    EXPECT_TRUE(automatic->value());
    EXPECT_TRUE(remember->value());
    // Remember can go off alone; automatic stays on.
    QTest::mouseClick(remember, Qt::LeftButton);
    EXPECT_FALSE(remember->value());
    EXPECT_TRUE(automatic->value());
    // Switching automatic off still switches remember on.
    QTest::mouseClick(automatic, Qt::LeftButton);
    EXPECT_FALSE(automatic->value());
    EXPECT_TRUE(remember->value());
}

TEST_F(LoginTest, EnterMovesOnInTabOrderAndLogsInFromThePasswordBox)
{
    server.reply(kLogin, "성공");
    auto& f = open();
    QApplication::setActiveWindow(f.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    struct Step { QWidget* from; QWidget* to; };
    // The login label takes no focus, so the last toggle wraps round to the ID box.
    const Step steps[] = {{f.ID, f.PW}, {f.chkLoadValue[0], f.chkLoadValue[1]}, {f.chkLoadValue[1], f.ID}};
    for (const auto& s : steps) {
        s.from->setFocus();
        ASSERT_TRUE(s.from->hasFocus());
        QTest::keyClick(s.from, Qt::Key_Return);
        EXPECT_TRUE(s.to->hasFocus()) << s.from->objectName().toStdString();
    }
    // Enter on a toggle moves on without switching it, and Enter in the ID box types nothing.
    EXPECT_FALSE(f.chkLoadValue[0]->value());
    EXPECT_FALSE(f.chkLoadValue[1]->value());
    EXPECT_TRUE(f.ID->text().isEmpty());
    EXPECT_EQ(server.count(kLogin), 0);

    typeLogin(f, "shop", "pw");
    f.PW->setFocus();
    QTest::keyClick(f.PW, Qt::Key_Enter);
    EXPECT_EQ(server.count(kLogin), 1);
    EXPECT_EQ(boardShown, 1);
}

TEST_F(LoginTest, ClickQueuedWhileALoginRunsIsIgnored)
{
    server.reply(kLogin, "실패");
    auto& f = open();
    typeLogin(f, "shop", "pw");
    // Queued before the login; it runs while the login lets events through to draw its overlay.
    QMetaObject::invokeMethod(qApp, [&f] { f.lblLogin_Click(); }, Qt::QueuedConnection);
    f.lblLogin_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(server.count(kLogin), 1);
    EXPECT_EQ(f.failureCount(), 1);
    EXPECT_FALSE(f.loginRunning());
}

// The window system's close (Alt+F4) that reaches the window while a login runs is ignored: the
// login goes on to its answer; afterwards the close closes the window.
TEST_F(LoginTest, TheWindowSystemsCloseWaitsForTheLogin)
{
    server.reply(kLogin, "실패");
    auto& f = open();
    typeLogin(f, "shop", "pw");
    // Queued before the login; it runs while the login lets events through to draw its overlay.
    QMetaObject::invokeMethod(qApp, [&f] { testenv::WindowSystemClose(f.window()); }, Qt::QueuedConnection);
    f.lblLogin_Click();
    EXPECT_EQ(server.count(kLogin), 1);
    EXPECT_EQ(f.failureCount(), 1);
    ASSERT_TRUE(f.isLoaded());
    testenv::WindowSystemClose(f.window());
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(LoginTest, ServerHostComesFromTheConfigurationFile)
{
    EXPECT_EQ(frmLogin::ServerHost(), server.host());
    StartUp::g_Settings->WriteValue("Server", "Host", " shop.example:8080 ");
    EXPECT_EQ(frmLogin::ServerHost(), QString("shop.example:8080"));
    // An address copied from a browser keeps only its host: the login picks the scheme.
    StartUp::g_Settings->WriteValue("Server", "Host", "https://shop.example/");
    EXPECT_EQ(frmLogin::ServerHost(), QString("shop.example"));
    StartUp::g_Settings->WriteValue("Server", "Host", "HTTP://shop.example:81");
    EXPECT_EQ(frmLogin::ServerHost(), QString("shop.example:81"));
    StartUp::g_Settings->WriteValue("Server", "Host", "");
    EXPECT_EQ(frmLogin::ServerHost(), QString("127.0.0.1"));
    StartUp::g_Settings.reset();
    EXPECT_EQ(frmLogin::ServerHost(), QString("127.0.0.1"));
}

TEST_F(LoginTest, WindowAndControlsSitWhereTheLoginPutsThem)
{
    auto& f = open();
    platform::FormWindow* w = f.window();
    EXPECT_EQ(w->windowTitle(), QString("LOGIN"));
    EXPECT_EQ(w->size(), QSize(450, 515));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(w->draggable());   // unlike most windows, the login is not dragged by its free area
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_LE((w->frameGeometry().center() - screen->availableGeometry().center()).manhattanLength(), 2);
    }
    // Rounded with 85-pixel corners over the whole window.
    EXPECT_EQ(w->mask(), lib_misc::RoundedRegion(450, 515, 85));

    struct Place { QWidget* control; const char* name; QRect geometry; };
    const Place places[] = {
        {f.ID, "ID", {51, 243, 342, 38}},
        {f.PW, "PW", {51, 309, 342, 38}},
        {f.chkLoadValue[0], "chkLoadValue(0)", {42, 367, 29, 29}},
        {f.chkLoadValue[1], "chkLoadValue(1)", {230, 367, 29, 29}},
        {f.lblLogin, "lblLogin", {50, 439, 350, 76}},
        {f.picWait, "picWait", {175, 207, 100, 100}},   // centred in the window
        {f.imgWait, "imgWait", {16, 16, 64, 64}},       // inside picWait
    };
    for (const auto& p : places) {
        ASSERT_TRUE(p.control) << p.name;
        EXPECT_EQ(p.control->objectName(), QString(p.name));
        EXPECT_EQ(p.control->geometry(), p.geometry) << p.name;
    }
    EXPECT_EQ(f.imgWait->parentWidget(), f.picWait);
    EXPECT_FALSE(f.picWait->isVisible());

    for (QLineEdit* box : {f.ID, f.PW}) {
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->font().pixelSize(), 32);   // 24 pt on a 96-dpi screen
        EXPECT_EQ(box->font().families().value(0), QString("여기어때 잘난체"));
        EXPECT_FALSE(box->hasFrame());
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    EXPECT_EQ(f.ID->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(f.PW->echoMode(), QLineEdit::Password);

    // Tab order: ID, PW, the two toggles; the login label takes no focus.
    EXPECT_EQ(f.ID->nextInFocusChain(), f.PW);
    EXPECT_EQ(f.PW->nextInFocusChain(), f.chkLoadValue[0]);
    EXPECT_EQ(f.chkLoadValue[0]->nextInFocusChain(), f.chkLoadValue[1]);
    EXPECT_EQ(f.lblLogin->focusPolicy(), Qt::NoFocus);
}

TEST_F(LoginTest, SkinPicturesShowWhenTheyAreThereAndBrokenOnesAreSkipped)
{
    // A picture of one colour in the skin folder.
    auto skin = [this](const QString& name, QSize size, QColor colour) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(path("skin/" + name), "PNG"));   // the file's name says gif, its content decides
    };
    struct Case { const char* name; int kind; };   // 0 none, 1 pictures, 2 files that are no pictures
    const Case cases[] = {{"no skin folder", 0}, {"both pictures", 1}, {"broken files", 2}};
    for (const auto& c : cases) {
        restart();
        QDir(path("skin")).removeRecursively();
        StartUp::g_SkinFolder = path("skin");
        if (c.kind) {
            ASSERT_TRUE(QDir(folder()).mkpath("skin"));
        }
        if (c.kind == 1) {
            skin("0001.gif", QSize(450, 515), QColor(10, 120, 200));
            skin("0106.gif", QSize(64, 64), QColor(0, 200, 0));
        }
        if (c.kind == 2) {
            testenv::WriteFile(path("skin/0001.gif"), "GIF89a but nothing after it");
            testenv::WriteFile(path("skin/0106.gif"), QByteArray(300, '\0'));
        }
        auto& f = open();
        ASSERT_TRUE(f.isLoaded()) << c.name;
        const QImage shot = f.window()->grab().toImage();
        // A free spot of the window: the background picture, or the window's own plain backdrop.
        const QColor expected = c.kind == 1 ? QColor(10, 120, 200) : QColor(45, 36, 29);
        EXPECT_EQ(shot.pixelColor(225, 30), expected) << c.name;
        const QImage wait = f.imgWait->pixmap().toImage();
        ASSERT_FALSE(wait.isNull()) << c.name;   // without a usable picture the window draws its own
        EXPECT_EQ(wait.pixelColor(32, 32) == QColor(0, 200, 0), c.kind == 1) << c.name;
        // The button draws over the picture once ready (transparent) and opaque while disabled.
        EXPECT_TRUE(f.lblLogin->isTransparent()) << c.name;
        EXPECT_FALSE(log().contains("e)frmLogin")) << c.name << log().toStdString();
    }
}

TEST_F(LoginTest, LoginHoldsWhenTheSavedLoginCannotBeWritten)
{
    server.reply(kLogin, "성공");
    testenv::WriteFile(path("blocker"), "a file where the settings folder should be");
    platform::SetSettingsFolderForTest(path("blocker/Ovantix"));
    auto& f = open();
    typeLogin(f, "shop", "pw");
    f.lblLogin_Click();
    EXPECT_EQ(boardShown, 1);
    EXPECT_EQ(StartUp::g_ShopID, QString("shop"));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(boxes.empty());
    // Only the next start misses it, and the log says why.
    EXPECT_TRUE(log().contains("e)frmLogin->lblLogin_Click[Erl:=")) << log().toStdString();
    EXPECT_FALSE(log().contains("pw\r")) << log().toStdString();
}
