#pragma once
#include <QString>
#include <stdexcept>

namespace platform {

// A run-time failure with the number and description an error handler logs.
struct RunError : std::runtime_error {
    int number;
    QString description;
    RunError(int n, const QString& d) : std::runtime_error(d.toStdString()), number(n), description(d) {}
};

} // namespace platform
