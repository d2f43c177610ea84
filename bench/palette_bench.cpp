// Exporting and importing the most colour styles a style file holds (0 to
// 31998, about 32,000) through each palette format: the writer from the
// style lists to the file's bytes, and the reader from the bytes with the
// import into empty lists.
#include "style/paletteformats.h"
#include "style/paletteimport.h"
#include "tools/sorvak-style/stylecss.h"

#include <benchmark/benchmark.h>

namespace sorvak {

namespace {
// Named colours, one in ten a reference to another.
const StyleLists &colourStyles()
{
    // Built by the lambda on the first call and kept for the whole run, so every benchmark works
    // on the same styles.
    static const StyleLists lists = [] {
        StyleLists l;
        // The bound is inclusive: kMaxStyleNumber + 1 styles, the count that both
        // SetItemsProcessed calls use.
        for (int k = 0; k <= kMaxStyleNumber; ++k) {
            auto c = std::make_unique<TColorRec>();
            c->SName = QStringLiteral("Sz\u00edn %1").arg(k);
            // A negative value -1 - n refers to style n. For k = 9 this gives -(4) - 1 = -5, so
            // style 4; for k = 19 it gives -10, so style 9, itself a reference. A target is always
            // below k, so the chains end.
            c->Color = k % 10 == 9 ? -(k / 2) - 1 : (k * 0x3F1D7) & 0xFFFFFF;
            l.ColorList.place(k, std::move(c));
        }
        return l;
    }();
    return lists;
}

// GPL, ASE and SOC go through an intermediate palette, whose building counts in the export time;
// DTCG and CSS are made straight from the lists.
QByteArray write(TPaletteFormat format)
{
    const StyleLists &lists = colourStyles();
    switch (format) {
    case TPaletteFormat::Gpl: return WriteGplPalette(PaletteOfColorStyles(lists, QStringLiteral("bench")));
    case TPaletteFormat::Ase: return WriteAsePalette(PaletteOfColorStyles(lists, QStringLiteral("bench")));
    case TPaletteFormat::Soc: return WriteSocPalette(PaletteOfColorStyles(lists, QStringLiteral("bench")));
    case TPaletteFormat::Dtcg: return WriteDtcgTokens(lists).toJson();
    case TPaletteFormat::Css: return StylesToCss(lists, TCssUnit::Px).toUtf8(); // the css command's
    }
    return {};
}

void BM_Export(benchmark::State &state, TPaletteFormat format)
{
    // Builds the shared lists before the loop, or the first timed export would pay for them.
    colourStyles();
    for (auto _ : state) {
        QByteArray bytes = write(format);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * (kMaxStyleNumber + 1));
}

void BM_Import(benchmark::State &state, TPaletteFormat format)
{
    // Written once, outside the timing; the reader is thus fed what the matching writer produces.
    const QByteArray bytes = write(format);
    for (auto _ : state) {
        TPaletteError error;
        const std::optional<TPalette> palette = ReadPalette(format, bytes, &error);
        // Fresh lists in each pass keep the import from meeting the styles of the pass before.
        StyleLists lists;
        // A true result from ImportPalette counts as failure; the test of palette comes first, as
        // it is dereferenced after it.
        if (!palette || ImportPalette(*palette, lists, {}, nullptr)) {
            state.SkipWithError("the palette did not import");
            // SkipWithError only marks the run as failed, so the loop has to be left by hand.
            break;
        }
        benchmark::DoNotOptimize(lists);
    }
    state.SetItemsProcessed(state.iterations() * (kMaxStyleNumber + 1));
    // The size of the one file read, not a rate.
    state.counters["MiB"] = double(bytes.size()) / (1024 * 1024);
}
} // namespace

BENCHMARK_CAPTURE(BM_Export, gpl, TPaletteFormat::Gpl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, ase, TPaletteFormat::Ase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, soc, TPaletteFormat::Soc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, css, TPaletteFormat::Css)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, dtcg, TPaletteFormat::Dtcg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, gpl, TPaletteFormat::Gpl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, ase, TPaletteFormat::Ase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, soc, TPaletteFormat::Soc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, css, TPaletteFormat::Css)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, dtcg, TPaletteFormat::Dtcg)->Unit(benchmark::kMillisecond);

} // namespace sorvak
