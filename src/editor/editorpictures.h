#pragma once
// The window's own pictures, drawn in code: the logo of the help image (its
// three letters kept as pixels) and the glyphs of the four buttons on the
// right-hand panel.
#include <QIcon>
#include <QImage>

namespace sorvak {

enum class TGlyphKind { Ok, Cancel, NewStyle, Delete };

// 32 x 32, transparent around the page: a page with coloured text lines on a
// yellow-checked ground, a blue "f" and "p" and a red "F" at its left.
// The logo; with a ground colour (a dark palette's), its letters keep a
// contrast of 3:1 against it.
QImage LogoPicture(const QColor &ground = QColor());

// 42 x 22: the normal image in the left half, a grey one for the disabled
// state in the right half (21 x 22 each).
QImage GlyphBitmap(TGlyphKind kind);

// The two halves of GlyphBitmap as the normal and disabled pixmaps, each
// drawn when first shown.
QIcon GlyphIcon(TGlyphKind kind);

} // namespace sorvak
