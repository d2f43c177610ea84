#pragma once
// The writer of style text: every field of every style, in a fixed order and
// one fixed notation per field.
#include "style/stylerecords.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace sorvak {

// Replaces lines with the style text of the lists: colour styles, then font
// styles, then paragraph styles, filled slots in ascending order, each as its
// header, its key lines and one empty line. A null list contributes nothing.
void WriteStyles(QStringList &lines, const TColorList *colors, const TFontList *fonts, const TParList *pars);

// The same as one text, every line followed by CR LF (JoinLines of the
// lines WriteStyles gives).
QString WriteStyleText(const TColorList *colors, const TFontList *fonts, const TParList *pars);

// The same text in the code page of style files, or nothing when a text of
// the records holds a character the code page lacks. Made in pieces of
// about 64 KiB, so that the whole text is never held twice.
std::optional<QByteArray> WriteStyleBytes(const TColorList *colors, const TFontList *fonts, const TParList *pars);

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
