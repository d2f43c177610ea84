#pragma once
// The writer of style text: every field of every style, in a fixed order and
// one fixed notation per field.
#include "style/stylerecords.h"

#include <QStringList>

namespace sorvak {

// Replaces lines with the style text of the lists: colour styles, then font
// styles, then paragraph styles, filled slots in ascending order, each as its
// header, its key lines and one empty line. A null list contributes nothing.
void WriteStyles(QStringList &lines, const TColorList *colors, const TFontList *fonts, const TParList *pars);

// "$" and the 32-bit pattern in upper-case hexadecimal without leading zeros.
QString FormatColorHex(ColorValue value);

// "BOLD,ITALIC" and so on, without the brackets.
QString FormatFontStyle(FontStyleFlags flags);

// LEFT ... INLINE; empty for any other code.
QString AlignWord(ParAlign align);

// The shortest general form with at most 15 significant digits and a comma
// as decimal separator: 1 -> "1", 1.5 -> "1,5", 1e15 -> "1E15", 1e-6 -> "1E-6".
QString FormatCharGap(double value);

} // namespace sorvak
