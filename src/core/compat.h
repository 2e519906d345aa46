#pragma once
// The string and number rules the rest of the program relies on, in one place.
#include <QString>
#include <QStringList>
#include <optional>
#include <cstdint>

namespace compat {

// Split of "" is an empty list; otherwise every piece, empty ones included. An empty separator
// gives the whole text as one piece.
QStringList Split(const QString& text, const QString& sep);
// Removes U+0020 only, nothing else.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
// 1-based position of needle at or after start, 0 when absent; an empty needle gives start,
// except in an empty text, where the answer is always 0.
int InStr(const QString& hay, const QString& needle, int start = 1);
int InStrRev(const QString& hay, const QString& needle);
// 1-based substring; a length below 0 means "to the end".
QString Mid(const QString& s, int start, int length = -1);
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
// Exact, code-unit replacement of every occurrence, left to right without overlaps.
QString Replace(const QString& s, const QString& find, const QString& with);
// Comparison by UTF-16 code unit: <0, 0, >0.
int StrComp(const QString& a, const QString& b);

// Reads the leading number of a text (blanks, tabs and line feeds skipped), 0 when there is none;
// a text beginning "&H" or "&O" is read as hexadecimal or octal digits.
double Val(const QString& s);
// The same, telling a number past the double range ("1" and 400 zeros): nothing then.
std::optional<double> ValChecked(const QString& s);
// An amount, a price or points as the server and the windows write them ("25,000", "1,500원"):
// every grouping comma and a trailing "원" dropped, then read by Val's leading-number rule.
double ReadAmount(const QString& text);
// The same, telling an amount past the double range: nothing then.
std::optional<double> ReadAmountChecked(const QString& text);
// Strict conversions: the whole text (blanks around allowed) must be a number; halves round to even.
std::optional<std::int32_t> CLng(const QString& s);
std::optional<double> CDbl(const QString& s);
// Rounds half to even, as the whole-number conversions do.
double RoundHalfEven(double v);
// A number as text with at most 15 significant digits ("0.3", "1234", "1E+16").
QString NumberText(double v);
// The "#,##0" picture: whole number, halves away from zero, thousands grouped with ",".
QString FormatThousands(double v);

} // namespace compat
