// Arbitrary bytes as a style file, read as sorvak-style reads it (what was
// read before an error counts too), then given as CSS in both units. Besides
// not crashing, no text of the file may end a CSS string, a rule or the
// page's style element: the CSS holds no control character but its line
// breaks, no '<', '>' or '&', every backslash begins a hexadecimal escape
// ended by a blank, and every string closes on the line it opens.
#include "base/codec.h"
#include "style/stylereader.h"
#include "tools/sorvak-style/stylecss.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sorvak;

namespace {
void fail(const char *what, const QString &css)
{
    std::fprintf(stderr, "fuzz_css: %s\n%s\n", what, css.toUtf8().constData());
    std::abort();
}

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

void check(const QString &css)
{
    qsizetype quotes = 0;
    for (qsizetype i = 0; i < css.size(); ++i) {
        const char16_t c = css[i].unicode();
        if (c == u'\n') {
            if (quotes % 2)
                fail("a string runs past its line", css);
            quotes = 0;
        } else if (c < 0x20 || (c >= 0x7f && c < 0xa0)) {
            fail("a control character", css);
        } else if (c == u'<' || c == u'>' || c == u'&') {
            fail("markup in the style sheet", css);
        } else if (c == u'"') {
            ++quotes;
        } else if (c == u'\\') {
            qsizetype digits = 0;
            while (i + 1 < css.size() && isHex(css[i + 1]) && digits < 6) {
                ++i;
                ++digits;
            }
            if (digits == 0 || i + 1 >= css.size() || css[i + 1] != u' ')
                fail("a backslash that is no hexadecimal escape", css);
            ++i;
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = DecodeCp1250(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    StyleLists lists;
    try {
        ReadStyleText(text, &lists.ColorList, &lists.FontList, &lists.ParList);
    } catch (const ConversionError &) {
    }
    check(StylesToCss(lists, TCssUnit::Px));
    check(StylesToCss(lists, TCssUnit::Pt));
    return 0;
}
