#include "tools/sorvak-style/palettecommands.h"

#include "base/codec.h"
#include "base/diskfile.h"
#include "base/filename.h"
#include "base/intparse.h"
#include "base/textfile.h"
#include "base/textutil.h"
#include "style/paletteformats.h"
#include "style/paletteimport.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"
#include "tools/sorvak-style/stylecommands.h"
#include "tools/sorvak-style/stylecss.h"
#include "tools/sorvak-style/stylejson.h"

#include <QFileInfo>
#include <QHash>

namespace sorvak {

const char *const kExportUsage = "sorvak-style export --to gpl|ase|soc|css|dtcg [-o FILE] [STYLEFILE|-]";
const char *const kExportHelp =
    "Usage: sorvak-style export --to gpl|ase|soc|css|dtcg [-o FILE] [STYLEFILE|-]\n"
    "\n"
    "Writes the style file's colour styles (standard input when none or '-') as a\n"
    "palette of another program, to standard output or, with -o, to FILE (saved\n"
    "atomically):\n"
    "  gpl   GIMP palette, UTF-8 names\n"
    "  ase   Adobe Swatch Exchange; a name 'Group/Name' goes into the group\n"
    "  soc   LibreOffice palette (XML)\n"
    "  css   the colour styles' custom properties, as the css command writes them\n"
    "  dtcg  design tokens (JSON): every colour, font and paragraph style, with\n"
    "        what the format has no field for under $extensions \"sorvak.invalid\",\n"
    "        so that importing the file gives the same style text back\n"
    "References and system colours become the colour they paint, except in dtcg,\n"
    "where a reference is an alias. Without --to the format is taken from the\n"
    "name after -o.\n";
const char *const kImportUsage =
    "sorvak-style import [--from gpl|ase|soc|css|dtcg] PALETTE [--into STYLEFILE] [--at N] [--replace]";
const char *const kImportHelp =
    "Usage: sorvak-style import [--from gpl|ase|soc|css|dtcg] PALETTE [--into STYLEFILE] [--at N] [--replace]\n"
    "\n"
    "Reads the palette ('-' is standard input) as colour styles, and a design\n"
    "token file's font and paragraph styles too. Without --from the format is\n"
    "taken from the file's first bytes or its name. The style text goes to\n"
    "standard output, or with --into into STYLEFILE, which is rewritten\n"
    "atomically (or made, when it does not exist) as 'format -i' does.\n"
    "  --at N      the colour styles are numbered from N on; without it, a design\n"
    "              token file's (or the css command's) numbers are kept, and the\n"
    "              other colours take the free numbers from the first free one\n"
    "  --replace   styles the file defines already may be overwritten; without\n"
    "              it such a style stops the import (exit code 1)\n"
    "References (CSS var(), token aliases) stay references to colour styles.\n"
    "Names keep their letters where Windows-1250 has them; others become the\n"
    "nearest letters, with a word on standard error.\n";

namespace {
// Messages leave as UTF-8 with their control characters in a visible form,
// as the other commands write them.
void print(QIODevice &dev, const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = EscapeControls(line);
    dev.write(lines.join(u'\n').toUtf8());
}

// "1 line", "2 lines".
QString lineCount(qsizetype n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
}

QString shownFile(const QString &file)
{
    return file == u"-" ? QStringLiteral("<stdin>") : EscapeControls(DisplayFileName(file));
}

int usageError(QIODevice &err, const char *command, const char *usage, const QString &problem)
{
    print(err, QStringLiteral("sorvak-style %1: %2\nUsage: %3\nTry 'sorvak-style %1 --help'.\n")
                   .arg(QLatin1String(command), problem, QLatin1String(usage)));
    return kExitUsage;
}

// The options of a command: "--name VALUE" or "--name=VALUE" for those that
// take a value, "--name" for the others; the rest are operands.
struct TArgs {
    QHash<QString, QString> Values;
    QStringList Flags, Operands;
    QString Problem; // an unknown option or one without its value
};

TArgs splitArgs(const QStringList &args, const QStringList &valued, const QStringList &flags)
{
    TArgs out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == u"-" || !arg.startsWith(u'-')) {
            out.Operands << arg;
            continue;
        }
        const qsizetype eq = arg.indexOf(u'=');
        const QString name = eq < 0 ? arg : arg.left(eq);
        if (valued.contains(name)) {
            if (eq >= 0)
                out.Values[name] = arg.mid(eq + 1);
            else if (i + 1 < args.size())
                out.Values[name] = args[++i];
            else
                out.Problem = QStringLiteral("%1 needs a value").arg(name);
        } else if (flags.contains(arg)) {
            out.Flags << arg;
        } else {
            out.Problem = QStringLiteral("unknown option '%1'").arg(arg);
        }
        if (!out.Problem.isEmpty())
            break;
    }
    return out;
}

std::optional<QByteArray> readBytes(const QString &file, QIODevice &in, QIODevice &err)
{
    QString error;
    std::optional<QByteArray> bytes = file == u"-"
                                          ? ReadAllBounded(in, QStringLiteral("<stdin>"), kMaxTextFileSize, &error)
                                          : ReadFileBytes(file, TReadFrom::FileOrPipe, kMaxTextFileSize, &error);
    if (!bytes)
        print(err, error + u'\n'); // the message names the file
    return bytes;
}

// The style text into lists; on an error "FILE:LINE: message" and false.
bool readStyles(const QString &text, const QString &shown, StyleLists &lists, QIODevice &err,
                TSectionLines *sections = nullptr)
{
    try {
        ReadStyleText(text, &lists.ColorList, &lists.FontList, &lists.ParList, sections);
    } catch (const ConversionError &e) {
        const QString key = e.key().isEmpty() ? QString() : e.key() + QStringLiteral(": ");
        print(err, QStringLiteral("%1:%2: %3%4\n").arg(shown, QString::number(e.line()), key, e.message()));
        return false;
    }
    return true;
}

// Bytes to FILE, saved atomically, or to standard output.
int deliver(const QByteArray &bytes, const QString &file, QIODevice &out, QIODevice &err,
            const TFileIdentity *opened = nullptr)
{
    if (file.isEmpty()) {
        out.write(bytes);
        return kExitOk;
    }
    QString error;
    if (!SaveFileAtomically(file, bytes, &error, opened)) {
        print(err, error + u'\n');
        return kExitFailed;
    }
    return kExitOk;
}
} // namespace

int RunExportCommand(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err)
{
    const TArgs a = splitArgs(args, {QStringLiteral("--to"), QStringLiteral("-o")}, {});
    if (!a.Problem.isEmpty())
        return usageError(err, "export", kExportUsage, a.Problem);
    if (a.Operands.size() > 1)
        return usageError(err, "export", kExportUsage, QStringLiteral("one style file only"));
    const QString target = a.Values.value(QStringLiteral("-o"));
    std::optional<TPaletteFormat> format;
    if (a.Values.contains(QStringLiteral("--to"))) {
        format = PaletteFormatOfWord(a.Values.value(QStringLiteral("--to")));
        if (!format)
            return usageError(err, "export", kExportUsage,
                              QStringLiteral("'%1' is none of gpl, ase, soc, css and dtcg").arg(a.Values.value(QStringLiteral("--to"))));
    } else if (!target.isEmpty()) {
        format = GuessPaletteFormat(target, {});
    }
    if (!format)
        return usageError(err, "export", kExportUsage, QStringLiteral("--to names the format"));

    const QString file = a.Operands.value(0, QStringLiteral("-"));
    QString text;
    if (file == u"-") {
        const std::optional<QByteArray> bytes = readBytes(file, in, err);
        if (!bytes)
            return kExitFailed;
        text = DecodeCp1250(*bytes);
    } else {
        QString error;
        std::optional<QString> read = ReadTextFile(file, &error, TReadFrom::FileOrPipe);
        if (!read) {
            print(err, error + u'\n');
            return kExitFailed;
        }
        text = std::move(*read);
    }
    StyleLists lists;
    if (!readStyles(text, shownFile(file), lists, err))
        return kExitFailed;
    text = QString();

    const QString title = file == u"-" ? QStringLiteral("Sorvak styles") : QFileInfo(DisplayFileName(file)).completeBaseName();
    QByteArray bytes;
    switch (*format) {
    case TPaletteFormat::Gpl: bytes = WriteGplPalette(PaletteOfColorStyles(lists, title)); break;
    case TPaletteFormat::Ase: bytes = WriteAsePalette(PaletteOfColorStyles(lists, title)); break;
    case TPaletteFormat::Soc: bytes = WriteSocPalette(PaletteOfColorStyles(lists, title)); break;
    case TPaletteFormat::Css:
        // The css command's custom properties, of the colour styles alone.
        lists.FontList.clear();
        lists.ParList.clear();
        bytes = StylesToCss(lists, TCssUnit::Px).toUtf8();
        break;
    case TPaletteFormat::Dtcg: bytes = JsonBytes(WriteDtcgTokens(lists)); break;
    }
    return deliver(bytes, target, out, err);
}

int RunImportCommand(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err)
{
    const TArgs a = splitArgs(args, {QStringLiteral("--from"), QStringLiteral("--into"), QStringLiteral("--at")},
                              {QStringLiteral("--replace")});
    if (!a.Problem.isEmpty())
        return usageError(err, "import", kImportUsage, a.Problem);
    if (a.Operands.size() != 1)
        return usageError(err, "import", kImportUsage,
                          a.Operands.isEmpty() ? QStringLiteral("no palette given") : QStringLiteral("one palette only"));
    TImportOptions options;
    options.Replace = a.Flags.contains(QStringLiteral("--replace"));
    if (a.Values.contains(QStringLiteral("--at"))) {
        const std::optional<qint32> at = ParseInt(a.Values.value(QStringLiteral("--at")));
        if (!at || *at < 0 || *at > kMaxStyleNumber)
            return usageError(err, "import", kImportUsage,
                              QStringLiteral("--at '%1' is no style number from 0 to %2")
                                  .arg(a.Values.value(QStringLiteral("--at")), QString::number(kMaxStyleNumber)));
        options.At = *at;
    }
    const QString into = a.Values.value(QStringLiteral("--into"));
    if (a.Values.contains(QStringLiteral("--into")) && (into.isEmpty() || into == u"-"))
        return usageError(err, "import", kImportUsage, QStringLiteral("--into needs a style file to rewrite"));
    const QString file = a.Operands.first();

    std::optional<TPaletteFormat> format;
    if (a.Values.contains(QStringLiteral("--from"))) {
        format = PaletteFormatOfWord(a.Values.value(QStringLiteral("--from")));
        if (!format)
            return usageError(err, "import", kImportUsage,
                              QStringLiteral("'%1' is none of gpl, ase, soc, css and dtcg").arg(a.Values.value(QStringLiteral("--from"))));
    }
    const std::optional<QByteArray> bytes = readBytes(file, in, err);
    if (!bytes)
        return kExitFailed;
    const QString shown = shownFile(file);
    if (!format)
        format = GuessPaletteFormat(DisplayFileName(file), *bytes);
    if (!format)
        return usageError(err, "import", kImportUsage,
                          QStringLiteral("%1: neither its name nor its first bytes tell the format; --from names it").arg(shown));
    TPaletteError readError;
    const std::optional<TPalette> palette = ReadPalette(*format, *bytes, &readError);
    if (!palette) {
        print(err, readError.Text(shown) + u'\n');
        return kExitFailed;
    }
    for (const QString &note : palette->Notes)
        print(err, shown + QStringLiteral(": ") + note + u'\n');

    // The style file as it stands, remembered so that the save writes only
    // while nothing else has written or replaced it since.
    StyleLists lists;
    TFileIdentity opened;
    if (!into.isEmpty()) {
        opened = IdentityOf(into);
        const QString intoShown = shownFile(into);
        if (opened.Exists) {
            QString error;
            const std::optional<QString> text = ReadTextFile(into, &error, TReadFrom::RegularFile, &opened);
            if (!text) {
                print(err, error + u'\n');
                return kExitFailed;
            }
            TSectionLines sections;
            if (!readStyles(*text, intoShown, lists, err, &sections))
                return kExitFailed;
            if (!sections.AnySection && sections.IgnoredLines > 0) {
                print(err, QStringLiteral("%1: no style sections; %2 ignored; not rewritten\n")
                               .arg(intoShown, lineCount(sections.IgnoredLines)));
                return kExitFailed;
            }
            if (sections.IgnoredLines > 0)
                print(err, QStringLiteral("%1: %2 outside the style sections dropped\n")
                               .arg(intoShown, lineCount(sections.IgnoredLines)));
        }
    }
    QStringList notes;
    if (const std::optional<TImportFailure> failure = ImportPalette(*palette, lists, options, &notes)) {
        for (const QString &note : notes)
            print(err, shown + QStringLiteral(": ") + note + u'\n');
        // A style in the way is the style file's; anything else is the palette's.
        if (failure->Overwritten.isEmpty())
            print(err, QStringLiteral("%1: %2\n").arg(shown, failure->Message));
        else
            print(err, QStringLiteral("%1: %2; --replace overwrites it\n").arg(shownFile(into), failure->Message));
        return kExitFailed;
    }
    for (const QString &note : notes)
        print(err, shown + QStringLiteral(": ") + note + u'\n');
    const std::optional<QByteArray> styleBytes = WriteStyleBytes(&lists.ColorList, &lists.FontList, &lists.ParList);
    if (!styleBytes) { // the names are made to fit; the lists read from the file fit by their reading
        print(err, QStringLiteral("%1: the text holds characters outside the Windows-1250 code page\n").arg(shown));
        return kExitFailed;
    }
    return deliver(*styleBytes, into, out, err, into.isEmpty() ? nullptr : &opened);
}

} // namespace sorvak
