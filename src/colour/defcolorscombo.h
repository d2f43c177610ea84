#pragma once
// TmDefColorsCombo: the drop-down list of defined colours, drawn by
// TDefColorsDelegate in the list and in the closed box alike.
#include "defcolorsdelegate.h"

#include <QComboBox>

class TmDefColorsCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TmDefColorsCombo(QWidget *parent = nullptr);

    void SetColorList(const TColorList *colors);
    // Replaces every entry; nothing is selected afterwards.
    void SetEntries(const std::vector<DefColorEntry> &entries);
    DefColorKind EntryKind(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TDefColorsDelegate *FDelegate;
    const TColorList *FColors = nullptr;
};
