// sorvak-style: the style file tool for authors and host developers.
#include "base/filename.h"
#include "base/textfile.h"
#include "tools/sorvak-style/stylecommands.h"

#include <QFile>

#include <cstdio>

using namespace sorvak;

int main(int argc, char **argv)
{
    IgnoreFileSizeSignal();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << FileNameFromBytes(argv[i]);   // a file name as the bytes it is
    QFile in, out, err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    int code = RunStyleTool(args, in, out, err);
    // A full disk or a closed pipe must not pass for success.
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        err.write("sorvak-style: cannot write to standard output\n");
        code = kExitFailed;
    }
    err.flush();
    return code;
}
