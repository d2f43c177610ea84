#pragma once
// TmTagImage: an image control that keeps one value in its Tag, as the font
// page's colour slots keep their colour value.
#include "colorvalue.h"
#include "imagebox.h"

class TmTagImage : public TmImage
{
public:
    using TmImage::TmImage;
    ColorValue Tag = 0;
};
