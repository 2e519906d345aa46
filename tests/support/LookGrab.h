#pragma once
// Grabs of windows for the look tests: saved as a PNG where an environment variable names the file,
// and a rough check that a grab shows a drawn window.
#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace testenv {

// Saves the grab where the environment variable names a file; nothing when it names none.
inline void SaveWhereAsked(const QImage& shot, const char* variable)
{
    const QString file = qEnvironmentVariable(variable);
    if (!file.isEmpty()) {
        EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    }
}

// How many different colours a grab holds: a window that drew nothing has one or two.
inline int Colours(const QImage& shot)
{
    QSet<QRgb> seen;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) seen.insert(shot.pixel(x, y));
    return int(seen.size());
}

} // namespace testenv
