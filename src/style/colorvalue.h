#pragma once
#include <QtGlobal>

namespace sorvak {

// A 32-bit signed colour value with three readings:
//  - 0 or more: RGB, red in bits 0-7, green in 8-15, blue in 16-23;
//  - negative with a complement (-v-1) below the length of the colour list:
//    a reference to the colour style of that number;
//  - any other negative value: a system colour, $80000000 + index.
using ColorValue = qint32;

} // namespace sorvak
