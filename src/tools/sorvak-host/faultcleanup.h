#pragma once
// The last resort against leftovers: the stop signals are blocked and waited
// for, but a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP,
// SIGSYS, from a bug or sent from outside) cannot be. While a FaultCleanup
// lives, a handler of those signals removes the shared areas, the socket
// file and the private folder by name, and then lets the fault take its
// course as it would have (the default action, or a sanitizer's report).
#include <QString>
#include <QStringList>

namespace sorvak {

// Installs the handler; call once, at start.
void InstallFaultCleanup();

class FaultCleanup {
public:
    // areaObjectNames as shm_open knows them ("/SORVAK_SHARED_STR_5");
    // socketPath and ownFolder may be empty.
    FaultCleanup(const QStringList &areaObjectNames, const QString &socketPath, const QString &ownFolder);
    ~FaultCleanup() { Disarm(); }
    FaultCleanup(const FaultCleanup &) = delete;
    FaultCleanup &operator=(const FaultCleanup &) = delete;

    // From here on the owners remove the names themselves.
    void Disarm();
};

} // namespace sorvak
