#pragma once
// TmDefColorsCombo: the owner-drawn drop-down list of defined colours; each
// entry keeps its kind beside its text.
#include "colour/defcolorsdraw.h"
#include "controls/ownerdrawcombo.h"

namespace sorvak {

class TmDefColorsCombo : public TmOwnerDrawCombo
{
    Q_OBJECT
public:
    explicit TmDefColorsCombo(QWidget *parent = nullptr);

    void SetColorList(const TColorList *colors);
    // Replaces every entry; nothing is selected afterwards.
    void SetEntries(const std::vector<DefColorEntry> &entries);
    DefColorKind EntryKind(int index) const;

private:
    const TColorList *FColors = nullptr;
};

} // namespace sorvak
