#include "host/hostnotify.h"

#include "host/hostendpoint.h"
#include "hosttestutil.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

namespace sorvak {

namespace {
// A receiving socket made by hand: the abstract name spelt out, as a host
// written in another language would.
class RawReceiver {
public:
    explicit RawReceiver(const QByteArray &name)
    {
        m_fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path + 1, name.constData(), size_t(name.size()));
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr *>(&addr), length), 0) << strerror(errno);
    }
    ~RawReceiver() { close(m_fd); }
    QByteArray take()
    {
        char buf[64];
        const ssize_t n = recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
        return n < 0 ? QByteArray() : QByteArray(buf, n);
    }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

QByteArray datagram(qint32 a, qint32 b, qint32 c)
{
    const qint32 words[3] = {a, b, c};
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words);
}

void sendRaw(const QString &name, const QByteArray &bytes)
{
    const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray n = name.toLocal8Bit();
    std::memcpy(addr.sun_path + 1, n.constData(), size_t(n.size()));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + n.size());
    EXPECT_EQ(sendto(fd, bytes.constData(), size_t(bytes.size()), 0, reinterpret_cast<sockaddr *>(&addr), length),
              bytes.size());
    close(fd);
}

const QList<HostNotification> kThree = {{2024, 3004, 2011}, {2024, 3004, 2012}, {2024, 3004, 2013}};
}

using HostNotifyTest = HostLinkTest;

TEST_F(HostNotifyTest, threeDatagramsInOrder_exactBytesAtTheSpeltOutName)
{
    RawReceiver receiver((TestNamePrefix() + "SORVAK_HOST_4711").toLocal8Bit());
    EXPECT_EQ(HostNotify(4711), 3);
    EXPECT_EQ(receiver.take(), datagram(2024, 3004, 2011));
    EXPECT_EQ(receiver.take(), datagram(2024, 3004, 2012));
    EXPECT_EQ(receiver.take(), datagram(2024, 3004, 2013));
    EXPECT_EQ(receiver.take(), QByteArray());
}

TEST_F(HostNotifyTest, endpointReceivesTheThreeInOrder)
{
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(-17, &error)) << error.toStdString();
    EXPECT_EQ(HostNotify(-17), 3);
    EXPECT_EQ(endpoint.TakeWaiting(), kThree);
    EXPECT_TRUE(endpoint.TakeWaiting().isEmpty());
    EXPECT_TRUE(endpoint.Rejected().isEmpty());
}

TEST_F(HostNotifyTest, missingEndpoint_isDroppedSilently)
{
    EXPECT_EQ(HostNotify(4712), 0);
}

TEST_F(HostNotifyTest, fullQueue_dropsWithoutWaiting)
{
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(4713, &error)) << error.toStdString();
    // Far more than a datagram queue holds; a blocking send would hang here.
    int taken = 0;
    bool dropped = false;
    for (int i = 0; i < 5000 && !dropped; ++i) {
        const int n = HostNotify(4713);
        taken += n;
        dropped = n < 3;
    }
    EXPECT_TRUE(dropped);
    const QList<HostNotification> received = endpoint.TakeWaiting();
    EXPECT_EQ(received.size(), taken);
    ASSERT_GE(received.size(), 3);
    EXPECT_EQ(received.mid(0, 3), kThree);
    // Room again once the host has read.
    EXPECT_EQ(HostNotify(4713), 3);
}

TEST_F(HostNotifyTest, endpoint_setsAsideDatagramsOfOtherSizes)
{
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(4714, &error)) << error.toStdString();
    sendRaw(HostEndpointName(4714), "short");
    sendRaw(HostEndpointName(4714), datagram(1, 2, 3) + "x");
    sendRaw(HostEndpointName(4714), datagram(2024, 3004, 2011));
    EXPECT_EQ(endpoint.TakeWaiting(), QList<HostNotification>({{2024, 3004, 2011}}));
    ASSERT_EQ(endpoint.Rejected().size(), 2);
    EXPECT_TRUE(endpoint.Rejected()[0].contains("5 bytes")) << endpoint.Rejected()[0].toStdString();
}

TEST_F(HostNotifyTest, endpointNameInUse_isAClearError)
{
    HostEndpoint first, second;
    QString error;
    ASSERT_TRUE(first.Bind(4715, &error));
    EXPECT_FALSE(second.Bind(4715, &error));
    EXPECT_TRUE(error.contains("SORVAK_HOST_4715")) << error.toStdString();
    EXPECT_TRUE(error.contains("already in use")) << error.toStdString();
}

TEST_F(HostNotifyTest, endpoint_setsAsideDatagramsOfOtherUsers)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to send as another user";
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(4716, &error));
    const pid_t child = fork();
    if (child == 0) {
        // The nobody user sends a well-formed notification.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(HostNotify(4716) == 3 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(endpoint.TakeWaiting().isEmpty());
    EXPECT_EQ(endpoint.Rejected().size(), 3);
}

} // namespace sorvak
