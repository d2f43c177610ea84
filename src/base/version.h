#pragma once
// The one version of the programs, from the build's project version.
#include <QString>

namespace sorvak {

// "0.1".
QString ProgramVersion();

// "<program> <version>", the line every program's --version prints.
QString VersionLine(const QString &program);

} // namespace sorvak
