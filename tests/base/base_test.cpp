#include "base/codec.h"
#include "base/intparse.h"
#include "base/lines.h"
#include "base/textfile.h"
#include "base/textutil.h"

#include "qtprinters.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvak {

TEST(ParseInt, decimalAndHexSyntax)
{
    struct Case {
        const char *text;
        std::optional<qint32> value;
    } cases[] = {
        {"0", 0},
        {"-5", -5},
        {"+7", 7},
        {"-0", 0},
        {"  42", 42},
        {"00012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$80000005", -2147483643},
        {"$ff", 255},
        {"$0000000F", 15},
        {"  $aB", 0xAB},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999999", {}},
        {"$123456789", {}}, // nine digits
        {"$", {}},
        {"", {}},
        {"   ", {}},
        {"-$5", {}},
        {"$-5", {}},
        {"+$5", {}},
        {"$ 5", {}},
        {"+", {}},
        {"-", {}},
        {"12 ", {}},
        {"1 2", {}},
        {"\t5", {}},
        {"0x10", {}},
        {"$G", {}},
        {"1e3", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseInt(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
    // Digits of other scripts are no digits.
    EXPECT_FALSE(ParseInt(QString::fromUtf8("\u0663")));
    EXPECT_FALSE(ParseInt(QString::fromUtf8("\uff11")));
}

TEST(SplitLines, crLfLfAndCrAlone)
{
    struct Case {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"\n\r", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\n\r\n\r\nb\r", {"a", "", "", "b"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

// The splitter looks at several characters at a time (sixteen where the
// processor compares eight at once, four otherwise, one by one near the end
// of the text): a line end in any place of a longer line, over two blocks of
// sixteen, is found, and units that only resemble one (other control
// characters, units whose bytes are those of CR or LF) are text.
TEST(SplitLines, lineEndInEveryPlace_foundAmongLookalikeUnits)
{
    const char16_t fillers[] = {u'a', u'\t', 0x0B, 0x0C, 0x0E, 0x00, 0x0D0A, 0x0A0D, 0xFF0D, 0x8000, 0x010A};
    // Plainly one character after another.
    const auto reference = [](const QString &text) {
        QStringList lines;
        QString line;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r' || text[i] == u'\n') {
                lines.append(line);
                line.clear();
                if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
            } else {
                line += text[i];
            }
        }
        if (!line.isEmpty())
            lines.append(line);
        return lines;
    };
    for (const char16_t filler : fillers)
        for (const QString &end : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")})
            for (int before = 0; before < 37; ++before)
                for (int after = 0; after < 19; ++after) {
                    const QString text = QString(before, QChar(filler)) + end + QString(after, QChar(filler)) + end +
                                         QString(after, u'b');
                    EXPECT_EQ(SplitLines(text), reference(text))
                        << "filler " << int(filler) << ", " << before << " before, " << after << " after";
                }
}

TEST(JoinLines, crLfAfterEveryLineAndSplitsBack)
{
    EXPECT_EQ(JoinLines({}), "");
    EXPECT_EQ(JoinLines({"a"}), "a\r\n");
    EXPECT_EQ(JoinLines({"", ""}), "\r\n\r\n");
    for (const QStringList &lines : {QStringList{"a", "", "b", ""}, QStringList{""}, QStringList{"[C0]", "SNAME="}})
        EXPECT_EQ(SplitLines(JoinLines(lines)), lines);
}

TEST(TextUtil, trimBlanksAndAsciiCase)
{
    EXPECT_EQ(TrimBlanks(QString::fromLatin1("\0\x01 a b\x20\x1f", 8)).toString(), "a b");
    EXPECT_EQ(TrimBlanks(QString::fromUtf8("\u00a0a\u00a0")).toString(), QString::fromUtf8("\u00a0a\u00a0"));
    EXPECT_EQ(TrimBlanks(u"\x7f" "a").toString(), QStringView(u"\x7f" "a").toString());
    EXPECT_TRUE(TrimBlanks(u" \t\r\n ").isEmpty());
    EXPECT_TRUE(TrimBlanks(u"").isEmpty());
    EXPECT_EQ(AsciiUpper(QString::fromUtf8("abc\u00e9z{`")), QString::fromUtf8("ABC\u00e9Z{`"));
    EXPECT_TRUE(AsciiEqualsIgnoreCase(u"red", u"RED"));
    EXPECT_FALSE(AsciiEqualsIgnoreCase(QString::fromUtf8("\u00e9"), QString::fromUtf8("\u00c9")));
    EXPECT_FALSE(AsciiEqualsIgnoreCase(u"re", u"red"));
    EXPECT_FALSE(AsciiEqualsIgnoreCase(u"@", u"`")); // 0x40 and 0x60 are no letters
}

// What a terminal or a page must never get raw: C0 but tab, DEL and C1, each
// in its visible form; everything else, the backslash too, stays.
TEST(TextUtil, escapeControls_visibleFormOfC0DelAndC1)
{
    const struct {
        QString text;
        const char16_t *shown;
    } cases[] = {
        {QStringLiteral("plain \\ text"), u"plain \\ text"},
        {QString::fromUtf8("\x1b[31mred\x1b[0m"), u"\\x1b[31mred\\x1b[0m"},
        {QString::fromLatin1("\0\x01\x1f", 3), u"\\x00\\x01\\x1f"},
        {QStringLiteral("a\tb\nc\rd\fe"), u"a\tb\\x0ac\\x0dd\\x0ce"},
        {QStringLiteral("\x7f"), u"\\x7f"},
        {QString(QChar(0x80)) + QChar(0x85) + QChar(0x9b) + QChar(0x9f), u"\\u0080\\u0085\\u009b\\u009f"},
        // The first characters past each range stay.
        {QString(QChar(0x20)) + QChar(0x7e) + QChar(0xa0) + QString::fromUtf8("\u0150\u2028"),
         u" ~\u00a0\u0150\u2028"},
        {QString(), u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EscapeControls(c.text), QString::fromUtf16(c.shown)) << c.text.toStdString();
}

TEST(Codec, all256BytesRoundTrip)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString text = DecodeCp1250(bytes);
    ASSERT_EQ(text.size(), 256);
    const auto back = EncodeCp1250(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
    // The five bytes the code page leaves undefined are the C1 controls of the same number.
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98})
        EXPECT_EQ(text[b].unicode(), b) << b;
    struct Mapping {
        int byte;
        char16_t ch;
    } mappings[] = {{0x80, u'\u20ac'}, {0x8A, u'\u0160'}, {0xA0, u'\u00a0'}, {0xD5, u'\u0150'},
                    {0xF5, u'\u0151'}, {0xFB, u'\u0171'}, {0xE9, u'\u00e9'}, {0xFF, u'\u02d9'}};
    for (const Mapping &m : mappings)
        EXPECT_EQ(text[m.byte].unicode(), m.ch) << m.byte;
}

TEST(Codec, unencodableCharacters_refusedNotReplaced)
{
    const QString refused[] = {
        QString::fromUtf8("a\u00f1b"),             // n with tilde is not in the code page
        QString::fromUtf8("\u4e00"),
        QString::fromUtf8("a\U0001F600b"),         // outside the BMP
        QString::fromUtf8("\ufffd"),
        QString(u'a') + QChar(0xD800) + u'b',      // lone high surrogate inside
        QString(u'a') + QChar(0xD800),             // lone high surrogate at the end
        QString(QChar(0xDC00)),                    // lone low surrogate
    };
    for (const QString &text : refused)
        EXPECT_FALSE(EncodeCp1250(text)) << qPrintable(text.toUtf8().toHex());
    EXPECT_EQ(EncodeCp1250(QString::fromUtf8("Árvíztűrő")), QByteArray("\xC1rv\xEDzt\xFBr\xF5"));
    EXPECT_EQ(EncodeCp1250(u""), QByteArray());
    EXPECT_TRUE(Cp1250CanEncode(QChar(u'\u0151')));
    EXPECT_TRUE(Cp1250CanEncode(QChar(u'\u20ac')));
    EXPECT_FALSE(Cp1250CanEncode(QChar(u'\u00f1')));
    EXPECT_FALSE(Cp1250CanEncode(QChar(0xD800)));
}

// The codec's tables give what the toolkit's own codec gives, for every
// byte and for every character of the BMP, alone and inside longer text
// (each byte in every place of a block of sixteen, alone or not, and in the
// rest after the last block).
TEST(Codec, agreesWithToolkitCodecForEveryByteAndCharacter)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    for (int shift = 0; shift < 17; ++shift) {
        const QByteArray text = QByteArray(shift, 'x') + bytes + bytes.left(shift);
        QStringDecoder decoder("windows-1250");
        EXPECT_EQ(DecodeCp1250(text), decoder.decode(text)) << shift;
    }
    // A high byte alone among ASCII, and two side by side, in every place.
    for (int b = 0x80; b < 0x100; ++b)
        for (int at = 0; at < 34; ++at)
            for (const QByteArray &high : {QByteArray(1, char(b)), QByteArray(2, char(b))}) {
                const QByteArray text = QByteArray(at, 'x') + high + QByteArray(34 - at, 'y');
                QStringDecoder decoder("windows-1250");
                EXPECT_EQ(DecodeCp1250(text), decoder.decode(text)) << b << " at " << at;
            }
    for (int c = 0; c < 0x10000; ++c) {
        if (QChar::isSurrogate(char32_t(c)))
            continue;
        const QChar ch{char16_t(c)};
        QStringEncoder encoder("windows-1250");
        const QByteArray expected = encoder.encode(QStringView(&ch, 1));
        const std::optional<QByteArray> got = EncodeCp1250(QString(u'a') + ch + u'b');
        if (encoder.hasError())
            EXPECT_FALSE(got) << c;
        else
            EXPECT_EQ(got, "a" + expected + "b") << c;
    }
}

class TextFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(TextFileTest, saveLines_writesCodePageWithCrLfAndReadsBack)
{
    QString error;
    ASSERT_TRUE(SaveLinesAtomically(path("a.sty"), {QString::fromUtf8("SNAME=Címsor"), ""}, &error)) << qPrintable(error);
    EXPECT_EQ(contents(path("a.sty")), QByteArray("SNAME=C\xEDmsor\r\n\r\n"));
    const auto text = ReadTextFile(path("a.sty"), &error);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QString::fromUtf8("SNAME=Címsor\r\n\r\n"));
}

TEST_F(TextFileTest, failedSave_leavesOldFileWholeAndNamesIt)
{
    const QString file = path("b.sty");
    ASSERT_TRUE(SaveFileAtomically(file, "old\r\n", nullptr));
    QString error;
    EXPECT_FALSE(SaveLinesAtomically(file, {QString::fromUtf8("\u4e00")}, &error));
    EXPECT_TRUE(error.contains(file)) << qPrintable(error);
    EXPECT_EQ(contents(file), "old\r\n");
    // Only the target is left in the folder: no temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"b.sty"});

    const QString missingFolder = path("no/such/folder/c.sty");
    EXPECT_FALSE(SaveFileAtomically(missingFolder, "x", &error));
    EXPECT_TRUE(error.contains(missingFolder)) << qPrintable(error);
}

// A write that stops half way (a full disk, here a file size limit) must not
// replace the old file with the part that was written.
TEST_F(TextFileTest, partialWrite_failsAndKeepsOldFile)
{
    const QString file = path("big.sty");
    ASSERT_TRUE(SaveFileAtomically(file, "old", nullptr));
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QString error;
    const bool saved1 = SaveFileAtomically(file, QByteArray(500, 'a'), &error);
    const bool saved2 = SaveFileAtomically(file, QByteArray(3000, 'b'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(saved1);
    EXPECT_FALSE(saved2);
    EXPECT_TRUE(error.contains(file)) << qPrintable(error);
    // The cause, in the system's words.
    EXPECT_TRUE(error.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG)))) << qPrintable(error);
    EXPECT_EQ(contents(file), QByteArray(500, 'a'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.sty"});
}

TEST_F(TextFileTest, save_keepsPermissionsOfOldFile)
{
    const QString file = path("p.sty");
    ASSERT_TRUE(SaveFileAtomically(file, "1", nullptr));
    const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, perms));
    ASSERT_TRUE(SaveFileAtomically(file, "2", nullptr));
    const auto mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                    | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(file) & mask, perms);
    EXPECT_EQ(contents(file), "2");
}

TEST_F(TextFileTest, readMissingFile_namesIt)
{
    QString error;
    EXPECT_FALSE(ReadTextFile(path("missing.sty"), &error));
    EXPECT_TRUE(error.contains(path("missing.sty"))) << qPrintable(error);
}

} // namespace sorvak

namespace sorvak {

// What a read refuses before it could block or grow without bound: folders,
// devices, pipes where a regular file is asked for, and more than the limit.
TEST_F(TextFileTest, boundedReads_refuseWhatIsNoFileAndWhatIsTooLarge)
{
    const QString fifo = path("fifo.sty");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = path("big.sty");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxTextFileSize + 1));   // sparse: no disk is used
    }
    ASSERT_TRUE(SaveFileAtomically(path("small.sty"), "[C0]\r\n", nullptr));
    const struct {
        QString file;
        TReadFrom from;
        const char *reason;   // nullptr: read
    } cases[] = {
        {path("small.sty"), TReadFrom::RegularFile, nullptr},
        {fifo, TReadFrom::RegularFile, "it is a pipe, not a regular file"},
        {fifo, TReadFrom::FileOrPipe, nullptr},   // no writer: an empty text at once
        {QStringLiteral("/dev/zero"), TReadFrom::FileOrPipe, "it is a device or a socket, not a regular file"},
        {QStringLiteral("/dev/null"), TReadFrom::RegularFile, "it is a device or a socket, not a regular file"},
        {dir.path(), TReadFrom::FileOrPipe, "it is a folder"},
        {big, TReadFrom::RegularFile, "it holds more than 64 MiB, the most a style text may have"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString error;
        const std::optional<QString> text = ReadTextFile(c.file, &error, c.from);
        if (!c.reason) {
            EXPECT_TRUE(text.has_value()) << error.toStdString();
            continue;
        }
        EXPECT_FALSE(text.has_value());
        EXPECT_EQ(error, c.file + QStringLiteral(": cannot read: ") + QLatin1String(c.reason));
    }
    QBuffer input;
    input.setData(QByteArray(10, 'x'));
    input.open(QIODevice::ReadOnly);
    QString error;
    EXPECT_FALSE(ReadAllBounded(input, QStringLiteral("<stdin>"), 5, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("<stdin>: cannot read: it holds more than"))) << error.toStdString();
    input.seek(0);
    EXPECT_EQ(ReadAllBounded(input, QStringLiteral("<stdin>"), 10, &error), QByteArray(10, 'x'));
}

// A save keeps the file's mode bits (setgid too), and with root's rights its
// owner and group; a new file gets 0666 less the umask; a symbolic link is
// saved through.
TEST_F(TextFileTest, save_keepsOwnerGroupAndMode_newFileTakesUmask_linkSavedThrough)
{
    const QString file = path("m.sty");
    ASSERT_TRUE(SaveFileAtomically(file, "1", nullptr));
    const QByteArray name = QFile::encodeName(file);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(name.constData(), 65534, 65534), 0);
    }
    const mode_t mode = root ? 02444 : 0444;
    ASSERT_EQ(chmod(name.constData(), mode), 0);
    QString error;
    ASSERT_TRUE(SaveFileAtomically(file, "2", &error)) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(stat(name.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_EQ(contents(file), "2");

    const mode_t mask = umask(027);
    ASSERT_TRUE(SaveFileAtomically(path("new.sty"), "n", nullptr));
    umask(mask);
    ASSERT_EQ(stat(QFile::encodeName(path("new.sty")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));

    ASSERT_TRUE(QFile::link(path("new.sty"), path("link.sty")));
    ASSERT_TRUE(SaveFileAtomically(path("link.sty"), "through", nullptr));
    EXPECT_TRUE(QFileInfo(path("link.sty")).isSymLink());
    EXPECT_EQ(contents(path("new.sty")), "through");
}

// A full disk names its cause (a small tmpfs, where root may mount one).
TEST_F(TextFileTest, fullDisk_namesTheCause_oldFileWhole)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString mount = path("small");
    QDir().mkpath(mount);
    const QByteArray target = QFile::encodeName(mount);
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString file = mount + QStringLiteral("/f.sty");
    EXPECT_TRUE(SaveFileAtomically(file, "old", nullptr));
    QString error;
    EXPECT_FALSE(SaveFileAtomically(file, QByteArray(200 * 1024, 'x'), &error));
    EXPECT_TRUE(error.endsWith(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << error.toStdString();
    EXPECT_EQ(contents(file), "old");
    EXPECT_EQ(QDir(mount).entryList(QDir::Files | QDir::Hidden), QStringList{"f.sty"});
    ::umount(target.constData());
}

} // namespace sorvak
