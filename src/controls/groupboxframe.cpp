#include "controls/groupboxframe.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QStyle>

namespace sorvak {

namespace {
constexpr char kFramePicture[] = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// QPixmap's own spelling of a number in its cache keys: the bytes as they
// lie in memory, each low digit first.
template <typename T>
QString KeyHex(T value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    QString text;
    text.reserve(int(2 * sizeof value));
    for (size_t i = 0; i < sizeof value; ++i)
        text.append(QLatin1Char(kDigits[bytes[i] & 0xF])).append(QLatin1Char(kDigits[bytes[i] >> 4]));
    return text;
}

// The key QPixmap::load looks the file up under: its path, time of change,
// size and the kind of pixmap (0, a plain pixmap).
QString LoadKey(const QFileInfo &info)
{
    return QLatin1String("qt_pixmap") + info.absoluteFilePath()
        + KeyHex(uint(info.lastModified().toSecsSinceEpoch())) + KeyHex(quint64(info.size())) + KeyHex(uint(0));
}
} // namespace

QPixmap PreloadGroupBoxFrame()
{
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return {};
    const QString path = QLatin1String(kFramePicture);
    QImageReader reader(path, "png");
    // Without this the reader asks every plugin first, as QPixmap's would.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    const QPixmap frame = QPixmap::fromImage(image);
    QPixmapCache::insert(LoadKey(QFileInfo(path)), frame);
    return frame;
}

} // namespace sorvak
