#pragma once
// TBackdrop: makes a control that leaves part of its rectangle unpainted (an
// edit's margin, a track bar beside its groove) opaque to Qt, so that a
// repaint of the control alone leaves out the containers beneath it, whose
// frames and titles cost more to paint than the control itself. Under each
// of the control's paints it paints the picture its window shows there
// without it: the window's background, each container's own painting and
// the controls below it. The picture is kept; it is taken from the window's
// backing store at a paint for which Qt painted the containers beneath the
// control (the control is not opaque until then), or, where that cannot
// be, rendered from the containers with QWidget::render.
//
// It is taken again whenever it can change: the control or a container
// moves, resizes, shows, hides or is reparented, changes palette, style,
// font, enabled state or activation; a group box's title, flatness or check
// changes; a container or a control below the control paints next to it
// (its look has changed).
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <utility>
#include <vector>

class QWidget;

namespace sorvak {

class TBackdrop final : public QObject
{
    Q_OBJECT
public:
    // The backdrop of control, which owns it.
    explicit TBackdrop(QWidget *control);

    // Whether the picture is kept (and the control opaque to Qt).
    bool Kept() const { return FKept; }
    const QImage &Picture() const { return FPicture; }
    // The picture is taken anew: at the control's next paint for which Qt
    // paints beneath it, or rendered at its next paint when during is set
    // (the window is painting, and has left out what lies beneath it).
    void Invalidate(bool during = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The containers and the controls below the control, watched for what
    // changes its backdrop: the list brought up to date.
    void Watch();
    bool ChangesUnder(QObject *watched, QEvent *event) const;
    // What a group box among the containers shows that its painting depends
    // on besides the events watched.
    struct TBoxLook {
        QString Title;
        bool Flat = false, Checkable = false, Checked = false;
        bool operator==(const TBoxLook &) const = default;
    };
    std::vector<TBoxLook> GroupBoxLook() const;
    bool GroupBoxesAsKept() const;
    // Before the control's own paint: the picture under it.
    void BeforePaint(const QRegion &region);
    // The backing store's picture when the control's pixels can be read
    // from it and written to it directly, with where they lie; null else.
    QImage *BackingPicture(QRect &pixels) const;
    bool TakeFromBackingStore();
    bool PutIntoBackingStore(const QRegion &region);
    void Render();
    void SetKept(bool kept);

    QWidget *const FControl;
    QImage FPicture;
    bool FKept = false;
    // The picture kept is out of date; the control is still opaque.
    bool FStale = false;
    // Set when the window starts painting while the picture is not kept:
    // the containers then paint under the control.
    bool FArmed = false;
    std::vector<TBoxLook> FGroupBoxLook;
    // The watched widgets with where each stands in the window, and where
    // the control stands, as of the last take (a move of any of them takes
    // the picture anew). The list is kept while the picture is not, so that
    // the next take changes the event filters of the widgets that changed
    // only.
    struct TWatched {
        QPointer<QWidget> Widget;
        QPoint Origin;
    };
    std::vector<TWatched> FWatched;
    // Of them the containers and the controls below that reach next to the
    // control: only their paints can change what lies beneath it.
    std::vector<TWatched> FNear;
    // The list as it stands at a take, before it is compared with the one
    // watched (kept for its memory).
    std::vector<std::pair<QWidget *, QPoint>> FNow;
    QRect FWhere;
    QPointer<QWidget> FWindow;
};

} // namespace sorvak
