#include "tools/sorvak-host/faultcleanup.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace sorvak {

namespace {
const int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// The names are laid out before the handler may need them: in a handler only
// async-signal-safe calls (unlink, rmdir, sigaction, raise) may be made.
struct Entry {
    char path[512];
    bool folder;
};
Entry g_entries[6];
volatile sig_atomic_t g_count = 0;
struct sigaction g_previous[NSIG];

void onFault(int sig)
{
    const int count = g_count;
    g_count = 0;
    for (int i = 0; i < count; ++i) {
        if (g_entries[i].folder)
            rmdir(g_entries[i].path);
        else
            unlink(g_entries[i].path);
    }
    sigaction(sig, &g_previous[sig], nullptr);
    raise(sig);
}

void add(int *count, const QByteArray &path, bool folder)
{
    if (path.isEmpty() || size_t(path.size()) >= sizeof g_entries[0].path || *count >= int(std::size(g_entries)))
        return;
    std::memcpy(g_entries[*count].path, path.constData(), size_t(path.size()) + 1);
    g_entries[*count].folder = folder;
    ++*count;
}
}

void InstallFaultCleanup()
{
    struct sigaction action {};
    action.sa_handler = onFault;
    sigemptyset(&action.sa_mask);
    for (int sig : kFaultSignals)
        sigaction(sig, &action, &g_previous[sig]);
}

FaultCleanup::FaultCleanup(const QStringList &areaObjectNames, const QString &socketPath, const QString &ownFolder)
{
    Disarm();
    int count = 0;
    // The socket before its folder, which rmdir removes only when empty.
    add(&count, QFile::encodeName(socketPath), false);
    add(&count, QFile::encodeName(ownFolder), true);
    // shm_unlink is not async-signal-safe; the objects are files in /dev/shm,
    // where the C library keeps POSIX shared memory.
    for (const QString &name : areaObjectNames)
        add(&count, QByteArrayLiteral("/dev/shm") + name.toLocal8Bit(), false);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    g_count = count;
}

void FaultCleanup::Disarm()
{
    g_count = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

} // namespace sorvak
