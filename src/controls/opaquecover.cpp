/*
 * Derives the control's opaque attribute from two flags, the control's own claim and a hold. An
 * event filter on its window sets the hold at a resize or show; the control's call to Painted
 * lifts it.
 */
#include "controls/opaquecover.h"

#include <QEvent>
#include <QWidget>

namespace sorvak {

TOpaqueCover::TOpaqueCover(QWidget *control)
    : QObject(control), FControl(control)
{
    control->installEventFilter(this);
    FollowWindow();
}

void TOpaqueCover::SetCovers(bool covers)
{
    FCovers = covers;
    Apply();
}

void TOpaqueCover::Painted()
{
    // Reparenting an ancestor sends the control no ParentChange, so the window is looked up again
    // here.
    FollowWindow();
    if (FHeld) {
        FHeld = false;
        Apply();
    }
}

void TOpaqueCover::FollowWindow()
{
    QWidget *window = FControl->window();
    if (window == FWindow)
        return;
    // A control that is its own window keeps the filter the constructor installed.
    if (FWindow && FWindow != FControl)
        FWindow->removeEventFilter(this);
    FWindow = window;
    if (window != FControl)
        window->installEventFilter(this);
}

void TOpaqueCover::Apply()
{
    const bool opaque = FCovers && !FHeld;
    if (FControl->testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        FControl->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

bool TOpaqueCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FControl) {
        // A control moved to another window shows there before that window
        // does (children get their show first), or paints there.
        if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
            FollowWindow();
    } else if (watched == FWindow && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        if (!FHeld) {
            FHeld = true;
            Apply();
        }
    }
    // Only watches: the event still reaches its receiver.
    return false;
}

} // namespace sorvak
