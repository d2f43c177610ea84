/*
 * Receives notifications on a Unix datagram socket bound to a file name in a folder that
 * SafeEndpointFolder accepts. Bind chooses the folder, clears away a dead socket file and stores
 * the descriptor and path as its last step. TakeWaiting then drains the queue without blocking and
 * sorts each datagram, by sender and length, into its result or into m_rejected. Close undoes
 * Bind; it also runs at Bind's start, when Bind fails, and from the destructor.
 */
#include "host/hostendpoint.h"

#include "base/syserror.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace sorvak {

HostEndpoint::~HostEndpoint() { Close(); }

void HostEndpoint::Close()
{
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    // The socket file goes before the folder, as rmdir takes an empty folder only. m_path is set
    // once a bind has succeeded, so a failed Bind does not unlink another host's socket here.
    if (!m_path.isEmpty()) {
        unlink(QFile::encodeName(m_path).constData());
        m_path.clear();
    }
    if (m_ownFolder) {
        rmdir(QFile::encodeName(m_folder).constData());
        m_ownFolder = false;
    }
    m_folder.clear();
}

bool HostEndpoint::Bind(qint32 hostWindow, QString *error)
{
    Close();
    // Undoes what was made so far (the private folder) before it reports.
    const auto fail = [this, error](const QString &text) {
        // The caller has already built the text, so errno changes made by Close do not reach the
        // message.
        Close();
        if (error)
            *error = text;
        return false;
    };
    const QString runtime = RuntimeEndpointFolder();
    if (!runtime.isEmpty()) {
        // EEXIST is fine because hosts share this folder; what stands there is judged by
        // SafeEndpointFolder below. mkdir makes the last level alone, so the runtime folder itself
        // must exist.
        if (mkdir(QFile::encodeName(runtime).constData(), 0700) != 0 && errno != EEXIST)
            return fail(
                QStringLiteral("cannot make the notification folder %1: %2").arg(runtime, SystemErrorText(errno)));
        m_folder = runtime;
    } else {
        // A name nobody can have taken before: mkdtemp makes it, mode 0700.
        QByteArray name = QFile::encodeName(QStringLiteral("/tmp/sorvak-%1-XXXXXX").arg(geteuid()));
        if (!mkdtemp(name.data()))
            return fail(QStringLiteral("cannot make a notification folder in /tmp: %1").arg(SystemErrorText(errno)));
        // mkdtemp has replaced the X characters in place, so name now holds the real folder.
        m_folder = QFile::decodeName(name);
        // Set before the chmod, so that a failure there still removes the folder.
        m_ownFolder = true;
        // The mode is set again in case the umask took bits away from the owner.
        if (chmod(name.constData(), 0700) != 0)
            return fail(QStringLiteral("cannot make the notification folder %1 private: %2")
                            .arg(m_folder, SystemErrorText(errno)));
    }
    QString unsafe;
    if (!SafeEndpointFolder(m_folder, &unsafe))
        return fail(unsafe);
    const QString path = HostEndpointPath(m_folder, hostWindow);
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // An equal length is refused as well, since the terminating zero needs a byte: with a 108-byte
    // sun_path, 107 bytes pass and 108 do not.
    if (size_t(name.size()) >= sizeof addr.sun_path)
        return fail(QStringLiteral("the endpoint name %1 is too long").arg(path));
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));

    // A socket left by a host that ended without removing it is taken over;
    // one that still answers belongs to another host with the same handle.
    struct stat st {};
    // lstat does not follow a link, so a link at this name counts as something else in use.
    if (lstat(name.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode))
            return fail(QStringLiteral("the notification endpoint %1 is already in use by something else").arg(path));
        const int probe = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        // Connecting a datagram socket sends nothing, so a living host does not notice the probe.
        const bool answers = probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0;
        if (probe >= 0)
            close(probe);
        if (answers)
            return fail(QStringLiteral("the notification endpoint %1 is already in use (another host with the same "
                                       "handle?)")
                            .arg(path));
        // bind refuses a name that exists, even when no process holds the socket any more.
        unlink(name.constData());
    }

    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return fail(QStringLiteral("cannot make the notification socket: %1").arg(SystemErrorText(errno)));
    const int on = 1;
    // Asked for before bind, so that the first datagram to arrive already carries credentials;
    // TakeWaiting turns away those without.
    if (setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) {
        const QString reason = SystemErrorText(errno);
        close(fd);
        return fail(QStringLiteral("cannot ask for the senders' credentials: %1").arg(reason));
    }
    if (bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0) {
        const int err = errno;
        close(fd);
        // The name was free or cleared above, so EADDRINUSE means that another process took it in
        // between.
        return fail(err == EADDRINUSE
                        ? QStringLiteral("the notification endpoint %1 is already in use (another host with the same "
                                         "handle?)")
                              .arg(path)
                        : QStringLiteral("cannot bind the notification endpoint %1: %2")
                              .arg(path, SystemErrorText(err)));
    }
    // Stored last: until here a failure closes fd itself, and Close must not touch the path.
    m_fd = fd;
    m_path = path;
    return true;
}

QList<HostNotification> HostEndpoint::TakeWaiting()
{
    QList<HostNotification> taken;
    if (m_fd < 0)
        return taken;
    for (;;) {
        // One byte more than a notification, so that longer datagrams show.
        unsigned char data[kHostDatagramSize + 1];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        iovec iov{data, sizeof data};
        msghdr msg{};
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        // MSG_CMSG_CLOEXEC keeps passed descriptors out of a program started before they are
        // closed below.
        const ssize_t n = recvmsg(m_fd, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;   // nothing more waiting
        }
        const ucred *cred = nullptr;
        for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level != SOL_SOCKET)
                continue;
            if (c->cmsg_type == SCM_CREDENTIALS) {
                cred = reinterpret_cast<const ucred *>(CMSG_DATA(c));
            } else if (c->cmsg_type == SCM_RIGHTS) {
                // Descriptors nobody asked for are closed at once.
                const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                // The length without its header gives the count: 8 bytes of data are two
                // descriptors. They are copied out with memcpy, which needs no int alignment.
                for (size_t i = 0; i < count; ++i) {
                    int passed;
                    std::memcpy(&passed, CMSG_DATA(c) + i * sizeof(int), sizeof passed);
                    close(passed);
                }
            }
        }
        // Tested after the control messages are done, so descriptors from a refused sender are
        // closed too.
        if (!cred || cred->uid != geteuid()) {
            // The notes add up over calls; Close and Bind do not clear them.
            m_rejected << QStringLiteral("ignored a datagram from user %1").arg(cred ? qlonglong(cred->uid) : -1);
            continue;
        }
        // A 40-byte datagram fills the 13-byte buffer, so n is 13 and the note says "more than
        // 12". An empty one gives 0 and is noted too, without ending the loop.
        if (n != kHostDatagramSize || (msg.msg_flags & MSG_TRUNC)) {
            m_rejected << QStringLiteral("ignored a datagram of %1 bytes (a notification has %2)")
                              .arg(n > kHostDatagramSize ? QStringLiteral("more than %1").arg(kHostDatagramSize)
                                                         : QString::number(n))
                              .arg(kHostDatagramSize);
            continue;
        }
        qint32 words[3];
        std::memcpy(words, data, sizeof words);
        taken.append({words[0], words[1], words[2]});
    }
    return taken;
}

} // namespace sorvak
