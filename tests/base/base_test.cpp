#include "base/codec.h"
#include "base/intparse.h"
#include "base/lines.h"
#include "base/textfile.h"
#include "base/textutil.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

#include <sys/resource.h>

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
