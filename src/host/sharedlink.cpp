#include "host/sharedlink.h"

#include "base/codec.h"
#include "base/tr.h"
#include "host/strtext.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvak {

namespace {
struct LinkState {
    QString prefix;
    quint8 *views[4] = {nullptr, nullptr, nullptr, nullptr};
};

LinkState &link()
{
    static LinkState s;
    return s;
}

int indexOf(SharedArea area) { return static_cast<int>(area); }

const char *areaPrefix(SharedArea area)
{
    switch (area) {
    case SharedArea::Info:
        return "SORVAK_SHARED_INFO_";
    case SharedArea::Data:
        return "SORVAK_SHARED_DATA_";
    case SharedArea::Str:
        return "SORVAK_SHARED_STR_";
    case SharedArea::Comm:
        return "SORVAK_SHARED_COMM_";
    }
    return "";
}

// Opens an existing object and maps it; nullptr when it is missing or too small.
// *opened tells whether the object itself could be opened.
quint8 *mapArea(const QString &objectName, qsizetype size, bool *opened)
{
    *opened = false;
    const int fd = shm_open(objectName.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    *opened = true;
    quint8 *view = nullptr;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size >= size) {
        void *p = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED)
            view = static_cast<quint8 *>(p);
    }
    // The mapping stays valid without the descriptor.
    close(fd);
    return view;
}
}

qsizetype SharedAreaSize(SharedArea area)
{
    switch (area) {
    case SharedArea::Info:
        return kSharedInfoSize;
    case SharedArea::Data:
        return kSharedDataSize;
    case SharedArea::Str:
        return kSharedStrSize;
    case SharedArea::Comm:
        return kSharedCommSize;
    }
    return 0;
}

void SetHostLinkNamePrefix(const QString &prefix) { link().prefix = prefix; }
QString HostLinkNamePrefix() { return link().prefix; }

QString SharedAreaName(SharedArea area, QStringView linkNumberText)
{
    return link().prefix + QLatin1String(areaPrefix(area)) + linkNumberText.toString();
}

QString SharedAreaObjectName(SharedArea area, QStringView linkNumberText)
{
    return u'/' + SharedAreaName(area, linkNumberText);
}

bool IsLinkNumberText(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool OpenSharedLink(const QString &linkNumberText)
{
    CloseSharedLink();
    bool result = false;
    // The text becomes part of object names; anything but a number opens nothing.
    if (!IsLinkNumberText(linkNumberText))
        return result;
    for (SharedArea area : kSharedAreas) {
        bool opened = false;
        quint8 *view = mapArea(SharedAreaObjectName(area, linkNumberText), SharedAreaSize(area), &opened);
        link().views[indexOf(area)] = view;
        if (opened)
            result = view != nullptr;
    }
    return result;
}

void CloseSharedLink()
{
    for (SharedArea area : kSharedAreas) {
        quint8 *&view = link().views[indexOf(area)];
        if (view) {
            munmap(view, size_t(SharedAreaSize(area)));
            view = nullptr;
        }
    }
}

quint8 *SharedInfo() { return link().views[indexOf(SharedArea::Info)]; }
quint8 *SharedData() { return link().views[indexOf(SharedArea::Data)]; }
quint8 *SharedStr() { return link().views[indexOf(SharedArea::Str)]; }
quint8 *SharedComm() { return link().views[indexOf(SharedArea::Comm)]; }

std::optional<QString> SharedDocName()
{
    const quint8 *info = SharedInfo();
    if (!info)
        return std::nullopt;
    const quint8 *field = info + kDocNameOffset;
    // A length byte of at most 255 always stays inside the 256-byte field.
    return DecodeCp1250(QByteArrayView(field + 1, field[0]));
}

bool SharedPrivateClipboard()
{
    const quint8 *info = SharedInfo();
    return info && info[kPrivateClipboardOffset] != 0;
}

std::optional<QString> ReadSharedStr()
{
    const quint8 *str = SharedStr();
    if (!str)
        return std::nullopt;
    return ReadStrText(str, kSharedStrSize);
}

bool WriteSharedStr(const QStringList &lines, QString *error)
{
    quint8 *str = SharedStr();
    if (!str) {
        if (error)
            *error = Tr("the host's text area is not open");
        return false;
    }
    return WriteStrLines(str, kSharedStrSize, lines, error);
}

std::optional<HostStartText> TakeSharedStartText()
{
    quint8 *str = SharedStr();
    if (!str)
        return std::nullopt;
    return TakeHostStartText(str, kSharedStrSize);
}

} // namespace sorvak
