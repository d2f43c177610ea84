#pragma once
// Helpers of the host-link tests: real shared-memory objects made by hand
// (not through the code under test) and a name prefix of the test process, so
// that tests running in parallel never meet.
#include "host/sharedlink.h"
#include "qtprinters.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvak {

inline QString TestNamePrefix()
{
    return QStringLiteral("sorvaktest%1_").arg(getpid());
}

// One shared-memory object of a given size, mapped; unlinked at the end.
class TestArea {
public:
    TestArea(const QString &objectName, qsizetype size) : m_name(objectName.toLocal8Bit()), m_size(size)
    {
        shm_unlink(m_name.constData());   // a leftover of an earlier run
        const int fd = shm_open(m_name.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        EXPECT_GE(fd, 0) << m_name.constData();
        if (fd < 0)
            return;
        EXPECT_EQ(ftruncate(fd, off_t(size)), 0);
        if (size > 0) {
            void *p = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            EXPECT_NE(p, MAP_FAILED);
            if (p != MAP_FAILED)
                m_data = static_cast<quint8 *>(p);
        }
        close(fd);
    }
    ~TestArea()
    {
        if (m_data)
            munmap(m_data, size_t(m_size));
        shm_unlink(m_name.constData());
    }
    TestArea(const TestArea &) = delete;
    TestArea &operator=(const TestArea &) = delete;

    quint8 *data() const { return m_data; }
    qsizetype size() const { return m_size; }
    void put(qsizetype offset, const QByteArray &bytes) const
    {
        ASSERT_LE(offset + bytes.size(), m_size);
        memcpy(m_data + offset, bytes.constData(), size_t(bytes.size()));
    }
    QByteArray bytes(qsizetype offset, qsizetype length) const
    {
        return QByteArray(reinterpret_cast<const char *>(m_data + offset), length);
    }

private:
    QByteArray m_name;
    qsizetype m_size;
    quint8 *m_data = nullptr;
};

// Puts an environment variable back as it was (set or not) when it goes.
class ScopedVariable {
public:
    explicit ScopedVariable(const char *name)
        : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
    }
    ~ScopedVariable()
    {
        if (m_set)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    bool m_set;
    QByteArray m_old;
};

inline bool ObjectExists(const QString &objectName)
{
    const int fd = shm_open(objectName.toLocal8Bit().constData(), O_RDONLY, 0);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

// Every test of the link runs with the process's own name prefix and leaves
// the link closed.
class HostLinkTest : public ::testing::Test {
protected:
    void SetUp() override { SetHostLinkNamePrefix(TestNamePrefix()); }
    void TearDown() override
    {
        CloseSharedLink();
        SetHostLinkNamePrefix(QString());
    }
    // The object name written out by hand, as the host forms it.
    static QString objectName(const char *areaPrefix, const char *number)
    {
        return u'/' + TestNamePrefix() + QLatin1String(areaPrefix) + QLatin1String(number);
    }
};

} // namespace sorvak
