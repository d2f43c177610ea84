#pragma once
// TFileSession: a window's style file from its reading to its saving. It
// remembers what stood on disk when the file was read, so that OK can tell
// whether another program changed or replaced it since; it holds the lock
// that keeps a second editor of the same file from silently writing over
// this one's edits; and it knows what the file holds that the editor does
// not keep (a file of another kind, lines outside the style sections).
#include "base/diskfile.h"
#include "base/filelock.h"
#include "style/stylereader.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace sorvak {

class TFileSession
{
public:
    // file: the style file, a name as base/filename.h keeps it.
    explicit TFileSession(QString file);

    const QString &File() const { return FFile; }

    // File mode: takes the file's lock (see LockHeldBy), then reads the
    // file's text; nothing for a file that does not exist yet. Throws
    // TStartupError when it exists and does not read.
    std::optional<QString> Open();
    // Host mode, where the file is only written: what stands there now is
    // remembered, and nothing is locked (the host owns the text).
    void RememberOnly();
    // What the reader found in the text read.
    void NoteContent(const TSectionLines &sections);

    // The notes for the user once the window shows, in the order to show
    // them; each one message. Empty when there is nothing to say.
    QString ContentNote() const;
    QString LinkNote() const;

    // Who holds the file's lock when another live editor does; then the
    // window opens for viewing only unless the user takes the lock over.
    std::optional<TLockHolder> LockHeldBy() const { return FHolder; }
    // The question to the user when another holds the lock (Yes: take it over).
    QString LockQuestion() const;
    bool TakeOverLock(QString *error);
    // Viewing only: another holds the lock and it was not taken over.
    bool ViewOnly() const { return FHolder.has_value(); }

    // At OK, in this order. Why nothing can be written now, when it cannot:
    // another holds the lock (it is taken when its holder has gone since),
    // or this window's lock was taken over meanwhile.
    std::optional<QString> WriteBlocked();
    // The questions to ask before the file is written, each for Yes or
    // No: the file's own content that the save would not keep, then a change
    // on disk since it was read. Save then holds the file to what the user
    // was asked about.
    QStringList SaveQuestions();
    bool Save(const QStringList &lines, QString *error);

private:
    QString FFile;
    TFileIdentity FOpened;     // what stood there when it was read
    TFileIdentity FAccepted;   // what the user agreed to write over
    std::unique_ptr<TFileLock> FLock;
    std::optional<TLockHolder> FHolder;
    qsizetype FIgnoredLines = 0;
    int FFirstIgnored = 0;
    bool FAnySection = false;
};

// "user (host, process N, program)", for the messages about a lock.
QString LockHolderText(const TLockHolder &holder);

} // namespace sorvak
