#pragma once
// Scans of long texts for the reply readers and the text codec: the same answers as QStringView's
// own searches, looking at 8 or 16 characters at once (SSE2, or AVX2 where the processor has it).
#include <QStringView>
#include <vector>

namespace textscan {

// The first place at or after `from` holding one of `chars` (one to eight characters); the text's
// size when there is none.
qsizetype NextOf(QStringView text, qsizetype from, QStringView chars);

// Every place of `a` appended to `as` and of `b` to `bs`, in order, in one scan.
void Positions(QStringView text, char16_t a, char16_t b, std::vector<qsizetype>& as, std::vector<qsizetype>& bs);

// The first place at or after `from` where a pair of characters stands: firsts[j] followed by
// seconds[j], for any j (up to four pairs); the text's size when there is none.
qsizetype NextOfPair(QStringView text, qsizetype from, QStringView firsts, QStringView seconds);

// The first place at or after `from` where `what` stands, as QStringView::indexOf finds it; -1
// when nowhere. Only places where the first, middle and last characters of `what` stand are
// compared whole.
qsizetype Find(QStringView text, QStringView what, qsizetype from = 0);

// The first place at or after `from` where `a` or `b` stands (a where both start at one place):
// the place and which of the two (0 for a, 1 for b); {-1, -1} when neither does.
struct Found {
    qsizetype at = -1;
    int which = -1;
};
Found FindEither(QStringView text, QStringView a, QStringView b, qsizetype from = 0);

} // namespace textscan
