#pragma once
// The notification of the host: three datagrams to the host's Unix datagram
// socket <folder>/host-<P> (P the host's handle, /P=, as an unsigned 32-bit
// number). The folder is the one the host announces in SORVAK_RUNTIME_DIR,
// else $XDG_RUNTIME_DIR/sorvak. A folder that is no real folder of this user
// closed to everyone else is not used, whoever named it, so no other user can
// receive, spoof or fill the channel. Each datagram is 12 bytes: message,
// wParam and lParam as 32-bit signed integers in host byte order.
#include <QString>
#include <array>

namespace sorvak {

inline constexpr qint32 kHostMessage = 2024;   // the first user message, 1024, + 1000
inline constexpr qint32 kHostWParam = 3004;
inline constexpr std::array<qint32, 3> kHostLParams = {2011, 2012, 2013};
inline constexpr qsizetype kHostDatagramSize = 12;
// How long a send waits for room in a full queue.
inline constexpr int kHostSendTimeoutMs = 2000;

struct HostNotification {
    qint32 message = 0;
    qint32 wParam = 0;
    qint32 lParam = 0;
    friend bool operator==(const HostNotification &, const HostNotification &) = default;
};

// The variable in which a host tells the editor it starts where its socket is.
inline constexpr char kRuntimeDirVariable[] = "SORVAK_RUNTIME_DIR";

// $XDG_RUNTIME_DIR/sorvak, the folder hosts share; empty without an absolute
// XDG_RUNTIME_DIR.
QString RuntimeEndpointFolder();
// Where the editor looks for the host: $SORVAK_RUNTIME_DIR when it is
// absolute, else RuntimeEndpointFolder(); empty when none is known.
QString HostEndpointFolder();
// folder + "/" + the test prefix, if any, + "host-" + hostWindow as an
// unsigned 32-bit decimal number (-1 gives host-4294967295).
QString HostEndpointPath(const QString &folder, qint32 hostWindow);
// The path in HostEndpointFolder(); empty when no folder is known.
QString HostEndpointPath(qint32 hostWindow);

// Whether folder is a folder (not a link) of this user with no group or
// other permission bits; *error says why not.
bool SafeEndpointFolder(const QString &folder, QString *error);

// Sends 2024/3004 with 2011, 2012 and 2013, in this order, each waiting at
// most kHostSendTimeoutMs for room. True when the host took all three; false
// with *error naming the cause: no folder known, an unsafe or missing folder,
// no endpoint, a queue that stayed full.
bool HostNotify(qint32 hostWindow, QString *error = nullptr);

} // namespace sorvak
