#include "editor/glyphbutton.h"

#include "controls/contrast.h"
#include "controls/pixelfill.h"

#include <QKeyEvent>
#include <QPaintEngine>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace sorvak {

namespace {
// The frame's width in pixels, at the button's outer edge.
constexpr int kFocusFrameWidth = 2;
constexpr double kFocusFrameContrast = 3.0;

// The frame's colour on a panel of colour panel around a button face of
// colour face: preferred when it stands 3:1 against both, else the candidate
// (preferred made legible on the panel, black, white) whose weaker contrast
// is the strongest.
QColor FocusFrameColor(const QColor &preferred, const QColor &panel, const QColor &face)
{
    const auto weaker = [&](const QColor &c) { return std::min(ContrastRatio(c, panel), ContrastRatio(c, face)); };
    QColor best = preferred;
    const QColor candidates[] = {Legible(preferred, panel, kFocusFrameContrast), QColor(Qt::black), QColor(Qt::white)};
    for (const QColor &candidate : candidates) {
        if (weaker(best) >= kFocusFrameContrast)
            break;
        if (weaker(candidate) > weaker(best))
            best = candidate;
    }
    return best;
}
}

void TmGlyphButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void TmGlyphButton::DrawFace(QPainter &painter, const QStyleOptionToolButton &option)
{
    // The picture of the window the paint goes to, and the plain colour of
    // the panel under the button, which nothing else covers.
    const QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QWidget *panel = parentWidget();
    bool keep = device && device->devType() == QInternal::Image && devicePixelRatioF() == 1 &&
                PaintsWholePixels(painter) && panel && panel->autoFillBackground() && !panel->isWindow();
    QBrush ground;
    if (keep) {
        ground = panel->palette().brush(panel->backgroundRole());
        keep = ground.style() == Qt::SolidPattern && ground.isOpaque();
        for (const QObject *child : panel->children()) {
            if (child == this)
                break;
            const auto *below = qobject_cast<const QWidget *>(child);
            if (below && below->isVisible() && below->geometry().intersects(geometry()))
                keep = false;
        }
    }
    if (!keep) {
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
        return;
    }
    const auto format = static_cast<const QImage *>(device)->format();
    const TLook look{size(),
                     int(option.state),
                     int(option.activeSubControls),
                     int(option.features),
                     option.icon.cacheKey(),
                     option.iconSize,
                     option.palette.cacheKey(),
                     int(option.palette.currentColorGroup()),
                     ground.color().rgba(),
                     int(format),
                     style()};
    if (FKept.isNull() || look != FKeptLook) {
        FKept = QImage(size(), format);
        FKept.fill(ground.color());
        // What a painter on the widget starts with.
        QPainter keepPainter(&FKept);
        keepPainter.setPen(QPen(palette().brush(foregroundRole()), 1));
        keepPainter.setBackground(palette().brush(backgroundRole()));
        keepPainter.setFont(font());
        keepPainter.setLayoutDirection(layoutDirection());
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &keepPainter, this);
        FKeptLook = look;
    }
    painter.drawImage(0, 0, FKept);
}

void TmGlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // One focus mark: the frame below instead of the style's.
    option.state &= ~QStyle::State_HasFocus;
    DrawFace(painter, option);
    if (!hasFocus())
        return;
    const QWidget *panel = parentWidget();
    const QColor ground = panel ? panel->palette().color(panel->backgroundRole()) : palette().color(QPalette::Window);
    const QColor colour = FocusFrameColor(palette().color(QPalette::Highlight), ground, palette().color(QPalette::Button));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRect r = rect();
    const int w = kFocusFrameWidth;
    painter.drawRect(r.left(), r.top(), r.width(), w);
    painter.drawRect(r.left(), r.bottom() - w + 1, r.width(), w);
    painter.drawRect(r.left(), r.top() + w, w, r.height() - 2 * w);
    painter.drawRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w);
}

} // namespace sorvak
