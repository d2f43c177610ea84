#include "base/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace sorvak {

namespace {
constexpr const char *kCodePage = "windows-1250";
}

QString DecodeCp1250(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

std::optional<QByteArray> EncodeCp1250(QStringView text)
{
    // The code page holds no character outside the BMP; checking here also
    // catches a lone high surrogate at the end, which the encoder would
    // silently keep back as the start of an unfinished pair.
    for (QChar ch : text)
        if (ch.isSurrogate())
            return std::nullopt;
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

bool Cp1250CanEncode(QChar ch)
{
    if (ch.isSurrogate())
        return false;
    return EncodeCp1250(QStringView(&ch, 1)).has_value();
}

} // namespace sorvak
