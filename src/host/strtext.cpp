/*
 * Text passes through a host area in both directions here, as code-page bytes closed by a zero.
 * Both writers join their lines and hand them to one check that encodes and measures the text, and
 * bytes are copied only once it has passed. The fit test runs that same check without an area, so
 * its answer matches a real write. Start-up handling reads the area, splits off the font names and
 * writes the remainder over the same area.
 */
#include "host/strtext.h"

#include "base/codec.h"
#include "base/intparse.h"
#include "base/lines.h"
#include "base/tr.h"

#include <algorithm>
#include <optional>
#include <cstring>

namespace sorvak {

namespace {
// The text's bytes as STR holds them, or nothing when it cannot be held in
// an area of size bytes; what names the text in error messages.
std::optional<QByteArray> strBytes(qsizetype size, const QString &text, const QString &what, QString *error)
{
    std::optional<QByteArray> bytes = EncodeCp1250(text);
    if (!bytes) {
        if (error)
            *error = Tr("%1 holds characters outside the Windows-1250 code page").arg(what);
        return std::nullopt;
    }
    // A zero byte inside would end the text early for the reader.
    if (const qsizetype zero = bytes->indexOf('\0'); zero >= 0) {
        if (error)
            *error = Tr("%1 holds a zero character (line %2)")
                         .arg(what)
                         .arg(bytes->left(zero).count('\n') + 1);
        return std::nullopt;
    }
    // The closing zero needs its own byte, so an area of 10 bytes takes at most 9 bytes of text.
    if (bytes->size() + 1 > size) {
        if (error)
            *error = Tr("%1 (%2 bytes with its closing zero) does not fit into the host's text area of %3 bytes")
                         .arg(what)
                         .arg(bytes->size() + 1)
                         .arg(size);
        return std::nullopt;
    }
    return bytes;
}

bool writeBytes(quint8 *area, qsizetype size, const QString &text, const QString &what, QString *error)
{
    const std::optional<QByteArray> bytes = strBytes(size, text, what, error);
    if (!bytes)
        return false;
    // Bytes beyond the new closing zero keep their old content; readers stop before them.
    std::memcpy(area, bytes->constData(), size_t(bytes->size()));
    area[bytes->size()] = 0;
    return true;
}
}

QString ReadStrText(const quint8 *area, qsizetype size)
{
    const void *zero = std::memchr(area, 0, size_t(size));
    const qsizetype length = zero ? static_cast<const quint8 *>(zero) - area : size;
    return DecodeCp1250(QByteArrayView(area, length));
}

bool StrLinesFit(qsizetype size, const QStringList &lines, QString *error)
{
    return strBytes(size, JoinLines(lines), Tr("the style text"), error).has_value();
}

bool WriteStrLines(quint8 *area, qsizetype size, const QStringList &lines, QString *error)
{
    return writeBytes(area, size, JoinLines(lines), Tr("the style text"), error);
}

HostStartText TakeHostStartText(quint8 *area, qsizetype size)
{
    HostStartText result;
    QStringList lines = SplitLines(ReadStrText(area, size));
    if (!lines.isEmpty()) {
        if (const std::optional<qint32> count = ParseInt(lines.first())) {
            lines.removeFirst();
            // A count of 5 with only 2 lines left takes 2; a count of -1 takes none, though the
            // count line itself is already gone.
            const qsizetype take = std::clamp<qsizetype>(*count, 0, lines.size());
            result.FontNames = lines.mid(0, take);
            lines.remove(0, take);
        }
    }
    // Written before the lines are moved into the result. This can fail even though lines were
    // only removed: LF-only input grows by one byte per line when written with CR LF.
    result.WrittenBack = WriteStrLines(area, size, lines, &result.WriteError);
    result.StyleLines = std::move(lines);
    return result;
}

bool FillHostStr(quint8 *area, qsizetype size, const QStringList &fontNames, const QStringList &styleLines,
                 QString *error)
{
    for (const QString &name : fontNames) {
        if (name.contains(u'\r') || name.contains(u'\n')) {
            if (error)
                *error = QStringLiteral("the font name '%1' holds a line break").arg(name);
            return false;
        }
    }
    QStringList lines;
    lines.reserve(fontNames.size() + styleLines.size() + 1);
    lines << QString::number(fontNames.size()) << fontNames << styleLines;
    return writeBytes(area, size, JoinLines(lines), Tr("the font list and style text"), error);
}

} // namespace sorvak
