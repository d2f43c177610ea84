#include "editor/stylesource.h"

#include "base/filename.h"
#include "base/lines.h"
#include "host/hostnotify.h"
#include "host/sharedlink.h"
#include "host/strtext.h"
#include "lang/langtable.h"
#include "lang/langtexts.h"

#include <QDir>
#include <QFileInfo>

namespace sorvak {

TStyleSource::TStyleSource(const TCommandLine &commandLine, const QString &programFile)
    : FHostWindow(commandLine.HostWindow), FLinkNumber(commandLine.LinkNumber), FFileName(commandLine.StyleFileName)
{
    if (IsHost()) {
        if (FLinkNumber != 0)
            FLink = std::make_unique<ScopedSharedLink>(QString::number(FLinkNumber));
        return;
    }
    FDefaultFile = FFileName.isEmpty();
    if (FDefaultFile)
        FFileName = DefaultStyleFile(programFile, LangCode());
}

TStyleSource::~TStyleSource() = default;

QString TStyleSource::Read()
{
    if (!IsHost()) {
        FFile = std::make_unique<TFileSession>(FFileName);
        std::optional<QString> read = FFile->Open();
        if (read)
            FCaption = DisplayFileName(FFileName);
        if (FFile->ViewOnly())
            FCaption = DisplayFileName(FFileName) + QStringLiteral(" (") + LangText(Txt::MsgViewOnly) + u')';
        return read ? std::move(*read) : QString();
    }
    QStringList lines;
    try {
        // Takes the font list from the front and writes the rest back.
        if (std::optional<HostStartText> text = TakeSharedStartText()) {
            lines = text->StyleLines;
            FHostFonts = text->FontNames;
        }
        // The document's name comes from INFO, whether or not STR is there.
        if (const std::optional<QString> docName = SharedDocName())
            FCaption = *docName;
    } catch (const std::exception &) {
        // A failure while taking the host's text leaves what was there.
    }
    // A file named beside the host's text is only written.
    if (!FFileName.isEmpty()) {
        FFile = std::make_unique<TFileSession>(FFileName);
        FFile->RememberOnly();
    }
    return JoinLines(lines);
}

std::optional<QStringList> TStyleSource::Fonts() const
{
    if (FLinkNumber == 0)
        return std::nullopt;
    return FHostFonts.value_or(QStringList());
}

QString TStyleSource::TextName() const
{
    return IsHost() ? LangText(Txt::MsgHostStyleText) : DisplayFileName(FFileName);
}

void TStyleSource::NoteContent(const TSectionLines &sections)
{
    // What the host's text holds besides its styles is the host's affair.
    if (FFile && !IsHost())
        FFile->NoteContent(sections);
}

QString TStyleSource::HostTextNote() const
{
    // Without STR, OK cannot return the edits. INFO alone only names the
    // document and asks for the private clipboard: without it the caption
    // is the plain one and the clipboard the desktop's.
    return IsHost() && !SharedAreaOpen(SharedArea::Str) ? LangText(Txt::MsgHostTextUnusable) : QString();
}

bool TStyleSource::ViewOnly() const
{
    return !IsHost() && FFile && FFile->ViewOnly();
}

QString TStyleSource::LockQuestion() const
{
    return FFile ? FFile->LockQuestion() : QString();
}

bool TStyleSource::TakeOverLock(QString *error)
{
    if (!FFile || !FFile->TakeOverLock(error))
        return false;
    FCaption = DisplayFileName(FFileName);
    return true;
}

QStringList TStyleSource::FileNotes() const
{
    QStringList notes;
    if (!FFile || IsHost())
        return notes;
    for (const QString &note : {FFile->ContentNote(), FFile->LinkNote()})
        if (!note.isEmpty())
            notes << note;
    return notes;
}

bool TStyleSource::Write(const QStringList &lines, const TSourceDialogs &dialogs)
{
    const bool toHost = IsHost() && SharedAreaOpen(SharedArea::Str);
    QString error;
    if (toHost && !StrLinesFit(kSharedStrSize, lines, &error)) {
        dialogs.Report(LangText(Txt::MsgStylesNotSaved).arg(error));
        return false;
    }
    if (FFile) {
        if (!MayWriteFile(dialogs))
            return false;
        // The default file's folder is the program's own, or made for the user.
        if (FDefaultFile)
            QDir().mkpath(QFileInfo(FFileName).path());
        if (!FFile->Save(lines, &error)) {
            dialogs.Report(error);
            return false;
        }
    }
    if (!IsHost())
        return true;
    // A host that handed over no usable text hears nothing, and the user is
    // told rather than left to believe the edits arrived.
    if (!toHost) {
        dialogs.Report(LangText(Txt::MsgNothingReturned));
        return false;
    }
    if (!WriteSharedStr(lines, &error)) {
        dialogs.Report(LangText(Txt::MsgStylesNotHanded).arg(error));
        return false;
    }
    // The text is in STR already: an OK after a failed notification writes
    // it again and tries once more.
    if (!HostNotify(FHostWindow, &error)) {
        dialogs.Report(LangText(Txt::MsgNotDelivered).arg(error));
        return false;
    }
    return true;
}

bool TStyleSource::MayWriteFile(const TSourceDialogs &dialogs)
{
    if (const std::optional<QString> blocked = FFile->WriteBlocked()) {
        dialogs.Report(*blocked);
        return false;
    }
    if (const QString refusal = FFile->LinkNote(); !refusal.isEmpty()) {
        dialogs.Report(refusal);
        return false;
    }
    for (const QString &question : FFile->SaveQuestions())
        if (!dialogs.Ask(question))
            return false;
    return true;
}

void TStyleSource::CloseLink()
{
    FLink.reset();
}

} // namespace sorvak
