#pragma once
// A palette placed into the style lists: its colours as colour styles (and a
// design token file's font and paragraph styles as such), numbered, named in
// the code page of style files, references kept as references.
#include "style/palette.h"

namespace sorvak {

struct TImportOptions {
    // The number of the first colour style to fill, the others following it
    // one by one. None: the numbers a file of ours recorded, and for the
    // other colours the free numbers from the first free one on.
    std::optional<int> At;
    // A style the lists define already may be overwritten.
    bool Replace = false;
};

// What an import gives when it cannot be done.
struct TImportFailure {
    QString Message;
    // The style it would have overwritten ("C3"), when that is the reason.
    QString Overwritten;
};

// Places the palette into lists, or leaves them as they were and gives the
// reason: a style it would overwrite without Replace, numbers beyond
// kMaxStyleNumber, two styles the file gives one number, a reference that
// finds neither a colour of the palette nor a colour style of that name in
// the lists. A name the code page cannot hold is transliterated
// (NameForCodePage), with a note that names it.
std::optional<TImportFailure> ImportPalette(const TPalette &palette, StyleLists &lists, const TImportOptions &options,
                                            QStringList *notes);

// The name as a style file holds it: every character the code page lacks
// becomes its nearest letters (its Unicode decomposition without the marks
// the code page lacks, "ñ" -> "n", "ﬁ" -> "fi"; a few letters without one,
// "ø" -> "o", "æ" -> "ae"), or "?"; control characters and line breaks
// become blanks, blanks at the ends go (as the reader drops them), and the
// name is cut to the 255 characters the reader keeps of a value.
QString NameForCodePage(QStringView name);

} // namespace sorvak
