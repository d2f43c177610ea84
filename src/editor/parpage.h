#pragma once
// TParPage: the paragraph styles page: spacing, margins, gaps, indent,
// alignment, the font style of the paragraph and its tabs.
#include "editor/stylepage.h"
#include "style/stylerecords.h"

class QComboBox;

namespace sorvak {

class TParPage final : public TStylePage
{
    Q_OBJECT
public:
    TParPage(TFormStyleEditor &frame, QWidget *sheet);

    int HelpContext() const override { return 2020; }
    std::vector<QWidget *> UnderNote() const override;
    void Enter() override;
    void IdChange() override { psIDChange(); }
    void Layout() override;
    void LoadTexts() override;
    void ConnectEvents() override;

    // The style shown; null when its number holds none.
    const TParStyle *Current() const { return CurPar; }
    // The entry of the font style list chosen last (-1: none, as on a page
    // not built yet).
    int ChosenFont() const;

    void psIDChange();
    void ParChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void BuildControls() override;

private:

    const TParStyle *CurPar = nullptr;

    // gbPar1: "Távolság" (space before and after).
    // gbPar2: "Margó" (left and right margin).
    // gbPar3: the untitled group of line gap, character gap, indent,
    //   alignment, font and tabs.
    QGroupBox *gbPar1 = nullptr, *gbPar2 = nullptr, *gbPar3 = nullptr;
    // Label3: "Igazítás:" (psAlign). Label4: "Előtte:" (psSpBefore).
    // Label5: "Utána:" (psSpAfter). Label6: "Bal:" (psMargLeft).
    // Label7: "Jobb:" (psMargRight). Label8: "Behúzás:" (psFirstLeft).
    // Label9: "Extra sortáv:" (psLineGap). Label10: "Karaktertáv:" (psCharGap,
    // shown but not editable). Label13: "Betűkészlet:" (coFontSName).
    // Label20: "Tabulátorok:" (psTabs).
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
           *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label13 = nullptr, *Label20 = nullptr;
    TIntEdit *psSpBefore = nullptr, *psSpAfter = nullptr, *psMargLeft = nullptr, *psMargRight = nullptr,
             *psLineGap = nullptr, *psCharGap = nullptr, *psFirstLeft = nullptr;
    QLineEdit *psTabs = nullptr;
    // Shape2..Shape6, Shape9: the shadows behind psSpBefore, psSpAfter,
    // psMargLeft, psMargRight, psLineGap and psCharGap; Shape7: behind
    // psFirstLeft, with a hint of its own.
    TmShape *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape5 = nullptr, *Shape6 = nullptr,
            *Shape7 = nullptr, *Shape9 = nullptr;
    QComboBox *psAlign = nullptr, *coFontSName = nullptr;
};

} // namespace sorvak
