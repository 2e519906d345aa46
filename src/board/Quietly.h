#pragma once
#include "platform/RunError.h"
#include <utility>

namespace board {

// Runs one statement of a procedure that ignores its errors without a word.
template <class F>
void Quietly(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (...) {
    }
}

// A control the statement needs: one that is not there fails the statement as an unset object.
template <class T>
T* Need(T* control)
{
    if (!control) throw platform::RunError(91, QStringLiteral("Object variable not set"));
    return control;
}

} // namespace board
