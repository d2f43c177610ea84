#pragma once
// The host's side of the notification: the datagram socket that receives what
// HostNotify sends, in a folder of the host's user closed to everyone else.
// That is $XDG_RUNTIME_DIR/sorvak (made with mode 0700 when missing; a folder
// that is not safe is refused), or without XDG_RUNTIME_DIR a fresh private
// folder /tmp/sorvak-<uid>-XXXXXX, made for this endpoint alone and removed
// with it: a fixed name in /tmp could be taken first by another user. The
// host tells the editor the folder in SORVAK_RUNTIME_DIR. As a second line,
// only datagrams from processes of the host's own user are taken (the kernel
// tells the sender's credentials); others, and datagrams that are not 12
// bytes long, are set aside with a note.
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

    // Binds the socket for hostWindow in the folder, taking over a socket
    // file a host left behind. False with *error when the folder cannot be
    // made or is not safe, the name is taken (another host with the same
    // handle) or the socket cannot be made. Close (and the destructor) remove
    // the socket file, and the private folder when there is one.
    bool Bind(qint32 hostWindow, QString *error);
    void Close();

    // The socket, for poll(); -1 when not bound.
    int Descriptor() const { return m_fd; }
    // The folder of the bound socket, for SORVAK_RUNTIME_DIR; empty when not
    // bound.
    QString Folder() const { return m_fd >= 0 ? m_folder : QString(); }
    // The socket file's path; empty when not bound.
    const QString &Path() const { return m_path; }
    // Whether the folder is this endpoint's own (removed by Close).
    bool OwnsFolder() const { return m_ownFolder; }

    // Every notification waiting now, in the order received; does not wait.
    QList<HostNotification> TakeWaiting();

    // Notes on the datagrams that were not taken, in the order received.
    const QStringList &Rejected() const { return m_rejected; }

private:
    int m_fd = -1;
    QString m_folder;
    bool m_ownFolder = false;
    QString m_path;
    QStringList m_rejected;
};

} // namespace sorvak
