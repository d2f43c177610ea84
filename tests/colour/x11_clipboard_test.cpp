// Copy and paste through the X clipboard with another program on the other
// side: xclip reads what the dialog copied and offers what the dialog pastes.
#include "widget_colortestutil.h"
#include "x11_colourtestutil.h"

#include "colour/colorarith.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

namespace sorvak {

namespace {

// Whether the clipboard is another program's and offers a picture.
bool ForeignImage()
{
    QClipboard *clip = QGuiApplication::clipboard();
    // The ownership test keeps this process's own clipboard content from passing for xclip's, so a
    // wait on this ends only once the other program has taken over.
    return !clip->ownsClipboard() && clip->mimeData() && clip->mimeData()->hasImage();
}

bool ForeignText(const QString &text)
{
    QClipboard *clip = QGuiApplication::clipboard();
    return !clip->ownsClipboard() && clip->text() == text;
}

class X11Clipboard : public ColorSetFixture
{
protected:
    void SetUp() override
    {
        ColorSetFixture::SetUp();
        // Empties the clipboard so that content left by an earlier test can't satisfy this one.
        QGuiApplication::clipboard()->clear();
    }
};

ToolResult ClipboardOut(const QString &target = {})
{
    QStringList args{QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!target.isEmpty())
        args << QStringLiteral("-t") << target;
    // RunTool keeps the event loop turning, which this process needs to answer xclip's request for
    // the data; a blocking wait would leave both sides waiting.
    return RunTool(QStringLiteral("xclip"), args);
}

QStringList Targets()
{
    // TARGETS asks the owner for the formats it offers; xclip prints them one to a line.
    const ToolResult r = ClipboardOut(QStringLiteral("TARGETS"));
    EXPECT_TRUE(r.finished);
    return QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts);
}

// xclip owning the clipboard in the foreground until it is stopped.
class ClipboardOwner
{
public:
    ClipboardOwner(const QStringList &args, const QByteArray &input = {})
    {
        // Without -quiet xclip goes on in a forked child, and killing m_proc would not end the
        // clipboard's owner.
        m_proc.start(QStringLiteral("xclip"),
                     QStringList{QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")} + args);
        EXPECT_TRUE(m_proc.waitForStarted(5000));
        if (!input.isEmpty())
            m_proc.write(input);
        // xclip reads its standard input to the end before offering it, so the channel has to be
        // closed.
        m_proc.closeWriteChannel();
    }
    ~ClipboardOwner()
    {
        m_proc.kill();
        m_proc.waitForFinished(2000);
    }

private:
    QProcess m_proc;
};

TEST_F(X11Clipboard, hexCopy_readByXclipAsPlainText)
{
    dlg.SetColorValue(RGB(255, 128, 0));
    dlg.CopyColor(TCopyKind::Hex);
    const ToolResult r = ClipboardOut();
    ASSERT_TRUE(r.finished);
    // Red is the lowest byte: 255 + 128 * 256 + 0 * 65536 = 0x0080FF, written without leading
    // zeros; in decimal that is 33023.
    EXPECT_EQ(r.out, QByteArray("$80FF"));
    const ToolResult plain = ClipboardOut(QStringLiteral("text/plain"));
    EXPECT_EQ(plain.out, QByteArray("$80FF"));
    EXPECT_TRUE(Targets().contains(QStringLiteral("text/plain")));

    dlg.CopyColor(TCopyKind::Decimal);
    EXPECT_EQ(ClipboardOut().out, QByteArray("33023"));
}

TEST_F(X11Clipboard, pictureCopy_offeredAsPng)
{
    dlg.SetColorValue(RGB(255, 128, 0));
    dlg.CopyColor(TCopyKind::Picture);
    EXPECT_TRUE(Targets().contains(QStringLiteral("image/png")));
    const ToolResult r = ClipboardOut(QStringLiteral("image/png"));
    ASSERT_TRUE(r.finished);
    QImage png;
    ASSERT_TRUE(png.loadFromData(r.out, "PNG"));
    EXPECT_EQ(png.size(), QSize(100, 50));
    EXPECT_EQ(png.pixel(0, 0), qRgb(255, 128, 0));
    EXPECT_EQ(png.pixel(99, 49), qRgb(255, 128, 0));
}

TEST_F(X11Clipboard, pngFromXclip_pastesCentrePixel)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    // The middle of 7 x 5 is (7 / 2, 5 / 2) = (3, 2); any neighbouring pixel would paste black.
    picture.setPixel(3, 2, qRgb(12, 34, 56));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("centre.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closing flushes the file, which xclip opens from its own process.
    out.close();

    ClipboardOwner owner({QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-i"), file});
    ASSERT_TRUE(QTest::qWaitFor(ForeignImage, 5000));
    // Leaves the first tab, so that index 0 afterwards shows the paste switched back.
    dlg.TabColorSystem->setCurrentIndex(1);
    changes.clear();
    dlg.PasteColor();
    EXPECT_EQ(dlg.GetColorValue(), RGB(12, 34, 56));
    EXPECT_EQ(dlg.TabColorSystem->currentIndex(), 0);
    // One paste reports exactly one change.
    EXPECT_EQ(changes, (std::vector<ColorValue>{RGB(12, 34, 56)}));
}

TEST_F(X11Clipboard, textFromXclip_pastesColourCode)
{
    ClipboardOwner owner({QStringLiteral("-i")}, QByteArray("#102030\n"));
    // The comparison is exact, so the line end xclip passes on belongs in the text.
    ASSERT_TRUE(QTest::qWaitFor([] { return ForeignText(QStringLiteral("#102030\n")); }, 5000));
    dlg.PasteColor();
    // #102030 has red 0x10, which goes in the lowest byte, and blue 0x30 in the highest.
    EXPECT_EQ(dlg.GetColorValue(), 0x302010);
}

}

} // namespace sorvak
