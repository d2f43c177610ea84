#pragma once
// sorvak-style export and import: the style file's colours (and for design
// tokens every style) as a palette of another program, and back.
#include "tools/sorvak-style/stylegit.h"

#include <QIODevice>
#include <QStringList>

namespace sorvak {

extern const char *const kExportUsage;
extern const char *const kExportHelp;
extern const char *const kImportUsage;
extern const char *const kImportHelp;

// The commands with their arguments after the command's name (options and
// operands as given, "--help" and "--" taken out), reading style files and
// reporting through the program's io; import reads a palette "-" from in.
// Exit codes as RunStyleTool's.
int RunExportCommand(const QStringList &args, const TStyleToolIO &io);
int RunImportCommand(const QStringList &args, QIODevice &in, const TStyleToolIO &io);

} // namespace sorvak
