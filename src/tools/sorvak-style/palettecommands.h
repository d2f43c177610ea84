#pragma once
// sorvak-style export and import: the style file's colours (and for design
// tokens every style) as a palette of another program, and back.
#include <QIODevice>
#include <QStringList>

namespace sorvak {

extern const char *const kExportUsage;
extern const char *const kExportHelp;
extern const char *const kImportUsage;
extern const char *const kImportHelp;

// The commands with their arguments after the command's name (options and
// operands as given, "--help" and "--" taken out); in, out and err as for
// RunStyleTool. Exit codes as there.
int RunExportCommand(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err);
int RunImportCommand(const QStringList &args, QIODevice &in, QIODevice &out, QIODevice &err);

} // namespace sorvak
