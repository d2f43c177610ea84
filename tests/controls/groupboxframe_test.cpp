// The group box frame read ahead: the very pixmap Fusion's first paint then
// finds, with the pixels Qt's own load gives, and no image plugin loaded for
// it. A binary of its own, so that no other test has loaded a plugin before.
#include "controls/groupboxframe.h"
#include "qtprinters.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QPixmapCache>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace sorvak {

namespace {
const QString kFrame = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// Whether any image-format plugin is mapped into this process.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}
} // namespace

TEST(GroupBoxFrameTest, fusionFindsTheFrameReadAhead_samePixels_noPlugin)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPixmapCache::clear();
    ASSERT_FALSE(ImagePluginLoaded()) << "a plugin was loaded before the test";

    const QPixmap frame = PreloadGroupBoxFrame();
    ASSERT_FALSE(frame.isNull());
    // The style's load (QPixmap from the file name) is answered from the cache.
    EXPECT_EQ(QPixmap(kFrame).cacheKey(), frame.cacheKey());
    QGroupBox box(QStringLiteral("Szín"));
    box.resize(120, 80);
    box.grab();
    EXPECT_FALSE(ImagePluginLoaded());

    // The pixels Qt's own reader gives, plugins and all.
    QImageReader plain(kFrame);
    const QImage expected = QPixmap::fromImage(plain.read()).toImage();
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(frame.toImage(), expected);
}

TEST(GroupBoxFrameTest, otherStyle_nothingReadAhead)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QPixmapCache::clear();
    EXPECT_TRUE(PreloadGroupBoxFrame().isNull());
}

} // namespace sorvak
