#pragma once
// Tells two pictures apart for a test's message.
#include <QColor>
#include <QImage>

#include <string>

namespace sorvak {

// Empty when the two are the same pixel for pixel (whatever their formats);
// otherwise their sizes, or the first pixel that differs.
inline std::string ImageDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) + " instead of " +
               std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       QColor::fromRgba(actual.pixel(x, y)).name(QColor::HexArgb).toStdString() + " instead of " +
                       QColor::fromRgba(expected.pixel(x, y)).name(QColor::HexArgb).toStdString();
    return {};
}

} // namespace sorvak
