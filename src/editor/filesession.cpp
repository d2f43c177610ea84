/*
 * Carries one style file from opening to saving, guarding it with a lock and with snapshots of its
 * state on disk. Open, or RememberOnly where no lock is wanted, fills FOpened. At saving
 * WriteBlocked comes first, then SaveQuestions, which moves FAccepted on to the state the
 * questions were about, then Save, which writes against FAccepted and sets both snapshots anew.
 * FHolder is set while another editor is known to have the lock, and it alone decides ViewOnly.
 */
#include "editor/filesession.h"

#include "base/filename.h"
#include "base/textfile.h"
#include "editor/editorstart.h"
#include "lang/langtexts.h"

#include <QLocale>

namespace sorvak {

namespace {
const char kProgram[] = "sorvak-style-editor";
}

QString LockHolderText(const TLockHolder &holder)
{
    // One arg() call with all the values replaces them in a single pass, so a "%1" inside a user
    // name stays as it is.
    return LangText(Txt::MsgLockHolder)
        .arg(holder.User.isEmpty() ? QStringLiteral("?") : holder.User,
             holder.Host.isEmpty() ? QStringLiteral("?") : holder.Host, QString::number(holder.Pid),
             holder.Program.isEmpty() ? QStringLiteral("?") : holder.Program);
}

TFileSession::TFileSession(QString file) : FFile(std::move(file))
{
}

std::optional<QString> TFileSession::Open()
{
    // The lock is tried before the file is looked at, so an editor that respects it cannot save
    // between the snapshot and the reading.
    FLock = std::make_unique<TFileLock>(FFile, QLatin1String(kProgram));
    TLockHolder holder;
    // A folder where no lock can be made is no reason not to edit: a save
    // there fails later with its own message.
    if (FLock->TryLock(&holder, nullptr) == TFileLock::TResult::Held)
        FHolder = holder;
    QString error;
    FOpened = IdentityOf(FFile);
    std::optional<QString> text;
    if (FOpened.Exists) {
        // A link that leads nowhere yet is a file to make, like a missing one.
        if (FOpened.HasFile || !FOpened.IsLink) {
            text = ReadTextFile(FFile, &error, TReadFrom::RegularFile, &FOpened);
            // Going on without the text would let OK overwrite the file with nothing.
            if (!text)
                throw TStartupError(1, error);
        }
    }
    FAccepted = FOpened;
    return text;
}

void TFileSession::RememberOnly()
{
    // FLock stays null in this mode, so WriteBlocked lets the save through.
    FOpened = IdentityOf(FFile);
    FAccepted = FOpened;
}

void TFileSession::NoteContent(const TSectionLines &sections)
{
    FIgnoredLines = sections.IgnoredLines;
    FFirstIgnored = sections.Ignored.isEmpty() ? 0 : sections.Ignored.front().First;
    FAnySection = sections.AnySection;
}

QString TFileSession::ContentNote() const
{
    if (FIgnoredLines == 0)
        return {};
    const QString shown = DisplayFileName(FFile);
    if (!FAnySection)
        return LangText(Txt::MsgNotStyleFile).arg(shown).arg(FOpened.File.Size);
    return LangText(Txt::MsgLinesDropped).arg(shown).arg(FIgnoredLines).arg(FFirstIgnored);
}

QString TFileSession::LinkNote() const
{
    return LinkRefusal(FFile).value_or(QString());
}

QString TFileSession::LockQuestion() const
{
    if (!FHolder)
        return {};
    const QString since = FHolder->Since.isValid()
                              ? QLocale().toString(FHolder->Since.toLocalTime(), QLocale::ShortFormat)
                              : QStringLiteral("?");
    return LangText(Txt::MsgLockHeld).arg(DisplayFileName(FFile), LockHolderText(*FHolder), since);
}

bool TFileSession::TakeOverLock(QString *error)
{
    // A failure leaves FHolder set, so the window stays view-only.
    if (!FLock || !FLock->TakeOver(error))
        return false;
    FHolder.reset();
    return true;
}

std::optional<QString> TFileSession::WriteBlocked()
{
    if (!FLock)
        return std::nullopt;
    TLockHolder holder;
    if (FHolder) {
        // The other editor may have ended since.
        if (FLock->TryLock(&holder, nullptr) == TFileLock::TResult::Held)
            return LangText(Txt::MsgLockedByOther).arg(DisplayFileName(FFile), LockHolderText(holder));
        FHolder.reset();
        return std::nullopt;
    }
    // IsLocked() is false where no lock could be made, and that does not block the save. A lock
    // this window had and lost does, and the message names the holder StillHeld filled in.
    if (FLock->IsLocked() && !FLock->StillHeld(&holder))
        return LangText(Txt::MsgLockedByOther).arg(DisplayFileName(FFile), LockHolderText(holder));
    return std::nullopt;
}

QStringList TFileSession::SaveQuestions()
{
    QStringList questions;
    if (const QString note = ContentNote(); !note.isEmpty())
        questions << note + u'\r' + LangText(Txt::MsgReplaceAnyway);
    // Compared with FOpened, not FAccepted: after a No the next OK asks about the same change
    // again.
    const TDiskCheck check = CompareWithDisk(FFile, FOpened);
    if (check.Change != TDiskChange::None) {
        questions << DiskChangeMessage(FFile, check) + u'\r'
                         + LangText(check.Change == TDiskChange::Changed ? Txt::MsgChangedOverwrite
                                                                         : Txt::MsgReplaceAnyway);
    }
    FAccepted = check.Now;
    return questions;
}

bool TFileSession::Save(const QStringList &lines, QString *error)
{
    if (!SaveLinesAtomically(FFile, lines, error, &FAccepted))
        return false;
    // What is written now is what a later save compares with.
    FOpened = FAccepted = IdentityOf(FFile);
    // The file now holds just the written lines, so ContentNote has nothing more to warn of.
    FIgnoredLines = 0;
    return true;
}

} // namespace sorvak
