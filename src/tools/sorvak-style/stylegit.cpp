#include "tools/sorvak-style/stylegit.h"

#include "base/codec.h"
#include "base/lines.h"
#include "base/textfile.h"
#include "base/textutil.h"
#include "style/stylediff.h"
#include "style/stylemerge.h"
#include "tools/sorvak-style/stylecommands.h"
#include "tools/sorvak-style/stylelint.h"

#include <QSet>

#include <algorithm>

namespace sorvak {

namespace {
// Exit 1 is an answer of both commands (the files differ, the merge has
// conflicts); a file that does not read is trouble, as with diff(1).
constexpr int kExitTrouble = 2;

// Text without a single section is no style file (a TeX package, a note):
// comparing or merging it as one would say or keep nothing of it.
bool styleFile(const TStyleInput &input)
{
    return input.Sections.AnySection || input.Sections.IgnoredLines == 0;
}

QString noSections(const TStyleInput &input)
{
    const qsizetype n = input.Sections.IgnoredLines;
    return QStringLiteral("%1: no style sections; %2 %3 ignored\n")
        .arg(input.Name, QString::number(n), n == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
}

// A file for diff or merge: nothing when it did not read (reported).
std::optional<TStyleInput> readStyleFile(const QString &file, const TStyleToolIO &io)
{
    std::optional<TStyleInput> input = io.Read(file);
    if (!input || !input->Complete)
        return std::nullopt;
    if (!styleFile(*input)) {
        io.Print(io.Err, noSections(*input));
        return std::nullopt;
    }
    return input;
}

// A written value as the lines show it: an empty one as ''.
QString valueText(const QString &value) { return value.isEmpty() ? QStringLiteral("''") : value; }

QString label(const QString &id, const QString &name) { return name.isEmpty() ? id : id + u' ' + name; }

// --textconv: the file one key a line, each under its style's header with
// the style's name, and every key line led by its style's number, so that a
// changed line in Git's diff names its style. Text that does not read as
// style text shows as it stands.
int textconv(const QString &file, const TStyleToolIO &io)
{
    const std::optional<TStyleInput> input = io.Read(file);
    if (!input)
        return kExitFailed;
    if (!input->Complete || !styleFile(*input)) {
        // Git's diff stops at a textconv that fails: an unreadable version
        // in the history would end every log of the file.
        io.Print(io.Out, SplitLines(input->Text).join(u'\n') + u'\n');
        return kExitOk;
    }
    QString text;
    for (const TWrittenStyle &style : WrittenStyles(input->Lists)) {
        text += u'[' + style.Id() + u']' + (style.Name().isEmpty() ? QString() : u' ' + style.Name()) + u'\n';
        for (qsizetype k = 0; k < style.Keys.size(); ++k)
            text += style.Id() + u' ' + style.Keys[k] + u'=' + style.Values[k] + u'\n';
        text += u'\n';
    }
    io.Print(io.Out, text);
    return kExitOk;
}

// The change list as text. The contrast of a font style's text is told once:
// under the font style when it changed itself, else under the first changed
// colour style it refers to, with the whole file's colours before and after.
class TDiffText
{
public:
    TDiffText(const StyleLists &oldLists, const StyleLists &newLists, const std::vector<TStyleChange> &changes)
        : Old(oldLists), New(newLists), Changes(changes)
    {
        for (const TStyleChange &change : changes)
            if (change.Kind == u'F')
                Told.insert(change.Number);
    }

    QString Text()
    {
        QString text;
        for (const TStyleChange &change : Changes)
            text += Change(change);
        return text;
    }

private:
    // What the change does to font style n's normal and active text: a line
    // for each whose ratio changed or that crossed WCAG's AA level.
    QString Contrast(int n) const
    {
        const TFontRec *before = Old.FontList.at(n), *after = New.FontList.at(n);
        if (!before || !after)
            return QString();
        QString lines;
        for (const bool active : {false, true}) {
            const TTextContrast o = FontTextContrast(*before, active, Old.ColorList);
            const TTextContrast c = FontTextContrast(*after, active, New.ColorList);
            const bool wasMet = o.Ratio >= o.Least, isMet = c.Ratio >= c.Least;
            const QString from = QString::number(o.Ratio, 'f', 2), to = QString::number(c.Ratio, 'f', 2);
            if (from == to && wasMet == isMet)
                continue;
            lines += QStringLiteral("  %1: %2 text %3:1 → %4:1%5\n")
                         .arg(label(QStringLiteral("F%1").arg(n), after->SName),
                              active ? QStringLiteral("active") : QStringLiteral("normal"), from, to,
                              wasMet == isMet ? QString()
                              : isMet         ? QStringLiteral(", now meets AA")
                                              : QStringLiteral(", now below AA"));
        }
        return lines;
    }

    // A colour style's users in either file, and what its change does to them.
    QString Users(int n)
    {
        QList<int> users = FontsReferringTo(Old.FontList, n) + FontsReferringTo(New.FontList, n);
        std::sort(users.begin(), users.end());
        users.erase(std::unique(users.begin(), users.end()), users.end());
        if (users.isEmpty())
            return QString();
        QStringList names;
        for (int f : users)
            names << QStringLiteral("F%1").arg(f);
        QString lines = QStringLiteral("  used by %1\n").arg(names.join(QStringLiteral(", ")));
        for (int f : users) {
            if (!Told.contains(f))
                lines += Contrast(f);
            Told.insert(f);
        }
        return lines;
    }

    QString Change(const TStyleChange &change)
    {
        const QString style = label(change.Id(), change.Name);
        QString text;
        switch (change.What) {
        case TStyleChange::TWhat::Added: text = QStringLiteral("+ %1\n").arg(style); break;
        case TStyleChange::TWhat::Removed: text = QStringLiteral("- %1\n").arg(style); break;
        case TStyleChange::TWhat::Changed:
            for (const TStyleChange::TKey &key : change.Keys)
                text += QStringLiteral("%1: %2 %3 → %4\n").arg(style, key.Key, valueText(key.Old), valueText(key.New));
            if (change.Kind == u'F')
                text += Contrast(change.Number);
            break;
        }
        if (change.Kind == u'C')
            text += Users(change.Number);
        return text;
    }

    const StyleLists &Old, &New;
    const std::vector<TStyleChange> &Changes;
    // The font styles whose contrast is told, or will be under their own change.
    QSet<int> Told;
};
} // namespace

int RunStyleDiff(const QStringList &options, const QStringList &operands, const TStyleToolIO &io)
{
    if (options.contains(QStringLiteral("--textconv"))) {
        if (operands.size() != 1)
            return io.Usage(QStringLiteral("--textconv takes one file"));
        return textconv(operands.first(), io);
    }
    if (operands.size() != 2)
        return io.Usage(QStringLiteral("two files expected"));
    if (operands.count(QStringLiteral("-")) > 1)
        return io.Usage(QStringLiteral("standard input can be read only once"));
    const std::optional<TStyleInput> before = readStyleFile(operands[0], io);
    const std::optional<TStyleInput> after = before ? readStyleFile(operands[1], io) : std::nullopt;
    if (!after)
        return kExitTrouble;
    const std::vector<TStyleChange> changes = DiffStyles(before->Lists, after->Lists);
    io.Print(io.Out, TDiffText(before->Lists, after->Lists, changes).Text());
    return changes.empty() ? kExitOk : kExitFailed;
}

namespace {
QString sideText(const std::optional<QString> &value) { return value ? valueText(*value) : QString(); }

QString conflictText(const TMergeConflict &c)
{
    if (c.Key.isEmpty()) {
        const bool oursDeleted = !c.Ours;
        return QStringLiteral("%1: deleted in %2, changed in %3\n")
            .arg(label(c.Id(), oursDeleted ? *c.Theirs : *c.Ours),
                 oursDeleted ? QStringLiteral("ours") : QStringLiteral("theirs"),
                 oursDeleted ? QStringLiteral("theirs") : QStringLiteral("ours"));
    }
    return QStringLiteral("%1 %2: ours %3, theirs %4%5\n")
        .arg(c.Id(), c.Key, sideText(c.Ours), sideText(c.Theirs),
             c.Base ? QString() : QStringLiteral(" (added on both sides)"));
}
} // namespace

int RunStyleMerge(const QStringList &arguments, const TStyleToolIO &io)
{
    QStringList files;
    std::optional<QString> target;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == u"-o" || (arg.startsWith(u"-o") && arg.size() > 2)) {
            if (target)
                return io.Usage(QStringLiteral("-o given twice"));
            if (arg.size() > 2)
                target = arg.mid(2);
            else if (i + 1 < arguments.size())
                target = arguments[++i];
            else
                return io.Usage(QStringLiteral("-o needs a file"));
        } else if (arg.size() > 1 && arg.front() == u'-') {
            return io.Usage(QStringLiteral("unknown option '%1'").arg(arg));
        } else {
            files << arg;
        }
    }
    if (files.size() != 3)
        return io.Usage(QStringLiteral("three files expected: BASE OURS THEIRS"));
    if (files.count(QStringLiteral("-")) > 1)
        return io.Usage(QStringLiteral("standard input can be read only once"));

    // All three are read before anything is written: OUT may be OURS.
    std::optional<TStyleInput> inputs[3];
    for (int i = 0; i < 3; ++i)
        if (!(inputs[i] = readStyleFile(files[i], io)))
            return kExitTrouble;
    for (const std::optional<TStyleInput> &input : inputs)
        if (const qsizetype n = input->Sections.IgnoredLines)
            io.Print(io.Err, QStringLiteral("%1: %2 %3 outside the style sections dropped\n")
                                 .arg(input->Name, QString::number(n),
                                      n == 1 ? QStringLiteral("line") : QStringLiteral("lines")));

    const TMergeResult merged = MergeStyles(inputs[0]->Lists, inputs[1]->Lists, inputs[2]->Lists);
    QString report;
    for (const TMergeConflict &c : merged.Conflicts)
        report += conflictText(c);
    io.Print(io.Err, report);

    if (target && *target != u"-") {
        QString error;
        if (!SaveLinesAtomically(*target, merged.Lines, &error)) {
            // The message names the file: its name stays on the line.
            io.Print(io.Err, EscapeControls(error) + u'\n');
            return kExitTrouble;
        }
    } else if (const std::optional<QByteArray> bytes = EncodeCp1250(JoinLines(merged.Lines))) {
        io.Out.write(*bytes);
    } else { // cannot happen for text decoded from the code page, but never write it half
        io.Print(io.Err, QStringLiteral("the merged text holds characters outside the Windows-1250 code page\n"));
        return kExitTrouble;
    }
    return merged.Conflicts.empty() ? kExitOk : kExitFailed;
}

} // namespace sorvak
