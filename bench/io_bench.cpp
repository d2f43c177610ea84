// Reading and writing whole style texts in-process, 1 MiB and 16 MiB of
// them:
//   io_bench [RUNS] [--save FILE] [--save-long-names FILE]
// Reading is the file's bytes to the three lists (the code page decoded,
// the lines read); writing is the lists to the bytes of a file. Each figure
// is a median of RUNS (default 7; five times as many for 1 MiB) and is set
// against its goal: reading at 300 MB/s, writing at 400 MB/s. --save keeps
// the 16 MiB text in FILE (perf.sh measures "sorvak-style format" on it);
// --save-long-names keeps 16 MiB with long non-Latin names in FILE, for the
// same measure (it is not timed).
#include "benchclock.h"
#include "benchresult.h"

#include "base/codec.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sorvak;

namespace {

// A book's styles in the writer's layout, as many of each kind as fill about
// the given number of bytes: named colour styles, font styles that refer to
// them by number and by name, paragraph styles with tab stops. The names
// grow with the size, as the number of styles is bounded. With longNames,
// every name is as long as the reader keeps (255 characters), of letters
// outside Latin-1 (the Central European ones of the code page), and there
// are as many styles as fill the bytes.
QByteArray MakeText(qsizetype bytes, bool longNames = false)
{
    // About 450 bytes for one style of each kind with the names below.
    constexpr qsizetype kLongPad = 240;
    const qsizetype perStyles = longNames ? 450 + 3 * kLongPad : 450;
    const int perKind = int(std::min<qsizetype>(bytes / perStyles + 1, kMaxStyleNumber + 1));
    const qsizetype spare = bytes / perKind - 450;
    QString pad = QString(int(std::max<qsizetype>(spare / 3, 1)), u'é');
    if (longNames) {
        const QString letters = QStringLiteral("őűŐŰčřšžŁłĆńŚźĘą");
        pad.clear();
        while (pad.size() < kLongPad)
            pad += letters;
        pad.truncate(kLongPad);
    }
    StyleLists lists;
    for (int n = 0; n < perKind; ++n) {
        auto c = std::make_unique<TColorRec>();
        c->SName = QStringLiteral("Szín %1 %2").arg(n).arg(pad);
        c->Color = (n * 0x3F1D7) & 0xFFFFFF;
        lists.ColorList.place(n, std::move(c));
        auto f = std::make_unique<TFontRec>();
        f->SName = QStringLiteral("Betű %1 %2").arg(n).arg(pad);
        f->Name = n % 2 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
        f->Charset = 238;
        f->Size = 8 + n % 20;
        f->Style = quint8(n % 16);
        f->Color = -1 - n; // a reference to a colour style
        f->RefColor = 0xFF0000;
        f->ShdwOffsX = n % 3;
        lists.FontList.place(n, std::move(f));
        auto p = std::make_unique<TParStyle>();
        p->SName = QStringLiteral("Bekezdés %1 %2").arg(n).arg(pad);
        p->Font = n;
        p->Align = quint8(n % 6);
        p->SpAfter = n % 12;
        p->Tabs = QStringLiteral("20,40,60");
        lists.ParList.place(n, std::move(p));
    }
    return *EncodeCp1250(WriteStyleText(&lists.ColorList, &lists.FontList, &lists.ParList));
}

double MBps(qsizetype bytes, double ns)
{
    return double(bytes) / 1e6 / (ns / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 7;
    const char *save = nullptr;
    const char *saveLongNames = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
            save = argv[++i];
        else if (std::strcmp(argv[i], "--save-long-names") == 0 && i + 1 < argc)
            saveLongNames = argv[++i];
        else if ((runs = std::atoi(argv[i])) < 1) {
            std::fprintf(stderr, "usage: %s [RUNS] [--save FILE] [--save-long-names FILE]\n", argv[0]);
            return 2;
        }
    }
    if (saveLongNames) {
        const QByteArray text = MakeText(qsizetype(16) << 20, true);
        QFile f(QString::fromLocal8Bit(saveLongNames));
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            return 1;
    }
    for (const qsizetype size : {qsizetype(1) << 20, qsizetype(16) << 20}) {
        const QByteArray text = MakeText(size);
        const char *label = size < (qsizetype(2) << 20) ? "1 MiB" : "16 MiB";
        std::vector<double> read, write, decode;
        // The small text is read in a few milliseconds: more runs steady it.
        const int n = size < (qsizetype(2) << 20) ? runs * 5 : runs;
        for (int i = 0; i < n; ++i) {
            const std::int64_t t0 = MonotonicNs();
            StyleLists lists;
            {
                const QString decoded = DecodeCp1250(text);
                decode.push_back(MBps(text.size(), double(MonotonicNs() - t0)));
                ReadStyleText(decoded, &lists.ColorList, &lists.FontList, &lists.ParList);
            }
            const std::int64_t t1 = MonotonicNs();
            const std::optional<QByteArray> out = WriteStyleBytes(&lists.ColorList, &lists.FontList, &lists.ParList);
            const std::int64_t t2 = MonotonicNs();
            if (!out || *out != text) {
                std::fprintf(stderr, "the %s text did not come back as it was\n", label);
                return 1;
            }
            read.push_back(MBps(text.size(), double(t1 - t0)));
            write.push_back(MBps(text.size(), double(t2 - t1)));
        }
        std::printf("%s (%lld bytes): reading %.0f MB/s (decoding alone %.0f MB/s), writing %.0f MB/s, median of %d\n",
                    label, static_cast<long long>(text.size()), Median(read), Median(decode), Median(write), n);
        PrintResult((std::string("reading ") + label).c_str(), Median(read), 300, "MB/s", 1.0, true);
        PrintResult((std::string("writing ") + label).c_str(), Median(write), 400, "MB/s", 1.0, true);
        if (save && size >= (qsizetype(2) << 20)) {
            QFile f(QString::fromLocal8Bit(save));
            if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
                return 1;
        }
    }
    return 0;
}
