/*
 * Copies Qt's warning, critical and fatal messages into the main log and hands messages on,
 * masked, to the handler installed before. LogQtMessages swaps Handler in and out; Handler has
 * QtMessageLogText build the line, writes it, then calls the observer. The previous handler, the
 * on/off flag and the observer are function-local statics, created at first use and shared by all
 * the functions here.
 */
#include "core/QtMessageLog.h"
#include "core/Http.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include <QCoreApplication>
#include <QThread>

namespace lib_misc {

namespace {

QtMessageHandler& previousHandler()
{
    static QtMessageHandler h = nullptr;
    return h;
}
bool& installed()
{
    static bool on = false;
    return on;
}
std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> f;
    return f;
}

QString Masked(const QString& message, const QString& password)
{
    QString m = MaskPassword(message);
    // An empty search text matches at every position, so without this test an empty password would
    // scatter "****" through the whole message.
    if (!password.isEmpty()) m.replace(password, QStringLiteral("****"));
    return m;
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The password is the login's, kept by the window thread; a message of another thread is
    // masked by its field name only.
    QString password;
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        password = StartUp::g_Password;
    const QString masked = Masked(message, password);
    // A warning raised while its own line is written (the log's message box) is not logged again.
    static thread_local bool writing = false;
    if (!writing) {
        // The catch below swallows what logging or the observer throws, so the reset after it is
        // reached and this thread's later messages are still logged.
        writing = true;
        try {
            const QString text = QtMessageLogText(type, QString::fromUtf8(context.category), message, password);
            if (!text.isEmpty()) {
                WriteLog(text);
                if (observer()) observer()(message);
            }
        } catch (...) {
        }
        writing = false;
    }
    // Outside the guard, so nested messages and the kinds that are not logged still reach the
    // previous handler.
    if (previousHandler()) previousHandler()(type, context, masked);
}

} // namespace

QString QtMessageLogText(QtMsgType type, const QString& category, const QString& message, const QString& password)
{
    QString kind;
    switch (type) {
    case QtWarningMsg: kind = QStringLiteral("warning"); break;
    case QtCriticalMsg: kind = QStringLiteral("critical"); break;
    case QtFatalMsg: kind = QStringLiteral("fatal"); break;
    default: return QString();
    }
    QString head = QStringLiteral("Qt ") + kind;
    // Category "qt.qpa" gives "Qt warning (qt.qpa): text"; an empty or "default" category gives
    // "Qt warning: text".
    if (!category.isEmpty() && category != QLatin1String("default")) head += QStringLiteral(" (") + category + QLatin1Char(')');
    return head + QStringLiteral(": ") + Masked(message, password);
}

void SetQtWarningObserver(std::function<void(const QString& message)> f) { observer() = std::move(f); }

void LogQtMessages(bool on)
{
    // Installing twice would store Handler as its own previous handler, and each message would
    // then call it without end.
    if (on == installed()) return;
    installed() = on;
    if (on) previousHandler() = qInstallMessageHandler(Handler);
    else qInstallMessageHandler(previousHandler());
}

} // namespace lib_misc
