/*
 * Checks reading and writing of a text area shared with a host: a byte buffer of fixed size whose
 * text ends at the first zero byte. TakeHostStartText takes an optional font list off the front
 * and writes the remaining lines back into the same bytes; FillHostStr writes count, names and
 * style lines in the form that TakeHostStartText reads. Bytes go in through an Area and come back
 * out through its bytes(), so what a call leaves in the buffer can be compared as well as what it
 * returns.
 */
#include "host/strtext.h"

#include <QByteArray>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace sorvak {

namespace {
// An area of exactly the given size on the heap, so that the address
// sanitizer sees any read or write past its end.
struct Area {
    // Content shorter than n is followed by zero bytes and so is terminated; content of n bytes or
    // more leaves no zero byte behind it, which noZeroByte_readsToTheEndOnly depends on.
    explicit Area(qsizetype n, const QByteArray &content = {}) : size(n), data(new quint8[size_t(n)])
    {
        std::memset(data.get(), 0, size_t(n));
        std::memcpy(data.get(), content.constData(), size_t(std::min(n, content.size())));
    }
    // Copies by length, not up to a zero byte, so terminators can be compared too. The caller
    // keeps n within size; it is not checked here.
    QByteArray bytes(qsizetype n) const { return QByteArray(reinterpret_cast<const char *>(data.get()), n); }
    qsizetype size;
    std::unique_ptr<quint8[]> data;
};
}

TEST(TakeHostStartText, fontListFromTheFront_restWrittenBack)
{
    // A first line that is an integer is consumed as the count, even when it is -3 or 0 and yields
    // no fonts; one that is not, such as 2x or an empty line, stays as the first style line. With
    // count 5 and two lines left, both become fonts and STR ends up empty.
    struct Case {
        const char *name;
        QByteArray str;    // what the host put there, up to the zero byte
        QStringList fonts;
        QStringList style;
        QByteArray back;   // what STR holds afterwards, up to the zero byte
    } cases[] = {
        {"two fonts", "2\r\nArial\r\nVerdana\r\n[C0]\r\nSNAME=x\r\n", {"Arial", "Verdana"}, {"[C0]", "SNAME=x"},
         "[C0]\r\nSNAME=x\r\n"},
        {"section header first", "[C0]\r\nSNAME=x\r\n", {}, {"[C0]", "SNAME=x"}, "[C0]\r\nSNAME=x\r\n"},
        {"empty text", "", {}, {}, ""},
        {"LF-only lines", "2\nArial\nVerdana\n[C0]\nSNAME=x\n", {"Arial", "Verdana"}, {"[C0]", "SNAME=x"},
         "[C0]\r\nSNAME=x\r\n"},
        {"CR-only lines", "1\rArial\r[C0]", {"Arial"}, {"[C0]"}, "[C0]\r\n"},
        {"section header first, LF lines", "[C0]\nSNAME=x", {}, {"[C0]", "SNAME=x"}, "[C0]\r\nSNAME=x\r\n"},
        {"zero fonts", "0\r\n[C0]\r\n", {}, {"[C0]"}, "[C0]\r\n"},
        {"negative count", "-3\r\nArial\r\n[C0]\r\n", {}, {"Arial", "[C0]"}, "Arial\r\n[C0]\r\n"},
        {"count beyond the lines", "5\r\nArial\r\nTahoma\r\n", {"Arial", "Tahoma"}, {}, ""},
        {"count only", "3\r\n", {}, {}, ""},
        {"hexadecimal count", "$2\r\nA\r\nB\r\n[C0]\r\n", {"A", "B"}, {"[C0]"}, "[C0]\r\n"},
        {"count that is no integer", "2x\r\nArial\r\n", {}, {"2x", "Arial"}, "2x\r\nArial\r\n"},
        {"empty first line", "\r\nArial\r\n", {}, {"", "Arial"}, "\r\nArial\r\n"},
        {"empty font name", "2\r\n\r\nArial\r\n[C0]\r\n", {"", "Arial"}, {"[C0]"}, "[C0]\r\n"},
        {"code page text", "1\r\nTimes New Roman\r\nSNAME=\xC1rv\xEDz\r\n", {"Times New Roman"},
         {QStringLiteral("SNAME=Árvíz")}, "SNAME=\xC1rv\xEDz\r\n"},
    };
    for (const Case &c : cases) {
        // The length 23 is the zero byte plus 22 characters; without it the QByteArray would end
        // at the zero and no garbage would reach the area.
        Area area(4096, c.str + QByteArray("\0garbage after the zero", 23));
        const HostStartText start = TakeHostStartText(area.data.get(), area.size);
        EXPECT_EQ(start.FontNames, c.fonts) << c.name;
        EXPECT_EQ(start.StyleLines, c.style) << c.name;
        EXPECT_TRUE(start.WrittenBack) << c.name;
        EXPECT_EQ(area.bytes(c.back.size() + 1), c.back + '\0') << c.name;
    }
}

TEST(TakeHostStartText, noZeroByte_readsToTheEndOnly)
{
    const QByteArray full = "1\r\nArial\r\n[C0]\r\nSNAME=abc";   // fills the area exactly
    Area area(full.size(), full);
    const HostStartText start = TakeHostStartText(area.data.get(), area.size);
    EXPECT_EQ(start.FontNames, QStringList({"Arial"}));
    EXPECT_EQ(start.StyleLines, QStringList({"[C0]", "SNAME=abc"}));
    EXPECT_TRUE(start.WrittenBack);
    // 6 + 11 + 1 = 18 bytes fit in the 25: dropping the count and the font line frees 10, while
    // the added line end and the zero take 3.
    EXPECT_EQ(area.bytes(18), QByteArray("[C0]\r\nSNAME=abc\r\n\0", 18));
}

TEST(TakeHostStartText, restLongerThanTheArea_leavesItUnchangedAndSaysSo)
{
    // LF line ends grow to CR LF on writing: the rest no longer fits.
    const QByteArray full = "[C0]\nSNAME=abc\nSCOLOR=1";
    Area area(full.size(), full);
    // The area holds 23 bytes, the rewritten text would take 6 + 11 + 10 + 1 = 28. The lines are
    // returned all the same, so WrittenBack is what tells a caller that STR still holds the old
    // text.
    const HostStartText start = TakeHostStartText(area.data.get(), area.size);
    EXPECT_TRUE(start.FontNames.isEmpty());
    EXPECT_EQ(start.StyleLines, QStringList({"[C0]", "SNAME=abc", "SCOLOR=1"}));
    EXPECT_FALSE(start.WrittenBack);
    EXPECT_TRUE(start.WriteError.contains("does not fit")) << start.WriteError.toStdString();
    EXPECT_EQ(area.bytes(area.size), full);
}

TEST(ReadStrText, stopsAtFirstZero)
{
    Area area(8, QByteArray("ab\0cd", 5));
    EXPECT_EQ(ReadStrText(area.data.get(), area.size), QStringLiteral("ab"));
    Area empty(1);
    EXPECT_EQ(ReadStrText(empty.data.get(), empty.size), QString());
}

TEST(WriteStrLines, exactFitAndOneByteOver)
{
    Area area(8, "xxxxxxxx");
    QString error;
    EXPECT_FALSE(WriteStrLines(area.data.get(), area.size, {"abcdef"}, &error));   // 6 + 2 + 1 = 9
    EXPECT_EQ(area.bytes(8), QByteArray("xxxxxxxx"));
    EXPECT_TRUE(WriteStrLines(area.data.get(), area.size, {"abcde"}, &error));
    EXPECT_EQ(area.bytes(8), QByteArray("abcde\r\n\0", 8));
    EXPECT_TRUE(WriteStrLines(area.data.get(), area.size, {}, &error));
    EXPECT_EQ(area.data[0], 0);
}

TEST(StrLinesFit, sayWhatWriteStrLinesSays_withoutAnArea)
{
    const struct {
        QStringList lines;
        bool fits;
    } cases[] = {
        {{QStringLiteral("abcde")}, true},                   // 5 + 2 + 1 = 8
        {{QStringLiteral("abcdef")}, false},                 // 9: one byte over
        {{QStringLiteral("a\u20ACb")}, true},               // the euro sign is one byte
        {{QStringLiteral("a\u4E00")}, false},               // no place in the code page
        {{QString(QChar(u'\0'))}, false},                   // would end the text early
    };
    for (const auto &c : cases) {
        // New strings for each case, so that a message left by an earlier one cannot pass for this
        // one's.
        QString fitError, writeError;
        Area area(8, "xxxxxxxx");
        EXPECT_EQ(StrLinesFit(area.size, c.lines, &fitError), c.fits) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(WriteStrLines(area.data.get(), area.size, c.lines, &writeError), c.fits);
        EXPECT_EQ(fitError, writeError);
        EXPECT_EQ(fitError.isEmpty(), c.fits);
    }
}

TEST(FillHostStr, countNamesAndStyleText)
{
    // Prefilled with z, so the zero at the end must come from FillHostStr: 3 + 7 + 9 + 6 + 9 = 34
    // bytes of text, then the terminator as the 35th.
    Area area(64, QByteArray(64, 'z'));
    QString error;
    ASSERT_TRUE(FillHostStr(area.data.get(), area.size, {"Arial", "Verdana"}, {"[C0]", "SNAME=x"}, &error));
    EXPECT_EQ(area.bytes(35), QByteArray("2\r\nArial\r\nVerdana\r\n[C0]\r\nSNAME=x\r\n\0", 35));
    ASSERT_TRUE(FillHostStr(area.data.get(), area.size, {}, {}, &error));
    EXPECT_EQ(area.bytes(4), QByteArray("0\r\n\0", 4));

    std::memcpy(area.data.get(), "kept", 5);
    EXPECT_FALSE(FillHostStr(area.data.get(), area.size, {"Ari\nal"}, {}, &error));
    EXPECT_TRUE(error.contains("line break")) << error.toStdString();
    // 3 for the count line + 62 + 2 + 1 = 68 bytes, over the 64.
    EXPECT_FALSE(FillHostStr(area.data.get(), area.size, {}, {QString(62, u'q')}, &error));
    EXPECT_EQ(area.bytes(5), QByteArray("kept\0", 5));
}

} // namespace sorvak
