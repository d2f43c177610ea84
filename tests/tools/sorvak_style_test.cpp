#include "qtprinters.h"
#include "stylespagecheck.h"
#include "styletoolrun.h"
#include "tools/sorvak-style/stylecommands.h"
#include "tools/sorvak-style/stylecss.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>

namespace sorvak {

namespace {
using Result = StyleToolResult;

// Shared by the fixture tests and the plain ones. With no input given, the command sees an empty
// standard input, which matters for commands that read it when no file is named.
Result run(const QStringList &args, const QByteArray &input = {}) { return RunTool(args, input); }

QByteArray fileBytes(const QString &path) { return FileBytes(path); }

// SORVAK_EXAMPLES_DIR has to be an ordinary string literal set by the build: it is joined with the
// file name by literal concatenation, which a variable would not allow.
const QString kExample = QStringLiteral(SORVAK_EXAMPLES_DIR "/example.sty");

// An own name for the base fixture, whose write() and dir the tests use for files. GoogleTest does
// not let TEST and TEST_F share one suite name, so the tests without files belong to other suites.
class StyleTool : public StyleToolFilesTest
{
};
} // namespace

// Two passes: the file by its name, then the result of that pass by standard input. The second one
// proves that format is idempotent, so repeated saving does not keep changing a file.
TEST_F(StyleTool, formatExample_givesWriterLayoutAndIsStable)
{
    // The example is in the writer's layout already: format gives its bytes.
    const Result first = run({"format", kExample});
    // Fatal on purpose: after a failed first pass, first.out would be no fair input for the second
    // one.
    ASSERT_EQ(first.code, kExitOk) << first.err.toStdString();
    EXPECT_EQ(first.out, fileBytes(kExample));
    EXPECT_TRUE(first.err.isEmpty());
    // Formatting the output again gives the same bytes.
    const Result second = run({"format", "-"}, first.out);
    EXPECT_EQ(second.code, kExitOk);
    EXPECT_EQ(second.out, first.out);
}

// Section letters and keys are matched without regard to case, and blanks before a key are
// skipped. The escapes xED and xE1 are single bytes of the file's 8-bit encoding, not UTF-8; each
// is followed by a letter that is no hexadecimal digit, else the compiler would take that letter
// into the escape.
TEST_F(StyleTool, formatOfLooseText_givesWriterLayout)
{
    // The example's styles written loosely: LF, other letter case, blanks,
    // keys in another order, defaults left out, a comment line.
    const QByteArray loose = "; example\n[c0]\ncolor = $ff\n sname=C\xEDmsor\n\n"
                             "[p0]\nSNAME=Alap\nALIGN=justify\nSPAFTER=6\n\n"
                             "[F0]\nSNAME=Norm\xE1l\nCHARSET=238\nSIZE=12\nREFSTYLE=[underline]\n";
    // No file argument at all: format then reads standard input, just as it does for a dash.
    const Result r = run({"format"}, loose);
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, fileBytes(kExample));
}

// The first letter of a section name picks the kind of style and the rest must be its number. So
// [Colors] is read as C followed by 'olors', and the error quotes that remainder. The header
// stands third in the file, after the comment and the blank line, hence the 3 in the message.
TEST_F(StyleTool, formatReaderError_printsNothingAndFails)
{
    const QString path = write("bad.sty", "; comment\n\n[Colors]\nSNAME=x\n");
    const Result r = run({"format", path});
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, (path + ":3: 'olors' is not a valid integer value\n").toUtf8());
}

TEST_F(StyleTool, formatInPlace_rewritesOrLeavesFileWhole)
{
    // The shortest visible rewrite: the name red becomes the number $FF, the left out SNAME is
    // written empty, and LF becomes CRLF, with a blank line closing the section.
    const QString path = write("a.sty", "[C0]\nCOLOR=red\n");
    const Result r = run({"format", "-i", path});
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(fileBytes(path), "[C0]\r\nSNAME=\r\nCOLOR=$FF\r\n\r\n");

    // The first section is good and only the second fails. A writer that saved sections as it read
    // them would have changed the file by then, so the test shows that reading has to finish
    // before anything is replaced.
    const QByteArray bad = "[C0]\nCOLOR=red\n\n[F0]\nSIZE=big\n";
    const QString badPath = write("b.sty", bad);
    EXPECT_EQ(run({"format", "-i", badPath}).code, kExitFailed);
    EXPECT_EQ(fileBytes(badPath), bad);
    // Hidden files are listed too, so a temporary file left behind by either the good or the
    // failed run would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.sty", "b.sty"}));
}

// format -i at the file's edge: a file of another kind, a link to one, a
// link another user planted, text outside the sections.
TEST_F(StyleTool, formatInPlace_neverEmptiesAFileOfAnotherKind_orWritesThroughAStrangersLink)
{
    // Plain text holds no style section, so writing back what was read would leave an empty file.
    // The command has to refuse instead.
    const QByteArray notes = "Shopping: bread\nCall Anna\n";
    const QString notesPath = write("notes.txt", notes);
    const QString link = dir.filePath("planted.sty");
    ASSERT_TRUE(QFile::link(notesPath, link));
    // Run once by the real name and once through the link. The message names the path as given,
    // but both rounds check the bytes of the one target.
    for (const QString &path : {notesPath, link}) {
        const Result r = run({"format", "-i", path});
        EXPECT_EQ(r.code, kExitFailed) << path.toStdString();
        EXPECT_EQ(r.err, (path + ": no style sections; 2 lines ignored; not rewritten\n").toUtf8());
        EXPECT_EQ(fileBytes(notesPath), notes);
    }

    // One stray line beside a real section is a milder case than no section at all: the file is
    // rewritten and the exit code stays good, but standard error tells that the line was lost.
    const QString commented = write("commented.sty", "kept by hand\n[C0]\nCOLOR=red\n");
    const Result r = run({"format", "-i", commented});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(r.err, (commented + ": 1 line outside the style sections dropped\n").toUtf8());
    EXPECT_EQ(fileBytes(commented), "[C0]\r\nSNAME=\r\nCOLOR=$FF\r\n\r\n");

    // The return ends the whole test as passed, so the part below is exercised only when the tests
    // run as root. Keep checks that need no root above it.
    if (geteuid() != 0)
        return;   // a link of another user needs root to make
    // In a folder anybody may write (as /tmp), a link of another user.
    const QString shared = dir.filePath("shared");
    // The folder needs mode 01777, writable by everybody and sticky, because that is where another
    // user could plant a link. The mode is set by chmod afterwards, since the process umask would
    // trim one given at creation.
    QDir().mkpath(shared);
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    ::chmod(shared.toLocal8Bit().constData(), 01777);
    const QByteArray style = "[C0]\nCOLOR=red\n";
    const QString victim = write("victim.sty", style);
    const QString strangers = shared + "/book.sty";
    // The victim belongs to the user running the tool, so its own permissions would not stop the
    // write. What has to stop it is the owner of the link.
    ASSERT_TRUE(QFile::link(victim, strangers));
    // lchown changes the link itself; chown would follow it and give away the victim file, and the
    // case would no longer be a stranger's link to one's own file.
    ASSERT_EQ(::lchown(strangers.toLocal8Bit().constData(), 65534, 65534), 0);
    const Result refused = run({"format", "-i", strangers});
    EXPECT_EQ(refused.code, kExitFailed);
    // The owner's name comes from the system's user table, so this expects user 65534 to be called
    // nobody there. The folder is root's because this process, which made it, runs as root.
    EXPECT_EQ(refused.err, (strangers + " is a link of another user (nobody) in a folder of root; a save does not "
                                        "write through it\n")
                               .toUtf8());
    EXPECT_EQ(fileBytes(victim), style);
}

// The name is taken as the bytes the command line gives, not as UTF-8.
TEST_F(StyleTool, program_nonUtf8Name_rewritesThatVeryFile)
{
    // The script changes into this folder first, so the tool gets a bare relative name and its
    // report, too, shows the name without a folder in front.
    const QByteArray folder = dir.path().toLocal8Bit();
    // The inner printf turns octal 351 into the byte E9, which is not valid UTF-8 before a dot.
    // The steps are joined with &&, so a failure in one of them makes the whole command fail. The
    // rewritten file is copied to an ASCII name, which the test can open without any question of
    // encoding, and the oddly named one is then removed.
    const QByteArray script = "cd '" + folder + "' && f=$(printf 'caf\\351.sty') && printf '[C0]\\nCOLOR=red\\n' >\"$f\" && '"
                              SORVAK_STYLE_PROGRAM "' format -i \"$f\" && '" SORVAK_STYLE_PROGRAM "' check \"$f\" >out.txt 2>&1"
                              " && cat \"$f\" >copy.txt && rm \"$f\"";
    // The script is passed to a second shell inside double quotes, so backslash, quote and dollar
    // need escaping to reach it unchanged; an unescaped $f would be expanded too early, by the
    // outer shell, where it is not set. Backslashes must be doubled first, or the ones added for
    // the quotes and dollars would be doubled as well.
    ASSERT_EQ(std::system(("sh -c \"" + QByteArray(script).replace("\\", "\\\\").replace("\"", "\\\"").replace("$", "\\$")
                           + "\"").constData()),
              0);
    EXPECT_EQ(fileBytes(dir.filePath("copy.txt")), "[C0]\r\nSNAME=\r\nCOLOR=$FF\r\n\r\n");
    // The report holds a backslash, an x and the two digits, not the raw byte: a byte that cannot
    // be decoded is shown as an escape, while the file opened is still the one with the raw byte
    // in its name.
    EXPECT_EQ(fileBytes(dir.filePath("out.txt")), "caf\\xe9.sty: ok (1 colour, 0 font, 0 paragraph styles)\n");
}

// The program itself, with a file size limit that makes writing the new
// text fail half way: the old file must stay as it was.
TEST_F(StyleTool, formatInPlace_failedWriteLeavesOldFileWhole)
{
    const QByteArray old = "[C0]\nCOLOR=red\n\n[C1]\nCOLOR=blue\n\n[C2]\nCOLOR=lime\n";
    const QString path = write("c.sty", old);
    QProcess process;
    // Runs in the child between fork and exec, so the limit binds the tool and not the test
    // process. Only async-signal-safe calls belong here: no allocation, no Qt, no logging.
    process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails with EFBIG instead of killing
        // Soft and hard limit in bytes, for each file the child writes. An ignored signal and a
        // resource limit both survive exec, which is why setting them here reaches the tool.
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(SORVAK_STYLE_PROGRAM, {"format", "-i", path});
    ASSERT_TRUE(process.waitForFinished(30000));
    // The exit code means something only after a normal exit; this also shows that the tool met
    // the failed write itself and was not killed by SIGXFSZ.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), kExitFailed);
    // The message still gets through, because the file size limit applies to regular files and not
    // to the pipe behind standard error.
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.startsWith(path + ": cannot write")) << qPrintable(err);
    EXPECT_EQ(fileBytes(path), old);
    // Looks for a half written temporary file left beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"c.sty"});
}

// The program started as a process, once with working output and once with output that cannot be
// written.
TEST_F(StyleTool, program_checksExampleAndReportsFullOutput)
{
    QProcess process;
    process.start(SORVAK_STYLE_PROGRAM, {"check", kExample});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), kExitOk);
    EXPECT_EQ(process.readAllStandardOutput(), (kExample + ": ok (1 colour, 1 font, 1 paragraph styles)\n").toUtf8());

    QProcess full;
    // On Linux each write to /dev/full fails with ENOSPC. Output may sit in a buffer until the
    // end, so the program has to notice a failing flush as well, or a truncated result would count
    // as success.
    full.setStandardOutputFile("/dev/full");
    full.start(SORVAK_STYLE_PROGRAM, {"format", kExample});
    ASSERT_TRUE(full.waitForFinished(30000));
    EXPECT_EQ(full.exitCode(), kExitFailed);
}

// One call with a good, a faulty and an unreadable file: a failure must not stop the files after
// it, and one failure is enough to fail the call. Good files are reported on standard output, the
// others on standard error.
TEST_F(StyleTool, check_reportsEachFile)
{
    // Numbers with gaps: C0 and C3 count as 2 colour styles, not as the 4 slots up to C3.
    const QString good = write("good.sty", "[C0]\n\n[C3]\n\n[F1]\n\n[P0]\n\n[P1]\n");
    // Only C0 is defined, so C1 is one past the end. The error points at the COLOR line, the
    // fourth, and not at the section header.
    const QString bad = write("bad.sty", "[C0]\n\n[F0]\nCOLOR=C1\n");
    const QString missing = dir.filePath("missing.sty");
    const Result r = run({"check", good, bad, missing});
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_EQ(r.out, (good + ": ok (2 colour, 1 font, 2 paragraph styles)\n").toUtf8());
    const QString err = QString::fromUtf8(r.err);
    EXPECT_TRUE(err.startsWith(bad + ":4: COLOR: 'C1' names a colour style beyond the defined ones\n")) << qPrintable(err);
    // The text after 'cannot read' is left unchecked.
    EXPECT_TRUE(err.contains(missing + ": cannot read")) << qPrintable(err);

    EXPECT_EQ(run({"check", good, kExample}).code, kExitOk);
    const Result stdinRun = run({"check", "-"}, "[P0]\n");
    EXPECT_EQ(stdinRun.out, "<stdin>: ok (0 colour, 0 font, 1 paragraph styles)\n");
}

// Each list is indexed by the style's number, and a number not in use gives null, so that a
// consumer can look up C2 as colors[2] without counting sections.
TEST_F(StyleTool, json_listsSlotsAndFields)
{
    // Defaults are tested by leaving keys out: F1 names no typeface or character set, and P0 has
    // no SNAME and no FIRSTLEFT.
    const Result r = run({"json"}, "[C0]\nSNAME=C\xEDmsor\nCOLOR=$FFFFFFFF\n\n[C2]\nCOLOR=$8000000F\n\n"
                                   "[F1]\nSIZE=12\nSTYLE=[BOLD,ITALIC]\n\n"
                                   "[P0]\nALIGN=RIGHT\nCHARGAP=0.1\nTABL=10 20\n\n[P1]\nCHARGAP=1.0000000000000002\n");
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(r.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const QJsonArray colors = root["colors"].toArray();
    // The size checks are fatal because the lines after them index the array, and QJsonArray
    // requires an index within range.
    ASSERT_EQ(colors.size(), 3);
    EXPECT_EQ(colors[0]["SName"].toString(), QString::fromUtf8("Címsor"));
    // Colours are printed as signed 32-bit numbers: $FFFFFFFF comes out as -1, and $8000000F below
    // as -2147483633.
    EXPECT_EQ(colors[0]["Color"].toInteger(), -1);
    EXPECT_TRUE(colors[1].isNull());
    EXPECT_EQ(colors[2]["Color"].toInteger(), qint32(0x8000000F));
    const QJsonArray fonts = root["fonts"].toArray();
    ASSERT_EQ(fonts.size(), 2);
    EXPECT_TRUE(fonts[0].isNull());
    const QJsonObject f = fonts[1].toObject();
    // QJsonObject returns its keys sorted, so this list has to stay alphabetical whatever order
    // the tool prints them in.
    EXPECT_EQ(f.keys(), QStringList({"BkColor", "Charset", "Color", "Height", "Name", "RefColor", "RefStyle",
                                     "SName", "ShdwColor", "ShdwOffsX", "ShdwOffsY", "Size", "Style"}));
    EXPECT_EQ(f["Size"].toInteger(), 12);
    // Points to pixels at 96 dots per inch, with the sign turned: 12 * 96 / 72 = 16, stored as
    // -16.
    EXPECT_EQ(f["Height"].toInteger(), -16);
    // A set of flags: BOLD adds 1 and ITALIC adds 2.
    EXPECT_EQ(f["Style"].toInteger(), 3);
    EXPECT_EQ(f["Charset"].toInteger(), 1);
    EXPECT_EQ(f["Name"].toString(), "Times New Roman");
    const QJsonArray pars = root["paragraphs"].toArray();
    ASSERT_EQ(pars.size(), 2);
    const QJsonObject p = pars[0].toObject();
    EXPECT_EQ(p.keys(), QStringList({"Align", "CharGap", "FirstLeft", "Font", "LineGap", "MargLeft", "MargRight",
                                     "SName", "SpAfter", "SpBefore", "Tabs"}));
    EXPECT_EQ(p["Align"].toInteger(), 2);
    EXPECT_EQ(p["SName"].toString(), "0");
    EXPECT_EQ(p["Tabs"].toString(), "10 20");
    EXPECT_EQ(p["FirstLeft"].toInteger(), 10);
    // CharGap with the digits that give the same double back.
    EXPECT_EQ(p["CharGap"].toDouble(), 0.1);
    // The value must be followed by a comma or a line end, so a longer spelling such as
    // 0.10000000000000001, which reads back as the same double, does not pass.
    EXPECT_TRUE(r.out.contains("0.1,") || r.out.contains("0.1\n")) << r.out.toStdString();
    // The next double above 1. Printing with 15 or 16 significant digits would give plain 1 back.
    EXPECT_EQ(pars[1]["CharGap"].toDouble(), 1.0000000000000002);
}

// Unlike format, which prints nothing after a reading error, json gives the styles read up to that
// point and still fails. A caller therefore has to look at the exit code and not only at whether
// there is output.
TEST_F(StyleTool, jsonOfFileWithError_printsWhatWasReadThenFails)
{
    const QString path = write("e.sty", "[C0]\nCOLOR=$5\n\n[C1]\nCOLOR=$6\n\n[F0]\nSIZE=12\n\n[F1]\nSHDWOFFSX=x\n");
    const Result r = run({"json", path});
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_EQ(r.err, (path + ":11: SHDWOFFSX: 'x' is not a valid integer value\n").toUtf8());
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    ASSERT_EQ(root["colors"].toArray().size(), 2);
    EXPECT_EQ(root["colors"][1]["Color"].toInteger(), 6);
    ASSERT_EQ(root["fonts"].toArray().size(), 1); // the section with the error is dropped
    EXPECT_EQ(root["fonts"][0]["Size"].toInteger(), 12);
    EXPECT_TRUE(root["paragraphs"].toArray().isEmpty());

    // With a file that cannot be read there is nothing to show, and the output is empty rather
    // than a JSON object with empty lists.
    EXPECT_EQ(run({"json", dir.filePath("missing.sty")}).out, "");
}

// Tab separated fields: the text, the stored value in hexadecimal and in decimal, how it is read,
// then RGB and HLS. The stored value has blue in the high byte, so #102030 becomes $302010. A
// reference to Cn is stored as -1 - n: C3 is -4, and -5 reads back as C4. The last reference is
// C31998 at -31999; -32000 is read as a system colour, although the text said C31999. For
// $7F0000FF the top byte does not change the RGB.
TEST_F(StyleTool, color_printsValueReadingRgbAndHls)
{
    struct Case {
        const char *text;
        const char *line;
    } cases[] = {
        {"#102030", "#102030\t$302010\t3153936\trgb\t16,32,48\t140,30,120\n"},
        {"red", "red\t$FF\t255\trgb\t255,0,0\t0,120,240\n"},
        {"C3", "C3\t$FFFFFFFC\t-4\tref C3\t0,0,0\t160,0,0\n"},
        {"-5", "-5\t$FFFFFFFB\t-5\tref C4\t0,0,0\t160,0,0\n"},
        {"$8000000F", "$8000000F\t$8000000F\t-2147483633\tsys 15\t192,192,192\t160,181,0\n"},
        {"C31998", "C31998\t$FFFF8301\t-31999\tref C31998\t0,128,128\t120,60,240\n"},
        {"C31999", "C31999\t$FFFF8300\t-32000\tsys 0\t192,192,192\t160,181,0\n"},
        {"$7F0000FF", "$7F0000FF\t$7F0000FF\t2130706687\trgb\t255,0,0\t0,120,240\n"},
        {"nothing", "nothing\t$0\t0\trgb\t0,0,0\t160,0,0\n"},
    };
    for (const Case &c : cases) {
        const Result r = run({"color", c.text});
        // Text that is no colour still shows what it reads as, and says so.
        const bool unknown = QByteArray(c.text) == "nothing";
        // A failing text does not suppress its result line: 'nothing' is still shown as value 0,
        // and only the exit code and the message tell it from a real black.
        EXPECT_EQ(r.code, unknown ? kExitFailed : kExitOk) << c.text;
        EXPECT_EQ(r.out, c.line) << c.text;
        EXPECT_EQ(r.err, unknown ? QByteArray("sorvak-style color: 'nothing' is no colour name, style reference or number\n")
                                 : QByteArray())
            << c.text;
    }
    // After the double dash, --help is a colour text like any other. It fails, yet blue behind it
    // is still printed.
    const Result two = run({"color", "--", "--help", "blue"});
    EXPECT_EQ(two.code, kExitFailed);
    EXPECT_EQ(two.out, "--help\t$0\t0\trgb\t0,0,0\t160,0,0\nblue\t$FF0000\t16711680\trgb\t0,0,255\t160,120,240\n");
}

// Two kinds of trouble are kept apart. What a stored colour cannot hold, alpha or a colour outside
// sRGB, is noted on standard error while the exit code stays good; text that does not parse gives
// value 0 and a failure. Short hexadecimal digits are doubled, so #abc is AA, BB, CC and is stored
// as $CCBBAA, and in #10203040 the last pair is the alpha.
TEST_F(StyleTool, color_cssTexts_sayWhatAStyleColourCannotKeepAndWhatIsWrong)
{
    struct Case {
        const char *text;
        const char *line;
        const char *err; // after "sorvak-style color: '<text>'"
        int code;
    } cases[] = {
        {"rgb(16 32 48)", "rgb(16 32 48)\t$302010\t3153936\trgb\t16,32,48\t140,30,120\n", "", kExitOk},
        {"#abc", "#abc\t$CCBBAA\t13417386\trgb\t170,187,204\t140,176,60\n", "", kExitOk},
        {"Canvas", "Canvas\t$80000005\t-2147483643\tsys 5\t255,255,255\t160,240,0\n", "", kExitOk},
        {"rgb(29 164 192 / 95%)", "rgb(29 164 192 / 95%)\t$C0A41D\t12624925\trgb\t29,164,192\t127,104,177\n",
         ": alpha dropped", kExitOk},
        {"transparent", "transparent\t$0\t0\trgb\t0,0,0\t160,0,0\n", ": alpha dropped", kExitOk},
        {"#10203040", "#10203040\t$302010\t3153936\trgb\t16,32,48\t140,30,120\n", ": alpha dropped", kExitOk},
        {"color(display-p3 1 0 0)", "color(display-p3 1 0 0)\t$C0BFF\t789503\trgb\t255,11,12\t0,125,240\n",
         ": outside sRGB, mapped into it", kExitOk},
        {"oklch(0.5 0.4 270 / 50%)", "oklch(0.5 0.4 270 / 50%)\t$FF2534\t16721204\trgb\t52,37,255\t163,137,240\n",
         ": alpha dropped; outside sRGB, mapped into it", kExitOk},
        {"rgb(1 2)", "rgb(1 2)\t$0\t0\trgb\t0,0,0\t160,0,0\n", " is no colour: rgb(): the blue component is missing",
         kExitFailed},
        {"#GG0000", "#GG0000\t$0\t0\trgb\t0,0,0\t160,0,0\n",
         " is no colour: '#GG0000' holds 'G', which is no hexadecimal digit", kExitFailed},
        {"rgb(1 2 \x1b)", "rgb(1 2 \\x1b)\t$0\t0\trgb\t0,0,0\t160,0,0\n", " is no colour: rgb(): '\\x1b' is no component",
         kExitFailed},
    };
    for (const Case &c : cases) {
        const Result r = run({"color", c.text});
        EXPECT_EQ(r.code, c.code) << c.text;
        EXPECT_EQ(r.out, c.line) << c.text;
        // An empty err in the table means that nothing at all may be printed. The ESC of the last
        // case has to be replaced here as well, since the tool quotes it as a visible escape.
        const QByteArray err = *c.err ? "sorvak-style color: '" + QString::fromUtf8(c.text).toUtf8().replace("\x1b", "\\x1b")
                                            + "'" + c.err + "\n"
                                      : QByteArray();
        EXPECT_EQ(r.err, err) << c.text;
    }
}

// The arguments are hue, lightness and saturation, each from 0 to 240. Hue 240 closes the circle
// and gives the same red as 0, lightness 240 is white whatever the hue, and $A0 shows that
// hexadecimal is read too.
TEST_F(StyleTool, hls_printsRgb)
{
    EXPECT_EQ(run({"hls", "200", "130", "100"}).out, "187,89,187\n");
    EXPECT_EQ(run({"hls", "240", "120", "240"}).out, "255,0,0\n");
    EXPECT_EQ(run({"hls", "$A0", "240", "0"}).out, "255,255,255\n");
}

// Wrong use has its own exit code, apart from a failure in the input, and leaves standard output
// empty so that a pipe gets no usage text. Among the cases: standard input named twice, rewriting
// standard input in place, a second file for commands that take one, and 241, one above the HLS
// range.
TEST_F(StyleTool, wrongArguments_exitTwoWithUsage)
{
    const QStringList cases[] = {
        {},
        {"frobnicate"},
        {"check"},
        {"check", "-x", kExample},
        {"check", "-", "-"},
        {"format", "-i"},
        {"format", "-i", "-"},
        {"format", "-x", kExample},
        {"format", kExample, kExample},
        {"json", kExample, kExample},
        {"json", "--pretty"},
        {"color"},
        {"hls", "1", "2"},
        {"hls", "1", "2", "3", "4"},
        {"hls", "241", "0", "0"},
        {"hls", "-1", "0", "0"},
        {"hls", "x", "0", "0"},
    };
    for (const QStringList &args : cases) {
        const Result r = run(args);
        EXPECT_EQ(r.code, kExitUsage) << qPrintable(args.join(' '));
        EXPECT_TRUE(r.out.isEmpty()) << qPrintable(args.join(' '));
        EXPECT_TRUE(r.err.contains("Usage: sorvak-style")) << qPrintable(args.join(' '));
    }
}

// Help that was asked for goes to standard output with a good exit code, the opposite of the usage
// text after wrong arguments.
TEST_F(StyleTool, help_forProgramAndEachCommand)
{
    const Result top = run({"--help"});
    EXPECT_EQ(top.code, kExitOk);
    EXPECT_TRUE(top.out.startsWith("Usage: sorvak-style COMMAND"));
    for (const char *command : {"check", "format", "json", "color", "hls"}) {
        const Result r = run({command, "--help"});
        EXPECT_EQ(r.code, kExitOk) << command;
        EXPECT_TRUE(r.out.startsWith(QByteArray("Usage: sorvak-style ") + command)) << command;
        EXPECT_TRUE(r.err.isEmpty()) << command;
    }
}

} // namespace sorvak

namespace sorvak {

// One small style text for each check, read from standard input; the
// findings as printed, or none.
TEST(StyleLint, eachCheck_table)
{
    // Contrast is measured on resolved colours: $FFFFFFFF is -1, so C0. Text needs 4.5:1, but 3:1
    // from 18 points, or from 14 points in bold; grey #808080 on white has 3.95:1, so it passes as
    // large text and fails at 14 points plain.
    const struct {
        const char *name;
        // Numbers above 100 are accepted if a reference reaches them: $FFFFFF69 is -151, which
        // names C150. F120 is reached from P101 and not reported, while P101 itself is.
        const char *text;
        // A finding carries the position of the style's header, not of the key at fault. Of two
        // equal names, compared without regard to case, only the later style is reported and the
        // message points back to the first.
        const char *findings;
    } cases[] = {
        {"readable styles", "[C0]\nSNAME=Ink\nCOLOR=$0\n\n[F0]\nCOLOR=$FFFFFFFF\nBKCOLOR=$FFFFFF\nREFCOLOR=$800000\n\n[P0]\nFONT=0\nTABL=10,20\n",
         ""},
        {"low contrast, normal and active", "[F0]\nSIZE=12\nCOLOR=$C0C0C0\nREFCOLOR=$E0E0E0\nBKCOLOR=$FFFFFF\n",
         "<stdin>:1: F0: the normal text #C0C0C0 on #FFFFFF has a contrast of 1.82:1, below 4.5:1\n"
         "<stdin>:1: F0: the active text #E0E0E0 on #FFFFFF has a contrast of 1.32:1, below 4.5:1\n"},
        {"large text needs 3:1 only", "[F0]\nSIZE=18\nCOLOR=$808080\nREFCOLOR=$0\nBKCOLOR=$FFFFFF\n", ""},
        {"14 pt bold is large", "[F0]\nSIZE=14\nSTYLE=[BOLD]\nREFSTYLE=[BOLD]\nCOLOR=$808080\nREFCOLOR=$0\n", ""},
        {"14 pt plain is not", "[F0]\nSIZE=14\nCOLOR=$808080\nREFCOLOR=$0\n",
         "<stdin>:1: F0: the normal text #808080 on #FFFFFF has a contrast of 3.95:1, below 4.5:1\n"},
        {"references resolved as painted", "[C0]\nCOLOR=$FFFFFF\n\n[F0]\nCOLOR=$FFFFFFFF\nBKCOLOR=$80000005\n",
         "<stdin>:4: F0: the normal text #FFFFFF on #FFFFFF has a contrast of 1.00:1, below 4.5:1\n"},
        {"shadow of the text's colour", "[F0]\nCOLOR=$0\nSHDWCOLOR=$0\nSHDWOFFSX=1\n",
         "<stdin>:1: F0: the shadow has the text's own colour #000000\n"},
        {"shadow offset beyond the line", "[F0]\nSIZE=9\nSHDWOFFSY=13\n",
         "<stdin>:1: F0: the shadow's offset 0,13 leaves the line (the text is 12 pixels high)\n"},
        {"missing colour style", "[C0]\n\n[F0]\nCOLOR=$FFFFFF\nREFCOLOR=$FFFFFF\nBKCOLOR=$FFFFFFFD\n",
         "<stdin>:3: F0: BKCOLOR refers to colour style C2, which does not exist\n"},
        {"missing font style", "[F0]\n\n[P1]\nFONT=4\n", "<stdin>:3: P1: FONT names font style F4, which does not exist\n"},
        {"beyond the editor, unreached", "[C150]\n\n[F0]\n\n[F120]\n\n[P101]\nFONT=120\n",
         "<stdin>:1: C150: the editor shows numbers 0 to 100 only, and no reference reaches C150\n"
         "<stdin>:7: P101: the editor shows numbers 0 to 100 only, and no reference reaches P101\n"},
        {"beyond the editor, reached", "[C150]\n\n[F0]\nCOLOR=$FFFFFF69\n", ""},
        {"one name twice", "[C0]\nSNAME=Ink\n\n[C1]\nSNAME=ink\n\n[F0]\nSNAME=Body\n\n[F1]\nSNAME=Body\n",
         "<stdin>:4: C1: the name 'ink' is C0's too\n<stdin>:10: F1: the name 'Body' is F0's too\n"},
        {"tabs not increasing", "[F0]\n\n[P0]\nTABL=40,30\n\n[P1]\nTABL=10,x\n",
         "<stdin>:3: P0: the tab list '40,30' does not read as increasing numbers\n"
         "<stdin>:6: P1: the tab list '10,x' does not read as increasing numbers\n"},
    };
    for (const auto &c : cases) {
        const Result r = run({"lint", "-"}, c.text);
        EXPECT_EQ(r.out, QByteArray(c.findings)) << c.name;
        // Lint fails on findings even when the file was read without error, so a script can rely
        // on the exit code alone.
        EXPECT_EQ(r.code, *c.findings ? kExitFailed : kExitOk) << c.name;
        EXPECT_TRUE(r.err.isEmpty()) << c.name << ": " << r.err.constData();
    }
}

TEST(StyleLint, jsonFindings_readingErrorAndWrongUse)
{
    // The font list has only F0, so FONT=4 leads nowhere. The same finding as in the table above,
    // but with its parts in separate fields.
    const Result r = run({"lint", "--json", "-"}, "[F0]\n\n[P0]\nFONT=4\n");
    EXPECT_EQ(r.code, kExitFailed);
    const QJsonArray findings = QJsonDocument::fromJson(r.out).array();
    ASSERT_EQ(findings.size(), 1);
    EXPECT_EQ(findings[0]["file"].toString(), QStringLiteral("<stdin>"));
    EXPECT_EQ(findings[0]["line"].toInt(), 3);
    EXPECT_EQ(findings[0]["style"].toString(), QStringLiteral("P0"));
    EXPECT_EQ(findings[0]["check"].toString(), QStringLiteral("missing-reference"));
    // No findings still make a valid JSON document, an empty array.
    EXPECT_EQ(run({"lint", "--json", "-"}, "[C0]\n").out.trimmed(), "[\n]");
    // A text that does not parse is no finding: the error goes to standard error in the form check
    // uses.
    const Result bad = run({"lint", "-"}, "[F0]\nSIZE=x\n");
    EXPECT_EQ(bad.code, kExitFailed);
    EXPECT_EQ(bad.err, "<stdin>:2: SIZE: 'x' is not a valid integer value\n");
    EXPECT_EQ(run({"lint"}).code, kExitUsage);
    EXPECT_EQ(run({"lint", "--bogus", "-"}).code, kExitUsage);
    EXPECT_EQ(run({"lint", SORVAK_EXAMPLES_DIR "/example.sty"}).code, kExitOk);
}

} // namespace sorvak

namespace sorvak {

// The CSS of small style texts: what each declaration becomes.
TEST(StyleCss, declarationsOfEachKind_table)
{
    // The references count down from -1: $FFFFFFFE is -2, so C1, and $FFFFFFF0 is -16, so C15,
    // which is not defined here. FJUSTIFY needs two declarations, because text-align: justify
    // alone leaves the last line of a paragraph unstretched.
    const QByteArray text = "[C0]\nCOLOR=$0000FF\n\n[C1]\nCOLOR=$8000000F\n\n"
                            "[F0]\nNAME=Courier New\nSIZE=10\nSTYLE=[ITALIC,STRIKEOUT]\nCOLOR=$FFFFFFFF\n"
                            "BKCOLOR=$80000005\nREFCOLOR=$FFFFFFF0\nSHDWCOLOR=$FFFFFFFE\nSHDWOFFSX=2\nSHDWOFFSY=-1\n\n"
                            "[P0]\nFONT=0\nALIGN=FJUSTIFY\nSPBEFORE=4\nSPAFTER=8\nMARGLEFT=12\nMARGRIGHT=0\nFIRSTLEFT=-6\n";
    const Result px = run({"css", "-"}, text);
    ASSERT_EQ(px.code, kExitOk) << px.err.constData();
    const QString css = QString::fromUtf8(px.out);
    // Each part is only looked for somewhere in the sheet; the order of the rules and the selector
    // around a declaration are not checked.
    for (const char *part : {
             "--sorvak-c0: #ff0000;",                                    // $BBGGRR to web order
             "--sorvak-c1: #c0c0c0;",                                    // a style holding a system colour, resolved
             "font-family: \"Courier New\", monospace;",
             "font-size: 10pt;", "font-style: italic;", "text-decoration: line-through;",
             "color: var(--sorvak-c0);",                                 // a reference stays one
             "background-color: Canvas;",                                // the window colour's keyword
             "text-shadow: 2px -1px 0 var(--sorvak-c1);",
             ".sorvak-f0 a, .sorvak-f0 .active {",
             "color: #000000;",                                          // a reference to no style: black, as painted
             "text-align: justify;", "text-align-last: justify;",
             "margin: 4px 0 8px 12px;", "text-indent: -6px;"}) {
        EXPECT_TRUE(css.contains(QLatin1String(part))) << part;
    }
    // Lengths stored in pixels are multiplied by 3/4: 4, 8 and 12 pixels become 3, 6 and 9 points,
    // and the shadow's 2 and -1 become 1.5 and -0.75. The font size is in points already and must
    // stay 10pt in both units.
    const QString pt = QString::fromUtf8(run({"css", "--unit=pt", "-"}, text).out);
    EXPECT_TRUE(pt.contains(QStringLiteral("margin: 3pt 0 6pt 9pt;"))) << pt.toStdString();
    EXPECT_TRUE(pt.contains(QStringLiteral("text-shadow: 1.5pt -0.75pt 0 var(--sorvak-c1);")));
    EXPECT_TRUE(pt.contains(QStringLiteral("font-size: 10pt;")));
    EXPECT_EQ(run({"css", "--unit=em", "-"}, text).code, kExitUsage);
    EXPECT_EQ(run({"css", "a.sty", "b.sty"}).code, kExitUsage);
}

// The page holds its CSS and every style, and a style's findings beside it.
TEST(StyleHtml, selfContainedPage_everyStyleWithItsFindings)
{
    // One text with a name that needs escaping, a font of low contrast and a paragraph naming a
    // missing font, so that both levels of finding appear.
    const Result r = run({"html", "-"}, "[C0]\nSNAME=Piros <1>\nCOLOR=$FF\n\n[F0]\nCOLOR=$C0C0C0\n\n[P0]\nFONT=3\n");
    // Unlike lint, html succeeds in spite of findings: they are part of the page.
    ASSERT_EQ(r.code, kExitOk);
    const QString page = QString::fromUtf8(r.out);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));
    EXPECT_TRUE(page.contains(QStringLiteral("--sorvak-c0: #ff0000;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<link"))) << "no outside files";
    EXPECT_TRUE(page.contains(QStringLiteral("Piros &lt;1&gt;")));
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=\"style font\" id=\"F0\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p class=\"sample sorvak-f0 paper\">Normál és <a>aktív</a> szöveg – "
                                             "Árvíztűrő tükörfúrógép</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=\"style paragraph\" id=\"P0\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p class=\"sample sorvak-p0\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li class=\"finding warning contrast\"><span class=\"level\">"
                                             "figyelmeztetés</span> the normal text #C0C0C0")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li class=\"finding error missing-reference\"><span class=\"level\">"
                                             "hiba</span> FONT names font style F3")));
}

} // namespace sorvak

namespace sorvak {

// Every font name in the CSS string of its font-family: a hexadecimal escape
// for each character that could end the string, the rule or the page's
// style element (a newline or carriage return comes from records only: the
// reader splits lines there).
TEST(StyleEscapes, cssStringOfFontName_table)
{
    const struct {
        // A QString rather than a C string, because one name begins with a NUL. That one is built
        // with an explicit length of 3; without it the conversion would stop at once and give an
        // empty name.
        QString name;
        // The blank after each escape belongs to the escape and ends it. In a<b the b is itself a
        // hexadecimal digit: without the blank, the escape for the less-than sign would run on as
        // 3cb and name another character.
        const char *family;
    } cases[] = {
        {QStringLiteral("</style><script>alert(1)</script>"),
         "\"\\3c /style\\3e \\3c script\\3e alert(1)\\3c /script\\3e \", sans-serif"},
        {QStringLiteral("Say \"hi\""), "\"Say \\22 hi\\22 \", sans-serif"},
        {QStringLiteral("It's"), "\"It\\27 s\", sans-serif"},
        {QStringLiteral("back\\slash"), "\"back\\5c slash\", sans-serif"},
        {QStringLiteral("A\f}body { background-color: red }"), "\"A\\c }body { background-color: red }\", sans-serif"},
        {QStringLiteral("A\n}body{}"), "\"A\\a }body{}\", sans-serif"},
        {QStringLiteral("A\r\tB"), "\"A\\d \\9 B\", sans-serif"},
        {QStringLiteral("a<b & c>d"), "\"a\\3c b \\26  c\\3e d\", sans-serif"},
        {QString::fromLatin1("\0\x1b\x7f", 3) + QChar(0x85) + QChar(0x9f), "\"\\0 \\1b \\7f \\85 \\9f \", sans-serif"},
        // What cannot end anything stays as it is.
        {QString::fromUtf8("Times New Roman {;:}/*"), "\"Times New Roman {;:}/*\", serif"},
        {QString::fromUtf8("Lőrinc Sans\u00a0€"), "\"Lőrinc Sans\u00a0€\", sans-serif"},
    };
    for (const auto &c : cases) {
        // The record is built by hand, past the reader, so that names can hold characters no style
        // file could deliver. Fresh lists for each case keep F0 the only style.
        StyleLists lists;
        auto font = std::make_unique<TFontRec>();
        font->Name = c.name;
        lists.FontList.place(0, std::move(font));
        const QString css = StylesToCss(lists, TCssUnit::Px);
        // Matching from the property name to the semicolon proves that the string was closed and
        // the generic family follows it.
        const QString expected = QStringLiteral("font-family: ") + QString::fromUtf8(c.family) + u';';
        EXPECT_TRUE(css.contains(expected)) << c.name.toStdString() << "\n" << css.toStdString();
    }
}

// Style text in the page: escaped for the place it stands in, the page
// holding nothing but its own elements.
TEST(StyleEscapes, htmlOfHostileStyleText_staysThePagesOwn)
{
    // Markup is put into each place where style text reaches the page: a style name, a font name,
    // a tab list quoted in a finding, and loose text after the last section. The blank line before
    // the loose text ends [P0]; without it the text would belong to that section.
    const QByteArray text = "[C0]\nSNAME=<img src=x onerror=alert(1)> \"q\" 'a' & \x1b[1m\x83\n\n"
                            "[F0]\nNAME=</style><script>alert(1)</script>\nSNAME=</title></b>\n\n"
                            "[F1]\nNAME=A\f}body { background-color: red }\n\n"
                            "[P0]\nTABL=</li><script>alert(2)</script>\n\n"
                            "]]> stray <!-- text -->\n";
    const Result r = run({"html", "-"}, text);
    ASSERT_EQ(r.code, kExitOk) << r.err.constData();
    const QString page = QString::fromUtf8(r.out);
    for (const char *part : {
             "&lt;img src=x onerror=alert(1)&gt; &quot;q&quot; &#39;a&#39; &amp; \\x1b[1m\\u0083",
             "font-family: \"\\3c /style\\3e \\3c script\\3e alert(1)\\3c /script\\3e \", sans-serif;",
             "&lt;/title&gt;&lt;/b&gt;",
             "font-family: \"A\\c }body { background-color: red }\", sans-serif;",
             "the tab list &#39;&lt;/li&gt;&lt;script&gt;alert(2)&lt;/script&gt;&#39;",
             // The text outside the sections, at the head of the page.
             "<li class=\"finding warning outside-section\"><span class=\"level\">figyelmeztetés</span> line 14 "
             "stands outside any section"}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
    }
    // The searches above show that the expected escapes are there; this check covers the rest of
    // the page, for markup the search list did not think of. An empty Problem means that it
    // passed.
    const TStylesPageCheck check = CheckStylesPage(r.out);
    EXPECT_EQ(check.Problem, QString()) << page.toStdString();
    // The page's skeleton is every element it can hold: the check allows no more.
    EXPECT_EQ(check.Elements,
              QSet<QString>({"html", "head", "meta", "title", "style", "body", "header", "nav", "main", "section", "h1",
                             "h2", "h3", "div", "span", "code", "p", "a", "ul", "li", "input", "label", "svg", "filter",
                             "feColorMatrix"}));
}

// The check itself finds what a browser would not take for the page's own.
TEST(StyleEscapes, pageCheck_findsForeignMarkup_table)
{
    // Style and body are put into a page that is otherwise in order, so a refusal comes from the
    // fragment. The first case has to pass, or a check that refuses everything would satisfy the
    // others.
    const struct {
        const char *style;
        const char *body;
        bool passes;
    } cases[] = {
        {"p { color: red; }", "<div class=\"style\" id=\"C0\"><h3>C0</h3> a &amp; b &#39; <a href=\"#C0\">C0</a></div>",
         true},
        // Links lead to places in the page only.
        {"", "<p><a href=\"https://example.invalid/\">x</a></p>", false},
        {"", "<p><a href=\"#F9\">F9</a></p>", false},
        {"", "<p><a href=\"\">here</a></p>", false},
        {"", "<script>alert(1)</script>", false},
        {"", "<div onclick=\"x\">a</div>", false},
        {"", "<p>unclosed", false},
        {"", "<p>a < b</p>", false},
        {"", "<p>\x0c</p>", false},
        {"", "<p>\xc2\x85</p>", false},
        {"", "<p><?php x ?></p>", false},
        {"", "<p><!-- note --></p>", false},
        {"a { b: \"&lt;/style&gt;\" }", "", false}, // a browser reads "&lt;" there as it stands
        {"<b>x</b>", "", false},
    };
    for (const auto &c : cases) {
        // Every fragment gets the same frame. It contains no ids of its own, so a link to a place
        // in the page resolves only if the body brings the target along.
        const QByteArray page = QByteArray("<!DOCTYPE html>\n<html lang=\"hu\"><head><meta charset=\"utf-8\"/>"
                                           "<title>t</title><style>")
                                + c.style + "</style></head><body>" + c.body + "</body></html>\n";
        EXPECT_EQ(CheckStylesPage(page).Problem.isEmpty(), c.passes) << c.style << c.body;
    }
    EXPECT_FALSE(CheckStylesPage("<html><head><title><b>x</b></title></head></html>").Problem.isEmpty());
}

// What reaches the terminal from the style text and the file's name, and
// what a save would drop, table by command.
TEST_F(StyleTool, terminalOutputAndDroppedText_table)
{
    // A blank line ends a section, so in the stray lines case SNAME=x on the sixth line no longer
    // belongs to C0. Neighbouring stray lines are reported as one range, and an unknown section
    // such as [X1] counts as stray with its keys.
    const struct {
        const char *what;
        // Two cases sit at the edge of 32-bit integers: the least shadow offset has no positive
        // counterpart, and size 1610612736 times 96 / 72 gives 2147483648, one more than the type
        // holds.
        QStringList args;
        // A name of %3 would be replaced if a message were filled in by chained QString::arg
        // calls, since a later call also sees the text inserted before it.
        QByteArray input;
        int code;
        // Control characters are shown as text: ESC as x1b, a C1 character as u0081, each behind a
        // backslash. Blank lines are not counted as ignored, and input of blank lines only is an
        // empty style file, not a foreign one.
        const char *out;
        const char *err;
    } cases[] = {
        {"ESC in a quoted style name", {"lint", "-"}, "[C0]\nSNAME=a\x1b[31mb\n\n[C1]\nSNAME=A\x1b[31mB\n", kExitFailed,
         "<stdin>:4: C1: the name 'A\\x1b[31mB' is C0's too\n", ""},
        {"C1 in a quoted style name", {"lint", "-"}, "[F0]\nSNAME=x\x81y\x90z\n\n[F1]\nSNAME=x\x81y\x90z\n", kExitFailed,
         "<stdin>:4: F1: the name 'x\\u0081y\\u0090z' is F0's too\n", ""},
        {"an OSC sequence in a tab list", {"lint", "-"}, "[F0]\n\n[P0]\nTABL=1\x1b]0;title\x07,2\n", kExitFailed,
         "<stdin>:3: P0: the tab list '1\\x1b]0;title\\x07,2' does not read as increasing numbers\n", ""},
        {"markers of a format in a style name", {"lint", "-"}, "[C0]\nSNAME=%3\n\n[C1]\nSNAME=%3\n", kExitFailed,
         "<stdin>:4: C1: the name '%3' is C0's too\n", ""},
        {"ESC in the text a reading error quotes", {"check", "-"}, "[F0]\nSIZE=1\x1b[2J\n", kExitFailed, "",
         "<stdin>:2: SIZE: '1\\x1b[2J' is not a valid integer value\n"},
        {"the least shadow offset", {"lint", "-"}, "[F0]\nSHDWOFFSX=$80000000\nSHDWOFFSY=$80000000\n", kExitFailed,
         "<stdin>:1: F0: the shadow's offset -2147483648,-2147483648 leaves the line (the text is 13 pixels high)\n", ""},
        {"a size whose height is the least integer", {"lint", "-"}, "[F0]\nSIZE=-1610612736\nSHDWOFFSX=1\n",
         kExitOk, "", ""},
        {"text with no section", {"check", "-"}, "; notes\n\\ProvidesPackage{x}\n\nmore\n", kExitFailed, "",
         "<stdin>: no style sections; 3 lines ignored\n"},
        {"one line with no section", {"check", "-"}, "x", kExitFailed, "", "<stdin>: no style sections; 1 line ignored\n"},
        {"blank lines only", {"check", "-"}, "\n  \r\n\t\n", kExitOk, "<stdin>: ok (0 colour, 0 font, 0 paragraph styles)\n", ""},
        {"nothing at all", {"check", "-"}, "", kExitOk, "<stdin>: ok (0 colour, 0 font, 0 paragraph styles)\n", ""},
        {"text beside sections passes check", {"check", "-"}, "notes\n[C0]\n", kExitOk,
         "<stdin>: ok (1 colour, 0 font, 0 paragraph styles)\n", ""},
        {"lines outside the sections", {"lint", "-"}, "; head\n[C0]\nCOLOR=1\n\nstray\nSNAME=x\n\n[X1]\nA=1\n[F0]\n",
         kExitFailed,
         "<stdin>:1: -: line 1 stands outside any section; the editor does not keep it\n"
         "<stdin>:5: -: lines 5-6 stand outside any section; the editor does not keep them\n"
         "<stdin>:8: -: lines 8-9 stand outside any section; the editor does not keep them\n",
         ""},
        {"a colour text with ESC", {"color", "a\x1b[8m"}, "", kExitFailed, "a\\x1b[8m\t$0\t0\trgb\t0,0,0\t160,0,0\n",
         "sorvak-style color: 'a\\x1b[8m' is no colour name, style reference or number\n"},
        {"an option with ESC and a line feed", {"check", "-\x1b[2J\nx"}, "", kExitUsage, "",
         "sorvak-style check: unknown option '-\\x1b[2J\\x0ax'\nUsage: sorvak-style check FILE...\n"
         "Try 'sorvak-style check --help'.\n"},
    };
    // All three results are compared whole, so output that lands on the wrong stream fails as
    // well.
    for (const auto &c : cases) {
        const Result r = run(c.args, c.input);
        EXPECT_EQ(r.code, c.code) << c.what;
        EXPECT_EQ(r.out, QByteArray(c.out)) << c.what;
        EXPECT_EQ(r.err, QByteArray(c.err)) << c.what;
    }

    // A file's name with ESC and a line feed stays on its line.
    const QString named = write(QString::fromUtf8("a\x1b[1mb\nc.sty"), "x\n");
    const QString shown = dir.path() + QStringLiteral("/a\\x1b[1mb\\x0ac.sty");
    Result r = run({"check", named});
    EXPECT_EQ(r.err, (shown + ": no style sections; 1 line ignored\n").toUtf8());
    r = run({"lint", named});
    EXPECT_EQ(r.out, (shown + ":1: -: line 1 stands outside any section; the editor does not keep it\n").toUtf8());
    // The name of a file that does not exist reaches the message by another path, the failed
    // opening, and needs the same escaping.
    r = run({"check", dir.filePath(QString::fromUtf8("gone\x1b[1m.sty"))});
    EXPECT_TRUE(r.err.startsWith((dir.path() + QStringLiteral("/gone\\x1b[1m.sty: cannot read")).toUtf8()))
        << r.err.constData();
}

// JSON carries every control character as an escape, C1 and DEL too, and
// the findings outside the sections with an empty style.
TEST(StyleEscapes, jsonOfControlCharacters_andTextOutsideSections)
{
    // The two names differ only in letter case, so lint reports a duplicate whose message quotes
    // the control characters. In the JSON they have to be escapes too, not raw bytes.
    const QByteArray text = "[C0]\nSNAME=a\x1b\x7f\x81</script>\n\n[C1]\nSNAME=A\x1b\x7f\x81</SCRIPT>\n\nstray\n";
    for (const QStringList &args : {QStringList{"json", "-"}, QStringList{"lint", "--json", "-"}}) {
        const Result r = run(args, text);
        const QString what = args.join(u' ');
        // Looks at raw bytes, before a JSON parser hides the difference. U+0080 to U+009F are
        // encoded in UTF-8 with the lead byte C2, so finding none of those means that no C1
        // character got through. The cast is needed because char may be signed, and bytes from
        // 0x80 up would then compare as less than 0x20.
        for (char byte : r.out)
            EXPECT_TRUE((uchar(byte) >= 0x20 && byte != 0x7f && uchar(byte) != 0xc2) || byte == '\n')
                << what.toStdString() << ": " << r.out.toHex(' ').constData();
        EXPECT_TRUE(r.out.contains("\\u001b\\u007f\\u0081</")) << r.out.constData();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << what.toStdString();
        if (args[0] == u"json") {
            // Parsed again, the escapes must give back the very characters of the file: the
            // escaping is for transport and does not change the data.
            EXPECT_EQ(doc["colors"][0]["SName"].toString(),
                      QStringLiteral("a\x1b\x7f") + QChar(0x81) + QStringLiteral("</script>"));
            // The json command prints an object of styles; the checks below are for the array that
            // lint prints.
            continue;
        }
        const QJsonArray findings = doc.array();
        ASSERT_EQ(findings.size(), 2) << r.out.constData();
        EXPECT_EQ(findings[0]["check"].toString(), QStringLiteral("outside-section"));
        EXPECT_EQ(findings[0]["style"].toString(), QString());
        EXPECT_EQ(findings[0]["line"].toInt(), 7);
        EXPECT_EQ(findings[0]["message"].toString(),
                  QStringLiteral("line 7 stands outside any section; the editor does not keep it"));
        EXPECT_EQ(findings[1]["check"].toString(), QStringLiteral("duplicate-name"));
    }
}

} // namespace sorvak
