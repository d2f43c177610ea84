#include "lines.h"
#include "stylereader.h"
#include "stylewriter.h"

#include <gtest/gtest.h>

namespace {
StyleLists read(const QString &text)
{
    StyleLists lists;
    ReadStyles(SplitLines(text), &lists.ColorList, &lists.FontList, &lists.ParList);
    return lists;
}
}

TEST(ReadStyles, headerVariants_allStartColourStyleTwo)
{
    for (const char *header : {"[c2]", "[C2]", "[C 2]", "[C$2]"}) {
        StyleLists lists = read(QString::fromLatin1(header) + "\nSNAME=x\n");
        ASSERT_EQ(lists.ColorList.count(), 3) << header;
        ASSERT_NE(lists.ColorList.at(2), nullptr) << header;
        EXPECT_EQ(lists.ColorList.at(2)->SName, "x") << header;
    }
}

TEST(ReadStyles, wordHeader_stopsWithIntegerErrorNamingTextAndLine)
{
    try {
        read("; comment\n\n[Colors]\nSNAME=x\n");
        FAIL() << "no error";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.text(), "OLORS");
        EXPECT_EQ(e.line(), 3);
        EXPECT_STREQ(e.what(), "'OLORS' is not a valid integer value (line 3)");
    }
}

TEST(WriteStyles, roundTripOfWrittenText_givesSameText)
{
    StyleLists lists;
    auto par = std::make_unique<TParStyle>();
    par->CharGap = 1.5;
    lists.ParList.place(0, std::move(par));
    QStringList first;
    WriteStyles(first, &lists.ColorList, &lists.FontList, &lists.ParList);
    StyleLists again;
    ReadStyles(first, &again.ColorList, &again.FontList, &again.ParList);
    QStringList second;
    WriteStyles(second, &again.ColorList, &again.FontList, &again.ParList);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.contains("CHARGAP=1,5"));
}
