#pragma once
// The help request of the message dialog's help button. It is sent (and so
// handled before the click returns) to the dialog's owner window, or to the
// application object when the dialog has no owner; the receiver handles it
// in event() or an event filter and opens the help at HelpTopic().
#include <QEvent>

namespace sorvak {

class TMsgHelpEvent : public QEvent {
public:
    explicit TMsgHelpEvent(qint32 helpTopic);

    // The event type, registered once.
    static QEvent::Type EventType();

    qint32 HelpTopic() const { return FHelpTopic; }

private:
    qint32 FHelpTopic;
};

} // namespace sorvak
