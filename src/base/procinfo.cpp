/*
 * Asks the kernel about processes, through /proc and a signal that is never delivered. What cannot
 * be read or parsed comes back as an empty value, not as an error, so callers must decide what
 * that means.
 */
#include "base/procinfo.h"


#include <QFile>
#include <QList>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace sorvak {

namespace {
// A small file of /proc, whole.
QByteArray ProcFile(const QByteArray &path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

std::optional<qint64> Number(QByteArrayView text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
} // namespace

bool ProcessAlive(pid_t pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 only checks that the process exists; EPERM means that it does but may not be
    // signalled by this user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

std::optional<qint64> ProcessStartTicks(pid_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    const QByteArray stat = ProcFile("/proc/" + QByteArray::number(pid) + "/stat");
    // The command name (field 2) is in parentheses and may hold blanks and
    // parentheses itself: the fields are counted from the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // Skips the parenthesis and the blank after it.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Field 22, starttime; fields[0] is field 3.
    if (fields.size() < 20)
        return std::nullopt;
    return Number(fields[19]);
}

std::optional<qint64> ProcessStartSeconds(pid_t pid)
{
    const std::optional<qint64> ticks = ProcessStartTicks(pid);
    if (!ticks)
        return std::nullopt;
    const QByteArray stat = ProcFile("/proc/stat");
    // The leading line feed ties the key to the start of a line; the 7 below is the length of this
    // pattern.
    const qsizetype at = stat.indexOf("\nbtime ");
    if (at < 0)
        return std::nullopt;
    const qsizetype end = stat.indexOf('\n', at + 1);
    const std::optional<qint64> boot = Number(stat.mid(at + 7, end < 0 ? -1 : end - at - 7).trimmed());
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (!boot || hz <= 0)
        return std::nullopt;
    // Whole seconds: 250 ticks at 100 a second add 2.
    return *boot + *ticks / hz;
}

QByteArray BootId()
{
    // Trimmed of its line feed, so that it fits on one line of a lock file.
    return ProcFile("/proc/sys/kernel/random/boot_id").trimmed();
}

} // namespace sorvak
