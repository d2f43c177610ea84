#pragma once
// File names as the system has them: bytes, most often UTF-8 but not always.
// The programs hold a name as a QString; a byte that is not part of valid
// UTF-8 is kept as the lone surrogate U+DC80 + byte (no decoded text holds
// one), so that a name given on the command line opens and saves exactly the
// file it named, whatever the locale.
#include <QByteArray>
#include <QString>

namespace sorvak {

// The name of the bytes: valid UTF-8 decoded, every other byte as U+DC80 + byte.
QString FileNameFromBytes(QByteArrayView bytes);

// The bytes of a name made by FileNameFromBytes (or any other text, in UTF-8).
QByteArray FileNameBytes(const QString &name);

// The name for messages and captions: the bytes kept as surrogates are
// written as \xHH, so a message names the file exactly and stays valid text.
QString DisplayFileName(const QString &name);

// The folder part of a name's bytes as given, not resolved: "." for a bare
// name, "/" for one in the root; and the last part.
QByteArray FolderOfName(const QByteArray &name);
QByteArray BaseOfName(const QByteArray &name);

} // namespace sorvak
