// What the window makes only when it is first needed: the pages not shown at
// start and the "not defined" note. Made late, each is the same as one made
// before it is shown.
#include "editortestutil.h"

#include "editor/samplemenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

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

// Each control under sheet by its path of object names: its class, place,
// state and every text it shows or tells.
QStringList Describe(const QWidget &sheet)
{
    QStringList lines;
    for (const QWidget *w : sheet.findChildren<QWidget *>()) {
        QStringList path;
        for (const QObject *o = w; o != &sheet; o = o->parent())
            path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                   : o->objectName());
        const QRect g = w->geometry();
        QStringList shown{QString::fromLatin1(w->metaObject()->className()),
                          QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()),
                          w->isVisibleTo(&sheet) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                          w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"), w->toolTip(),
                          w->accessibleName(), QString::number(int(w->focusPolicy()))};
        if (const auto *label = qobject_cast<const QLabel *>(w))
            shown << label->text() << (label->buddy() ? label->buddy()->objectName() : QString());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            shown << button->text();
        if (const auto *group = qobject_cast<const QGroupBox *>(w))
            shown << group->title();
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            shown << edit->text();
        if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            shown << QString::number(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
        }
        lines << path.join(u'/') + QStringLiteral(": ") + shown.join(QStringLiteral(" | "));
    }
    return lines;
}

QString FocusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

class OnDemandTest : public EditorTest
{
protected:
    TFormStyleEditor &OpenSample()
    {
        return Open({StyleFile(QStringLiteral("s.sty"), QString::fromUtf8(kSampleStyles))});
    }
    QWidget *Sheet(const char *name) const { return editor->findChild<QWidget *>(QLatin1String(name)); }
};

// The colour and paragraph pages have no controls until shown; shown, they
// have the controls, texts, names, places and focus of a page built before
// its show.
TEST_F(OnDemandTest, hiddenPages_emptyUntilFirstShown_thenAsBuiltBeforeTheShow)
{
    const struct {
        int page;
        const char *sheet;
        const char *tab;
        const char *control;
    } cases[] = {{0, "TabSheetColor", "Színek", "csID"}, {2, "TabSheetPar", "Bekezdések", "psTabs"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheet);
        struct Shown {
            QStringList controls;
            QString focus;
            int height = 0;
            QImage pixels;
        };
        const auto showPage = [&](TFormStyleEditor &w) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            w.findChild<QWidget *>(QStringLiteral("fsSName"))->setFocus();
            ShowPage(c.page);
            Shown shown{Describe(*Sheet(c.sheet)), FocusName(), w.height(), {}};
            // The pixels without the text cursor, which blinks.
            if (QWidget *focus = QApplication::focusWidget())
                focus->clearFocus();
            shown.pixels = Sheet(c.sheet)->grab().toImage();
            return shown;
        };

        TFormStyleEditor &late = OpenSample();
        for (const char *sheet : {"TabSheetColor", "TabSheetPar"})
            EXPECT_TRUE(Sheet(sheet)->findChildren<QWidget *>().isEmpty()) << sheet;
        EXPECT_EQ(late.findChild<QWidget *>(QLatin1String(c.control)), nullptr);
        EXPECT_FALSE(late.ColorPage().Built());
        EXPECT_FALSE(late.ParPage().Built());
        EXPECT_TRUE(late.FontPage().Built());
        EXPECT_EQ(Child<QTabWidget>(late, "PageControl1")->tabText(c.page), QString::fromUtf8(c.tab));
        const Shown built = showPage(late);
        EXPECT_NE(late.findChild<QWidget *>(QLatin1String(c.control)), nullptr);
        editor.reset();

        TFormStyleEditor &before = OpenSample();
        before.BuildPages();
        const Shown reference = showPage(before);
        EXPECT_EQ(built.controls, reference.controls);
        EXPECT_EQ(built.focus, reference.focus);
        EXPECT_EQ(built.height, reference.height);
        EXPECT_EQ(built.pixels, reference.pixels);
        editor.reset();
    }
}

// A page first shown after the language changed comes in the new one, as the
// pages built before do after LoadTexts.
TEST_F(OnDemandTest, pageBuiltAfterALanguageChange_inTheNewLanguage)
{
    TFormStyleEditor &w = OpenSample();
    InitLanguageWith(QStringLiteral("CharSet=238\r\n3201=Colour\r\n3402=Before:\r\n3102=Id:\r\n"));
    w.LoadTexts();
    EXPECT_EQ(Child<QLabel>(w, "Label11")->text(), QStringLiteral("Id:"));
    ShowPage(0);
    EXPECT_EQ(w.findChild<QGroupBox *>(QStringLiteral("gbColor"))->title(), QStringLiteral(" Colour "));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Label16"))->text(), QStringLiteral("Id:"));
    ShowPage(2);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("Before:"));
    EXPECT_EQ(Sheet("TabSheetPar")->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Id:"));
}

// The context menus are made when first needed, once; made after a language
// change they are in the new language, and once made they follow the next.
TEST_F(OnDemandTest, menus_absentUntilFirstNeeded_thenInTheLanguageOfThatTime)
{
    TFormStyleEditor &w = OpenSample();
    for (const char *name : {"SamplePopup", "PagePopup"})
        EXPECT_EQ(w.findChild<QMenu *>(QLatin1String(name)), nullptr) << name;
    InitLanguageWith(QStringLiteral("CharSet=238\r\n3700=Fix it\r\n3705=Vision\r\n3707=Red-blind\r\n"));
    w.LoadTexts();

    TSampleMenu &sample = w.FontPage().SampleMenu();
    EXPECT_EQ(w.findChild<QMenu *>(QStringLiteral("SamplePopup")), &sample);
    EXPECT_EQ(sample.pmFixReadable->text(), QStringLiteral("Fix it"));
    EXPECT_EQ(sample.pmVision->title(), QStringLiteral("Vision"));
    EXPECT_EQ(sample.pmVisionOf[size_t(TVision::Protan)]->text(), QStringLiteral("Red-blind"));
    EXPECT_TRUE(sample.pmVisionOf[size_t(TVision::Normal)]->isChecked());
    EXPECT_EQ(&w.FontPage().SampleMenu(), &sample);

    QMenu &page = w.PageMenu();
    EXPECT_EQ(w.findChild<QMenu *>(QStringLiteral("PagePopup")), &page);
    EXPECT_EQ(page.actions(), (QList<QAction *>{Child<QAction>(w, "pmUndo"), Child<QAction>(w, "pmRedo")}));
    EXPECT_EQ(&w.PageMenu(), &page);

    InitLanguageWith(QStringLiteral("CharSet=238\r\n3700=Fix\r\n3705=Seeing\r\n"));
    w.LoadTexts();
    EXPECT_EQ(sample.pmFixReadable->text(), QStringLiteral("Fix"));
    EXPECT_EQ(sample.pmVision->title(), QStringLiteral("Seeing"));
    EXPECT_EQ(sample.pmVisionOf[size_t(TVision::Protan)]->text(), QStringLiteral("Protanópia"));
}

// An undo or redo whose step is on a page not built yet shows that page
// with the style of the step, and the page then works as any other.
TEST_F(OnDemandTest, undoOfAStepOnAPageNotBuilt_buildsAndShowsIt)
{
    const struct {
        int page;
        const char *id;
        const char *name;
        void (*edit)(TStyleDocument &);
        int n;
        const char *before;
    } cases[] = {
        {0, "csID", "csSName",
         [](TStyleDocument &d) {
             TColorRec rec = *d.Lists().ColorList.at(2);
             rec.SName = QStringLiteral("Új");
             d.Edit(2, rec);
         },
         2, "C"},
        {2, "psID", "pssName",
         [](TStyleDocument &d) {
             TParStyle rec = *d.Lists().ParList.at(0);
             rec.SName = QStringLiteral("Új");
             d.Edit(0, rec);
         },
         0, "Alap"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        TFormStyleEditor &w = OpenSample();
        c.edit(w.Document());
        ASSERT_EQ(w.findChild<QWidget *>(QLatin1String(c.id)), nullptr);

        w.UndoClick();
        EXPECT_EQ(Child<QTabWidget>(w, "PageControl1")->currentIndex(), c.page);
        ASSERT_NE(w.findChild<TIntEdit *>(QLatin1String(c.id)), nullptr);
        EXPECT_EQ(w.findChild<TIntEdit *>(QLatin1String(c.id))->Value(), c.n);
        EXPECT_EQ(w.findChild<QLineEdit *>(QLatin1String(c.name))->text(), QString::fromUtf8(c.before));
        w.RedoClick();
        EXPECT_EQ(w.findChild<QLineEdit *>(QLatin1String(c.name))->text(), QStringLiteral("Új"));
        // Its handlers are connected and its edits watched: a burst of
        // typing is one step of the window's.
        TypeText(w.findChild<QLineEdit *>(QLatin1String(c.name)), QStringLiteral("ab"));
        EXPECT_EQ(w.findChild<QLineEdit *>(QLatin1String(c.name))->text(), QStringLiteral("Újab"));
        EXPECT_EQ(w.Document().UndoStack().count(), 2);
        editor.reset();
    }
}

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
