#pragma once
// TmCharsetCombo: the owner-drawn drop-down list of character sets; Tag
// carries the character set number of the sample font between selections.
#include "controls/ownerdrawcombo.h"

namespace sorvak {

class TmCharsetCombo : public TmOwnerDrawCombo
{
public:
    using TmOwnerDrawCombo::TmOwnerDrawCombo;

    int Tag = 1;
};

} // namespace sorvak
