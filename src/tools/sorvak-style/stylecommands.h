#pragma once
// The commands of the sorvak-style program, runnable without a process.
#include <QIODevice>
#include <QStringList>

namespace sorvak {

// Exit codes: done, a file did not read or could not be written, wrong arguments.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Runs the program with args (without the program's own name). in is read
// for the file "-"; out and err take standard output and standard error.
int RunStyleTool(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err);

} // namespace sorvak
