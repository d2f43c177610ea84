// Reading and writing 64 KiB of style text (the most the host's STR area
// holds), measured against merely splitting the same text into lines.
#include "base/codec.h"
#include "base/lines.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include <benchmark/benchmark.h>

namespace sorvak {

namespace {
constexpr qsizetype kTextBytes = 64 * 1024;

// A book's style definition in the writer's layout: named colour styles,
// font styles and paragraph styles in about the proportions of real books,
// cut after the last section that fits into 64 KiB.
const QByteArray &styleBytes()
{
    static const QByteArray bytes = [] {
        StyleLists lists;
        for (int n = 0; n < 400; ++n) {
            auto c = std::make_unique<TColorRec>();
            c->SName = QStringLiteral("Sz\u00edn %1").arg(n);
            c->Color = (n * 0x3F1D7) & 0xFFFFFF;
            lists.ColorList.place(n, std::move(c));
        }
        for (int n = 0; n < 200; ++n) {
            auto f = std::make_unique<TFontRec>();
            f->SName = QStringLiteral("Bet\u0171 %1").arg(n);
            f->Name = n % 2 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
            f->Charset = 238;
            f->Size = 8 + n % 20;
            f->Style = quint8(n % 16);
            f->Color = -1 - n % 400; // references to colour styles
            f->RefColor = 0xFF0000;
            f->ShdwOffsX = n % 3;
            lists.FontList.place(n, std::move(f));
        }
        for (int n = 0; n < 200; ++n) {
            auto p = std::make_unique<TParStyle>();
            p->SName = QStringLiteral("Bekezd\u00e9s %1").arg(n);
            p->Font = n % 200;
            p->Align = quint8(n % 6);
            p->SpAfter = n % 12;
            p->Tabs = QStringLiteral("20,40,60");
            lists.ParList.place(n, std::move(p));
        }
        QStringList lines;
        WriteStyles(lines, &lists.ColorList, &lists.FontList, &lists.ParList);
        QByteArray all = *EncodeCp1250(JoinLines(lines));
        // Cut at the last section boundary (an empty line) within 64 KiB.
        const qsizetype cut = all.lastIndexOf("\r\n\r\n", kTextBytes - 4);
        return all.left(cut + 4);
    }();
    return bytes;
}

const QString &styleText()
{
    static const QString text = DecodeCp1250(styleBytes());
    return text;
}

void setBytes(benchmark::State &state)
{
    state.SetBytesProcessed(state.iterations() * styleBytes().size());
}

// The yardstick: splitting the text into lines and nothing else.
void BM_SplitLines(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitLines(styleText()));
    setBytes(state);
    state.counters["lines"] = double(SplitLines(styleText()).size());
    state.counters["text_bytes"] = double(styleBytes().size());
}
BENCHMARK(BM_SplitLines);

// Reading: splitting the text and reading it into empty lists.
void BM_ReadStyles(benchmark::State &state)
{
    for (auto _ : state) {
        StyleLists lists;
        ReadStyles(SplitLines(styleText()), &lists.ColorList, &lists.FontList, &lists.ParList);
        benchmark::DoNotOptimize(lists.FontList.count());
    }
    setBytes(state);
}
BENCHMARK(BM_ReadStyles);

// Writing: the lists to lines and the lines to one text with CR LF.
void BM_WriteStyles(benchmark::State &state)
{
    StyleLists lists;
    ReadStyles(SplitLines(styleText()), &lists.ColorList, &lists.FontList, &lists.ParList);
    for (auto _ : state) {
        QStringList lines;
        WriteStyles(lines, &lists.ColorList, &lists.FontList, &lists.ParList);
        benchmark::DoNotOptimize(JoinLines(lines));
    }
    setBytes(state);
}
BENCHMARK(BM_WriteStyles);

// The code page at both ends, for comparison (a file or the STR area).
void BM_DecodeEncode(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeCp1250(DecodeCp1250(styleBytes())));
    setBytes(state);
}
BENCHMARK(BM_DecodeEncode);
} // namespace

} // namespace sorvak
