#pragma once
// How colours look to readers with a colour vision deficiency: the complete
// (dichromat) forms of the three cone losses, simulated by the matrices of
// Machado, Oliveira and Fernandes (2009) at severity 1.0, and the total
// loss of colour (achromatopsia) as the luminance alone.
#include "base/colourspace.h"

#include <QStringView>

#include <array>

namespace sorvak {

enum class TVision { Normal, Protan, Deutan, Tritan, Achroma };

// "normal", "protan", "deutan", "tritan" or "achroma", as written; false
// (and *vision untouched) for anything else.
bool ParseVision(QStringView name, TVision *vision);

// The simulation's 3x3 matrix, row by row, on linear sRGB: identity for
// normal vision, every row the luminance weights for achromatopsia.
const std::array<double, 9> &VisionMatrix(TVision vision);

// A gamma-encoded sRGB colour as the reader sees it, gamma-encoded again:
// decoded, multiplied by the matrix, clipped to 0..1, encoded.
TRgb SimulateVision(TVision vision, const TRgb &srgb);

} // namespace sorvak
