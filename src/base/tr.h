#pragma once
// The messages of the core libraries: worded in English here, and given in
// the user's language by the language table's translator once the program has
// set it up (lang/langtranslator.h); the command-line tools keep the English.
// Every source text has its entry in lang/messagesources.def.
#include <QCoreApplication>
#include <QString>

namespace sorvak {

inline QString Tr(const char *sourceText)
{
    return QCoreApplication::translate("sorvak", sourceText);
}

} // namespace sorvak
