#pragma once
// One run of the reference host: areas up, editor run, results out, areas
// removed in every case. The caller blocks the stop signals (BlockStopSignals)
// before anything else, so that Ctrl-C is handled here and never skips the
// removal of the areas.
#include "tools/sorvak-host/hostoptions.h"

#include <cstdio>

namespace sorvak {

// Blocks SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGCHLD for the process (they
// are taken from a signalfd) and ignores SIGPIPE. Call first in main.
void BlockStopSignals();

// Runs the session and gives the exit code: the editor's, 128 + n when it
// was ended by signal n, 1 when the host itself failed, 127 when the editor
// could not be started. Messages go to err, results to out.
int RunHostSession(const HostOptions &options, FILE *out, FILE *err);

} // namespace sorvak
