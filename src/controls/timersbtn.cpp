/*
 * Draws one push-button half, keeps the result as a picture, and runs its clicks and their repeat.
 * A glyph is keyed and cut when it is set, so painting only picks a part. FKept is reused while
 * its TLook matches; the glyph is not in the look, so the glyph setters drop the picture
 * themselves. A left press sets FHoldsMouse, RepeatTick clicks while the half is also down, and a
 * release or hiding stops the timer.
 */
#include "controls/timersbtn.h"

#include "controls/pixelfill.h"
#include "controls/spinglyph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>

namespace sorvak {

TmTimerSBtn::TmTimerSBtn(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(false);  // the repeat is the half's own, see RepeatTick
}

TmTimerSBtn::~TmTimerSBtn() = default;  // the timer is a child object

void TmTimerSBtn::SetRepeatFlags(TRepeatFlags flags)
{
    if (flags == FRepeatFlags)
        return;
    FRepeatFlags = flags;
    update();
}

void TmTimerSBtn::SetGlyph(const QImage &glyph)
{
    FKept = QImage();
    FGlyph = glyph;
    FPaintGlyph = TransparentGlyph(glyph);
    CutGlyphParts();
    update();
}

void TmTimerSBtn::SetNumGlyphs(int count)
{
    FKept = QImage();
    // FGlyphParts has room for four, so the clamp keeps CutGlyphParts within the array and its
    // divisor above zero.
    FNumGlyphs = qBound(1, count, 4);
    CutGlyphParts();
    update();
}

void TmTimerSBtn::Click()
{
    emit OnClick(this);
}

void TmTimerSBtn::RepeatTick()
{
    // The timer starts with FirstRepeatDelay and changes to RepeatInterval at its first tick: a
    // half held pressed clicks about 400, 500 and 600 ms after the press.
    if (FRepeatTimer)
        FRepeatTimer->setInterval(RepeatInterval);
    // The timer runs on while the pointer is dragged off the half, so the clicks resume once it is
    // back.
    if (!isDown() || !FHoldsMouse)
        return;
    try {
        Click();
    } catch (...) {
        if (FRepeatTimer)
            FRepeatTimer->stop();
        throw;
    }
}

QSize TmTimerSBtn::sizeHint() const
{
    return QSize(15, 13);
}

void TmTimerSBtn::CutGlyphParts()
{
    FGlyphParts = {};
    if (FPaintGlyph.isNull())
        return;
    // Whole division: a glyph 38 pixels wide with 4 parts is cut into 9-pixel parts, and its last
    // 2 columns are left out.
    const int partWidth = FPaintGlyph.width() / FNumGlyphs;
    for (int i = 0; i < FNumGlyphs; ++i)
        FGlyphParts[size_t(i)] = FPaintGlyph.copy(i * partWidth, 0, partWidth, FPaintGlyph.height());
}

const QImage &TmTimerSBtn::GlyphPart(int index) const
{
    // A state without a part of its own shows the first one: a pressed half with a two-part glyph
    // asks for part 2 and gets part 0.
    if (index >= FNumGlyphs)
        index = 0;
    return FGlyphParts[size_t(index)];
}

void TmTimerSBtn::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // The disabled glyph is the style's.
    if (event->type() == QEvent::StyleChange)
        FKept = QImage();
}

bool TmTimerSBtn::CanKeep(const QPainter &painter) const
{
    if (devicePixelRatioF() != 1 || !PaintsWholePixels(painter))
        return false;
    const QPalette &pal = palette();
    for (QPalette::ColorRole role :
         {QPalette::Light, QPalette::Shadow, QPalette::Dark, QPalette::Button, QPalette::ButtonText}) {
        const QBrush &brush = pal.brush(role);
        if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
            return false;
    }
    return true;
}

void TmTimerSBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!CanKeep(painter)) {
        Draw(painter);
        return;
    }
    const TLook look{size(), isDown(), isChecked(), isEnabled(), FRepeatFlags.testFlag(FocusFrame), palette().cacheKey()};
    if (FKept.isNull() || look != FKeptLook) {
        // The new image's pixels are undefined until drawn on; the opaque brushes that CanKeep
        // asks for let the bevel and its fill cover them.
        FKept = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        QPainter keep(&FKept);
        Draw(keep);
        FKeptLook = look;
    }
    painter.drawImage(0, 0, FKept);
}

void TmTimerSBtn::Draw(QPainter &painter) const
{
    const bool down = isDown() || isChecked();
    DrawWinButton(painter, rect(), palette(), down, &palette().brush(QPalette::Button));

    // Glyph parts: 0 up, 1 disabled, 2 pressed, 3 staying down.
    QImage glyph;
    if (!isEnabled()) {
        // With a single part, the style makes the disabled picture from part 0 instead.
        if (FNumGlyphs >= 2) {
            glyph = GlyphPart(1);
        } else {
            QStyleOption option;
            option.initFrom(this);
            const QImage up = GlyphPart(0);
            if (!up.isNull())
                glyph = style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(up), &option).toImage();
        }
    } else {
        glyph = GlyphPart(isChecked() ? 3 : (isDown() ? 2 : 0));
    }
    const int shift = down ? 1 : 0;
    if (!glyph.isNull()) {
        // A 9 x 6 arrow in a 20 x 13 half lands at (5, 3), or at (6, 4) while down.
        const int x = (width() - glyph.width()) / 2 + shift;
        const int y = (height() - glyph.height()) / 2 + shift;
        painter.drawImage(x, y, glyph);
    }

    if (FRepeatFlags.testFlag(FocusFrame)) {
        const QRect frame = rect().adjusted(3, 3, -3, -3).translated(shift, shift);
        if (frame.width() > 0 && frame.height() > 0) {
            QPen pen(palette().color(QPalette::ButtonText), 0);
            pen.setDashPattern({1.0, 1.0});
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
        }
    }
}

void TmTimerSBtn::mousePressEvent(QMouseEvent *event)
{
    // The button's own press handling shows the half pressed for the left
    // button; the half then keeps the mouse until the release.
    QAbstractButton::mousePressEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton && isDown())
        FHoldsMouse = true;
    emit OnMouseDown(this, event->button());
    if (FRepeatFlags.testFlag(AllowRepeat)) {
        if (!FRepeatTimer) {
            FRepeatTimer = new QTimer(this);
            FRepeatTimer->setObjectName(QStringLiteral("RepeatTimer"));
            connect(FRepeatTimer, &QTimer::timeout, this, &TmTimerSBtn::RepeatTick);
        }
        FRepeatTimer->setInterval(FirstRepeatDelay);
        FRepeatTimer->start();
    }
}

void TmTimerSBtn::mouseReleaseEvent(QMouseEvent *event)
{
    // Worked out before the base class handles the release, which lets the button up and would
    // leave isDown false. A release over the half clicks once more after the repeats: let go at
    // 550 ms, it has clicked about three times.
    const bool clicked = event->button() == Qt::LeftButton && isDown()
        && hitButton(event->position().toPoint());
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton)
        FHoldsMouse = false;
    // Stopped before the click, so an error in the click leaves no repeat running.
    if (FRepeatTimer)
        FRepeatTimer->stop();
    if (clicked)
        Click();
    emit OnMouseUp(this, event->button());
}

void TmTimerSBtn::hideEvent(QHideEvent *event)
{
    // A hidden half gets no release: it lets go of the mouse now.
    QAbstractButton::hideEvent(event);
    FHoldsMouse = false;
    setDown(false);
    if (FRepeatTimer)
        FRepeatTimer->stop();
}

} // namespace sorvak
