/*
 * Puts the defined-colours model into an owner-drawn combo box and takes over the steps on the
 * closed list. Keys and wheel get their target from NextEntry, which passes over headers, and hand
 * it to StepTo, which selects it and raises the signal. Painting takes the kind and the colour
 * list from the same model.
 */
#include "colour/defcolorscombo.h"

#include <QKeyEvent>
#include <QStyle>
#include <QWheelEvent>
#include <cstdlib>

namespace sorvak {

TmDefColorsCombo::TmDefColorsCombo(QWidget *parent)
    : TmDefColorsCombo(nullptr, parent)
{
}

// A model made here is a child of the box and goes with it; one passed in keeps its owner.
TmDefColorsCombo::TmDefColorsCombo(TDefColorModel *model, QWidget *parent)
    : TmOwnerDrawCombo(parent)
    , FModel(model ? model : new TDefColorModel(this))
{
    setModel(FModel);
    SetItemHeight(kDefColorItemHeight);
    setMaxVisibleItems(20);
    connect(this, &TmOwnerDrawCombo::OnDrawItem, this, [this](QPainter &p, int i, const QRect &r, QStyle::State state) {
        DrawDefColorEntry(p, r, itemText(i), EntryKind(i), state.testFlag(QStyle::State_Selected), palette(), font(),
                          FModel->ColorList());
    });
}

void TmDefColorsCombo::SetColorList(const TColorList *colors)
{
    FModel->SetColorList(colors);
    update();
}

void TmDefColorsCombo::Refill()
{
    FModel->Refill();
    // A reset may leave the box on its first entry; the list starts with none.
    setCurrentIndex(-1);
}

DefColorKind TmDefColorsCombo::EntryKind(int index) const
{
    return FModel->EntryKind(index);
}

std::optional<ColorValue> TmDefColorsCombo::EntryValue(int index) const
{
    return FModel->EntryValue(index);
}

int TmDefColorsCombo::NextEntry(int index, int step) const
{
    // With nothing selected (-1), a step down begins at entry 0, while a step up begins at -2 and
    // ends as -1.
    int i = index + step;
    while (i >= 0 && i < count() && EntryKind(i) == DefColorKind::Header)
        i += step;
    return i >= 0 && i < count() ? i : -1;
}

void TmDefColorsCombo::StepTo(int index)
{
    // A step with nowhere to go, or back to the same entry, raises no signal.
    if (index < 0 || index == currentIndex())
        return;
    setCurrentIndex(index);
    emit activated(index);
}

void TmDefColorsCombo::keyPressEvent(QKeyEvent *event)
{
    // The closed list's own steps, as the toolkit takes them; Ctrl and Alt
    // combinations (Alt+Down opens the list) stay the toolkit's.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // -2 means the key is not handled here. It differs from -1, a handled step without a target,
    // which is still accepted so that the base class does not act on the key.
    int target = -2;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        if (plain)
            target = NextEntry(currentIndex(), -1);
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (plain)
            target = NextEntry(currentIndex(), 1);
        break;
    case Qt::Key_Home:
        target = NextEntry(-1, 1);
        break;
    case Qt::Key_End:
        target = NextEntry(count(), -1);
        break;
    default:
        break;
    }
    if (target == -2) {
        TmOwnerDrawCombo::keyPressEvent(event);
        return;
    }
    event->accept();
    StepTo(target);
}

void TmDefColorsCombo::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // The larger axis wins, a tie going to the vertical one. After that only the sign counts: one
    // event moves one entry, however large its delta.
    const int amount = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    if (!style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, nullptr, this) || amount == 0) {
        TmOwnerDrawCombo::wheelEvent(event);
        return;
    }
    event->accept();
    StepTo(NextEntry(currentIndex(), amount > 0 ? -1 : 1));
}

} // namespace sorvak
