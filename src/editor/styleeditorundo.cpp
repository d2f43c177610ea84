// Undo and redo in the window: the entries of the pages' menu, which are the
// window's keys too; the gestures that bound the document's steps; and the
// page and style number an undo or redo shows before it changes them.
#include "editor/styleeditor.h"

#include "controls/intedit.h"
#include "editor/editgestures.h"
#include "editor/formbuilder.h"
#include "lang/langtexts.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

namespace sorvak {

namespace {
TEditGesture GestureOf(TColorGesture gesture)
{
    switch (gesture) {
    case TColorGesture::FieldDrag:
        return TEditGesture::FieldDrag;
    case TColorGesture::TrackDrag:
        return TEditGesture::TrackDrag;
    default:
        return TEditGesture::Pick;
    }
}
}

void TFormStyleEditor::BuildUndo()
{
    pmUndo = new QAction(this);
    pmUndo->setObjectName(QStringLiteral("pmUndo"));
    pmUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    pmRedo = new QAction(this);
    pmRedo->setObjectName(QStringLiteral("pmRedo"));
    pmRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Window shortcuts: they work wherever the focus is in the window (the
    // line edits let them through, see TEditGestures).
    for (QAction *action : {pmUndo, pmRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    connect(pmUndo, &QAction::triggered, this, &TFormStyleEditor::UndoClick);
    connect(pmRedo, &QAction::triggered, this, &TFormStyleEditor::RedoClick);

    // A right click on a page's background; the controls with a menu of
    // their own keep theirs.
    for (QWidget *sheet : {TabSheetColor, TabSheetFont, TabSheetPar}) {
        sheet->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(sheet, &QWidget::customContextMenuRequested, this,
                [this, sheet](QPoint pos) { PageMenu().popup(sheet->mapToGlobal(pos)); });
    }
}

QMenu &TFormStyleEditor::PageMenu()
{
    if (!PagePopup) {
        // Its entries are the window's actions, whose texts follow the
        // undo stack and the language without it.
        PagePopup = new QMenu(this);
        PagePopup->setObjectName(QStringLiteral("PagePopup"));
        PagePopup->addAction(pmUndo);
        PagePopup->addAction(pmRedo);
    }
    return *PagePopup;
}

void TFormStyleEditor::ConnectUndo()
{
    connect(&FDocument, &TStyleDocument::ChangeComing, this, &TFormStyleEditor::ShowChangePlace);
    connect(&FDocument, &TStyleDocument::ChangeDone, this, &TFormStyleEditor::ChangeReplayed);
    connect(&FDocument.UndoStack(), &QUndoStack::indexChanged, this, &TFormStyleEditor::UpdateUndoTexts);
    connect(&FDocument.UndoStack(), &QUndoStack::indexChanged, this, [this] { FDefinedColorsStale = true; });
    // The colour dialog goes with FormClose, and these connections with it.
    connect(FColorSet.get(), &TFormColorSet::OnGestureBegin, this,
            [this](TColorGesture gesture) { FDocument.BeginGesture(GestureOf(gesture)); });
    connect(FColorSet.get(), &TFormColorSet::OnGestureEnd, this,
            [this](TColorGesture gesture) { FDocument.EndGesture(GestureOf(gesture)); });

    FGestures = std::make_unique<TEditGestures>(FDocument);
    WatchEdits(*this);
    WatchEdits(*FColorSet->PanelColorSet);
    for (TStylePage *page : BuiltPages())
        page->WatchGestures(*FGestures);
    for (QSlider *track : {FColorSet->tbRHVal, FColorSet->tbGLVal, FColorSet->tbBSVal})
        FGestures->WatchSteps(track);
    UpdateUndoTexts();
}

void TFormStyleEditor::WatchEdits(QWidget &root)
{
    for (QLineEdit *edit : root.findChildren<QLineEdit *>()) {
        if (auto *number = qobject_cast<TIntEdit *>(edit))
            FGestures->WatchNumber(number);
        else
            FGestures->WatchText(edit);
    }
}

void TFormStyleEditor::UndoClick()
{
    FDocument.EndGestures();
    FDocument.UndoStack().undo();
}

void TFormStyleEditor::RedoClick()
{
    FDocument.EndGestures();
    FDocument.UndoStack().redo();
}

void TFormStyleEditor::ShowChangePlace(TPageKind page, int n)
{
    if (!FColorSet)
        return;
    TStylePage &shown = Page(page);
    PageControl1->setCurrentWidget(shown.Sheet());
    shown.IdBox()->SetValue(n);
}

void TFormStyleEditor::ChangeReplayed(TPageKind page, int)
{
    if (!FColorSet)
        return;
    // The colour styles' names and colours in the list may have come back.
    FColorSet->FillDefinedColors();
    Page(page).IdChange();
    UpdateIdHint();
    UpdateButtons();
}

void TFormStyleEditor::RefreshDefinedColors()
{
    if (!FColorSet || !FDefinedColorsStale)
        return;
    FDefinedColorsStale = false;
    FColorSet->FillDefinedColors();
}

void TFormStyleEditor::UpdateUndoTexts()
{
    const QUndoStack &stack = FDocument.UndoStack();
    pmUndo->setEnabled(stack.canUndo());
    pmUndo->setText(stack.canUndo() ? LangText(Txt::UndoEntryOf).arg(stack.undoText()) : LangText(Txt::UndoEntry));
    pmRedo->setEnabled(stack.canRedo());
    pmRedo->setText(stack.canRedo() ? LangText(Txt::RedoEntryOf).arg(stack.redoText()) : LangText(Txt::RedoEntry));
    // What OK keeps and Cancel throws away: the steps done, as undo counts them.
    const int open = stack.index();
    const QString note = open == 0   ? QString()
                         : open == 1 ? LangText(Txt::OneChangeOpen)
                                     : LangText(Txt::ChangesOpen).arg(open);
    const struct {
        QToolButton *button;
        Txt hint;
    } buttons[] = {{btnOk, Txt::OkHint}, {btnCancel, Txt::CancelHint}};
    for (const auto &b : buttons) {
        const QString hint = LangText(b.hint);
        SetHint(b.button, note.isEmpty() ? hint : hint + u'\r' + note);
        // A screen reader says what the button does, and the count after it.
        if (b.button->accessibleName() != hint)
            b.button->setAccessibleName(hint);
        if (b.button->accessibleDescription() != note)
            b.button->setAccessibleDescription(note);
    }
}

} // namespace sorvak
