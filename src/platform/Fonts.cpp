/*
 * Builds window fonts from an ordered fallback list and a pixel size, so the screen's own
 * resolution does not alter the text size.
 */
#include "platform/Fonts.h"
#include <cmath>

namespace platform {

QStringList FontFamilies(const QString& family)
{
    QStringList fams;
    if (!family.isEmpty()) fams << family;
    // Heavy display families fall back to a heavy Korean face first.
    if (family.contains(QStringLiteral("ExtraBold")) || family.contains(QStringLiteral("잘난체")))
        fams << QStringLiteral("NanumSquare") << QStringLiteral("NanumGothic ExtraBold");
    fams << QStringLiteral("NanumGothic") << QStringLiteral("NanumBarunGothic") << QStringLiteral("NanumSquare")
         << QStringLiteral("Noto Sans CJK KR") << QStringLiteral("UnDotum");
    // The first occurrence is kept, so a requested NanumSquare stays in front.
    fams.removeDuplicates();
    return fams;
}

// Rounds to the nearest pixel: 9 points give 12, and 10 points give 13 from 13.33.
int PointsToPixels(double points) { return int(std::lround(points * 4.0 / 3.0)); }

QFont WindowFont(const QString& family, double points, bool bold)
{
    QFont f;
    f.setFamilies(FontFamilies(family));
    f.setPixelSize(PointsToPixels(points));
    f.setBold(bold);
    return f;
}

} // namespace platform
