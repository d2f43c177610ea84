#pragma once
// The notification of the host: three datagrams, sent without waiting, to the
// Unix datagram socket in the abstract namespace named "SORVAK_HOST_" + the
// host's handle (/P=) in decimal. Each datagram is 12 bytes: message, wParam
// and lParam as 32-bit signed integers in host byte order.
#include <QString>
#include <array>

namespace sorvak {

inline constexpr qint32 kHostMessage = 2024;   // the first user message, 1024, + 1000
inline constexpr qint32 kHostWParam = 3004;
inline constexpr std::array<qint32, 3> kHostLParams = {2011, 2012, 2013};
inline constexpr qsizetype kHostDatagramSize = 12;

struct HostNotification {
    qint32 message = 0;
    qint32 wParam = 0;
    qint32 lParam = 0;
    friend bool operator==(const HostNotification &, const HostNotification &) = default;
};

// "SORVAK_HOST_" + hostWindow in decimal (after the test prefix, if any).
QString HostEndpointName(qint32 hostWindow);

// Sends 2024/3004 with 2011, 2012 and 2013, in this order. A missing endpoint
// or a full queue drops a datagram without waiting and without an error, as
// posting to a window that does not exist does. Returns how many were taken.
int HostNotify(qint32 hostWindow);

} // namespace sorvak
