#pragma once
// TStylePage: one page of the editor window (colour, font or paragraph
// styles). A page owns its controls, builds and wires them, shows the style
// its number box names and hands every change of the user's to the document
// as a changed copy of that style; it never writes into a record itself.
// The frame (TFormStyleEditor) switches the pages and runs the commands of
// the right-hand panel on the page shown.
#include "editor/pagelist.h"
#include "editor/styledocument.h"

#include <QObject>
#include <QScopedValueRollback>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace sorvak {

class TEditGestures;
class TFormColorSet;
class TFormStyleEditor;
class TIntEdit;
class TmShape;

// The "Stílus" group at the top of every page: the style's number and name.
struct TIdGroup
{
    // GroupBox1/GroupBox5/GroupBox4: the group; its title is set by LoadTexts.
    QGroupBox *Group = nullptr;
    // Label16/Label11/Label1: "Azonosító:" (the style's number).
    QLabel *IdLabel = nullptr;
    // csID/fsID/psID: the style's number, 0 to 100.
    TIntEdit *Id = nullptr;
    // Shape12/Shape8/Shape1: the shadow behind the number box.
    TmShape *IdShadow = nullptr;
    // Label17/Label12/Label2: "Név:" (the style's name).
    QLabel *NameLabel = nullptr;
    // csSName/fsSName/pssName: the style's name, at most 255 characters.
    QLineEdit *Name = nullptr;
    // shcSName/shfSName/shpsName: the shadow behind the name box.
    TmShape *NameShadow = nullptr;
};

// The group on sheet with its controls' object names, in the order above.
TIdGroup BuildIdGroup(QWidget *sheet, const char *const (&names)[7]);

class TStylePage : public QObject
{
    Q_OBJECT
public:
    TStylePage(TFormStyleEditor &frame, TPageKind kind, QWidget *sheet);
    ~TStylePage() override;

    TPageKind Kind() const { return FKind; }
    QWidget *Sheet() const { return FSheet; }
    // Whether the page has its controls. The page shown at start builds them
    // before the first paint, the others on their first show or when anything
    // needs them before it; the sheet is empty until then.
    bool Built() const { return FBuilt; }
    // Builds the controls once, and gives them what the window has given the
    // pages built before: texts, handlers, the gestures' watch, names.
    void EnsureBuilt();
    TIntEdit *IdBox()
    {
        EnsureBuilt();
        return FIdGroup.Id;
    }
    QLineEdit *NameEdit()
    {
        EnsureBuilt();
        return FIdGroup.Name;
    }
    // The letter of the page's styles: C, F or P.
    QChar Letter() const { return PageLetter(FKind); }
    // The lowest number the delete button takes (font and paragraph style
    // 0 stay).
    virtual int FirstDeletable() const { return 1; }
    // The help context of a control on the page.
    virtual int HelpContext() const = 0;
    TPageList &List() const { return *FList; }
    // What the "not defined" note covers on the page.
    virtual std::vector<QWidget *> UnderNote() const = 0;

    // The page becomes the one shown.
    virtual void Enter() = 0;
    // The page's controls from the style its number box names.
    virtual void IdChange() = 0;
    // The window's height for the page.
    virtual void Layout() = 0;
    // A colour of the colour panel for the shown style; nothing on a page
    // without the panel.
    virtual void ColorChange(ColorValue) {}
    // The texts of the page's controls in the language of the window.
    virtual void LoadTexts();
    // The handlers of the page's controls and of the colour dialog, once the
    // dialog exists.
    virtual void ConnectEvents() = 0;
    // What the gestures watch beyond the page's line edits.
    virtual void WatchGestures(TEditGestures &) {}
    // After the accessible names are given: the names of the page's own.
    virtual void NameOwnControls() {}

protected:
    // The page's controls on its sheet, the style's number and name first;
    // run once, by EnsureBuilt.
    virtual void BuildControls() = 0;
    // The style lists and their history.
    TStyleDocument &Document() const;
    const StyleLists &Lists() const;
    // The colour dialog whose panel the page borrows; null before FormCreate
    // and after FormClose.
    TFormColorSet *ColorSet() const;
    // The colour panel in host, top at top, until another page borrows it.
    void LendPanel(QWidget *host, int top);
    // The colour dialog's defined-colours list, refilled where the styles
    // or the texts may have changed since it was filled.
    void RefreshDefinedColors() const;
    // The page's controls report changes of the user's only while this is
    // on; it is off while a page is filled.
    bool StoreChanges() const;
    // The changes of the controls are no changes of the user's while the
    // value lives.
    [[nodiscard]] QScopedValueRollback<bool> Filling() const;
    // The frame's buttons after the shown page's style; Defined() is then
    // whether the number holds a style (the new-style button is off).
    void UpdateButtons() const;
    bool Defined() const;
    void ShowNote(bool shown) const;
    // The note over a page whose number holds no style: each page takes it
    // in when shown, and gives it its height. It is made only when a page
    // first shows it.
    void TakeNote() const;
    void SetNoteHeight(int height) const;
    // The window's height for the page shown.
    void AdjustLayout() const;
    void SetClientHeight(int height) const;

    void SetList(std::unique_ptr<TPageList> list) { FList = std::move(list); }

    TFormStyleEditor &FFrame;
    const TPageKind FKind;
    QWidget *const FSheet;
    TIdGroup FIdGroup;

private:
    // The keyboard to the first control of the page that takes it.
    void FocusFirstControl() const;

    std::unique_ptr<TPageList> FList;
    bool FBuilt = false;
};

} // namespace sorvak
