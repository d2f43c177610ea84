#pragma once
// TmTagImage: an image control that keeps one value in its Tag, as the font
// page's colour slots keep their colour value.
#include "colour/imagebox.h"
#include "style/colorvalue.h"

namespace sorvak {

class TmTagImage : public TmImage
{
public:
    using TmImage::TmImage;
    ColorValue Tag = 0;
};

} // namespace sorvak
