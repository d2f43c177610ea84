#include "base/contrast.h"

#include "base/colourspace.h"

#include <algorithm>

namespace sorvak {

namespace {
double Linear(int channel)
{
    return SrgbToLinear(channel / 255.0);
}
}

double RelativeLuminance(int red, int green, int blue)
{
    return 0.2126 * Linear(red) + 0.7152 * Linear(green) + 0.0722 * Linear(blue);
}

double ContrastRatioOf(double luminanceA, double luminanceB)
{
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

} // namespace sorvak
