#pragma once
// Small helpers of the language and settings tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace sorvak {

inline void WriteTestFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Sets XDG_CONFIG_DIRS for one test and puts the old value back.
class ScopedConfigDirs {
public:
    explicit ScopedConfigDirs(const QByteArray &value)
        : m_had(qEnvironmentVariableIsSet("XDG_CONFIG_DIRS")), m_old(qgetenv("XDG_CONFIG_DIRS"))
    {
        qputenv("XDG_CONFIG_DIRS", value);
    }
    ~ScopedConfigDirs()
    {
        if (m_had)
            qputenv("XDG_CONFIG_DIRS", m_old);
        else
            qunsetenv("XDG_CONFIG_DIRS");
    }
    ScopedConfigDirs(const ScopedConfigDirs &) = delete;
    ScopedConfigDirs &operator=(const ScopedConfigDirs &) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace sorvak
