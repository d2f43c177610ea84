#pragma once
// TColorPage: the colour styles page, one colour style at a time: its name,
// and its colour in the colour dialog's borrowed panel.
#include "editor/stylepage.h"
#include "style/stylerecords.h"

class QGroupBox;

namespace sorvak {

class TColorPage final : public TStylePage
{
    Q_OBJECT
public:
    TColorPage(TFormStyleEditor &frame, QWidget *sheet);

    int FirstDeletable() const override { return 0; }
    int HelpContext() const override { return 2000; }
    std::vector<QWidget *> UnderNote() const override;
    void Enter() override;
    void IdChange() override { csIDChange(); }
    void Layout() override;
    void ColorChange(ColorValue Colour) override { csColorChange(Colour); }
    void LoadTexts() override;
    void ConnectEvents() override;

    // The style shown; null when its number holds none.
    const TColorRec *Current() const { return CurColor; }
    // The width the colour panel takes in its group.
    int PanelWidth() const;

    void csIDChange();
    void csSNameChange();
    void csColorChange(ColorValue Colour);

protected:
    void BuildControls() override;

private:
    // The shown style with change applied, as one edit of the document.
    template <class F>
    void EditCurrent(F change);

    const TColorRec *CurColor = nullptr;
    // gbColor: "Szín", the group of the borrowed colour panel.
    QGroupBox *gbColor = nullptr;
};

} // namespace sorvak
