/*
 * Carries a help topic in an event whose type number Qt assigns at first use.
 */
#include "dialogs/msghelpevent.h"

namespace sorvak {

TMsgHelpEvent::TMsgHelpEvent(qint32 helpTopic)
    : QEvent(EventType())
    , FHelpTopic(helpTopic)
{
}

QEvent::Type TMsgHelpEvent::EventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace sorvak
