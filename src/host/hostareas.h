#pragma once
// The host's side of the shared areas: creates the four objects of a link
// (mode 0600, never taking over one that exists), reads and writes them
// through their descriptors, and removes them again. Used by the reference
// host and the tests.
#include "host/sharedlink.h"

#include <QStringList>

#include <optional>

namespace sorvak {

class HostAreas {
public:
    HostAreas() = default;
    ~HostAreas();   // removes what it created
    HostAreas(const HostAreas &) = delete;
    HostAreas &operator=(const HostAreas &) = delete;

    // Creates the four areas, zero-filled. When one cannot be created (it
    // exists already, for one) the ones made so far are removed again and
    // *error names the area and the reason; an area that existed before is
    // never touched.
    bool Create(const QString &linkNumberText, QString *error);

    // Unmaps, closes and unlinks the areas this object created.
    void Remove();

    // Through the area's descriptor with its size checked first, as the
    // editor reads and writes: an area that someone shrank meanwhile makes
    // the call fail with *error naming the area and its size, never the
    // host crash. Read gives the whole area.
    std::optional<QByteArray> Read(SharedArea area, QString *error) const;
    bool Write(SharedArea area, QByteArrayView bytes, QString *error);

    // A mapping of the area, made on first use, for tests that play a host
    // in the editor's process. A mapping faults (SIGBUS) when the object
    // shrinks, so the reference host never asks for one.
    quint8 *View(SharedArea area) const;
    // The object names this object created (and has not removed yet).
    QStringList CreatedNames() const;

private:
    QString m_link;
    int m_fds[4] = {-1, -1, -1, -1};
    mutable quint8 *m_views[4] = {nullptr, nullptr, nullptr, nullptr};
    // The object names made, as they were made: removal unlinks those,
    // whatever names the areas of the link would have by then.
    QString m_created[4];
};

// Writes the document name (a length byte and the characters in the code
// page) and the private-clipboard flag into an INFO area. False with *error
// when the name has more than 255 bytes or characters outside the code page.
bool FillHostInfo(quint8 *info, const QString &docName, bool privateClipboard, QString *error);

} // namespace sorvak
