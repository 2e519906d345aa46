#pragma once
// Screenshots a test saves to be looked at: a grab goes to the PNG file an environment variable
// names (nothing when it names none); a grab that shows nothing drawn has one or two colours.
#include <QImage>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace lookshots {

inline void SaveWhereAsked(const QImage& shot, const char* variable)
{
    const QString file = qEnvironmentVariable(variable);
    if (!file.isEmpty()) {
        EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    }
}

// How many different colours a grab holds, over every third pixel of every third row.
inline int Colours(const QImage& shot)
{
    QSet<QRgb> seen;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) seen.insert(shot.pixel(x, y));
    return int(seen.size());
}

} // namespace lookshots
