// Every palette reader on arbitrary bytes: none crashes, a reader that fails
// says where and why, and what one reads imports into empty lists (or is
// refused with a reason) and writes back out through every writer.
#include "style/paletteformats.h"
#include "style/paletteimport.h"

#include <cstdint>
#include <cstdlib>

using namespace sorvak;

namespace {
using TReader = std::optional<TPalette> (*)(QByteArrayView, TPaletteError *);

void check(TReader read, QByteArrayView bytes)
{
    TPaletteError error;
    const std::optional<TPalette> palette = read(bytes, &error);
    if (!palette) {
        if (error.Message.isEmpty())
            std::abort();
        return;
    }
    StyleLists lists;
    QStringList notes;
    if (const std::optional<TImportFailure> failure = ImportPalette(*palette, lists, {}, &notes)) {
        if (failure->Message.isEmpty())
            std::abort();
        return;
    }
    // What was placed goes out again through each writer.
    TPalette out;
    for (int n = 0; n < lists.ColorList.count(); ++n)
        if (const TColorRec *rec = lists.ColorList.at(n))
            out.Colors.push_back({QString::number(n), rec->SName, TPaletteColor::Rgb(rec->Color & 0xFFFFFF), n, {}});
    WriteGplPalette(out);
    WriteAsePalette(out);
    WriteSocPalette(out);
    WriteDtcgTokens(lists);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (TReader read : {ReadGplPalette, ReadAsePalette, ReadSocPalette, ReadCssPalette, ReadDtcgPalette})
        check(read, bytes);
    return 0;
}
