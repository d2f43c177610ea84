/*
 * Carries out the export and import commands of sorvak-style, which turn style lists into a
 * palette's bytes and back. Both split their arguments with the same helper, refuse a wrong
 * command line before reading a file, and hand finished bytes to one function that writes them to
 * a file or to standard output. Import can also merge into an existing style file: its identity is
 * taken before it is read and carried through to the save. Output comes last in both, so a failure
 * on the way leaves the target as it was.
 */
#include "tools/sorvak-style/palettecommands.h"

#include "base/diskfile.h"
#include "base/filename.h"
#include "base/intparse.h"
#include "base/textfile.h"
#include "base/textutil.h"
#include "style/paletteformats.h"
#include "style/paletteimport.h"
#include "style/stylewriter.h"
#include "tools/sorvak-style/stylecommands.h"
#include "tools/sorvak-style/stylecss.h"
#include "tools/sorvak-style/stylejson.h"

#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>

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
// "1 line", "2 lines".
QString lineCount(qsizetype n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
}

// A file's name as messages show it.
QString shownFile(const QString &file)
{
    return file == u"-" ? QStringLiteral("<stdin>") : EscapeControls(DisplayFileName(file));
}

// The options of a command: "--name VALUE" or "--name=VALUE" for those that
// take a value, "--name" for the others; the rest are operands.
struct TArgs {
    // Keyed by the option's name with its dashes; a repeated option keeps its last value.
    QHash<QString, QString> Values;
    QStringList Flags, Operands;
    QString Problem; // an unknown option or one without its value
};

// Sorts the arguments in one pass and stops at the first problem, so the other fields may be
// incomplete when Problem is set; callers check it first. An option's value is the next argument
// even when that starts with '-': "--at -1" gives the value "-1", which the range check in
// RunImportCommand then refuses.
TArgs splitArgs(const QStringList &args, const QStringList &valued, const QStringList &flags)
{
    TArgs out;
    for (qsizetype i = 0; i < args.size() && out.Problem.isEmpty(); ++i) {
        const QString &arg = args[i];
        // A lone "-" is an operand, since it stands for standard input.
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
            // Flags are compared with the whole argument, so "--replace=1" is reported as unknown
            // rather than taken as "--replace".
            out.Flags << arg;
        } else {
            out.Problem = QStringLiteral("unknown option '%1'").arg(arg);
        }
    }
    return out;
}

// A palette's bytes: a file, or standard input for "-".
std::optional<QByteArray> readPalette(const QString &file, QIODevice &in, const TStyleToolIO &io)
{
    QString error;
    // Both ways of reading are held to the same size limit.
    std::optional<QByteArray> bytes = file == u"-"
                                          ? ReadAllBounded(in, QStringLiteral("<stdin>"), kMaxTextFileSize, &error)
                                          : ReadFileBytes(file, TReadFrom::FileOrPipe, kMaxTextFileSize, &error);
    if (!bytes)
        io.Print(io.Err, error + u'\n'); // the message names the file
    return bytes;
}

// Bytes to FILE, saved atomically (held to opened where given), or to
// standard output.
int deliver(const QByteArray &bytes, const QString &file, const TStyleToolIO &io, const TFileIdentity *opened = nullptr)
{
    // The write's result is not looked at here: the tool's main flushes standard output at the end
    // and turns an error there into kExitFailed.
    if (file.isEmpty()) {
        io.Out.write(bytes);
        return kExitOk;
    }
    QString error;
    if (!SaveFileAtomically(file, bytes, &error, opened)) {
        io.Print(io.Err, error + u'\n');
        return kExitFailed;
    }
    return kExitOk;
}

// The style file --into names, and what stood at its name before it was
// read: the save writes only while nothing else has written or replaced it
// since. A name where nothing stands gives empty lists, and the save makes
// the file.
std::optional<StyleLists> readTarget(const QString &file, TFileIdentity &opened, const TStyleToolIO &io)
{
    // Must come before the reading: a change made between the two then shows as a difference when
    // the file is saved. Taken afterwards, it would describe the changed file and the save would
    // overwrite it.
    opened = IdentityOf(file);
    if (!opened.Exists)
        return StyleLists();
    // Checked before io.Read, so that a pipe or device named by mistake is not read from.
    if (!opened.HasFile || !S_ISREG(opened.File.Mode)) {
        io.Print(io.Err, QStringLiteral("%1: no regular file; not rewritten\n").arg(shownFile(file)));
        return std::nullopt;
    }
    // A file read only in part is given up, because rewriting it from these lists would lose the
    // rest.
    std::optional<TStyleInput> input = io.Read(file);
    if (!input || !input->Complete)
        return std::nullopt;
    // Only a file that has lines but no section at all is refused. An empty file has no ignored
    // lines and passes as an empty style file; one with sections and stray lines is rewritten
    // without those lines, after the message below.
    if (!input->Sections.AnySection && input->Sections.IgnoredLines > 0) {
        // Rewriting it would leave nothing of a file of another kind.
        io.Print(io.Err, QStringLiteral("%1: no style sections; %2 ignored; not rewritten\n")
                             .arg(input->Name, lineCount(input->Sections.IgnoredLines)));
        return std::nullopt;
    }
    if (input->Sections.IgnoredLines > 0)
        io.Print(io.Err, QStringLiteral("%1: %2 outside the style sections dropped\n")
                             .arg(input->Name, lineCount(input->Sections.IgnoredLines)));
    return std::move(input->Lists);
}
} // namespace

// Settles the format before any input is read: --to decides, and without it the name after -o.
// Then the style file is read, its lists are written in that format and the bytes go to deliver.
// No identity is passed along, so an existing file after -o is replaced without a check for
// changes made meanwhile.
int RunExportCommand(const QStringList &args, const TStyleToolIO &io)
{
    const TArgs a = splitArgs(args, {QStringLiteral("--to"), QStringLiteral("-o")}, {});
    if (!a.Problem.isEmpty())
        return io.Usage(a.Problem);
    if (a.Operands.size() > 1)
        return io.Usage(QStringLiteral("one style file only"));
    const QString target = a.Values.value(QStringLiteral("-o"));
    std::optional<TPaletteFormat> format;
    if (a.Values.contains(QStringLiteral("--to"))) {
        format = PaletteFormatOfWord(a.Values.value(QStringLiteral("--to")));
        if (!format)
            return io.Usage(QStringLiteral("'%1' is none of gpl, ase, soc, css and dtcg").arg(a.Values.value(QStringLiteral("--to"))));
    } else if (!target.isEmpty()) {
        // There are no bytes to look at yet, so the name alone has to tell the format.
        format = GuessPaletteFormat(target, {});
    }
    // Reached without a format when --to is missing and there is either no -o or a name that tells
    // nothing.
    if (!format)
        return io.Usage(QStringLiteral("--to names the format"));

    const QString file = a.Operands.value(0, QStringLiteral("-"));
    std::optional<TStyleInput> input = io.Read(file);
    // Incomplete input fails the command, rather than giving a palette that lacks some of the
    // styles.
    if (!input || !input->Complete)
        return kExitFailed;
    StyleLists &lists = input->Lists;
    // Only the lists are used from here on, so the text is let go before the output is built.
    input->Text = QString();

    // Only the last suffix is cut off: "my.colours.sty" gives the title "my.colours". The css and
    // dtcg formats make no use of the title.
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
    return deliver(bytes, target, io);
}

// Reads and parses the palette first, then the style file named by --into, merges the one into the
// other in memory and writes the result at the very end. A palette that can't be read or a style
// in the way therefore ends the command with the style file unchanged. Without --into the merge
// starts from empty lists and the text goes to standard output.
int RunImportCommand(const QStringList &args, QIODevice &in, const TStyleToolIO &io)
{
    const TArgs a = splitArgs(args, {QStringLiteral("--from"), QStringLiteral("--into"), QStringLiteral("--at")},
                              {QStringLiteral("--replace")});
    if (!a.Problem.isEmpty())
        return io.Usage(a.Problem);
    if (a.Operands.size() != 1)
        return io.Usage(a.Operands.isEmpty() ? QStringLiteral("no palette given") : QStringLiteral("one palette only"));
    TImportOptions options;
    options.Replace = a.Flags.contains(QStringLiteral("--replace"));
    if (a.Values.contains(QStringLiteral("--at"))) {
        // The range is checked here, while it can still be reported as a mistake in the command
        // line; both 0 and kMaxStyleNumber are allowed.
        const std::optional<qint32> at = ParseInt(a.Values.value(QStringLiteral("--at")));
        if (!at || *at < 0 || *at > kMaxStyleNumber)
            return io.Usage(QStringLiteral("--at '%1' is no style number from 0 to %2")
                                .arg(a.Values.value(QStringLiteral("--at")), QString::number(kMaxStyleNumber)));
        options.At = *at;
    }
    const QString into = a.Values.value(QStringLiteral("--into"));
    // Asks whether the option was given, because value() is empty both for a missing --into and
    // for "--into=". Without this the latter would quietly write to standard output.
    if (a.Values.contains(QStringLiteral("--into")) && (into.isEmpty() || into == u"-"))
        return io.Usage(QStringLiteral("--into needs a style file to rewrite"));
    std::optional<TPaletteFormat> format;
    if (a.Values.contains(QStringLiteral("--from"))) {
        format = PaletteFormatOfWord(a.Values.value(QStringLiteral("--from")));
        if (!format)
            return io.Usage(QStringLiteral("'%1' is none of gpl, ase, soc, css and dtcg").arg(a.Values.value(QStringLiteral("--from"))));
    }

    const QString file = a.Operands.first();
    const std::optional<QByteArray> bytes = readPalette(file, in, io);
    if (!bytes)
        return kExitFailed;
    const QString shown = shownFile(file);
    // Guessed only after reading, since the first bytes count as well as the name; a format given
    // with --from is not questioned.
    if (!format)
        format = GuessPaletteFormat(DisplayFileName(file), *bytes);
    if (!format)
        return io.Usage(QStringLiteral("%1: neither its name nor its first bytes tell the format; --from names it").arg(shown));
    TPaletteError readError;
    const std::optional<TPalette> palette = ReadPalette(*format, *bytes, &readError);
    if (!palette) {
        io.Print(io.Err, readError.Text(shown) + u'\n');
        return kExitFailed;
    }
    for (const QString &note : palette->Notes)
        io.Print(io.Err, shown + QStringLiteral(": ") + note + u'\n');

    TFileIdentity opened;
    // Only readTarget fills opened; without --into it keeps its default and is not used for the
    // save.
    std::optional<StyleLists> lists = into.isEmpty() ? StyleLists() : readTarget(into, opened, io);
    if (!lists)
        return kExitFailed;
    QStringList notes;
    // Changes the lists in place. The notes are printed before the failure is looked at, so they
    // are told in both cases.
    const std::optional<TImportFailure> failure = ImportPalette(*palette, *lists, options, &notes);
    for (const QString &note : notes)
        io.Print(io.Err, shown + QStringLiteral(": ") + note + u'\n');
    if (failure) {
        // A style in the way is the style file's; anything else is the palette's.
        if (failure->Overwritten.isEmpty())
            io.Print(io.Err, QStringLiteral("%1: %2\n").arg(shown, failure->Message));
        else
            io.Print(io.Err, QStringLiteral("%1: %2; --replace overwrites it\n").arg(shownFile(into), failure->Message));
        return kExitFailed;
    }
    const std::optional<QByteArray> styleBytes = WriteStyleBytes(&lists->ColorList, &lists->FontList, &lists->ParList);
    if (!styleBytes) { // the names are made to fit, the file's own texts fit by their reading
        io.Print(io.Err, QStringLiteral("%1: the text holds characters outside the Windows-1250 code page\n").arg(shown));
        return kExitFailed;
    }
    // With --into the save is held to the identity that readTarget took, also when no file stood
    // there: one that has appeared since is not overwritten.
    return deliver(*styleBytes, into, io, into.isEmpty() ? nullptr : &opened);
}

} // namespace sorvak
