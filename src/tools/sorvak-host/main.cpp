// sorvak-host: the reference host of the editor's host mode.
#include "base/textfile.h"
#include "base/version.h"
#include "tools/sorvak-host/faultcleanup.h"
#include "tools/sorvak-host/hostoptions.h"
#include "tools/sorvak-host/hostsession.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace sorvak;

int main(int argc, char **argv)
{
    BlockStopSignals();
    InstallFaultCleanup();
    IgnoreFileSizeSignal();
    // Looked for before parsing, so that both work without a style file or an editor. The search
    // ends at "--", which leaves the editor's own --help to the editor. It doesn't know which
    // arguments are values: "--doc --help" prints the usage too.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(HostOptions::Usage().toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs(VersionLine(QStringLiteral("sorvak-host")).toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    QString error;
    // The process id serves as the handle unless --handle gives another.
    const std::optional<HostOptions> options = HostOptions::Parse(argc, argv, qint32(getpid()), &error);
    if (!options) {
        std::fprintf(stderr, "sorvak-host: %s\nTry 'sorvak-host --help'.\n", error.toLocal8Bit().constData());
        return 2;
    }
    return RunHostSession(*options, stdout, stderr);
}
