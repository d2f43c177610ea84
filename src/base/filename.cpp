/*
 * Converts file names between raw bytes and QString without loss, and cuts names at their last
 * slash. FileNameFromBytes turns each byte outside valid UTF-8 into a lone surrogate, and
 * FileNameBytes turns it back; both depend on the same base value, and IsKeptByte finds these
 * characters for FileNameBytes and DisplayFileName.
 */
#include "base/filename.h"

namespace sorvak {

namespace {
// Stands for byte 0x80, so byte 0xE9 is kept as U+DCE9.
constexpr char16_t kByteBase = 0xDC80;

// Whether name[i] is a byte kept as a surrogate: a low surrogate of that
// range that is not the second half of a pair.
bool IsKeptByte(const QString &name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    return c >= kByteBase && c <= kByteBase + 0x7F && !(i > 0 && name[i - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at s[i], 0 when there is none
// (overlong forms, surrogates and values beyond U+10FFFF are invalid).
int Utf8Sequence(QByteArrayView s, qsizetype i)
{
    const auto at = [&](qsizetype k) { return quint8(s[k]); };
    const quint8 b = at(i);
    if (b < 0x80)
        return 1;
    int n = 0;
    quint32 min = 0;
    quint32 cp = 0;
    // Continuation bytes, 0xC0, 0xC1 and anything from 0xF5 up cannot begin a sequence and fall
    // through to 0.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (int k = 1; k < n; ++k) {
        const quint8 c = at(i + k);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // E0 80 80 has the right shape but decodes to 0, below the 0x800 that three bytes need.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}
} // namespace

QString FileNameFromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int n = Utf8Sequence(bytes, i);
        if (n == 0) {
            // Bytes below 0x80 always form a sequence of 1, so the subtraction cannot go negative.
            name += QChar(char16_t(kByteBase + (quint8(bytes[i]) - 0x80)));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.sliced(i, n));
            i += n;
        }
    }
    return name;
}

QByteArray FileNameBytes(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    // Runs one past the end, so that the text after the last kept byte is written too.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !IsKeptByte(name, i))
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        if (i < name.size())
            bytes += char(0x80 + (name[i].unicode() - kByteBase));
        start = i + 1;
    }
    return bytes;
}

QString DisplayFileName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        // U+DCE9 is shown as \xe9.
        if (IsKeptByte(name, i))
            shown += QStringLiteral("\\x%1").arg(0x80 + (name[i].unicode() - kByteBase), 2, 16, QLatin1Char('0'));
        else
            shown += name[i];
    }
    return shown;
}

QByteArray FolderOfName(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
}

QByteArray BaseOfName(const QByteArray &name)
{
    // Without a slash lastIndexOf gives -1 and the whole name is returned; a name ending in a
    // slash gives an empty one.
    return name.mid(name.lastIndexOf('/') + 1);
}

} // namespace sorvak
