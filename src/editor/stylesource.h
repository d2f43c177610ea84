#pragma once
// TStyleSource: where the window's style text comes from and where OK puts
// it back. In file mode that is the style file, read and saved through its
// TFileSession; in host mode ("/P=" non-zero) it is the host's shared text
// area and the host's notification, and a style file named beside them is
// only written. The host link is held from the source's making until it goes
// (or CloseLink), so that no way out of a start-up leaves the areas open.
#include "editor/editorstart.h"
#include "editor/filesession.h"
#include "style/stylereader.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace sorvak {

class ScopedSharedLink;

// How a write talks to the user: a Yes/No question (true for Yes), and an
// error that stops the write.
struct TSourceDialogs {
    std::function<bool(const QString &)> Ask;
    std::function<void(const QString &)> Report;
};

class TStyleSource
{
public:
    // Host mode opens the link of the command line's number (none for 0);
    // file mode names the default style file when the command line names none.
    TStyleSource(const TCommandLine &commandLine, const QString &programFile);
    ~TStyleSource();
    TStyleSource(const TStyleSource &) = delete;
    TStyleSource &operator=(const TStyleSource &) = delete;

    bool IsHost() const { return FHostWindow != 0; }
    qint32 HostWindow() const { return FHostWindow; }
    qint32 LinkNumber() const { return FLinkNumber; }
    // The style file; empty in host mode without one.
    const QString &FileName() const { return FFileName; }

    // The style text, once. The host's: STR's font list is taken from its
    // front and the rest written back (nothing without STR), and the
    // document's name is read from INFO. The file's: its lock is taken and
    // its text read (nothing for a file that does not exist yet); throws
    // TStartupError when it exists and does not read.
    QString Read();
    // What the caption names after the editor's name: the host's document,
    // or the file (for viewing only while another editor holds it); null for
    // the editor's name alone.
    const QString &CaptionName() const { return FCaption; }
    // The font names to offer. A link number makes them the host's (none
    // when it gave no text, even without a host); without one there is no
    // list of the source's own and the installed fonts are offered.
    std::optional<QStringList> Fonts() const;
    // The style text's name in the reader's messages.
    QString TextName() const;
    // What the reader found in the file's text, for its notes and questions.
    void NoteContent(const TSectionLines &sections);

    // What the user learns once the window shows. The host's text cannot be
    // returned (no STR): the message, else empty.
    QString HostTextNote() const;
    // Another editor holds the file's lock: the question whether to take it
    // over; a lock taken over names the file alone in the caption again.
    bool ViewOnly() const;
    QString LockQuestion() const;
    bool TakeOverLock(QString *error);
    // The file's own notes (what OK would not keep, a link a save will not
    // write through), each one message.
    QStringList FileNotes() const;

    // OK: the lines to the file, after its checks and the user's answers,
    // and into STR with the host's notification. Whether the text fits STR
    // is known before anything is written anywhere. False, with the user
    // told through dialogs, when anything was not written or not delivered.
    bool Write(const QStringList &lines, const TSourceDialogs &dialogs);

    // The window closes: the host may take STR from now on.
    void CloseLink();

private:
    // The file's checks before it is written; false when nothing is to be written.
    bool MayWriteFile(const TSourceDialogs &dialogs);

    qint32 FHostWindow = 0;
    qint32 FLinkNumber = 0;
    QString FFileName;
    // The style file is the default one, whose folder OK creates.
    bool FDefaultFile = false;
    std::unique_ptr<ScopedSharedLink> FLink;
    std::unique_ptr<TFileSession> FFile;
    std::optional<QStringList> FHostFonts;
    QString FCaption;
};

} // namespace sorvak
