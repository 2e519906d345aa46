#pragma once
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

} // namespace board
