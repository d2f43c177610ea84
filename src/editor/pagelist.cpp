/*
 * Builds the hint that lists a page's defined numbers.
 */
#include "editor/pagelist.h"

namespace sorvak {

QString DefinedIdsHint(const QString &caption, const TPageList &list, QChar letter)
{
    QString s = caption + QStringLiteral(" \r");
    for (int i = 0; i < list.Count(); ++i)
        if (list.Defined(i))
            s += letter + QString::number(i) + QStringLiteral(", ");
    // Cuts the last ", ", or with nothing defined the " \r", leaving the bare caption.
    s.chop(2);
    return s;
}

} // namespace sorvak
