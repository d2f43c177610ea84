#pragma once
// One run of the reference host: areas up, editor run, results out, areas,
// socket and private folder removed in every case but SIGKILL. The caller
// blocks the stop signals (BlockStopSignals) and installs the fault handler
// (InstallFaultCleanup) before anything else, so that Ctrl-C is handled here
// and never skips the removal.
#include "tools/sorvak-host/hostoptions.h"

#include <cstdio>

namespace sorvak {

// Blocks SIGCHLD and every signal that would end the process and can be
// blocked (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, the real-time
// signals, ...; they are taken from a signalfd) and ignores SIGPIPE. Call
// first in main.
void BlockStopSignals();

// Runs the session and gives the exit code: the editor's, 128 + n when it
// was ended by signal n, 1 when the host itself failed (STR shrunk by someone
// else among others), 127 when the editor could not be started. Messages go
// to err, results to out.
int RunHostSession(const HostOptions &options, FILE *out, FILE *err);

} // namespace sorvak
