#pragma once
// Style text read into fresh lists, for tests that compare what lists hold.
#include "style/stylereader.h"

namespace sorvak {

inline StyleLists ReadLists(const QString &text)
{
    StyleLists lists;
    ReadStyleText(text, &lists.ColorList, &lists.FontList, &lists.ParList);
    return lists;
}

} // namespace sorvak
