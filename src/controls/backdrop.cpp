#include "controls/backdrop.h"

#include <QBackingStore>
#include <QChildEvent>
#include <QEvent>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

namespace sorvak {

namespace {
// While a backdrop is rendered its containers paint for it: no change of
// theirs that the other backdrops would take for one.
int gRendering = 0;

class TRendering
{
public:
    TRendering() { ++gRendering; }
    ~TRendering() { --gRendering; }
    TRendering(const TRendering &) = delete;
    TRendering &operator=(const TRendering &) = delete;
};

// Events after which a widget may paint other pixels, or elsewhere.
bool ChangesLook(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        return static_cast<const QChildEvent &>(event).child()->isWidgetType();
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ThemeChange:
    case QEvent::ScreenChangeInternal:
        return true;
    default:
        return false;
    }
}

// Whether Qt leaves out what lies beneath the widget when it paints.
bool HidesBeneath(const QWidget &w)
{
    return w.testAttribute(Qt::WA_OpaquePaintEvent) || w.autoFillBackground();
}

// Where a widget's painting goes during its paint event (the backing store,
// or the picture of a grab) with the offset of its origin there; null when
// it paints through another widget's painter. Qt tells this its paint
// devices only, so it is read through a member pointer taken in a class
// derived from QWidget, the one way C++ allows to a protected member.
struct TPaintTarget : QWidget {
    static constexpr auto Redirected = &TPaintTarget::redirected;
};

QPaintDevice *PaintTarget(const QWidget &w, QPoint &offset)
{
    return (w.*TPaintTarget::Redirected)(&offset);
}

// Where w stands in its window.
QRect InWindow(const QWidget &w)
{
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}

// The widgets from the window down to w, the window first.
std::vector<QWidget *> Chain(QWidget *w)
{
    std::vector<QWidget *> chain;
    for (QWidget *at = w; at; at = at->isWindow() ? nullptr : at->parentWidget())
        chain.insert(chain.begin(), at);
    return chain;
}

// Each shown widget child of parent below child, lowest first.
template <typename F>
void ForEachBelow(const QWidget &parent, const QWidget *child, F &&f)
{
    for (QObject *o : parent.children()) {
        if (o == child)
            break;
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow() && !w->isHidden())
            f(w);
    }
}

// Whether a shown widget above w (a descendant, or one above w or above a
// container of w) hides what lies beneath it inside where.
bool AboveHidesBeneath(const QWidget &w, const QRect &where)
{
    for (const QWidget *d : w.findChildren<QWidget *>())
        if (!d->isWindow() && d->isVisible() && HidesBeneath(*d) && InWindow(*d).intersects(where))
            return true;
    for (const QWidget *at = &w; !at->isWindow(); at = at->parentWidget()) {
        const QObjectList &siblings = at->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(at)) + 1; i < siblings.size(); ++i) {
            const auto *s = qobject_cast<const QWidget *>(siblings[i]);
            if (!s || s->isWindow() || s->isHidden())
                continue;
            if (InWindow(*s).intersects(where)) {
                if (HidesBeneath(*s))
                    return true;
                for (const QWidget *d : s->findChildren<QWidget *>())
                    if (!d->isWindow() && d->isVisible() && HidesBeneath(*d) && InWindow(*d).intersects(where))
                        return true;
            }
        }
    }
    return false;
}
}

TBackdrop::TBackdrop(QWidget *control)
    : QObject(control), FControl(control)
{
    setObjectName(QStringLiteral("Backdrop"));
    control->installEventFilter(this);
    Invalidate();
}

void TBackdrop::SetKept(bool kept)
{
    FKept = kept;
    FStale = false;
    FControl->setAttribute(Qt::WA_OpaquePaintEvent, kept);
}

void TBackdrop::Invalidate(bool during)
{
    if (during && FKept) {
        // The window has already left out what lies beneath the control.
        FStale = true;
        return;
    }
    SetKept(false);
    FPicture = QImage();
    FArmed = false;
    // The watched widgets stay watched (a page's hide and show leaves them
    // as they were); the next take brings the list up to date. The window
    // is watched for the start of its paints, when the containers will
    // paint beneath the control.
    if (QWidget *window = FControl->window(); FWindow != window) {
        if (FWindow && std::none_of(FWatched.begin(), FWatched.end(),
                                    [&](const TWatched &w) { return w.Widget == FWindow; }))
            FWindow->removeEventFilter(this);
        FWindow = window;
        window->installEventFilter(this);
    }
}

void TBackdrop::Watch()
{
    // Where each widget stands in the window is summed down the chain, as
    // mapTo would walk up for each.
    const std::vector<QWidget *> chain = Chain(FControl);
    std::vector<std::pair<QWidget *, QPoint>> &now = FNow;
    now.clear();
    QPoint origin;
    for (size_t i = 0; i < chain.size(); ++i) {
        if (i > 0)
            origin += chain[i]->pos();
        if (i + 1 == chain.size())
            break;
        now.emplace_back(chain[i], origin);
        ForEachBelow(*chain[i], chain[i + 1], [&](QWidget *w) { now.emplace_back(w, origin + w->pos()); });
    }
    FWhere = QRect(origin, FControl->size());
    // After a hide and show the list is the same: only where each stands
    // is updated.
    if (now.size() == FWatched.size() &&
        std::equal(now.begin(), now.end(), FWatched.begin(),
                   [](const auto &n, const TWatched &w) { return n.first == w.Widget.data(); })) {
        for (size_t i = 0; i < now.size(); ++i)
            FWatched[i].Origin = now[i].second;
    } else {
        // After a reparenting part of the chain differs: event filters are
        // taken off the widgets that left it and put on those that joined.
        std::vector<QWidget *> before, after;
        for (const TWatched &w : FWatched)
            if (w.Widget)
                before.push_back(w.Widget.data());
        for (const auto &n : now)
            after.push_back(n.first);
        std::sort(before.begin(), before.end());
        before.erase(std::unique(before.begin(), before.end()), before.end());
        std::sort(after.begin(), after.end());
        after.erase(std::unique(after.begin(), after.end()), after.end());
        std::vector<QWidget *> changed;
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(changed));
        for (QWidget *w : changed)
            if (w != FWindow)
                w->removeEventFilter(this);
        changed.clear();
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(changed));
        for (QWidget *w : changed)
            w->installEventFilter(this);
        FWatched.clear();
        for (const auto &[w, at] : now)
            FWatched.push_back({w, at});
    }
    FNear.clear();
    const QRect near = FWhere.adjusted(-1, -1, 1, 1);
    for (const TWatched &w : FWatched)
        if (QRect(w.Origin, w.Widget->size()).intersects(near))
            FNear.push_back(w);
    FGroupBoxLook = GroupBoxLook();
}

std::vector<TBackdrop::TBoxLook> TBackdrop::GroupBoxLook() const
{
    std::vector<TBoxLook> look;
    for (QWidget *at = FControl->parentWidget(); at; at = at->isWindow() ? nullptr : at->parentWidget())
        if (const auto *box = qobject_cast<const QGroupBox *>(at))
            look.push_back({box->title(), box->isFlat(), box->isCheckable(), box->isChecked()});
    return look;
}

bool TBackdrop::GroupBoxesAsKept() const
{
    // Compared in place, without a list made at every paint.
    size_t i = 0;
    for (QWidget *at = FControl->parentWidget(); at; at = at->isWindow() ? nullptr : at->parentWidget()) {
        const auto *box = qobject_cast<const QGroupBox *>(at);
        if (!box)
            continue;
        if (i >= FGroupBoxLook.size())
            return false;
        const TBoxLook &kept = FGroupBoxLook[i++];
        if (box->title() != kept.Title || box->isFlat() != kept.Flat || box->isCheckable() != kept.Checkable ||
            box->isChecked() != kept.Checked)
            return false;
    }
    return i == FGroupBoxLook.size();
}

bool TBackdrop::ChangesUnder(QObject *watched, QEvent *event) const
{
    if (gRendering)
        return false;
    if (event->type() != QEvent::Paint)
        return ChangesLook(*event);
    // A container or a control below that paints next to the control has
    // changed its look: Qt leaves the control's own rectangle out.
    const auto at = std::find_if(FNear.begin(), FNear.end(), [&](const TWatched &w) { return w.Widget == watched; });
    if (at == FNear.end())
        return false;
    const QRect near = FWhere.adjusted(-1, -1, 1, 1).translated(-at->Origin);
    return static_cast<const QPaintEvent *>(event)->region().intersects(near);
}

bool TBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FControl) {
        if (event->type() == QEvent::Paint) {
            BeforePaint(static_cast<QPaintEvent *>(event)->region());
        } else if (event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildRemoved &&
                   ChangesLook(*event) && (FKept || FWindow != FControl->window())) {
            // Qt moves an opaque control's pixels along instead of painting
            // it anew: it is painted again, with what lies beneath it now.
            const bool moved = FKept && event->type() == QEvent::Move;
            Invalidate();
            if (moved)
                FControl->update();
        }
        return false;
    }
    if (event->type() == QEvent::UpdateRequest) {
        if (watched == FWindow && !FKept)
            FArmed = true;
        return false;
    }
    // Only the watched widgets send events here; most of theirs change
    // nothing beneath the control.
    if (FKept && (event->type() == QEvent::Paint || ChangesLook(*event)) && ChangesUnder(watched, event))
        Invalidate(event->type() == QEvent::Paint);
    return false;
}

void TBackdrop::BeforePaint(const QRegion &region)
{
    const bool armed = std::exchange(FArmed, false);
    if (FWindow != FControl->window()) {
        // A container has moved to another window unseen.
        Invalidate();
        return;
    }
    if (FKept) {
        if (FStale || !GroupBoxesAsKept() || FPicture.devicePixelRatio() != FControl->devicePixelRatioF() ||
            FPicture.deviceIndependentSize().toSize() != FControl->size())
            Render();
        if (PutIntoBackingStore(region))
            return;
        QPainter p(FControl);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, FPicture);
        return;
    }
    // Qt has painted beneath the control where it paints now; taken when
    // that is all of it.
    if (armed && region.contains(FControl->rect()) && TakeFromBackingStore()) {
        SetKept(true);
        Watch();
    }
}

QImage *TBackdrop::BackingPicture(QRect &pixels) const
{
    QWidget *window = FControl->window();
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    const qreal ratio = FControl->devicePixelRatioF();
    if (!device || device->devType() != QInternal::Image || ratio != std::floor(ratio) ||
        FControl->nativeParentWidget() != window || window->testAttribute(Qt::WA_TranslucentBackground))
        return nullptr;
    // Only while the control paints into the backing store: a grab or a
    // render paints it elsewhere.
    QPoint offset;
    if (PaintTarget(*FControl, offset) != device)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const QRect where = InWindow(*FControl);
    if (offset != -where.topLeft())
        return nullptr;
    pixels = QRect(where.topLeft() * int(ratio), where.size() * int(ratio));
    // Written in place only while the picture is the store's alone (its
    // memory may be shared with the window system).
    if (!image->rect().contains(pixels) || !image->isDetached() || image->depth() != 32)
        return nullptr;
    return image;
}

bool TBackdrop::TakeFromBackingStore()
{
    QRect pixels;
    const QImage *image = BackingPicture(pixels);
    if (!image || AboveHidesBeneath(*FControl, InWindow(*FControl)))
        return false;
    FPicture = image->copy(pixels);
    FPicture.setDevicePixelRatio(FControl->devicePixelRatioF());
    return true;
}

bool TBackdrop::PutIntoBackingStore(const QRegion &region)
{
    // The kept pixels copied back where the paint goes, as a painter on the
    // control would draw the picture (each pixel replaced), without setting
    // one up for each paint.
    QRect pixels;
    QImage *image = BackingPicture(pixels);
    if (!image || image->format() != FPicture.format() || FPicture.size() != pixels.size())
        return false;
    const int ratio = int(FControl->devicePixelRatioF());
    uchar *to = image->bits() + qsizetype(pixels.top()) * image->bytesPerLine() + pixels.left() * 4;
    const uchar *from = FPicture.constBits();
    for (const QRect &logical : region & FControl->rect()) {
        const QRect r(logical.topLeft() * ratio, logical.size() * ratio);
        const size_t bytes = size_t(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(to + qsizetype(y) * image->bytesPerLine() + r.left() * 4,
                        from + qsizetype(y) * FPicture.bytesPerLine() + r.left() * 4, bytes);
    }
    return true;
}

void TBackdrop::Render()
{
    const TRendering rendering;
    const qreal ratio = FControl->devicePixelRatioF();
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (QBackingStore *store = FControl->window()->backingStore())
        if (QPaintDevice *device = store->paintDevice(); device && device->devType() == QInternal::Image)
            format = static_cast<QImage *>(device)->format();
    FPicture = QImage((QSizeF(FControl->size()) * ratio).toSize(), format);
    FPicture.setDevicePixelRatio(ratio);
    FPicture.fill(Qt::transparent);
    // As the backing store paints: the window with its background, then
    // each container's own painting and the controls below the next one.
    const QRect where = InWindow(*FControl);
    const std::vector<QWidget *> chain = Chain(FControl);
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        QWidget *container = chain[i];
        const QPoint origin = container->mapTo(container->window(), QPoint(0, 0));
        const QRect under = where.translated(-origin) & container->rect();
        if (!under.isEmpty())
            container->render(&FPicture, under.topLeft() + origin - where.topLeft(), QRegion(under),
                              i == 0 ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        ForEachBelow(*container, chain[i + 1], [&](QWidget *below) {
            const QRect part = where.translated(-origin - below->pos()) & below->rect();
            if (!part.isEmpty())
                below->render(&FPicture, part.topLeft() + below->pos() + origin - where.topLeft(), QRegion(part),
                              QWidget::DrawChildren);
        });
    }
    FStale = false;
    FGroupBoxLook = GroupBoxLook();
}

} // namespace sorvak
