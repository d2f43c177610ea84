// The notification channel: a datagram socket in a folder of the user's own,
// three datagrams in order, sends that wait a bounded time for room, and a
// channel no other user can reach.
#include "host/hostnotify.h"

#include "base/syserror.h"
#include "host/hostendpoint.h"
#include "hosttestutil.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>

namespace sorvak {

namespace {
sockaddr_un AddressOf(const QString &path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    return addr;
}

// A receiving socket made by hand at the path, as a host written in another
// language would make it.
class RawReceiver {
public:
    explicit RawReceiver(const QString &path)
    {
        m_fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        const sockaddr_un addr = AddressOf(path);
        EXPECT_EQ(bind(m_fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr), 0) << strerror(errno);
        m_path = path;
    }
    ~RawReceiver()
    {
        close(m_fd);
        unlink(QFile::encodeName(m_path).constData());
    }
    QByteArray take()
    {
        char buf[64];
        const ssize_t n = recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
        return n < 0 ? QByteArray() : QByteArray(buf, n);
    }

private:
    int m_fd = -1;
    QString m_path;
};

QByteArray datagram(qint32 a, qint32 b, qint32 c)
{
    const qint32 words[3] = {a, b, c};
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words);
}

// Sends without waiting; false once the queue is full.
bool sendRaw(const QString &path, const QByteArray &bytes)
{
    const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    const sockaddr_un addr = AddressOf(path);
    const ssize_t n = sendto(fd, bytes.constData(), size_t(bytes.size()), MSG_DONTWAIT,
                             reinterpret_cast<const sockaddr *>(&addr), sizeof addr);
    close(fd);
    return n == bytes.size();
}

const QList<HostNotification> kThree = {{2024, 3004, 2011}, {2024, 3004, 2012}, {2024, 3004, 2013}};

// Each test has a runtime folder of its own, and no announced folder.
class HostNotifyTest : public HostLinkTest
{
protected:
    void SetUp() override
    {
        HostLinkTest::SetUp();
        ASSERT_TRUE(runtime.isValid());
        chmod(QFile::encodeName(runtime.path()).constData(), 0755);   // others may enter, as /run/user may not
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qunsetenv(kRuntimeDirVariable);
    }
    QString folder() const { return runtime.path() + QStringLiteral("/sorvak"); }

    ScopedVariable oldRuntime{"XDG_RUNTIME_DIR"};
    ScopedVariable oldAnnounced{kRuntimeDirVariable};
    QTemporaryDir runtime;
};

const QString kUnsafe =
    QStringLiteral("the host's notification folder %1 is not a folder of this user closed to others");
}

TEST_F(HostNotifyTest, threeDatagramsInOrder_exactBytesAtThePath)
{
    ASSERT_EQ(mkdir(QFile::encodeName(folder()).constData(), 0700), 0);
    RawReceiver receiver(folder() + u'/' + TestNamePrefix() + QStringLiteral("host-4711"));
    QString error;
    EXPECT_TRUE(HostNotify(4711, &error)) << error.toStdString();
    EXPECT_EQ(receiver.take(), datagram(2024, 3004, 2011));
    EXPECT_EQ(receiver.take(), datagram(2024, 3004, 2012));
    EXPECT_EQ(receiver.take(), datagram(2024, 3004, 2013));
    EXPECT_EQ(receiver.take(), QByteArray());
}

// The endpoint makes its folder 0700, takes the three in order and removes
// its socket when it closes.
TEST_F(HostNotifyTest, endpointMakesPrivateFolder_receivesTheThree_removesItsSocket)
{
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(-17, &error)) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(folder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFile::exists(HostEndpointPath(-17)));
    EXPECT_TRUE(HostNotify(-17, &error)) << error.toStdString();
    EXPECT_EQ(endpoint.TakeWaiting(), kThree);
    EXPECT_TRUE(endpoint.Rejected().isEmpty());
    endpoint.Close();
    EXPECT_FALSE(QFile::exists(HostEndpointPath(-17)));
}

// No endpoint, or a folder another user could reach: nothing is sent, and
// the cause is named at once.
TEST_F(HostNotifyTest, missingEndpointOrUnsafeFolder_failsAtOnceNamingTheCause)
{
    QString error;
    EXPECT_FALSE(HostNotify(4712, &error));
    EXPECT_TRUE(error.contains(folder())) << error.toStdString();
    ASSERT_EQ(mkdir(QFile::encodeName(folder()).constData(), 0700), 0);
    EXPECT_FALSE(HostNotify(4712, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("nobody takes the host's notifications at ") + HostEndpointPath(4712)))
        << error.toStdString();
    for (const mode_t mode : {0750, 0701, 0777}) {
        ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), mode), 0);
        EXPECT_FALSE(HostNotify(4712, &error));
        EXPECT_TRUE(error.endsWith(QStringLiteral("is not a folder of this user closed to others"))) << mode;
        HostEndpoint endpoint;
        EXPECT_FALSE(endpoint.Bind(4712, &error)) << mode;
        EXPECT_TRUE(error.endsWith(QStringLiteral("is not a folder of this user closed to others"))) << mode;
    }
}

// A full queue: the send waits a bounded time and then says so; a host that
// reads meanwhile gets all three.
TEST_F(HostNotifyTest, fullQueue_waitsBoundedThenSaysSo_readerMeanwhileGetsAll)
{
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(4713, &error)) << error.toStdString();
    int queued = 0;
    while (queued < 10000 && sendRaw(HostEndpointPath(4713), datagram(1, 2, 3)))
        ++queued;
    ASSERT_LT(queued, 10000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(HostNotify(4713, &error));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(kHostSendTimeoutMs - 100));
    EXPECT_LT(waited, std::chrono::milliseconds(3 * kHostSendTimeoutMs));
    EXPECT_TRUE(error.contains(QStringLiteral("queue stayed full"))) << error.toStdString();

    // Full again, with a host that starts reading half a second later.
    endpoint.TakeWaiting();
    while (sendRaw(HostEndpointPath(4713), datagram(1, 2, 3))) {
    }
    QList<HostNotification> received;
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (received.size() < queued + 3 && std::chrono::steady_clock::now() < until) {
            received += endpoint.TakeWaiting();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    EXPECT_TRUE(HostNotify(4713, &error)) << error.toStdString();
    reader.join();
    ASSERT_GE(received.size(), 3);
    EXPECT_EQ(received.mid(received.size() - 3), kThree);
}

TEST_F(HostNotifyTest, endpoint_setsAsideDatagramsOfOtherSizes)
{
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(4714, &error)) << error.toStdString();
    sendRaw(HostEndpointPath(4714), "short");
    sendRaw(HostEndpointPath(4714), datagram(1, 2, 3) + "x");
    sendRaw(HostEndpointPath(4714), datagram(2024, 3004, 2011));
    EXPECT_EQ(endpoint.TakeWaiting(), QList<HostNotification>({{2024, 3004, 2011}}));
    ASSERT_EQ(endpoint.Rejected().size(), 2);
    EXPECT_TRUE(endpoint.Rejected()[0].contains("5 bytes")) << endpoint.Rejected()[0].toStdString();
}

// A second host with the same handle is refused; the socket file of a host
// that ended without removing it is taken over.
TEST_F(HostNotifyTest, endpointInUse_isAClearError_staleSocketTakenOver)
{
    HostEndpoint first, second;
    QString error;
    ASSERT_TRUE(first.Bind(4715, &error));
    EXPECT_FALSE(second.Bind(4715, &error));
    EXPECT_TRUE(error.contains(HostEndpointPath(4715))) << error.toStdString();
    EXPECT_TRUE(error.contains("already in use")) << error.toStdString();
    {
        // A host that ends without its Close: the file stays, nobody answers.
        const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
        const sockaddr_un addr = AddressOf(HostEndpointPath(4716));
        ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr), 0);
        close(fd);
    }
    ASSERT_TRUE(QFile::exists(HostEndpointPath(4716)));
    HostEndpoint after;
    EXPECT_TRUE(after.Bind(4716, &error)) << error.toStdString();
    EXPECT_TRUE(HostNotify(4716, &error)) << error.toStdString();
    EXPECT_EQ(after.TakeWaiting(), kThree);
}

// Another user can neither reach the channel nor fill its queue while the
// editor notifies: the three arrive.
TEST_F(HostNotifyTest, otherUser_cannotReachOrFillTheChannel)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to send as another user";
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(4717, &error));
    const pid_t child = fork();
    if (child == 0) {
        // The nobody user floods the host's path.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        int reached = 0;
        for (int i = 0; i < 1000; ++i)
            reached += sendRaw(HostEndpointPath(4717), datagram(2024, 3004, 2013)) ? 1 : 0;
        _exit(reached == 0 ? 0 : 1);
    }
    EXPECT_TRUE(HostNotify(4717, &error)) << error.toStdString();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(endpoint.TakeWaiting(), kThree);
    EXPECT_TRUE(endpoint.Rejected().isEmpty());
}

// The folder a host announces in SORVAK_RUNTIME_DIR comes before the runtime
// folder; a relative one is not taken; with neither variable no folder is
// known, and the editor says so.
TEST_F(HostNotifyTest, announcedFolderFirst_relativeOneIgnored_noneKnownSaysSo)
{
    HostEndpoint inRuntime;
    QString error;
    ASSERT_TRUE(inRuntime.Bind(4720, &error)) << error.toStdString();
    QTemporaryDir announced;
    ASSERT_TRUE(announced.isValid());
    RawReceiver there(announced.path() + u'/' + TestNamePrefix() + QStringLiteral("host-4720"));
    qputenv(kRuntimeDirVariable, QFile::encodeName(announced.path()));
    EXPECT_TRUE(HostNotify(4720, &error)) << error.toStdString();
    EXPECT_EQ(there.take(), datagram(2024, 3004, 2011));
    EXPECT_EQ(there.take(), datagram(2024, 3004, 2012));
    EXPECT_EQ(there.take(), datagram(2024, 3004, 2013));
    EXPECT_TRUE(inRuntime.TakeWaiting().isEmpty());

    qputenv(kRuntimeDirVariable, "relative/folder");
    EXPECT_TRUE(HostNotify(4720, &error)) << error.toStdString();
    EXPECT_EQ(inRuntime.TakeWaiting(), kThree);

    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(HostNotify(4720, &error));
    EXPECT_EQ(error, QStringLiteral("the host's notification folder $SORVAK_RUNTIME_DIR (or $XDG_RUNTIME_DIR/sorvak) "
                                    "cannot be used: ")
                         + SystemErrorText(ENOENT));
    EXPECT_TRUE(there.take().isEmpty());
}

// A planted SORVAK_RUNTIME_DIR redirects nothing: a link (even one to the
// live host's own folder), a folder of another user and one open to others
// are refused like any unsafe folder, and nothing is sent anywhere.
TEST_F(HostNotifyTest, plantedAnnouncedFolder_refused_nothingSent)
{
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(4721, &error)) << error.toStdString();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString link = elsewhere.filePath("link"), other = elsewhere.filePath("other");
    const QString open = elsewhere.filePath("open");
    ASSERT_EQ(symlink(QFile::encodeName(folder()).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(mkdir(QFile::encodeName(open).constData(), 0700), 0);
    ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0755), 0);
    RawReceiver inOpen(open + u'/' + TestNamePrefix() + QStringLiteral("host-4721"));
    std::unique_ptr<RawReceiver> inOther;
    const bool root = geteuid() == 0;   // only root can give a folder to another user
    if (root) {
        ASSERT_EQ(mkdir(QFile::encodeName(other).constData(), 0700), 0);
        inOther = std::make_unique<RawReceiver>(other + u'/' + TestNamePrefix() + QStringLiteral("host-4721"));
        ASSERT_EQ(chown(QFile::encodeName(other).constData(), 65534, 65534), 0);
    }
    struct Case {
        const char *name;
        QString planted;
        QString folder;   // as named in the message
    } cases[] = {
        {"link to the host's folder", link, link},
        {"the same link with closing slashes", link + "//", link},
        {"folder of another user", other, other},
        {"folder open to others", open, open},
    };
    for (const Case &c : cases) {
        if (c.folder == other && !root)
            continue;
        qputenv(kRuntimeDirVariable, QFile::encodeName(c.planted));
        EXPECT_FALSE(HostNotify(4721, &error)) << c.name;
        EXPECT_EQ(error, kUnsafe.arg(c.folder)) << c.name;
        EXPECT_TRUE(endpoint.TakeWaiting().isEmpty()) << c.name;
        EXPECT_TRUE(inOpen.take().isEmpty()) << c.name;
        if (inOther) {
            EXPECT_TRUE(inOther->take().isEmpty()) << c.name;
        }
    }
}

// Without XDG_RUNTIME_DIR every endpoint makes a private folder of its own
// in /tmp under a fresh name (two hosts of one handle do not meet), the
// editor finds it where the host announces it, and Close removes it.
TEST_F(HostNotifyTest, endpointWithoutRuntimeDir_freshPrivateFolder_removedOnClose)
{
    qunsetenv("XDG_RUNTIME_DIR");
    const QRegularExpression fresh(QStringLiteral("^/tmp/sorvak-%1-[A-Za-z0-9]{6}$").arg(geteuid()));
    HostEndpoint first, second;
    QString error;
    ASSERT_TRUE(first.Bind(4722, &error)) << error.toStdString();
    EXPECT_FALSE(HostNotify(4722, &error)) << "found without being told";
    qputenv(kRuntimeDirVariable, QFile::encodeName(first.Folder()));
    EXPECT_TRUE(HostNotify(4722, &error)) << error.toStdString();
    EXPECT_EQ(first.TakeWaiting(), kThree);
    ASSERT_TRUE(second.Bind(4722, &error)) << error.toStdString();
    qputenv(kRuntimeDirVariable, QFile::encodeName(second.Folder()));
    EXPECT_TRUE(HostNotify(4722, &error)) << error.toStdString();
    EXPECT_EQ(second.TakeWaiting(), kThree);
    EXPECT_NE(first.Folder(), second.Folder());
    for (const HostEndpoint *e : {&first, &second}) {
        EXPECT_TRUE(fresh.match(e->Folder()).hasMatch()) << e->Folder().toStdString();
        EXPECT_TRUE(e->OwnsFolder());
        EXPECT_EQ(e->Path(), HostEndpointPath(e->Folder(), 4722));
        struct stat st {};
        ASSERT_EQ(lstat(QFile::encodeName(e->Folder()).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(st.st_uid, geteuid());
    }
    const QString firstFolder = first.Folder(), secondFolder = second.Folder();
    second.Close();
    first.Close();
    EXPECT_FALSE(QFileInfo::exists(secondFolder));
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
    EXPECT_FALSE(HostNotify(4722, &error));   // nothing known any more
}

} // namespace sorvak
