// The style file type in a MIME database made by shared-mime-info from the
// desktop's own types and the program's, read by GIO (shared-mime-info's
// reference reading, as file managers on GNOME use it): style files are told
// from TeX's .sty files by their content, also after comment and blank lines.
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sorvak {

TEST(StyleFileType, sharedMimeInfoTellsStyleFilesFromTex)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString packages = dir.filePath(QStringLiteral("share/mime/packages"));
    ASSERT_TRUE(QDir().mkpath(packages));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                            packages + QStringLiteral("/freedesktop.org.xml")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SORVAK_MIME_XML), packages + QStringLiteral("/sorvak.xml")));
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {dir.filePath(QStringLiteral("share/mime"))});
    ASSERT_TRUE(update.waitForFinished(60000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().constData();
    // Only the database made here counts.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dir.filePath(QStringLiteral("share")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("nothing")));
    const auto typeOf = [&env](const QString &path) {
        QProcess gio;
        gio.setProcessEnvironment(env);
        gio.start(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"),
                                          QStringLiteral("standard::content-type"), path});
        gio.waitForFinished(30000);
        const QString out = QString::fromUtf8(gio.readAllStandardOutput());
        return out.section(QStringLiteral("standard::content-type: "), 1).trimmed();
    };

    const struct {
        const char *name;
        const char *text;
        const char *type;
    } cases[] = {
        {"sections only", "[C0]\r\nSNAME=Cim\r\nCOLOR=$FF\r\n", "application/x-sorvak-style"},
        {"comment lines first", "; A book's styles\r\n\r\n[F0]\r\nSNAME=Normal\r\n", "application/x-sorvak-style"},
        {"blank lines, LF and a lower-case header", "\n\n[p0]\nFONT=0\n", "application/x-sorvak-style"},
        {"CR alone", "comment\r[P1]\rFONT=0\r", "application/x-sorvak-style"},
        {"a TeX package", "\\NeedsTeXFormat{LaTeX2e}\n\\ProvidesPackage{mine}[2020/01/01]\n\\RequirePackage{color}\n",
         "text/x-tex"},
        {"a TeX package with comments", "% mine.sty\n% [a note]\n\\ProvidesPackage{mine}\n\\def\\x{[C]}\n", "text/x-tex"},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("x.sty"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        EXPECT_EQ(typeOf(path), QLatin1String(c.type)) << c.name;
    }
}

} // namespace sorvak
