#pragma once
// What the palette readers and writers share (not for use outside them).
#include "style/palette.h"

#include <QString>

namespace sorvak::palette_detail {

// The text of a UTF-8 file, its byte order mark dropped. Bytes that are not
// UTF-8 read as U+FFFD, with one note in the palette.
QString DecodeUtf8(QByteArrayView bytes, TPalette &palette);

inline TPaletteError LineError(qint64 line, const QString &message)
{
    return {TPaletteError::TPlace::Line, line, {}, message};
}
inline TPaletteError OffsetError(qint64 offset, const QString &message)
{
    return {TPaletteError::TPlace::Offset, offset, {}, message};
}
inline TPaletteError TokenError(const QString &path, const QString &message)
{
    return {TPaletteError::TPlace::Token, 0, path, message};
}

// Text quoted in a message: "'abc'", cut after 60 characters.
QString Quoted(QStringView text);

// A name for the text formats' writers: control characters (a line break,
// which would end a GIMP palette's line, and the characters XML may not hold)
// become blanks.
QString PlainName(QStringView name);

// "#rrggbb" of an RGB colour value.
QString HexOf(ColorValue rgb);

// The RGB colour value of 0-1 channels, each as SrgbByte gives it.
ColorValue RgbOfUnit(double r, double g, double b);

} // namespace sorvak::palette_detail
