/*
 * Turns a command line into one of the tool's commands and an exit code, with the streams handed
 * in by the caller. RunStyleTool picks a row of kCommands by name, has parseArgs split the
 * remaining arguments by that row's option list, and calls the row's run function. Most commands
 * then follow one path: readSource or readByteSource fetches the text, readLists fills a
 * StyleLists and its section lines, and a writer, linter or page builder turns these into output.
 * The reading helpers report their own errors, so a caller just chooses the exit code. export,
 * import, diff and merge run elsewhere and borrow these helpers through toolIO. No state is kept
 * between calls; the command table is constant.
 */
#include "tools/sorvak-style/stylecommands.h"

#include "base/codec.h"
#include "base/colourspace.h"
#include "base/colourvision.h"
#include "base/diskfile.h"
#include "base/filename.h"
#include "base/intparse.h"
#include "base/lines.h"
#include "base/textfile.h"
#include "base/textutil.h"
#include "base/version.h"
#include "colour/colorarith.h"
#include "style/csscolor.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"
#include "tools/sorvak-style/palettecommands.h"
#include "tools/sorvak-style/proofsheet.h"
#include "tools/sorvak-style/stylejson.h"
#include "tools/sorvak-style/stylecss.h"
#include "tools/sorvak-style/stylegit.h"
#include "tools/sorvak-style/stylelint.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <optional>

namespace sorvak {

namespace {

// The list is kept by hand apart from kCommands, so a command added to or renamed in the table
// must be changed here as well. It goes to the device as it stands, without print().
const char *const kUsage = "Usage: sorvak-style COMMAND [ARGUMENTS]\n"
                           "\n"
                           "Commands:\n"
                           "  check FILE...          read each style file and report its styles or its first error\n"
                           "  format [-i] [FILE|-]   print the file in the writer's layout (-i: rewrite it in place)\n"
                           "  json [FILE|-]          print the three style lists as JSON\n"
                           "  color [--vision=V] TEXT...\n"
                           "                         show how pasted colour texts read (V: as protan, deutan,\n"
                           "                         tritan or achroma readers see them)\n"
                           "  lint [--json] [--suggest] FILE...\n"
                           "                         find hard-to-read text and styles that do not hold together\n"
                           "  css [FILE|-]           the styles as CSS classes and custom properties\n"
                           "  html [FILE|-]          one page that shows every style\n"
                           "  export --to F [FILE|-] the colours as a GIMP, ASE, LibreOffice or CSS palette, or\n"
                           "                         every style as design tokens (F: gpl, ase, soc, css, dtcg)\n"
                           "  import PALETTE         a palette's colours (and design tokens' styles) as style text\n"
                           "  hls H L S              print the RGB of an HLS triple\n"
                           "  diff OLD NEW           the changes between two files by style and key\n"
                           "  diff --textconv FILE   the file one key a line, for git diff\n"
                           "  merge BASE OURS THEIRS [-o OUT]\n"
                           "                         a three-way merge by style and key\n"
                           "  --version              print the program's version\n"
                           "\n"
                           "'sorvak-style COMMAND --help' explains a command. Exit codes: 0 done,\n"
                           "1 a file did not read or could not be written, 2 wrong arguments.\n";

// The arguments of a command split into options and operands. "--" ends the
// options; "-" alone is an operand (standard input).
struct Parsed {
    // Set by --help or -h anywhere before "--", also for commands whose operands may begin with
    // "-". RunStyleTool answers it before it looks at the other options.
    bool help = false;
    // Whole arguments in the order given, with a value still attached ("--unit=pt"). Repeats stay
    // in, so a command that loops over them lets the last one win.
    QStringList options;
    // For a command with dashOperands this also holds dashed arguments that the table does not
    // list: "merge A B C -o OUT" leaves "-o" and "OUT" here for RunStyleMerge to read.
    QStringList operands;
};

// A row of kCommands, filled in by position, so the order of the fields must match the table.
// usage is the short form that usageError quotes, help the full text for --help.
struct Command {
    const char *name;
    const char *usage;
    const char *help;
    // Operands may begin with "-" (negative numbers): only the command's own
    // options are options.
    bool dashOperands;
    // The options the command knows; one ending in '=' takes its value after it.
    std::array<const char *, 2> options;
    // Called with options already checked against the list above; the number and the form of the
    // operands are the command's own to check. The result is the program's exit code.
    int (*run)(const Parsed &args, QIODevice &in, QIODevice &out, QIODevice &err);
};

// Output helpers: every text leaves the program as UTF-8, except the style
// text of "format", which is written in the style files' code page. Text
// from a file or the command line reaches a terminal, so no control
// character but the messages' own line breaks (and tabs) leaves raw: a name
// cannot move the cursor, set the title or clear the screen. A message that
// quotes a file's name escapes the name itself too (shown()), so that a line
// feed in it cannot start a line of its own.
void print(QIODevice &dev, const QString &text)
{
    // The text is split before escaping because EscapeControls would escape the line feeds too,
    // and the messages' own line breaks would be lost.
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = EscapeControls(line);
    dev.write(lines.join(u'\n').toUtf8());
}

QString shown(const QString &text) { return EscapeControls(text); }

// "1 line", "2 lines".
QString lineCount(qsizetype n)
{
    // Zero takes the plural as well: "0 lines".
    return QString::number(n) + (n == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
}

// Gives kExitUsage back so that a command can report and leave in one statement. The three values
// go into one arg() call, which fills the places in a single pass: a "%1" typed by the user inside
// problem stays text and is not filled in again.
int usageError(QIODevice &err, const Command &cmd, const QString &problem)
{
    print(err, QStringLiteral("sorvak-style %1: %2\nUsage: %3\nTry 'sorvak-style %1 --help'.\n")
                   .arg(QLatin1String(cmd.name), shown(problem), QLatin1String(cmd.usage)));
    return kExitUsage;
}

// Whether arg is one of the options (each "-x", or "--name=" with its value).
bool knownOption(const QString &arg, const std::array<const char *, 2> &options)
{
    // A command with fewer than two options leaves null pointers in the array, which must be
    // passed over before the comparison.
    for (const char *option : options) {
        const QLatin1String known(option ? option : "");
        // "--unit=" matches "--unit=px" and also a bare "--unit=", but not "--unit". Whether the
        // value itself makes sense is left to the command.
        if (option && (known.endsWith(u'=') ? arg.startsWith(known) : arg == known))
            return true;
    }
    return false;
}

// Sorts arguments without rejecting one. With dashOperands an unlisted dashed argument is an
// operand, so "hls -5 0 0" gives three operands and runHls can name the bad number. Without it
// "format -x" puts "-x" among the options, where RunStyleTool finds it unknown.
Parsed parseArgs(const QStringList &args, bool dashOperands, const std::array<const char *, 2> &options)
{
    Parsed parsed;
    bool optionsEnded = false;
    for (const QString &arg : args) {
        // Only the first "--" is swallowed. After it the flag sends everything to the operands, a
        // second "--" and "--help" included, which is how a file whose name begins with "-" is
        // given.
        if (!optionsEnded && arg == u"--")
            optionsEnded = true;
        else if (!optionsEnded && (arg == u"--help" || arg == u"-h"))
            parsed.help = true;
        else if (!optionsEnded && (dashOperands ? knownOption(arg, options) : arg.size() > 1 && arg.front() == u'-'))
            parsed.options << arg;
        else
            parsed.operands << arg;
    }
    return parsed;
}

// A style text read from a file or standard input.
struct Source {
    QString name; // as shown in messages: control characters escaped
    QString text;
};

// An empty result means that the error has been printed already; the caller must not report it
// again. A file really named "-" can be reached as "./-", since only the bare dash stands for
// standard input.
std::optional<Source> readSource(const QString &file, QIODevice &in, QIODevice &err)
{
    if (file == u"-") {
        QString error;
        // The size limit holds for the stream as well, so input without an end cannot fill the
        // memory.
        const std::optional<QByteArray> bytes = ReadAllBounded(in, QStringLiteral("<stdin>"), kMaxTextFileSize, &error);
        if (!bytes) {
            print(err, shown(error) + u'\n');
            return std::nullopt;
        }
        // The bytes of a stream are decoded here as Windows-1250, the code page of style files, so
        // that both branches hand on text of the same kind.
        return Source{QStringLiteral("<stdin>"), DecodeCp1250(*bytes)};
    }
    QString error;
    auto text = ReadTextFile(file, &error, TReadFrom::FileOrPipe);
    if (!text) {
        print(err, shown(error) + u'\n'); // the message names the file
        return std::nullopt;
    }
    // Named in the output as the name's bytes spell it.
    return Source{shown(DisplayFileName(file)), *text};
}

// A source as its code-page bytes, for a command that reads them once into
// the lists (the text decoded whole would take twice their size).
struct ByteSource {
    QString name;
    QByteArray bytes;
};

// opened does two things: it receives the identity of the file for a later save, and its presence
// demands a regular file, as a pipe cannot be rewritten in place. For standard input it is not
// filled in, so a caller that needs it must refuse "-" beforehand, as runFormat does.
std::optional<ByteSource> readByteSource(const QString &file, QIODevice &in, QIODevice &err,
                                         TFileIdentity *opened = nullptr)
{
    QString error;
    std::optional<QByteArray> bytes =
        file == u"-" ? ReadAllBounded(in, QStringLiteral("<stdin>"), kMaxTextFileSize, &error)
                     : ReadFileBytes(file, opened ? TReadFrom::RegularFile : TReadFrom::FileOrPipe,
                                     kMaxTextFileSize, &error, opened);
    if (!bytes) {
        print(err, shown(error) + u'\n'); // the message names the file
        return std::nullopt;
    }
    // The name is escaped here once, so messages built from it later can use it directly. The
    // bytes are moved out, not copied, since they may be large.
    return ByteSource{file == u"-" ? QStringLiteral("<stdin>") : shown(DisplayFileName(file)), std::move(*bytes)};
}

// Reads with read into the lists; on a conversion error reports it as
// "NAME:LINE: message" and gives false (the lists keep what was read).
template <class Read>
bool readListsWith(const QString &name, QIODevice &err, Read read)
{
    // Only ConversionError is turned into a message; another exception passes through to the
    // caller.
    try {
        read();
    } catch (const ConversionError &e) {
        // The key is put before the message only where the error has one: "a.sty:12: COLOR: ..."
        // against "a.sty:12: ...".
        const QString key = e.key().isEmpty() ? QString() : e.key() + QStringLiteral(": ");
        print(err, QStringLiteral("%1:%2: %3%4\n").arg(name, QString::number(e.line()), key, e.message()));
        return false;
    }
    return true;
}

// Reads the text into the lists, as readListsWith reports.
bool readLists(const Source &source, StyleLists &lists, QIODevice &err, TSectionLines *sections = nullptr)
{
    // Without sections the caller learns nothing of ignored lines or of whether a section was
    // there at all. Commands that report on these, or lint, must pass it.
    return readListsWith(source.name, err, [&] {
        ReadStyleText(source.text, &lists.ColorList, &lists.FontList, &lists.ParList, sections);
    });
}

bool readLists(const ByteSource &source, StyleLists &lists, QIODevice &err, TSectionLines *sections)
{
    // The same reading straight from code-page bytes. The two overloads differ by the type of the
    // source, so what readSource or readByteSource gave decides which one runs.
    return readListsWith(source.name, err, [&] {
        ReadStyleBytes(source.bytes, &lists.ColorList, &lists.FontList, &lists.ParList, sections);
    });
}

// Declared ahead because of a circle: the run functions look up their own row for usageError,
// while kCommands, which the lookup searches, needs the run functions to be declared before it.
const Command &commandNamed(const char *name);

// Goes on after a bad file so that one call reports on all of them. code is never set back to
// kExitOk, so one failure among ten files still gives kExitFailed.
int runCheck(const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err)
{
    const Command &cmd = commandNamed("check");
    if (p.operands.isEmpty())
        return usageError(err, cmd, QStringLiteral("no file given"));
    // The first reading drains standard input; a second would see no bytes and report an empty
    // style file as if it were one of the user's.
    if (p.operands.count(QStringLiteral("-")) > 1)
        return usageError(err, cmd, QStringLiteral("standard input can be read only once"));
    int code = kExitOk;
    for (const QString &file : p.operands) {
        // The lists and section lines are made anew for each file; the counts of one file would
        // otherwise run into the next.
        const auto source = readSource(file, in, err);
        StyleLists lists;
        TSectionLines sections;
        // The order of the test matters: source may be dereferenced only once it is known to hold
        // something. Either failure has already been printed.
        if (!source || !readLists(*source, lists, err, &sections)) {
            code = kExitFailed;
            continue;
        }
        // Text without a single section is no style file: saving it would
        // leave nothing of it.
        if (!sections.AnySection && sections.IgnoredLines > 0) {
            // Both conditions are needed. Text without a section but also without ignored lines,
            // such as an empty file, passes as a style file with 0 styles of each kind.
            print(err, QStringLiteral("%1: no style sections; %2 ignored\n")
                           .arg(source->name, lineCount(sections.IgnoredLines)));
            code = kExitFailed;
            continue;
        }
        print(out, QStringLiteral("%1: ok (%2 colour, %3 font, %4 paragraph styles)\n")
                       .arg(source->name, QString::number(lists.ColorList.filledCount()),
                            QString::number(lists.FontList.filledCount()), QString::number(lists.ParList.filledCount())));
    }
    return code;
}

// Reads the file into lists and writes the lists anew, so only what the lists hold comes out. The
// whole result is built before the first byte is written, which is why a reading or encoding error
// leaves both standard output and the file untouched.
int runFormat(const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err)
{
    const Command &cmd = commandNamed("format");
    const bool inPlace = p.options.contains(QStringLiteral("-i"));
    if (p.operands.size() > 1)
        return usageError(err, cmd, QStringLiteral("more than one file given"));
    // No operand means standard input, so "format -i" without a file is caught by the next test
    // just as "format -i -" is.
    const QString file = p.operands.value(0, QStringLiteral("-"));
    if (inPlace && file == u"-")
        return usageError(err, cmd, QStringLiteral("-i needs a file to rewrite"));

    // In place, what stood at the path is remembered: the save writes only
    // while nothing else has written or replaced it since.
    TFileIdentity opened;
    // Passing the identity only for -i also lets plain formatting read from a pipe.
    std::optional<ByteSource> source = readByteSource(file, in, err, inPlace ? &opened : nullptr);
    StyleLists lists;
    TSectionLines sections;
    if (!source || !readLists(*source, lists, err, &sections))
        return kExitFailed;
    // Asked only in place: printed to standard output, an empty result costs the user nothing, but
    // here it would replace the file's content.
    if (inPlace && !sections.AnySection && sections.IgnoredLines > 0) {
        // Rewriting it would leave nothing of a file of another kind.
        print(err, QStringLiteral("%1: no style sections; %2 ignored; not rewritten\n")
                       .arg(source->name, lineCount(sections.IgnoredLines)));
        return kExitFailed;
    }
    // At least one section was found here, so the rewrite goes ahead; the lines that it loses are
    // counted for the user, since they are in no list.
    if (inPlace && sections.IgnoredLines > 0)
        print(err, QStringLiteral("%1: %2 outside the style sections dropped\n")
                       .arg(source->name, lineCount(sections.IgnoredLines)));
    // The records hold all that is written; the text goes before the bytes come.
    source->bytes = QByteArray();
    const auto bytes = WriteStyleBytes(&lists.ColorList, &lists.FontList, &lists.ParList);
    if (!bytes) { // cannot happen for text decoded from the code page, but never write it half
        print(err, QStringLiteral("%1: the text holds characters outside the Windows-1250 code page\n").arg(source->name));
        return kExitFailed;
    }
    // A failed save is reported from error and gives kExitFailed. In place nothing goes to
    // standard output, on success either.
    if (inPlace) {
        QString error;
        if (!SaveFileAtomically(file, *bytes, &error, &opened)) {
            print(err, shown(error) + u'\n');
            return kExitFailed;
        }
        return kExitOk;
    }
    // The bytes are in the code page already; print() would take them for text and send UTF-8.
    out.write(*bytes);
    return kExitOk;
}

// A text that breaks off half way still gives a well-formed document of the styles read so far, so
// a script must go by the exit code, not by the presence of output. If the source itself cannot be
// read, nothing is printed.
int runJson(const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err)
{
    const Command &cmd = commandNamed("json");
    if (p.operands.size() > 1)
        return usageError(err, cmd, QStringLiteral("more than one file given"));
    const auto source = readSource(p.operands.value(0, QStringLiteral("-")), in, err);
    if (!source)
        return kExitFailed;
    StyleLists lists;
    // What was read before an error is printed all the same.
    const bool complete = readLists(*source, lists, err);
    out.write(StyleListsToJson(lists.ColorList, lists.FontList, lists.ParList));
    return complete ? kExitOk : kExitFailed;
}

// Red, green, blue in decimal: pure red gives "255,0,0". The calls to arg() can be chained here
// because digits cannot bring in a new "%" place.
QString channels(ColorValue rgb)
{
    return QStringLiteral("%1,%2,%3").arg(GetRValue(rgb)).arg(GetGValue(rgb)).arg(GetBValue(rgb));
}

// The colour as a reader with that vision sees it, rounded to 8 bits.
ColorValue seenAs(TVision vision, ColorValue rgb)
{
    // The simulation works on channels from 0 to 1, so 255 goes in as 1.0 and 51 as 0.2; SrgbByte
    // brings each result back to a byte.
    const TRgb seen = SimulateVision(vision, {GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0});
    return RGB(quint8(SrgbByte(seen.R)), quint8(SrgbByte(seen.G)), quint8(SrgbByte(seen.B)));
}

// Prints one line for each text, readable or not, so the output lines match the arguments one to
// one. Remarks and errors go to the error stream, and one unreadable text makes the exit code
// kExitFailed without stopping the rest.
int runColor(const Parsed &p, QIODevice &, QIODevice &out, QIODevice &err)
{
    const Command &cmd = commandNamed("color");
    std::optional<TVision> vision;
    for (const QString &option : p.options) {
        TVision v = TVision::Normal;
        // parseArgs lets only "--vision=..." through as an option here, so there is a "=" to cut
        // after. Each value given must be valid, though just the last one is used.
        const QStringView name = QStringView(option).sliced(option.indexOf(u'=') + 1);
        if (!ParseVision(name, &v))
            return usageError(err, cmd,
                              QStringLiteral("'%1' is no vision: protan, deutan, tritan or achroma").arg(name.toString()));
        vision = v;
    }
    if (p.operands.isEmpty())
        return usageError(err, cmd, QStringLiteral("no colour text given"));
    int result = kExitOk;
    for (const QString &text : p.operands) {
        QString why;
        // The value comes from ReadColorText below; the CSS reading serves the messages. It gives
        // the reason when a text is no colour, and tells of dropped alpha or gamut mapping. That
        // second note is given only if both readings agree on the value, as otherwise the text was
        // taken in some non-CSS sense and the note would not fit.
        const std::optional<TCssColor> css = ParseCssColor(text, &why);
        const std::optional<ColorValue> read = ReadColorText(text);
        // Text that reads as nothing still shows what it reads as (0); one
        // written as a CSS function or hash code is told what is wrong in it.
        if (!read) {
            const QStringView trimmed = TrimBlanks(text);
            // An opening bracket or a leading "#" shows that a CSS form was meant, so the CSS
            // parser's reason is of use. For a plain word it would mislead, and the general
            // message is printed.
            if (trimmed.contains(u'(') || trimmed.startsWith(u'#'))
                print(err, QStringLiteral("sorvak-style color: '%1' is no colour: %2\n").arg(shown(text), shown(why)));
            else
                print(err, QStringLiteral("sorvak-style color: '%1' is no colour name, style reference or number\n")
                               .arg(shown(text)));
            result = kExitFailed;
        } else if (css && css->Value == *read && (css->AlphaDropped || css->GamutMapped)) {
            // Read as CSS reads it, with what a style colour cannot keep.
            const QString lost = css->AlphaDropped && css->GamutMapped
                                     ? QStringLiteral("alpha dropped; outside sRGB, mapped into it")
                                 : css->AlphaDropped ? QStringLiteral("alpha dropped")
                                                     : QStringLiteral("outside sRGB, mapped into it");
            print(err, QStringLiteral("sorvak-style color: '%1': %2\n").arg(shown(text), lost));
        }
        // Text that did not read goes on as 0, so its line shows black as "rgb". With --vision the
        // value is replaced by a plain colour, so the reading column then says "rgb" for
        // references and system colours too.
        ColorValue value = read.value_or(0);
        // Seen with another vision the colour is what it paints, changed.
        if (vision)
            value = seenAs(*vision, ResolveColor(value, nullptr));
        QString reading;
        // The sign separates the kinds: zero and above is a plain RGB value, below zero a
        // colour-style reference or a system colour. The reference is tried first; what is left is
        // a system colour with its index in the low byte, so a low byte of 5 prints "sys 5".
        if (value >= 0)
            reading = QStringLiteral("rgb");
        else if (const std::optional<int> styleNumber = ReferencedColorStyle(value))
            reading = QStringLiteral("ref C%1").arg(*styleNumber);
        else
            reading = QStringLiteral("sys %1").arg(value & 0xFF);
        // The hex and decimal columns show the value as stored, the RGB and HLS columns what it
        // paints. With no list passed, no colour style of a file can take part in the resolving.
        const ColorValue rgb = ResolveColor(value, nullptr);
        const THLS hls = RGBToHLS(rgb);
        // All eight values are filled in by one arg() call, so a text such as "%2" on the command
        // line is printed as typed and does not shift the columns.
        print(out, QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6,%7,%8\n")
                       .arg(shown(text), FormatColorHex(value), QString::number(value), reading, channels(rgb),
                            QString::number(hls.H), QString::number(hls.L), QString::number(hls.S)));
    }
    return result;
}

int runHls(const Parsed &p, QIODevice &, QIODevice &out, QIODevice &err)
{
    const Command &cmd = commandNamed("hls");
    // Exactly three, as the loop below reads three operands and fills an array of three.
    if (p.operands.size() != 3)
        return usageError(err, cmd, QStringLiteral("three numbers expected"));
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const auto n = ParseInt(p.operands[i]);
        // The range is checked on the int before it is narrowed: quint8 would turn 256 into 0 and
        // give a colour for a wrong argument.
        if (!n || *n < 0 || *n > HLSMAX)
            return usageError(err, cmd,
                              QStringLiteral("'%1' is not a number from 0 to %2").arg(p.operands[i], QString::number(HLSMAX)));
        v[i] = *n;
    }
    print(out, channels(HLSToRGB(quint8(v[0]), quint8(v[1]), quint8(v[2]))) + u'\n');
    return kExitOk;
}

// A number as JSON gives it, to so many places.
double rounded(double value, int places)
{
    // Goes through decimal text, so the result is the double nearest to the short number and JSON
    // prints it short: 4.4567 to 2 places becomes 4.46, without a tail of binary digits.
    return QString::number(value, 'f', places).toDouble();
}

// The object for one finding. file is the name as shown, already escaped by readSource; apca and
// suggestion are present only where the finding has them.
QJsonObject findingJson(const QString &file, const TLintFinding &f)
{
    QJsonObject o{{QStringLiteral("file"), file},
                  {QStringLiteral("line"), f.Line},
                  {QStringLiteral("style"), f.Style},
                  {QStringLiteral("check"), f.Check},
                  {QStringLiteral("level"), LintLevelName(f.Level)},
                  {QStringLiteral("message"), f.Message}};
    if (f.Apca)
        o.insert(QStringLiteral("apca"), rounded(*f.Apca, 1));
    // Three cases must stay apart: no key when no suggestion was sought, null when one was sought
    // and no colour reaches the ratio, an object when one was found. Testing Suggestion alone
    // would merge the first two.
    if (f.Suggested)
        o.insert(QStringLiteral("suggestion"),
                 f.Suggestion ? QJsonValue(QJsonObject{{QStringLiteral("style"), FormatColorHex(f.Suggestion->Color)},
                                                       {QStringLiteral("css"), WebColorCode(f.Suggestion->Color).toLower()},
                                                       {QStringLiteral("ratio"), rounded(f.Suggestion->Ratio, 2)}})
                              : QJsonValue(QJsonValue::Null));
    return o;
}

// Lints each file on its own and goes on past one that does not read. A finding of whatever level,
// info included, leads to kExitFailed, the same code as a file that failed.
int runLint(const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err)
{
    const Command &cmd = commandNamed("lint");
    if (p.operands.isEmpty())
        return usageError(err, cmd, QStringLiteral("no style file given"));
    const bool json = p.options.contains(QStringLiteral("--json"));
    TLintOptions options;
    options.Suggest = p.options.contains(QStringLiteral("--suggest"));
    bool failed = false;
    bool found = false;
    QJsonArray all;
    for (const QString &file : p.operands) {
        const std::optional<Source> source = readSource(file, in, err);
        StyleLists lists;
        TSectionLines sections;
        if (!source || !readLists(*source, lists, err, &sections)) {
            failed = true;
            continue;
        }
        for (const TLintFinding &f : LintStyles(lists, sections, options)) {
            // Set before the output form is chosen, so the exit code is the same with and without
            // --json.
            found = true;
            // Text outside the sections concerns no style: "-" holds its column.
            if (json)
                all.append(findingJson(source->name, f));
            else
                print(out, QStringLiteral("%1:%2: %3: %4\n")
                               .arg(source->name, QString::number(f.Line),
                                    f.Style.isEmpty() ? QStringLiteral("-") : f.Style, LintMessageWithSuggestion(f)));
        }
    }
    // The findings of all files are gathered and written once, so the output is a single array.
    // With no findings, or if no file could be read, it is an empty array and still valid JSON.
    if (json)
        out.write(JsonBytes(QJsonDocument(all)));
    return failed || found ? kExitFailed : kExitOk;
}

// --unit=px (the default) or --unit=pt; nothing for another value.
std::optional<TCssUnit> unitOption(const Parsed &p)
{
    // Stays in force when no --unit is given. With several, the last one counts, but one wrong
    // value among them gives nothing.
    TCssUnit unit = TCssUnit::Px;
    for (const QString &option : p.options) {
        // 7 is the length of "--unit=", so "--unit=pt" leaves "pt" and "--unit=" leaves an empty
        // text, which is refused. The prefix is not looked at because the commands that come here
        // list no other option; one added to them would need a test of its name first.
        const QString value = option.mid(7);
        if (value == u"px")
            unit = TCssUnit::Px;
        else if (value == u"pt")
            unit = TCssUnit::Pt;
        else
            return std::nullopt;
    }
    return unit;
}

// css and html: one style file (or standard input) into the web's terms.
int runWeb(const char *name, bool page, const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err)
{
    // name must be the command's name in kCommands; it decides whose usage line an error shows,
    // while page alone decides what is written.
    const Command &cmd = commandNamed(name);
    const std::optional<TCssUnit> unit = unitOption(p);
    if (!unit)
        return usageError(err, cmd, QStringLiteral("the unit is px or pt"));
    if (p.operands.size() > 1)
        return usageError(err, cmd, QStringLiteral("one style file only"));
    const std::optional<Source> source = readSource(p.operands.value(0, QStringLiteral("-")), in, err);
    StyleLists lists;
    TSectionLines sections;
    // Unlike json, nothing is printed for a text that breaks off: a page or style sheet of half
    // the styles would look complete.
    if (!source || !readLists(*source, lists, err, &sections))
        return kExitFailed;
    // The title is the last part of the path, "a.sty" for "books/a.sty", and "<stdin>" for
    // standard input. The section lines go along because the page lints the styles.
    if (page)
        out.write(ProofSheet(lists, sections, QFileInfo(source->name).fileName(), *unit).toUtf8());
    else
        out.write(StylesToCss(lists, *unit).toUtf8());
    return kExitOk;
}

// A thin wrapper, as the table needs a function of run's exact signature; runHtml is its twin.
int runCss(const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err)
{
    return runWeb("css", false, p, in, out, err);
}

int runHtml(const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err)
{
    return runWeb("html", true, p, in, out, err);
}

// diff and merge (stylegit.cpp) read and report through the helpers above.
TStyleToolIO toolIO(const char *name, QIODevice &in, QIODevice &out, QIODevice &err)
{
    // The functions returned below keep references to the streams and to this row. The row is
    // constant and stays, but the streams must outlive the returned object, so it should be used
    // within the run call that made it.
    const Command &cmd = commandNamed(name);
    // Gives nothing only if the text could not be fetched. Text that breaks off while it is read
    // still comes back with what was read and Complete false, so the command itself decides what
    // to do with it; the error has been printed by then in both cases.
    const auto read = [&in, &err](const QString &file) -> std::optional<TStyleInput> {
        std::optional<Source> source = readSource(file, in, err);
        if (!source)
            return std::nullopt;
        TStyleInput input{source->name, std::move(source->text), {}, {}, false};
        // The text was moved into input just before, so the reading must take it from there;
        // source->text no longer holds it. Handing over QStrings shares their data and does not
        // copy the text.
        input.Complete = readLists(Source{input.Name, input.Text}, input.Lists, err, &input.Sections);
        return input;
    };
    return {out, err, read, print, [&cmd, &err](const QString &problem) { return usageError(err, cmd, problem); }};
}

// Names must be unique, since the lookups take the first match. dashOperands is true where an
// operand may be a negative number, and where the command reads its options from the operands
// itself. An option listed here is accepted by RunStyleTool before run is called, so listing one
// without handling it would ignore it silently.
const Command kCommands[] = {
    {"check", "sorvak-style check FILE...",
     "Usage: sorvak-style check FILE...\n"
     "\n"
     "Reads each style file (Windows-1250; '-' is standard input) as the editor does.\n"
     "Prints 'FILE: ok' with the number of colour, font and paragraph styles, or\n"
     "'FILE:LINE: message' on standard error for the error that stopped the reading,\n"
     "or 'FILE: no style sections; N lines ignored' for text without any section\n"
     "(blank lines alone are an empty style file).\n"
     "Exit code 0 when every file read, 1 otherwise.\n",
     false, {}, runCheck},
    {"format", "sorvak-style format [-i] [FILE|-]",
     "Usage: sorvak-style format [-i] [FILE|-]\n"
     "\n"
     "Reads the style file (standard input when none or '-') into empty lists and\n"
     "prints the writer's text of them: Windows-1250, CR LF after every line.\n"
     "  -i   rewrite FILE in place instead, atomically: the old file stays whole\n"
     "       if anything fails\n"
     "On a reading error nothing is written; the message goes to standard error\n"
     "and the exit code is 1.\n",
     false, {"-i"}, runFormat},
    {"json", "sorvak-style json [FILE|-]",
     "Usage: sorvak-style json [FILE|-]\n"
     "\n"
     "Prints the style lists read from the file (standard input when none or '-')\n"
     "as UTF-8 JSON: an object with the arrays colors, fonts and paragraphs, one\n"
     "element per slot, null for an empty slot, otherwise an object keyed by the\n"
     "record's field names. When reading stops with an error, what was read before\n"
     "it is printed, the error goes to standard error and the exit code is 1.\n",
     false, {}, runJson},
    {"color", "sorvak-style color [--vision=protan|deutan|tritan|achroma] TEXT...",
     "Usage: sorvak-style color [--vision=protan|deutan|tritan|achroma] TEXT...\n"
     "\n"
     "Reads each text as the colour dialog reads pasted text (colour names, C<k>,\n"
     "#RRGGBB, decimal or $hexadecimal numbers, then any CSS colour: #rgb, rgb(),\n"
     "hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), CSS names and system\n"
     "colour keywords) and prints one tab-separated line: the text, the value as\n"
     "$hex and as signed decimal, its reading (rgb, ref C<k> or sys <index>), the\n"
     "RGB it paints with no colour styles as R,G,B, and that RGB's hue, luminance\n"
     "and saturation as H,L,S. A CSS colour whose alpha was dropped, or that lay\n"
     "outside sRGB and was mapped into it, is said so on standard error.\n"
     "  --vision=V   print the colour each text paints as a reader sees it who\n"
     "               lacks the red cones (protan), the green ones (deutan), the blue\n"
     "               ones (tritan) or sees no colour (achroma), simulated after\n"
     "               Machado, Oliveira and Fernandes (2009)\n",
     true, {"--vision="}, runColor},
    {"lint", "sorvak-style lint [--json] [--suggest] FILE...",
     "Usage: sorvak-style lint [--json] [--suggest] FILE...\n"
     "\n"
     "Reads each style file ('-' is standard input) and prints what makes its styles\n"
     "hard to read or not hold together, one finding a line, 'FILE:LINE: F3: ...'.\n"
     "Each check, its level, and why it matters:\n"
     "  contrast           warning  text below 4.5:1 against its background (3:1 for\n"
     "                              large text, 18 pt or 14 pt bold): low vision, dim\n"
     "                              screens and printouts lose it\n"
     "  reading-mode       info     text on the white page, readable there, below 3:1\n"
     "                              on a sepia (#FBF0D9) or night (#121212) page, where\n"
     "                              a reading system keeps its colour (black follows\n"
     "                              the page)\n"
     "  colour-only        warning  two font styles alike but for their text colours,\n"
     "                              which come closer than 0.04 (OKLab) to every reader,\n"
     "                              or to protanopes, deuteranopes, tritanopes or in\n"
     "                              grey: those readers cannot tell them apart\n"
     "  shadow             warning  a shadow of the text's own colour (it only thickens\n"
     "                              the text), or an offset beyond the text's height\n"
     "                              (it falls on the next line)\n"
     "  missing-reference  error    a colour or font style that does not exist: the\n"
     "                              editor paints black, the paragraph falls back\n"
     "  beyond-editor      warning  a number above 100 that no reference reaches: the\n"
     "                              editor cannot show it, yet it stays in the file\n"
     "  duplicate-name     warning  two styles of one kind with one name: the first\n"
     "                              wins where styles are picked by name\n"
     "  tabs               error    a tab list that is not increasing numbers: the host\n"
     "                              takes no tab stop from it\n"
     "  outside-section    warning  lines outside any section ('FILE:LINE: -: ...'):\n"
     "                              the editor does not keep them\n"
     "  --json      the findings as a JSON array of {file, line, style, check, level,\n"
     "              message}; contrast and reading-mode findings add apca, the\n"
     "              APCA-W3 lightness contrast Lc of the text (negative for light text\n"
     "              on a dark background)\n"
     "  --suggest   with each contrast finding the nearest readable colour of the\n"
     "              text's hue (its lightness moved, in OKLCH) as the style file and\n"
     "              CSS write it, and its ratio, or that no colour of that hue reaches\n"
     "              the ratio; in JSON as \"suggestion\": {style, css, ratio} or null\n"
     "Exit code 0 when nothing is found, 1 when something is (or a file does not\n"
     "read), 2 for wrong arguments.\n",
     false, {"--json", "--suggest"}, runLint},
    {"css", "sorvak-style css [--unit=px|pt] [FILE|-]",
     "Usage: sorvak-style css [--unit=px|pt] [FILE|-]\n"
     "\n"
     "Prints the styles as CSS: the colour styles as custom properties\n"
     "(--sorvak-c<k>: #rrggbb in :root), the font styles as classes .sorvak-f<k>\n"
     "(their active text as .sorvak-f<k> a and .sorvak-f<k> .active), the paragraph\n"
     "styles as classes .sorvak-p<k> with their font. References become\n"
     "var(--sorvak-c<k>), system colours the nearest CSS system colour keyword.\n"
     "The style text's distances are pixels at 96 per inch, as the window takes\n"
     "them; --unit=pt gives them in points. Font sizes are in points.\n",
     false, {"--unit="}, runCss},
    {"html", "sorvak-style html [--unit=px|pt] [FILE|-]",
     "Usage: sorvak-style html [--unit=px|pt] [FILE|-]\n"
     "\n"
     "Prints the proof sheet of the styles: one self-contained UTF-8 page (it loads\n"
     "nothing and runs no script) in the language of the editor's settings, with a\n"
     "table of contents by kind. Each colour style as a swatch with its codes and\n"
     "the styles that use it; each font style on sample text with its contrast\n"
     "(WCAG ratio and level, APCA Lc) and the paragraph styles on it; each paragraph\n"
     "style as a paragraph of text in its font; each with its lint findings.\n"
     "Switches on the page show the samples in a reading mode (white, sepia, night,\n"
     "e-ink) and as readers with a colour vision deficiency see them. It prints\n"
     "with a page for each kind. The page's CSS is that of 'css'.\n",
     false, {"--unit="}, runHtml},
    {"hls", "sorvak-style hls H L S",
     "Usage: sorvak-style hls H L S\n"
     "\n"
     "Prints the RGB colour of hue H, luminance L and saturation S (each 0 to 240)\n"
     "as R,G,B.\n",
     true, {}, runHls},
    {"export", kExportUsage, kExportHelp, true, {},
     [](const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err) {
         // The table lists no options for export, so "--to" and its value arrive among the
         // operands, in the order typed.
         return RunExportCommand(p.operands, toolIO("export", in, out, err));
     }},
    {"import", kImportUsage, kImportHelp, true, {},
     [](const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err) {
         // Besides the reader for style text, import is given the input stream itself, as a
         // palette is not read as a style file.
         return RunImportCommand(p.operands, in, toolIO("import", in, out, err));
     }},
    {"diff", "sorvak-style diff OLD NEW | --textconv FILE",
     "Usage: sorvak-style diff OLD NEW\n"
     "       sorvak-style diff --textconv FILE\n"
     "\n"
     "Compares two style files by style and key, on the values as the writer writes\n"
     "them, and prints one line a changed key: the style's number and name, the\n"
     "key, its old value and, after an arrow, its new one ('C12 Blue: COLOR $FF0000'\n"
     "...); '+ P4 Quote' for a style added, '- C7 Old' for one removed. Under a\n"
     "colour style the font styles whose colours refer to it ('used by F3, F7'),\n"
     "and for those and for a changed font style the contrast of normal and\n"
     "active text before and after, and whether it crossed WCAG's AA level.\n"
     "Exit code 0 when the styles are equal, 1 when they differ, 2 for wrong\n"
     "arguments or a file that does not read.\n"
     "  --textconv   print FILE as UTF-8 text, one key a line under a '[C12] Name'\n"
     "               line, each key line led by its style ('C12 COLOR=$FF0000'),\n"
     "               for git diff's textconv; text that does not read as style\n"
     "               text is printed as it stands\n",
     false, {"--textconv"},
     [](const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err) {
         // diff takes its options apart from its operands, as --textconv is in the table and
         // parseArgs has sorted it out.
         return RunStyleDiff(p.options, p.operands, toolIO("diff", in, out, err));
     }},
    {"merge", "sorvak-style merge BASE OURS THEIRS [-o OUT]",
     "Usage: sorvak-style merge BASE OURS THEIRS [-o OUT]\n"
     "\n"
     "Merges the changes that OURS and THEIRS made to BASE, by style and key: a key\n"
     "changed on one side takes that side's value, one changed alike on both takes\n"
     "it once. A key changed differently on both sides, a style added at one number\n"
     "on both sides unlike, and a style deleted on one side and changed on the other\n"
     "are conflicts: each is reported on standard error ('C3 COLOR: ours $FF,\n"
     "theirs $FF00') and written between Git's conflict markers at the start of\n"
     "their lines ('<<<<<<< ours', '||||||| base', '=======', '>>>>>>> theirs').\n"
     "The merged style text, in the writer's layout, goes to OUT (rewritten\n"
     "atomically; it may be OURS, as for Git's merge driver) or standard output.\n"
     "Exit code 0 for a clean merge, 1 with conflicts (OUT is written all the\n"
     "same), 2 for wrong arguments, a file that does not read or cannot be written.\n",
     true, {},
     [](const Parsed &p, QIODevice &in, QIODevice &out, QIODevice &err) {
         // "-o OUT" comes within the operands; the order is kept, so the output name still follows
         // its "-o".
         return RunStyleMerge(p.operands, toolIO("merge", in, out, err));
     }},
};

// Only for names that are known to be in the table: Q_UNREACHABLE makes a miss undefined
// behaviour, not an error. Whoever renames a command must change the names passed by its run
// function as well. A name from the command line is looked up in RunStyleTool, which has an answer
// for a miss.
const Command &commandNamed(const char *name)
{
    for (const Command &cmd : kCommands)
        if (qstrcmp(cmd.name, name) == 0)
            return cmd;
    Q_UNREACHABLE();
}

} // namespace

// args begins with the command, without the program's own name. Each path out of here gives an
// exit code and leaves the ending of the process to the caller.
int RunStyleTool(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err)
{
    if (args.isEmpty()) {
        err.write(kUsage);
        return kExitUsage;
    }
    const QString &name = args.first();
    // Must come before the test for a leading "-", which would call --help and -h unknown options;
    // the same goes for --version below.
    if (name == u"--help" || name == u"-h" || name == u"help") {
        out.write(kUsage);
        return kExitOk;
    }
    if (name == u"--version") {
        print(out, VersionLine(QStringLiteral("sorvak-style")));
        return kExitOk;
    }
    if (name.startsWith(u'-')) {
        print(err, QStringLiteral("sorvak-style: unknown option '%1'\nTry 'sorvak-style --help'.\n").arg(shown(name)));
        return kExitUsage;
    }
    // Compares with the whole name, so a shortened command is unknown.
    for (const Command &cmd : kCommands) {
        if (name != QLatin1String(cmd.name))
            continue;
        const Parsed p = parseArgs(args.mid(1), cmd.dashOperands, cmd.options);
        // Before the check of the options, so "lint --bogus --help" prints the help and succeeds.
        if (p.help) {
            print(out, QLatin1String(cmd.help));
            return kExitOk;
        }
        // Can strike only for commands without dashOperands, where parseArgs takes each dashed
        // argument for an option: "format -x" ends here. For the others an unlisted one is among
        // the operands and must be refused by the command itself.
        for (const QString &option : p.options)
            if (!knownOption(option, cmd.options))
                return usageError(err, cmd, QStringLiteral("unknown option '%1'").arg(option));
        return cmd.run(p, in, out, err);
    }
    // Reached when no row matched. The full list of commands follows the message, on the error
    // stream, so that standard output stays empty for a script.
    print(err, QStringLiteral("sorvak-style: unknown command '%1'\n").arg(shown(name)));
    err.write(kUsage);
    return kExitUsage;
}

} // namespace sorvak
