// Arbitrary STR area contents through the editor's start-up handling: the
// area is exactly as large as the input, so any read or write past it shows.
#include "base/lines.h"
#include "host/sharedlink.h"
#include "host/strtext.h"

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace sorvak;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > size_t(kSharedStrSize))
        return 0;
    std::unique_ptr<quint8[]> area(new quint8[size ? size : 1]);
    std::memcpy(area.get(), data, size);
    const qsizetype n = qsizetype(size);

    const qsizetype linesBefore = SplitLines(ReadStrText(area.get(), n)).size();
    const HostStartText start = TakeHostStartText(area.get(), n);

    // Lines are only ever taken away: the count line and the fonts.
    if (start.FontNames.size() + start.StyleLines.size() > linesBefore)
        std::abort();
    if (start.WrittenBack) {
        // What was written back reads as the style text, with CR LF line ends.
        if (ReadStrText(area.get(), n) != JoinLines(start.StyleLines))
            std::abort();
    } else if (std::memcmp(area.get(), data, size) != 0) {
        std::abort();   // a refused write must leave the area as it was
    }
    return 0;
}
