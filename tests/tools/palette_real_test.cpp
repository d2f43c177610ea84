// The palettes other programs ship, imported: GIMP's (Debian's gimp-data),
// Krita's (krita-data) and LibreOffice's (libreoffice-common), which
// scripts/deps.sh installs. Each import is held to the file's own text, read
// here with a regular expression over its lines or its XML attributes.
#include "base/codec.h"
#include "style/paletteimport.h"

#include "palettetooltestutil.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace sorvak {

using namespace palettetest;

namespace {
struct Expected {
    QString Name;
    ColorValue Color;
};

ColorValue bgr(int r, int g, int b) { return r | g << 8 | b << 16; }

// "R G B Name" lines; the header, comments and blank lines aside.
std::vector<Expected> gimpColours(const QString &text)
{
    static const QRegularExpression line(QStringLiteral(R"re(^\s*(\d{1,3})\s+(\d{1,3})\s+(\d{1,3})(?:[ \t]+(.*?))?\s*$)re"));
    std::vector<Expected> out;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = line.match(lines[i]);
        if (m.hasMatch())
            out.push_back({m.captured(4), bgr(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())});
    }
    return out;
}

QString unescapeXml(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    for (QRegularExpressionMatch m = numeric.match(text); m.hasMatch(); m = numeric.match(text)) {
        const char32_t c = m.captured(2).toUInt(nullptr, m.captured(1).isEmpty() ? 10 : 16);
        text.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&c, 1));
    }
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
}

// The draw:color elements' draw:name and draw:color, in either order.
std::vector<Expected> libreOfficeColours(const QString &text)
{
    static const QRegularExpression element(QStringLiteral(R"re(<draw:color\s([^>]*?)/?>)re"));
    static const QRegularExpression name(QStringLiteral(R"re(draw:name\s*=\s*"([^"]*)")re"));
    static const QRegularExpression colour(QStringLiteral(R"re(draw:color\s*=\s*"#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})")re"));
    // Comments may hold element-like text.
    const QString bare = QString(text).remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                                                 QRegularExpression::DotMatchesEverythingOption));
    std::vector<Expected> out;
    for (QRegularExpressionMatchIterator it = element.globalMatch(bare); it.hasNext();) {
        const QString attributes = it.next().captured(1);
        const QRegularExpressionMatch n = name.match(attributes), c = colour.match(attributes);
        EXPECT_TRUE(c.hasMatch()) << attributes.toStdString();
        out.push_back({unescapeXml(n.captured(1)), bgr(c.captured(1).toInt(nullptr, 16), c.captured(2).toInt(nullptr, 16),
                                                       c.captured(3).toInt(nullptr, 16))});
    }
    return out;
}

// Every palette of the folder imported, each colour held to the file's;
// seen counts the colours.
void checkFolder(const QString &folder, const QString &pattern, const char *package,
                 std::vector<Expected> (*expectedOf)(const QString &), qsizetype &seen)
{
    const QFileInfoList files = QDir(folder).entryInfoList({pattern}, QDir::Files, QDir::Name);
    EXPECT_FALSE(files.isEmpty()) << "no " << pattern.toStdString() << " in " << folder.toStdString() << ": install "
                                  << package << " (scripts/deps.sh)";
    seen = 0;
    for (const QFileInfo &file : files) {
        const QString path = file.filePath();
        const std::vector<Expected> expected = expectedOf(QString::fromUtf8(FileBytes(path)));
        const StyleToolResult r = RunTool({"import", path});
        ASSERT_EQ(r.code, kExitOk) << path.toStdString() << ": " << r.err.toStdString();
        const StyleLists lists = ReadStyleBytes(r.out);
        ASSERT_EQ(lists.ColorList.count(), qsizetype(expected.size())) << path.toStdString();
        EXPECT_EQ(lists.ColorList.filledCount(), lists.ColorList.count()) << path.toStdString();
        for (size_t i = 0; i < expected.size(); ++i) {
            const TColorRec *rec = lists.ColorList.at(int(i));
            ASSERT_TRUE(rec);
            EXPECT_EQ(rec->Color, expected[i].Color) << path.toStdString() << " colour " << i;
            const QString name = expected[i].Name.trimmed();
            if (EncodeCp1250(name)) {
                EXPECT_EQ(rec->SName, name) << path.toStdString() << " colour " << i;
            } else {
                // Said on standard error, and written in letters of the code page.
                EXPECT_TRUE(QString::fromUtf8(r.err).contains(u'\'' + name + QStringLiteral("' is written '") + rec->SName + u'\''))
                    << path.toStdString() << ": " << name.toStdString();
                EXPECT_TRUE(EncodeCp1250(rec->SName));
            }
        }
        seen += qsizetype(expected.size());
    }
}
} // namespace

TEST(RealPalettes, gimpPalettes)
{
    qsizetype seen = 0;
    checkFolder("/usr/share/gimp/2.0/palettes", "*.gpl", "gimp-data", gimpColours, seen);
    EXPECT_GT(seen, 1000);
}

TEST(RealPalettes, kritaPalettes)
{
    qsizetype seen = 0;
    checkFolder("/usr/share/krita/palettes", "*.gpl", "krita-data", gimpColours, seen);
    EXPECT_GT(seen, 1000);
}

TEST(RealPalettes, libreOfficePalettes)
{
    // Debian keeps LibreOffice's share folder under /usr/lib.
    qsizetype seen = 0;
    checkFolder("/usr/lib/libreoffice/share/palette", "*.soc", "libreoffice-common", libreOfficeColours, seen);
    EXPECT_GT(seen, 1000);
}

} // namespace sorvak
