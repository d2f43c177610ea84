// Arbitrary bytes as a style file: read (what was read before an error
// counts too) and linted, then through sorvak-style's own lint and check
// commands. Besides not crashing, every finding stands on a line of the
// text, each run of lines outside the sections has its finding, and nothing
// the commands write holds a raw control character but line breaks and
// tabs; the JSON reads back with a finding for each line of the text output,
// and with --suggest every contrast finding has a readable colour (with
// WCAG AA's ratios black or white always reaches them).
#include "base/codec.h"
#include "base/lines.h"
#include "style/stylereader.h"
#include "tools/sorvak-style/stylecommands.h"
#include "tools/sorvak-style/stylelint.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sorvak;

namespace {
void fail(const char *what, const QByteArray &detail = {})
{
    std::fprintf(stderr, "fuzz_lint: %s\n%s\n", what, detail.constData());
    std::abort();
}

constexpr qsizetype kMostSuggestions = 64;

struct Output {
    int code;
    QByteArray out, err;
};

Output run(const QStringList &args, QByteArray input)
{
    QByteArray out, err;
    QBuffer in(&input), outDev(&out), errDev(&err);
    in.open(QIODevice::ReadOnly);
    outDev.open(QIODevice::WriteOnly);
    errDev.open(QIODevice::WriteOnly);
    const int code = RunStyleTool(args, in, outDev, errDev);
    return {code, out, err};
}

// UTF-8 for a terminal: no C0 but line feed and tab, no DEL, no C1 (C2 80 to C2 9F).
void terminalSafe(const char *what, const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        if ((b < 0x20 && b != '\n' && b != '\t') || b == 0x7f
            || (b == 0xc2 && i + 1 < bytes.size() && uchar(bytes[i + 1]) >= 0x80 && uchar(bytes[i + 1]) <= 0x9f))
            fail(what, bytes.toHex(' '));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = DecodeCp1250(bytes);
    StyleLists lists;
    TSectionLines sections;
    bool complete = true;
    try {
        ReadStyleText(text, &lists.ColorList, &lists.FontList, &lists.ParList, &sections);
    } catch (const ConversionError &) {
        complete = false;
    }
    const std::vector<TLintFinding> findings = LintStyles(lists, sections);
    const qsizetype lines = SplitLines(text).size();
    qsizetype outside = 0;
    for (const TLintFinding &f : findings) {
        if (f.Line < 1 || f.Line > lines || f.Check.isEmpty() || f.Message.isEmpty())
            fail("a finding without its place", f.Message.toUtf8());
        if (f.Check == u"outside-section" && f.Style.isEmpty())
            ++outside;
        else if (f.Style.isEmpty())
            fail("a finding of no style", f.Message.toUtf8());
    }
    if (outside != sections.Ignored.size())
        fail("the runs of lines outside the sections and their findings differ");

    const Output textOut = run({"lint", "-"}, bytes);
    const Output jsonOut = run({"lint", "--json", "-"}, bytes);
    const Output checkOut = run({"check", "-"}, bytes);
    // A suggestion searches the lightness (about a millisecond each): a text
    // with many contrast findings is left to the other runs.
    qsizetype contrasts = 0;
    for (const TLintFinding &f : findings)
        contrasts += f.Check == u"contrast";
    const bool suggest = contrasts <= kMostSuggestions;
    const Output suggestOut = suggest ? run({"lint", "--json", "--suggest", "-"}, bytes) : Output{};
    for (const Output *o : {&textOut, &jsonOut, &checkOut, &suggestOut}) {
        terminalSafe("raw control character on standard output", o->out);
        terminalSafe("raw control character on standard error", o->err);
    }
    if (!complete)
        return 0;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(jsonOut.out, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        fail("lint --json is no JSON array", jsonOut.out);
    if (doc.array().size() != qsizetype(findings.size()) || textOut.out.count('\n') != qsizetype(findings.size()))
        fail("the commands give other findings than the linter", textOut.out);
    if (!suggest)
        return 0;
    const QJsonArray suggested = QJsonDocument::fromJson(suggestOut.out).array();
    if (suggested.size() != doc.array().size())
        fail("lint --suggest gives other findings", suggestOut.out);
    for (const QJsonValue &f : suggested) {
        const bool contrast = f["check"].toString() == u"contrast";
        if (contrast != f.toObject().contains(QStringLiteral("suggestion")))
            fail("a suggestion missing or out of place", suggestOut.out);
        if (contrast && !(f["suggestion"]["ratio"].toDouble() >= 3.0))
            fail("a suggestion that does not read", suggestOut.out);
    }
    return 0;
}
