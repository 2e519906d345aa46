#pragma once
// The standard error handler: the first failure of a call (or of a re-armed section) is logged as
// an ErrorLogLine, later failures are skipped silently, and the procedure goes on with its next step.
#include "platform/RunError.h"
#include <QString>
#include <exception>
#include <functional>

using platform::RunError;

// "e)" + module + "->" + procedure + "[Erl:=" + line + ", Eno:=" + number + "]" + CR LF + "   " + description
QString ErrorLogLine(const QString& module, const QString& procedure, int line, int number,
                     const QString& description, const QString& prefix = QStringLiteral("e)"));

class ErrorScope {
public:
    using Sink = std::function<void(const QString& line)>;

    // Logs to the main log.
    ErrorScope(QString module, QString procedure);
    // Logs through a sink of the caller's (another channel, a component, or nowhere).
    ErrorScope(QString module, QString procedure, Sink sink, QString prefix = QStringLiteral("e)"));

    // Runs one step. Returns true when it completed, false when it failed (and was logged or
    // skipped silently).
    template <class F>
    bool on(int step, F&& f)
    {
        try {
            std::forward<F>(f)();
            return true;
        } catch (const RunError& e) {
            fail(step, e.number, e.description);
        } catch (const std::exception& e) {
            fail(step, 5, QString::fromUtf8(e.what()));
        } catch (...) {
            fail(step, 51, QStringLiteral("Internal error"));
        }
        return false;
    }

    // Reports a failure found by an explicit check, with the same first-only logging.
    void fail(int step, int number, const QString& description);
    // Arms the handler again: the next failure is logged.
    void rearm() { m_armed = true; }
    // True once any step of this scope has failed.
    bool failed() const { return m_failed; }
    int failures() const { return m_failures; }

    // A no-op sink: the text is built and dropped.
    static Sink Drop();
    // A sink that writes to a log channel.
    static Sink ToChannel(const QString& channel);

private:
    QString m_module, m_procedure, m_prefix;
    Sink m_sink;
    bool m_armed = true;
    bool m_failed = false;
    int m_failures = 0;
};

// Runs an event procedure so that no exception ever reaches Qt: a failure is logged once.
template <class F>
void Guarded(const QString& module, const QString& procedure, F&& f)
{
    ErrorScope eh(module, procedure);
    eh.on(0, std::forward<F>(f));
}
