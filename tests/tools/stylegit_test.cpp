// sorvak-style diff and merge: the commands in process, then the program as
// Git's textconv and merge driver in a repository of its own.
#include "qtprinters.h"
#include "styletoolrun.h"
#include "tools/sorvak-style/stylecommands.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace sorvak {

namespace {
using Result = StyleToolResult;

// Runs the command inside the test process. `input` stands for standard input, which the tool
// reads only where an argument is "-". The Git tests below start the built program instead.
Result run(const QStringList &args, const QByteArray &input = {}) { return RunTool(args, input); }

QByteArray fileBytes(const QString &path) { return FileBytes(path); }

// Takes its text by value because QByteArray::replace changes it in place. Give it bare \n only: a
// \r\n already there would become \r\r\n.
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

class StyleFiles : public StyleToolFilesTest
{
};

// Windows-1250: a grey of 4.54:1 on white (one step lighter is 4.48:1,
// below AA's 4.5:1), white, and two font styles in them, one small, one large.
const QByteArray kBook = "[C0]\nSNAME=Sz\xfcrke\nCOLOR=$767676\n\n[C1]\nSNAME=Feh\xe9r\nCOLOR=$FFFFFF\n\n"
                         "[F3]\nSNAME=Norm\xe1l\nSIZE=12\nCOLOR=$FFFFFFFF\nREFCOLOR=$0\nBKCOLOR=$FFFFFFFE\n\n"
                         "[F7]\nSNAME=C\xedm\nSIZE=18\nCOLOR=$FFFFFFFF\nREFCOLOR=$0\nBKCOLOR=$FFFFFFFE\n";

// Makes a variant of a text by replacing bytes, so that a case shows only what differs from kBook.
QByteArray edited(QByteArray text, const QList<std::pair<QByteArray, QByteArray>> &edits)
{
    // The edits run in list order, each on the result of the one before, and replace every
    // occurrence. "SIZE=12" reaches F3 alone, since F7 has 18. A search text that does not occur
    // changes nothing and raises no failure.
    for (const auto &[from, to] : edits)
        text.replace(from, to);
    return text;
}
} // namespace

// Each kind of change as the command prints it: a key, a style added or
// removed, who uses a colour style, and the contrast of their text.
TEST_F(StyleFiles, diff_eachKindOfChange_table)
{
    // One step up in each channel takes the grey from 4.54:1 to 4.48:1, across the 4.5:1 that
    // small text needs. The table uses it both as the new file and as the old one.
    const QByteArray lighter = edited(kBook, {{"$767676", "$777777"}});
    // `old` and `now` are Windows-1250 bytes, `out` is UTF-8. In kBook $FFFFFFFF refers to C0 and
    // $FFFFFFFE to C1, so both font styles are grey on white, with black active text. Without C1
    // the background counts as black: the active text falls to 1.00:1 and the grey gets 21 / 4.54,
    // about 4.62:1. At size 18 text counts as large, for which AA asks 3:1, so 4.48:1 passes
    // there. Changes come in order of kind and number, not of the file: C6 stands last in its file
    // but is printed before P0.
    const struct {
        const char *name;
        QByteArray old, now;
        const char *out;
    } cases[] = {
        {"equal but for layout and notation", kBook,
         edited(kBook, {{"\n", "\r\n"}, {"SIZE=12", "size = 12"}, {"$FFFFFF\n", "white\n"}}), ""},
        {"a colour its users' small text falls below AA with", kBook, lighter,
         "C0 Sz\u00fcrke: COLOR $767676 \u2192 $777777\n"
         "  used by F3, F7\n"
         "  F3 Norm\u00e1l: normal text 4.54:1 \u2192 4.48:1, now below AA\n"
         "  F7 C\u00edm: normal text 4.54:1 \u2192 4.48:1\n"},
        {"and back over AA", lighter, kBook,
         "C0 Sz\u00fcrke: COLOR $777777 \u2192 $767676\n"
         "  used by F3, F7\n"
         "  F3 Norm\u00e1l: normal text 4.48:1 \u2192 4.54:1, now meets AA\n"
         "  F7 C\u00edm: normal text 4.48:1 \u2192 4.54:1\n"},
        {"a font style's contrast is told under its own change", kBook,
         edited(lighter, {{"SIZE=12", "SIZE=18"}}),
         "C0 Sz\u00fcrke: COLOR $767676 \u2192 $777777\n"
         "  used by F3, F7\n"
         "  F7 C\u00edm: normal text 4.54:1 \u2192 4.48:1\n"
         "F3 Norm\u00e1l: SIZE 12 \u2192 18\n"
         "  F3 Norm\u00e1l: normal text 4.54:1 \u2192 4.48:1\n"},
        {"large text meets AA at the same ratio", lighter, edited(lighter, {{"SIZE=12", "SIZE=18"}}),
         "F3 Norm\u00e1l: SIZE 12 \u2192 18\n"
         "  F3 Norm\u00e1l: normal text 4.48:1 \u2192 4.48:1, now meets AA\n"},
        {"a colour style removed while referred to", kBook,
         edited(kBook, {{"[C1]\nSNAME=Feh\xe9r\nCOLOR=$FFFFFF\n\n", ""}}),
         "- C1 Feh\u00e9r\n"
         "  used by F3, F7\n"
         "  F3 Norm\u00e1l: normal text 4.54:1 \u2192 4.62:1\n"
         "  F3 Norm\u00e1l: active text 21.00:1 \u2192 1.00:1, now below AA\n"
         "  F7 C\u00edm: normal text 4.54:1 \u2192 4.62:1\n"
         "  F7 C\u00edm: active text 21.00:1 \u2192 1.00:1, now below AA\n"},
        {"added, unnamed, an empty value, a paragraph style named by its number", "[C5]\n\n[P0]\nTABL=10\n",
         "[C5]\nSNAME=\xdaj\n\n[P0]\nTABL=\n\n[P4]\nSNAME=Id\xe9zet\n\n[C6]\n",
         "C5 \u00daj: SNAME '' \u2192 \u00daj\n+ C6\nP0 0: TABL 10 \u2192 ''\n+ P4 Id\u00e9zet\n"},
        {"control characters of a name escaped", "[C0]\nSNAME=a\x1b[2Jb\n", "[C0]\nSNAME=a\x1b[2Jb\nCOLOR=1\n",
         "C0 a\\x1b[2Jb: COLOR $0 \u2192 $1\n"},
    };
    // Each case writes the same two file names again, so the run must come right after the writes.
    for (const auto &c : cases) {
        const Result r = run({"diff", write("old.sty", c.old), write("new.sty", c.now)});
        EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8(c.out)) << c.name;
        // The expected exit code follows from the expected text: an empty `out` means no
        // differences and kExitOk, anything else kExitFailed.
        EXPECT_EQ(r.code, *c.out ? kExitFailed : kExitOk) << c.name;
        EXPECT_TRUE(r.err.isEmpty()) << c.name << ": " << r.err.constData();
    }
    // Standard input for either file.
    EXPECT_EQ(run({"diff", "-", write("same.sty", kBook)}, kBook).code, kExitOk);
}

// A file that does not read is trouble (2), as a wrong command line is: 1
// is the answer that the files differ.
TEST_F(StyleFiles, diff_readingErrorsAndWrongUse)
{
    const QString good = write("good.sty", kBook);
    // The number is on the second line, which is the ":2:" of the expected messages.
    const QString bad = write("bad.sty", "[F0]\nSIZE=big\n");
    // Readable text without a single section header. It must be refused, not taken for an empty
    // style file that differs in everything.
    const QString tex = write("tex.sty", "\\ProvidesPackage{x}\n\\endinput\n");
    const struct {
        QStringList args;
        QString err;
    } cases[] = {
        {{"diff", good, bad}, bad + ":2: SIZE: 'big' is not a valid integer value\n"},
        {{"diff", bad, good}, bad + ":2: SIZE: 'big' is not a valid integer value\n"},
        {{"diff", tex, good}, tex + ": no style sections; 2 lines ignored\n"},
        {{"diff", good, dir.filePath("gone.sty")}, dir.filePath("gone.sty") + ": cannot read"},
    };
    // Standard output must stay empty, so that no partial diff is taken for an answer. Only the
    // start of the error is compared, which leaves open what follows "cannot read".
    for (const auto &c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, kExitUsage) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(r.out.isEmpty()) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(r.err.startsWith(c.err.toUtf8())) << r.err.constData();
    }
    // Too few files, too many, an unknown option, and --textconv with no file or two. "-" twice is
    // wrong because one standard input cannot supply both files.
    const QStringList wrong[] = {
        {"diff"}, {"diff", good}, {"diff", good, good, good}, {"diff", "-", "-"}, {"diff", "-x", good, good},
        {"diff", "--textconv"}, {"diff", "--textconv", good, good},
    };
    for (const QStringList &args : wrong) {
        const Result r = run(args);
        EXPECT_EQ(r.code, kExitUsage) << qPrintable(args.join(' '));
        EXPECT_TRUE(r.err.contains("Usage: sorvak-style diff")) << qPrintable(args.join(' '));
    }
    for (const char *command : {"diff", "merge"}) {
        const Result help = run({command, "--help"});
        EXPECT_EQ(help.code, kExitOk);
        EXPECT_TRUE(help.out.startsWith(QByteArray("Usage: sorvak-style ") + command)) << command;
        // The line break and two spaces before the name, and the space after it, match an entry in
        // the list of commands and not a mention within a sentence.
        EXPECT_TRUE(run({"--help"}).out.contains(QByteArray("\n  ") + command + ' ')) << command;
    }
}

// textconv: UTF-8, one key a line under its style's header; text that does
// not read as style text as it stands, so that Git's diff goes on.
TEST_F(StyleFiles, textconv_oneKeyALine_orTheTextAsItStands)
{
    // The input has its styles out of order, keys in lower case, a colour by name and an escape
    // character in a name, all of which the output has to level out.
    Result r = run({"diff", "--textconv", write("a.sty", "[P2]\nFONT=3\n\n[c0]\nsname=K\x1b[1m\xe9k\ncolor=blue\n")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_TRUE(r.err.isEmpty());
    // C0 moves before P2, and keys that P2 lacks appear with their defaults, so a default written
    // out in one version and left out in the other makes no difference. Blue becomes $FF0000
    // because red is the low byte. The unnamed P2 takes its number as its name.
    EXPECT_EQ(QString::fromUtf8(r.out),
              QString::fromUtf8("[C0] K\\x1b[1m\u00e9k\nC0 SNAME=K\\x1b[1m\u00e9k\nC0 COLOR=$FF0000\n\n"
                                "[P2] 2\nP2 SNAME=2\nP2 FONT=3\nP2 ALIGN=LEFT\nP2 LINEGAP=0\nP2 CHARGAP=1\n"
                                "P2 SPBEFORE=0\nP2 SPAFTER=0\nP2 MARGLEFT=0\nP2 MARGRIGHT=0\nP2 FIRSTLEFT=10\n"
                                "P2 TABL=\n\n"));
    // A colour style without a name keeps it empty, and its header shows the number alone, unlike
    // the paragraph style above.
    EXPECT_EQ(run({"diff", "--textconv", write("b.sty", "[C3]\n")}).out, "[C3]\nC3 SNAME=\nC3 COLOR=$0\n\n");

    // SIZE cannot be read as a number, so the text comes back in its own layout instead of one key
    // a line. It is still turned into UTF-8 with \n line ends, and the escape character is still
    // written out as \x1b.
    const QString bad = write("bad.sty", "[C0]\r\nSNAME=\xe1\r\n\r\n[F0]\r\nSIZE=b\x1bg\r\n");
    r = run({"diff", "--textconv", bad});
    // Success in spite of the error on standard error: Git gives up a diff when its textconv
    // fails.
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8("[C0]\nSNAME=\u00e1\n\n[F0]\nSIZE=b\\x1bg\n"));
    EXPECT_EQ(r.err, (bad + ":5: SIZE: 'b\\x1bg' is not a valid integer value\n").toUtf8());

    // Text without style sections passes through with no message here, while a diff of two files
    // reports it as an error.
    r = run({"diff", "--textconv", write("tex.sty", "\\ProvidesPackage{x}\n")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(r.out, "\\ProvidesPackage{x}\n");
    EXPECT_TRUE(r.err.isEmpty());

    // With no text to pass on the command does fail, and with kExitFailed, where a diff of two
    // files gives kExitUsage for a file it cannot read.
    r = run({"diff", "--textconv", dir.filePath("gone.sty")});
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith((dir.filePath("gone.sty") + ": cannot read").toUtf8())) << r.err.constData();
}

// The command: where the text goes, what standard error reports, exit codes.
TEST_F(StyleFiles, merge_cleanIntoOurs_conflictsReported)
{
    // The first line belongs to no style. A merge writes styles only, so this line is lost and
    // standard error has to say so.
    const QByteArray base = "; the book\n[C0]\nSNAME=Ink\nCOLOR=$1\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n";
    const QString basePath = write("base.sty", base);
    const QString ours = write("ours.sty", "[C0]\nSNAME=Black\nCOLOR=$1\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n");
    const QString theirs = write("theirs.sty", "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n");
    // The output is also an input, as in the merge driver, so ours must be read before it is
    // written. Only ours changes the name of C0 and only theirs its colour, so both changes are
    // taken.
    Result r = run({"merge", basePath, ours, theirs, "-o", ours});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, (basePath + ": 1 line outside the style sections dropped\n").toUtf8());
    // The result has \r\n line ends and an empty line after each style, although the inputs have
    // neither.
    EXPECT_EQ(fileBytes(ours), crlf("[C0]\nSNAME=Black\nCOLOR=$2\n\n[C1]\nSNAME=Paper\nCOLOR=$FFFFFF\n\n"));
    // The three are base, ours and theirs. Hidden files are counted so that a temporary file with
    // a leading dot would show. A file written earlier in this test would change the number.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3); // no temporary file left

    // Conflicts of each kind, to standard output: a key, a style added
    // unlike, a style deleted on one side and changed on the other.
    const QString ours2 = write("ours2.sty", "[C0]\nSNAME=Ink\nCOLOR=$3\n\n[C1]\nSNAME=Card\nCOLOR=$FFFFFF\n\n"
                                             "[C4]\nSNAME=Red\nCOLOR=$FF\n");
    // C1 is left out here while ours2 renames it from Paper to Card, and C4, which the base does
    // not have, gets another colour than in ours2.
    const QString theirs2 = write("theirs2.sty", "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[C4]\nSNAME=Red\nCOLOR=$EE\n");
    r = run({"merge", basePath, ours2, theirs2});
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_EQ(r.err, (basePath + ": 1 line outside the style sections dropped\n"
                                 "C0 COLOR: ours $3, theirs $2\n"
                                 "C1 Card: deleted in theirs, changed in ours\n"
                                 "C4 COLOR: ours $FF, theirs $EE (added on both sides)\n")
                         .toUtf8());
    // Markers enclose just the key in dispute: the equal names of C0 and C4 stay outside. For C1
    // they enclose the whole style, with nothing on the side that deleted it and no base part. The
    // base part of C4 is there but empty, as the base has no C4.
    EXPECT_EQ(r.out, crlf("[C0]\nSNAME=Ink\n<<<<<<< ours\nCOLOR=$3\n||||||| base\nCOLOR=$1\n=======\nCOLOR=$2\n"
                          ">>>>>>> theirs\n\n<<<<<<< ours\n[C1]\nSNAME=Card\nCOLOR=$FFFFFF\n=======\n>>>>>>> theirs\n\n"
                          "[C4]\nSNAME=Red\n<<<<<<< ours\nCOLOR=$FF\n||||||| base\n=======\nCOLOR=$EE\n"
                          ">>>>>>> theirs\n\n"));
    // The same into a file: written with its markers all the same.
    const QString out = dir.filePath("out.sty");
    // The option may also stand before the files. The exit code still tells of conflicts, though
    // the file is written.
    EXPECT_EQ(run({"merge", "-o", out, basePath, ours2, theirs2}).code, kExitFailed);
    EXPECT_EQ(fileBytes(out), r.out);
}

TEST_F(StyleFiles, merge_troubleAndWrongUse_writeNothing)
{
    const QByteArray text = "[C0]\nCOLOR=$1\n";
    const QString a = write("a.sty", text), b = write("b.sty", text);
    const QString bad = write("bad.sty", "[C0]\nCOLOR=C\n\n[F0]\nSIZE=x\n");
    const QString tex = write("tex.sty", "\\ProvidesPackage{x}\n");
    const struct {
        QStringList args;
        QString err;
    } trouble[] = {
        {{"merge", a, bad, b, "-o", a}, bad + ":5: SIZE: 'x' is not a valid integer value\n"},
        {{"merge", tex, a, b, "-o", a}, tex + ": no style sections; 1 line ignored\n"},
        {{"merge", a, a, dir.filePath("gone.sty"), "-o", a}, dir.filePath("gone.sty") + ": cannot read"},
        {{"merge", a, a, b, "-o", dir.filePath("no/such/folder.sty")}, dir.filePath("no/such/folder.sty")},
    };
    // In the first three rows `a` is also the output, so a merge that wrote before it had read all
    // its inputs would show in the comparison at the end.
    for (const auto &c : trouble) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, kExitUsage) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(r.err.startsWith(c.err.toUtf8())) << r.err.constData();
        EXPECT_EQ(fileBytes(a), text);
    }
    // Two files, four files, -o without a name, -o twice, an unknown option, and standard input
    // asked for two files.
    const QStringList wrong[] = {
        {"merge", a, a},     {"merge", a, a, b, b},         {"merge", a, a, b, "-o"}, {"merge", "-o", a, "-o", b, a, a, b},
        {"merge", "-x", a, a, b}, {"merge", "-", "-", a},
    };
    for (const QStringList &args : wrong) {
        const Result r = run(args);
        EXPECT_EQ(r.code, kExitUsage) << qPrintable(args.join(' '));
        EXPECT_TRUE(r.err.contains("Usage: sorvak-style merge")) << qPrintable(args.join(' '));
        EXPECT_EQ(fileBytes(a), text);
    }
}

namespace {
// The build has to define the macro as a string literal, which QStringLiteral needs.
const QString kProgram = QStringLiteral(SORVAK_STYLE_PROGRAM);

// The lines a diff removes and adds, without the files' header lines.
QList<QByteArray> changedLines(const QByteArray &diff)
{
    QList<QByteArray> lines;
    // The header lines "--- a/..." and "+++ b/..." start like changed lines and are told apart by
    // their three signs. A changed line whose own text began with "--" or "++" would be left out
    // too; textconv lines begin with a style's number, such as "F3 ".
    for (const QByteArray &line : diff.split('\n'))
        if ((line.startsWith('-') && !line.startsWith("---")) || (line.startsWith('+') && !line.startsWith("+++")))
            lines << line;
    return lines;
}

// A repository of its own with the textconv and the merge driver in its
// configuration; no configuration of the user or the machine is read.
class GitRepo : public ::testing::Test
{
protected:
    // The work tree, a new one for each test, deleted with the fixture.
    QTemporaryDir dir;

    // The repository must exist before the settings, which go into its own configuration. The
    // branch is named because branches() checks out "main" whatever Git's default is. A fatal
    // failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(git({"init", "-q", "-b", "main"}).code, 0);
        // Git hands both commands to a shell, and the quotes keep a path with spaces in one piece.
        const QString program = u'\'' + kProgram + u'\'';
        // Commits need a name and an address, and no user configuration is read that could give
        // them. Git replaces %O, %A and %B with files of the base, ours and theirs and takes the
        // result from %A, hence the -o. The xfuncname pattern matches the header lines that
        // textconv prints, such as "[F3] Name", for use in hunk headers.
        const QStringList settings[] = {
            {"user.name", "Sorvak Test"},
            {"user.email", "test@sorvak.invalid"},
            {"commit.gpgsign", "false"},
            {"diff.sorvak.textconv", program + " diff --textconv"},
            {"diff.sorvak.xfuncname", "^\\[[CFP][0-9]+\\].*$"},
            {"merge.sorvak.name", "Sorvak style files, by style and key"},
            {"merge.sorvak.driver", program + " merge %O %A %B -o %A"},
        };
        for (const QStringList &setting : settings)
            ASSERT_EQ(git(QStringList{"config"} + setting).code, 0) << qPrintable(setting.join(' '));
        // Ties *.sty to the diff and merge settings named "sorvak"; without it Git would compare
        // and merge these files by lines. The first commit() takes this file in.
        write(".gitattributes", "*.sty diff=sorvak merge=sorvak\n");
    }

    // Gives -1 where Git did not start, finish or exit normally, so that this cannot pass for one
    // of Git's own exit codes.
    Result git(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // If the tests run under Git, say from a hook, these variables would point the commands at
        // the outer repository instead of this one.
        for (const char *name : {"GIT_DIR", "GIT_WORK_TREE", "GIT_INDEX_FILE", "GIT_CONFIG", "GIT_PAGER"})
            env.remove(QLatin1String(name));
        env.insert("GIT_CONFIG_NOSYSTEM", "1");
        env.insert("GIT_CONFIG_GLOBAL", "/dev/null");
        // The tests look for Git's English messages, such as "leftover conflict marker", which
        // another locale could translate.
        env.insert("LC_ALL", "C");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start("git", QStringList{"--no-pager"} + args);
        if (!p.waitForFinished(60000))
            return {-1, {}, "git did not finish"};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                p.readAllStandardError()};
    }

    // Replaces the file's contents. It returns nothing because ASSERT_TRUE needs a void function,
    // and a failure leaves only this function, not the test that called it. The file closes at the
    // end of the scope, so the bytes are on disk before Git reads them.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Needs a change since the last commit: Git exits with an error when there is nothing to
    // commit.
    void commit(const QString &message)
    {
        ASSERT_EQ(git({"add", "-A"}).code, 0);
        const Result r = git({"commit", "-q", "-m", message});
        ASSERT_EQ(r.code, 0) << r.err.constData();
    }

    // The base on main, ours on main, theirs on branch "theirs".
    void branches(const QByteArray &base, const QByteArray &ours, const QByteArray &theirs)
    {
        // The order makes the commit "base" the common ancestor: theirs branches off it, then
        // main, still at the base, gets ours. Both `ours` and `theirs` must differ from `base`, or
        // their commit fails. It ends on main, ready to merge "theirs".
        write("book.sty", base);
        commit("base");
        ASSERT_EQ(git({"checkout", "-q", "-b", "theirs"}).code, 0);
        write("book.sty", theirs);
        commit("theirs");
        ASSERT_EQ(git({"checkout", "-q", "main"}).code, 0);
        write("book.sty", ours);
        commit("ours");
    }
};
} // namespace

// Each side changes another key of one style, on neighbouring lines, which a
// merge of lines would take for a conflict: the driver merges the keys.
TEST_F(GitRepo, mergeOfDifferentKeys_isClean_inTheWritersLayout)
{
    branches("[C0]\nSNAME=Ink\nCOLOR=$1\n\n[F0]\nSIZE=12\nCOLOR=$FFFFFFFF\n",
             "[C0]\nSNAME=Black ink\nCOLOR=$1\n\n[F0]\nSIZE=12\nCOLOR=$FFFFFFFF\n",
             "[C0]\nSNAME=Ink\nCOLOR=$2\n\n[F0]\nSIZE=14\nCOLOR=$FFFFFFFF\n");
    // Without --no-edit Git could open an editor for the merge message.
    const Result r = git({"merge", "-q", "--no-edit", "theirs"});
    EXPECT_EQ(r.code, 0) << r.out.constData() << r.err.constData();
    QFile merged(dir.filePath("book.sty"));
    ASSERT_TRUE(merged.open(QIODevice::ReadOnly));
    // F0 had two keys, but a merged style is written with all of its keys, so the defaults, such
    // as Times New Roman, are part of what is expected.
    EXPECT_EQ(merged.readAll(), crlf("[C0]\nSNAME=Black ink\nCOLOR=$2\n\n"
                                     "[F0]\nSNAME=\nNAME=Times New Roman\nCHARSET=1\nSIZE=14\nCOLOR=$FFFFFFFF\n"
                                     "REFCOLOR=$FF0000\nSTYLE=[]\nREFSTYLE=[]\nBKCOLOR=$FFFFFF\nSHDWCOLOR=$808080\n"
                                     "SHDWOFFSX=0\nSHDWOFFSY=0\n\n"));
    // Nothing listed means that the merge was committed and the driver left no file behind in the
    // work tree.
    EXPECT_EQ(git({"status", "--porcelain"}).out, "");
}

// Both sides change one key: Git reports the conflict, the file holds the
// markers around the key's lines, and Git's own check finds them.
TEST_F(GitRepo, mergeOfOneKeyBothWays_leavesMarkers_andGitReportsTheConflict)
{
    // Already in the layout the merge writes, so the lines of the result differ from it only at
    // the conflict. "$1" occurs once, so each edit touches COLOR alone.
    const QByteArray base = crlf("[C0]\nSNAME=Ink\nCOLOR=$1\n\n");
    branches(base, edited(base, {{"$1", "$2"}}), edited(base, {{"$1", "$3"}}));
    const Result r = git({"merge", "--no-edit", "theirs"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains("CONFLICT (content): Merge conflict in book.sty")) << r.out.constData();
    // The driver's own report reaches the user through Git's standard error.
    EXPECT_TRUE(r.err.contains("C0 COLOR: ours $2, theirs $3")) << r.err.constData();
    QFile merged(dir.filePath("book.sty"));
    ASSERT_TRUE(merged.open(QIODevice::ReadOnly));
    EXPECT_EQ(merged.readAll(), crlf("[C0]\nSNAME=Ink\n<<<<<<< ours\nCOLOR=$2\n||||||| base\nCOLOR=$1\n=======\n"
                                     "COLOR=$3\n>>>>>>> theirs\n\n"));
    // UU is Git's mark for a path changed on both sides and not yet resolved.
    EXPECT_EQ(git({"status", "--porcelain"}).out, "UU book.sty\n");
    const Result check = git({"diff", "--check"});
    EXPECT_NE(check.code, 0);
    // --check also fails for whitespace errors, so the exit code alone would not show that the
    // markers were found.
    EXPECT_TRUE(check.out.contains("leftover conflict marker")) << check.out.constData();
}

// git diff through the textconv: the changed key with its style's number
// on the line and the style's name in the hunk's header, whatever the
// layout of the two versions; a version that does not read does not stop it.
TEST_F(GitRepo, diffWithTextconv_showsTheChangedKeyWithItsStyle)
{
    write("book.sty", "[C0]\nSNAME=Ink\nCOLOR=$1\n\n[F3]\nSNAME=Norm\xe1l\nSIZE=12\n");
    commit("first");
    // Other line ends, lower-case keys and another key order, none of which may show in the diff.
    // The one real change is the added shdwoffsy.
    write("book.sty", crlf("[c0]\ncolor=$1\nsname=Ink\n\n[f3]\nsname=Norm\xe1l\nsize=12\nshdwoffsy=2\n"));
    const Result r = git({"diff", "--no-color"});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // Git takes a hunk's header from a matching line above the hunk. SHDWOFFSY is the last key of
    // its style, so "[F3]" lies beyond the three lines of context; had one of the first three keys
    // changed, it would be among them instead.
    EXPECT_TRUE(r.out.contains(" @@ [F3] Norm\xc3\xa1l\n")) << r.out.constData();
    // The old version does not have the key, so its side shows the default, 0.
    EXPECT_EQ(changedLines(r.out), QList<QByteArray>({"-F3 SHDWOFFSY=0", "+F3 SHDWOFFSY=2"})) << r.out.constData();

    write("book.sty", "[C0]\nSNAME=Ink\nCOLOR=oops\n\n[F3]\nSIZE=twelve\n");
    const Result broken = git({"diff", "--no-color"});
    EXPECT_EQ(broken.code, 0) << broken.err.constData();
    // The line has no "F3 " before its key, which shows that the text came through as it stands
    // and not one key a line.
    EXPECT_TRUE(broken.out.contains("\n+SIZE=twelve\n")) << broken.out.constData();
    EXPECT_TRUE(broken.err.contains("SIZE: 'twelve' is not a valid integer value")) << broken.err.constData();
}

} // namespace sorvak
