#pragma once
// What every harness does with libFuzzer's bytes: text as the console makes it from a reply.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace fuzz {

inline QString Text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The first line names something (a field, a tag), the rest is the text it is looked for in.
inline std::pair<QString, QString> NameAndText(const std::uint8_t* data, std::size_t size)
{
    const QString all = Text(data, size);
    const qsizetype nl = all.indexOf(QLatin1Char('\n'));
    if (nl < 0) return {all, QString()};
    return {all.left(nl), all.mid(nl + 1)};
}

// A property that must hold: its failure ends the run as a crash would, with the input kept.
inline void Require(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
