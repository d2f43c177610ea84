// Arbitrary bytes as a style file: decoded, read into the lists in place and
// from its split lines (both must agree, error and all), then written (as
// lines, as text and as bytes, which must agree too) and read back. Besides not crashing, the written text must read
// back without an error and give the same text when written again, except
// where the format itself cannot promise that (roundTripHolds, tabsSettled).
#include "base/codec.h"
#include "base/lines.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sorvak;

namespace {
void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_style_reader: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

// A colour style named like a written colour value ("$FF") is found by name
// before the value is read as a number, and a subnormal CHARGAP keeps fewer
// digits than the fifteen written; both are the format's own limits.
bool roundTripHolds(const StyleLists &lists)
{
    for (int n = 0; n < lists.ColorList.count(); ++n)
        if (const TColorRec *c = lists.ColorList.at(n); c && c->SName.startsWith(u'$'))
            return false;
    for (int n = 0; n < lists.ParList.count(); ++n)
        if (const TParStyle *p = lists.ParList.at(n); p && std::fpclassify(p->CharGap) == FP_SUBNORMAL)
            return false;
    return true;
}

// A tab text is cut to 30 characters after its ends were stripped, so it may
// end in blanks, which the next reading strips: it settles after one round.
bool tabsSettled(const StyleLists &lists)
{
    for (int n = 0; n < lists.ParList.count(); ++n)
        if (const TParStyle *p = lists.ParList.at(n); p && !p->Tabs.isEmpty() && p->Tabs.back().unicode() <= 0x20)
            return false;
    return true;
}

QStringList write(const StyleLists &lists)
{
    QStringList lines;
    WriteStyles(lines, &lists.ColorList, &lists.FontList, &lists.ParList);
    return lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = DecodeCp1250(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    StyleLists lists, fromLines;
    QString error, linesError;
    try {
        ReadStyleText(text, &lists.ColorList, &lists.FontList, &lists.ParList);
    } catch (const ConversionError &e) {
        if (e.line() < 1 || e.fullMessage().isEmpty())
            fail("error without a line", e.fullMessage());
        error = QString::number(e.line()) + e.fullMessage();
    }
    try {
        ReadStyles(SplitLines(text), &fromLines.ColorList, &fromLines.FontList, &fromLines.ParList);
    } catch (const ConversionError &e) {
        linesError = QString::number(e.line()) + e.fullMessage();
    }
    if (error != linesError)
        fail("reading in place and from lines stop differently:", error + u'|' + linesError);
    if (write(fromLines) != write(lists))
        fail("reading in place and from lines give different styles");
    if (lists.ColorList.count() > kMaxStyleNumber + 1 || lists.FontList.count() > kMaxStyleNumber + 1
        || lists.ParList.count() > kMaxStyleNumber + 1)
        fail("list beyond the highest style number");

    const QStringList first = write(lists);
    const auto bytes = EncodeCp1250(JoinLines(first));
    if (!bytes)
        fail("decoded text does not encode again");
    if (WriteStyleText(&lists.ColorList, &lists.FontList, &lists.ParList) != JoinLines(first)
        || WriteStyleBytes(&lists.ColorList, &lists.FontList, &lists.ParList) != bytes)
        fail("the written text or bytes differ from the written lines");

    StyleLists again;
    try {
        ReadStyles(SplitLines(DecodeCp1250(*bytes)), &again.ColorList, &again.FontList, &again.ParList);
    } catch (const ConversionError &e) {
        if (roundTripHolds(lists))
            fail("written text does not read back:", e.fullMessage());
        return 0;
    }
    if (!roundTripHolds(lists))
        return 0;
    const QStringList second = write(again);
    if (tabsSettled(lists) && second != first)
        fail("written text changes when read and written again");
    StyleLists third;
    ReadStyles(second, &third.ColorList, &third.FontList, &third.ParList);
    if (write(third) != second)
        fail("written text does not settle after one round");
    return 0;
}
