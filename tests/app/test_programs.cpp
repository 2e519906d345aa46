// The built programs as a person starts them: the console in a program folder of its own against a
// loopback shop, and the demo shop server that the run command starts.
#include "core/Reply.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include "menu/ItemLine.h"
#include "menu/MenuCatalog.h"
#include "menu/MenuTiles.h"
#include "menu/OrderTokens.h"
#include "platform/Settings.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QCoreApplication>
#include <QHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <curl/curl.h>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using fakeshop::FakeShopServer;
using testenv::ProgramTest;

namespace {

// How long a test waits for a program to start, answer or end: it goes on as soon as the program
// did, so only a program that hangs ever waits it out, on a loaded machine or a sanitizer build.
constexpr int kPatientMs = 60000;

// The demo shop's one account, as the console's requests carry it.
const QByteArray kDemoAccount = "ID=demo&PassWord=demo1234";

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

// The processes that run one of these program files (named by their canonical paths), by their ids.
// A program that has ended but not yet been waited for runs no more and is not among them.
QList<pid_t> RunningFrom(const QStringList& files)
{
    QList<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int pid = entry.toInt(&ok);
        if (ok && files.contains(QFileInfo("/proc/" + entry + "/exe").symLinkTarget())) found << pid_t(pid);
    }
    return found;
}

// Whether a server accepts connections on the local socket at `path`.
bool Answers(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A server too busy to take it now (EAGAIN) is there all the same.
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EAGAIN;
    ::close(fd);
    return answered;
}

// A private X server (Xvfb) for one test, ended with the test however the test ends, a failed
// assertion included. It is asked to stop first, so it removes its socket and lock itself, and
// killed only when it does not stop; what a killed server leaves of the display it took is then
// removed, never what another server holds (other runs on the machine have displays of their own).
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { end(); }

    // Starts the server on a free display; its number, or nothing when it did not come up (the
    // test has then failed).
    std::optional<int> start(int patientMs)
    {
        m_server.start(QStandardPaths::findExecutable("Xvfb"),
                       {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        EXPECT_TRUE(m_server.waitForStarted(patientMs));
        m_pid = m_server.processId();
        // It writes the number of the display it took once it accepts clients.
        const bool numbered = waitFor([&] { return m_server.canReadLine(); }, patientMs);
        EXPECT_TRUE(numbered) << m_server.readAllStandardError().toStdString();
        if (!numbered) return std::nullopt;
        bool ok = false;
        const int number = QString::fromUtf8(m_server.readLine()).trimmed().toInt(&ok);
        EXPECT_TRUE(ok);
        if (ok) m_number = number;
        return ok ? std::optional<int>(number) : std::nullopt;
    }
    // Ends the server (nothing when it has ended) and removes what it left behind.
    void end()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(10000)) {
                m_server.kill();
                m_server.waitForFinished(10000);
            }
        }
        for (const QString& file : leftBehind()) QFile::remove(file);
    }
    // What the ended server left of its display: its lock while that still names it, the socket
    // when nothing answers there any more.
    QStringList leftBehind() const
    {
        QStringList left;
        if (m_pid <= 0 || m_server.state() != QProcess::NotRunning) return left;
        int number = m_number;
        if (number < 0) {
            // Stopped before it said which it took: the lock that names it tells.
            for (const QString& name : QDir("/tmp").entryList({".X*-lock"}, QDir::Files | QDir::Hidden))
                if (lockHolder("/tmp/" + name) == m_pid) number = name.mid(2, name.size() - 7).toInt();
        }
        if (number < 0) return left;
        const QString lock = QString("/tmp/.X%1-lock").arg(number);
        const QString socket = QString("/tmp/.X11-unix/X%1").arg(number);
        if (lockHolder(lock) == m_pid) left << lock;
        if (QFileInfo::exists(socket) && !Answers(socket)) left << socket;
        return left;
    }

private:
    // The process a display's lock file names (0 when none).
    static qint64 lockHolder(const QString& lock) { return testenv::ReadFile(lock).trimmed().toLongLong(); }

    QProcess m_server;
    qint64 m_pid = 0;
    int m_number = -1;
};

// The menu items of the demo catalogue by name.
QHash<QString, QStringList> CatalogueByName(const QList<QStringList>& rows)
{
    QHash<QString, QStringList> byName;
    for (const QStringList& row : rows)
        if (!row[menu::colTitle].isEmpty()) byName.insert(row[menu::colTitle], row);
    return byName;
}

// Every line of an order's menu text is the line the console's item popup composes for the same
// item of the catalogue and the same choices: one portion the item's price with its options',
// the line the count times that, each option one its group offers at its price, every group's
// minimum met, the groups in the popup's order.
void ExpectLinesAsThePickerComposesThem(const QString& menus, const QHash<QString, QStringList>& catalogue)
{
    const QStringList lines = menu::OrderLines(lib_MenuAdd::TOKEN_Order(menus));
    EXPECT_FALSE(lines.isEmpty()) << menus.toStdString();
    for (const QString& text : lines) {
        SCOPED_TRACE(text.toStdString());
        const menu::OrderLine line = menu::ReadOrderLine(text);
        ASSERT_TRUE(catalogue.contains(line.name));
        const QStringList& row = catalogue[line.name];
        QList<menu::ChosenGroup> groups;
        for (int c = menu::colFirstGroup; c <= menu::colLastGroup; ++c) {
            const menu::OptionGroupLayout offered = menu::ReadOptionGroup(row[c]);
            if (offered.kind != menu::OptionGroupLayout::Shown) continue;
            menu::ChosenGroup group{offered.field, offered.mincount, offered.single(), {}};
            for (const QStringList& written : line.optionGroups) {
                if (written.value(0) != offered.field) continue;
                for (qsizetype k = 1; k + 1 < written.size(); k += 2) {
                    const bool known = std::any_of(offered.options.begin(), offered.options.end(), [&](const menu::OptionChoice& o) {
                        return o.title == written[k] && o.price == written[k + 1];
                    });
                    EXPECT_TRUE(known) << written[k].toStdString();
                    group.chosen.append({written[k], menu::OptionPriceCaption(written[k + 1])});
                }
            }
            groups.append(group);
        }
        const menu::ItemLine composed =
            menu::ComposeItemLine(line.name, compat::FormatThousands(row[menu::colPrice].toDouble()), line.quantity, groups);
        EXPECT_TRUE(composed.ok);
        EXPECT_TRUE(composed.minimumMet);
        EXPECT_EQ(composed.line, text);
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
    // Starts the demo shop on a free port with its configuration in the test's folder; the port, or
    // 0 when it did not come up (the test has then failed).
    int startDemo(QProcess& demo)
    {
        demo.start(QStringLiteral(DEMO_SERVER_EXE), {"--port", "0", "--config", path("Quenal.cfg")});
        EXPECT_TRUE(demo.waitForStarted(kPatientMs));
        const bool ready = waitFor([&] { return demo.canReadLine(); }, kPatientMs);
        if (!ready) stop(demo);
        EXPECT_TRUE(ready) << demo.readAllStandardError().toStdString();
        if (!ready) return 0;
        bool ok = false;
        const int port = QString::fromUtf8(demo.readLine()).trimmed().toInt(&ok);
        EXPECT_TRUE(ok && port > 0);
        return ok ? port : 0;
    }
    // Starts the demo shop as above; its address, or "" when it did not come up.
    QString startDemoShop(QProcess& demo)
    {
        const int port = startDemo(demo);
        return port > 0 ? QString("http://127.0.0.1:%1").arg(port) : QString();
    }
    // The demo shop of one test: started by openDemoShop, ended with the test.
    bool openDemoShop()
    {
        demoBase = startDemoShop(demoShop);
        return !demoBase.isEmpty();
    }
    // One request to the demo shop under its account; `rest` follows the account's parameters.
    QString send(const char* path, const QString& rest = {}) const
    {
        return post(demoBase + path, kDemoAccount + rest.toUtf8());
    }
    ~ProgramsTest() override { stop(demoShop); }
    // The saved login as the console finds it in the user's settings.
    void saveLogin(const QString& record)
    {
        platform::SetSettingsFolderForTest(path("config/Ovantix"));
        ASSERT_TRUE(platform::SaveSetting("Ovantix", "Login", "A", record));
    }
    // Starts the console installed in the program folder against the fake shop, with a saved login
    // that logs in by itself; true once its board, open, has asked for the shop's switches.
    bool startLoggedIn(QProcess& console, const QProcessEnvironment& env)
    {
        shop.clearRequests();
        shop.reply("/program/logins.php", "로그인 성공");
        shop.fallback([](const fakeshop::Request&) { return fakeshop::Reply("목록없음"); });
        QFile::remove(path("order-console"));
        const QString exe = installConsole();
        testenv::WriteFile(path("Quenal.cfg"), ("[Server]\r\nHost=" + shop.host() + "\r\n").toUtf8());
        saveLogin("True◈True◈shop1◈s3cret");
        console.setProcessEnvironment(env);
        console.setWorkingDirectory(path("config"));   // the program folder is the program file's, not the working folder
        QDir().mkpath(path("config"));
        console.start(exe, {});
        if (!console.waitForStarted(kPatientMs)) return false;
        return waitFor([&] { return shop.count("/Admin/functioncheck.php") > 0; }, kPatientMs);
    }
    // The day's main log of the console's program folder.
    QString mainLog(const QString& programFolder = {}) const
    {
        const QDir dir(programFolder.isEmpty() ? folder() : programFolder);
        QString text;
        for (const QString& name : dir.entryList({"??????.log"}, QDir::Files)) text += testenv::ReadFile(dir.filePath(name));
        return text;
    }
    // The environment of a program shown on a private virtual display, which this starts in
    // `display`; nothing when the display did not come up (the test has then failed). The caller has
    // made sure Xvfb is installed.
    std::optional<QProcessEnvironment> onVirtualDisplay(VirtualDisplay& display) const
    {
        const std::optional<int> number = display.start(kPatientMs);
        if (!number) return std::nullopt;
        QProcessEnvironment env = environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", ":" + QString::number(*number));
        return env;
    }
    // A run that ended by itself, neither killed by a signal nor stopped by a sanitizer's report.
    static void expectOwnEnd(QProcess& p, const QString& said)
    {
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << said.toStdString();
        EXPECT_FALSE(said.contains("Sanitizer") || said.contains("runtime error")) << said.toStdString();
    }

    FakeShopServer shop;
    QProcess demoShop;
    QString demoBase;   // the demo shop's address
};

TEST_F(ProgramsTest, ConsoleStartsLogsInOverHttpAndOpensTheBoard)
{
    QProcess console;
    const bool boardAsked = startLoggedIn(console, environment());
    stop(console);
    ASSERT_TRUE(boardAsked) << console.readAllStandardError().toStdString();

    ASSERT_EQ(shop.count("/program/logins.php"), 1);   // https found no TLS there; http answered
    EXPECT_EQ(shop.last("/program/logins.php").form["ID"], QString("shop1"));
    const auto board = shop.last("/Admin/functioncheck.php");
    EXPECT_EQ(board.form["ID"], QString("shop1"));
    EXPECT_EQ(board.form["PassWord"], QString("s3cret"));

    // The start-up lines open the day's main log, in the program's folder.
    const QStringList entries = testenv::LogEntries(mainLog());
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

// A stop from outside (the session ending, kill, Ctrl+C) ends the run as the board's close does:
// the windows go while the application exists, no crash, the lines written stay in the log, and
// the board's channel is stored for the next start.
TEST_F(ProgramsTest, StoppedBySignalTheConsoleEndsCleanlyAndKeepsItsLog)
{
    const struct { const char* name; int signal; } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = testenv::LogEntries(mainLog()).size();
        QProcess console;
        ASSERT_TRUE(startLoggedIn(console, environment())) << console.readAllStandardError().toStdString();
        const QStringList written = testenv::LogEntries(mainLog());
        ASSERT_GT(written.size(), before);
        ::kill(pid_t(console.processId()), c.signal);
        const bool ended = console.waitForFinished(kPatientMs);
        if (!ended) stop(console);
        ASSERT_TRUE(ended);
        expectOwnEnd(console, QString::fromUtf8(console.readAllStandardError()));
        EXPECT_EQ(console.exitCode(), 0);
        EXPECT_EQ(testenv::LogEntries(mainLog()).mid(0, written.size()), written);
        EXPECT_TRUE(testenv::ReadFile(path("Quenal.cfg")).contains("[SetTVR]\r\nJobNO=0\r\n"))
            << testenv::ReadFile(path("Quenal.cfg")).toStdString();
    }
}

// How long the threads of a process have been runnable so far, in seconds: on a processor or
// waiting in its run queue (the first two fields of each thread's /proc/<pid>/task/<tid>/schedstat,
// in nanoseconds). A thread that never waits for anything is runnable the whole time, however
// loaded the machine (it then waits longer in the queue); a thread that waits quietly is runnable
// only for its wake-ups. -1 when it cannot be read.
double RunnableSeconds(qint64 pid)
{
    const QString tasks = QString("/proc/%1/task").arg(pid);
    double nanoseconds = 0;
    bool read = false;
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QStringList fields = testenv::ReadFile(tasks + "/" + tid + "/schedstat").split(' ');
        if (fields.size() < 2) continue;
        nanoseconds += fields[0].toDouble() + fields[1].toDouble();
        read = true;
    }
    return read ? nanoseconds / 1e9 : -1;
}

// A stop while a request hangs: the console waits for the request quietly (a loop woken on every
// pass would take a whole core), and a second stop ends it at once, saying so in its log. Two stops
// that come together while nothing is in flight (Ctrl+C in the run command's terminal reaches the
// console, and the command then stops it too) are one end, as clean as a single stop's.
TEST_F(ProgramsTest, StoppedWhileARequestHangsTheConsoleWaitsQuietlyAndASecondStopEndsItAtOnce)
{
    const struct { const char *name, *second; int first, then; } cases[] = {
        {"TERM, then TERM", "SIGTERM", SIGTERM, SIGTERM},
        {"INT, then HUP", "SIGHUP", SIGINT, SIGHUP},
        {"HUP, then INT", "SIGINT", SIGHUP, SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The board's first poll hangs: three attempts of ten seconds each, half a minute in all.
        shop.reply("/Admin/functioncheck.php", fakeshop::Reply::Hang());
        QProcess console;
        ASSERT_TRUE(startLoggedIn(console, environment())) << console.readAllStandardError().toStdString();
        const qint64 pid = console.processId();
        ::kill(pid_t(pid), c.first);
        // The time its threads were runnable, not the processor time they got: on a loaded
        // machine a loop that never waits gets less of a processor, but it is runnable all along.
        // Half of the time leaves a quiet wait's wake-ups (and what the start-up has still to
        // do) room on a slow machine; a busy thread alone is all of it.
        const double runnableBefore = RunnableSeconds(pid);
        QElapsedTimer wall;
        wall.start();
        QThread::msleep(1500);
        const double runnable = RunnableSeconds(pid) - runnableBefore;
        const double seconds = double(wall.elapsed()) / 1000.0;
        ASSERT_GE(runnableBefore, 0.0);
        EXPECT_LT(runnable, 0.5 * seconds) << runnable << " s runnable in " << seconds << " s";
        EXPECT_EQ(console.state(), QProcess::Running);   // the end waits for the request

        ::kill(pid_t(pid), c.then);
        // Long before the request would end by itself.
        const bool ended = console.waitForFinished(10000);
        if (!ended) stop(console);
        ASSERT_TRUE(ended);
        EXPECT_EQ(console.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(console.exitCode(), 128 + c.then);
        EXPECT_TRUE(mainLog().contains(QString("Main ... 종료 신호(%1)를 다시 받아, 응답을 기다리는 요청을 두고 바로 종료합니다.")
                                           .arg(c.second)))
            << mainLog().toStdString();
    }
    {
        SCOPED_TRACE("TERM and INT together, nothing in flight");
        shop.clearRoutes();
        QProcess console;
        ASSERT_TRUE(startLoggedIn(console, environment())) << console.readAllStandardError().toStdString();
        // The first poll has ended once its last request's reply is logged; the next is seconds away.
        const auto pollEnded = [&] {
            QString replies;
            for (const QString& name : QDir(folder()).entryList({"??????_WinHttp_1.log"}, QDir::Files))
                replies += testenv::ReadFile(path(name));
            return replies.contains("Load_예약(Count) ... ResponseStr:");
        };
        ASSERT_TRUE(testenv::WaitForFolderChange(folder(), pollEnded));
        ::kill(pid_t(console.processId()), SIGTERM);
        ::kill(pid_t(console.processId()), SIGINT);
        const bool ended = console.waitForFinished(kPatientMs);
        if (!ended) stop(console);
        ASSERT_TRUE(ended);
        expectOwnEnd(console, QString::fromUtf8(console.readAllStandardError()));
        EXPECT_EQ(console.exitCode(), 0);
        EXPECT_TRUE(testenv::ReadFile(path("Quenal.cfg")).contains("[SetTVR]\r\nJobNO=0\r\n"));
    }
}

// The X server going away under the running console (the desktop session ends): the toolkit ends
// the process through exit(), and that must be an end without a crash that keeps its log.
TEST_F(ProgramsTest, DisplayLostUnderTheConsoleEndsItWithoutACrash)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it): no display to take away";
    VirtualDisplay display;
    const std::optional<QProcessEnvironment> env = onVirtualDisplay(display);
    ASSERT_TRUE(env);

    QProcess console;
    const bool started = startLoggedIn(console, *env);
    if (!started) stop(console);
    ASSERT_TRUE(started) << console.readAllStandardError().toStdString();
    const QStringList written = testenv::LogEntries(mainLog());

    display.end();
    EXPECT_EQ(display.leftBehind(), QStringList());
    const bool ended = console.waitForFinished(kPatientMs);
    if (!ended) stop(console);
    ASSERT_TRUE(ended);
    expectOwnEnd(console, QString::fromUtf8(console.readAllStandardError()));
    const QStringList after = testenv::LogEntries(mainLog());
    EXPECT_EQ(after.mid(0, written.size()), written);
    // The toolkit's own last word is in the log too, for whoever looks there.
    EXPECT_TRUE(after.join("\n").contains("X11 connection broke")) << after.join("\n").toStdString();
}

// The README's run command ended from outside (the terminal closed, a kill, Ctrl+C): whatever ends
// it, the console and the demo shop it started end with it.
TEST_F(ProgramsTest, RunCommandEndedBySignalLeavesNoConsoleOrDemoShopRunning)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it): no display to run the console on";
    VirtualDisplay display;
    std::optional<QProcessEnvironment> env = onVirtualDisplay(display);
    ASSERT_TRUE(env);
    // A build folder of the test's own, with the two programs copied in: the run's configuration,
    // lock and logs stay in it, and its programs are told apart from any other copy that runs.
    const QString build = path("build");
    QDir().mkpath(build);
    QStringList programs;
    for (const QString& exe : {QStringLiteral(ORDER_CONSOLE_EXE), QStringLiteral(DEMO_SERVER_EXE)}) {
        const QString copy = build + "/" + QFileInfo(exe).fileName();
        ASSERT_TRUE(QFile::copy(exe, copy));
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
        programs << QFileInfo(copy).canonicalFilePath();
    }
    env->insert("BUILD_DIR", build);
    env->insert("NO_BUILD", "1");   // what the folder holds, without the setup's package check or a build

    const struct { const char* name; int signal; int status; } cases[] = {
        {"SIGTERM", SIGTERM, 128 + SIGTERM}, {"SIGHUP", SIGHUP, 128 + SIGHUP}, {"SIGINT", SIGINT, 128 + SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype logged = mainLog(build).count("Version: ");
        QProcess run;
        run.setProcessEnvironment(*env);
        run.start(QStringLiteral(RUN_SCRIPT), {});
        ASSERT_TRUE(run.waitForStarted(kPatientMs));
        // Both programs run, and the console has opened its log.
        const bool up = waitFor([&] { return RunningFrom(programs).size() == 2 && mainLog(build).count("Version: ") > logged; },
                                kPatientMs);
        ::kill(pid_t(run.processId()), c.signal);
        const bool ended = run.waitForFinished(kPatientMs);
        const QList<pid_t> left = RunningFrom(programs);
        for (pid_t pid : left) ::kill(pid, SIGKILL);   // this test's own copies, by their ids
        if (!ended) stop(run);
        const QString said = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
        ASSERT_TRUE(up) << said.toStdString();
        EXPECT_TRUE(ended) << said.toStdString();
        EXPECT_TRUE(left.isEmpty()) << left.size() << " left running; " << said.toStdString();
        EXPECT_EQ(run.exitCode(), c.status) << said.toStdString();
        EXPECT_TRUE(said.contains("Demo shop on 127.0.0.1:")) << said.toStdString();
    }
    display.end();
    EXPECT_EQ(display.leftBehind(), QStringList());
}

TEST_F(ProgramsTest, DemoShopTakesItsOneAccountAndPointsTheConfigurationAtItself)
{
    testenv::WriteFile(path("Quenal.cfg"), "; the shop's settings\r\n[Set]\r\nAutoCancelTO=1\r\n[Server]\r\nHost=old.example\r\n");
    QProcess demo;
    const int port = startDemo(demo);
    ASSERT_GT(port, 0);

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

TEST_F(ProgramsTest, DemoShopServesOneMenuInItsThreeLists)
{
    ASSERT_TRUE(openDemoShop());
    const QList<QStringList> categories = menu::ReadCategoryList(send("/Admin/categoryloading.php"));
    const QList<QStringList> items =
        menu::ReadMenuCatalog(send("/Admin/menuloading1.php", "&category=전체"));
    const auto tiles = menu::ReadMenuTileText(send("/shop/menuloading3.php", "&checktypes="), items);
    ASSERT_TRUE(tiles);

    // Three categories on sale, the same in the category list and the tiles; one of 22 items.
    QStringList names;
    for (const QStringList& c : categories) names << c[1];
    EXPECT_EQ(names, tiles->names);
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(menu::TilePageOf(tiles->tiles, names[0], 0, 0).pageText, "1/2");

    // Every tile has its menu row, with as many option groups as the row holds; the staff meal in
    // "분류없음" is no tile and leaves the table's last row empty.
    QHash<QString, QStringList> rows;
    for (const QStringList& row : items) rows.insert(row[menu::colNum], row);
    EXPECT_EQ(items.size(), tiles->tiles.size() + 1);
    EXPECT_EQ(items.last(), QStringList(menu::kMenuColumns));
    QStringList groups;
    for (const QStringList& tile : tiles->tiles) {
        ASSERT_TRUE(rows.contains(tile[menu::tileMenuNumber])) << tile.join(" ").toStdString();
        const QStringList& row = rows[tile[menu::tileMenuNumber]];
        EXPECT_EQ(row[menu::colTitle], tile[menu::tileName]);
        EXPECT_EQ(row[menu::colPrice], tile[menu::tilePrice]);
        groups += row.mid(menu::colFirstGroup, 5);
    }
    // Items without options, single-choice sizes, eight toppings of which two at least, a discount,
    // and an item with all five groups.
    EXPECT_TRUE(std::any_of(tiles->tiles.begin(), tiles->tiles.end(), [](const QStringList& t) { return t[5] == "0"; }));
    EXPECT_TRUE(std::any_of(tiles->tiles.begin(), tiles->tiles.end(), [](const QStringList& t) { return t[5] == "5"; }));
    EXPECT_TRUE(groups.contains("N◈사이즈◈1◈보통◈0◈곱빼기◈1000"));
    EXPECT_TRUE(groups.contains("N◈포장◈0◈용기 지참◈-500"));
    EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [](const QString& g) {
        return g.startsWith("N◈토핑◈2◈") && g.count("◈") == 2 + 2 * 8;
    }));
}

TEST_F(ProgramsTest, DemoShopAnswersTheDetailLoadOfEveryOrderItLists)
{
    ASSERT_TRUE(openDemoShop());
    // Every takeout order of the list, in the detail window's words.
    const QString list = send("/vbPHP/toorderloadtavrel.php");
    const QStringList records = list.split("<menubrrs>").mid(1);
    ASSERT_FALSE(records.isEmpty());
    for (const QString& rec : records) {
        const QString num = TaggedField(rec, "num").value_or("");
        const QString detail = send("/Admin/TOstateload.php", "&TONum=" + num);
        SCOPED_TRACE(detail.toStdString());
        EXPECT_EQ(TaggedField(detail, "requestname"), TaggedField(rec, "requestname"));
        EXPECT_EQ(TaggedField(detail, "phone"), TaggedField(rec, "phone"));
        EXPECT_TRUE(QStringList({"대기", "접수", "준비", "픽업"}).contains(TaggedField(detail, "YN").value_or("")));
        EXPECT_TRUE(detail.contains("<menuliner>"));
    }
    // The other channels: each window's fields, the menu lines, the state word.
    struct Case { const char* path; QByteArray number; QStringList fields; };
    const Case cases[] = {
        {"/Admin/WaittingLoad.php", "&WaitNum=301",   // the first entry of the waiting list
         {"names", "phone", "regdate", "timeeffect", "personcounts", "YN"}},
        {"/Admin/deliveryorderload.php", "&deliverynum=707",
         {"regdate", "address", "addressPlus", "paytype", "deliverytip", "totalprice", "type1", "YN"}},
        {"/Admin/zzimstateload.php", "&zzimnum=501",
         {"requestname", "phone", "day", "time", "personcount", "table", "standshit", "YN"}},
    };
    for (const Case& c : cases) {
        const QString detail = send(c.path, c.number);
        SCOPED_TRACE(detail.toStdString());
        for (const QString& f : c.fields) EXPECT_TRUE(TaggedField(detail, f).has_value()) << f.toStdString();
        EXPECT_TRUE(detail.contains("<menuliner>"));
        // Another account, or an order number that is none: no order.
        EXPECT_FALSE(post(demoBase + c.path, "ID=demo&PassWord=x" + c.number).contains("YN["));
        EXPECT_FALSE(send(c.path, c.number.left(c.number.indexOf('=') + 1) + "abc").contains("YN["));
    }
    EXPECT_EQ(send("/Admin/TOstateload.php", "&TONum=99999"), "주문없음");
}

// "남은시간" of the delivery list (and of the delivery window) holds the minutes left until the
// delivery is due: the time the customer asked for, else an hour after the order; below zero once
// overdue. The list and the window give the same minutes, true to the order's times.
TEST_F(ProgramsTest, DemoShopGivesEachDeliveryTheMinutesLeftUntilItIsDue)
{
    ASSERT_TRUE(openDemoShop());
    const QStringList records = send("/vbPHP/deliveryorderloadtavrel.php", "&Optionstring1=2").split("<menubrrs>").mid(1);
    ASSERT_FALSE(records.isEmpty());
    bool someLeft = false, someOverdue = false;
    for (const QString& rec : records) {
        const QString detail = send("/Admin/deliveryorderload.php", "&deliverynum=" + TaggedField(rec, "num").value_or(""));
        SCOPED_TRACE(detail.toStdString());
        const QDateTime ordered =
            QDateTime::fromString(TaggedField(detail, "regdate").value_or(""), QStringLiteral("yyyy-MM-dd hh:mm"));
        const QString asked = TaggedField(detail, "deliveryregdate").value_or("");
        const QDateTime due =
            asked.isEmpty() ? ordered.addSecs(3600) : QDateTime::fromString(asked, QStringLiteral("yyyy-MM-dd HH:mm"));
        ASSERT_TRUE(due.isValid());
        // The order's times are written to the minute: the minutes left agree to within two.
        const double expected = QDateTime::currentDateTime().secsTo(due) / 60.0;
        for (const auto& field : {TaggedField(rec, "timeeffect"), TaggedField(detail, "timeeffect")}) {
            bool number = false;
            const qint64 left = field.value_or("").toLongLong(&number);
            ASSERT_TRUE(number);
            EXPECT_NEAR(double(left), expected, 2.0);
            someLeft = someLeft || left > 0;
            someOverdue = someOverdue || left < 0;
        }
    }
    EXPECT_TRUE(someLeft);
    EXPECT_TRUE(someOverdue);
}

TEST_F(ProgramsTest, DemoShopKeepsEditedMenuLinesUnderTheirPlainNames)
{
    ASSERT_TRUE(openDemoShop());
    // The console marks every name with its count; what the shop lists afterwards is the name alone,
    // also where the count mark is not 1 and where a name holds brackets of its own.
    const QByteArray lines = "<menuliner><mnuname>짬뽕 (곱빼기) ( x1 )</mnuname><mnucount>2</mnucount>"
                             "<mnuprice>16000</mnuprice></menuliner><menuliner><mnuname>군만두 ( x2 )</mnuname>"
                             "<mnucount>1</mnucount><mnuprice>5000</mnuprice></menuliner>";
    const auto number = TaggedField(send("/vbPHP/toorderloadtavrel.php"), "num");
    ASSERT_TRUE(number);
    EXPECT_EQ(send("/vbPHP/tomenuorderEdit.php", "&tonum=" + number->toUtf8() + "&menu=" + lines), "성공");
    EXPECT_EQ(send("/vbPHP/Waittingorderedit.php",
                   "&waitnum=301&personcount=<persontype>0</persontype><total>2</total>&menu=" + lines + "&table=Y"),
              "성공");
    for (const QString& detail : {send("/Admin/TOstateload.php", "&TONum=" + number->toUtf8()),
                                  send("/Admin/WaittingLoad.php", "&WaitNum=301")}) {
        SCOPED_TRACE(detail.toStdString());
        EXPECT_TRUE(detail.contains("<mnuname>짬뽕 (곱빼기)</mnuname>"));
        EXPECT_TRUE(detail.contains("<mnuname>군만두</mnuname>"));
        EXPECT_FALSE(detail.contains("( x"));
    }
}

// The shop's lines are priced as the console's menu picker prices the lines it adds, so an order the
// staff edited in the picker adds up like one that came in: every line's price holds its options'.
TEST_F(ProgramsTest, DemoShopPricesEveryLineWithItsOptionsAsThePickerDoes)
{
    ASSERT_TRUE(openDemoShop());
    const QHash<QString, QStringList> catalogue =
        CatalogueByName(menu::ReadMenuCatalog(send("/Admin/menuloading1.php", "&category=전체")));
    ASSERT_FALSE(catalogue.isEmpty());

    // The orders that the picker edits (takeout and the waiting list's pre-orders), of the catalogue.
    QStringList takeout;
    for (const QString& rec : send("/vbPHP/toorderloadtavrel.php").split("<menubrrs>").mid(1))
        takeout << TaggedField(rec, "num").value_or("");
    ASSERT_FALSE(takeout.isEmpty());
    bool withOptions = false;
    for (const QString& num : takeout) {
        const QString detail = send("/Admin/TOstateload.php", "&TONum=" + num);
        SCOPED_TRACE("takeout " + num.toStdString());
        ExpectLinesAsThePickerComposesThem(detail, catalogue);
        withOptions = withOptions || detail.contains("<submenu>");
    }
    EXPECT_TRUE(withOptions);   // the seeded orders do carry options
    for (int num = 301; num <= 308; ++num) {
        SCOPED_TRACE("waiting " + std::to_string(num));
        ExpectLinesAsThePickerComposesThem(send("/Admin/WaittingLoad.php", "&WaitNum=" + QString::number(num)), catalogue);
    }
    // A delivery's total is what its lines cost, options included.
    for (int num = 701; num <= 711; ++num) {
        const QString detail = send("/Admin/deliveryorderload.php", "&deliverynum=" + QString::number(num));
        SCOPED_TRACE(detail.toStdString());
        double lines = 0;
        for (const menu::OrderLine& line : menu::ReadOrder(lib_MenuAdd::TOKEN_Order(detail))) lines += line.total.toDouble();
        EXPECT_EQ(compat::ReadAmount(TaggedField(detail, "totalprice").value_or("")), lines);
    }

    // A takeout order with a line added in the picker and saved as the console saves it: the shop
    // keeps the lines as sent, and every line, old and new, is still a line the picker composes.
    const QString num = takeout.first();
    const OrderTokenString before = lib_MenuAdd::TOKEN_Order(send("/Admin/TOstateload.php", "&TONum=" + num));
    const menu::ItemLine added = menu::ComposeItemLine(
        "라면", "4,000", "2",
        {{"사이즈", "1", true, {{"곱빼기", "(+1,000)"}}},
         {"맵기", "1", true, {{"매운맛", "(+0)"}}},
         {"토핑", "2", false, {{"치즈", "(+500)"}, {"떡", "(+500)"}}},
         {"포장", "0", false, {{"용기 지참", "(+-500)"}}}});
    ASSERT_TRUE(added.ok && added.minimumMet);
    EXPECT_EQ(added.total, 2 * (4000 + 1000 + 500 + 500 - 500));
    const OrderTokenString edited = menu::AppendLine(before, added.line);
    EXPECT_EQ(send("/vbPHP/tomenuorderEdit.php",
                   "&tonum=" + num + "&menu=" + lib_MenuAdd::QelEncodeAA(lib_MenuAdd::XML_Order(edited))),
              "성공");
    const QString after = send("/Admin/TOstateload.php", "&TONum=" + num);
    EXPECT_EQ(lib_MenuAdd::TOKEN_Order(after), edited);
    ExpectLinesAsThePickerComposesThem(after, catalogue);
}

TEST_F(ProgramsTest, DemoShopKeepsSwitchesAndTakesBackTheLastReady)
{
    ASSERT_TRUE(openDemoShop());

    // Nothing to take back yet; a ready order moves on, and revert takes it back once.
    EXPECT_EQ(send("/Admin/TOstateOldNew.php", "&checkname=포장타브렐"), "목록없음");
    const QString list = send("/vbPHP/toorderloadtavrel.php");
    const auto number = TaggedField(list, "num");
    ASSERT_TRUE(number);
    EXPECT_EQ(send("/Admin/TOstatechangeYN.php", "&YNt=H&reason=준비완료 되었습니다&zzimnum=" + number->toUtf8()), "성공");
    EXPECT_EQ(send("/Admin/TOstatechangeYN.php", "&YNt=H&reason=준비완료 되었습니다&zzimnum=99999"), "실패");
    EXPECT_EQ(send("/Admin/TOstateOldNew.php", "&checkname=포장타브렐"), "성공");
    EXPECT_EQ(send("/Admin/TOstateOldNew.php", "&checkname=포장타브렐"), "목록없음");
    EXPECT_EQ(send("/Admin/waitstatechangeTavrel.php", "&zzimnum=7"), "성공");
    EXPECT_EQ(send("/Admin/waitstateOldNew.php", "&checkname=웨이팅타브렐"), "성공");
    EXPECT_EQ(send("/Admin/waitstateOldNew.php", "&checkname=웨이팅타브렐"), "목록없음");

    // A switch stays switched, and its list empties; a time is kept.
    EXPECT_EQ(send("/Admin/functionedit.php", "&CheckT1=TO&CheckT2=OFF"), "성공");
    EXPECT_EQ(send("/Admin/functionedit.php", "&CheckT1=TOWait&CheckT2=25"), "성공");
    EXPECT_EQ(send("/Admin/functionedit.php", "&CheckT1=TOWait&CheckT2=abc"), "실패");
    const QString check = send("/Admin/functioncheck.php");
    EXPECT_EQ(TaggedField(check, "takeoutYN"), "N");
    EXPECT_EQ(TaggedField(check, "TOTime"), "25");
    EXPECT_EQ(TaggedField(send("/vbPHP/toorderloadtavrel.php"), "allcount"), "0");
    EXPECT_EQ(send("/Admin/functionedit.php", "&CheckT1=TO&CheckT2=ON"), "성공");
    EXPECT_NE(TaggedField(send("/vbPHP/toorderloadtavrel.php"), "allcount"), "0");
}

TEST_F(ProgramsTest, DemoShopFindsMembersByPhoneAndSettlesTheirPoints)
{
    ASSERT_TRUE(openDemoShop());
    auto lookup = [&](const QString& phone) {
        return send("/program/SearchMember1Detail6.php", "&textType=포장&phonet=" + phone);
    };

    // The phone of a takeout order with a member finds that member, under the order's name.
    QString member, phone, name;
    for (const QString& rec : send("/vbPHP/toorderloadtavrel.php").split("<menubrrs>").mid(1)) {
        const QString detail = send("/Admin/TOstateload.php", "&TONum=" + TaggedField(rec, "num").value_or(""));
        if (TaggedField(detail, "mnums").value_or("").isEmpty()) continue;
        member = *TaggedField(detail, "mnums");
        phone = TaggedField(detail, "phone").value_or("").remove('-');
        name = TaggedField(detail, "requestname").value_or("");
        break;
    }
    ASSERT_FALSE(member.isEmpty());
    const QString one = lookup(phone);
    SCOPED_TRACE(one.toStdString());
    EXPECT_EQ(one.count("<menubrrs>"), 1);
    EXPECT_EQ(TaggedField(one, "nums"), member);
    EXPECT_EQ(TaggedField(one, "name"), name);
    for (const char* f : {"pointnumbers", "pcash", "pcard", "scashcard", "minscore", "PointUSEYN", "PointUSE", "snse"})
        EXPECT_TRUE(TaggedField(one, f).has_value()) << f;
    // One shared number, two members; any other, none; another account, a refusal.
    EXPECT_EQ(lookup("01011112222").count("<menubrrs>"), 2);
    EXPECT_EQ(lookup("010-1111-2222").count("<menubrrs>"), 2);
    EXPECT_EQ(lookup("01000000000"), "없습니당");
    EXPECT_EQ(post(demoBase + "/program/SearchMember1Detail6.php", "ID=demo&PassWord=x&phonet=01011112222"), "로그인 실패");

    // A settlement without points needs no code, and the next lookup shows what it earned.
    const int before = TaggedField(one, "pointnumbers").value_or("").toInt();
    const QString done = send("/program/SavingUSECouponCash.php", "&paytype=현금&numt=" + member +
                                                                      "&couponNum=&PointNum=&confirm=&textType=포장&totalPrice=12,000");
    EXPECT_TRUE(done.startsWith("완료")) << done.toStdString();
    EXPECT_TRUE(TaggedField(done, "msgText").has_value());
    EXPECT_GT(TaggedField(lookup(phone), "pointnumbers").value_or("").toInt(), before);

    // Points need the code the member was sent (the last four digits of the phone).
    auto settle = [&](const QString& points, const QString& code) {
        return send("/program/SavingUSECouponCash.php", "&paytype=카드&numt=9001&couponNum=&PointNum=" + points +
                                                            "&confirm=" + code + "&textType=포장&totalPrice=12000");
    };
    EXPECT_EQ(settle("1000", "2222"), "문자열틀림");
    EXPECT_EQ(send("/program/SendComfirmNumber.php", "&checks=포인트사용인증&numt=9001"), "성공");
    EXPECT_EQ(send("/program/SendComfirmNumber.php", "&checks=포인트사용인증&numt=9001"), "있음");
    EXPECT_EQ(send("/program/SendComfirmNumberRefresh.php", "&checks=포인트사용인증&numt=9001"), "성공");
    EXPECT_EQ(settle("1000", "1111"), "문자열틀림");
    EXPECT_EQ(settle("500", "2222"), "최소포인트부족");
    const QString shortOf = settle("99999", "2222");
    EXPECT_TRUE(shortOf.startsWith("포인트모잘람")) << shortOf.toStdString();
    EXPECT_EQ(TaggedField(shortOf, "pointnumbers"), QString("9000"));
    EXPECT_TRUE(settle("1000", "2222").startsWith("완료"));
    // The code is spent with the settlement.
    EXPECT_EQ(settle("1000", "2222"), "문자열틀림");
}

TEST_F(ProgramsTest, DemoShopSearchesMembersByNameOrPhoneAndShowsOneByNumber)
{
    ASSERT_TRUE(openDemoShop());
    auto search = [&](const QString& text) { return send("/program/SearchMember1.php", "&textz=" + text); };

    // An empty text lists everyone: the store's members and the takeout orders' members.
    const QString all = search("");
    SCOPED_TRACE(all.toStdString());
    const QStringList blocks = RecordBlocks(all, "<menubrrs>", "</menubrrs>");
    ASSERT_GE(blocks.size(), 3);
    for (const QString& b : blocks)
        for (const char* f : {"num", "name", "phone", "birthday", "sex"}) EXPECT_TRUE(TaggedField(b, f).has_value()) << f;
    // By name, by phone with or without dashes, or nobody.
    EXPECT_EQ(search("김하늘").count("<menubrrs>"), 1);
    const QStringList kims = RecordBlocks(search("김"), "<menubrrs>", "</menubrrs>");
    EXPECT_GE(kims.size(), 2);
    for (const QString& b : kims) EXPECT_TRUE(TaggedField(b, "name").value_or("").contains("김")) << b.toStdString();
    EXPECT_EQ(search("1111-2222").count("<menubrrs>"), 2);
    EXPECT_EQ(search("01011112222").count("<menubrrs>"), 2);
    EXPECT_EQ(search("없는 사람"), "");
    EXPECT_EQ(post(demoBase + "/program/SearchMember1.php", "ID=demo&PassWord=x&textz="), "로그인 실패");

    // One member by number, with every field the detail windows read.
    const QString one = send("/program/SearchMember1Detail.php", "&numt=9001");
    EXPECT_EQ(TaggedField(one, "name"), QString("김하늘"));
    for (const char* f : {"sex", "birthday", "phone", "pointnumbers", "snspoint", "finishpointnumber", "buypoint",
                          "firstregdate", "lastregdate", "couponnumber", "finishcouponnumber", "level", "memo", "snsi",
                          "snsf", "snsb", "snse"})
        EXPECT_TRUE(TaggedField(one, f).has_value()) << f;
    EXPECT_EQ(send("/program/SearchMember1Detail.php", "&numt=1"), "");
}

TEST_F(ProgramsTest, DemoShopSellsPointsThatTheNextLookupShows)
{
    ASSERT_TRUE(openDemoShop());
    auto held = [&] { return TaggedField(send("/program/SearchMember1Detail.php", "&numt=9001"), "pointnumbers"); };

    // The member of the shared phone, by number: its fields as the points window reads them.
    const QString detail = send("/program/SearchMember1Detail.php", "&numt=9001");
    for (const char* f : {"pointnumbers", "phone", "name", "sex"})
        EXPECT_TRUE(TaggedField(detail, f).has_value()) << f;
    const int before = held().value_or("").toInt();
    EXPECT_EQ(send("/program/PointBuyAdmin.php", "&type=카드&money=257.5&moneypay=250&phone=9001"), "성공");
    EXPECT_EQ(held(), QString::number(before + 257));
    EXPECT_EQ(send("/program/PointBuyAdmin.php", "&type=현금&money=11000&moneypay=10000&phone=9001"), "성공");
    EXPECT_EQ(held(), QString::number(before + 257 + 11000));
    // An unknown member, no amount, another account: nothing bought.
    EXPECT_EQ(send("/program/PointBuyAdmin.php", "&type=현금&money=500&moneypay=500&phone=1"), "실패");
    EXPECT_EQ(send("/program/PointBuyAdmin.php", "&type=현금&money=&moneypay=&phone=9001"), "실패");
    EXPECT_EQ(post(demoBase + "/program/PointBuyAdmin.php", "ID=demo&PassWord=x&type=현금&money=500&phone=9001"), "로그인 실패");
    EXPECT_EQ(held(), QString::number(before + 257 + 11000));
}

TEST_F(ProgramsTest, DemoShopRegistersAMemberAndInvitesToTheShop)
{
    ASSERT_TRUE(openDemoShop());

    // Three levels, each with its rates, in the server's field order.
    const QString levels = send("/program/MemberLevelLoading.php");
    EXPECT_EQ(levels.count("<menubrrs>"), 3);
    EXPECT_TRUE(TaggedField(levels, "pointz").has_value());
    EXPECT_EQ(TaggedField(levels, "levelname"), QString("일반"));

    // An even last digit: no account; an odd one: an account that has not joined, with savings.
    EXPECT_TRUE(send("/program/CheckPhone.php", "&phonet=010-7777-0002").contains("없습니당"));
    const QString account = send("/program/CheckPhone.php", "&phonet=01077770003");
    EXPECT_FALSE(account.contains("없습니당"));
    EXPECT_FALSE(account.contains("매장있음"));
    EXPECT_EQ(account.count("<saving>"), 2);
    for (const char* f : {"pointz", "name", "birthday", "sex"}) EXPECT_TRUE(TaggedField(account, f).has_value()) << f;

    // The code: sent, then sent before; the creation takes only the demo's code.
    const QString code = "&checks=관리회원추가&phonet=01077770003";
    EXPECT_EQ(send("/program/SendComfirmNumberSignUp.php", code), "성공");
    EXPECT_EQ(send("/program/SendComfirmNumberSignUp.php", code), "있음");
    auto create = [&](const QString& confirm) {
        return send("/program/MemberAddNoSec.php",
                    "&name=새회원&birthday=19900101&sex=여성&levelname=실버&levelnum=2&levelfrozen=N"
                    "&snst= snsi[Y]snsi snsf[N]snsf snsb[N]snsb snse[N]snse&birthcheck=양력&confirm=" + confirm +
                    "&totalPrice=20000&pointcheck=N&paytype=현금&memot=메모&phonet=01077770003");
    };
    EXPECT_EQ(create("000000"), "문자열틀림");
    EXPECT_EQ(create("123456"), "완료");
    EXPECT_EQ(create("123456"), "있음");

    // The points window finds the new member; the phone check says it has joined.
    const QString found = send("/program/SearchMember1Detail6.php", "&textType=포장&phonet=01077770003");
    EXPECT_EQ(found.count("<menubrrs>"), 1);
    EXPECT_EQ(TaggedField(found, "name"), QString("새회원"));
    EXPECT_EQ(TaggedField(found, "pcash"), QString("5"));
    EXPECT_TRUE(send("/program/CheckPhone.php", "&phonet=01077770003").contains("매장있음"));
    // The same member by number, as the points window loads a member taken from a shared number's list.
    const QString byNumber =
        send("/program/SearchMember1Detail4.php", "&textType=포장&phonet=" + TaggedField(found, "nums").value_or(""));
    EXPECT_EQ(TaggedField(byNumber, "name"), QString("새회원"));
    EXPECT_EQ(send("/program/SearchMember1Detail4.php", "&textType=포장&phonet=1"), "없습니당");

    // Invitations: sent, then a join code for the same number, and a member is told so.
    const QString invite = "&totalPrice=10000&paytype=카드&phonet=01066660004";
    EXPECT_EQ(send("/program/RecommendPhoneShop.php", invite), "성공");
    const QString again = send("/program/RecommendPhoneShop.php", invite);
    EXPECT_TRUE(again.contains("코드있어"));
    EXPECT_TRUE(TaggedField(again, "code").has_value());
    EXPECT_EQ(send("/program/RecommendPhoneShopRefresh.php", "&rid=" + TaggedField(again, "code").value_or("") + invite), "성공");
    EXPECT_EQ(send("/program/RecommendPhoneShop.php", "&totalPrice=0&paytype=현금&phonet=01077770003"), "이미가입");
}

// A member registered through the console is kept in the forms of the shop's other members, so the
// member search lists every member alike: the birthday as typed ("19901231") becomes "1990-12-31",
// the phone its dashed form, the sex's caption its one-letter word; what is no date stays as typed.
TEST_F(ProgramsTest, DemoShopKeepsANewMemberInTheFormsOfItsOtherMembers)
{
    ASSERT_TRUE(openDemoShop());
    const QStringList seeded = RecordBlocks(send("/program/SearchMember1.php", "&textz=김하늘"), "<menubrrs>", "</menubrrs>");
    ASSERT_EQ(seeded.size(), 1);
    EXPECT_EQ(TaggedField(seeded[0], "phone"), QString("010-1111-2222"));
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(TaggedField(seeded[0], "birthday").value_or("")).hasMatch());
    EXPECT_TRUE(QStringList({"남", "여"}).contains(TaggedField(seeded[0], "sex").value_or("")));

    struct Case { const char *name, *birthday, *sex, *phone, *keptBirthday, *keptSex, *keptPhone; };
    const Case cases[] = {
        {"가입일", "19901231", "남성", "01055550001", "1990-12-31", "남", "010-5555-0001"},
        {"가입이", "19850203", "여성", "010-5555-0002", "1985-02-03", "여", "010-5555-0002"},
        {"가입삼", "1979-07-08", "여성", "0105550003", "1979-07-08", "여", "010-555-0003"},
        {"가입사", "19901399", "남성", "01055550004", "19901399", "남", "010-5555-0004"},   // no such day
        {"가입오", "1990", "여성", "01055550005", "1990", "여", "010-5555-0005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(send("/program/MemberAddNoSec.php",
                       QString("&name=%1&birthday=%2&sex=%3&levelname=일반&levelnum=1&levelfrozen=N"
                               "&snst= snsi[N]snsi snsf[N]snsf snsb[N]snsb snse[N]snse&birthcheck=양력&confirm=123456"
                               "&totalPrice=0&pointcheck=N&paytype=현금&memot=&phonet=%4")
                           .arg(c.name, c.birthday, c.sex, c.phone)),
                  "완료");
        const QStringList found = RecordBlocks(send("/program/SearchMember1.php", QString("&textz=") + c.name), "<menubrrs>", "</menubrrs>");
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(TaggedField(found[0], "birthday"), QString(c.keptBirthday));
        EXPECT_EQ(TaggedField(found[0], "sex"), QString(c.keptSex));
        EXPECT_EQ(TaggedField(found[0], "phone"), QString(c.keptPhone));
        // The member's own window and the points window read the same.
        const QString detail = send("/program/SearchMember1Detail.php", "&numt=" + TaggedField(found[0], "num").value_or(""));
        EXPECT_EQ(TaggedField(detail, "birthday"), QString(c.keptBirthday));
        EXPECT_EQ(TaggedField(detail, "phone"), QString(c.keptPhone));
        EXPECT_EQ(send("/program/SearchMember1Detail6.php", QString("&textType=포장&phonet=") + c.phone).count("<menubrrs>"), 1);
    }
}

// The reservation's edit history says what the staff saw change, in the reservation window's words:
// a party as the window shows it, never the tags it travels in; a seat style by its name, not its
// code; typed fields as they were sent.
TEST_F(ProgramsTest, DemoShopRecordsAPartyEditInItsWordsInTheEditHistory)
{
    ASSERT_TRUE(openDemoShop());
    auto edit = [&](const QString& field, const QString& value) {
        return send("/Admin/zzimedit.php", "&zzimnum=501&checks1=" + field + "&checks2=" + value);
    };
    auto lastChange = [&] {
        const QStringList changes =
            RecordBlocks(TaggedField(send("/Admin/zzimstateload.php", "&zzimnum=501"), "changet").value_or(""), "<checkedit>", "</checkedit>");
        return changes.isEmpty() ? QString() : changes.last();
    };
    const QString party = TaggedField(send("/Admin/zzimstateload.php", "&zzimnum=501"), "personcount").value_or("");
    ASSERT_EQ(party, QString("<persontype>0</persontype><totalcount>2</totalcount>"));

    struct Case { const char *sent, *old, *now; };
    const Case cases[] = {
        {"<persontype>1</persontype><sexmale>2</sexmale><sexfemale>3</sexfemale>", "총 2명", "남 : 2명, 여: 3명"},
        {"<persontype>2</persontype><big>4</big><small>1</small>", "남 : 2명, 여: 3명", "대 : 4명, 소: 1명"},
        {"<persontype>0</persontype><totalcount></totalcount>", "대 : 4명, 소: 1명", "총 명"},   // an empty box, as typed
        {"<persontype>0</persontype><totalcount>6</totalcount>", "총 명", "총 6명"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        EXPECT_EQ(edit("personcount", c.sent), "성공");
        const QString change = lastChange();
        EXPECT_EQ(ElementText(change, "<check>", "</check>"), QString("인원"));
        EXPECT_EQ(ElementText(change, "<old>", "</old>"), QString(c.old));
        EXPECT_EQ(ElementText(change, "<new>", "</new>"), QString(c.now));
        // The reservation itself holds the party as it travels.
        EXPECT_EQ(TaggedField(send("/Admin/zzimstateload.php", "&zzimnum=501"), "personcount"), QString(c.sent));
    }
    struct Other { const char *field, *sent, *word, *old, *now; };
    const Other others[] = {
        {"standshit", "N", "좌석종류", "미선택", "좌식"},
        {"standshit", "Y", "좌석종류", "좌식", "입식"},
        {"requestoz", "송년회", "모임명", "가족 모임", "송년회"},
    };
    for (const Other& o : others) {
        SCOPED_TRACE(o.field);
        EXPECT_EQ(edit(o.field, o.sent), "성공");
        const QString change = lastChange();
        EXPECT_EQ(ElementText(change, "<check>", "</check>"), QString(o.word));
        EXPECT_EQ(ElementText(change, "<old>", "</old>"), QString(o.old));
        EXPECT_EQ(ElementText(change, "<new>", "</new>"), QString(o.now));
    }
}
