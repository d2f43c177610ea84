/*
 * Stacks two TmTimerSBtn children into one control and turns their clicks into OnUpClick and
 * OnDownClick. Mouse clicks, auto-repeats and keys go through a half's Click, whose OnClick signal
 * arrives in HalfClicked. FFocusedHalf is the half that the space key clicks, and it carries the
 * FocusFrame flag while the control has the focus. Glyphs, layout and focus all work on the
 * halves, so the constructor makes them first.
 */
#include "controls/spinbutton.h"

#include "controls/contrast.h"
#include "controls/spinglyph.h"

#include <QKeyEvent>
#include <QResizeEvent>

namespace sorvak {

TmSpinBtn::TmSpinBtn(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    FUpHalf = MakeHalf("UpHalf");
    FDownHalf = MakeHalf("DownHalf");
    SetUpGlyph(QImage());
    SetDownGlyph(QImage());
    SetBounds(x(), y(), 20, 25);
    FFocusedHalf = FUpHalf;
}

TmTimerSBtn *TmSpinBtn::MakeHalf(const char *name)
{
    auto *half = new TmTimerSBtn(this);
    half->setObjectName(QLatin1String(name));
    connect(half, &TmTimerSBtn::OnClick, this, &TmSpinBtn::HalfClicked);
    connect(half, &TmTimerSBtn::OnMouseDown, this, &TmSpinBtn::HalfMouseDown);
    half->setEnabled(true);
    // Sets the whole flag set; the focus code later adds and removes only FocusFrame, so
    // AllowRepeat stays on.
    half->SetRepeatFlags(TmTimerSBtn::AllowRepeat);
    half->show();
    return half;
}

QImage TmSpinBtn::UpGlyph() const
{
    return FUpHalf->Glyph();
}

void TmSpinBtn::SetUpGlyph(const QImage &glyph)
{
    // The built-in arrow is a single picture, so the part count goes back to 1 with it. A glyph
    // that is given keeps the count already set.
    if (glyph.isNull()) {
        FUpHalf->SetGlyph(SpinArrowGlyph(true, ArrowColour()));
        FUpHalf->SetNumGlyphs(1);
    } else {
        FUpHalf->SetGlyph(glyph);
    }
}

QImage TmSpinBtn::DownGlyph() const
{
    return FDownHalf->Glyph();
}

void TmSpinBtn::SetDownGlyph(const QImage &glyph)
{
    if (glyph.isNull()) {
        FDownHalf->SetGlyph(SpinArrowGlyph(false, ArrowColour()));
        FDownHalf->SetNumGlyphs(1);
    } else {
        FDownHalf->SetGlyph(glyph);
    }
}

int TmSpinBtn::UpNumGlyphs() const
{
    return FUpHalf->NumGlyphs();
}

void TmSpinBtn::SetUpNumGlyphs(int count)
{
    FUpHalf->SetNumGlyphs(count);
}

int TmSpinBtn::DownNumGlyphs() const
{
    return FDownHalf->NumGlyphs();
}

void TmSpinBtn::SetDownNumGlyphs(int count)
{
    FDownHalf->SetNumGlyphs(count);
}

QRgb TmSpinBtn::ArrowColour() const
{
    const QColor navy(0, 0, 128);
    if (!IsDarkPalette(palette()))
        return navy.rgb();
    return Legible(navy, palette().color(QPalette::Button)).rgb();
}

bool TmSpinBtn::TabStop() const
{
    // The focus policy itself is the stored state; there is no separate flag to keep in step.
    return focusPolicy() != Qt::NoFocus;
}

void TmSpinBtn::SetTabStop(bool on)
{
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void TmSpinBtn::FitHalves(int &width, int &height)
{
    if (!FUpHalf || !FDownHalf)
        return;
    if (width < 15)
        width = 15;
    // The halves overlap by one pixel and together cover the whole height.
    const int upHeight = (height + 2) / 2;
    // For height 25 the upper half gets rows 0 to 12 and the lower one rows 12 to 24; for height
    // 24 the lower one ends at row 23.
    FUpHalf->setGeometry(0, 0, width, upHeight);
    FDownHalf->setGeometry(0, upHeight - 1, width, height - upHeight + 1);
}

void TmSpinBtn::SetBounds(int left, int top, int width, int height)
{
    FitHalves(width, height);
    setGeometry(left, top, width, height);
}

QSize TmSpinBtn::sizeHint() const
{
    return QSize(20, 25);
}

void TmSpinBtn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    int w = width();
    int h = height();
    FitHalves(w, h);
    // FitHalves changes nothing but a width below 15, so the resize that SetBounds causes finds
    // the size right and goes no deeper.
    if (w != width() || h != height())
        SetBounds(x(), y(), w, h);
}

bool TmSpinBtn::CanFocus(const QWidget *widget)
{
    // isVisible and isEnabled already take every parent into account.
    return widget->isVisible() && widget->isEnabled();
}

void TmSpinBtn::MoveFocusTo(TmTimerSBtn *half)
{
    if (!TabStop() || !CanFocus(this) || half == FFocusedHalf)
        return;
    // The old half loses its frame before FFocusedHalf changes, or both halves would show one.
    FFocusedHalf->SetRepeatFlags(FFocusedHalf->RepeatFlags() & ~TmTimerSBtn::FocusFrame);
    FFocusedHalf = half;
    if (hasFocus()) {
        FFocusedHalf->SetRepeatFlags(FFocusedHalf->RepeatFlags() | TmTimerSBtn::FocusFrame);
        update();
    }
}

void TmSpinBtn::focusInEvent(QFocusEvent *)
{
    FFocusedHalf->SetRepeatFlags(FFocusedHalf->RepeatFlags() | TmTimerSBtn::FocusFrame);
}

void TmSpinBtn::focusOutEvent(QFocusEvent *)
{
    FFocusedHalf->SetRepeatFlags(FFocusedHalf->RepeatFlags() & ~TmTimerSBtn::FocusFrame);
}

void TmSpinBtn::keyPressEvent(QKeyEvent *event)
{
    // The arrow keys reach this control anyway (the focus moves with Tab
    // only); keys it does not use go on to the window.
    switch (event->key()) {
    case Qt::Key_Up:
        MoveFocusTo(FUpHalf);
        // Click only raises the signal: the half clicks once per key event and is not drawn
        // pressed.
        FUpHalf->Click();
        break;
    case Qt::Key_Down:
        MoveFocusTo(FDownHalf);
        FDownHalf->Click();
        break;
    case Qt::Key_Space:
        FFocusedHalf->Click();
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void TmSpinBtn::HalfMouseDown(TmTimerSBtn *sender, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // Done before the focus is set, so that focusInEvent puts the frame on the half just pressed.
    MoveFocusTo(sender);
    QWidget *control = FFocusControl;
    if (control && (control->focusPolicy() & Qt::TabFocus) && CanFocus(control) && !control->hasFocus()) {
        control->setFocus(Qt::MouseFocusReason);
    } else if (TabStop() && !hasFocus() && CanFocus(this)) {
        setFocus(Qt::MouseFocusReason);
    }
}

void TmSpinBtn::HalfClicked(TmTimerSBtn *sender)
{
    if (sender == FUpHalf)
        emit OnUpClick(this);
    else
        emit OnDownClick(this);
}

} // namespace sorvak
