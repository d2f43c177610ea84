#pragma once
// The host's side of the notification: the datagram socket that receives what
// HostNotify sends. The abstract namespace is open to every local user, so
// only datagrams from processes of the host's own user are taken (the kernel
// tells the sender's credentials); others, and datagrams that are not 12 bytes
// long, are set aside with a note.
#include "host/hostnotify.h"

#include <QList>
#include <QStringList>

namespace sorvak {

class HostEndpoint {
public:
    HostEndpoint() = default;
    ~HostEndpoint();
    HostEndpoint(const HostEndpoint &) = delete;
    HostEndpoint &operator=(const HostEndpoint &) = delete;

    // Binds HostEndpointName(hostWindow). False with *error when the name is
    // taken (another host with the same handle) or the socket cannot be made.
    bool Bind(qint32 hostWindow, QString *error);
    void Close();

    // The socket, for poll(); -1 when not bound.
    int Descriptor() const { return m_fd; }

    // Every notification waiting now, in the order received; does not wait.
    QList<HostNotification> TakeWaiting();

    // Notes on the datagrams that were not taken, in the order received.
    const QStringList &Rejected() const { return m_rejected; }

private:
    int m_fd = -1;
    QStringList m_rejected;
};

} // namespace sorvak
