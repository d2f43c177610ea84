#pragma once
// TOpaqueCover: tells Qt that a control paints every pixel of its rectangle
// (Qt::WA_OpaquePaintEvent) for the repaints where that pays, and not for the
// others.
//
// Qt leaves the containers beneath an opaque control out of a repaint of the
// control alone, which is most of a small repaint's cost (a colour step
// repaints the sample and the slots, not the group box under them). When the
// whole window repaints, after a resize or a show, the containers paint
// anyway, and each opaque control cuts a hole into the region they paint:
// all their painting then goes through the rasteriser's clipping to many
// rectangles, which costs more than the pixels the holes save. So from a
// resize or show of its window until its own next paint, a cover is not
// opaque to Qt; it paints over what the containers painted beneath it.
#include <QObject>
#include <QPointer>

class QWidget;

namespace sorvak {

class TOpaqueCover final : public QObject
{
public:
    // The cover of control, which owns it; the control paints over every
    // pixel only once SetCovers says so.
    explicit TOpaqueCover(QWidget *control);

    // Whether the control's paint covers every pixel it has now.
    void SetCovers(bool covers);
    bool Covers() const { return FCovers; }
    // Called by the control when it has painted: from then on a repaint of
    // the control alone leaves the containers beneath it out again.
    void Painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Follows the control to the window it is in now.
    void FollowWindow();
    void Apply();

    QWidget *const FControl;
    QPointer<QWidget> FWindow;
    bool FCovers = false;
    // The window repaints whole: not opaque until the control has painted.
    bool FHeld = false;
};

} // namespace sorvak
