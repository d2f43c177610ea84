/*
 * Gives the version text that the build sets through SORVAK_VERSION.
 */
#include "base/version.h"

namespace sorvak {

QString ProgramVersion()
{
    return QStringLiteral(SORVAK_VERSION);
}

QString VersionLine(const QString &program)
{
    return program + u' ' + ProgramVersion() + u'\n';
}

} // namespace sorvak
