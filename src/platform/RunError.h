#pragma once
#include <QString>
#include <stdexcept>

namespace platform {

// A run-time failure with the number and description an error handler logs.
struct RunError : std::runtime_error {
    int number;
    QString description;
    QString source;   // the component that raised it, where one says so
    RunError(int n, const QString& d, const QString& src = QString())
        : std::runtime_error(d.toStdString()), number(n), description(d), source(src) {}
};

} // namespace platform
