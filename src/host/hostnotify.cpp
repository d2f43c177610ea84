/*
 * Works out where the host's socket is and sends it the three datagrams of one notification. The
 * folder comes from the environment, must pass SafeEndpointFolder, and is joined with the host's
 * handle to form the socket path. HostNotify takes these steps in turn and stops at the first
 * failure. HostEndpoint uses the same path and folder checks, so both sides meet when folder,
 * handle and name prefix agree.
 */
#include "host/hostnotify.h"

#include "base/syserror.h"
#include "base/tr.h"
#include "host/sharedlink.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace sorvak {

// HostNotify sends three words as one datagram, and the receiver compares its length with this
// constant: 3 * 4 = 12.
static_assert(sizeof(qint32) * 3 == kHostDatagramSize);

QString RuntimeEndpointFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset, empty or relative value gives an empty string; a relative one would depend on the
    // working directory.
    return QDir::isAbsolutePath(runtime) ? runtime + QStringLiteral("/sorvak") : QString();
}

QString HostEndpointFolder()
{
    // Whatever names the folder, SafeEndpointFolder decides whether it is
    // used. Closing slashes go: lstat would follow a link named "link/".
    QString announced = qEnvironmentVariable(kRuntimeDirVariable);
    // "/run/x//" becomes "/run/x"; the size test keeps a lone "/" from becoming empty.
    while (announced.size() > 1 && announced.endsWith(u'/'))
        announced.chop(1);
    if (QDir::isAbsolutePath(announced))
        return announced;
    return RuntimeEndpointFolder();
}

QString HostEndpointPath(const QString &folder, qint32 hostWindow)
{
    return folder + u'/' + HostLinkNamePrefix() + QStringLiteral("host-") + QString::number(quint32(hostWindow));
}

QString HostEndpointPath(qint32 hostWindow)
{
    const QString folder = HostEndpointFolder();
    // Without this test an empty folder would give a path in the root, such as /host-5.
    return folder.isEmpty() ? QString() : HostEndpointPath(folder, hostWindow);
}

bool SafeEndpointFolder(const QString &folder, QString *error)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) {
        if (error)
            *error = Tr("the host's notification folder %1 cannot be used: %2").arg(folder, SystemErrorText());
        return false;
    }
    // lstat describes a link itself, so a link to a folder fails S_ISDIR. The mask 077 covers
    // group and others: 0700 leaves 0 and passes, 0750 leaves 050 and is refused.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        if (error)
            *error = Tr("the host's notification folder %1 is not a folder of this user closed to others").arg(folder);
        return false;
    }
    return true;
}

bool HostNotify(qint32 hostWindow, QString *error)
{
    const QString folder = HostEndpointFolder();
    if (folder.isEmpty()) {
        // Neither variable names a folder: there is no host to find.
        const QString both = QStringLiteral("$%1 (or $XDG_RUNTIME_DIR/sorvak)").arg(QLatin1String(kRuntimeDirVariable));
        if (error)
            *error = Tr("the host's notification folder %1 cannot be used: %2").arg(both, SystemErrorText(ENOENT));
        return false;
    }
    if (!SafeEndpointFolder(folder, error))
        return false;
    const QString path = HostEndpointPath(folder, hostWindow);
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof addr.sun_path) {
        if (error)
            *error = Tr("nobody takes the host's notifications at %1: %2").arg(path, SystemErrorText(ENAMETOOLONG));
        return false;
    }
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    // One connected socket for the three, so they arrive in the order sent.
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (error)
            *error = Tr("nobody takes the host's notifications at %1: %2").arg(path, SystemErrorText());
        return false;
    }
    // 2000 ms becomes 2 s and 0 µs; 2500 would become 2 s and 500000 µs. The limit holds for each
    // send, not for the three together.
    const timeval timeout{kHostSendTimeoutMs / 1000, (kHostSendTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0) {
        if (error)
            *error = Tr("nobody takes the host's notifications at %1: %2").arg(path, SystemErrorText());
        ::close(fd);
        return false;
    }
    // The first failure ends the loop, so false can also mean that the host already has one or two
    // of the datagrams.
    for (const qint32 lParam : kHostLParams) {
        const qint32 words[3] = {kHostMessage, kHostWParam, lParam};
        ssize_t sent;
        do {
            // MSG_NOSIGNAL makes a vanished receiver an error here instead of a SIGPIPE; a send
            // broken off by a signal is repeated.
            sent = ::send(fd, words, sizeof words, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        if (sent != ssize_t(sizeof words)) {
            // A send that runs into the timeout fails with EAGAIN, hence the separate message for
            // a full queue.
            if (error)
                *error = errno == EAGAIN || errno == EWOULDBLOCK
                    ? Tr("the host took no notification for %1 seconds (its queue stayed full)").arg(kHostSendTimeoutMs / 1000)
                    : Tr("nobody takes the host's notifications at %1: %2").arg(path, SystemErrorText());
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    // The datagrams are in the host's queue now; whether it has read them is not known.
    return true;
}

} // namespace sorvak
