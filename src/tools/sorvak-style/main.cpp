// sorvak-style: the style file tool for authors and host developers.
#include "base/filename.h"
#include "base/textfile.h"
#include "lang/langtable.h"
#include "tools/sorvak-style/stylecommands.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace sorvak;

int main(int argc, char **argv)
{
    IgnoreFileSizeSignal();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << FileNameFromBytes(argv[i]);   // a file name as the bytes it is
    // The page of html speaks the settings' language, as the editor does;
    // the application object is for its findings' translator. Every other
    // message stays in English: the table alone is set up.
    QCoreApplication app(argc, argv);
    InitLanguageTable(QCoreApplication::applicationFilePath());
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
