// The screen pipette of the colour chooser.
#include "colour/colorset.h"

#include "colour/pipetteicon.h"
#include "colour/screenpixel.h"

#include <QGuiApplication>

namespace sorvak {

void TFormColorSet::ConnectPicker()
{
    connect(ImgPicker, &TmImage::MouseDown, this,
            [this](Qt::MouseButton b, Qt::MouseButtons, Qt::KeyboardModifiers m, QPoint p) { ImgPickerMouseDown(b, m, p); });
    connect(ImgPicker, &TmImage::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint p) { ImgPickerMouseMove(p); });
    connect(ImgPicker, &TmImage::MouseUp, this,
            [this](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers m, QPoint) { ImgPickerMouseUp(m); });
}

// The press grabs the mouse for ImgPicker (the toolkit keeps sending it every
// move and the release until the last button goes up, wherever the pointer
// is), so holding the pick state from press to release is all it takes.
void TFormColorSet::ImgPickerMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint Pos)
{
    // A second button pressed during a pick belongs to that pick.
    if (FPicking || !ImgPicker->isEnabled())
        return;
    QGuiApplication::setOverrideCursor(PipetteCursor());
    FPickStartColor = FColor;
    FPicking = true;
    FPickRead = false;
    // A press and release without a move takes the pixel under the pointer,
    // not one left from an earlier pick.
    PickAt(Pos);
}

void TFormColorSet::ImgPickerMouseMove(QPoint Pos)
{
    if (!FPicking)
        return;
    PickAt(Pos);
}

void TFormColorSet::PickAt(QPoint Pos)
{
    // A pixel that cannot be read leaves the colour as it is, unannounced.
    const std::optional<ColorValue> pixel = ScreenPixelAt(ImgPicker->mapToGlobal(Pos));
    if (!pixel)
        return;
    FPickColor = *pixel;
    FPickRead = true;
    FColor = FPickColor;
    SyncFromColor();
}

void TFormColorSet::ImgPickerMouseUp(Qt::KeyboardModifiers Shift)
{
    if (!FPicking)
        return;
    QGuiApplication::restoreOverrideCursor();
    FPicking = false;
    if (Shift.testFlag(Qt::AltModifier))
        FColor = FPickStartColor;
    else if (FPickRead)
        FColor = FPickColor;
    SyncFromColor();
}

} // namespace sorvak
