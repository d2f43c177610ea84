#pragma once
// TmDefColorsCombo: the owner-drawn drop-down list of defined colours; each
// entry keeps its kind beside its text. A step with the keyboard or the wheel
// on the closed list passes over a section header in the direction of travel
// (a header chosen would move the choice to the entry below it and trap the
// upward steps there); a click on a header in the open list still chooses it.
// Such a step is one user choice, raised once through activated.
#include "colour/defcolormodel.h"
#include "colour/defcolorsdraw.h"
#include "controls/ownerdrawcombo.h"

namespace sorvak {

class TmDefColorsCombo : public TmOwnerDrawCombo
{
    Q_OBJECT
public:
    explicit TmDefColorsCombo(QWidget *parent = nullptr);
    // A box over a model that its owner keeps (and refills); it must outlive
    // the box.
    TmDefColorsCombo(TDefColorModel *model, QWidget *parent);

    // The list the entries come from; takes effect at the next Refill.
    void SetColorList(const TColorList *colors);
    // Lists the colour list's slots as they are now; nothing is selected
    // afterwards.
    void Refill();
    DefColorKind EntryKind(int index) const;
    // The colour a colour entry shows; none for entry 0 and the headers.
    std::optional<ColorValue> EntryValue(int index) const;
    // The first entry that is no header from index + step on, going by step
    // (1 or -1); -1 when there is none.
    int NextEntry(int index, int step) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Selects the entry and raises activated, when it is an entry and not
    // the one already selected.
    void StepTo(int index);

    TDefColorModel *FModel;
};

} // namespace sorvak
