// The screen pipette of the colour chooser: a pick by drag from the icon, a
// pick by click (or from the menu, for the keyboard) that follows the pointer
// until a click or Enter takes the colour, and the loupe beside the pointer.
#include "colour/colorset.h"

#include "colour/colorarith.h"
#include "colour/pipetteicon.h"
#include "colour/portalpicker.h"
#include "colour/screenpixel.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <QtDebug>

namespace sorvak {

void TFormColorSet::ConnectPicker()
{
    connect(ImgPicker, &TmImage::MouseDown, this,
            [this](Qt::MouseButton b, Qt::MouseButtons, Qt::KeyboardModifiers m, QPoint p) { ImgPickerMouseDown(b, m, p); });
    connect(ImgPicker, &TmImage::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint p) { ImgPickerMouseMove(p); });
    connect(ImgPicker, &TmImage::MouseUp, this,
            [this](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers m, QPoint p) { ImgPickerMouseUp(m, p); });
    // The keys of a pick come to the icon, which holds the keyboard meanwhile.
    ImgPicker->installEventFilter(this);
    if (!TPortalColorPicker::Wanted())
        return;
    FPortal = new TPortalColorPicker(this);
    connect(FPortal, &TPortalColorPicker::StateChanged, this, [this] {
        if (FPortal->State() == TPortalColorPicker::TState::Missing)
            qWarning("The screen pipette needs the desktop portal: %s", qPrintable(FPortal->MissingReason()));
        UpdatePipette();
    });
    connect(FPortal, &TPortalColorPicker::Picked, this, [this](ColorValue c) {
        // The colour may not be edited any more by the time the answer comes.
        if (ImgPicker->isEnabled())
            SetColorValue(c);
    });
    connect(FPortal, &TPortalColorPicker::Failed, this,
            [](const QString &why) { qWarning("The desktop portal's colour pick failed: %s", qPrintable(why)); });
}

void TFormColorSet::UpdatePipette()
{
    const bool missing = FPortal && FPortal->State() == TPortalColorPicker::TState::Missing;
    const bool on = FEditAllowed && FCustomColor && !missing;
    ImgPicker->setEnabled(on);
    ImgPicker->SetHint(LangText(missing ? Txt::PipetteNoPortal : Txt::PipetteHint));
    if (pmPickFromScreen)
        pmPickFromScreen->setEnabled(on);
}

void TFormColorSet::StartPortalPick()
{
    if (ImgPicker->isEnabled())
        FPortal->Pick(ImgPicker);
}

void TFormColorSet::BeginPick()
{
    QGuiApplication::setOverrideCursor(PipetteCursor());
    FPickStartColor = FColor;
    FPicking = true;
    FPickRead = false;
    FPickLeftIcon = false;
    FPointerMoves.clear();
    FPickMode = TPickMode::Drag;
    // Escape ends a pick however it was started.
    ImgPicker->grabKeyboard();
    emit OnGestureBegin(TColorGesture::Pick);
}

void TFormColorSet::FollowPointer()
{
    // Without a button held the moves come only to a widget that holds the
    // mouse and tracks it.
    FPickMode = TPickMode::Follow;
    ImgPicker->setMouseTracking(true);
    ImgPicker->grabMouse();
    ImgPicker->grabKeyboard();
}

void TFormColorSet::FinishPick(bool Revert)
{
    QGuiApplication::restoreOverrideCursor();
    ImgPicker->releaseKeyboard();
    if (FPickMode == TPickMode::Follow) {
        ImgPicker->releaseMouse();
        ImgPicker->setMouseTracking(false);
    }
    FPicking = false;
    FPickMode = TPickMode::None;
    FPointerMoves.clear();
    if (FLoupe)
        FLoupe->hide();
    if (Revert)
        FColor = FPickStartColor;
    else if (FPickRead)
        FColor = FPickColor;
    SyncFromColor();
    emit OnGestureEnd(TColorGesture::Pick);
}

// The press grabs the mouse for ImgPicker (the toolkit keeps sending it every
// move and the release until the last button goes up, wherever the pointer
// is), so holding the pick state from press to release is all it takes.
void TFormColorSet::ImgPickerMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, QPoint Pos)
{
    if (FPickMode == TPickMode::Follow) {
        // The click that ends a pick by click: the left button takes the
        // pixel under it, any other goes back.
        if (Button == Qt::LeftButton) {
            PickAt(Pos);
            FinishPick(false);
        } else {
            FinishPick(true);
        }
        return;
    }
    // A second button pressed during a pick belongs to that pick.
    if (FPicking || !ImgPicker->isEnabled())
        return;
    if (FPortal) {
        if (Button == Qt::LeftButton)
            StartPortalPick();
        return;
    }
    BeginPick();
    FPickLeftIcon = !ImgPicker->rect().contains(Pos);
    // A press and release without a move takes the pixel under the pointer,
    // not one left from an earlier pick.
    PickAt(Pos);
}

void TFormColorSet::ImgPickerMouseMove(QPoint Pos)
{
    if (!FPicking)
        return;
    // The report of a move the pick made itself was picked at the move.
    const QPoint global = ImgPicker->mapToGlobal(Pos);
    const auto own = std::find(FPointerMoves.begin(), FPointerMoves.end(), global);
    if (own != FPointerMoves.end()) {
        FPointerMoves.erase(FPointerMoves.begin(), own + 1);
        return;
    }
    if (!ImgPicker->rect().contains(Pos))
        FPickLeftIcon = true;
    PickAt(Pos);
}

void TFormColorSet::PickAt(QPoint Pos)
{
    const QPoint global = ImgPicker->mapToGlobal(Pos);
    // A pixel that cannot be read leaves the colour as it is, unannounced.
    const std::optional<ColorValue> pixel = ScreenPixelAt(global);
    if (FPicking) {
        if (!FLoupe)
            FLoupe = std::make_unique<TPickLoupe>();
        QImage area = ScreenAreaAt(global, TPickLoupe::Radius);
        // The middle of the loupe is the pixel the pick takes.
        if (pixel)
            area.setPixel(TPickLoupe::Radius, TPickLoupe::Radius,
                          qRgb(GetRValue(*pixel), GetGValue(*pixel), GetBValue(*pixel)));
        FLoupe->ShowAt(global, area);
    }
    if (!pixel)
        return;
    FPickColor = *pixel;
    FPickRead = true;
    FColor = FPickColor;
    SyncFromColor();
}

void TFormColorSet::MovePointerAndPick(QPoint global)
{
    const QPoint from = QCursor::pos();
    QCursor::setPos(global);
    // The screen's edge may stop the pointer short of where it was sent.
    const QPoint at = QCursor::pos();
    if (at != from) {
        // The window system reports the move later (or not at all, off its
        // windows): only the last few are waited for.
        constexpr size_t kMaxPointerMoves = 32;
        if (FPointerMoves.size() == kMaxPointerMoves)
            FPointerMoves.erase(FPointerMoves.begin());
        FPointerMoves.push_back(at);
    }
    PickAt(ImgPicker->mapFromGlobal(at));
}

void TFormColorSet::ImgPickerMouseUp(Qt::KeyboardModifiers Shift, QPoint Pos)
{
    if (!FPicking || FPickMode != TPickMode::Drag)
        return;
    // A click on the icon: the pick goes on, following the pointer.
    if (!FPickLeftIcon && ImgPicker->rect().contains(Pos) && !Shift.testFlag(Qt::AltModifier)) {
        FollowPointer();
        return;
    }
    FinishPick(Shift.testFlag(Qt::AltModifier));
}

void TFormColorSet::StartScreenPick()
{
    if (FPicking || !ImgPicker->isEnabled())
        return;
    if (FPortal) {
        StartPortalPick();
        return;
    }
    BeginPick();
    FPickLeftIcon = true;
    FollowPointer();
    // From the keyboard the pointer may be anywhere: the pick starts on the
    // strip that shows the colour, where the user looks.
    MovePointerAndPick(ImgSample->mapToGlobal(ImgSample->rect().center()));
}

bool TFormColorSet::PickKey(QKeyEvent *Key)
{
    if (!FPicking)
        return false;
    switch (Key->key()) {
    case Qt::Key_Escape:
        FinishPick(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FPickMode != TPickMode::Follow)
            return false;
        FinishPick(false);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (FPickMode != TPickMode::Follow)
            return false;
        // A pixel at a time (ten with Shift): the pointer moves, and the
        // pick with it.
        const int step = Key->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
        const QPoint delta = Key->key() == Qt::Key_Left    ? QPoint(-step, 0)
                             : Key->key() == Qt::Key_Right ? QPoint(step, 0)
                             : Key->key() == Qt::Key_Up    ? QPoint(0, -step)
                                                           : QPoint(0, step);
        MovePointerAndPick(QCursor::pos() + delta);
        return true;
    }
    default:
        // Every other key is held back while the pick has the keyboard.
        return true;
    }
}

} // namespace sorvak
