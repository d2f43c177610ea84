/*
 * Creates the four POSIX shared memory objects of one link number, reads and writes them, and
 * takes them down again. Three parallel arrays, indexed by the area's enum value, hold each area's
 * descriptor, mapping and created name; Create fills the descriptors and names, View adds mappings
 * on demand, and Remove resets all three. Create calls Remove first, so an object holds one link
 * at a time. FillHostInfo stands apart and lays out the INFO fields in a buffer the caller
 * supplies.
 */
#include "host/hostareas.h"

#include "base/codec.h"
#include "base/syserror.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvak {

namespace {
int indexOf(SharedArea area) { return static_cast<int>(area); }

// Why a read or write of the area failed: it is not open, has shrunk (size,
// the size found), or the system refused (err).
QString areaProblem(const QString &name, SharedArea area, int fd, qint64 size, int err, const char *verb)
{
    // A closed area is tested first because its size is still -1. A size of -1 also skips the
    // shrink test, so a failed fstat is reported with the system's text.
    if (fd < 0)
        return QStringLiteral("the shared area %1 is not open").arg(name);
    if (size >= 0 && size < SharedAreaSize(area))
        return QStringLiteral("the shared area %1 has shrunk to %2 of its %3 bytes (cut by another process)")
            .arg(name)
            .arg(size)
            .arg(SharedAreaSize(area));
    return QStringLiteral("the shared area %1 cannot be %2: %3").arg(name, QLatin1String(verb), SystemErrorText(err));
}
}

HostAreas::~HostAreas() { Remove(); }

bool HostAreas::Create(const QString &linkNumberText, QString *error)
{
    // The earlier link goes even when the new number is then refused.
    Remove();
    m_link = linkNumberText;
    if (!IsLinkNumberText(linkNumberText)) {
        if (error)
            *error = QStringLiteral("'%1' is not a link number").arg(linkNumberText);
        return false;
    }
    for (SharedArea area : kSharedAreas) {
        const QString name = SharedAreaObjectName(area, linkNumberText);
        const QByteArray bytes = name.toLocal8Bit();
        // O_EXCL turns an existing object into EEXIST instead of opening it.
        const int fd = shm_open(bytes.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int err = errno;
            if (error)
                *error = err == EEXIST
                    ? QStringLiteral("the shared area %1 already exists (another host with the same link number, "
                                     "or one left behind: remove /dev/shm%1 or choose another link number)")
                          .arg(name)
                    : QStringLiteral("cannot create the shared area %1: %2").arg(name, SystemErrorText(err));
            // The failing area has no recorded name yet, so this unlinks the areas of earlier
            // rounds and leaves an existing object alone.
            Remove();
            return false;
        }
        // Recorded before the set-up below, so that a failure there removes this object too.
        m_created[indexOf(area)] = name;
        m_fds[indexOf(area)] = fd;
        // The mode is set again in case the umask took bits away from the owner.
        if (fchmod(fd, 0600) != 0 || ftruncate(fd, off_t(SharedAreaSize(area))) != 0) {
            if (error)
                *error = QStringLiteral("cannot set up the shared area %1: %2").arg(name, SystemErrorText(errno));
            // Runs after the message is built, since its system calls may change errno.
            Remove();
            return false;
        }
    }
    return true;
}

// Each item is tested and reset on its own, so this also works on a half-made or already emptied
// object. Pointers handed out by View end here.
void HostAreas::Remove()
{
    for (SharedArea area : kSharedAreas) {
        const int i = indexOf(area);
        if (m_views[i]) {
            munmap(m_views[i], size_t(SharedAreaSize(area)));
            m_views[i] = nullptr;
        }
        if (m_fds[i] >= 0) {
            close(m_fds[i]);
            m_fds[i] = -1;
        }
        if (!m_created[i].isEmpty()) {
            shm_unlink(m_created[i].toLocal8Bit().constData());
            m_created[i].clear();
        }
    }
}

std::optional<QByteArray> HostAreas::Read(SharedArea area, QString *error) const
{
    const int fd = m_fds[indexOf(area)];
    qint64 size = -1;
    std::optional<QByteArray> bytes = fd >= 0 ? ReadAreaBytes(fd, area, &size) : std::nullopt;
    // Saved at once, because building the message may change errno.
    const int err = errno;
    if (!bytes && error)
        *error = areaProblem(SharedAreaObjectName(area, m_link), area, fd, size, err, "read");
    return bytes;
}

bool HostAreas::Write(SharedArea area, QByteArrayView bytes, QString *error)
{
    const int fd = m_fds[indexOf(area)];
    qint64 size = -1;
    // Shorter bytes leave the rest of the area as it was; longer ones are refused with EFBIG
    // before anything is written.
    const bool written = fd >= 0 && WriteAreaBytes(fd, area, bytes, &size);
    const int err = errno;
    if (!written && error)
        *error = areaProblem(SharedAreaObjectName(area, m_link), area, fd, size, err, "written");
    return written;
}

// Null when the area is not open or cannot be mapped; a failed mapping is tried again on the next
// call.
quint8 *HostAreas::View(SharedArea area) const
{
    const int i = indexOf(area);
    if (!m_views[i] && m_fds[i] >= 0) {
        void *p = mmap(nullptr, size_t(SharedAreaSize(area)), PROT_READ | PROT_WRITE, MAP_SHARED, m_fds[i], 0);
        if (p != MAP_FAILED)
            m_views[i] = static_cast<quint8 *>(p);
    }
    return m_views[i];
}

QStringList HostAreas::CreatedNames() const
{
    QStringList names;
    for (const QString &name : m_created)
        if (!name.isEmpty())
            names << name;
    return names;
}

bool FillHostInfo(quint8 *info, const QString &docName, bool privateClipboard, QString *error)
{
    const std::optional<QByteArray> bytes = EncodeCp1250(docName);
    if (!bytes) {
        if (error)
            *error = QStringLiteral("the document name '%1' holds characters outside the Windows-1250 code page")
                         .arg(docName);
        return false;
    }
    // The length byte takes one byte of the field. Both checks come before the first store, so a
    // refused name leaves info unchanged.
    if (bytes->size() > kDocNameFieldSize - 1) {
        if (error)
            *error = QStringLiteral("the document name has %1 bytes; at most %2 fit")
                         .arg(bytes->size())
                         .arg(kDocNameFieldSize - 1);
        return false;
    }
    info[kDocNameOffset] = quint8(bytes->size());
    // Bytes of an earlier, longer name stay behind the new one; SharedDocName stops at the length
    // byte.
    std::memcpy(info + kDocNameOffset + 1, bytes->constData(), size_t(bytes->size()));
    info[kPrivateClipboardOffset] = privateClipboard ? 1 : 0;
    return true;
}

} // namespace sorvak
