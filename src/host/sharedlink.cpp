#include "host/sharedlink.h"

#include "base/codec.h"
#include "base/syserror.h"
#include "base/tr.h"
#include "host/strtext.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvak {

namespace {
// The open areas are kept as descriptors and read and written with pread and
// pwrite: a host that shrinks or removes an object meanwhile makes a read or
// write fail, never a memory access fault.
struct LinkState {
    QString prefix;
    int fds[4] = {-1, -1, -1, -1};
};

LinkState &link()
{
    static LinkState s;
    return s;
}

int indexOf(SharedArea area) { return static_cast<int>(area); }

const char *areaPrefix(SharedArea area)
{
    switch (area) {
    case SharedArea::Info:
        return "SORVAK_SHARED_INFO_";
    case SharedArea::Data:
        return "SORVAK_SHARED_DATA_";
    case SharedArea::Str:
        return "SORVAK_SHARED_STR_";
    case SharedArea::Comm:
        return "SORVAK_SHARED_COMM_";
    }
    return "";
}

// Opens an existing object; -1 when it is missing, is no regular object of
// this user closed to everyone else, or is smaller than the area. *opened
// tells whether the object itself could be opened.
int openArea(const QString &objectName, qsizetype size, bool *opened)
{
    *opened = false;
    const int fd = shm_open(objectName.toLocal8Bit().constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    *opened = true;
    struct stat st {};
    const bool usable = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()
                        && (st.st_mode & 077) == 0 && st.st_size >= size;
    if (!usable) {
        close(fd);
        return -1;
    }
    return fd;
}

int fdOf(SharedArea area) { return link().fds[indexOf(area)]; }

// The object's size now; -1 when fstat fails.
qint64 objectSizeOf(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// Whether the open area still has its size.
bool stillWhole(SharedArea area) { return objectSizeOf(fdOf(area)) >= SharedAreaSize(area); }

// The whole area; nothing when it is not open or has shrunk.
std::optional<QByteArray> readArea(SharedArea area)
{
    if (fdOf(area) < 0)
        return std::nullopt;
    return ReadAreaBytes(fdOf(area), area);
}

// Writes bytes at the start of the area; false with *error when it is not
// open, has shrunk or cannot be written.
bool writeArea(SharedArea area, const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (fdOf(area) < 0)
        return fail(Tr("the host's text area is not open"));
    qint64 size = -1;
    if (!WriteAreaBytes(fdOf(area), area, bytes, &size))
        return fail(size < SharedAreaSize(area)
                        ? Tr("the host's text area has shrunk or is gone")
                        : Tr("the host's text area cannot be written: %1").arg(SystemErrorText(errno)));
    return true;
}
}

std::optional<QByteArray> ReadAreaBytes(int fd, SharedArea area, qint64 *objectSize)
{
    const qint64 size = objectSizeOf(fd);
    if (objectSize)
        *objectSize = size;
    if (size < SharedAreaSize(area))
        return std::nullopt;
    QByteArray bytes(SharedAreaSize(area), '\0');
    // A shrink between the check and the read shows as a short read.
    const ssize_t n = pread(fd, bytes.data(), size_t(bytes.size()), 0);
    if (n == bytes.size())
        return bytes;
    if (n >= 0 && objectSize)
        *objectSize = objectSizeOf(fd);
    return std::nullopt;
}

bool WriteAreaBytes(int fd, SharedArea area, QByteArrayView bytes, qint64 *objectSize)
{
    const qint64 size = objectSizeOf(fd);
    if (objectSize)
        *objectSize = size;
    // Writing past a shrunk object's end would grow it again; it is refused.
    if (size < SharedAreaSize(area))
        return false;
    if (bytes.size() > SharedAreaSize(area)) {
        errno = EFBIG;
        return false;
    }
    return pwrite(fd, bytes.data(), size_t(bytes.size()), 0) == bytes.size();
}

qsizetype SharedAreaSize(SharedArea area)
{
    switch (area) {
    case SharedArea::Info:
        return kSharedInfoSize;
    case SharedArea::Data:
        return kSharedDataSize;
    case SharedArea::Str:
        return kSharedStrSize;
    case SharedArea::Comm:
        return kSharedCommSize;
    }
    return 0;
}

void SetHostLinkNamePrefix(const QString &prefix) { link().prefix = prefix; }
QString HostLinkNamePrefix() { return link().prefix; }

QString SharedAreaName(SharedArea area, QStringView linkNumberText)
{
    return link().prefix + QLatin1String(areaPrefix(area)) + linkNumberText.toString();
}

QString SharedAreaObjectName(SharedArea area, QStringView linkNumberText)
{
    return u'/' + SharedAreaName(area, linkNumberText);
}

bool IsLinkNumberText(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool OpenSharedLink(const QString &linkNumberText)
{
    CloseSharedLink();
    bool result = false;
    // The text becomes part of object names; anything but a number opens nothing.
    if (!IsLinkNumberText(linkNumberText))
        return result;
    for (SharedArea area : kSharedAreas) {
        bool opened = false;
        const int fd = openArea(SharedAreaObjectName(area, linkNumberText), SharedAreaSize(area), &opened);
        link().fds[indexOf(area)] = fd;
        if (opened)
            result = fd >= 0;
    }
    return result;
}

void CloseSharedLink()
{
    for (int &fd : link().fds) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

ScopedSharedLink::ScopedSharedLink(const QString &linkNumberText)
{
    OpenSharedLink(linkNumberText);
}

ScopedSharedLink::~ScopedSharedLink()
{
    CloseSharedLink();
}

bool SharedAreaOpen(SharedArea area) { return fdOf(area) >= 0; }

std::optional<QString> SharedDocName()
{
    const std::optional<QByteArray> info = readArea(SharedArea::Info);
    if (!info)
        return std::nullopt;
    const auto *field = reinterpret_cast<const quint8 *>(info->constData()) + kDocNameOffset;
    // A length byte of at most 255 always stays inside the 256-byte field.
    return DecodeCp1250(QByteArrayView(field + 1, field[0]));
}

bool SharedPrivateClipboard()
{
    const int fd = fdOf(SharedArea::Info);
    char flag = 0;
    return fd >= 0 && stillWhole(SharedArea::Info) && pread(fd, &flag, 1, kPrivateClipboardOffset) == 1 && flag != 0;
}

std::optional<QString> ReadSharedStr()
{
    const std::optional<QByteArray> str = readArea(SharedArea::Str);
    if (!str)
        return std::nullopt;
    return ReadStrText(reinterpret_cast<const quint8 *>(str->constData()), kSharedStrSize);
}

bool WriteSharedStr(const QStringList &lines, QString *error)
{
    if (!SharedAreaOpen(SharedArea::Str)) {
        if (error)
            *error = Tr("the host's text area is not open");
        return false;
    }
    // Laid out in memory first, then written in one piece.
    QByteArray area(kSharedStrSize, '\0');
    if (!WriteStrLines(reinterpret_cast<quint8 *>(area.data()), area.size(), lines, error))
        return false;
    return writeArea(SharedArea::Str, area.left(area.indexOf('\0') + 1), error);
}

std::optional<HostStartText> TakeSharedStartText()
{
    std::optional<QByteArray> str = readArea(SharedArea::Str);
    if (!str)
        return std::nullopt;
    HostStartText text = TakeHostStartText(reinterpret_cast<quint8 *>(str->data()), kSharedStrSize);
    if (!writeArea(SharedArea::Str, *str, nullptr))
        return std::nullopt;
    return text;
}

} // namespace sorvak
