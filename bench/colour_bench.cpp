// The two colour conversions, which run on every value change and on every
// mouse move of the screen pipette.
#include "colour/colorarith.h"

#include <benchmark/benchmark.h>

namespace sorvak {

namespace {
void BM_RGBToHLS(benchmark::State &state)
{
    ColorValue c = 0;
    for (auto _ : state) {
        THLS hls;
        RGBToHLS(c, hls);
        benchmark::DoNotOptimize(hls);
        c = (c + 0x010305) & 0xFFFFFF;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RGBToHLS);

void BM_HLSToRGB(benchmark::State &state)
{
    int h = 0, l = 0, s = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HLSToRGB(quint8(h), quint8(l), quint8(s)));
        h = (h + 7) % 241;
        l = (l + 11) % 241;
        s = (s + 13) % 241;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HLSToRGB);
} // namespace

} // namespace sorvak
