#include "host/hostnotify.h"

#include "host/sharedlink.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sorvak {

namespace {
// The abstract address: a zero byte, then the name, with no closing zero; the
// length counts exactly these bytes.
socklen_t endpointAddress(qint32 hostWindow, sockaddr_un *addr)
{
    const QByteArray name = HostEndpointName(hostWindow).toLocal8Bit();
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    const size_t length = std::min(size_t(name.size()), sizeof addr->sun_path - 1);
    std::memcpy(addr->sun_path + 1, name.constData(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
}

bool sendOn(int fd, const sockaddr_un &addr, socklen_t addrLength, const HostNotification &n)
{
    const qint32 words[3] = {n.message, n.wParam, n.lParam};
    const ssize_t sent = sendto(fd, words, sizeof words, MSG_DONTWAIT | MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr *>(&addr), addrLength);
    return sent == ssize_t(sizeof words);
}
}

static_assert(sizeof(qint32) * 3 == kHostDatagramSize);

QString HostEndpointName(qint32 hostWindow)
{
    return HostLinkNamePrefix() + QStringLiteral("SORVAK_HOST_") + QString::number(hostWindow);
}

int HostNotify(qint32 hostWindow)
{
    // One socket for the three, so they arrive in the order sent.
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_un addr;
    const socklen_t length = endpointAddress(hostWindow, &addr);
    int taken = 0;
    for (qint32 lParam : kHostLParams)
        taken += sendOn(fd, addr, length, {kHostMessage, kHostWParam, lParam}) ? 1 : 0;
    close(fd);
    return taken;
}

} // namespace sorvak
