// Loading the worst language files, in time and in memory (Google Benchmark):
//   sorvak_lang_bench [benchmark options]
// Each case is what start-up does with the language: InitLanguage on a
// program folder that holds one Sorvak2_HUN.lng (empty settings, the C
// locale), then every text of the program looked up, then FreeLanguage.
// Besides the time, each case runs once in a child process of its own
// (sorvak_lang_bench --load FOLDER) that reports the peak resident memory of
// that process (VmHWM, counted from its exec, so the parent's memory is not
// in it) after the load, and how much of it the load added.
#include "lang/langtable.h"
#include "lang/langtexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

using namespace sorvak;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// A language file: pattern repeated to size bytes (cut there), after head.
struct TLangCase {
    const char *name;
    QByteArray head;
    QByteArray pattern;
    qint64 size;   // 0: no language file at all
};

const TLangCase kCases[] = {
    {"no_file", {}, {}, 0},
    {"english_file", {}, {}, -1},   // the bundled Sorvak2_ENG.lng
    {"empty_lines_1MiB", {}, "\n", kMiB},
    {"short_entries_1MiB", {}, "a=b\n", kMiB},
    {"bare_signs_1MiB", {}, "=\n", kMiB},   // the most lines that are kept
    {"one_text_1MiB", "3000=", "x", kMiB},
    {"empty_lines_64MiB_refused", {}, "\n", 64 * kMiB},
};

// The peak resident memory of this process so far, in KiB.
long PeakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return std::atol(line.constData() + 6);
    return -1;
}

// What start-up does with the language of the program folder.
void LoadAndLookUp(const QString &folder)
{
    InitLanguage(folder + QStringLiteral("/sorvak-style-editor"));
    for (const LangTextEntry &e : LangTextEntries())
        benchmark::DoNotOptimize(LangText(e.txt));
}

// The child's side: loads, then prints the peak before and after.
int LoadOnce(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // as in the editor: the translator is installed
    const long before = PeakKiB();
    LoadAndLookUp(QString::fromLocal8Bit(argv[2]));
    std::printf("%ld %ld\n", before, PeakKiB());
    FreeLanguage();
    return 0;
}

class TFiles {
public:
    TFiles()
    {
        // Nothing of the user's settings or locale chooses the language.
        qputenv("XDG_CONFIG_HOME", m_root.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", m_root.filePath(QStringLiteral("config-dirs")).toLocal8Bit());
        qputenv("LC_ALL", "C");
        for (qsizetype i = 0; i < qsizetype(std::size(kCases)); ++i) {
            const TLangCase &c = kCases[i];
            QDir().mkpath(Folder(i));
            const QString path = Folder(i) + QStringLiteral("/Sorvak2_HUN.lng");
            if (c.size < 0)
                QFile::copy(QStringLiteral(SORVAK_ENGLISH_LNG), path);
            else if (c.size > 0)
                Write(path, c);
        }
    }
    QString Folder(qsizetype i) const { return m_root.filePath(QString::number(i)); }

private:
    static void Write(const QString &path, const TLangCase &c)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        QByteArray block = c.pattern.repeated(qMax<qsizetype>(1, 65536 / c.pattern.size()));
        f.write(c.head);
        for (qint64 left = c.size - c.head.size(); left > 0; left -= block.size())
            f.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    QTemporaryDir m_root;
};

const TFiles &Files()
{
    static const TFiles files;
    return files;
}

// Standard error to /dev/null while a case runs: the one text's cut and the
// refusal are warned about at every load.
class TQuietStderr {
public:
    TQuietStderr() : m_saved(::dup(2))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(null, 2);
        ::close(null);
    }
    ~TQuietStderr()
    {
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }
    TQuietStderr(const TQuietStderr &) = delete;
    TQuietStderr &operator=(const TQuietStderr &) = delete;

private:
    int m_saved;
};

void BM_LoadLanguage(benchmark::State &state, qsizetype caseIndex)
{
    const QString folder = Files().Folder(caseIndex);
    {
        const TQuietStderr quiet;
        for (auto _ : state) {
            LoadAndLookUp(folder);
            FreeLanguage();
        }
    }
    // The child's memory, measured once for each case.
    static long peaks[std::size(kCases)][2] = {};
    long *peak = peaks[caseIndex];
    if (peak[1] == 0) {
        const QByteArray command = "'" + QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")))
            + "' --load '" + QFile::encodeName(folder) + "' 2>/dev/null";
        FILE *child = ::popen(command.constData(), "r");
        if (!child || std::fscanf(child, "%ld %ld", &peak[0], &peak[1]) != 2 || ::pclose(child) != 0) {
            state.SkipWithError("the child that measures the memory failed");
            return;
        }
    }
    state.counters["peak_MiB"] = double(peak[1]) / 1024;
    state.counters["added_MiB"] = double(peak[1] - peak[0]) / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0)
        return LoadOnce(argc, argv);
    for (qsizetype i = 0; i < qsizetype(std::size(kCases)); ++i)
        benchmark::RegisterBenchmark(kCases[i].name, BM_LoadLanguage, i)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
