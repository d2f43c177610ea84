// Arbitrary bytes as a style file, read as sorvak-style reads it (what was
// read before an error counts too), linted and given as the page of every
// style; the first line stands as the page's title, as a file's name would.
// Besides not crashing, the page must hold nothing but its own skeleton
// (stylespagecheck.h): no text of the file becomes markup.
#include "base/codec.h"
#include "stylespagecheck.h"
#include "style/stylereader.h"
#include "tools/sorvak-style/stylecss.h"
#include "tools/sorvak-style/stylelint.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sorvak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = DecodeCp1250(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    StyleLists lists;
    TSectionLines sections;
    try {
        ReadStyleText(text, &lists.ColorList, &lists.FontList, &lists.ParList, &sections);
    } catch (const ConversionError &) {
    }
    const QString title = text.section(u'\n', 0, 0);
    const QByteArray page = StylesToHtml(lists, LintStyles(lists, sections), title, TCssUnit::Px).toUtf8();
    const TStylesPageCheck check = CheckStylesPage(page);
    if (!check.Problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_html: %s\n%s\n", check.Problem.toUtf8().constData(), page.constData());
        std::abort();
    }
    return 0;
}
