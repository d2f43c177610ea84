#pragma once
// The command line of sorvak-host:
//   sorvak-host [--link N] [--handle H] [--doc NAME] [--private-clipboard]
//               [--font NAME]... [--out FILE] STYLEFILE -- EDITOR [ARG...]
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sorvak {

struct HostOptions {
    qint32 link = 1;
    qint32 handle = 0;          // 0 until parsed: the host's process id then
    QString docName;
    bool privateClipboard = false;
    QStringList fonts;
    QString outFile;            // empty: standard output
    QString styleFile;
    std::vector<const char *> editor;   // EDITOR and its arguments, as given

    static QString Usage();

    // Parses argv; nothing with *error set on a mistake. defaultHandle is
    // the handle when --handle is not given.
    static std::optional<HostOptions> Parse(int argc, char **argv, qint32 defaultHandle, QString *error);
};

} // namespace sorvak
