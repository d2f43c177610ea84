#include "base/textfile.h"

#include "base/codec.h"
#include "base/lines.h"
#include "base/tr.h"

#include <QFile>
#include <QSaveFile>

namespace sorvak {

std::optional<QString> ReadTextFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = Tr("%1: cannot read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = Tr("%1: cannot read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return DecodeCp1250(bytes);
}

bool SaveFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes a temporary file beside the target, syncs it and
    // renames it over the target on commit; the target's permissions are kept.
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = Tr("%1: cannot write: %2").arg(path, file.errorString());
        return false;
    }
    // flush() before commit(): commit() looks only at errors of write() and
    // would rename a file whose buffered rest failed to reach the disk (a
    // full disk, a file size limit) over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (error)
            *error = Tr("%1: cannot write: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

bool SaveLinesAtomically(const QString &path, const QStringList &lines, QString *error)
{
    const auto bytes = EncodeCp1250(JoinLines(lines));
    if (!bytes) {
        if (error)
            *error = Tr("%1: cannot write: the text holds characters outside the Windows-1250 code page")
                         .arg(path);
        return false;
    }
    return SaveFileAtomically(path, *bytes, error);
}

} // namespace sorvak
