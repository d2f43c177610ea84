// What the window makes only when it is first needed: the "not defined"
// note. Made late, it is the same as one made at the start.
#include "editortestutil.h"

namespace sorvak {

namespace {

QPlainTextEdit *FindNote(const TFormStyleEditor &w)
{
    return w.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
}

// Everything of the note that shows: where it stands, its text, font and
// colours, what it lets the user do, and its pixels.
struct TNoteLook
{
    QString Parent;
    QRect Geometry;
    QString Text;
    QString Font;
    QColor Base, Ink;
    bool Enabled = true, ReadOnly = false, Wraps = true;
    QImage Pixels;
};

TNoteLook LookOf(QPlainTextEdit &note)
{
    TNoteLook look;
    look.Parent = note.parentWidget()->objectName();
    look.Geometry = note.geometry();
    look.Text = note.toPlainText();
    look.Font = note.font().toString();
    look.Base = note.palette().color(QPalette::Disabled, QPalette::Base);
    look.Ink = note.palette().color(QPalette::Disabled, QPalette::Text);
    look.Enabled = note.isEnabled();
    look.ReadOnly = note.isReadOnly();
    look.Wraps = note.lineWrapMode() != QPlainTextEdit::NoWrap;
    look.Pixels = note.grab().toImage();
    return look;
}

class OnDemandTest : public EditorTest
{
};

TEST_F(OnDemandTest, note_absentUntilAPageNeedsIt_thenAsOneMadeAtStart)
{
    const struct {
        int page;
        const char *id;
        int undefined;
    } cases[] = {{0, "csID", 5}, {1, "fsID", 1}, {2, "psID", 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        // Every style shown is defined: switching pages, a language reload
        // and the layouts make no note.
        TFormStyleEditor &late = Open({StyleFile(QStringLiteral("n.sty"), QString::fromUtf8(kSampleStyles))});
        for (int page : {0, 2, 1, c.page})
            ShowPage(page);
        late.LoadTexts();
        EXPECT_EQ(FindNote(late), nullptr);
        Child<TIntEdit>(late, c.id)->SetValue(c.undefined);
        ASSERT_NE(FindNote(late), nullptr);
        ASSERT_TRUE(NoteShown(late));
        const TNoteLook made = LookOf(*FindNote(late));
        editor.reset();

        // No style at all: the note shows from the start on the font page.
        TFormStyleEditor &first = Open({});
        ASSERT_TRUE(NoteShown(first));
        ShowPage(c.page);
        ASSERT_TRUE(NoteShown(first));
        const TNoteLook before = LookOf(*FindNote(first));
        EXPECT_EQ(made.Parent, before.Parent);
        EXPECT_EQ(made.Geometry, before.Geometry);
        EXPECT_EQ(made.Text, before.Text);
        EXPECT_EQ(made.Font, before.Font);
        EXPECT_EQ(made.Base, before.Base);
        EXPECT_EQ(made.Ink, before.Ink);
        EXPECT_EQ(made.Enabled, before.Enabled);
        EXPECT_EQ(made.ReadOnly, before.ReadOnly);
        EXPECT_EQ(made.Wraps, before.Wraps);
        EXPECT_EQ(made.Pixels, before.Pixels);
        editor.reset();
    }
}

}

} // namespace sorvak
