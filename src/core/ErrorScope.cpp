/*
 * Counts the failed steps of one procedure and passes the first, as a formatted line, to a sink;
 * rearm lets one more through.
 */
#include "core/ErrorScope.h"
#include "core/Log.h"

QString ErrorLogLine(const QString& module, const QString& procedure, int line, int number,
                     const QString& description, const QString& prefix)
{
    return prefix + module + QStringLiteral("->") + procedure + QStringLiteral("[Erl:=") + QString::number(line) +
           QStringLiteral(", Eno:=") + QString::number(number) + QStringLiteral("]\r\n   ") + description;
}

ErrorScope::ErrorScope(QString module, QString procedure)
    : ErrorScope(std::move(module), std::move(procedure), ToChannel(QString()))
{
}

ErrorScope::ErrorScope(QString module, QString procedure, Sink sink, QString prefix)
    : m_module(std::move(module)), m_procedure(std::move(procedure)), m_prefix(std::move(prefix)), m_sink(std::move(sink))
{
}

void ErrorScope::fail(int step, int number, const QString& description)
{
    m_failed = true;
    ++m_failures;
    // The flag and count are already updated, so failures that are not logged count too: three
    // without a rearm give one line and a count of 3.
    if (!m_armed) return;
    // Disarmed before the sink runs, so a sink that throws still uses up the report.
    m_armed = false;
    if (!m_sink) return;
    try {
        m_sink(ErrorLogLine(m_module, m_procedure, step, number, description, m_prefix));
    } catch (...) {
        // A handler that cannot log must not fail the procedure it guards.
    }
}

ErrorScope::Sink ErrorScope::Drop() { return [](const QString&) {}; }

ErrorScope::Sink ErrorScope::ToChannel(const QString& channel)
{
    return [channel](const QString& line) { lib_misc::WriteLog(line, channel); };
}
