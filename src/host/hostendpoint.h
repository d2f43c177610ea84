#pragma once
// The host's side of the notification: the datagram socket that receives what
// HostNotify sends, at HostEndpointPath in a folder of the host's user closed
// to everyone else (made with mode 0700 when missing; a folder that is not
// safe is refused). As a second line, only datagrams from processes of the
// host's own user are taken (the kernel tells the sender's credentials);
// others, and datagrams that are not 12 bytes long, are set aside with a note.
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

    // Binds HostEndpointPath(hostWindow), taking over a socket file a host
    // left behind. False with *error when the folder is not safe, the name
    // is taken (another host with the same handle) or the socket cannot be
    // made. Close (and the destructor) remove the socket file.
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
    QString m_path;
    QStringList m_rejected;
};

} // namespace sorvak
