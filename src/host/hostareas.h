#pragma once
// The host's side of the shared areas: creates the four objects of a link
// (mode 0600, never taking over one that exists), maps them, fills INFO and
// STR, and removes them again. Used by the reference host and the tests.
#include "host/sharedlink.h"

#include <QStringList>

namespace sorvak {

class HostAreas {
public:
    HostAreas() = default;
    ~HostAreas();   // removes what it created
    HostAreas(const HostAreas &) = delete;
    HostAreas &operator=(const HostAreas &) = delete;

    // Creates and maps the four areas, zero-filled. When one cannot be created
    // (it exists already, for one) the ones made so far are removed again and
    // *error names the area and the reason; an area that existed before is
    // never touched.
    bool Create(const QString &linkNumberText, QString *error);

    // Unmaps and unlinks the areas this object created.
    void Remove();

    quint8 *View(SharedArea area) const;
    // The object names this object created (and has not removed yet).
    QStringList CreatedNames() const;

private:
    QString m_link;
    quint8 *m_views[4] = {nullptr, nullptr, nullptr, nullptr};
    bool m_created[4] = {false, false, false, false};
};

// Writes the document name (a length byte and the characters in the code
// page) and the private-clipboard flag into an INFO area. False with *error
// when the name has more than 255 bytes or characters outside the code page.
bool FillHostInfo(quint8 *info, const QString &docName, bool privateClipboard, QString *error);

} // namespace sorvak
