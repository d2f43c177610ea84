// Arbitrary bytes as the editor's command line: the arguments are the parts
// between zero bytes. The early options and the whole parse never fail but
// with the start-up error of a bad switch or an unknown option.
#include "editor/editorstart.h"

#include <QStringList>
#include <cstdlib>

using namespace sorvak;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList arguments = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size))
                                      .split(QChar(u'\0'));
    const TEarlyOptions early = ScanEarlyOptions(arguments);
    // An unknown option is a dash or two and more.
    if (!early.Unknown.isEmpty() && (early.Unknown.size() < 2 || early.Unknown.front() != u'-'))
        std::abort();
    try {
        const TCommandLine line = ParseCommandLine(arguments);
        // What the early scan refuses never passes the parse.
        if (!early.Unknown.isEmpty())
            std::abort();
        // The file is one of the arguments, as given.
        if (!line.StyleFileName.isEmpty() && !arguments.contains(line.StyleFileName))
            std::abort();
    } catch (const TStartupError &e) {
        if (e.ExitCode() != 2 || e.Text().isEmpty())
            std::abort();
    }
    return 0;
}
