#pragma once
// The editor's side of the host link: the four shared-memory areas the host
// creates, named by a prefix and the link number (/SHA=). Each is the POSIX
// shared-memory object "/" + its name, opened read-write without following a
// link (never created here). An object that is not a regular object of the
// editor's own user with no group or other permission bits, or is smaller
// than the area, counts as absent. The areas are read and written through
// their descriptors, never mapped: a host that shrinks or removes an object
// while the editor runs makes a read or write fail, never the editor crash.
#include "host/strtext.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sorvak {

enum class SharedArea { Info, Data, Str, Comm };
inline constexpr SharedArea kSharedAreas[] = {SharedArea::Info, SharedArea::Data, SharedArea::Str, SharedArea::Comm};

inline constexpr qsizetype kSharedInfoSize = 2368;
inline constexpr qsizetype kSharedDataSize = 65536;
inline constexpr qsizetype kSharedStrSize = 65536;
inline constexpr qsizetype kSharedCommSize = 2056;

// INFO fields: a length byte and up to 255 characters; a flag byte.
inline constexpr qsizetype kDocNameOffset = 512;
inline constexpr qsizetype kDocNameFieldSize = 256;
inline constexpr qsizetype kPrivateClipboardOffset = 2337;

qsizetype SharedAreaSize(SharedArea area);

// An area's bytes through a descriptor of its object, never a mapping: the
// size is checked first (fstat) and the read or write must be whole, so an
// object that someone shrank gives a failure, never a memory access fault.
// *objectSize receives the size found (-1 when fstat failed); below
// SharedAreaSize(area) the area has shrunk, else errno tells what failed.
// The whole area; nothing when it has shrunk or cannot be read.
std::optional<QByteArray> ReadAreaBytes(int fd, SharedArea area, qint64 *objectSize = nullptr);
// Writes bytes (no more than the area holds) at the area's start.
bool WriteAreaBytes(int fd, SharedArea area, QByteArrayView bytes, qint64 *objectSize = nullptr);

// Tests put a prefix before every area and endpoint name so that runs in
// parallel do not meet; the program never sets one.
void SetHostLinkNamePrefix(const QString &prefix);
QString HostLinkNamePrefix();

// "SORVAK_SHARED_STR_" + linkNumberText (after the test prefix, if any).
QString SharedAreaName(SharedArea area, QStringView linkNumberText);
// The shared-memory object: "/" + SharedAreaName.
QString SharedAreaObjectName(SharedArea area, QStringView linkNumberText);

// Whether text can complete an area name: an optional '-' and decimal digits.
bool IsLinkNumberText(QStringView text);

// Opens the four areas in the order INFO, DATA, STR, COMM; any that is
// missing, not safe or too small stays closed. An open link is closed first.
// The result is whether the last area that could be opened is also usable
// (false when none could); callers ask SharedAreaOpen instead.
bool OpenSharedLink(const QString &linkNumberText);
// Closes whatever is open.
void CloseSharedLink();

// The link for as long as the object lives: OpenSharedLink at construction,
// CloseSharedLink at destruction, so that no way out of a start-up or a
// window leaves the areas open. The areas are the process's one link: one
// holder at a time.
class ScopedSharedLink
{
public:
    explicit ScopedSharedLink(const QString &linkNumberText);
    ~ScopedSharedLink();
    ScopedSharedLink(const ScopedSharedLink &) = delete;
    ScopedSharedLink &operator=(const ScopedSharedLink &) = delete;
};

// Whether the area is open.
bool SharedAreaOpen(SharedArea area);

// INFO's document name (length byte and characters in the code page), or
// nothing when INFO is not open or has shrunk.
std::optional<QString> SharedDocName();
// INFO's private-clipboard flag, read at each call; false when INFO is not open.
bool SharedPrivateClipboard();

// STR's text up to its first zero byte (the whole area when it has none), or
// nothing when STR is not open or has shrunk.
std::optional<QString> ReadSharedStr();
// Writes every line followed by CR LF, then a zero byte, into STR. False, STR
// unchanged and *error saying why, when STR is not open, has shrunk or is
// gone, or WriteStrLines refuses the text (it does not fit with its zero
// byte, among others).
bool WriteSharedStr(const QStringList &lines, QString *error = nullptr);

// TakeHostStartText on STR, the rest written back; nothing when STR is not
// open or has shrunk.
std::optional<HostStartText> TakeSharedStartText();

} // namespace sorvak
