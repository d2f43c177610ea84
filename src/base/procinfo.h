#pragma once
// What this machine says of a process: whether it runs and when it started.
// Lock files and temporary files name the process that made them, so that
// one left by a process that is gone can be told from one still in use.
#include <QByteArray>
#include <optional>
#include <sys/types.h>

namespace sorvak {

// Whether a process with this id runs now (also one of another user).
bool ProcessAlive(pid_t pid);

// When the process started, in clock ticks since the machine started
// (/proc/<pid>/stat); nothing when it does not run or cannot be read.
// A process id used again gets another start.
std::optional<qint64> ProcessStartTicks(pid_t pid);

// The same as seconds since the epoch (to compare with a file's times;
// good to about a second).
std::optional<qint64> ProcessStartSeconds(pid_t pid);

// The identifier of this run of the machine (/proc/sys/kernel/random/boot_id);
// empty when it cannot be read. Process start ticks compare only within one.
QByteArray BootId();

} // namespace sorvak
