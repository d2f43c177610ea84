// ParseColorText on arbitrary text, taken both as UTF-8 and as raw UTF-16
// (lone surrogates included). It never fails; a few readings are checked.
#include "base/intparse.h"
#include "style/csscolor.h"
#include "style/stylereader.h"

#include <cstdint>
#include <cstdlib>

using namespace sorvak;

namespace {
void check(QStringView text)
{
    const ColorValue value = ParseColorText(text);
    if (ColorNameValue(text) || text.isEmpty())
        return;
    // What the program's own syntax does not read, CSS's may.
    const ColorValue css = ParseCssColor(text).value_or(TCssColor{}).Value;
    const QChar first = text.front();
    if (first == u'C' || first == u'c') {
        // A style reference: the complement of the number.
        const auto k = ParseInt(text.mid(1));
        if (value != (k ? ColorValue(-qint64(*k) - 1) : css))
            std::abort();
    } else if (first != u'#') {
        if (value != ParseInt(text).value_or(css))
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
