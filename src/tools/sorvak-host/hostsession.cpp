#include "tools/sorvak-host/hostsession.h"

#include "base/diskfile.h"
#include "base/lines.h"
#include "base/syserror.h"
#include "base/textfile.h"
#include "host/hostareas.h"
#include "host/hostendpoint.h"
#include "host/strtext.h"
#include "tools/sorvak-host/faultcleanup.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace sorvak {

namespace {
// Every signal that would end the host by default and can be blocked: taken
// from the signalfd and passed on to the editor, so that the host ends only
// after cleaning up. SIGPIPE and SIGXFSZ are ignored instead; the faults are
// FaultCleanup's; SIGKILL cannot be caught.
const int kStopSignals[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                            SIGXCPU, SIGPROF, SIGVTALRM, SIGIO,   SIGPWR,  SIGSTKFLT};

sigset_t handledSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : kStopSignals)
        sigaddset(&set, s);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)
        sigaddset(&set, s);
    sigaddset(&set, SIGCHLD);
    return set;
}

void say(FILE *err, const QString &message)
{
    std::fprintf(err, "sorvak-host: %s\n", message.toLocal8Bit().constData());
    std::fflush(err);
}

// A stop signal that came before the editor was started: nothing to wait for.
int pendingStopSignal(int sigfd)
{
    signalfd_siginfo info;
    while (read(sigfd, &info, sizeof info) == ssize_t(sizeof info))
        if (info.ssi_signo != SIGCHLD)
            return int(info.ssi_signo);
    return 0;
}

// The host's environment with SORVAK_RUNTIME_DIR naming the endpoint's
// folder. The editor looks there first, so a value the host inherited (from a
// host that started it) is replaced, whichever folder this host uses.
std::vector<QByteArray> editorEnvironment(const QString &endpointFolder)
{
    const QByteArray key = QByteArray(kRuntimeDirVariable) + '=';
    std::vector<QByteArray> env;
    for (char **e = environ; *e; ++e)
        if (!QByteArrayView(*e).startsWith(key))
            env.emplace_back(*e);
    env.push_back(key + QFile::encodeName(endpointFolder));
    return env;
}

pid_t startEditor(const HostOptions &o, const QString &endpointFolder, QString *error)
{
    const QByteArray p = QStringLiteral("/P=%1").arg(o.handle).toLocal8Bit();
    const QByteArray sha = QStringLiteral("/SHA=%1").arg(o.link).toLocal8Bit();
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(o.editor[0]));
    argv.push_back(const_cast<char *>(p.constData()));
    argv.push_back(const_cast<char *>(sha.constData()));
    for (size_t i = 1; i < o.editor.size(); ++i)
        argv.push_back(const_cast<char *>(o.editor[i]));
    argv.push_back(nullptr);
    const std::vector<QByteArray> env = editorEnvironment(endpointFolder);
    std::vector<char *> envp;
    for (const QByteArray &entry : env)
        envp.push_back(const_cast<char *>(entry.constData()));
    envp.push_back(nullptr);

    // The editor starts with no signal blocked and default handling of the
    // signals the host takes over.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults = handledSignals();
    sigemptyset(&none);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    // No shell: the arguments reach the editor exactly as given.
    const int rc = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        *error = QStringLiteral("cannot start %1: %2")
                     .arg(QString::fromLocal8Bit(argv[0]), SystemErrorText(rc));
        return -1;
    }
    return pid;
}

// Waits for the editor to end, taking notifications as they come. A stop
// signal is passed on to the editor; a second one ends it for good.
int waitForEditor(pid_t pid, int sigfd, HostEndpoint &endpoint, QList<HostNotification> *received)
{
    int stops = 0;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return status;
        pollfd fds[2] = {{sigfd, POLLIN, 0}, {endpoint.Descriptor(), POLLIN, 0}};
        if (poll(fds, 2, 1000) < 0 && errno != EINTR) {
            // Without poll the editor is still waited for: its status, not a
            // made-up success, and the areas stay until it has ended.
            while (waitpid(pid, &status, 0) < 0)
                if (errno != EINTR)
                    return -1;
            return status;
        }
        if (fds[1].revents & POLLIN)
            *received += endpoint.TakeWaiting();
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info;
            while (read(sigfd, &info, sizeof info) == ssize_t(sizeof info)) {
                if (info.ssi_signo == SIGCHLD)
                    continue;
                kill(pid, ++stops > 1 ? SIGKILL : int(info.ssi_signo));
            }
        }
    }
}

bool writeAll(FILE *out, const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size()) && std::fflush(out) == 0;
}
}

void BlockStopSignals()
{
    const sigset_t set = handledSignals();
    sigprocmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

int RunHostSession(const HostOptions &o, FILE *out, FILE *err)
{
    QString error;
    const std::optional<QString> styleText = ReadTextFile(o.styleFile, &error, TReadFrom::FileOrPipe);
    if (!styleText) {
        say(err, error);
        return 1;
    }
    // What stands at --out before the editor runs: the text goes there only
    // while nothing else has written or replaced it meanwhile.
    const TFileIdentity outAtStart = o.outFile.isEmpty() ? TFileIdentity() : IdentityOf(o.outFile);

    const sigset_t set = handledSignals();
    const int sigfd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (sigfd < 0) {
        say(err, QStringLiteral("cannot watch signals: %1").arg(SystemErrorText(errno)));
        return 1;
    }

    // Everything from here on is undone by the destructors, whatever happens.
    HostAreas areas;
    HostEndpoint endpoint;
    // Laid out in memory and written through the descriptors: the host never
    // maps an area, so nobody's shrinking one can fault it.
    QByteArray info(kSharedInfoSize, '\0');
    QByteArray str(kSharedStrSize, '\0');
    if (!FillHostInfo(reinterpret_cast<quint8 *>(info.data()), o.docName, o.privateClipboard, &error)
        || !FillHostStr(reinterpret_cast<quint8 *>(str.data()), str.size(), o.fonts, SplitLines(*styleText), &error)
        || !areas.Create(QString::number(o.link), &error) || !areas.Write(SharedArea::Info, info, &error)
        || !areas.Write(SharedArea::Str, str, &error) || !endpoint.Bind(o.handle, &error)) {
        say(err, error);
        close(sigfd);
        return 1;
    }
    FaultCleanup faultCleanup(areas.CreatedNames(), endpoint.Path(),
                              endpoint.OwnsFolder() ? endpoint.Folder() : QString());

    if (const int stop = pendingStopSignal(sigfd)) {
        say(err, QStringLiteral("stopped by signal %1 before the editor was started").arg(stop));
        close(sigfd);
        return 128 + stop;
    }
    const pid_t pid = startEditor(o, endpoint.Folder(), &error);
    if (pid < 0) {
        say(err, error);
        close(sigfd);
        return 127;
    }
    QList<HostNotification> received;
    const int status = waitForEditor(pid, sigfd, endpoint, &received);
    close(sigfd);
    received += endpoint.TakeWaiting();

    // STR's final text, then nothing is left behind, whatever writing the
    // results meets.
    QString strError;
    const std::optional<QByteArray> back = areas.Read(SharedArea::Str, &strError);
    faultCleanup.Disarm();
    areas.Remove();
    endpoint.Close();

    int code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;
    for (const QString &note : endpoint.Rejected())
        say(err, note);
    QByteArray report;
    for (const HostNotification &n : received)
        report += QByteArray::number(n.message) + ' ' + QByteArray::number(n.wParam) + ' ' + QByteArray::number(n.lParam) + '\n';

    if (!back) {
        // The notifications are still told; no text is, and FILE keeps what
        // it held.
        if (!writeAll(out, report))
            say(err, QStringLiteral("cannot write to standard output: %1").arg(SystemErrorText(errno)));
        say(err, QStringLiteral("the edited text cannot be taken back: %1").arg(strError));
        return 1;
    }
    // STR's final text as its bytes stand, up to the zero byte.
    const qsizetype zero = back->indexOf('\0');
    const QByteArray text = zero < 0 ? *back : back->left(zero);

    bool written = true;
    if (o.outFile.isEmpty()) {
        written = writeAll(out, report + text);
        if (!written)
            say(err, QStringLiteral("cannot write to standard output: %1").arg(SystemErrorText(errno)));
    } else {
        written = writeAll(out, report);
        if (!SaveFileAtomically(o.outFile, text, &error, &outAtStart)) {
            say(err, error);
            written = false;
        }
    }
    if (!written && code == 0)
        code = 1;
    return code;
}

} // namespace sorvak
