#pragma once
// The spin button's built-in arrows and the glyph transparency rule.
#include <QImage>

namespace sorvak {

// The built-in arrow MSPINUP (up = true) or MSPINDOWN: 9 x 6 pixels, olive
// background, a navy triangle centred on column 4 in rows 1 to 4.
// In navy, or the colour given (a dark palette's readable arrow).
QImage SpinArrowGlyph(bool up, QRgb colour = qRgb(0, 0, 128));

// The glyph as painted: every pixel of the bottom-left pixel's colour becomes
// transparent. A null image stays null.
QImage TransparentGlyph(const QImage &glyph);

} // namespace sorvak
