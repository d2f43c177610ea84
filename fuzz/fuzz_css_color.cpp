// ParseCssColor on arbitrary text, taken both as UTF-8 and as raw UTF-16
// (lone surrogates included): it never crashes, a colour it reads is 24-bit
// sRGB or one of the system colours the keywords name, and text it refuses
// is said why.
#include "style/csscolor.h"

#include <cstdint>
#include <cstdlib>

using namespace sorvak;

namespace {
bool isSystemColour(ColorValue v)
{
    for (const TCssSystemColor &row : CssSystemColors())
        if (row.Reads && v == ColorValue(0x80000000u + quint32(row.Index)))
            return true;
    return false;
}

void check(QStringView text)
{
    QString why;
    const std::optional<TCssColor> color = ParseCssColor(text, &why);
    const std::optional<TCssColor> again = ParseCssColor(text);
    if (color.has_value() != again.has_value())
        std::abort();
    if (!color) {
        if (why.isEmpty())
            std::abort();
        return;
    }
    if (color->Value != again->Value || color->AlphaDropped != again->AlphaDropped
        || color->GamutMapped != again->GamutMapped)
        std::abort();
    if (color->Value < 0) {
        // A system colour comes from a keyword: nothing dropped or mapped.
        if (!isSystemColour(color->Value) || color->AlphaDropped || color->GamutMapped)
            std::abort();
    } else if (color->Value > 0xFFFFFF) {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    check(QString::fromUtf8(bytes, qsizetype(size)));
    const QString utf16(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    check(utf16);
    return 0;
}
