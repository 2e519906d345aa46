// The built programs as a person starts them: the console in a program folder of its own against a
// loopback shop, and the demo shop server that the run command starts.
#include "platform/Settings.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <curl/curl.h>

using fakeshop::FakeShopServer;
using testenv::ProgramTest;

namespace {

// How long a test waits for a program to start, answer or end: it goes on as soon as the program
// did, so only a program that hangs ever waits it out, on a loaded machine or a sanitizer build.
constexpr int kPatientMs = 60000;

// One POST with libcurl; the body of the answer ("" when none came).
QString post(const QString& url, const QByteArray& body)
{
    CURL* c = curl_easy_init();
    if (!c) return {};
    std::string out;
    const QByteArray u = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(kPatientMs));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, +[](char* p, size_t s, size_t n, void* ud) {
        static_cast<std::string*>(ud)->append(p, s * n);
        return s * n;
    });
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &out);
    curl_easy_perform(c);
    curl_easy_cleanup(c);
    return QString::fromStdString(out);
}

// Waits, letting events run, until the condition holds or the time is up.
template <class F>
bool waitFor(F&& condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Ends a program this test started, if it still runs.
void stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

} // namespace

class ProgramsTest : public ProgramTest {
protected:
    // A program folder of its own for the console: the program file copied in, like an
    // installation; the user's settings in a folder of the test.
    QString installConsole()
    {
        const QString exe = path("order-console");
        EXPECT_TRUE(QFile::copy(QStringLiteral(ORDER_CONSOLE_EXE), exe));
        QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
        return exe;
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_RUNTIME_DIR", folder());
        return env;
    }
    // The saved login as the console finds it in the user's settings.
    void saveLogin(const QString& record)
    {
        platform::SetSettingsFolderForTest(path("config/Ovantix"));
        ASSERT_TRUE(platform::SaveSetting("Ovantix", "Login", "A", record));
    }
};

TEST_F(ProgramsTest, ConsoleStartsLogsInOverHttpAndOpensTheBoard)
{
    FakeShopServer shop;
    shop.reply("/program/logins.php", "로그인 성공");
    shop.fallback([](const fakeshop::Request&) { return fakeshop::Reply("목록없음"); });
    const QString exe = installConsole();
    testenv::WriteFile(path("Quenal.cfg"), ("[Server]\r\nHost=" + shop.host() + "\r\n").toUtf8());
    saveLogin("True◈True◈shop1◈s3cret");

    QProcess console;
    console.setProcessEnvironment(environment());
    console.setWorkingDirectory(path("config"));   // the program folder is the program file's, not the working folder
    QDir().mkpath(path("config"));
    console.start(exe, {});
    ASSERT_TRUE(console.waitForStarted(kPatientMs));

    // The saved login logs in by itself; the board, once open, asks for the shop's switches.
    const bool boardAsked = waitFor([&] { return shop.count("/Admin/functioncheck.php") > 0; }, kPatientMs);
    stop(console);
    ASSERT_TRUE(boardAsked) << console.readAllStandardError().toStdString();

    ASSERT_EQ(shop.count("/program/logins.php"), 1);   // https found no TLS there; http answered
    EXPECT_EQ(shop.last("/program/logins.php").form["ID"], QString("shop1"));
    const auto board = shop.last("/Admin/functioncheck.php");
    EXPECT_EQ(board.form["ID"], QString("shop1"));
    EXPECT_EQ(board.form["PassWord"], QString("s3cret"));

    // The start-up lines open the day's main log, in the program's folder.
    QString mainLog;
    for (const QString& name : QDir(folder()).entryList({"??????.log"}, QDir::Files)) mainLog += testenv::ReadFile(path(name));
    const QStringList entries = testenv::LogEntries(mainLog);
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries[0], QString(40, '='));
    EXPECT_EQ(entries[1], QString("Version: 1.0.0.0 #14"));
    EXPECT_TRUE(QDir(path("menu_img")).exists());
    QString winHttp;
    for (const QString& name : QDir(folder()).entryList({"??????_WinHttp.log"}, QDir::Files)) winHttp += testenv::ReadFile(path(name));
    EXPECT_TRUE(winHttp.contains("logins() ... https://" + shop.host() + "/program/logins.php?ID=shop1&PassWord=****"));
    EXPECT_TRUE(winHttp.contains("logins() ... http://" + shop.host() + "/program/logins.php?ID=shop1&PassWord=****"));
    EXPECT_FALSE(winHttp.contains("s3cret"));
}

TEST_F(ProgramsTest, DemoShopTakesItsOneAccountAndPointsTheConfigurationAtItself)
{
    testenv::WriteFile(path("Quenal.cfg"), "; the shop's settings\r\n[Set]\r\nAutoCancelTO=1\r\n[Server]\r\nHost=old.example\r\n");
    QProcess demo;
    demo.start(QStringLiteral(DEMO_SERVER_EXE), {"--port", "0", "--config", path("Quenal.cfg")});
    ASSERT_TRUE(demo.waitForStarted(kPatientMs));
    const bool ready = waitFor([&] { return demo.canReadLine(); }, kPatientMs);
    if (!ready) stop(demo);
    ASSERT_TRUE(ready) << demo.readAllStandardError().toStdString();
    bool ok = false;
    const int port = QString::fromUtf8(demo.readLine()).trimmed().toInt(&ok);
    ASSERT_TRUE(ok && port > 0);

    const QString host = QString("127.0.0.1:%1").arg(port);
    EXPECT_EQ(testenv::ReadFile(path("Quenal.cfg")),
              "; the shop's settings\r\n[Set]\r\nAutoCancelTO=1\r\n[Server]\r\nHost=" + host + "\r\n");

    const QString login = "http://" + host + "/program/logins.php";
    struct Case { QByteArray body; bool success; };
    const Case cases[] = {
        {"ID=demo&PassWord=demo1234", true},
        {"ID=demo&PassWord=demo12345", false},
        {"ID=demo&PassWord=", false},
        {"ID=Demo&PassWord=demo1234", false},
        {"ID=other&PassWord=demo1234", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const QString reply = post(login, c.body);
        EXPECT_FALSE(reply.isEmpty()) << c.body.constData();   // a refusal is an answer, not silence
        EXPECT_EQ(reply.contains("성공"), c.success) << c.body.constData() << " -> " << reply.toStdString();
    }

    demo.terminate();
    ASSERT_TRUE(demo.waitForFinished(kPatientMs));
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 0);
    const QString said = QString::fromUtf8(demo.readAllStandardError());
    EXPECT_TRUE(said.contains("/program/logins.php ID=demo -> login ok")) << said.toStdString();
}
