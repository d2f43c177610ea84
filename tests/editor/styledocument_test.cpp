// The style document without the window: its steps, their merging within a
// gesture, new and delete as steps, and what an undo or redo tells.
#include "editor/stylecommands.h"
#include "editor/styledocument.h"
#include "style/stylereader.h"
#include "style/stylewriter.h"
#include "qtprinters.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace sorvak {

namespace {
// The members are public because the case tables call them from lambdas through a
// StyleDocumentTest reference, which protected access would refuse.
class StyleDocumentTest : public ::testing::Test
{
public:
    // Colour styles A, B, (none), D; font style 0; paragraph style 0.
    void SetUp() override { Read("[C0]\r\nSNAME=A\r\n[C1]\r\nSNAME=B\r\n[C3]\r\nSNAME=D\r\n[F0]\r\n[P0]\r\n"); }

    // Fills the lists directly, past the undo stack, and resets the document afterwards. The case
    // loops call this again for each case and count steps from zero, so no step of an earlier case
    // may remain.
    void Read(const char *text)
    {
        doc.Clear();
        StyleLists &l = doc.Lists();
        ReadStyleText(QString::fromUtf8(text), &l.ColorList, &l.FontList, &l.ParList);
        doc.Reset();
    }

    // All three lists as one string, so a single comparison also shows a change to a record that
    // the step should have left alone.
    QString Text() const
    {
        const StyleLists &l = doc.Lists();
        return WriteStyleText(&l.ColorList, &l.FontList, &l.ParList);
    }

    // Tells an empty entry from a style without a name: the first gives "-", the second an empty
    // string. SetUp's list reads A, B, -, D.
    QStringList ColourNames() const
    {
        QStringList names;
        const TColorList &list = doc.Lists().ColorList;
        for (int i = 0; i < list.count(); ++i)
            names << (list.at(i) ? list.at(i)->SName : QStringLiteral("-"));
        return names;
    }

    // The live record in the list, so entry n must hold one. A write through this reference would
    // bypass the document and leave nothing to undo.
    TColorRec &Colour(int n) { return *doc.Lists().ColorList.at(n); }

    // What a page does: hands a changed copy of the record to the document.
    void SetColour(int n, ColorValue c)
    {
        // The change is made on a copy because Edit compares what it gets with the record in the
        // list. Changing the live record first would leave no difference and so no step.
        TColorRec rec = Colour(n);
        rec.Color = c;
        doc.Edit(n, rec);
    }
    void SetName(int n, const QString &name)
    {
        TColorRec rec = Colour(n);
        rec.SName = name;
        doc.Edit(n, rec);
    }

    // Index 0 is the oldest step. The result is null for an index out of range or a command of
    // another type, so a test asserts the count before it dereferences this.
    const TStyleCommand *Command(int i) const
    {
        return dynamic_cast<const TStyleCommand *>(doc.UndoStack().command(i));
    }

    TStyleDocument doc;
    // Bound to the document's own stack, so it has to be declared after doc.
    QUndoStack &stack = doc.UndoStack();
};
}

TEST_F(StyleDocumentTest, recordEdit_oneStepThatUndoesAndRedoes_unchangedRecordNoStep)
{
    const QString before = Text();
    doc.Edit(1, Colour(1));
    EXPECT_EQ(stack.count(), 0);
    SetColour(1, 0x123456);
    const QString after = Text();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(Command(0)->Page(), TPageKind::Color);
    EXPECT_EQ(Command(0)->Number(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("C1 színének módosítása"));
    stack.undo();
    EXPECT_EQ(Text(), before);
    stack.redo();
    EXPECT_EQ(Text(), after);
    // The record as it is takes no step.
    doc.Edit(1, Colour(1));
    // The count alone covers this: a push after the redo would have made it 2.
    EXPECT_EQ(stack.count(), 1);
    // An empty entry and a number beyond the list have no record to edit.
    TColorRec other;
    InitColorRec(other);
    other.SName = QStringLiteral("new");
    // With SetUp's four entries, number 2 is the gap and 40 lies far past the end. Edit ignores
    // both and neither fills the gap nor lengthens the list.
    doc.Edit(2, other);
    doc.Edit(40, other);
    EXPECT_EQ(stack.count(), 1);
}

TEST_F(StyleDocumentTest, stepsMergeWithinOneGestureOnTheSameFieldsOfOneRecord)
{
    // Each case starts with colour 0 in both records or with the names A and B, and steps is the
    // number of commands left on the stack. Some cases leave their gesture open; the next one
    // starts on an empty stack, where there is nothing to merge with.
    const struct {
        const char *what;
        std::function<void(StyleDocumentTest &)> run;
        int steps;
    } cases[] = {
        {"one drag", [](StyleDocumentTest &t) {
             t.doc.BeginGesture(TEditGesture::TrackDrag);
             for (ColorValue c : {1, 2, 3})
                 t.SetColour(0, c);
             // The first colour pushes a step and the next two merge into it, so one undo must
             // lead from 3 back to 0, not to 2.
             t.doc.EndGesture(TEditGesture::TrackDrag);
         }, 1},
        {"two drags", [](StyleDocumentTest &t) {
             for (ColorValue c : {1, 2}) {
                 t.doc.BeginGesture(TEditGesture::TrackDrag);
                 t.SetColour(0, c);
                 // Ending the gesture is what parts the two drags: kind, record and field are the
                 // same in both.
                 t.doc.EndGesture(TEditGesture::TrackDrag);
             }
         }, 2},
        {"no gesture", [](StyleDocumentTest &t) {
             t.SetColour(0, 1);
             t.SetColour(0, 2);
         }, 2},
        {"another record", [](StyleDocumentTest &t) {
             t.doc.BeginGesture(TEditGesture::NumberTyping);
             t.SetColour(0, 1);
             // The gesture is still the same here, but the step before it belongs to record 0, so
             // it cannot take this one in.
             t.SetColour(1, 1);
         }, 2},
        {"another field", [](StyleDocumentTest &t) {
             t.doc.BeginGesture(TEditGesture::TextTyping);
             t.SetName(0, QStringLiteral("x"));
             t.SetColour(0, 1);
         }, 2},
        {"typing continued", [](StyleDocumentTest &t) {
             for (const char *name : {"x", "xy", "xyz"}) {
                 // Called before each change, as typing does: while the kind stays the same the
                 // gesture goes on, and the three names become one step.
                 t.doc.ContinueGesture(TEditGesture::TextTyping);
                 t.SetName(0, QString::fromUtf8(name));
             }
         }, 1},
        {"a gesture of another kind begins", [](StyleDocumentTest &t) {
             t.doc.ContinueGesture(TEditGesture::NumberTyping);
             t.SetColour(0, 1);
             // Nothing ends the number typing explicitly; asking for another kind is enough to
             // part the steps.
             t.doc.ContinueGesture(TEditGesture::KeyStep);
             t.SetColour(0, 2);
         }, 2},
        {"back where the pick began", [](StyleDocumentTest &t) {
             t.doc.BeginGesture(TEditGesture::Pick);
             t.SetColour(0, 9);
             // The merged step would now lead from 0 to 0, so it is dropped from the stack instead
             // of staying as an undo without effect.
             t.SetColour(0, 0);
             t.doc.EndGesture(TEditGesture::Pick);
         }, 0},
    };
    for (const auto &c : cases) {
        Read("[C0]\r\nSNAME=A\r\nCOLOR=$0\r\n[C1]\r\nSNAME=B\r\n");
        const QString before = Text();
        c.run(*this);
        EXPECT_EQ(stack.count(), c.steps) << c.what;
        // The count does not show which old record a merged step kept. Undoing everything does,
        // since the text must be the one from before the first change.
        while (stack.canUndo())
            stack.undo();
        EXPECT_EQ(Text(), before) << c.what;
    }
}

TEST_F(StyleDocumentTest, newAndDelete_undoRestoresTheListExactly_redoAgain)
{
    // In the expected names "-" is an empty entry and "" the new, still nameless style. Creating
    // number 6 lengthens the list from four entries to seven, with 4 and 5 empty. Deleting the
    // last entry shortens the list but keeps the gap at 2, and with nothing behind it the shift
    // makes no difference, not even in the step's text.
    const struct {
        const char *what;
        std::function<void(TStyleDocument &)> run;
        QStringList after;
        const char *text;
    } cases[] = {
        {"new in the gap", [](TStyleDocument &d) { d.NewStyle(TPageKind::Color, 2); }, {"A", "B", "", "D"},
         "C2 létrehozása"},
        {"new beyond the end", [](TStyleDocument &d) { d.NewStyle(TPageKind::Color, 6); },
         {"A", "B", "-", "D", "-", "-", ""}, "C6 létrehozása"},
        {"delete, entry stays", [](TStyleDocument &d) { d.DeleteStyle(TPageKind::Color, 1, false); },
         {"A", "-", "-", "D"}, "C1 törlése"},
        {"delete, later ones move up", [](TStyleDocument &d) { d.DeleteStyle(TPageKind::Color, 0, true); },
         {"B", "-", "D"}, "C0 törlése a mögötte lévők előbbre csúsztatásával"},
        {"delete the last entry", [](TStyleDocument &d) { d.DeleteStyle(TPageKind::Color, 3, false); },
         {"A", "B", "-"}, "C3 törlése"},
        {"delete the last entry, shift asked", [](TStyleDocument &d) { d.DeleteStyle(TPageKind::Color, 3, true); },
         {"A", "B", "-"}, "C3 törlése"},
    };
    for (const auto &c : cases) {
        // The fixture ran this once before the test; each further case needs the full list and an
        // empty stack again.
        SetUp();
        const QStringList before = ColourNames();
        const QString beforeText = Text();
        c.run(doc);
        EXPECT_EQ(ColourNames(), c.after) << c.what;
        ASSERT_EQ(stack.count(), 1) << c.what;
        EXPECT_EQ(stack.undoText(), QString::fromUtf8(c.text)) << c.what;
        const QString afterText = Text();
        stack.undo();
        EXPECT_EQ(ColourNames(), before) << c.what;
        // The names show gaps and order, the text the other fields, so a restored style must come
        // back with its contents too.
        EXPECT_EQ(Text(), beforeText) << c.what;
        stack.redo();
        EXPECT_EQ(ColourNames(), c.after) << c.what;
        EXPECT_EQ(Text(), afterText) << c.what;
    }
    // Nothing to delete: no step.
    SetUp();
    // The last entry is number 3, so 4 is the first number past the end.
    doc.DeleteStyle(TPageKind::Color, 4, true);
    EXPECT_EQ(stack.count(), 0);
}

// An edit after a new style and an undo of both: the edit's record is the
// new one, and each step brings back its own state.
TEST_F(StyleDocumentTest, editOfANewStyle_undoneStepByStep)
{
    doc.NewStyle(TPageKind::Font, 2);
    // Copied only after the new style exists: the font list had one entry, and number 2 had no
    // record before.
    TFontRec font = *doc.Lists().FontList.at(2);
    font.Size = 30;
    doc.Edit(2, font);
    ASSERT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.undoText(), QStringLiteral("F2 betűtípusának módosítása"));
    stack.undo();
    // Undoing the edit must leave the new style in place with the size it was created with.
    ASSERT_NE(doc.Lists().FontList.at(2), nullptr);
    EXPECT_EQ(doc.Lists().FontList.at(2)->Size, 10);
    stack.undo();
    // The undone creation also takes back the lengthening of the list, from three entries to one,
    // rather than only emptying entry 2.
    EXPECT_EQ(doc.Lists().FontList.count(), 1);
    // The order matters: the first redo creates the record that the second one changes.
    stack.redo();
    stack.redo();
    EXPECT_EQ(doc.Lists().FontList.at(2)->Size, 30);
}

// The window hears of an undo or redo before and after the change, with the
// page and number; meanwhile an edit's report takes no step.
TEST_F(StyleDocumentTest, replay_toldBeforeAndAfterWithPageAndNumber)
{
    // Two steps on different pages, undone in reverse order: first the deletion of C1, then this
    // edit of P0.
    TParStyle par = *doc.Lists().ParList.at(0);
    par.SpBefore = 7;
    doc.Edit(0, par);
    doc.DeleteStyle(TPageKind::Color, 1, true);
    QList<QString> heard;
    QObject::connect(&doc, &TStyleDocument::ChangeComing, &doc, [&](TPageKind page, int n) {
        // The names are read at the moment of the signal, which proves that the list is still
        // unchanged here and already restored in ChangeDone.
        heard << QStringLiteral("coming %1%2 %3").arg(PageLetter(page)).arg(n).arg(ColourNames().join(u','));
        // The window fills its page meanwhile, and its controls report it.
        TParStyle filled = *doc.Lists().ParList.at(0);
        filled.SpBefore = 99;
        // If this were taken as a step, the count below would grow and the paragraph would keep
        // 99.
        doc.Edit(0, filled);
    });
    QObject::connect(&doc, &TStyleDocument::ChangeDone, &doc, [&](TPageKind page, int n) {
        heard << QStringLiteral("done %1%2 %3").arg(PageLetter(page)).arg(n).arg(ColourNames().join(u','));
        // The flag still holds while ChangeDone is told, so reports from a page filled at that
        // point are ignored as well.
        EXPECT_TRUE(doc.Replaying());
    });
    stack.undo();
    EXPECT_EQ(heard, (QList<QString>{QStringLiteral("coming C1 A,-,D"), QStringLiteral("done C1 A,B,-,D")}));
    EXPECT_EQ(stack.count(), 2);
    // One step is still done and one can be redone, so the edit reported during the undo has not
    // cut off the redo.
    EXPECT_EQ(stack.index(), 1);
    EXPECT_EQ(stack.redoText(), QStringLiteral("C1 törlése a mögötte lévők előbbre csúsztatásával"));
    EXPECT_FALSE(doc.Replaying());
    heard.clear();
    stack.undo();
    // This step touches only the paragraph, so the colour names are the same before and after it.
    EXPECT_EQ(heard, (QList<QString>{QStringLiteral("coming P0 A,B,-,D"), QStringLiteral("done P0 A,B,-,D")}));
    EXPECT_EQ(doc.Lists().ParList.at(0)->SpBefore, 0);
}

// An undo ends the gesture in progress: the next step of the same kind is a
// step of its own, not a part of the one before the undone one.
TEST_F(StyleDocumentTest, undo_endsTheGestureInProgress)
{
    doc.BeginGesture(TEditGesture::TextTyping);
    SetName(0, QStringLiteral("A1"));
    // Without this the second name would merge into the first, and the undo below would go back to
    // A instead of A1.
    doc.EndGestures();
    doc.BeginGesture(TEditGesture::TextTyping);
    SetName(0, QStringLiteral("A12"));
    stack.undo();
    EXPECT_EQ(doc.Gesture(), TEditGesture::None);
    doc.ContinueGesture(TEditGesture::TextTyping);
    SetName(0, QStringLiteral("A1x"));
    // The two are A to A1 and A1 to A1x; the undone A12 went when the new step was pushed. Had the
    // gesture survived the undo, A1x would have merged into the first step and left only one.
    EXPECT_EQ(stack.count(), 2);
    stack.undo();
    EXPECT_EQ(Colour(0).SName, QStringLiteral("A1"));
}

TEST(StyleCommandTexts, fieldsNameTheirChange)
{
    // The fields are a bit mask as ChangedFields returns it. Bits of one group share a text, as
    // 0x20 and 0x100 do for the font style, while bits of different groups, as in 0x410, give the
    // general one.
    const struct {
        TPageKind page;
        quint32 fields;
        const char *text;
    } cases[] = {
        {TPageKind::Color, 0x1, "C4 nevének módosítása"},
        {TPageKind::Color, 0x2, "C4 színének módosítása"},
        {TPageKind::Color, 0x3, "C4 módosítása"},
        {TPageKind::Font, 0x8, "C4 betűtípusának módosítása"},
        {TPageKind::Font, 0x20 | 0x100, "C4 betűstílusának módosítása"},
        {TPageKind::Font, 0x80, "C4 színének módosítása"},
        {TPageKind::Font, 0x800, "C4 árnyékának módosítása"},
        {TPageKind::Par, 0x2, "C4 igazításának módosítása"},
        {TPageKind::Par, 0x10, "C4 térközeinek módosítása"},
        {TPageKind::Par, 0x200, "C4 margóinak módosítása"},
        {TPageKind::Par, 0x40, "C4 betűtípusának módosítása"},
        {TPageKind::Par, 0x400, "C4 tabulátorainak módosítása"},
        {TPageKind::Par, 0x410, "C4 módosítása"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LangText(EditText(c.page, c.fields)).arg(QStringLiteral("C4")), QString::fromUtf8(c.text))
            << c.fields;
    // Each field of a record is one bit, in the order of the record.
    TFontRec a, b;
    b.ShdwOffsY = 3;
    b.SName = QStringLiteral("x");
    // The name is the lowest bit and the shadow's vertical offset bit 12, whichever was set first.
    EXPECT_EQ(ChangedFields(a, b), 0x1001u);
    TParStyle p, q;
    q.CharGap = 1.5;
    q.Tabs = QStringLiteral("10");
    // The gap is bit 2 and the tabs bit 10, together 0x404.
    EXPECT_EQ(ChangedFields(p, q), 0x404u);
    // A gap that reads as no number is no change of its own.
    p.CharGap = q.CharGap = std::nan("");
    // With the tabs equal again only the gap could differ. NaN is unequal even to itself, so a
    // plain comparison would report 0x4 here and find a record different from its own copy.
    q.Tabs.clear();
    EXPECT_EQ(ChangedFields(p, q), 0u);
}

} // namespace sorvak
